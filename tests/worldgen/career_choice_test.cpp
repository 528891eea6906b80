/*
 * Reads the league and club choice a new career offers from a generated world and checks that
 * every league has a name and clubs with a positive capacity and strength. DefaultChoice then
 * returns a pair of league index and club index. It prefers the CZE first-level league, falls back
 * to the first league that has clubs, and returns -1 for both in an empty world. The second test
 * builds small worlds by hand to cover each of these cases.
 */
#include "season/career_choice.h"

#include <gtest/gtest.h>

#include "generated_world.h"

namespace dux {
namespace {

using worldgen::testing::World;

TEST(CareerChoice, TheGeneratedWorldOffersEveryLeagueWithItsClubs) {
  const std::vector<ChoiceLeague> choice = ReadWorldChoice(GamePaths(World().dir.path()));
  // One entry is expected for each league in the world's sources.
  ASSERT_EQ(choice.size(), World().sources.leagues.size());
  for (const ChoiceLeague& league : choice) {
    SCOPED_TRACE(league.klic.str());
    EXPECT_FALSE(league.nazev.empty());
    ASSERT_FALSE(league.kluby.empty());
    for (const ChoiceClub& club : league.kluby) {
      EXPECT_FALSE(club.nazev.empty());
      EXPECT_GT(club.kapacita, 0);
      EXPECT_GT(club.sila, 0);
    }
  }
  const auto [league, club] = DefaultChoice(choice);
  ASSERT_GE(league, 0);
  EXPECT_EQ(choice[static_cast<size_t>(league)].zeme, "CZE");
  // The default club is the first of the chosen league.
  EXPECT_EQ(club, 0);
}

TEST(CareerChoice, TheDefaultFallsBackToTheFirstLeagueWithClubs) {
  // Builds a league with only a country, a level and a number of empty clubs, which is all
  // DefaultChoice looks at in these cases.
  const auto league = [](const char* zeme, int uroven, int clubs) {
    ChoiceLeague l;
    l.zeme = zeme;
    l.uroven = uroven;
    l.kluby.resize(static_cast<size_t>(clubs));
    return l;
  };
  struct Case {
    const char* name;
    std::vector<ChoiceLeague> world;
    std::pair<int, int> expected;
  } cases[] = {
      {"the Czech first league", {league("ENG", 1, 20), league("CZE", 1, 16)}, {1, 0}},
      {"no Czech first league", {league("CZE", 2, 0), league("ENG", 1, 20)}, {1, 0}},
      {"a Czech first league without clubs", {league("CZE", 1, 0), league("SVK", 1, 10)}, {1, 0}},
      {"an empty world", {}, {-1, -1}},
  };
  // Each case is checked on its own world; SCOPED_TRACE names the case that fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DefaultChoice(c.world), c.expected);
  }
}

}  // namespace
}  // namespace dux
