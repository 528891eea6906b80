// The asking price, its reason, and which players are already in a deal.
#include "transfers/asking_price.h"

#include <gtest/gtest.h>

#include "support/club_factory.h"
#include "transfers/negotiation.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

using testing::MakeClub;

// One case of the asking factor: a player's age and skill against an eleven whose skills are 30,
// with the expected factor and reason code.
struct AskingCase {
  const char* what;
  int vek;
  int skill;  // both skills of the player; the eleven's skills are 30
  // The expected factor already includes the ×1.05 markup, e.g. the 18-year-old four points above:
  // (2.5 + 1.5/4) × 1.05 = 2.875 × 1.05 = 3.01875.
  double factor;
  // The reason code that `AskingFactor` leaves in `g->trh.duvod` as a side effect.
  const char* reason;
};

TEST(AskingFactor, FollowsAgeAndSkillAboveTheEleven) {
  const AskingCase cases[] = {
      {"an ordinary player asks his value and a little", 27, 30, 1.05, " "},
      {"one point above the eleven", 27, 31, 1.3 * 1.05, " "},
      {"a young player is dear for his youth", 20, 30, 2.0 * 1.05, "v"},
      {"an 18-year-old four points above: 2.5 and 2.5, quoted as a mainstay", 18, 34,
       (2.5 + 1.5 / 4) * 1.05, "h"},
      {"a mainstay five and more points above", 30, 40, 3.0 * 1.05, "h"},
      {"a 23-year-old two above: the skill factor leads", 23, 32, (1.5 + 0.2 / 4) * 1.05, "h"},
      {"below the eleven counts as no premium", 26, 20, 1.05, " "},
  };
  for (const AskingCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh game for every case, so no market state carries over from the previous case.
    auto g = NewGame();
    Ttym club = MakeClub("CZEHVEZD", "BOOOOZZZZUUZ", 30);
    club.hraci[12].vek = static_cast<int8_t>(c.vek);
    club.hraci[12].schopnost1 = club.hraci[12].schopnost2 = static_cast<int8_t>(c.skill);
    club.hraci[12].cena = 1000000;
    EXPECT_NEAR(AskingFactor(*g, club, 12), c.factor, 1e-9);
    EXPECT_EQ(g->trh.duvod.str(), c.reason);
  }
}

// The factor has a random part, so it is drawn 200 times from the same game. With a value of 30
// 000 000, the bounds mean a factor between 1.75 and about 1.917.
TEST(AskingFactor, AVeryDearPlayerIsPricedBetween52AndAHalfAnd57AndAHalfMillions) {
  auto g = NewGame();
  Ttym club = MakeClub("CZEHVEZD", "BOOOOZZZZUUZ", 30);
  Thrac& star = club.hraci[12];
  star.vek = 19;
  star.schopnost1 = star.schopnost2 = 49;
  star.cena = 30000000;
  for (int i = 0; i < 200; ++i) {
    const double price = star.cena * AskingFactor(*g, club, 12);
    ASSERT_GE(price, 52500000 - 1e-3);
    ASSERT_LE(price, 57500000 + 1e-3);
  }
}

TEST(QuotedPrice, RoundsTheThresholdUpAtTheSecondDigitOfTheValue) {
  // A player worth 1 234 000 with a multiplier of 1.5: T = 1 851 000, U = 100 000.
  EXPECT_EQ(QuotedPrice(ToInteger(1234000 * 1.5), 1234000), 1900000);
  EXPECT_EQ(QuotedPrice(1800000, 1234000), 1900000);  // always above the threshold
  EXPECT_EQ(QuotedPrice(57, 60), 58);                 // two digits: the unit is 1
}

TEST(IsNameFree, APlayerInAnyDealOrOnTheShortlistIsTaken) {
  auto g = NewGame();
  // Only the two clubs set up below take part in the search.
  g->aktliga.pocettymu = 2;
  g->tymy[1] = MakeClub("CZEHVEZD", "BOOZU");
  g->tymy[2] = MakeClub("CZEPLZEN", "BOOZU");
  const Text<60> listed = g->tymy[1].hraci[2].jmeno;
  const Text<60> wanted = g->tymy[1].hraci[3].jmeno;
  const Text<60> shortlisted = "Marek,Hamšík";
  const Text<60> loaned = g->tymy[2].hraci[4].jmeno;
  g->tymy[1].prodeje[1].hrac = listed;
  g->tymy[1].prodeje[1].stav = 1;
  g->tymy[2].nakupy[4].hrac = wanted;
  g->tymy[2].nakupy[4].stav = 1;
  g->trh.evropskytrh[3].jmeno = shortlisted;
  // A player with a price of -1 keeps a free name but is not free to buy.
  g->tymy[2].hraci[4].cena = -1;
  EXPECT_FALSE(IsNameFree(*g, listed));
  EXPECT_FALSE(IsNameFree(*g, wanted));
  EXPECT_FALSE(IsNameFree(*g, shortlisted));
  EXPECT_TRUE(IsNameFree(*g, g->tymy[2].hraci[5].jmeno));
  EXPECT_TRUE(IsNameFree(*g, loaned));
  EXPECT_FALSE(IsPlayerFree(*g, g->tymy[2], 4));  // but a loan is never for sale
  EXPECT_TRUE(IsPlayerFree(*g, g->tymy[2], 5));
}

}  // namespace
}  // namespace dux
