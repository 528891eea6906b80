/*
 * Tests how a season schedule becomes weeks. ExtraRoundsPerHalf gives, from a league's club count,
 * how many of each block of ten optional "*" entries count. CountedWeeks drops the other "*"
 * entries and turns the counted ones into league weeks 'l'. FindWeeks reads the game's position
 * and sets the current week code and the next one.
 */
#include "season/schedule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/league_fixture.h"

namespace dux {
namespace {

// With two repetitions, the league weeks equal 2 × (clubs − 1): 30 for 16 clubs, 26 for 14 and 46
// for 24.
TEST(Schedule, OptionalWeeksCountByTheLeagueSize) {
  const auto entries = testing::TypicalSchedule();
  struct Case {
    int clubs;
    int extra;
    int league_weeks;
  } cases[] = {
      {16, 2, 30},  // two of each block of ten "*" weeks count
      {14, 0, 26},  // none counts
      {24, 10, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clubs);
    Tliga liga;
    liga.pocettymu = static_cast<int8_t>(c.clubs);
    liga.opakovani = 2;
    EXPECT_EQ(ExtraRoundsPerHalf(liga), c.extra);
    const auto weeks = CountedWeeks(entries, ExtraRoundsPerHalf(liga));
    EXPECT_EQ(std::count(weeks.begin(), weeks.end(), 'l'), c.league_weeks);
    EXPECT_EQ(static_cast<int>(weeks.size()), SeasonWeeks(liga));
    // No "*" may survive, because each optional entry is either dropped or becomes 'l'.
    EXPECT_EQ(std::count(weeks.begin(), weeks.end(), '*'), 0);
  }
}

TEST(Schedule, FirstTwoOfEachBlockCountForSixteenClubs) {
  // Optional weeks 1, 2 and 11, 12 count; 3..10 and 13..20 do not.
  const std::vector<std::string> entries = {"p", "*", "*", "*", "l", "*", "*", "*",
                                            "*", "*", "*", "*", "n", "*", "*", "*",
                                            "*", "*", "*", "*", "*", "*", "*"};
  const auto weeks = CountedWeeks(entries, 2);
  // Of the ten "*" before "n", the first two become 'l' beside the fixed 'l'; of the ten after
  // "n", the first two also become 'l'.
  EXPECT_EQ(std::string(weeks.begin(), weeks.end()), "plllnll");
}

TEST(Schedule, FindWeeksGivesTheCurrentAndTheNextCode) {
  testing::LeagueFixture f(16);
  Game& g = *f.g;
  const auto weeks = CountedWeeks(testing::TypicalSchedule(), 2);
  // The position is 1-based, so the current code is weeks[pozice − 1] and the next code is
  // weeks[pozice].
  for (int pozice : {1, 2, 50, 91}) {
    SCOPED_TRACE(pozice);
    g.pozice = static_cast<int8_t>(pozice);
    FindWeeks(g);
    EXPECT_EQ(g.tyden, std::string(1, weeks[pozice - 1]));
    EXPECT_EQ(g.dalsityden, std::string(1, weeks[pozice]));
  }
  // Position 92 is the last week here, so there is no next entry and the next code is "k".
  g.pozice = 92;
  FindWeeks(g);
  EXPECT_EQ(g.tyden, std::string(1, weeks[91]));
  EXPECT_EQ(g.dalsityden, "k");
}

}  // namespace
}  // namespace dux
