// The match-day driver: starting state, attendance, receipts, deciders, career records, and
// the set-up of the attack and incident minutes.
#include "engine/match_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/attendance.h"
#include "engine/match_setup.h"
#include "engine/match_statistics.h"
#include "engine_fixture.h"
#include "model/money_statement.h"
#include "model/week_code.h"
#include "valuation/valuation.h"

namespace dux::testing {
namespace {

// Each test starts with two default clubs, DOM at home and HOS away, both valued so PrepareMatch
// keeps their squads.
class MatchDayTest : public EngineTest {
 protected:
  // SetUp runs after the fixture's constructor, so the game already has its paths, frontend, seed
  // and league set when the clubs go in.
  void SetUp() override {
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
  }
  // Returns a reference into slot 1, so reads made after PlayMatch see the home club as the match
  // left it.
  Ttym& home() { return g->zapastymy[1]; }
};

TEST_F(MatchDayTest, EstimatedConditionStaysInRangeAndBenchIsFresh) {
  // Slot 12 at age 25 gets exactly full condition.
  EXPECT_EQ(EstimateCondition(*g, 25, 12), 100);
  // Across ages from 15 to 50 and slots 1 and 5, the estimate must stay above 40 and at most 100.
  for (int age : {15, 17, 22, 30, 38, 50}) {
    for (int slot : {1, 5}) {
      const double c = EstimateCondition(*g, age, slot);
      EXPECT_LE(c, 100);
      EXPECT_GT(c, 40) << age << " " << slot;
    }
  }
}

TEST_F(MatchDayTest, StartingFormIsNormalExcellentOrPoorAndSlotTwelveNormal) {
  // Each seed rebuilds the clubs and sets every form to 0, so PlayMatch has to draw the starting
  // form afresh.
  for (int seed = 0; seed < 50; ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    for (int t = 1; t <= 2; ++t) {
      for (int i = 1; i <= 16; ++i) g->zapastymy[t].hraci[i].forma = 0;
    }
    g->tyden = "p";
    PlayMatch(*g);
    for (int t = 1; t <= 2; ++t) {
      // Slot 12 always starts at 10; every other slot may only get 1, 10 or 20.
      EXPECT_EQ(g->zapastymy[t].hraci[12].forma, 10);
      for (int i = 1; i <= 16; ++i) {
        const int f = g->zapastymy[t].hraci[i].forma;
        EXPECT_TRUE(f == 1 || f == 10 || f == 20) << f;
      }
    }
  }
}

TEST(FormClass, ThresholdsSplitTheFormRange) {
  // Forms 1 to 5 fall in class 1, 6 to 15 in class 2 and 16 to 20 in class 3; a form of 0 counts
  // as class 2.
  const std::pair<int, int> cases[] = {{1, 1},  {5, 1},  {6, 2},  {10, 2},
                                       {15, 2}, {16, 3}, {20, 3}, {0, 2}};
  for (auto [forma, expected] : cases) EXPECT_EQ(FormClass(forma), expected) << forma;
}

TEST(ScorePart, ReadsBothSidesOfAScore) {
  // Side 1 reads the number before the colon and side 2 the one after it; a two-digit part reads
  // whole, and a text without a colon such as "r" gives 0.
  EXPECT_EQ(ScorePart(1, "2:1"), 2);
  EXPECT_EQ(ScorePart(2, "2:1"), 1);
  EXPECT_EQ(ScorePart(1, "10:0"), 10);
  EXPECT_EQ(ScorePart(2, "r"), 0);
}

TEST_F(MatchDayTest, FriendlyAttendanceOfEqualClubs) {
  g->tyden = "p";
  // Cash is taken once from the first DOM; each rebuilt DOM is expected to start with that same
  // amount.
  const int32_t cash = home().penize;
  for (int seed = 0; seed < 40; ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    home().vstupne[1] = 5000;
    PlayMatch(*g);
    // D = 0.15 + 0.2: 12000 - random(1201) - (4200 - 600)
    EXPECT_GE(g->aktzapas.divaci, 12000 - 1200 - 3600);
    // The bounds are the stated formula at both ends of the draw: 12000 - 1200 - 3600 = 7200 at
    // the least and 12000 - 3600 = 8400 at the most.
    EXPECT_LE(g->aktzapas.divaci, 12000 - 3600);
    EXPECT_EQ(home().penize, cash);  // friendlies take no receipts
  }
}

TEST_F(MatchDayTest, FinalsFillTheVenueWithoutReceipts) {
  struct Case {
    const char* code;
    int round;
    int final_slot;
  };
  // Each case gives a competition code, the round that is its final, and the slot of the season's
  // finals table where that final is stored.
  const Case cases[] = {{"c", 19, 4}, {"u", 15, 2}, {"n", 6, 3}, {"s", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    g->tyden = c.code;
    g->engine.kolosouteze = c.round;
    g->engine.finalovystadion = "Wembley";
    g->engine.finalovakapacita = 80000;
    // Only for "s" is the match's own stadium set to the final's as well; every code is still
    // expected to end at Wembley.
    if (std::string_view(c.code) == "s") {
      g->aktzapas.stadion = "Wembley";
      g->aktzapas.kapacita = 80000;
    }
    for (int k = 1; k <= 4; ++k) home().vstupne[k] = 3000;
    PlayMatch(*g);
    EXPECT_EQ(g->aktzapas.stadion, "Wembley");
    // Attendance is left unchecked for "n"; the other finals must fill all 80000 seats.
    if (std::string_view(c.code) != "n") {
      EXPECT_EQ(g->aktzapas.divaci, 80000);
    }
    // Finals book no receipts, so the home club's cash stays at zero.
    EXPECT_EQ(home().penize, 0);
    // After each final the decider state ends as "r" and the home flag is cleared.
    EXPECT_EQ(g->engine.prvnizapas, "r");
    EXPECT_FALSE(g->engine.domaci);
    const Tzapas& stored = g->kariera.rocniky[1].finale[c.final_slot];
    EXPECT_EQ(stored.strana[1].nazev, "FC DOM");
    EXPECT_EQ(stored.strana[1].goly, g->aktzapas.strana[1].goly);
  }
}

TEST_F(MatchDayTest, LeagueReceiptsAreBookedToTheHomeClub) {
  g->tyden = "l";
  home().vstupne[1] = 1500;
  home().kapacita = 20000;
  home().penize = 1000;
  PlayMatch(*g);
  // Receipts are the crowd times the price in hundredths, widened before multiplying: 12000
  // spectators at 1500 give 180000.
  const int64_t expected = int64_t{g->aktzapas.divaci} * 1500 / 100;
  EXPECT_GT(g->aktzapas.divaci, 0);
  EXPECT_LE(g->aktzapas.divaci, 20000);
  EXPECT_EQ(home().penize, 1000 + expected);
  // The same amount must appear both in the cash and in the gate-receipts line of the club's
  // income.
  EXPECT_EQ(home().prijmy[kGateReceipts], expected);
  EXPECT_EQ(g->engine.rezim, 0);
}

TEST_F(MatchDayTest, ClubWithoutRatingGetsOnlyTheFloorCrowd) {
  // Skills 0: no reference price, nobody comes, and the floor lifts the crowd.
  SetClubs(Valued(MakeClub("DOM", kEleven, 0)), Valued(MakeClub("HOS", kEleven, 0)));
  g->tyden = "l";
  g->aktliga.uroven = 3;
  home().vstupne[1] = 1000;
  PlayMatch(*g);
  // With skills 0 the reference price is 0, so price adjustment leaves nobody, and only the floor
  // of 12000 / 30 = 400 plus at most 100 remains.
  EXPECT_GE(g->aktzapas.divaci, 12000 / 30);
  EXPECT_LE(g->aktzapas.divaci, 12000 / 30 + 100);
  EXPECT_EQ(ReferencePrice(*g, 3, 0, kWeekLeague), 0);
  EXPECT_EQ(PriceAdjustedAttendance(5000, 1000, 0), 0);
}

TEST_F(MatchDayTest, AttendanceFormulasWithinTheirNoise) {
  struct Case {
    const char* name;
    bool cup;
    int round, level, r1, r2, pos1, pos2;
    double expected;  // before the ±5 % noise, at capacity 20000
  };
  // The expected crowd is the product written out; for example mid-table gives 20000 × 0.7 × 1.1 ×
  // 0.8 = 12320, allowed from 11704 to 12936 after the noise.
  const Case cases[] = {
      {"league, mid-table", false, 10, 1, 40, 40, 10, 16, 20000 * 0.7 * 1.1 * 0.8 * 1.0},
      {"league, opening round", false, 1, 3, 40, 41, 10, 16, 20000 * 0.2 * 1.2 * 1.2 * 1.5},
      {"league, big visitor", false, 5, 2, 30, 40, 3, 4, 20000 * 0.4 * 2.0 * 1.6},
      {"league, top against bottom", false, 20, 1, 45, 35, 1, 16, 20000 * 0.7 * 0.2 * 1.5 * 0.9},
      {"cup, round 4", true, 4, 1, 40, 38, 0, 0, 20000 * 0.6 * 0.9 * 1.3},
      {"cup final, level 1", true, 6, 1, 44, 44, 0, 0, 20000 * 0.9},
      {"cup final, level 2", true, 6, 2, 38, 38, 0, 0, 20000 * 0.4},
  };
  g->aktliga.pocettymu = 16;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int seed = 0; seed < 20; ++seed) {
      g->random.Seed(static_cast<uint64_t>(seed));
      // The league call passes pos2 ahead of pos1, in that function's parameter order.
      const int a = c.cup
                        ? CupAttendance(*g, c.round, c.level, c.r1, 20000, c.r2)
                        : LeagueAttendance(*g, c.round, c.level, c.r1, 20000, c.pos2, c.pos1, c.r2);
      EXPECT_LE(a, 20000);
      // Bounds are capped at capacity, so "league, big visitor" (20000 × 0.4 × 2.0 × 1.6 = 25600)
      // must come out as exactly 20000; the ±1 allows for rounding.
      EXPECT_GE(a, std::min(20000.0, c.expected * 0.95) - 1);
      EXPECT_LE(a, std::min(20000.0, c.expected * 1.05) + 1);
    }
  }
  // The league above halves a first league's crowd.
  g->aktliga.vyssi = "ENG1";
  g->random.Seed(1);
  const int halved = LeagueAttendance(*g, 10, 1, 40, 20000, 16, 10, 40);
  EXPECT_NEAR(halved, 20000 * 0.35 * 1.1 * 0.8, 20000 * 0.35 * 1.1 * 0.8 * 0.05 + 1);
}

TEST_F(MatchDayTest, ReferencePriceByLevelAndCompetition) {
  struct Case {
    int level;
    int rating;
    char code;
    bool league_above;
    int price;
  };
  const Case cases[] = {
      {1, 40, 'l', false, 1032}, {1, 30, 'l', false, 960},  {1, 40, 'l', true, 344},
      {1, 40, 'c', false, 2756}, {1, 40, 'u', false, 1378}, {1, 40, 'c', true, 138},
      {2, 40, 'l', false, 127},  {2, 25, 'n', false, 54},   {2, 40, 'c', false, 743},
      {3, 33, 'l', false, 40},   {3, 33, 'n', false, 60},   {3, 33, 'u', false, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.level << " " << c.rating << " " << c.code << " " << c.league_above);
    // The league-above setting is written for every case, so one case's value never carries into
    // the next.
    g->aktliga.vyssi = c.league_above ? "ENG1" : "";
    EXPECT_EQ(ReferencePrice(*g, c.level, c.rating, c.code), c.price);
  }
}

TEST(PriceAdjustedAttendance, DearerTicketsShrinkTheCrowdCheaperOnesGrowIt) {
  // A price of 0 leaves the crowd unchanged; twice the reference price quarters it, a quarter of
  // it doubles it, and an equal price keeps it.
  EXPECT_EQ(PriceAdjustedAttendance(10000, 0, 500), 10000);
  EXPECT_EQ(PriceAdjustedAttendance(10000, 1000, 500), 2500);
  EXPECT_EQ(PriceAdjustedAttendance(10000, 500, 2000), 20000);
  EXPECT_EQ(PriceAdjustedAttendance(10000, 700, 700), 10000);
}

TEST_F(MatchDayTest, DeciderByCompetitionAndRound) {
  struct Case {
    const char* code;
    int round;
    const char* prvnizapas;
    const char* druhzapasu;
    bool domaci;
  };
  // Each case gives the code and round, then the decider texts and the home flag expected after
  // the match.
  const Case cases[] = {
      {"l", 10, "", "", true},    {"p", 1, "", "", true},      {"n", 2, "r", "z", true},
      {"n", 6, "r", "z", false},  {"s", 1, "r", "z", false},   {"c", 2, "2:1", "n", true},
      {"c", 8, "", "", true},     {"c", 14, "2:1", "n", true}, {"c", 19, "r", "z", false},
      {"u", 4, "2:1", "n", true}, {"u", 3, "", "", true},      {"u", 15, "r", "z", false},
      {"m", 2, "", "", false},    {"m", 4, "r", "z", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + std::to_string(c.round));
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    g->tyden = c.code;
    g->engine.kolosouteze = c.round;
    // A first leg of "2:1" is preset, so the two-legged rounds can carry it into prvnizapas.
    g->engine.prvninoha = "2:1";
    // Codes "m" and "s" get a ground capacity set on the match itself.
    if (std::string_view(c.code) == "m" || std::string_view(c.code) == "s")
      g->aktzapas.kapacita = 30000;
    PlayMatch(*g);
    EXPECT_EQ(g->engine.prvnizapas, c.prvnizapas);
    EXPECT_EQ(g->engine.druhzapasu, c.druhzapasu);
    EXPECT_EQ(g->engine.domaci, c.domaci);
  }
}

TEST_F(MatchDayTest, BiggestWinAndDefeatOfTheUsersClub) {
  Trocnik& season = g->kariera.rocniky[1];
  // Drive the record keeping through whole matches and compare with what they produced.
  int best_margin = 0, best_goals = 0, worst_margin = 0, worst_conceded = 0;
  for (int seed = 0; seed < 60; ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    // The home strength cycles from 30 to 36 against 33, so the sixty matches give both wins and
    // defeats.
    SetClubs(Valued(MakeClub("DOM", kEleven, 30 + seed % 7)), Valued(MakeClub("HOS", kEleven, 33)));
    MakeUserClub(g->zapastymy[1]);
    g->tyden = seed % 2 == 0 ? "l" : "p";
    PlayMatch(*g);
    // Friendlies are left out of the tally, as the records are expected to come from the league
    // matches alone.
    if (g->tyden == "p") continue;
    const int own = g->aktzapas.strana[1].goly;
    const int other = g->aktzapas.strana[2].goly;
    // A win counts as bigger by its margin first, and on an equal margin by more goals scored; a
    // defeat likewise by the goals conceded.
    if (own > other &&
        (own - other > best_margin || (own - other == best_margin && own > best_goals))) {
      best_margin = own - other;
      best_goals = own;
    }
    if (own < other &&
        (other - own > worst_margin || (other - own == worst_margin && other > worst_conceded))) {
      worst_margin = other - own;
      worst_conceded = other;
    }
  }
  // Both kinds of result must have happened, or the record checks below would compare nothing.
  ASSERT_GT(best_margin, 0);
  ASSERT_GT(worst_margin, 0);
  // Record 1 holds the biggest win: the opponent's key, the score and the marker "L"; record 2
  // holds the worst defeat's score.
  EXPECT_EQ(season.rekordy[1].texty[1], "HOS");
  EXPECT_EQ(ScorePart(1, season.rekordy[1].texty[2].str()) -
                ScorePart(2, season.rekordy[1].texty[2].str()),
            best_margin);
  EXPECT_EQ(ScorePart(1, season.rekordy[1].texty[2].str()), best_goals);
  EXPECT_EQ(season.rekordy[1].texty[3], "L");
  EXPECT_EQ(ScorePart(2, season.rekordy[2].texty[2].str()), worst_conceded);
  EXPECT_EQ(ScorePart(2, season.rekordy[2].texty[2].str()) -
                ScorePart(1, season.rekordy[2].texty[2].str()),
            worst_margin);
}

// Under both settings: the realistic one moves both sides' attacks by the match's tempo and
// draws a first-half minute again, and neither may push an attack out of its bounds.
TEST_F(MatchDayTest, AttackMinutesAreSpacedAndBoundedWhateverTheStrength) {
  const std::pair<int, int> strengths[] = {{30, 30}, {50, 0}, {0, 50}, {50, 20}};
  for (auto [hs, as] : strengths) {
    for (bool domaci : {true, false}) {
      // The four draws alternate the setting off and on, and the seed is not reset, so each
      // PrepareMatch draws new minutes.
      for (int draw = 0; draw < 4; ++draw) {
        const bool realistic = draw % 2 == 1;
        SCOPED_TRACE(std::to_string(hs) + "-" + std::to_string(as) +
                     (realistic ? " realistic" : ""));
        g->nastaveni.realisticke_vysledky = realistic;
        SetClubs(Valued(MakeClub("DOM", kEleven, hs)), Valued(MakeClub("HOS", kEleven, as)));
        g->engine.domaci = domaci;
        PrepareMatch(*g);
        const EngineState& e = g->engine;
        std::vector<int> minutes;
        for (int t = 1; t <= 2; ++t) {
          EXPECT_GE(e.sance[t], 0);
          EXPECT_LE(e.sance[t], kMaxAttacks);
          for (int k = 1; k <= kMaxAttacks; ++k) {
            // A zero entry is an unused attack slot and is skipped.
            if (e.utoky[t][k] == 0) continue;
            EXPECT_GE(e.utoky[t][k], 5);
            EXPECT_LE(e.utoky[t][k], 90);
            minutes.push_back(e.utoky[t][k]);
          }
        }
        std::sort(minutes.begin(), minutes.end());
        // Once both sides' minutes are sorted together, any two attacks lie at least three minutes
        // apart.
        for (size_t i = 1; i < minutes.size(); ++i) EXPECT_GE(minutes[i] - minutes[i - 1], 3);
        for (int t = 1; t <= 2; ++t) {
          for (int k = 1; k <= kMaxIncidents; ++k) {
            const int m = e.incidenty[t][k];
            if (m != 0) {
              // No incident minute of either side may fall on an attack minute; the binary search
              // relies on the sort above.
              EXPECT_FALSE(std::binary_search(minutes.begin(), minutes.end(), m));
            }
          }
        }
      }
    }
  }
}

TEST_F(MatchDayTest, ClubOutsideTheRegistryGetsValuesAndAShortName) {
  // This club is not passed through Valued, so PrepareMatch must give its players values; its
  // short name is cleared so that one gets derived too.
  Ttym generic = MakeClub("GEN", kEleven, 30);
  generic.nazev = "Sporting Lisabon";
  generic.kratkynazev.clear();
  SetClubs(generic, Valued(MakeClub("HOS", kEleven)));
  PrepareMatch(*g);
  const Ttym& club = g->zapastymy[1];
  // For "Sporting Lisabon" the derived short name is the last word.
  EXPECT_EQ(club.kratkynazev, "Lisabon");
  for (int i = 1; i <= 16; ++i) {
    const Thrac& p = club.hraci[i];
    // Each player's two skills together stray at most one point from 30.
    EXPECT_LE(std::abs(p.schopnost1 - 30) + std::abs(p.schopnost2 - 30), 1);
    EXPECT_GT(p.cena, 0);
  }
  // The other club had values already and keeps its players untouched.
  EXPECT_EQ(g->zapastymy[2].hraci[1].cena, 100000);
}

TEST_F(MatchDayTest, MarksAreCappedForShortSpellsAndCutForASendingOff) {
  for (int seed = 0; seed < 30; ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    for (int t = 1; t <= 2; ++t) {
      for (int i = 1; i <= 11; ++i) g->zapastymy[t].hraci[i].hral = 1;
    }
    Ttym& home = g->zapastymy[1];
    // Player 12 has the string "5" and player 13 has "20" in stridani, and home player 4 is sent
    // off, so both caps and the cut apply.
    home.hraci[12].hral = 1;
    home.hraci[12].stridani = "5";
    home.hraci[13].hral = 1;
    home.hraci[13].stridani = "20";
    home.hraci[4].vyloucen = 1;
    // A 6:0 home win lifts every home mark by five.
    g->aktzapas.strana[1].goly = 6;
    FillMatchStatistics(*g);
    const Tsestava& b = g->aktzapas.sestavy[1];
    // The spell marked "5" caps the mark at 7 and the one marked "20" at 8.
    EXPECT_LE(b.hraci[12].znamka, 7);
    EXPECT_LE(b.hraci[13].znamka, 8);
    EXPECT_GE(b.hraci[2].znamka, 7);
    // The sent-off player may score at most one point above player 2, who played without one.
    EXPECT_LE(b.hraci[4].znamka, b.hraci[2].znamka + 1);
    // A player who did not play gets mark 0 but still has his name copied into the line-up.
    EXPECT_EQ(b.hraci[14].znamka, 0);  // did not play
    EXPECT_EQ(b.hraci[14].jmeno, home.hraci[14].jmeno);
    // League marks add up in the player's season sum.
    EXPECT_EQ(home.hraci[2].znamky, b.hraci[2].znamka);
    // Estimated statistics stay consistent with the score.
    EXPECT_GT(b.nabranu, 6);
    // Shots are split into on and off target, the other side's saves are on target minus goals,
    // and possession sums to 100; with six goals there are at least seven on target, so at least
    // one save.
    EXPECT_EQ(b.vedle, b.strely - b.nabranu);
    EXPECT_EQ(g->aktzapas.sestavy[2].zakroky, b.nabranu - 6);
    EXPECT_EQ(b.drzeni + g->aktzapas.sestavy[2].drzeni, 100);
  }
}

// Under the realistic setting the estimated shots follow a side's attacks, not the score: the
// side that attacked more shot more even when it lost, and every goal was a shot on target.
TEST_F(MatchDayTest, RealisticShotsFollowTheAttacksAndCoverTheGoals) {
  g->nastaveni.realisticke_vysledky = true;
  struct Case {
    int attacks_home, attacks_away, goals_home, goals_away;
  };
  constexpr Case kCases[] = {{14, 4, 0, 3}, {8, 8, 1, 1}, {0, 0, 0, 0}, {2, 12, 9, 0}};
  for (const Case& c : kCases) {
    for (int seed = 0; seed < 20; ++seed) {
      SCOPED_TRACE(::testing::Message()
                   << c.attacks_home << "-" << c.attacks_away << " seed " << seed);
      g->random.Seed(static_cast<uint64_t>(seed));
      SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
      // Attacks and goals are set by hand with no match played, since FillMatchStatistics reads
      // them from the state.
      g->engine.sance[1] = c.attacks_home;
      g->engine.sance[2] = c.attacks_away;
      g->aktzapas.strana[1].goly = static_cast<int8_t>(c.goals_home);
      g->aktzapas.strana[2].goly = static_cast<int8_t>(c.goals_away);
      FillMatchStatistics(*g);
      for (int t = 1; t <= 2; ++t) {
        const Tsestava& own = g->aktzapas.sestavy[t];
        const Tsestava& other = g->aktzapas.sestavy[3 - t];
        const int attacks = t == 1 ? c.attacks_home : c.attacks_away;
        const int goals = t == 1 ? c.goals_home : c.goals_away;
        // Shots lie between 3 and 6 above the attacks unless the goals exceed that; at 2 attacks
        // and 9 goals both bounds are 9, so all nine shots are on target.
        EXPECT_GE(own.strely, std::max(3 + attacks, goals));
        EXPECT_LE(own.strely, std::max(6 + attacks, goals));
        EXPECT_GE(own.nabranu, goals);
        EXPECT_LE(own.nabranu, own.strely);
        EXPECT_EQ(own.vedle, own.strely - own.nabranu);
        // The other side's saves cover exactly the shots on target that were not goals.
        EXPECT_EQ(other.zakroky, own.nabranu - goals);
      }
    }
  }
}

TEST_F(MatchDayTest, AttackingShareFollowsTheStrengthClassExceptForTheUser) {
  // At 45 against 20 the class difference is 3, and the attacking shares become 90 and 10.
  SetClubs(Valued(MakeClub("DOM", kEleven, 45)), Valued(MakeClub("HOS", kEleven, 20)));
  g->engine.domaci = true;
  PrepareMatch(*g);
  EXPECT_EQ(g->engine.rozdil, 3);
  EXPECT_EQ(g->zapastymy[1].utok, 90);
  EXPECT_EQ(g->zapastymy[2].utok, 10);
  SetClubs(Valued(MakeClub("DOM", kEleven, 45)), Valued(MakeClub("HOS", kEleven, 20)));
  // Once the home club is the user's, its chosen share of 33 and style "b" stay as they are after
  // PrepareMatch.
  g->zapastymy[1].utok = 33;
  g->zapastymy[1].styl = "b";
  MakeUserClub(g->zapastymy[1]);
  PrepareMatch(*g);
  EXPECT_EQ(g->zapastymy[1].utok, 33);
  EXPECT_EQ(g->zapastymy[1].styl, "b");
}

}  // namespace
}  // namespace dux::testing
