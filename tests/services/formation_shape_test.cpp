// Formation shapes: the eleven rearranged by position, the squad's limits, the takers kept.
#include "services/formation_shape.h"

#include <gtest/gtest.h>

#include "model/squad.h"
#include "services/lineup_rules.h"
#include "support/club_factory.h"
#include "views/formation.h"

namespace dux {
namespace {

using testing::MakeClub;
using testing::SquadNames;

// 4-4-2, five substitutes and reserves of every line.
constexpr std::string_view kSquad = "BOOOOZZZZUUBOZZUOZUU";

TEST(FormationShape, EveryShapeRearrangesTheElevenByPosition) {
  for (const FormationShape& shape : kFormationShapes) {
    SCOPED_TRACE(std::string(shape.nazev));
    Ttym club = MakeClub("K", kSquad);
    const std::string before = SquadNames(club);
    EXPECT_EQ(ApplyFormationShape(club, shape.nazev), "");
    EXPECT_EQ(FormationText(club), shape.nazev);
    EXPECT_EQ(club.hraci[1].jmeno, "Hráč,K1") << "the goalkeeper stays";
    EXPECT_EQ(PlayerCount(club), static_cast<int>(kSquad.size())) << "nobody lost: " << before;
    // Defenders, midfielders, forwards in slot order, as the formation grid reads them.
    std::string posts;
    for (int i = 2; i <= kStarters; ++i) posts += club.hraci[i].post.str();
    EXPECT_EQ(posts, std::string(static_cast<size_t>(shape.obranci), 'O') +
                         std::string(static_cast<size_t>(shape.zaloznici), 'Z') +
                         std::string(static_cast<size_t>(shape.utocnici), 'U'));
    // The formation view draws the shape's rows.
    EXPECT_EQ(FormationSpots(club).size(), 11u);
  }
}

TEST(FormationShape, StartersKeepTheirPlacesAndTheStrongestComeIn) {
  Ttym club = MakeClub("K", kSquad);
  club.hraci[19].schopnost1 = 40;  // the stronger of the two reserve forwards
  EXPECT_EQ(ApplyFormationShape(club, "4-3-3"), "");
  // Forward 19 takes the place of the last midfielder of the eleven (all are equal), who goes
  // where forward 19 stood; the forwards keep their order.
  EXPECT_EQ(SquadNames(club),
            "K1 K2 K3 K4 K5 K6 K7 K8 K19 K10 K11 K12 K13 K14 K15 K16 K17 K18 K9 K20");
}

TEST(FormationShape, NobodyWhoCannotPlayComesIn) {
  Ttym club = MakeClub("K", kSquad);
  club.hraci[19].nehraje = 2;  // banned
  EXPECT_EQ(ApplyFormationShape(club, "3-4-3"), "");
  EXPECT_EQ(FormationText(club), "3-4-3");
  for (int i = 1; i <= kStarters; ++i) {
    EXPECT_TRUE(CanPlay(club.hraci[i])) << i;
    EXPECT_NE(club.hraci[i].jmeno, "Hráč,K19");
  }
}

TEST(FormationShape, AShapeTheSquadCannotFillIsRefusedInCzech) {
  struct Case {
    const char* what;
    std::string_view posts;
    std::vector<int> unfit;
    const char* shape;
    std::string refusal;
  } cases[] = {
      {"three forwards, two in the squad",
       "BOOOOZZZZUUBOZZ",
       {},
       "4-3-3",
       "Na rozestavení 4-3-3 nemáte dost útočníků, kteří mohou hrát: potřebujete 3, máte 2."},
      {"an injured defender",
       kSquad,
       {2, 3, 13, 17},
       "5-3-2",
       "Na rozestavení 5-3-2 nemáte dost obránců, kteří mohou hrát: potřebujete 5, máte 2."},
      {"five midfielders",
       "BOOOOZZZZUUBOUU",
       {},
       "3-5-2",
       "Na rozestavení 3-5-2 nemáte dost záložníků, kteří mohou hrát: potřebujete 5, máte 4."},
      {"an unknown shape", kSquad, {}, "2-3-5", "Takové rozestavení hra nezná."},
      {"ten players", "BOOOOZZZZU", {}, "4-4-2", "V kádru není ani jedenáct hráčů."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ttym club = MakeClub("K", c.posts);
    for (int s : c.unfit) {
      club.hraci[s].zraneni = 2;
      club.hraci[s].nehraje = 2;
    }
    const std::string before = SquadNames(club);
    EXPECT_EQ(ApplyFormationShape(club, c.shape), c.refusal);
    EXPECT_EQ(SquadNames(club), before) << "a refused shape changes nothing";
  }
}

TEST(FormationShape, TakersStayWithTheirPlayers) {
  Ttym club = MakeClub("K", kSquad);
  club.kopacrohu = 9;     // a midfielder who makes room in 4-3-3
  club.kopacvolnych = 6;  // a midfielder who stays
  club.kopacpenalt = 0;   // left to the automatic choice
  EXPECT_EQ(ApplyFormationShape(club, "4-3-3"), "");
  EXPECT_EQ(club.hraci[club.kopacrohu].jmeno, "Hráč,K9");
  EXPECT_EQ(club.hraci[club.kopacvolnych].jmeno, "Hráč,K6");
  EXPECT_EQ(club.kopacpenalt, 0);
}

TEST(SquadTakers, SwapsAndDeparturesKeepTheTakersOnTheirPlayers) {
  Ttym club = MakeClub("K", kSquad);
  club.kopacrohu = 2;
  club.kopacvolnych = 6;
  club.kopacpenalt = 10;
  SwapPlayers(club, 2, 13);
  EXPECT_EQ(club.kopacrohu, 13);
  RemovePlayer(club, 6);  // the free-kick taker leaves the club: back to the automatic choice
  EXPECT_EQ(club.kopacvolnych, 0);
  EXPECT_EQ(club.hraci[club.kopacrohu].jmeno, "Hráč,K2");
  EXPECT_EQ(club.hraci[club.kopacpenalt].jmeno, "Hráč,K10");
}

}  // namespace
}  // namespace dux
