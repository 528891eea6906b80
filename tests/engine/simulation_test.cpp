// The simulation: the goal governor, extra time, golden goal, the shoot-out, hard fouls,
// substitutions, and whole matches with squads that push the rules to their edges.
#include "engine/simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/attack_model.h"
#include "engine/match_day.h"
#include "engine/match_incidents.h"
#include "engine/match_setup.h"
#include "engine/simulation_internal.h"
#include "engine/watched_minute.h"
#include "engine_fixture.h"

namespace dux::testing {
namespace {

class SimulationTest : public EngineTest {
 protected:
  void SetUp() override {
    WritePhraseFile(g->paths.data("komentar.dux"), AllKeysPhrases());
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
  }
  // Writes both sides' goals straight into the match record, so the score can be set without
  // playing; the values are narrowed to int8_t and must fit.
  void SetScore(int h, int a) {
    g->aktzapas.strana[1].goly = static_cast<int8_t>(h);
    g->aktzapas.strana[2].goly = static_cast<int8_t>(a);
  }
  // A watched match of the user's home club, played to the end.
  void Watch(const char* code, int round = 3) {
    // The club set as side 1 becomes the user's club, so the watched match is always the user's
    // home match.
    MakeUserClub(g->zapastymy[1]);
    g->engine.sledovatzapasy = true;
    g->tyden = code;
    g->engine.kolosouteze = round;
    // Clearing the recording first means lines, events, minute and buttons seen afterwards belong
    // only to this match.
    frontend.recorded_match().Clear();
    PlayMatch(*g);
  }
  RecordingMatchView& view() { return frontend.recorded_match(); }
  // The minute last shown on the live view's clock, as the recording keeps it.
  int LastMinuteShown() { return view().minute; }
  // Matches whole lines exactly, so a commentary line with extra text around the phrase does not
  // count.
  bool HasLine(const std::string& text) {
    for (const auto& l : view().lines) {
      if (l.text == text) return true;
    }
    return false;
  }
};

// Each case sets home advantage (domaci), the strength difference (rozdil) and a score, then asks
// GoalAllowed whether the given team may score. With home advantage and rozdil 0 the home side may
// score at 1:0 but not at 2:0; at rozdil 2 the bound moves to allowing 4:0 but not 5:0.
TEST_F(SimulationTest, GoalGovernorByStrengthClassAndScore) {
  struct Case {
    bool domaci;
    int team;
    int g;
    int h;
    int a;
    bool allowed;
  };
  const Case cases[] = {
      // home side with home advantage: H <= A + m, H <= cap
      {true, 1, 0, 1, 0, true},
      {true, 1, 0, 2, 0, false},
      {true, 1, 2, 4, 0, true},
      {true, 1, 2, 5, 0, false},
      {true, 1, -3, 0, 3, true},
      {true, 1, -3, 0, 2, false},
      {true, 1, 3, 9, 0, true},
      {true, 1, 1, 3, 2, true},
      {true, 1, 1, 5, 4, false},
      // away side with home advantage
      {true, 2, 0, 0, 0, true},
      {true, 2, 0, 0, 1, false},
      {true, 2, -2, 1, 3, true},
      {true, 2, -2, 0, 4, false},
      {true, 2, 3, 4, 0, true},
      {true, 2, 3, 3, 0, false},
      {true, 2, -3, 0, 9, true},
      // neutral ground, team 1
      {false, 1, 0, 1, 0, true},
      {false, 1, 0, 2, 0, false},
      {false, 1, -2, 0, 3, true},
      {false, 1, 3, 9, 0, true},
      {false, 1, -3, 9, 0, true},
      // neutral ground, team 2 mirrors team 1
      {false, 2, 0, 0, 1, true},
      {false, 2, 0, 0, 2, false},
      {false, 2, 2, 3, 0, true},
      {false, 2, 2, 2, 0, false},
      {false, 2, -2, 0, 3, true},
      {false, 2, -2, 0, 4, false},
      {false, 2, -1, 4, 4, true},
      {false, 2, -1, 4, 5, false},
      {false, 2, -1, 0, 2, true},
      {false, 2, 1, 0, 0, false},
  };
  // The trace names the case, so a failure shows which row of the table broke.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.domaci << " t" << c.team << " g" << c.g << " " << c.h << ":" << c.a);
    // GoalAllowed is driven only by these engine fields and the score, so nothing else needs
    // setting between cases.
    g->engine.domaci = c.domaci;
    g->engine.rozdil = c.g;
    SetScore(c.h, c.a);
    EXPECT_EQ(GoalAllowed(*g, c.team), c.allowed);
  }
}

TEST_F(SimulationTest, WinnerRequiredForLevelDecidersAndLevelSecondLegs) {
  struct Case {
    const char* prvnizapas;
    int h;
    int a;
    bool required;
  };
  // With "r" a level 1:1 needs a winner and 2:1 does not; after a first leg of "2:1" the score 2:1
  // needs one and 1:2 does not; "0:0" then 0:0 needs one.
  const Case cases[] = {{"", 1, 1, false},   {"r", 1, 1, true},    {"r", 2, 1, false},
                        {"2:1", 2, 1, true}, {"2:1", 1, 2, false}, {"0:0", 0, 0, true}};
  for (const Case& c : cases) {
    g->engine.prvnizapas = c.prvnizapas;
    SetScore(c.h, c.a);
    EXPECT_EQ(WinnerRequired(*g), c.required) << c.prvnizapas << " " << c.h << ":" << c.a;
  }
}

TEST_F(SimulationTest, LevelLeagueMatchEndsAtNinetyLevelCupMatchGoesOn) {
  int level_league = 0, level_cup = 0;
  // Even seeds play league ("l") and odd seeds cup ("n"); the loop stops once three of each kind
  // are found, and the final checks fail if sixty seeds are not enough.
  for (int seed = 0; seed < 60 && (level_league < 3 || level_cup < 3); ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    Watch(seed % 2 == 0 ? "l" : "n");
    // A match counts as level at ninety only if no end-of-normal-time line was written and the
    // final score is level.
    const bool level_at_ninety = !HasLine("KONEC NORMÁLNÍ HRACÍ DOBY") &&
                                 g->aktzapas.strana[1].goly == g->aktzapas.strana[2].goly;
    if (g->tyden == "l") {
      EXPECT_FALSE(HasLine("KONEC NORMÁLNÍ HRACÍ DOBY"));
      EXPECT_EQ(LastMinuteShown(), 90);
      level_league += level_at_ninety;
    } else {
      // A cup match never ends level.
      EXPECT_NE(g->aktzapas.strana[1].goly, g->aktzapas.strana[2].goly);
      // The end-of-normal-time line appears only when a cup match goes past ninety, so each one
      // seen is a cup match that was level.
      if (HasLine("KONEC NORMÁLNÍ HRACÍ DOBY")) ++level_cup;
    }
    EXPECT_TRUE(g->engine.konec);
    EXPECT_TRUE(HasLine("KONEC ZÁPASU"));
  }
  EXPECT_GE(level_league, 3);
  EXPECT_GE(level_cup, 3);
}

TEST_F(SimulationTest, GoldenGoalEndsASingleMatchButNotASecondLeg) {
  int golden = 0, second_legs = 0;
  for (int seed = 0; seed < 400 && (golden < 2 || second_legs < 2); ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    const bool second_leg = seed % 2 == 1;
    // A first leg of 1:1 is set for both kinds, while the code and round decide which is the
    // second leg: "u" at round 2 or a single "n" match at round 3.
    g->engine.prvninoha = "1:1";
    Watch(second_leg ? "u" : "n", second_leg ? 2 : 3);
    for (int t = 1; t <= 2; ++t) {
      const Tstrana& side = g->aktzapas.strana[t];
      for (int k = 1; k <= std::min<int>(side.goly, 10); ++k) {
        const int m = side.minuty[k];
        // Only goals in minutes 91 to 120 are extra-time goals; 121 is the shoot-out's credited
        // goal.
        if (m <= 90 || m > 120) continue;
        if (second_leg) {
          // A goal in extra time of a second leg does not stop the clock.
          EXPECT_EQ(LastMinuteShown(), 120);
          ++second_legs;
        } else {
          // In a single match the golden goal stops the clock at its own minute and no goal
          // follows it, so it is the side's last goal.
          EXPECT_EQ(LastMinuteShown(), m);
          EXPECT_EQ(k, side.goly);
          ++golden;
        }
      }
    }
  }
  EXPECT_GE(golden, 2);
  EXPECT_GE(second_legs, 2);
}

// The shoot-out stops as soon as one side cannot be caught, and the winner gets one goal at 121.
TEST_F(SimulationTest, ShootoutStopsWhenDecidedAndCreditsTheWinner) {
  // Captures the running shoot-out score from each kick's line; after holds one pair per kick, in
  // order.
  const std::regex kick(R"(NA PENALTY: FC DOM – FC HOS  (\d+):(\d+))");
  int early = 0;
  for (int seed = 0; seed < 200; ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    // The shoot-out is started directly at 1:1 on a prepared match, with the view cleared so that
    // only its lines are read.
    PrepareMatch(*g);
    g->engine.rezim = 1;
    SetScore(1, 1);
    view().Clear();
    PenaltyShootout(*g);
    std::vector<std::pair<int, int>> after;
    for (const auto& l : view().lines) {
      std::smatch m;
      if (std::regex_match(l.text, m, kick)) after.push_back({std::stoi(m[1]), std::stoi(m[2])});
    }
    ASSERT_FALSE(after.empty());
    const auto [r1, r2] = after.back();
    ASSERT_NE(r1, r2);
    // Before the last kick the shoot-out was still open: nobody out of reach within five each.
    for (size_t i = 0; i + 1 < after.size(); ++i) {
      // After k kicks the side kicking first has taken (k+1)/2 and the other k/2. For example,
      // after six kicks at 3:0 each side has taken three: the leader cannot be caught (0+2 < 3)
      // under either order, so the shoot-out must already have stopped.
      const int kicks = static_cast<int>(i) + 1;
      // From the tenth kick on the five-each reckoning no longer applies, so those kicks are not
      // checked.
      if (kicks >= 10) break;
      const int first_kicks = (kicks + 1) / 2;
      const int second_kicks = kicks / 2;
      const auto [s1, s2] = after[i];
      // The kicker order is unknown; either way neither side was out of reach.
      const bool open_a = s1 + (5 - first_kicks) >= s2 && s2 + (5 - second_kicks) >= s1;
      const bool open_b = s2 + (5 - first_kicks) >= s1 && s1 + (5 - second_kicks) >= s2;
      EXPECT_TRUE(open_a || open_b) << seed << " kick " << kicks;
    }
    // Fewer than ten kick lines means the shoot-out was decided before both sides had taken five.
    if (after.size() < 10) ++early;
    const int winner = r1 > r2 ? 1 : 2;
    // The winner's one extra goal lifts the 1:1 to 2:1, recorded as its second goal at minute 121
    // with a named scorer.
    EXPECT_EQ(g->aktzapas.strana[winner].goly, 2);
    EXPECT_EQ(g->aktzapas.strana[3 - winner].goly, 1);
    EXPECT_EQ(g->aktzapas.strana[winner].minuty[2], 121);
    EXPECT_FALSE(g->aktzapas.strana[winner].strelci[2].empty());
    EXPECT_TRUE(g->engine.konec);
    EXPECT_EQ(view().events.back().minute, 121);
  }
  EXPECT_GT(early, 0);
}

TEST_F(SimulationTest, WatchedMatchReportsToTheLiveViewWithOrWithoutCommentary) {
  for (bool commentary : {true, false}) {
    SCOPED_TRACE(commentary);
    int events = 0;
    for (int seed = 0; seed < 20; ++seed) {
      g->random.Seed(static_cast<uint64_t>(seed));
      SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
      g->engine.popisovat = commentary;
      Watch("l");
      const RecordingMatchView& v = view();
      // Without commentary no lines are written, yet the clock, score, buttons and goal events
      // still reach the view.
      EXPECT_EQ(v.lines.empty(), !commentary);
      EXPECT_EQ(v.minute, 90);
      EXPECT_EQ(v.score.first, g->aktzapas.strana[1].goly);
      EXPECT_EQ(v.score.second, g->aktzapas.strana[2].goly);
      EXPECT_EQ(v.buttons.first, "POKRAČOVAT");
      EXPECT_EQ(v.buttons.second, "ULOŽIT VÝPIS");
      EXPECT_TRUE(v.buttons_enabled.first);
      // The second button saves the transcript, so it is enabled only when there is commentary to
      // save.
      EXPECT_EQ(v.buttons_enabled.second, commentary);  // no transcript to save without commentary
      EXPECT_FALSE(v.clock_running);
      EXPECT_EQ(v.pauses > 0, commentary);
      int goal_events = 0;
      // Goal events are the ones shown with the "mic.gif" icon; their count must equal the final
      // goals.
      for (const auto& e : v.events) goal_events += e.icon == "mic.gif";
      EXPECT_EQ(goal_events, g->aktzapas.strana[1].goly + g->aktzapas.strana[2].goly);
      events += static_cast<int>(v.events.size());
      // After a watched match the mode is back to 0 and the screen name is empty.
      EXPECT_EQ(g->engine.rezim, 0);
      EXPECT_TRUE(g->engine.obrazovka.empty());
    }
    EXPECT_GT(events, 0);
  }
}

// More extra-time attacks than 93..120 can hold two minutes apart: the draw stops when no minute
// is free instead of searching forever.
TEST_F(SimulationTest, ExtraTimeAttackDrawStopsWhenTheMinutesRunOut) {
  PrepareMatch(*g);
  // A chance of 35 for each side asks for more attacks than minutes 93 to 120 can hold.
  g->engine.sance[1] = 35;
  g->engine.sance[2] = 35;
  DrawExtraTimeAttacks(*g);
  std::vector<int> minutes;
  for (int t = 1; t <= 2; ++t) {
    for (int k = 1; k <= kMaxAttacks; ++k) {
      const int m = g->engine.utoky[t][k];
      // A zero minute marks an unused attack entry.
      if (m == 0) continue;
      EXPECT_GE(m, 93);
      EXPECT_LE(m, 120);
      minutes.push_back(m);
    }
  }
  std::sort(minutes.begin(), minutes.end());
  ASSERT_GE(minutes.size(), 10u);
  // Minutes two apart from 93 to 120 fit at most fourteen times (93, 95, ..., 119), so the draw
  // must stop at or below that count.
  EXPECT_LE(minutes.size(), 14u);
  for (size_t i = 1; i < minutes.size(); ++i) EXPECT_GE(minutes[i] - minutes[i - 1], 2);
}

TEST_F(SimulationTest, HardFoulNeverBooksABookedPlayerAndEndsWhenAllAreBooked) {
  for (int seed = 0; seed < 100; ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    PrepareMatch(*g);
    // Everyone of the fouling side but one defender is booked already.
    for (int i = 1; i <= 11; ++i) g->zapastymy[2].hraci[i].zlutakarta = 1;
    // Even seeds leave defender 2 as the only unbooked player; odd seeds book all eleven.
    g->zapastymy[2].hraci[2].zlutakarta = seed % 2;
    // HardFoul(*g, 1) is counted against side 2, whose players are the ones checked.
    HardFoul(*g, 1);
    EXPECT_EQ(g->aktzapas.sestavy[2].fauly, 1);
    for (int i = 3; i <= 11; ++i) EXPECT_EQ(g->zapastymy[2].hraci[i].vyloucen, 0) << seed;
    // No already booked player is booked again or sent off, and player 3's league booking count
    // stays untouched.
    EXPECT_EQ(g->zapastymy[2].hraci[3].zluteliga, 0);
    if (seed % 2 == 1) {
      EXPECT_EQ(g->zapastymy[2].hraci[2].vyloucen, 0);
    }
  }
}

TEST_F(SimulationTest, FoulCountNeverPassesFifteen) {
  PrepareMatch(*g);
  // Forty fouls in a row still leave the count at its limit of fifteen.
  for (int n = 0; n < 40; ++n) HardFoul(*g, 1);
  EXPECT_EQ(g->aktzapas.sestavy[2].fauly, 15);
}

TEST_F(SimulationTest, SideWithTwoDefendersKeepsThemOnThePitch) {
  for (int seed = 0; seed < 300; ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    // With only two defenders (slots 2 and 3), neither may be sent off, injured out or counted as
    // sparable across thirty hard fouls on both sides.
    SetClubs(Valued(MakeClub("DOM", "BOOZZZZUUUUBOZZU")),
             Valued(MakeClub("HOS", "BOOZZZZUUUUBOZZU")));
    g->tyden = "l";
    PrepareMatch(*g);
    for (int n = 0; n < 30; ++n) HardFoul(*g, 1 + n % 2);
    for (int t = 1; t <= 2; ++t) {
      for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(g->zapastymy[t].hraci[i].vyloucen, 0);
        EXPECT_EQ(g->zapastymy[t].hraci[i].zraneni, 0);
        EXPECT_FALSE(CanBeSpared(*g, t, i));
      }
    }
  }
}

TEST_F(SimulationTest, UndoingSubstitutionsRestoresTheLineUpEvenForASubstitutedSubstitute) {
  g->engine.rezim = 2;
  PrepareMatch(*g);
  const std::string before = SquadNames(g->zapastymy[2]);
  // The second substitution takes off the substitute who came on for slot 5, so the undo must
  // unwind a chain, not just single swaps.
  Substitute(*g, 2, 5, 12);  // A off, B on
  Substitute(*g, 2, 5, 13);  // B off, C on
  Substitute(*g, 2, 9, 14);
  EXPECT_NE(SquadNames(g->zapastymy[2]), before);
  EXPECT_EQ(g->engine.pocetstridani[2], 3);
  UndoSubstitutions(*g);
  EXPECT_EQ(SquadNames(g->zapastymy[2]), before);
  // Undoing also empties the substitution records, starting with the first one.
  EXPECT_TRUE(g->engine.stridacky[2][1].odchazi.empty());
}

TEST_F(SimulationTest, QuickSubstitutesAreOnlyUnusedOutfieldBenchPlayers) {
  for (int seed = 0; seed < 50; ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    // A bench of four goalkeepers and one midfielder, and a squad of thirteen.
    SetClubs(Valued(MakeClub("DOM", "BOOOOZZZZUUBBBBZ")), Valued(MakeClub("HOS", "BOOOOZZZZUUBZ")));
    g->tyden = "l";
    PlayMatch(*g);
    for (int t = 1; t <= 2; ++t) {
      for (int s = 12; s <= 16; ++s) {
        const Thrac& p = g->zapastymy[t].hraci[s];
        // A goalkeeper or an empty slot on the bench is never brought on, so it never gets the
        // played mark.
        if (p.post == "B" || !p.occupied()) {
          EXPECT_EQ(p.hral, 0);
        }
      }
    }
  }
}

// The scorer's candidates and the shoot-out's takers are ranked by both skills, highest first;
// players of equal skill keep the order they came in (the draws pick by rank).
TEST_F(SimulationTest, SortBySkillPutsTheBestFirstAndKeepsEqualsInOrder) {
  struct Case {
    std::vector<int> skills;  // combined skill of slots 1, 2, ...
    std::vector<int> slots;   // the slots to sort
    std::vector<int> sorted;
  };
  const Case cases[] = {
      {{}, {}, {}},
      {{40}, {1}, {1}},
      {{30, 50, 40, 50, 30, 60}, {1, 2, 3, 4, 5, 6}, {6, 2, 4, 3, 1, 5}},
      {{30, 50, 40, 50, 30, 60}, {5, 4, 3, 2, 1}, {4, 2, 3, 5, 1}},
      {{44, 44, 44, 44}, {3, 1, 4, 2}, {3, 1, 4, 2}},
      {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    Ttym club = MakeClub("DOM", "BOOOOZZZZUU");
    for (size_t i = 0; i < c.skills.size(); ++i) {
      Thrac& p = club.hraci[static_cast<int>(i) + 1];
      // The combined skill is split over the two skills so that their sum is exact: 45 gives 22
      // and 23.
      p.schopnost1 = static_cast<int8_t>(c.skills[i] / 2);
      p.schopnost2 = static_cast<int8_t>(c.skills[i] - c.skills[i] / 2);
    }
    std::vector<int> slots = c.slots;
    // In the third case slots 2 and 4 both have 50 and keep that order, as do 1 and 5 at 30. In
    // the fourth, with the input reversed, the ties come out as 4, 2 and 5, 1.
    SortBySkill(club, slots);
    EXPECT_EQ(slots, c.sorted);
  }
}

TEST_F(SimulationTest, LeagueGoalsCountForScorersAndKeepersCupGoalsDoNot) {
  for (const char* code : {"l", "n"}) {
    g->tyden = code;
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    // A goal by player 10 of side 1 at minute 33; in the league it also counts against side 2's
    // keeper in slot 1.
    RecordGoal(*g, 1, 10, 33);
    const bool counts = std::string_view(code) == "l";
    EXPECT_EQ(g->zapastymy[1].hraci[10].goly, counts ? 1 : 0);
    EXPECT_EQ(g->zapastymy[2].hraci[1].goly, counts ? 1 : 0);
    EXPECT_EQ(g->aktzapas.strana[1].strelci[1], g->zapastymy[1].hraci[10].jmeno);
    EXPECT_EQ(g->aktzapas.strana[1].minuty[1], 33);
  }
  // A goal beyond the tenth keeps the count but has no entry to write.
  for (int k = 2; k <= 11; ++k) RecordGoal(*g, 1, 10, 40 + k);
  EXPECT_EQ(g->aktzapas.strana[1].goly, 11);
  EXPECT_EQ(g->aktzapas.strana[1].minuty[10], 50);
}

// Squads at the edges of the rules: every match ends, no goal is credited to nobody, and the
// limits hold, quick and watched.
TEST_F(SimulationTest, EdgeSquadsPlayWholeMatches) {
  struct Case {
    const char* name;
    const char* home;
    int home_skill;
    const char* away;
    int away_skill;
  };
  const Case cases[] = {
      {"eleven goalkeepers", "BBBBBBBBBBBBBBBB", 30, "BOOOOZZZZUUBOZZU", 30},
      {"two defenders", "BOOZZZZUUUUBOZZU", 30, "BOOZZZZZZUUBOZZU", 30},
      {"ten men", "BOOOOZZZZU", 30, "BOOOOZZZZUU", 30},
      {"six midfielders", "BOOOZZZZZZUB", 30, "BOOOOZZZZUUB", 30},
      {"very strong side", "BOOOOZZZZUUBOZZU", 50, "BOOOOZZZZUUBOZZU", 1},
      {"very strong visitor", "BOOOOZZZZUUBOZZU", 1, "BOOOOZZZZUUBOZZU", 50},
  };
  // Each squad case is played in league and cup, quick and watched, over fifteen seeds: sixty
  // matches per case.
  for (const Case& c : cases) {
    for (const char* code : {"l", "n"}) {
      for (bool watched : {false, true}) {
        for (int seed = 0; seed < 15; ++seed) {
          SCOPED_TRACE(::testing::Message()
                       << c.name << " " << code << " watched " << watched << " seed " << seed);
          g->random.Seed(static_cast<uint64_t>(seed));
          SetClubs(Valued(MakeClub("DOM", c.home, c.home_skill)),
                   Valued(MakeClub("HOS", c.away, c.away_skill)));
          if (watched) {
            Watch(code);
          } else {
            // The quick path sets no user club and uses the same code and round 3 that Watch uses
            // by default.
            g->vastym = 0;
            g->tyden = code;
            g->engine.kolosouteze = 3;
            PlayMatch(*g);
          }
          const Tzapas& z = g->aktzapas;
          if (std::string_view(code) == "n") {
            EXPECT_NE(z.strana[1].goly, z.strana[2].goly);
          }
          for (int t = 1; t <= 2; ++t) {
            // At most eleven goals per side, and only the first ten have scorer entries to check.
            EXPECT_LE(z.strana[t].goly, 11);
            for (int k = 1; k <= std::min<int>(z.strana[t].goly, 10); ++k) {
              EXPECT_FALSE(z.strana[t].strelci[k].empty()) << "goal " << k;
              EXPECT_GE(z.strana[t].minuty[k], 1);
              EXPECT_LE(z.strana[t].minuty[k], 121);
            }
            EXPECT_LE(z.sestavy[t].fauly, 15);
            // Slot 0 is never a player: it must stay unnamed and must never be credited with a
            // goal.
            EXPECT_TRUE(g->zapastymy[t].hraci[0].jmeno.empty());
            EXPECT_EQ(g->zapastymy[t].hraci[0].goly, 0);
            for (int i = 1; i <= 16; ++i) {
              const int mark = z.sestavy[t].hraci[i].znamka;
              // Every player who played gets a mark from 3 to 10, and one who did not play keeps
              // 0.
              if (g->zapastymy[t].hraci[i].hral != 0) {
                EXPECT_GE(mark, 3);
                EXPECT_LE(mark, 10);
              } else {
                EXPECT_EQ(mark, 0);
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace dux::testing
