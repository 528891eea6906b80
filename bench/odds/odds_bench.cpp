// The odds' speed: the pre-match odds of a window (5,000 quick matches) and the season's outlook
// (1,000 runs of a whole season from its first round).
#include <benchmark/benchmark.h>

#include "odds/match_odds.h"
#include "odds/season_outlook.h"
#include "support/league_fixture.h"

namespace dux {
namespace {

void BM_PreMatchOdds(benchmark::State& state) {
  testing::LeagueFixture f(16);
  Game& g = *f.g;
  g.tyden = "l";
  for (auto _ : state) {
    const MatchOdds odds = PlayMatchOdds(g, g.tymy[1], g.tymy[2], kOddsRuns, kOddsSeed);
    benchmark::DoNotOptimize(odds.home_wins);
  }
  state.counters["matches/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kOddsRuns, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PreMatchOdds)->Unit(benchmark::kMillisecond);

// A league of `clubs` from its first round: (clubs - 1) * clubs matches a run.
void BM_SeasonOutlook(benchmark::State& state) {
  const int clubs = static_cast<int>(state.range(0));
  testing::LeagueFixture f(clubs);
  for (auto _ : state) {
    const SeasonOutlook o = PlaySeasonOutlook(*f.g, kOutlookRuns, kOutlookSeed);
    benchmark::DoNotOptimize(o.clubs.front().title);
  }
  state.counters["matches/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kOutlookRuns * clubs * (clubs - 1),
      benchmark::Counter::kIsRate);
}
// Its runs are shared between the cores: the wall time is what a player waits.
BENCHMARK(BM_SeasonOutlook)
    ->Arg(16)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace dux
