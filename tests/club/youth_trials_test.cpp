// Taking youngsters on trial: what a new trialist looks like, the requests that take nobody, a
// full squad, and trials that end in the league weeks or at the season's end.
#include "club/youth_trials.h"

#include <gtest/gtest.h>

#include "club/league_upkeep.h"
#include "model/squad.h"
#include "services/lineup.h"
#include "support/league_fixture.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::LeagueFixture;

TEST(YouthTrials, TheDialogsChoiceTakesAYoungsterIntoTheFirstFreeSlot) {
  struct Case {
    const char* position;
    int weeks;
    TrialResult result;
    const char* post;
  };
  const Case cases[] = {
      {"Brankář", 1, TrialResult::kTaken, "B"},
      {"Obránce", 12, TrialResult::kTaken, "O"},
      {"Záložník", 30, TrialResult::kTaken, "Z"},
      {"Útočník", kLongestTrial, TrialResult::kTaken, "U"},
      {"", 10, TrialResult::kNotChosen, nullptr},
      {"Trenér", 10, TrialResult::kNotChosen, nullptr},
      {"Obránce", 0, TrialResult::kNotChosen, nullptr},
      {"Obránce", 49, TrialResult::kNotChosen, nullptr},  // would read as an ended trial
      {"Obránce", 50, TrialResult::kNotChosen, nullptr},  // would pass through that mark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.position) + " " + std::to_string(c.weeks));
    LeagueFixture f;
    Game& g = *f.g;
    Ttym& club = g.tymy[g.vastym];
    const int before = PlayerCount(club);
    ASSERT_EQ(TakeOnTrial(g, club, c.position, c.weeks), c.result);
    EXPECT_TRUE(f.ui.dialogs().empty());
    if (c.result != TrialResult::kTaken) {
      EXPECT_EQ(PlayerCount(club), before);
      continue;
    }
    ASSERT_EQ(PlayerCount(club), before + 1);
    const Thrac& p = club.hraci[before + 1];
    EXPECT_EQ(p.post.str(), c.post);
    EXPECT_EQ(p.cena, c.weeks);
    EXPECT_EQ(TrialWeeksLeft(p), c.weeks);
    EXPECT_TRUE(IsOnTrial(p));
    EXPECT_FALSE(IsTrialEnded(p));
    EXPECT_TRUE(CanPlay(p));
    EXPECT_EQ(p.smlouva, 0);
    EXPECT_EQ(p.plat, 0);
    EXPECT_EQ(p.stat, club.zeme);
    EXPECT_GE(p.vek, 17);
    EXPECT_LE(p.vek, 18);
    EXPECT_EQ(p.kondice, 100);
    EXPECT_GE(p.forma, 4);
    EXPECT_LE(p.forma, 15);
    // The fixture's starters have a mean of 29 (club 1): ten less, with up to four of luck.
    EXPECT_GE(p.schopnost1, 19);
    EXPECT_LE(p.schopnost1, 23);
    const std::string name = p.jmeno.str();
    ASSERT_NE(name.find(','), std::string::npos) << name;
    EXPECT_GT(name.find(','), 0u);
    EXPECT_LT(name.find(','), name.size() - 1);
  }
}

TEST(YouthTrials, AFullSquadTakesNobodyAndSaysSo) {
  LeagueFixture f;
  Game& g = *f.g;
  Ttym& club = g.tymy[g.vastym];
  for (int s = PlayerCount(club) + 1; s <= kMaxSquad; ++s) {
    ASSERT_EQ(TakeOnTrial(g, club, "Záložník", 5), TrialResult::kTaken);
  }
  ASSERT_EQ(PlayerCount(club), kMaxSquad);
  const Ttym before = club;
  EXPECT_EQ(TakeOnTrial(g, club, "Záložník", 5), TrialResult::kSquadFull);
  EXPECT_EQ(SquadOrder(club), SquadOrder(before));
  ASSERT_EQ(f.ui.dialogs().size(), 1u);
  EXPECT_EQ(f.ui.dialogs()[0].caption, "Dorost");
  EXPECT_FALSE(CheckRoomForTrialist(g, club));
}

// The longest trial counts down through the league weeks without ever reading as ended before
// its last week; then the message asks whether the youngster goes or stays.
TEST(YouthTrials, TheLongestTrialRunsItsWeeksAndThenEnds) {
  LeagueFixture f;
  Game& g = *f.g;
  Ttym& club = g.tymy[g.vastym];
  ASSERT_EQ(TakeOnTrial(g, club, "Útočník", kLongestTrial), TrialResult::kTaken);
  const int slot = PlayerCount(club);
  for (int week = 1; week < kLongestTrial; ++week) {
    ProcessYouthTrials(g);
    ASSERT_FALSE(IsTrialEnded(club.hraci[slot])) << "week " << week;
    EXPECT_EQ(TrialWeeksLeft(club.hraci[slot]), kLongestTrial - week);
  }
  const std::string name = club.hraci[slot].jmeno.str();
  f.ui.ScriptAnswer("Ponechat");
  ProcessYouthTrials(g);
  ASSERT_FALSE(f.ui.dialogs().empty());
  EXPECT_EQ(f.ui.dialogs().back().buttons, (std::vector<std::string>{"Propustit", "Ponechat"}));
  ASSERT_EQ(FindPlayer(club, Text<60>(name)), slot);
  EXPECT_FALSE(IsOnTrial(club.hraci[slot]));
  EXPECT_EQ(club.hraci[slot].smlouva, 1);
  EXPECT_FALSE(LineupHasProblems(club));
}

// A trial longer than the rest of the season ends with the season: the youngster leaves before
// the change of season.
TEST(YouthTrials, ATrialStillRunningEndsAtTheSeasonsEnd) {
  LeagueFixture f;
  Game& g = *f.g;
  f.ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  Ttym& club = g.tymy[g.vastym];
  const int before = PlayerCount(club);
  ASSERT_EQ(TakeOnTrial(g, club, "Obránce", 40), TrialResult::kTaken);
  const std::string name = club.hraci[before + 1].jmeno.str();
  EndYouthTrials(g);
  EXPECT_EQ(PlayerCount(club), before);
  EXPECT_EQ(FindPlayer(club, Text<60>(name)), 0);
}

}  // namespace
}  // namespace dux
