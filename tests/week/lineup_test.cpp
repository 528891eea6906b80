#include "week/lineup.h"

#include <gtest/gtest.h>

#include "model/squad.h"
#include "support/league_fixture.h"

namespace dux {
namespace {

using testing::MakeClub;
using testing::SquadNames;

TEST(Lineup, StrongerFitPlayersOfThePositionStart) {
  Ttym club = MakeClub("A", "BOOOOZZZZUUBOZUZBOOZZUU", 30);
  club.hraci[18].schopnost1 = 40;  // a strong defender among the reserves
  club.hraci[17].schopnost1 = 45;  // a strong goalkeeper, but injured
  club.hraci[17].nehraje = 2;
  club.hraci[2].nehraje = 3;  // an injured starter is not looked at himself
  OrderLineup(club);
  EXPECT_EQ(club.hraci[2].jmeno, Text<60>("Hráč,A18"));
  EXPECT_EQ(club.hraci[1].jmeno, Text<60>("Hráč,A1"));
}

TEST(Lineup, InjuredComputerStarterWithoutReserveGetsAGeneratedYoungster) {
  testing::LeagueFixture f(16);
  Game& g = *f.g;
  g.zapastymy[1] = g.tymy[2];
  g.zapastymy[2] = g.tymy[1];  // the user's club is left alone
  Ttym& club = g.zapastymy[1];
  for (int s = 1; s <= kMaxSquad; ++s) {
    if (club.hraci[s].post == "B") club.hraci[s].nehraje = 3;
  }
  g.zapastymy[2].hraci[1].nehraje = 4;
  const int before = PlayerCount(club);
  PrepareComputerTeams(g);
  // Both the starting goalkeeper and the substitute one (slots 1 and 12) needed a youngster.
  EXPECT_EQ(PlayerCount(club), before + 2);
  EXPECT_EQ(club.hraci[12].nehraje, 0);
  const Thrac& keeper = club.hraci[1];
  EXPECT_EQ(keeper.post, Text<1>("B"));
  EXPECT_EQ(keeper.nehraje, 0);
  EXPECT_EQ(keeper.cena, 3);  // on trial for as long as the injury lasts
  EXPECT_TRUE(keeper.vek == 17 || keeper.vek == 18);
  EXPECT_NE(keeper.jmeno.str().find(" ,"), std::string::npos);
  EXPECT_EQ(g.zapastymy[2].hraci[1].nehraje, 4);
}

TEST(Lineup, FullSquadGetsNoYoungster) {
  testing::LeagueFixture f(16);
  Game& g = *f.g;
  g.zapastymy[1] = MakeClub("X", "BBOOOOOOOOOOZZZZZZZZZZUUUUUUUU");
  g.zapastymy[1].hraci[1].nehraje = 1;
  g.zapastymy[1].hraci[2].nehraje = 1;
  PrepareComputerTeams(g);
  EXPECT_EQ(PlayerCount(g.zapastymy[1]), 30);
}

TEST(Lineup, AutomaticManagerMakesTheLineupValid) {
  testing::LeagueFixture f(16);
  Game& g = *f.g;
  g.sestavatym = MakeClub("A", "BOOOOZZZZUUBOZUZBOOZZUU");
  g.sestavatym.hraci[3].nehraje = 2;     // injured defender
  g.sestavatym.hraci[12].trestliga = 1;  // a ban only counts through nehraje
  g.sestavatym.hraci[12].nehraje = 1;
  g.sestavatym.hraci[20].cena = 49;  // ended trialist
  g.sestavatym.hraci[7].cena = -4;   // away on loan
  AutoManageLineup(g);
  EXPECT_FALSE(LineupHasProblems(g.sestavatym));
  EXPECT_EQ(PlayerCount(g.sestavatym), 22);
  EXPECT_EQ(FindPlayer(g.sestavatym, "Hráč,A20"), 0);
}

}  // namespace
}  // namespace dux
