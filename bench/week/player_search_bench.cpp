// Benchmark of the player search over the whole generated world: every league, the user's from
// memory and every other from its club file, once per search. The target is under 200 ms.
#include <benchmark/benchmark.h>

#include "frontend/headless_frontend.h"
#include "season/new_career.h"
#include "support/test_dir.h"
#include "views/player_search.h"

namespace dux {
namespace {

struct SearchWorld {
  SearchWorld() {
    g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
    g->frontend = &ui;
    NewCareer(*g, Text<4>("CZE1"), Text<8>("CZEHVEZD"), 5);
  }
  testing::TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
};

// Every player of the world (the heaviest result: every row priced and formatted).
void BM_SearchWholeWorld(benchmark::State& state) {
  SearchWorld world;
  size_t rows = 0;
  for (auto _ : state) {
    std::vector<SearchRow> found = SearchPlayers(*world.g, SearchForm{});
    rows = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SearchWholeWorld)->Unit(benchmark::kMillisecond);

// A typical query: a part of a name, typed without diacritics, over every league.
void BM_SearchByName(benchmark::State& state) {
  SearchWorld world;
  SearchForm form;
  form.jcb = true;
  form.jm = "nov";
  size_t rows = 0;
  for (auto _ : state) {
    std::vector<SearchRow> found = SearchPlayers(*world.g, form);
    rows = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SearchByName)->Unit(benchmark::kMillisecond);

// Sorting the largest result that may be sorted.
void BM_SortFiveHundredRows(benchmark::State& state) {
  SearchWorld world;
  std::vector<SearchRow> all = SearchPlayers(*world.g, SearchForm{});
  all.resize(std::min(all.size(), kMaxSortedRows));
  for (auto _ : state) {
    std::vector<SearchRow> rows = all;
    SortSearchRows(rows, SearchOrder::kQuality);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_SortFiveHundredRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dux
