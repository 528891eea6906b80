// Benchmarks of the week: a league round and a whole season of a 16-club league, headless.
#include <benchmark/benchmark.h>

#include "services/lineup.h"
#include "support/league_fixture.h"
#include "week/week.h"

namespace dux {
namespace {

void BM_WholeSeason(benchmark::State& state) {
  uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    testing::LeagueFixture f(16, seed++);
    f.ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    state.ResumeTiming();
    while (Continue(*f.g) == ContinueResult::kWeekPlayed) {
    }
    benchmark::DoNotOptimize(f.g->tymy[1].body);
  }
}
BENCHMARK(BM_WholeSeason)->Unit(benchmark::kMillisecond);

void BM_LeagueWeek(benchmark::State& state) {
  testing::LeagueFixture f(16, 3);
  f.ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  Game& g = *f.g;
  g.automat = 1;  // every week a league round
  for (auto _ : state) {
    if (g.kolo > 30) g.kolo = 1;
    Continue(g);
  }
}
BENCHMARK(BM_LeagueWeek)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dux
