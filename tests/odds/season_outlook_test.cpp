// The season's outlook: chances that add up as the table's places do, points that stay within
// what the remaining fixtures allow, a season already decided, and a career left untouched.
#include "odds/season_outlook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "model/save_game.h"
#include "support/league_fixture.h"
#include "support/save_fixture.h"
#include "week/league_round.h"

namespace dux {
namespace {

// Rounds 1..played of the fixture's league booked with a home win each, and the table sorted.
void PlayRoundsAsHomeWins(Game& g, int played) {
  for (int r = 1; r <= played; ++r) {
    for (int k = 1; k <= g.aktliga.pocettymu / 2; ++k) {
      const Tdvojice& d = g.rozlosovani[r][k];
      g.ligovezapasy[d.domaci][r].strana[1].goly = 2;
      g.ligovezapasy[d.domaci][r].strana[2].goly = 0;
    }
    UpdateTable(g, r);
    SortTable(g, r);
  }
  g.kolo = static_cast<int8_t>(played + 1);
}

// The chances of every club add up to the places there are, and no club can expect fewer points
// than it has or more than three a remaining match gives.
TEST(SeasonOutlook, ChancesAddUpToThePlacesOfTheTable) {
  for (const int played : {0, 10, 25}) {
    SCOPED_TRACE(played);
    testing::LeagueFixture f(16);
    Game& g = *f.g;
    PlayRoundsAsHomeWins(g, played);
    const SeasonOutlook o = PlaySeasonOutlook(g, 200, kOutlookSeed);
    ASSERT_EQ(o.runs, 200);
    ASSERT_EQ(o.clubs.size(), 16u);
    EXPECT_EQ(o.rounds_left, 30 - played);
    EXPECT_TRUE(o.relegation);
    EXPECT_FALSE(o.promotion);
    double title = 0, relegation = 0;
    for (const ClubOutlook& c : o.clubs) {
      title += c.title;
      relegation += c.relegation;
      const int matches_left = 30 - played;
      EXPECT_GE(c.expected_points, c.body);
      EXPECT_LE(c.expected_points, c.body + 3.0 * matches_left);
      EXPECT_EQ(c.body, g.tymy[c.slot].body);
    }
    EXPECT_NEAR(title, 1.0, 1e-9);
    EXPECT_NEAR(relegation, g.aktliga.sestupuje, 1e-9);
    // The present table's order.
    for (size_t i = 0; i + 1 < o.clubs.size() && played > 0; ++i) {
      EXPECT_LT(g.tymy[o.clubs[i].slot].poradi, g.tymy[o.clubs[i + 1].slot].poradi);
    }
  }
}

TEST(SeasonOutlook, ASeasonPlayedToTheEndIsCertain) {
  testing::LeagueFixture f(16);
  Game& g = *f.g;
  PlayRoundsAsHomeWins(g, 30);
  const SeasonOutlook o = PlaySeasonOutlook(g, 50, kOutlookSeed);
  EXPECT_EQ(o.rounds_left, 0);
  for (const ClubOutlook& c : o.clubs) {
    const int place = g.tymy[c.slot].poradi;
    EXPECT_EQ(c.title, place == 1 ? 1.0 : 0.0) << c.nazev;
    EXPECT_EQ(c.relegation, place >= 15 ? 1.0 : 0.0) << c.nazev;
    EXPECT_EQ(c.expected_points, c.body);
  }
}

TEST(SeasonOutlook, TheStrongestClubLeadsAndTheFiguresRepeatWithTheSeed) {
  testing::LeagueFixture f(16);
  Game& g = *f.g;
  for (int i = 1; i <= 16; ++i) g.tymy[5].hraci[i].schopnost1 = g.tymy[5].hraci[i].schopnost2 = 45;
  SeasonOutlookJob job(g);
  std::vector<int> reported;
  const SeasonOutlook a = job.Run(300, 9, [&](const SeasonOutlook& sofar) {
    reported.push_back(sofar.runs);
    return true;
  });
  const SeasonOutlook b = PlaySeasonOutlook(g, 300, 9);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.front(), 25) << "the first figures come after a few seasons";
  EXPECT_EQ(reported.back(), 300);
  for (size_t i = 0; i < a.clubs.size(); ++i) {
    EXPECT_EQ(a.clubs[i].title, b.clubs[i].title);
    EXPECT_EQ(a.clubs[i].expected_points, b.clubs[i].expected_points);
  }
  const auto best = std::max_element(
      a.clubs.begin(), a.clubs.end(),
      [](const ClubOutlook& x, const ClubOutlook& y) { return x.title < y.title; });
  EXPECT_EQ(best->slot, 5);
  EXPECT_GT(best->title, 0.5);

  // However many workers share them, the runs are the same seasons.
  for (const int workers : {1, 2, 3, 4}) {
    SCOPED_TRACE(workers);
    const SeasonOutlook shared = SeasonOutlookJob(g, workers).Run(300, 9);
    for (size_t i = 0; i < a.clubs.size(); ++i) {
      EXPECT_EQ(shared.clubs[i].title, a.clubs[i].title);
      EXPECT_EQ(shared.clubs[i].relegation, a.clubs[i].relegation);
      EXPECT_EQ(shared.clubs[i].expected_points, a.clubs[i].expected_points);
    }
  }

  // Stopped by its window, a job keeps the seasons it has played.
  SeasonOutlookJob stopped(g);
  const SeasonOutlook part = stopped.Run(300, 9, [](const SeasonOutlook&) { return false; });
  EXPECT_EQ(part.runs, 25);
}

TEST(SeasonOutlook, LeavesTheCareerAndItsRandomStreamAsTheyWere) {
  testing::SaveFixture f;
  Game& g = *f.g;
  testing::MakeRoundRobin(g);
  g.random.Seed(99);
  const std::string before = SaveImage(g);
  const Random::State state = g.random.state();
  const SeasonOutlook o = PlaySeasonOutlook(g, 100, kOutlookSeed);
  EXPECT_EQ(o.runs, 100);
  EXPECT_EQ(o.clubs.size(), 4u);
  EXPECT_EQ(SaveImage(g), before);
  EXPECT_EQ(g.random.state().state, state.state);
  EXPECT_EQ(g.random.state().inc, state.inc);
}

}  // namespace
}  // namespace dux
