// The scenario list: written and read back whole; a list that would offer a scenario that cannot
// be played as written is refused.
#include "model/scenario_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

// Builds one playable definition that every test starts from. Goal 2 runs from season 2 to season
// 10 in group 1, and the refusal cases each spoil one of its fields.
ScenarioDefinition Sample() {
  ScenarioDefinition d;
  d.liga = "CZE2";
  d.klub = "CZEJORDA";
  Tscenar& s = d.scenar;
  s.klic = "evropa";
  s.nazev = "Z druhé ligy na trůn Evropy";
  s.nabidky = false;
  s.pokracovat = true;
  s.pocetpopisu = 2;
  s.popis[1] = "Jordán Tábor hraje druhou ligu, ";
  s.popis[2] = "nový majitel sní o Evropě.";
  s.pocetdoplnku = 1;
  s.doplnek[1] = "Po splnění lze pokračovat.";
  s.pocetcilu = 2;
  // Going by the fields checked for goal 2 below, the last three numbers are the first season, the
  // last season and the group, so goal 1 covers seasons 1 to 2 in group 0.
  s.cile[1] = Tcil{"liga2", ">=", "2", "Postoupit do 1. ligy", 1, 2, 0, false};
  s.cile[2] = Tcil{"lm", "", "Vítěz", "Vyhrát Ligu mistrů", 2, 10, 1, false};
  return d;
}

TEST(ScenarioFile, ReadsBackWhatWasWritten) {
  testing::TestDir dir;
  // Writing two identical records and checking the second shows that the first record's end is
  // found exactly and does not leak into the next.
  WriteFileAtomic(dir / "s.dux", ScenarioFileBytes({Sample(), Sample()}));
  const auto read = ReadScenarioFile(dir / "s.dux");
  ASSERT_EQ(read.size(), 2u);
  const ScenarioDefinition& d = read[1];
  EXPECT_EQ(d.liga, Text<4>("CZE2"));
  EXPECT_EQ(d.klub, Text<8>("CZEJORDA"));
  EXPECT_EQ(d.scenar.nazev, Text<30>("Z druhé ligy na trůn Evropy"));
  EXPECT_TRUE(d.scenar.pokracovat);
  EXPECT_FALSE(d.scenar.nabidky);
  // The description is stored as two separate lines, so only their concatenation is compared
  // against the full sentence.
  EXPECT_EQ(d.scenar.popis[1].str() + d.scenar.popis[2].str(),
            "Jordán Tábor hraje druhou ligu, nový majitel sní o Evropě.");
  ASSERT_EQ(d.scenar.pocetcilu, 2);
  EXPECT_EQ(d.scenar.cile[2].hodnota, Text<25>("Vítěz"));
  EXPECT_EQ(d.scenar.cile[2].dosezony, 10);
  EXPECT_EQ(d.scenar.cile[2].skupina, 1);
}

// Each case changes one field of a valid sample and writes it with the normal writer. The file is
// well formed, and the read must throw FileError because of what it says.
TEST(ScenarioFile, RefusesWhatCannotBePlayed) {
  const struct {
    const char* name;
    std::function<void(ScenarioDefinition&)> spoil;
  } cases[] = {
      {"a key that names a path", [](ScenarioDefinition& d) { d.scenar.klic = "../x"; }},
      {"an empty key", [](ScenarioDefinition& d) { d.scenar.klic = ""; }},
      {"a goal starting in season 0", [](ScenarioDefinition& d) { d.scenar.cile[1].odsezony = 0; }},
      {"a goal ending before it starts",
       [](ScenarioDefinition& d) { d.scenar.cile[2].dosezony = 1; }},
      {"a goal starting after the career", [](ScenarioDefinition& d) {
         // Season 17 lies past the career's last season, which is 16 according to the clamp test
         // below, so this goal could never be played.
         d.scenar.cile[2].odsezony = 17;
         d.scenar.cile[2].dosezony = 20;
       }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestDir dir;
    ScenarioDefinition d = Sample();
    c.spoil(d);
    WriteFileAtomic(dir / "s.dux", ScenarioFileBytes({d}));
    EXPECT_THROW(ReadScenarioFile(dir / "s.dux"), FileError);
  }
  // Cut off in the middle of a goal.
  testing::TestDir dir;
  const std::string whole = ScenarioFileBytes({Sample()});
  // Dropping the last 12 bytes leaves the final goal's record incomplete.
  WriteFileAtomic(dir / "s.dux", whole.substr(0, whole.size() - 12));
  EXPECT_THROW(ReadScenarioFile(dir / "s.dux"), FileError);
}

// A last season past the career is clamped rather than refused: 30 reads back as 16. A first
// season past the career (17) is refused instead.
TEST(ScenarioFile, ALastSeasonBeyondTheCareerIsItsLast) {
  testing::TestDir dir;
  ScenarioDefinition d = Sample();
  d.scenar.cile[2].dosezony = 30;
  WriteFileAtomic(dir / "s.dux", ScenarioFileBytes({d}));
  EXPECT_EQ(ReadScenarioFile(dir / "s.dux")[0].scenar.cile[2].dosezony, 16);
}

}  // namespace
}  // namespace dux
