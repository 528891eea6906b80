/*
 * Checks FormationSpots and AllStarsSpots, which lay an eleven out on a pitch as spots with a
 * slot, an x and a y. Each post letter has its own row at a fixed y: keeper 403, defenders 292,
 * midfielders 171, forwards 50. Players who are missing are left out, and the rest of their row is
 * spread again. Row() extracts one row as (slot, x) pairs in spot order for comparison.
 */
#include "views/formation.h"

#include <gtest/gtest.h>

#include "support/club_factory.h"
#include "support/league_fixture.h"
#include "week/week.h"

namespace dux {
namespace {

// Collects the spots at height y, keeping their order, as (slot, x) pairs.
std::vector<std::pair<int, int>> Row(const std::vector<FormationSpot>& spots, int y) {
  std::vector<std::pair<int, int>> row;
  for (const auto& s : spots) {
    if (s.y == y) row.emplace_back(s.slot, s.x);
  }
  return row;
}

TEST(FormationSpots, RowsByPositionAndMissingPlayers) {
  struct Case {
    const char* name;
    // One post letter per slot 1..11: "B" keeper, "O" defender, "Z" midfielder, "U" forward.
    const char* posts;         // slots 1..11
    std::vector<int> missing;  // slots sent off or injured
    std::vector<std::pair<int, int>> defenders;
    std::vector<std::pair<int, int>> forwards;
  };
  // Rows are spread symmetrically about x 318. Four defenders sit 150 apart (93 to 543), three sit
  // 128 apart (190 to 446), and a lone forward or the keeper sits at 318.
  const Case cases[] = {
      {"4-4-2", "BOOOOZZZZUU", {}, {{2, 93}, {3, 243}, {4, 393}, {5, 543}}, {{10, 243}, {11, 393}}},
      {"a sent-off defender: three spread",
       "BOOOOZZZZUU",
       {3},
       {{2, 190}, {4, 318}, {5, 446}},
       {{10, 243}, {11, 393}}},
      {"six defenders spread evenly",
       "BOOOOOOZZZU",
       {},
       {{2, 53}, {3, 160}, {4, 266}, {5, 373}, {6, 480}, {7, 586}},
       {{11, 318}}},
      {"no forwards left", "BOOOOZZZZUU", {10, 11}, {{2, 93}, {3, 243}, {4, 393}, {5, 543}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ttym team = testing::MakeClub("T", c.posts, 30);
    // Slot 3 is sent off (vyloucen) and any other listed slot is injured (zraneni 2). Either way
    // the player gets no spot.
    for (int s : c.missing) {
      if (s == 3)
        team.hraci[s].vyloucen = 1;
      else
        team.hraci[s].zraneni = 2;
    }
    const auto spots = FormationSpots(team);
    EXPECT_EQ(Row(spots, 292), c.defenders);
    EXPECT_EQ(Row(spots, 50), c.forwards);
    EXPECT_EQ(Row(spots, 403), (std::vector<std::pair<int, int>>{{1, 318}}));
  }
}

TEST(FormationSpots, NamesAndAnEmptyLineup) {
  // A default team has no players, so it yields no spots.
  Ttym team;
  EXPECT_TRUE(FormationSpots(team).empty());
  team.hraci[1].jmeno = "Jan ,Novák";
  team.hraci[1].post = "B";
  team.hraci[2].jmeno = ",Pelé";
  team.hraci[2].post = "U";
  const auto spots = FormationSpots(team);
  ASSERT_EQ(spots.size(), 2u);
  // A name is shown as the first name's initial and the surname. With an empty first name, as in
  // ",Pelé", only the surname is shown.
  EXPECT_EQ(spots[0].name, "J. Novák");
  EXPECT_EQ(spots[1].name, "Pelé");
  // The lone forward is centred at 318.
  EXPECT_EQ(spots[1].x, 318);
}

TEST(AllStarsSpots, TheElevenOfTheLeagueWithTheirClubs) {
  testing::LeagueFixture f(16, 5);
  Game& g = *f.g;
  while (g.kolo < 7) Continue(g);
  // After six rounds the league's star eleven, hvezdy, fills all eleven spots, each tagged with
  // its own club.
  const auto spots = AllStarsSpots(g);
  ASSERT_EQ(spots.size(), 11u);
  for (const auto& s : spots) {
    EXPECT_EQ(s.club, g.week.hvezdy[s.slot].klub);
    EXPECT_GE(s.club, 1);
    EXPECT_FALSE(s.name.empty());
  }
  // The stars are laid out 4-4-2.
  EXPECT_EQ(Row(spots, 292).size(), 4u);
  EXPECT_EQ(Row(spots, 171).size(), 4u);
  EXPECT_EQ(Row(spots, 50).size(), 2u);
}

}  // namespace
}  // namespace dux
