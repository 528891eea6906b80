/*
 * Plays whole seasons through Continue on a LeagueFixture and checks what a finished season must
 * hold: each club's results, points, goals, places, squad slots and money add up, the career
 * record follows the table, and the same seed replays the same season. Shorter tests stop after a
 * chosen league round or a single week. They check the second-half friendlies, cards turning into
 * bans, a friendly week that is played, and automatic mode. Most tests set AutoManageLineup on the
 * headless screens first, so no line-up choice has to be made by hand.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "model/squad.h"
#include "services/lineup.h"
#include "support/league_fixture.h"
#include "week/league_round.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::LeagueFixture;

// Plays every week of the season through the continue command, the user's club managed by
// the automatic manager. Returns the number of weeks played.
int PlaySeason(LeagueFixture& f) {
  f.ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  int weeks = 0;
  while (Continue(*f.g) == ContinueResult::kWeekPlayed) {
    ++weeks;
    // Guards against a loop that never ends, so a broken season fails the count checks instead of
    // hanging the test.
    if (weeks > 200) break;
  }
  // The final Continue call, whose result ends the loop, is counted too.
  return weeks + 1;
}

// The final table as text, to compare two careers.
std::string Table(const Game& g) {
  std::string out;
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    const Ttym& t = g.tymy[c];
    out += std::to_string(t.poradi) + ":" + std::to_string(t.body) + ":" +
           std::to_string(t.golydane) + "-" + std::to_string(t.golydostane) + " ";
  }
  return out;
}

class WholeSeason : public ::testing::TestWithParam<std::pair<int, uint64_t>> {};

TEST_P(WholeSeason, KeepsTheLeaguesInvariants) {
  const auto [clubs, seed] = GetParam();
  LeagueFixture f(clubs, seed);
  Game& g = *f.g;
  // Indexed like g.tymy, from 1 to clubs, so slot 0 stays unused.
  std::vector<int32_t> cash(static_cast<size_t>(clubs) + 1);
  for (int c = 1; c <= clubs; ++c) cash[static_cast<size_t>(c)] = g.tymy[c].penize;

  const int weeks = PlaySeason(f);
  const int rounds = LeagueRounds(g.aktliga);
  // The season has 62 weeks besides its league rounds.
  EXPECT_EQ(weeks, rounds + 62);
  EXPECT_EQ(g.kolo, rounds + 1);
  // "k" is the next-week code that makes Continue change the season, as the career-end test in
  // week_test.cpp relies on.
  EXPECT_EQ(g.dalsityden, "k");

  int scored = 0, conceded = 0;
  std::vector<bool> place_taken(static_cast<size_t>(clubs) + 1);
  for (int c = 1; c <= clubs; ++c) {
    SCOPED_TRACE(c);
    const Ttym& t = g.tymy[c];
    // Every club plays in every round, so its results add up to the round count.
    EXPECT_EQ(t.vyhry + t.remizy + t.prohry, rounds);
    EXPECT_EQ(t.body, 3 * t.vyhry + t.remizy);
    scored += t.golydane;
    conceded += t.golydostane;
    ASSERT_GE(t.poradi, 1);
    ASSERT_LE(t.poradi, clubs);
    // With the range checks above, no place taken twice means the places are exactly 1 to clubs.
    EXPECT_FALSE(place_taken[static_cast<size_t>(t.poradi)]);
    place_taken[static_cast<size_t>(t.poradi)] = true;
    const int players = PlayerCount(t);
    EXPECT_LE(players, kMaxSquad);
    // Players fill the slots from 1 with no gap; every slot past the count is empty.
    for (int s = players + 1; s <= kMaxSquad; ++s)
      EXPECT_FALSE(t.hraci[s].occupied()) << "gap before slot " << s;
    // Summed as int64_t so a long list of bookings cannot overflow; the sum must equal the change
    // in penize since the start.
    const int64_t booked = std::accumulate(t.prijmy.begin(), t.prijmy.end(), int64_t{0});
    EXPECT_EQ(int64_t{t.penize} - cash[static_cast<size_t>(c)], booked);
  }
  EXPECT_EQ(scored, conceded);
  // Goals look like football: between one and five a match on average.
  const double per_match = double(scored) / (rounds * clubs / 2);
  EXPECT_GT(per_match, 1.0);
  EXPECT_LT(per_match, 5.0);
  // The table of the career record follows the league table.
  const Trocnik& season = g.kariera.rocniky[1];
  for (int c = 1; c <= clubs; ++c) EXPECT_EQ(season.tabulka[g.tymy[c].poradi].body, g.tymy[c].body);
  // The entry of prubeh for the last round is the final place of the club g.vastym.
  EXPECT_EQ(season.prubeh[rounds], g.tymy[g.vastym].poradi);
}

// Two seeds for a 16-club league and one for a 14-club league, so an even league of another size
// is covered.
INSTANTIATE_TEST_SUITE_P(LeagueSizesAndSeeds, WholeSeason,
                         ::testing::Values(std::make_pair(16, uint64_t{1}),
                                           std::make_pair(16, uint64_t{2}),
                                           std::make_pair(14, uint64_t{3})));

TEST(Season, SameSeedSameSeason) {
  LeagueFixture a(16, 11);
  LeagueFixture b(16, 11);
  PlaySeason(a);
  PlaySeason(b);
  // Comparing the tables as text covers every club's place, points and goals at once.
  EXPECT_EQ(Table(*a.g), Table(*b.g));
  LeagueFixture c(16, 12);
  PlaySeason(c);
  EXPECT_NE(Table(*a.g), Table(*c.g));
}

TEST(Season, SecondHalfFriendliesAreArrangedAfterTheFirstHalf) {
  LeagueFixture f(16, 5);
  Game& g = *f.g;
  f.ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  while (g.kolo <= 15) Continue(g);
  EXPECT_EQ(g.kolo, 16);
  int arranged = 0;
  for (int c = 1; c <= 16; ++c) {
    // Slots 6 to 10 hold the second-half friendlies, all waiting to be played; a slot without an
    // opponent code is skipped.
    for (int slot = 6; slot <= 10; ++slot) {
      const Tpratelsky& friendly = g.tymy[c].pratelske[slot];
      EXPECT_TRUE(friendly.cekajici);
      if (friendly.souperkod.empty()) continue;
      ++arranged;
      EXPECT_FALSE(friendly.souperkod == g.tymy[c].kod);
    }
  }
  EXPECT_GT(arranged, 0);
  // The place recorded at the half equals the current place, because no round has been played
  // since.
  EXPECT_EQ(g.tymy[1].poradipolovina, g.tymy[1].poradi);
}

TEST(Season, CardsBecomeBansAfterTheMatch) {
  LeagueFixture f(16, 4);
  Game& g = *f.g;
  f.ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  // Find the first league week and give a reserve of club 2 four yellows and a red.
  Thrac& p = g.tymy[2].hraci[22];
  p.zluteliga = 4;
  p.cervenaliga = 1;
  while (g.kolo == 1) Continue(g);
  EXPECT_EQ(p.zluteliga, 0);
  EXPECT_EQ(p.cervenaliga, 0);
  // A ban of 2 or 3 matches, one already served by the round's upkeep.
  EXPECT_GE(p.trestliga, 1);
  EXPECT_LE(p.trestliga, 2);
}

TEST(Season, AFriendlyWeekIsPlayedNotPassedOver) {
  LeagueFixture f(16, 4);
  Game& g = *f.g;
  Continue(g);  // the first week is a friendly week
  // The week moved the position to 2 and counted a friendly round.
  EXPECT_EQ(g.pozice, 2);
  EXPECT_EQ(g.pratelskekolo, 2);
  for (const std::string& m : f.ui.messages())
    EXPECT_EQ(m.find("týden byl přeskočen"), std::string::npos) << m;
}

TEST(Season, AutomaticModePlaysOnlyLeagueRounds) {
  LeagueFixture f(16, 8);
  Game& g = *f.g;
  g.automat = 1;
  const int rounds = LeagueRounds(g.aktliga);
  // In automatic mode every Continue call plays a league round, so rounds calls finish the league.
  for (int week = 0; week < rounds; ++week) Continue(g);
  EXPECT_EQ(g.kolo, rounds + 1);
  for (int c = 1; c <= 16; ++c) {
    // No player of any club is left injured in automatic mode.
    for (const Thrac& p : g.tymy[c].hraci) EXPECT_EQ(p.zraneni, 0);
  }
}

}  // namespace
}  // namespace dux
