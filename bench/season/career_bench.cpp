// Benchmark of a whole career: sixteen seasons of the Czech first league in the generated world,
// headless, with every season change. Wall time and peak memory of the same career from the
// command line: /usr/bin/time -v duxtool simulate --league CZE1 --club CZEHVEZD --seasons 16.
// Its counters give the size of the season snapshots the career kept.
#include <benchmark/benchmark.h>

#include "frontend/headless_frontend.h"
#include "model/season_snapshot.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "week/week.h"

namespace dux {
namespace {

void BM_SixteenSeasonCareer(benchmark::State& state) {
  uint64_t seed = 5;
  for (auto _ : state) {
    state.PauseTiming();
    testing::TestDir dir;
    HeadlessFrontend ui;
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    auto g = NewGame();
    g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
    g->frontend = &ui;
    NewCareer(*g, Text<4>("CZE1"), Text<8>("CZEHVEZD"), seed++);
    state.ResumeTiming();
    // As simulate plays it: a failure would end the run, so no week keeps the state to undo.
    while (Continue(*g, WeekFailure::kStop) != ContinueResult::kCareerOver) ui.ClearLog();
    benchmark::DoNotOptimize(g->kariera.sezona);
    state.PauseTiming();
    // The season snapshots the career kept, one a season change (the first is kept when a
    // window or duxtool starts the career, which this loop does not).
    uintmax_t bytes = 0;
    int files = 0;
    for (const SnapshotEntry& e : ListSeasonSnapshots(*g)) {
      bytes += std::filesystem::file_size(e.file);
      ++files;
    }
    state.counters["snapshots"] = files;
    state.counters["snapshot_bytes"] = static_cast<double>(bytes);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SixteenSeasonCareer)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace dux
