// The clubs' market: the money the calendars move, and who lists and who buys.
#include <gtest/gtest.h>

#include "model/market_calendar.h"
#include "model/money_statement.h"
#include "transfers/club_market.h"
#include "transfers/market_fixture.h"

namespace dux {
namespace {

using testing::Market;

MarketCalendars Firing(int round) {
  return {{{round}}, {{round}}, {{round}}, {{round}}};
}

TEST(Sponsorship, PaysByThePlaceAgainstTheExpectedPlaceAndRanksTheExpectations) {
  Market m;
  Game& g = *m.g;
  // Club 1 is first but was expected last; the others finish where they were expected.
  g.tymy[1].poradi = 1;
  g.tymy[1].cilporadi = 3;
  g.tymy[2].poradi = 2;
  g.tymy[2].cilporadi = 2;
  g.tymy[3].poradi = 3;
  g.tymy[3].cilporadi = 3;
  g.tymy[3].hraci[5].schopnost1 = 45;  // club 3 has the strongest eleven
  const int32_t before = g.tymy[1].penize;
  PaySponsorship(g, 1);
  // Twice the wages of 22 valued players, doubled for beating the expectation by two places,
  // and 3 % more for the first place: 880 000 x 2 x 1.03 / 100 x 69.
  const int64_t payment = static_cast<int64_t>(2 * 22 * 10000 * 2.0 * 1.03 / 100 * 69);
  EXPECT_EQ(g.tymy[1].penize - before, payment);
  EXPECT_EQ(g.tymy[1].prijmy[kSponsorsAndCupCash], payment);
  EXPECT_EQ(g.tymy[3].cilporadi, 1);
  EXPECT_EQ(g.tymy[1].cilporadi, 2);
  EXPECT_EQ(g.tymy[2].cilporadi, 3);
}

TEST(Sponsorship, AClubWithoutAnExpectationIsPaidAsExpected) {
  Market m;
  Game& g = *m.g;
  g.tymy[2].poradi = 3;
  g.tymy[2].cilporadi = 0;
  PaySponsorship(g, 2);
  EXPECT_EQ(g.tymy[2].prijmy[kSponsorsAndCupCash],
            static_cast<int64_t>(2 * 22 * 10000 * 1.01 / 100 * 69));
}

TEST(ClubMarket, ABigPoorClubListsAndASmallRichClubBuys) {
  Market m;
  Game& g = *m.g;
  g.kolo = 3;
  const MarketCalendars calendars = Firing(2);
  Ttym& big = g.tymy[2];
  for (int s = 23; s <= 28; ++s) {
    big.hraci[s] = big.hraci[s - 6];
    big.hraci[s].jmeno = "Další,Hráč" + std::to_string(s);
  }
  big.penize = 100000;  // less than 1.2 times its wages
  Ttym& small = g.tymy[3];
  while (PlayerCount(small) > 20) RemovePlayer(small, PlayerCount(small));
  small.penize = 40000000;
  int listed = 0;
  int bought = 0;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Market day;
    Game& d = *day.g;
    d.random.Seed(seed);
    d.kolo = 3;
    d.tymy[2] = big;
    d.tymy[3] = small;
    d.trh.faze = "t";
    ClubMarket(d, 2, calendars);
    ClubMarket(d, 3, calendars);
    listed += d.tymy[2].prodeje[1].stav == 1;
    EXPECT_EQ(d.tymy[3].prodeje[1].stav, 0) << "the small club keeps its players";
    d.trh.faze = "o";
    ClubMarket(d, 3, calendars);
    const bool applied = d.tymy[2].prodeje[1].tym == d.tymy[3].kod ||
                         d.tymy[2].prodeje[2].tym == d.tymy[3].kod ||
                         d.tymy[2].prodeje[3].tym == d.tymy[3].kod;
    bought += applied || d.tymy[3].nakupy[1].stav == 1;
  }
  EXPECT_EQ(listed, 10);
  EXPECT_GT(bought, 0);
}

// The market steps of computer clubs stop with the season's last round: the transfer day after it
// pays and settles, but nobody lists, applies or bids.
TEST(ClubMarket, MakesNoNewDealsOnTheDayAfterTheLastRound) {
  Market m;
  const int last = LeagueRounds(m.g->aktliga);
  for (const int kolo : {last, last + 1}) {
    SCOPED_TRACE(kolo);
    int steps = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      Market day;
      Game& d = *day.g;
      d.random.Seed(seed);
      d.kolo = static_cast<int8_t>(kolo);
      d.tymy[2].penize = 100000;  // short of money: lists whenever it may
      const MarketCalendars calendars = Firing(kolo - 1);
      for (const char* faze : {"t", "o"}) {
        d.trh.faze = faze;
        for (int c = 1; c <= 3; ++c) ClubMarket(d, c, calendars);
      }
      for (int c = 2; c <= 3; ++c) {
        steps += d.tymy[c].prodeje[1].stav != 0 || d.tymy[c].nakupy[1].stav != 0;
      }
    }
    if (kolo <= last) {
      EXPECT_GT(steps, 0);
    } else {
      EXPECT_EQ(steps, 0);
    }
  }
}

}  // namespace
}  // namespace dux
