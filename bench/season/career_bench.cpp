// Benchmark of a whole career: sixteen seasons of the Czech first league in the generated world,
// headless, as `duxtool simulate` plays them: every competition with every season change, or
// the automatic mode's league rounds alone; the career's files in memory, or on the disk as a
// career without them keeps them. Wall time and peak memory of the same career from the command
// line: bench/paired_career.sh, or
// /usr/bin/time -v duxtool simulate --league CZE1 --club CZEHVEZD --seasons 16 [--auto].
// Its counters give the size of the season snapshots the career kept.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "club/stadium.h"
#include "frontend/headless_frontend.h"
#include "model/background_writes.h"
#include "model/career_files.h"
#include "model/fixed_files.h"
#include "model/heap_reuse.h"
#include "model/season_snapshot.h"
#include "season/new_career.h"
#include "season/season_end.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "week/week.h"

namespace dux {
namespace {

constexpr int kSeasons = 16;

// A new career of the Czech first league in a folder of its own, its files held in memory from
// before it starts when `in_memory`.
struct BenchCareer {
  BenchCareer(bool in_memory, uint64_t seed) {
    ReuseLargeBlocks();  // as the programs that play careers do
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
    g->frontend = &ui;
    if (in_memory) {
      held.emplace(g->paths.output());
      fixed.emplace(g->paths);
    }
    NewCareer(*g, Text<4>("CZE1"), Text<8>("CZEHVEZD"), seed);
  }

  testing::TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
  std::optional<CareerFilesInMemory> held;
  std::optional<FixedFilesInMemory> fixed;
};

// Arguments: the automatic mode (0 or 1) and the files in memory (0 or 1).
void BM_SixteenSeasonCareer(benchmark::State& state) {
  const bool automatic = state.range(0) != 0;
  const bool in_memory = state.range(1) != 0;
  uint64_t seed = 5;
  int64_t weeks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchCareer c(in_memory, seed++);
    HeadlessFrontend& ui = c.ui;
    const std::unique_ptr<Game>& g = c.g;
    g->automat = automatic ? 1 : 0;
    state.ResumeTiming();
    // As simulate plays it: a failure would end the run, so no week keeps the state to undo.
    if (automatic) {
      for (int season = 1; season <= kSeasons; ++season) {
        while (g->kolo <= LeagueRounds(g->aktliga)) {
          ManageStadiumAutomatically(*g);
          Continue(*g, WeekFailure::kStop);
          ui.ClearLog();
          ++weeks;
        }
        if (season < kSeasons) EndSeason(*g);  // the automatic mode plays no season-end week
      }
    } else {
      while (true) {
        ManageStadiumAutomatically(*g);
        const ContinueResult result = Continue(*g, WeekFailure::kStop);
        ui.ClearLog();
        ++weeks;
        if (result == ContinueResult::kCareerOver) break;
      }
    }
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
  state.counters["weeks"] = static_cast<double>(weeks);
}
BENCHMARK(BM_SixteenSeasonCareer)
    ->ArgNames({"auto", "in_memory"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Every week of two seasons of the generated world as the game's window plays them: each week
// kept for its undo, the career's files in memory, autosaves and snapshots written in the
// background. Its counters give the median, the 90th percentile and the slowest week and the
// season change, in milliseconds.
void BM_WindowWeeks(benchmark::State& state) {
  std::vector<double> weeks;
  double change = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchCareer c(true, 11);
    // After the career: its end waits for the last write before the career's folder goes.
    BackgroundWrites background;
    HeadlessFrontend& ui = c.ui;
    const std::unique_ptr<Game>& g = c.g;
    g->nastaveni.autosave = true;
    state.ResumeTiming();
    for (int season = 1; season <= 2;) {
      ManageStadiumAutomatically(*g);
      const auto start = std::chrono::steady_clock::now();
      const ContinueResult result = Continue(*g);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      ui.ClearLog();
      if (result == ContinueResult::kNewSeason) {
        change = std::max(change, ms);
        ++season;
      } else {
        weeks.push_back(ms);
      }
      if (result == ContinueResult::kCareerOver) break;
    }
  }
  std::sort(weeks.begin(), weeks.end());
  const auto at = [&weeks](double share) {
    return weeks.empty() ? 0.0 : weeks[static_cast<size_t>(share * double(weeks.size() - 1))];
  };
  state.counters["weeks"] = static_cast<double>(weeks.size());
  state.counters["median_ms"] = at(0.5);
  state.counters["p90_ms"] = at(0.9);
  state.counters["slowest_ms"] = at(1.0);
  state.counters["season_change_ms"] = change;
}
BENCHMARK(BM_WindowWeeks)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace dux
