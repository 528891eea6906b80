// A whole season of the generated calendar in each league shape of the world.
#include <gtest/gtest.h>

#include "frontend/headless_frontend.h"
#include "model/week_code.h"
#include "season/new_career.h"
#include "season/schedule.h"
#include "services/lineup.h"
#include "tests/worldgen/generated_world.h"
#include "week/week.h"

namespace dux {
namespace {

using worldgen::testing::World;

// For each league shape, a career is started with seed 11 and then advanced one Continue at a time
// until a week is no longer played. The loop is capped at weeks + 5 calls, so a calendar that
// never ends fails instead of looping forever.
TEST(SeasonCalendar, EveryLeagueShapePlaysItsRoundsAndEndsOnTheLastWeek) {
  // clubs × meetings: 10×4, 12×4, 16×2 (a first and a second division), 18×2 and 20×2.
  const char* choices[][2] = {{"AUT1", "AUTPRATE"}, {"SCO1", "SCOPERTH"}, {"CZE1", "CZEHAVIR"},
                              {"CZE2", "CZEJORDA"}, {"GER1", "GERISARM"}, {"ESP1", "ESPCASTE"}};
  for (const auto& [league, club] : choices) {
    SCOPED_TRACE(league);
    testing::TestDir career;
    auto g = NewGame();
    g->paths = GamePaths(World().dir.path(), career.path());
    HeadlessFrontend ui;
    // Lineups are managed automatically, so no week waits for a lineup choice.
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    g->frontend = &ui;
    NewCareer(*g, league, club, 11);
    const int weeks = SeasonWeeks(g->aktliga);
    int continues = 0;
    while (Continue(*g) == ContinueResult::kWeekPlayed && continues < weeks + 5) {
      ++continues;
      // The position may reach one past the last week, but never more.
      ASSERT_LE(g->pozice, weeks + 1);
    }
    EXPECT_EQ(WeekCode(g->dalsityden), kWeekSeasonEnd);
    // When the season ends, kolo is one past the last league round, so every round was played.
    EXPECT_EQ(g->kolo, LeagueRounds(g->aktliga) + 1);
    EXPECT_LE(g->pozice, weeks + 1);
    // Every message the frontend received is scanned, and none may contain the listed word.
    for (const std::string& message : ui.messages()) {
      EXPECT_EQ(message.find("neznámá"), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace dux
