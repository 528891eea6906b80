// Opening the league's views and the career record over a whole season of the generated world:
// each window is built, shown and painted once per iteration (QT_QPA_PLATFORM=offscreen).
#include <benchmark/benchmark.h>

#include <memory>

#include "frontend/headless_frontend.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "ui/kit/picture_source.h"
#include "ui/screens/attendance_view.h"
#include "ui/screens/career_view.h"
#include "ui/screens/club_matches_view.h"
#include "ui/screens/formation_view.h"
#include "ui/screens/league_table_view.h"
#include "ui/screens/match_details_view.h"
#include "ui/screens/programme_view.h"
#include "views/programme.h"
#include "week/week.h"
#include "window_bench.h"

namespace dux {
namespace {

struct Season {
  Season() {
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
    g->frontend = &ui;
    NewCareer(*g, Text<4>::FromRaw("CZE1"), Text<8>::FromRaw("CZEHVEZD"), 11);
    // Read right after NewCareer, before any week is played, and kept for the programme window.
    programme = ReadSeasonProgramme(*g);
    // The whole season but its last week: every round played, the season still open.
    while (g->kolo <= LeagueRounds(g->aktliga) && Continue(*g) == ContinueResult::kWeekPlayed)
      ui.ClearLog();
  }
  // Declared first, so it is destroyed after the game and the frontend that use its folder.
  testing::TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
  PictureSource source{DUX_GAMEDATA_DIR};
  SeasonProgramme programme;
};

// Built once, on the first call, so the season is played a single time and shared by every
// benchmark here. Each benchmark calls this before its timed loop, so building it is not measured.
// Changes one benchmark makes to the game, such as the match chosen in StoredDetails, stay for the
// ones run after it.
Season& TheSeason() {
  static Season season;
  return season;
}

template <typename Make>
void Open(benchmark::State& state, Make make) {
  // Hands the shared season to OpenWindow, which times building, showing and painting the window
  // `make` returns.
  OpenWindow(state, TheSeason(), make);
}

void BM_LeagueTable(benchmark::State& state) {
  // The same window class as BM_Scorers; only the list it opens with differs.
  Open(state, [](Season& s) { return std::make_unique<Ttabf>(s.source, *s.g, TableList::kTeams); });
}
void BM_Scorers(benchmark::State& state) {
  Open(state,
       [](Season& s) { return std::make_unique<Ttabf>(s.source, *s.g, TableList::kScorers); });
}
void BM_Attendance(benchmark::State& state) {
  Open(state, [](Season& s) { return std::make_unique<Tnavf>(s.source, *s.g); });
}
void BM_Career(benchmark::State& state) {
  Open(state, [](Season& s) { return std::make_unique<Tkarf>(s.source, *s.g); });
}
void BM_AllStars(benchmark::State& state) {
  Open(state, [](Season& s) { return std::make_unique<Trozestf>(s.source, *s.g); });
}
void BM_ClubMatches(benchmark::State& state) {
  Open(state, [](Season& s) { return std::make_unique<Tzapsf>(s.source, *s.g, s.g->vastym); });
}
void BM_Programme(benchmark::State& state) {
  Open(state, [](Season& s) { return std::make_unique<Trozpisf>(s.source, *s.g, s.programme); });
}
// The user's match of the first round, from the league archive.
Tdetailyf* StoredDetails(Season& s) {
  // The club and round chosen here are written into the shared game, where the window reads them.
  // The caller owns the returned window.
  s.g->engine.detailtym = s.g->vastym;
  s.g->engine.detailkolo = 1;
  return new Tdetailyf(s.source, *s.g, "");
}
void BM_MatchDetails(benchmark::State& state) {
  Open(state, [](Season& s) { return std::unique_ptr<Tdetailyf>(StoredDetails(s)); });
}
void BM_MatchStatistics(benchmark::State& state) {
  // Built once, outside the timed loop, because each statistics window is made from it and takes
  // it by reference. It stays alive until this function returns, after Open has finished.
  std::unique_ptr<Tdetailyf> details(StoredDetails(TheSeason()));
  Open(state, [&](Season& s) { return std::make_unique<Tstatsf>(s.source, *s.g, *details); });
}

// The benchmarks run in this order, so BM_LeagueTable is the one that plays the shared season.
BENCHMARK(BM_LeagueTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchDetails)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scorers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Attendance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Career)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllStars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClubMatches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Programme)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dux
