// Benchmark of one transfer day over the whole world: both market passes of every club of the
// user's league (with the other leagues' club files they read and write) and one step of every
// open deal, on a round when every calendar fires.
#include <benchmark/benchmark.h>

#include "frontend/headless_frontend.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "transfers/club_market.h"
#include "week/week.h"

namespace dux {
namespace {

void BM_TransferDay(benchmark::State& state, const char* league, const char* club) {
  testing::TestDir dir;
  HeadlessFrontend ui;
  ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  auto g = NewGame();
  g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
  g->frontend = &ui;
  NewCareer(*g, Text<4>(league), Text<8>(club), 7);
  g->automat = 1;
  // Four rounds played, so the table and the money of a running season are in place.
  while (g->kolo <= 4) Continue(*g);
  ui.ClearLog();
  // The tenth round just played: the trading, money-counter and wage calendars all fire.
  g->kolo = 11;
  g->tyden = "l";
  for (auto _ : state) {
    TransferDay(*g);
    ui.ClearLog();
    benchmark::DoNotOptimize(g->tymy[1].penize);
  }
  state.counters["transfers"] = g->trh.pocetobchodu;
}
BENCHMARK_CAPTURE(BM_TransferDay, CZE1, "CZE1", "CZEHVEZD")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TransferDay, ENG1, "ENG1", "ENGMANAL")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dux
