// Crowds by demand in a living world: what raises a club's demand, how full a league's grounds
// are, and the match day that counts the crowd by it.
#include "engine/attendance.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/match_day.h"
#include "engine_fixture.h"
#include "model/squad.h"
#include "model/week_code.h"

namespace dux::testing {
namespace {

TEST(LeagueDemand, RisesWithTheClubItsSeasonAndTheVisitorAndSeatsAddFewerThanThemselves) {
  for (const double mean : {26.0, 33.0, 38.0, 44.0}) {
    for (const double median : {4000.0, 15000.0, 40000.0}) {
      const CrowdScale scale{.median_capacity = median, .mean_strength = mean};
      for (const int ground : {2000, 12000, 30000, 80000}) {
        for (const int strength : {18, 30, 36, 44, 50}) {
          for (const int success : {0, 45, 90}) {
            for (const int visitor : {20, 35, 48}) {
              SCOPED_TRACE(::testing::Message() << mean << ' ' << median << ' ' << ground << ' '
                                                << strength << ' ' << success << ' ' << visitor);
              const double d = LeagueDemand(scale, ground, strength, success, visitor);
              ASSERT_GT(d, 0);
              EXPECT_GE(LeagueDemand(scale, ground, strength + 1, success, visitor), d);
              EXPECT_GE(LeagueDemand(scale, ground, strength, success + 10, visitor), d);
              EXPECT_GE(LeagueDemand(scale, ground, strength, success, visitor + 1), d);
              // A ground twice the size draws more, but less than twice: building for a crowd
              // comes to rest instead of feeding itself.
              const double doubled = LeagueDemand(scale, 2 * ground, strength, success, visitor);
              EXPECT_GT(doubled, d);
              EXPECT_LT(doubled, 1.5 * d);
            }
          }
        }
      }
    }
  }
}

TEST(LeagueDemand, StrongerLeaguesFillMoreOfTheirGrounds) {
  // The median club of an average season against an average visitor, on the median ground.
  const auto fill = [](double mean) {
    const CrowdScale scale{.median_capacity = 20000, .mean_strength = mean};
    const int m = static_cast<int>(mean);
    return LeagueDemand(scale, 20000, m, 50, m) / 20000;
  };
  double previous = 0;
  for (double mean = 20; mean <= 50; mean += 1) {
    const double f = fill(mean);
    EXPECT_GE(f, previous) << mean;
    EXPECT_GE(f, 0.4) << mean;
    EXPECT_LE(f, 1.0) << mean;
    previous = f;
  }
  EXPECT_GE(fill(41), 0.9);           // as strong as the English first league
  EXPECT_NEAR(fill(33), 0.55, 0.03);  // as strong as the Czech first league
}

class DemandCrowd : public EngineTest {
 protected:
  DemandCrowd() {
    g->nastaveni.zivy_svet = 1;
    g->tyden = "l";
    for (int c = 1; c <= g->aktliga.pocettymu; ++c) {
      g->tymy[c] = MakeClub("K" + std::to_string(c), kEleven, 40);
      g->tymy[c].kapacita = 30000;
    }
  }

  // The crowd of a league match at home of a club of `skill` on `ground` with `success` % of
  // the points so far, at the reference price, against an average visitor.
  int Crowd(int skill, int ground, int success) {
    Ttym home = Valued(MakeClub("DOM", kEleven, skill));
    home.kapacita = ground;
    home.uspesnost = success;
    home.vstupne[1] = static_cast<uint16_t>(
        std::max(1, ReferencePrice(*g, g->aktliga.uroven, AverageStrength(home), kWeekLeague)));
    SetClubs(home, Valued(MakeClub("HOS", kEleven, 40)));
    PlayMatch(*g);
    return g->aktzapas.divaci;
  }
};

TEST_F(DemandCrowd, TheBigClubOfAGoodSeasonSellsOutTheSmallClubOfAPoorOneDoesNot) {
  EXPECT_EQ(Crowd(46, 50000, 80), 50000);
  const int small = Crowd(34, 30000, 30);
  EXPECT_LT(small, 30000 * 3 / 4);
  EXPECT_GT(small, 30000 / 30 + 100);  // a crowd, not the floor
  // The same ground of a middling club in a middling season: between the two.
  const int middling = Crowd(40, 30000, 50);
  EXPECT_GT(middling, small);
  EXPECT_LE(middling, 30000);
}

}  // namespace
}  // namespace dux::testing
