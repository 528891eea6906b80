#include "season/new_career.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "club/stadium.h"
#include "support/club_factory.h"

namespace dux {
namespace {

TEST(TicketPrices, FollowTheStartingElevenAndTheLeague) {
  struct Case {
    int level;
    bool second_league;
    int skill;
    int league, champions, uefa;
  };
  const Case cases[] = {
      {1, false, 34, 960, 2658, 1329},  // below 35: the minimum
      {1, false, 40, 1032, 2756, 1378},
      {1, true, 40, 344, 1102, 551},  // a second league: a third, and the cup price / 2.5
      {2, false, 29, 54, 484, 242},   // below 30: the minimum
      {2, false, 35, 72, 560, 280},
      {3, false, 30, 36, 396, 198},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.skill));
    auto g = NewGame();
    g->aktliga.uroven = static_cast<int8_t>(c.level);
    if (c.second_league) g->aktliga.vyssi = "CZE1";
    Ttym club = testing::MakeClub("A", "BOOOOZZZZUU", c.skill);
    SetTicketPrices(*g, club);
    EXPECT_EQ(club.vstupne[1], c.league);
    EXPECT_EQ(club.vstupne[2], c.league);
    EXPECT_EQ(club.vstupne[3], c.champions);
    EXPECT_EQ(club.vstupne[4], c.uefa);
  }
}

TEST(EnteringClub, GetsStyleCashAndContracts) {
  auto g = NewGame();
  g->aktliga.uroven = 2;
  g->aktliga.koef1 = 1;
  g->aktliga.koef2 = 2;
  Ttym strong = testing::MakeClub("A", "BOOOOZZZZUUBOZZU", 35);
  PrepareEnteringClub(*g, strong);
  EXPECT_EQ(strong.styl, "n");
  EXPECT_EQ(strong.utok, 50);
  EXPECT_EQ(strong.penize, (3000000 * 35 - 60000000) / 2 / 55);
  for (int i = 1; i <= 16; ++i) {
    const Thrac& p = strong.hraci[i];
    EXPECT_EQ(p.urovenceny, 2);
    EXPECT_GE(p.cena, 51);
    EXPECT_TRUE(p.smlouva >= 2 && p.smlouva <= 4);
    EXPECT_GT(p.plat, 0);
    EXPECT_TRUE(i <= 11 ? p.forma >= 8 && p.forma <= 18 : p.forma >= 6 && p.forma <= 16);
  }
  // A very weak club of a middle league starts in debt, as the season rules pay it.
  Ttym weak = testing::MakeClub("B", "BOOOOZZZZUU", 15);
  PrepareEnteringClub(*g, weak);
  EXPECT_LT(weak.penize, 0);
  // A club that already has a style keeps its cash, prices and its players' contracts.
  Ttym kept = testing::MakeClub("C", "BOOOOZZZZUU", 35);
  kept.styl = "p";
  kept.penize = 123;
  kept.hraci[3].smlouva = 1;
  kept.hraci[3].plat = 777;
  kept.hraci[3].cena = 4321;
  kept.hraci[3].urovenceny = 1;
  const Ttym before = kept;
  PrepareEnteringClub(*g, kept);
  EXPECT_EQ(kept.penize, 123);
  EXPECT_EQ(kept.vstupne[1], 0);
  for (int i = 1; i <= kMaxSquad; ++i) {
    const Thrac& a = kept.hraci[i];
    const Thrac& b = before.hraci[i];
    EXPECT_EQ(std::tie(a.smlouva, a.plat, a.cena, a.urovenceny, a.forma),
              std::tie(b.smlouva, b.plat, b.cena, b.urovenceny, b.forma))
        << i;
  }
}

}  // namespace
}  // namespace dux
