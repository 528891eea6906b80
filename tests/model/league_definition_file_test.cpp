/*
 * Checks that league definitions survive a write and a read, that the reader refuses values a
 * league cannot have and names the file when it does, and that each accepted combination of clubs
 * and meetings loads. Every test starts from CzechFirstLeague, edits a copy, writes it with
 * WriteLeagueDefinitionFile and reads it back. The writer therefore has to accept values that the
 * reader later rejects.
 */
#include "model/league_definition_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

// Fills every field except vyssi, so the round trip also checks that an unset vyssi comes back
// equal to its default.
Tliga CzechFirstLeague() {
  Tliga l;
  l.klic = "CZE1";
  l.nazevligy = "Gambrinus liga";
  l.pocettymu = 16;
  l.zeme = "CZE";
  l.postupuje = 0;
  l.sestupuje = 2;
  l.nizsi = "CZE2";
  l.nazevreprezentace = "Česká republika";
  l.nazevpoharu = "Pohár ČMFS";
  l.text1 = "první";
  l.text2 = "druhý";
  l.koef1 = 3;
  l.koef2 = 4;
  l.uroven = 2;
  l.opakovani = 2;
  return l;
}

// Compares field by field with EXPECT_EQ rather than ASSERT, so one failing run reports every
// field that differs.
void ExpectSame(const Tliga& a, const Tliga& b) {
  EXPECT_EQ(a.klic, b.klic);
  EXPECT_EQ(a.nazevligy, b.nazevligy);
  EXPECT_EQ(a.pocettymu, b.pocettymu);
  EXPECT_EQ(a.zeme, b.zeme);
  EXPECT_EQ(a.postupuje, b.postupuje);
  EXPECT_EQ(a.sestupuje, b.sestupuje);
  EXPECT_EQ(a.vyssi, b.vyssi);
  EXPECT_EQ(a.nizsi, b.nizsi);
  EXPECT_EQ(a.nazevreprezentace, b.nazevreprezentace);
  EXPECT_EQ(a.nazevpoharu, b.nazevpoharu);
  EXPECT_EQ(a.text1, b.text1);
  EXPECT_EQ(a.text2, b.text2);
  EXPECT_EQ(a.koef1, b.koef1);
  EXPECT_EQ(a.koef2, b.koef2);
  EXPECT_EQ(a.uroven, b.uroven);
  EXPECT_EQ(a.opakovani, b.opakovani);
}

TEST(LeagueDefinitionFile, RoundTripsOneValuePerLine) {
  testing::TestDir dir;
  const auto path = dir / LeagueDefinitionFileName("CZE1");
  // The key is followed by info.dux, so CZE1 becomes CZE1info.dux.
  EXPECT_EQ(path.filename(), "CZE1info.dux");
  WriteLeagueDefinitionFile(path, CzechFirstLeague());
  ExpectSame(ReadLeagueDefinitionFile(path), CzechFirstLeague());
  // One value per line: 18 values, 18 line breaks.
  const std::string bytes = ReadFileBytes(path);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 18);
}

TEST(LeagueDefinitionFile, RefusesLeaguesTheGameCannotHold) {
  struct Case {
    const char* name;
    void (*edit)(Tliga&);
  } cases[] = {
      {"25 clubs", [](Tliga& l) { l.pocettymu = 25; }},
      {"one club", [](Tliga& l) { l.pocettymu = 1; }},
      {"too many rounds", [](Tliga& l) { l.opakovani = 4; }},  // 15 x 4 = 60 rounds
      {"level 0", [](Tliga& l) { l.uroven = 0; }},
      {"level 4", [](Tliga& l) { l.uroven = 4; }},
      {"no meetings", [](Tliga& l) { l.opakovani = 0; }},
      {"relegating more than the league has", [](Tliga& l) { l.sestupuje = 17; }},
      {"a key leading out of the folder", [](Tliga& l) { l.nizsi = "../x"; }},
      {"an empty key", [](Tliga& l) { l.klic = ""; }},
      {"an odd number of meetings", [](Tliga& l) { l.opakovani = 3; }},
      {"too few clubs to fill the calendar's league weeks", [](Tliga& l) { l.pocettymu = 12; }},
  };
  testing::TestDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tliga l = CzechFirstLeague();
    c.edit(l);
    // The write sits outside the try, so it must accept each bad league; only the read may throw.
    WriteLeagueDefinitionFile(dir / "x.dux", l);
    try {
      ReadLeagueDefinitionFile(dir / "x.dux");
      ADD_FAILURE() << "read without complaint";
    } catch (const FileError& e) {
      // Each refusal must be a FileError whose message contains the file name, here x.dux.
      EXPECT_NE(std::string(e.what()).find("x.dux"), std::string::npos) << e.what();
    }
  }
}

TEST(LeagueDefinitionFile, AcceptsEveryShapeTheCalendarPlays) {
  testing::TestDir dir;
  // Using the pocettymu minus one times opakovani arithmetic of the 60-round case above, these
  // give 36, 44, 26, 30 and 46 rounds. That places them between the refused 12 x 2, which gives
  // 22, and the refused 16 x 4, which gives 60.
  for (const auto& [clubs, meetings] : {std::pair{10, 4}, {12, 4}, {14, 2}, {16, 2}, {24, 2}}) {
    SCOPED_TRACE(::testing::Message() << clubs << "x" << meetings);
    Tliga l = CzechFirstLeague();
    l.pocettymu = static_cast<int8_t>(clubs);
    l.opakovani = static_cast<int8_t>(meetings);
    WriteLeagueDefinitionFile(dir / "x.dux", l);
    EXPECT_EQ(ReadLeagueDefinitionFile(dir / "x.dux").opakovani, meetings);
  }
}

TEST(LeagueDefinitionFile, TruncatedOrMissingFileThrows) {
  testing::TestDir dir;
  WriteLeagueDefinitionFile(dir / "x.dux", CzechFirstLeague());
  const std::string bytes = ReadFileBytes(dir / "x.dux");
  // Keeping half of the bytes leaves the later values missing. The reader must report that as a
  // FileError, just as it does for a file that does not exist.
  WriteFileAtomic(dir / "cut.dux", bytes.substr(0, bytes.size() / 2));
  EXPECT_THROW(ReadLeagueDefinitionFile(dir / "cut.dux"), FileError);
  EXPECT_THROW(ReadLeagueDefinitionFile(dir / "missing.dux"), FileError);
}

}  // namespace
}  // namespace dux
