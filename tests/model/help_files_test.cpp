#include "model/help_files.h"

#include <gtest/gtest.h>

#include "model/cp1250.h"
#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

// A help or credits file as the game's data holds it: a first line, a count, the lines.
void WriteLines(const std::filesystem::path& file, int count,
                const std::vector<std::string>& lines) {
  ValueWriter w;
  w.WriteHeader();
  w.WriteNumber(count);
  for (const auto& line : lines) w.WriteText(Utf8ToCp1250(line));
  WriteFileAtomic(file, w.bytes());
}

TEST(HelpFiles, HelpRowsPairTheLinesAndDropALonelyLast) {
  testing::TestDir dir;
  WriteLines(dir / "tabs.zkr", 5, {"B", "Body", "Skóre", "Vstřelené a obdržené góly", "Z"});
  const auto rows = ReadHelpRows(dir / "tabs.zkr");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].abbreviation, "B");
  EXPECT_EQ(rows[1].abbreviation, "Skóre");
  EXPECT_EQ(rows[1].meaning, "Vstřelené a obdržené góly");
}

TEST(HelpFiles, CreditsPageKeepsEmptyLinesAndStopsAtTheFilesEnd) {
  testing::TestDir dir;
  WriteLines(dir / "tab1.dux", 3, {"DUX", "", "Fotbalový manažer"});
  EXPECT_EQ(ReadCreditsPage(dir / "tab1.dux"),
            (std::vector<std::string>{"DUX", "", "Fotbalový manažer"}));
}

TEST(HelpFiles, MissingOrDamagedFilesThrow) {
  testing::TestDir dir;
  EXPECT_THROW(ReadHelpRows(dir / "missing.zkr"), FileError);
  EXPECT_THROW(ReadManual(dir / "navod.md"), FileError);
  // A count larger than the file can hold is refused, not allocated.
  WriteLines(dir / "huge.dux", 2000000000, {"a"});
  EXPECT_THROW(ReadCreditsPage(dir / "huge.dux"), FileError);
}

}  // namespace
}  // namespace dux
