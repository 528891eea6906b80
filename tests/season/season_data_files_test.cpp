#include "season/season_data_files.h"

#include <gtest/gtest.h>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "season/name_list.h"
#include "support/test_dir.h"

namespace dux {
namespace {

void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& texts) {
  ValueWriter out;
  for (const auto& t : texts) {
    out.WriteText(t);
    out.WriteRaw("\n");
  }
  WriteFileAtomic(path, out.bytes());
}

TEST(NameList, ReadsBackAndRefusesListsThatCannotName) {
  testing::TestDir dir;
  const NameList names{{"Jan", "Petr"}, {"Nov\xE1k", "Dvo\xF8\xE1k", "Ryba"}};
  WriteNameList(dir / "CZEjmena.dux", names);
  const NameList back = ReadNameList(dir / "CZEjmena.dux");
  EXPECT_EQ(back.first, names.first);
  EXPECT_EQ(back.last, names.last);

  // A list cut off before its last "end" still gives its names.
  WriteLines(dir / "cut.dux", {".", "2", "krestni", "Jan", "end", "prijmeni", "Ryba"});
  EXPECT_EQ(ReadNameList(dir / "cut.dux").last, std::vector<std::string>{"Ryba"});

  const std::vector<std::vector<std::string>> bad = {
      {".", "0", "krestni", "end", "prijmeni", "Ryba", "end"},  // no first names: "end" would be a name
      {".", "1", "krestni", "Jan", "end"},                      // no surnames
      {".", "1", "prijmeni", "Ryba", "end"},                    // sections swapped
  };
  for (const auto& lines : bad) {
    WriteLines(dir / "bad.dux", lines);
    EXPECT_THROW(ReadNameList(dir / "bad.dux"), FileError);
  }
}

TEST(CupDefinition, ReadsBackAndStopsAtAFullBlock) {
  testing::TestDir dir;
  CupDefinition cup;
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
