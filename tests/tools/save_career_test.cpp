// Careers of the generated world saved and loaded: the same bytes again, the same state byte
// for byte, and the same future as the career that was never interrupted.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "frontend/headless_frontend.h"
#include "model/save_folder.h"
#include "model/save_game.h"
#include "model/value_encoding.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "support/career.h"
#include "support/saved_state.h"
#include "support/test_dir.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/simulate_command.h"
#include "week/week.h"

namespace dux {
namespace {

namespace fs = std::filesystem;
using testing::Career;

// The seed, league key and club key handed to NewCareer.
struct Start {
  uint64_t seed;
  const char* league;
  const char* club;
};
// Three careers over two Czech divisions and an English one, each with its own seed.
const Start kCareers[] = {
    {3, "CZE1", "CZEHVEZD"}, {17, "CZE2", "CZEPERNI"}, {29, "ENG1", "ENGMANAL"}};

TEST(SaveCareer, SaveLoadSaveGivesTheSameBytesAndTheSameGameAfter0And1And20Weeks) {
  testing::TestDir dir;
  for (const Start& c : kCareers) {
    Career played(dir / ("played" + std::to_string(c.seed)));
    NewCareer(*played.g, c.league, c.club, c.seed);
    int weeks = 0;
    // The targets count total weeks, so each pass plays only the difference: 0, then 1, then 19
    // more, reaching 20.
    for (int target : {0, 1, 20}) {
      SCOPED_TRACE(std::string(c.league) + " after " + std::to_string(target) + " weeks");
      played.Play(target - weeks);
      weeks = target;
      // The file name holds a non-ASCII letter, so saving and loading go through such a path as
      // well.
      const fs::path file = dir / ("kariéra" + std::to_string(c.seed) + ".sav");
      SaveGame(*played.g, file);

      Career loaded(dir / ("loaded" + std::to_string(c.seed)));
      LoadGame(*loaded.g, file);
      // Saving the loaded career gives back the bytes it was loaded from.
      EXPECT_EQ(SaveImage(*loaded.g), ReadFileBytes(file));
      // Every member of Game that a save keeps, byte for byte: a member added to Game and not
      // to the save differs here.
      if (testing::kGameBytesComparable) {
        EXPECT_EQ(testing::SavedStateDifference(*played.g, *loaded.g), "");
      }
      // Compared on every run, including those where kGameBytesComparable is false and the full
      // state comparison is skipped.
      EXPECT_EQ(loaded.g->engine.sledovatzapasy, played.g->engine.sledovatzapasy);
    }
  }
}

// Saving after 12 weeks and loading into a new career must lose nothing that drives the future:
// after 15 more weeks each, both careers hold the same saved state.
TEST(SaveCareer, ALoadedCareerPlaysOnAsTheUninterruptedOne) {
  testing::TestDir dir;
  const Start& c = kCareers[0];
  Career straight(dir / "straight");
  NewCareer(*straight.g, c.league, c.club, c.seed);
  straight.Play(12);
  const fs::path file = dir / "cut.sav";
  SaveGame(*straight.g, file);
  Career cut(dir / "cut");
  LoadGame(*cut.g, file);
  straight.Play(15);
  cut.Play(15);
  if (testing::kGameBytesComparable) {
    EXPECT_EQ(testing::SavedStateDifference(*straight.g, *cut.g), "");
  }
}

TEST(SaveCareer, ADamagedSaveLeavesTheRunningCareerAsItWas) {
  testing::TestDir dir;
  Career running(dir / "running");
  NewCareer(*running.g, "CZE1", "CZEHVEZD", 5);
  running.Play(3);
  const std::string before = SaveImage(*running.g);
  std::string damaged = before;
  // Keeping only the first half of a valid save gives a file that ends partway through.
  damaged.resize(damaged.size() / 2);
  const fs::path file = dir / "damaged.sav";
  std::ofstream(file, std::ios::binary) << damaged;
  // The load must throw SaveError whose message names the damaged file; returning normally is
  // itself a failure.
  try {
    LoadGame(*running.g, file);
    ADD_FAILURE() << "a cut save loaded";
  } catch (const SaveError& e) {
    EXPECT_NE(std::string(e.what()).find("damaged.sav"), std::string::npos);
  }
  // The failed load leaves the running career exactly as it was: its save image matches the one
  // taken before.
  EXPECT_EQ(SaveImage(*running.g), before);
  running.Play(1);  // and it plays on
}

TEST(SaveCareer, ACareerAutosavesEveryTenWeeksUnlessTurnedOff) {
  testing::TestDir dir;
  Career on(dir / "on");
  NewCareer(*on.g, "CZE1", "CZEHVEZD", 8);
  on.Play(9);
  // Nine weeks in, no autosave exists yet; the tenth week writes the first one.
  EXPECT_FALSE(NewestAutosave(on.g->paths));
  on.Play(1);
  const auto first = NewestAutosave(on.g->paths);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, AutosavePath(on.g->paths, 1));
  // The autosave holds the career at the week it has reached, pozice.
  EXPECT_EQ(CheckSave(*first).week, on.g->pozice);
  on.Play(10);
  // Ten more weeks make the second autosave in its own slot, 2.
  EXPECT_TRUE(fs::exists(AutosavePath(on.g->paths, 2)));

  Career off(dir / "off");
  NewCareer(*off.g, "CZE1", "CZEHVEZD", 8);
  // With autosave off, twenty weeks write none.
  off.g->nastaveni.autosave = false;
  off.Play(20);
  EXPECT_FALSE(NewestAutosave(off.g->paths));
  // The setting travels with the career.
  SaveGame(*off.g, dir / "off.sav");
  Career loaded(dir / "loaded");
  LoadGame(*loaded.g, dir / "off.sav");
  EXPECT_FALSE(loaded.g->nastaveni.autosave);
}

struct SimulateRun {
  int status;
  std::string out, err;
};

// Every run uses the game data world and JSON output, and collects status, standard output and
// standard error.
SimulateRun Simulate(tool::SimulateOptions o) {
  o.world = DUX_GAMEDATA_DIR;
  o.json = true;
  std::ostringstream out, err;
  const int status = tool::Simulate(o, out, err);
  return {status, out.str(), err.str()};
}

// A career continued from a save reports what the straight career reports, except that the
// season it was cut in lists only the matches and news played after the cut: the same ones as the
// end of the straight season's lists.
void ExpectSameReportFromTheCut(const std::string& straight_out, const std::string& continued_out) {
  nlohmann::json straight = nlohmann::json::parse(straight_out);
  nlohmann::json continued = nlohmann::json::parse(continued_out);
  ASSERT_EQ(continued["seasons"].size(), straight["seasons"].size());
  for (const char* log : {"matches", "news"}) {
    SCOPED_TRACE(log);
    nlohmann::json& all = straight["seasons"][0][log];
    nlohmann::json& after = continued["seasons"][0][log];
    // The continued run cannot list more than the straight one; skipped is how many it lacks. With
    // 30 straight matches and 22 continued, skipped is 8 and after[0] must equal all[8].
    ASSERT_LE(after.size(), all.size());
    const size_t skipped = all.size() - after.size();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], all[skipped + i]) << i;
    // The straight lists are trimmed to the continued ones, so the comparison below checks every
    // other part of the report whole.
    all = after;
  }
  EXPECT_EQ(continued, straight);
}

TEST(SaveCareer, SimulateCutBySaveAndLoadGivesTheSameReport) {
  testing::TestDir dir;
  for (bool automatic : {false, true}) {
    tool::SimulateOptions o;
    o.league = "CZE1";
    o.club = "CZEOCELA";
    o.seed = 41;
    o.automatic = automatic;
    const SimulateRun straight = Simulate(o);
    ASSERT_EQ(straight.status, 0) << straight.err;
    for (int week : {1, 25, 60}) {
      // Week 60 lies past the 30-week automatic season, so only the other mode is cut there.
      if (automatic && week > 29) continue;  // the automatic season has 30 weeks
      SCOPED_TRACE("cut after week " + std::to_string(week));
      tool::SimulateOptions first = o;
      first.save_at = week;
      first.save = dir / ("cut" + std::to_string(week) + ".sav");
      const SimulateRun saving = Simulate(first);
      ASSERT_EQ(saving.status, 0) << saving.err;
      // Writing the save along the way must not change what the run reports.
      EXPECT_EQ(saving.out, straight.out);

      // Only the seed, mode and save are set; league and club are left unset, and the run starts
      // from the loaded career.
      tool::SimulateOptions second;
      second.seed = o.seed;
      second.automatic = automatic;
      second.load = first.save;
      const SimulateRun continued = Simulate(second);
      ASSERT_EQ(continued.status, 0) << continued.err;
      ExpectSameReportFromTheCut(straight.out, continued.out);
    }
  }
}

// A saved career in its second season cannot be asked to end after the first: an error, not a
// run that plays nothing.
TEST(SaveCareer, SimulateRefusesFewerSeasonsThanTheSavedCareerHasReached) {
  testing::TestDir dir;
  tool::SimulateOptions o;
  o.league = "CZE1";
  o.club = "CZEHVEZD";
  o.automatic = true;
  o.seasons = 2;
  o.save_at = 31;  // the automatic season has 30 weeks: the first week of the second season
  o.save = dir / "druha.sav";
  const SimulateRun saving = Simulate(o);
  ASSERT_EQ(saving.status, 0) << saving.err;
  tool::SimulateOptions again;
  again.automatic = true;
  again.load = o.save;
  // The save was written in season 2, so asking for one season must fail with an error and no
  // report.
  again.seasons = 1;
  const SimulateRun refused = Simulate(again);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("already in season 2"), std::string::npos) << refused.err;
}

TEST(SaveCareer, SaveCheckPrintsTheCareerOrWhyTheSaveIsDamaged) {
  testing::TestDir dir;
  tool::SimulateOptions o;
  o.league = "CZE1";
  o.club = "CZEHVEZD";
  o.automatic = true;
  o.save_at = 4;
  o.save = dir / "hra.sav";
  ASSERT_EQ(Simulate(o).status, 0);

  std::ostringstream out, err;
  EXPECT_EQ(tool::CheckSaveFile(o.save, out, err), tool::kExitOk) << err.str();
  const std::string report = out.str();
  // Saved after week 4, the report shows the season, week, league round 5, money and the data
  // files the career uses.
  for (const char* expected : {"League: ", "Club: ", "Season: 1", "Week: ", "league round: 5",
                               "Money: ", "rozpis.dux\t", "CZE2tymy.dux\t"}) {
    EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
  }

  std::string bytes = ReadFileBytes(o.save);
  // Dropping the last 100 bytes leaves a save the check must reject with a failure status and a
  // message naming the file.
  bytes.resize(bytes.size() - 100);
  std::ofstream(dir / "cut.sav", std::ios::binary) << bytes;
  std::ostringstream out2, err2;
  EXPECT_EQ(tool::CheckSaveFile(dir / "cut.sav", out2, err2), tool::kExitFailure);
  EXPECT_NE(err2.str().find("cut.sav"), std::string::npos);
  EXPECT_NE(err2.str().find("bajt"), std::string::npos);
}

}  // namespace
}  // namespace dux
