// Many seeded quick matches: who wins, how many goals, and the limits of a match.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/match_day.h"
#include "engine_fixture.h"

namespace dux::testing {
namespace {

// Counts summed over every match of one Play call; the most_ fields keep the largest value seen in
// any match for either side.
struct Tally {
  int home_wins = 0;
  int draws = 0;
  int away_wins = 0;
  int goals = 0;
  int matches = 0;
  int most_goals_of_a_side = 0;
  int most_fouls = 0;
  int most_attacks = 0;
};

class QuickMatchStatistics : public EngineTest {
 protected:
  Tally Play(int home_skill, int away_skill, int matches) {
    Tally tally;
    for (int n = 0; n < matches; ++n) {
      // Each match is seeded with 1000 + n, so a run is repeatable and two runs of different
      // length share their first seeds: 600 and 400 matches both start at seed 1000.
      g->random.Seed(1000 + static_cast<uint64_t>(n));
      SetClubs(Valued(MakeClub("DOM", kEleven, home_skill)),
               Valued(MakeClub("HOS", kEleven, away_skill)));
      PlayMatch(*g);
      // Sides are indexed 1 for home and 2 for away.
      const int h = g->aktzapas.strana[1].goly;
      const int a = g->aktzapas.strana[2].goly;
      // A bool adds as 0 or 1, so exactly one of the three results grows in each match.
      tally.home_wins += h > a;
      tally.draws += h == a;
      tally.away_wins += h < a;
      tally.goals += h + a;
      ++tally.matches;
      tally.most_goals_of_a_side = std::max({tally.most_goals_of_a_side, h, a});
      for (int t = 1; t <= 2; ++t) {
        tally.most_fouls = std::max<int>(tally.most_fouls, g->aktzapas.sestavy[t].fauly);
        int attacks = 0;
        // A side's attacks are the nonzero entries utoky[t][1..kMaxAttacks]; the limit is checked
        // against the largest count for either side.
        for (int k = 1; k <= kMaxAttacks; ++k) attacks += g->engine.utoky[t][k] != 0;
        tally.most_attacks = std::max(tally.most_attacks, attacks);
      }
    }
    return tally;
  }
};

TEST_F(QuickMatchStatistics, EqualClubsFavourTheHomeSideWithFootballLikeScores) {
  const Tally t = Play(30, 30, 600);
  EXPECT_GT(t.home_wins, t.away_wins);
  const double mean = static_cast<double>(t.goals) / t.matches;
  EXPECT_GT(mean, 1.5);
  EXPECT_LT(mean, 4.5);
  // Integer division: for 600 matches this needs more than 60 draws.
  EXPECT_GT(t.draws, t.matches / 10);
  EXPECT_LE(t.most_goals_of_a_side, 10);
  EXPECT_LE(t.most_fouls, 15);
}

TEST_F(QuickMatchStatistics, StrongerSideWinsMoreAtHomeAndAway) {
  const Tally strong_home = Play(38, 28, 400);
  EXPECT_GT(strong_home.home_wins, 2 * strong_home.away_wins);
  const Tally strong_away = Play(28, 38, 400);
  EXPECT_GT(strong_away.away_wins, strong_away.home_wins);
  EXPECT_LT(strong_away.home_wins, strong_home.home_wins);
}

TEST_F(QuickMatchStatistics, LopsidedMatchesKeepEveryLimit) {
  const Tally t = Play(50, 5, 300);
  // 300 * 9 / 10 = 270, so at least 271 home wins out of 300.
  EXPECT_GT(t.home_wins, t.matches * 9 / 10);
  EXPECT_LE(t.most_attacks, 35);
  EXPECT_LE(t.most_fouls, 15);
  // Goals from play stop at ten; only the deciding goal of a cup tie may come on top.
  EXPECT_LE(t.most_goals_of_a_side, 10);
}

}  // namespace
}  // namespace dux::testing
