/*
 * Tests the weekly upkeep steps one at a time on a sixteen-club league fixture. Each test sets a
 * few fields of chosen players, calls a single step and checks the fields it leaves, along with
 * the messages and dialogs the fixture's headless UI records. Tests with a second fixture argument
 * fix the random stream, so the steps that draw numbers repeat their outcome.
 */
#include "club/league_upkeep.h"

#include <gtest/gtest.h>

#include "model/squad.h"
#include "support/league_fixture.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::LeagueFixture;

// One player carries a league ban of 3, a European ban of 4 and an injury of 2, so each case shows
// which of them SetAvailability copies into `nehraje` for the coming week.
TEST(WeekUpkeep, AvailabilityTakesTheBanOfTheComingCompetition) {
  LeagueFixture f(16);
  Game& g = *f.g;
  Thrac& p = g.tymy[2].hraci[5];
  p.zraneni = 2;
  p.trestliga = 3;
  p.tresteuropa = 4;
  struct Case {
    const char* next;
    int nehraje;
  } cases[] = {{"l", 3}, {"n", 2}, {"c", 4}, {"u", 4}, {"p", 2}, {"k", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    // The injury is set again in every pass, so each case starts from the same record whatever
    // SetAvailability left in it.
    p.zraneni = 2;
    g.dalsityden = c.next;
    SetAvailability(g);
    EXPECT_EQ(p.nehraje, c.nehraje);
  }
}

TEST(WeekUpkeep, ConditionRecoveryDependsOnTheComingWeek) {
  LeagueFixture f(16);
  Game& g = *f.g;
  struct Case {
    const char* next;
    double after;
  } cases[] = {{"o", 40}, {"n", 60}, {"c", 66}, {"l", 80}, {"p", 100}, {"k", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    // The condition is reset in every pass, so each case is measured from 40 and not from the
    // previous case's result.
    g.tymy[3].hraci[4].kondice = 40;
    g.dalsityden = c.next;
    RecoverCondition(g);
    EXPECT_DOUBLE_EQ(g.tymy[3].hraci[4].kondice, c.after);
  }
}

// One call heals a week of injury (4 to 3) and holds an injured player's condition to at most 70.
// A healthy player at 5 leaves the same call at 20.
TEST(WeekUpkeep, InjuryCapsCondition) {
  LeagueFixture f(16);
  Game& g = *f.g;
  Thrac& p = g.tymy[3].hraci[4];
  p.zraneni = 4;
  p.kondice = 100;
  HealInjuries(g);
  EXPECT_EQ(p.zraneni, 3);
  EXPECT_LE(p.kondice, 70);
  Thrac& q = g.tymy[3].hraci[5];
  q.kondice = 5;
  HealInjuries(g);
  EXPECT_DOUBLE_EQ(q.kondice, 20);
}

TEST(WeekUpkeep, ALoanedPlayerReturnsToHisClub) {
  LeagueFixture f(16);
  Game& g = *f.g;
  // Club 3 lent the player of its slot 20 to the user's club (slot 1), where he plays in slot 2.
  Thrac& home = g.tymy[3].hraci[20];
  // The owner's record and the borrower's copy tell the two sides of a loan apart by their
  // negative `cena`: -1 for the owner, -3 for the borrower.
  home.cena = -1;  // the owner's record while he is away
  home.smlouva = 3;
  home.plat = 1000;
  home.zraneni = 5;
  Thrac copy = home;
  copy.cena = -3;
  copy.smlouva = -1;  // the last week of the loan
  copy.plat = 200;
  copy.post = g.tymy[1].hraci[2].post;
  g.tymy[1].hraci[2] = copy;
  const int before = PlayerCount(g.tymy[1]);
  ProcessLoans(g);
  const Thrac& back = g.tymy[3].hraci[20];
  EXPECT_GE(back.cena, 51);
  EXPECT_EQ(back.smlouva, 3);
  // The returning record ends with a wage of 1200, the owner's 1000 and the loan's 200 together.
  EXPECT_EQ(back.plat, 1200);
  EXPECT_EQ(PlayerCount(g.tymy[1]), before - 1);
  // The borrower's squad shrinks by one, and his lineup slot 2 is filled from the bench by a
  // defender.
  EXPECT_EQ(g.tymy[1].hraci[2].post, Text<1>("O"));  // a defender from the bench took his place
  ASSERT_FALSE(f.ui.messages().empty());
  EXPECT_NE(f.ui.messages().back().find("ukončil hostování ve Vašem klubu"), std::string::npos);
}

TEST(WeekUpkeep, RunningLoansEndAtTheSeasonsEnd) {
  LeagueFixture f(16);
  Game& g = *f.g;
  // Club 3 lent its slot 20 to club 5 with ten weeks to go; club 6 lent its slot 21 to a club
  // that no longer holds him.
  Thrac& home = g.tymy[3].hraci[20];
  home.cena = -1;
  home.smlouva = 3;
  home.zraneni = 10;
  Thrac copy = home;
  copy.cena = -3;
  copy.smlouva = -10;
  copy.post = g.tymy[5].hraci[20].post;
  g.tymy[5].hraci[20] = copy;
  // An owner's record with no borrower's copy anywhere still comes back, and its injury is cleared
  // to 0.
  Thrac& stranded = g.tymy[6].hraci[21];
  stranded.cena = -1;
  stranded.smlouva = 2;
  stranded.zraneni = 7;
  const int before = PlayerCount(g.tymy[5]);
  EndRunningLoans(g);
  EXPECT_GE(home.cena, 51);
  EXPECT_EQ(home.smlouva, 3);
  EXPECT_EQ(FindPlayer(g.tymy[5], copy.jmeno), 0);
  EXPECT_EQ(PlayerCount(g.tymy[5]), before - 1);
  EXPECT_GE(stranded.cena, 51);
  EXPECT_EQ(stranded.zraneni, 0);
  // After the season's end, no loan marker (a negative `cena`) is left in any of the sixteen
  // squads.
  for (int c = 1; c <= 16; ++c) {
    for (const Thrac& p : g.tymy[c].hraci) EXPECT_GE(p.cena, 0) << p.jmeno.str();
  }
}

TEST(WeekUpkeep, ALoanWhoseOwnerLostHisRecordEndsOnceWithAnError) {
  LeagueFixture f(16);
  Game& g = *f.g;
  Thrac& p = g.tymy[4].hraci[20];
  // An owner's slot that no club has: the loan still ends, giving `cena` ≥ 51 and a contract of 1,
  // but the error dialog is shown only once across the two calls.
  p.cena = -30;  // a club slot that does not exist
  p.smlouva = 0;
  ProcessLoans(g);
  ProcessLoans(g);
  EXPECT_GE(p.cena, 51);
  EXPECT_EQ(p.smlouva, 1);
  int errors = 0;
  for (const auto& d : f.ui.dialogs()) errors += d.text == "Chyba v hostovani.";
  EXPECT_EQ(errors, 1);
}

TEST(WeekUpkeep, EndedYouthTrials) {
  LeagueFixture f(16);
  Game& g = *f.g;
  // A `cena` of 1 marks a youth trialist.
  g.tymy[1].hraci[5].cena = 1;   // the user's trialist: asked about at once
  g.tymy[2].hraci[19].cena = 1;  // a computer reserve: leaves
  g.tymy[2].hraci[3].cena = 1;   // a computer starter with defenders behind him: leaves
  g.tymy[4].hraci[10].cena = 1;  // a computer starter
  // Club 4's bench is emptied of "U" players, so its trialist finds nobody to replace him.
  for (int s = 17; s <= kMaxSquad; ++s) {
    if (g.tymy[4].hraci[s].post == "U") g.tymy[4].hraci[s] = Thrac{};
  }
  const int club2 = PlayerCount(g.tymy[2]);
  const int club1 = PlayerCount(g.tymy[1]);
  const std::string trialist = g.tymy[1].hraci[5].jmeno.str();
  // The scripted answer releases the user's trialist when the trial's end asks about him.
  f.ui.ScriptAnswer("Propustit");
  ProcessYouthTrials(g);
  EXPECT_EQ(PlayerCount(g.tymy[1]), club1 - 1);
  EXPECT_EQ(FindPlayer(g.tymy[1], Text<60>(trialist)), 0);
  EXPECT_EQ(PlayerCount(g.tymy[2]), club2 - 2);
  EXPECT_EQ(FindPlayer(g.tymy[2], "Hráč,K219"), 0);
  EXPECT_EQ(FindPlayer(g.tymy[2], "Hráč,K23"), 0);
  EXPECT_EQ(g.tymy[2].hraci[3].post, Text<1>("O"));
  // No forward behind him: he stays as an ordinary player.
  EXPECT_GE(g.tymy[4].hraci[10].cena, 51);
  EXPECT_EQ(g.tymy[4].hraci[10].smlouva, 1);
  const size_t asked = f.ui.dialogs().size();
  ProcessYouthTrials(g);
  EXPECT_EQ(f.ui.dialogs().size(), asked);  // a settled trial is not asked about again
}

TEST(WeekUpkeep, AgeDecidesDevelopmentAndGoalkeepersNeverDecline) {
  LeagueFixture f(16, 7);
  Game& g = *f.g;
  Thrac& veteran = g.tymy[2].hraci[1];  // a goalkeeper
  veteran.vek = 31;
  Thrac& mature = g.tymy[2].hraci[2];
  mature.vek = 27;
  const int keeper_skills = veteran.schopnost1 + veteran.schopnost2;
  const int mature_skills = mature.schopnost1 + mature.schopnost2;
  int young_gain = 0;
  for (int week = 0; week < 300; ++week) {
    for (int c = 1; c <= 16; ++c) {
      // `vyvoj` is zeroed every week, so each week's development starts from the same point.
      for (Thrac& p : g.tymy[c].hraci) p.vyvoj = 0;
    }
    const int before = g.tymy[3].hraci[3].schopnost1 + g.tymy[3].hraci[3].schopnost2;
    // The young player's age is set back to 17 each week, so in all 300 weeks he is developed as a
    // 17-year-old.
    g.tymy[3].hraci[3].vek = 17;
    DevelopPlayers(g);
    DeclinePlayers(g);
    young_gain += g.tymy[3].hraci[3].schopnost1 + g.tymy[3].hraci[3].schopnost2 - before;
  }
  EXPECT_EQ(veteran.schopnost1 + veteran.schopnost2, keeper_skills);
  EXPECT_EQ(mature.schopnost1 + mature.schopnost2, mature_skills);
  EXPECT_GT(young_gain, 0);
}

TEST(WeekUpkeep, TrainingInjuriesNeverLoopOnSquadsWithoutCandidates) {
  LeagueFixture f(16, 3);
  Game& g = *f.g;
  // The two squads give the injury draw nobody to pick, and 500 calls must still return.
  g.tymy[5] = testing::MakeClub("K5", "BB");   // nobody to injure among field players
  g.tymy[6] = testing::MakeClub("K6", "OOO");  // no goalkeeper to injure
  for (int week = 0; week < 500; ++week) TrainingInjuries(g);
  for (const Thrac& p : g.tymy[5].hraci) {
    if (p.occupied()) {
      EXPECT_LE(p.zraneni, 3);
    }
  }
}

TEST(WeekUpkeep, TiredPlayersMissAWeek) {
  LeagueFixture f(16);
  Game& g = *f.g;
  // A condition of 59 costs a week, but 60 does not, and only the one player is reported.
  g.tymy[1].hraci[6].kondice = 59;
  g.tymy[2].hraci[6].kondice = 60;
  MarkTiredPlayers(g);
  EXPECT_EQ(g.tymy[1].hraci[6].zraneni, 1);
  EXPECT_EQ(g.tymy[2].hraci[6].zraneni, 0);
  ASSERT_EQ(f.ui.messages().size(), 1u);
  EXPECT_NE(f.ui.messages()[0].find("je unaven"), std::string::npos);
}

TEST(WeekUpkeep, ValueLevelAdaptation) {
  LeagueFixture f(16);
  Game& g = *f.g;
  Thrac& p = g.tymy[2].hraci[4];
  p.urovenceny = 2;  // came up from a second-level league
  p.schopnost1 = 34;
  p.schopnost2 = 34;
  // The first call starts the adaptation at step 1. Forty more calls take it to 41, and the call
  // after that ends it, setting the level to 1.
  AdaptValueLevels(g);
  EXPECT_EQ(p.prechod, 1);
  EXPECT_GT(p.prechodkrok, 0);
  for (int week = 0; week < 40; ++week) AdaptValueLevels(g);
  EXPECT_EQ(p.prechod, 41);
  AdaptValueLevels(g);
  EXPECT_EQ(p.prechod, 0);
  EXPECT_EQ(p.urovenceny, 1);
}

}  // namespace
}  // namespace dux
