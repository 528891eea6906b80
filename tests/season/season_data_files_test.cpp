/*
 * Tests the readers and writers of season set-up files: cup definitions, neutral venues and the
 * league list. Each format is written by its own writer and read back, and WriteLines builds
 * hand-made files to check the limits. A file that breaks a limit must throw FileError.
 */
#include "model/season_data_files.h"

#include <gtest/gtest.h>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

// Each text is followed by a newline and no header is added, so a case controls every line of the
// file.
void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& texts) {
  ValueWriter out;
  for (const auto& t : texts) {
    out.WriteText(t);
    out.WriteRaw("\n");
  }
  WriteFileAtomic(path, out.bytes());
}

TEST(CupDefinition, ReadsBackAndStopsAtAFullBlock) {
  testing::TestDir dir;
  CupDefinition cup;
  // The two groups of 16 add up to the round's 32 clubs.
  cup.round1 = {32, {{"CZE2", 16}, {"CZErtymy", 16}}};
  cup.round2 = {16, {{"CZE1", 16}}};
  WriteCupDefinition(dir / "CZEpohar.dux", cup);
  const CupDefinition back = ReadCupDefinition(dir / "CZEpohar.dux");
  ASSERT_EQ(back.round1.groups.size(), 2u);
  EXPECT_EQ(back.round1.clubs, 32);
  EXPECT_EQ(back.round1.groups[1].code, "CZErtymy");
  EXPECT_EQ(back.round1.groups[1].count, 16);
  ASSERT_EQ(back.round2.groups.size(), 1u);
  EXPECT_EQ(back.round2.groups[0].code, "CZE1");

  // A block whose groups fill 64 places ends there even without its "end".
  WriteLines(dir / "full.dux", {".", "64", "A1", "64", "32", "B1", "32", "end"});
  const CupDefinition full = ReadCupDefinition(dir / "full.dux");
  EXPECT_EQ(full.round1.groups.size(), 1u);
  EXPECT_EQ(full.round2.clubs, 32);
  ASSERT_EQ(full.round2.groups.size(), 1u);
  EXPECT_EQ(full.round2.groups[0].code, "B1");
}

TEST(NeutralVenues, ReadBackAndRefuseAShortList) {
  testing::TestDir dir;
  WriteNeutralVenues(dir / "stadiony.dux", {{"Stadion A", 80000}, {"Stadion B", 30000}});
  const auto venues = ReadNeutralVenues(dir / "stadiony.dux");
  ASSERT_EQ(venues.size(), 2u);
  EXPECT_EQ(venues[0].name, "Stadion A");
  EXPECT_EQ(venues[1].capacity, 30000);
  // The list announces three venues but holds one, so the reader runs out of lines.
  WriteLines(dir / "short.dux", {".", "3", "Stadion A", "80000"});
  EXPECT_THROW(ReadNeutralVenues(dir / "short.dux"), FileError);
}

TEST(LeagueList, ReadsBackAndRefusesUnusableKeys) {
  testing::TestDir dir;
  WriteLeagueList(dir / "seznam.dux", {"CZE1", "SVK1", "CZE2"});
  const auto keys = ReadLeagueList(dir / "seznam.dux");
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[2], "CZE2");
  const std::vector<std::vector<std::string>> bad = {
      {".", "1", "../x"}, {".", "0"}, {".", "26"}, {".", "2", "CZE1"}, {".", "1", "CZE12"}};
  for (const auto& lines : bad) {
    WriteLines(dir / "bad.dux", lines);
    EXPECT_THROW(ReadLeagueList(dir / "bad.dux"), FileError) << lines.back();
  }
}

}  // namespace
}  // namespace dux
