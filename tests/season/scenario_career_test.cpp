// The scenarios the game ships, played headless in the generated world as the hub plays them:
// a week, the refresh with its goal tests, the stadium between weeks. With the user's club made
// strong enough (or given the money to build), every scenario is completed; left weak (or
// without building), every one fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "club/stadium.h"
#include "frontend/headless_frontend.h"
#include "model/scenario_file.h"
#include "season/career_choice.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "transfers/auto_manager.h"
#include "views/info_panel.h"
#include "week/scenario_goals.h"
#include "week/week.h"

namespace dux {
namespace {

std::vector<ScenarioDefinition> Shipped() {
  return ReadScenarioFile(std::filesystem::path(DUX_GAMEDATA_DIR) / "data" / kScenarioFile);
}

enum class Outcome { kCompleted, kFailed, kUndecided };

struct ScenarioCareer {
  ScenarioCareer(const ScenarioDefinition& d, uint64_t seed) {
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
    g->frontend = &ui;
    // The user's questions as the automatic manager answers them: no sale empties the squad.
    ui.SetPolicy([this](const DialogRequest& r) { return AutoTransferAnswer(*g, r.buttons); });
    NewCareer(*g, d.liga, d.klub, seed);
    TakeScenario(*g, d);
  }

  // Plays weeks as the hub does until the scenario is decided or the career ends. `manage` runs
  // before every week (the player's doings); `stadium` opens the stadium window after it.
  Outcome Play(const std::function<void(Game&)>& manage, bool stadium) {
    AfterCareerStart(*g, 2001, 8);
    for (int week = 0; week < kMaxSeasons * 120; ++week) {
      manage(*g);
      if (stadium) {
        ManageStadiumAutomatically(*g);
        AfterStadiumWindow(*g);
      }
      const ContinueResult result = Continue(*g);
      for (const auto& d : ui.dialogs()) captions.push_back(d.caption);
      ui.ClearLog();
      if (Decided()) break;
      if (result == ContinueResult::kCareerOver) break;
    }
    if (!g->scenar.aktivni) return Outcome::kCompleted;
    if (!g->scenario_over) return Outcome::kUndecided;
    bool all = true;
    for (int i = 1; i <= g->scenar.pocetcilu; ++i) all = all && g->scenar.cile[i].splnen;
    return all ? Outcome::kCompleted : Outcome::kFailed;
  }
  bool Decided() const { return !g->scenar.aktivni || g->scenario_over; }
  bool Told(const std::string& caption) const {
    return std::find(captions.begin(), captions.end(), caption) != captions.end();
  }

  testing::TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
  std::vector<std::string> captions;
};

// Every player of the user's club at the given skill, a home player fit to play.
void SetSquad(Game& g, int skill) {
  Ttym& club = g.tymy[g.vastym];
  for (int i = 1; i <= kMaxSquad; ++i) {
    Thrac& p = club.hraci[i];
    if (!p.occupied()) continue;
    p.schopnost1 = p.schopnost2 = static_cast<int8_t>(skill);
    p.stat = g.aktliga.zeme;
    p.zraneni = 0;
  }
}

bool BuildsStadium(const ScenarioDefinition& d) {
  for (int i = 1; i <= d.scenar.pocetcilu; ++i) {
    const std::string_view kind = d.scenar.cile[i].druh.raw();
    if (kind == "kapacita" || kind == "vybaveni" || kind == "travnik") return true;
  }
  return false;
}

TEST(ShippedScenarios, AreSixAtLeastAndEachStartsWhereItSays) {
  const std::vector<ScenarioDefinition> scenarios = Shipped();
  ASSERT_GE(scenarios.size(), 6u);
  for (const ScenarioDefinition& d : scenarios) {
    SCOPED_TRACE(d.scenar.klic.str());
    ScenarioCareer career(d, 7);
    const Game& g = *career.g;
    EXPECT_EQ(g.aktliga.klic, d.liga);
    EXPECT_EQ(g.tymy[g.vastym].kod, d.klub);
    EXPECT_TRUE(g.scenar.aktivni);
    EXPECT_FALSE(g.scenario_over);
    EXPECT_GT(g.scenar.pocetpopisu, 0);
    for (int i = 1; i <= g.scenar.pocetcilu; ++i) EXPECT_FALSE(g.scenar.cile[i].splnen);
  }
}

TEST(ShippedScenarios, EachIsCompletedByAClubThatCanDoIt) {
  for (const ScenarioDefinition& d : Shipped()) {
    SCOPED_TRACE(d.scenar.klic.str());
    const bool stadium = BuildsStadium(d);
    // A single final can be lost by the strongest club, so a scenario whose last goal is one cup
    // final gets a few careers (each the same on every run) to show that it can be done.
    bool completed = false;
    for (const uint64_t seed : {11u, 12u, 13u, 14u}) {
      ScenarioCareer career(d, seed);
      const Outcome outcome = career.Play(
          [stadium](Game& g) {
            if (stadium) {
              g.tymy[g.vastym].penize = std::max(g.tymy[g.vastym].penize, 300000000);
            } else {
              SetSquad(g, 50);
            }
          },
          stadium);
      if (outcome != Outcome::kCompleted) {
        EXPECT_EQ(outcome, Outcome::kFailed) << seed;
        continue;
      }
      completed = true;
      EXPECT_TRUE(career.Told("Splněn scénář"));
      EXPECT_FALSE(career.Told("Scénář nesplněn"));
      // The continue command is open exactly when the scenario lets the career go on.
      EXPECT_EQ(Continue(*career.g) == ContinueResult::kScenarioOver, !d.scenar.pokracovat);
      const std::vector<std::string> done = CompletedScenarios(*career.g);
      EXPECT_NE(std::find(done.begin(), done.end(), d.scenar.klic.str()), done.end());
      break;
    }
    EXPECT_TRUE(completed);
  }
}

TEST(ShippedScenarios, EachFailsForAClubThatCannot) {
  for (const ScenarioDefinition& d : Shipped()) {
    SCOPED_TRACE(d.scenar.klic.str());
    ScenarioCareer career(d, 13);
    const bool stadium = BuildsStadium(d);
    // A weak club loses its matches; a club that never builds keeps its small ground.
    const Outcome outcome = career.Play(
        [stadium](Game& g) {
          if (!stadium) SetSquad(g, 3);
        },
        false);
    EXPECT_EQ(outcome, Outcome::kFailed);
    EXPECT_TRUE(career.Told("Scénář nesplněn"));
    EXPECT_EQ(Continue(*career.g), ContinueResult::kScenarioOver);
    EXPECT_TRUE(CompletedScenarios(*career.g).empty());
  }
}

TEST(ShippedScenarios, TheNewCareerChoiceMarksTheCompletedOnes) {
  ScenarioCareer career(Shipped().front(), 5);
  Game& g = *career.g;
  std::vector<ChoiceScenario> choice = ReadScenarioChoice(g);
  ASSERT_EQ(choice.size(), Shipped().size());
  EXPECT_TRUE(std::none_of(choice.begin(), choice.end(), [](const auto& c) { return c.splnen; }));
  // Two scenarios completed in two careers on one installation are both remembered.
  for (const size_t which : {size_t{0}, choice.size() - 1}) {
    TakeScenario(g, choice[which].definice);
    for (int i = 1; i <= g.scenar.pocetcilu; ++i) {
      g.scenar.cile[i].druh = "penize";
      g.scenar.cile[i].relace = ">=";
      g.scenar.cile[i].hodnota = "0";
      g.scenar.cile[i].odsezony = 1;
    }
    AfterWeek(g);
  }
  choice = ReadScenarioChoice(g);
  for (size_t i = 0; i < choice.size(); ++i) {
    EXPECT_EQ(choice[i].splnen, i == 0 || i == choice.size() - 1) << i;
  }
  const std::vector<ChoiceLeague> world = ReadWorldChoice(g.paths);
  for (const ChoiceScenario& c : choice) {
    const auto [league, club] = ScenarioPlace(world, c.definice);
    ASSERT_GE(league, 0);
    EXPECT_EQ(world[static_cast<size_t>(league)].kluby[static_cast<size_t>(club)].kod,
              c.definice.klub);
  }
}

}  // namespace
}  // namespace dux
