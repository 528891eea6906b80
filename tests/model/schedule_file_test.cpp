/*
 * Checks that a list of week codes written by WriteSchedule reads back unchanged and in order. A
 * count that is negative, is not a number or promises more codes than the file holds, an empty
 * code, or a missing file each make ReadSchedule throw FileError.
 */
#include "model/schedule_file.h"

#include <gtest/gtest.h>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

TEST(ScheduleFile, RoundTripsTheWeeksInOrder) {
  testing::TestDir dir;
  // The repeated "l" and the "*" code show that duplicates and non-letter codes survive the round
  // trip in place.
  const std::vector<std::string> weeks = {"p", "l", "*", "n1", "c", "l", "r", "u", "s", "o"};
  WriteSchedule(dir / "rozpis.dux", weeks);
  EXPECT_EQ(ReadSchedule(dir / "rozpis.dux"), weeks);
}

TEST(ScheduleFile, BadFilesThrow) {
  testing::TestDir dir;
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"count larger than the file",
       [] {
         ValueWriter w;
         w.WriteHeader();
         // The count says 40 weeks but only one code follows, so the reader must stop at the end
         // of the data.
         w.WriteNumber(40);
         w.WriteText("l");
         return w.bytes();
       }()},
      {"negative count",
       [] {
         ValueWriter w;
         w.WriteHeader();
         w.WriteNumber(-1);
         return w.bytes();
       }()},
      {"week without a code",
       [] {
         ValueWriter w;
         w.WriteHeader();
         w.WriteNumber(2);
         w.WriteText("l");
         // The count matches the codes present, so only the empty second code causes the refusal.
         w.WriteText("");
         return w.bytes();
       }()},
      {"count is not a number",
       [] {
         ValueWriter w;
         w.WriteHeader();
         w.WriteText("dvacet");
         return w.bytes();
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileAtomic(dir / "rozpis.dux", c.bytes);
    EXPECT_THROW(ReadSchedule(dir / "rozpis.dux"), FileError);
  }
  // A file that does not exist is reported with the same FileError as a damaged one.
  EXPECT_THROW(ReadSchedule(dir / "missing.dux"), FileError);
}

}  // namespace
}  // namespace dux
