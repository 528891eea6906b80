// Opening the market screens in the middle of a season of the generated world: the domestic
// market as the clubs left it and with every club listing ten players, the European market,
// the user's deals and the transfer list; each window is built, shown and painted once per
// iteration (QT_QPA_PLATFORM=offscreen).
#include <benchmark/benchmark.h>

#include <memory>

#include "frontend/headless_frontend.h"
#include "model/squad.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "transfers/auto_manager.h"
#include "transfers/user_market.h"
#include "ui/kit/picture_source.h"
#include "ui/screens/market_screens.h"
#include "week/week.h"
#include "window_bench.h"

namespace dux {
namespace {

struct MidSeason {
  MidSeason() {
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    ui.SetPolicy([this](const DialogRequest& r) { return AutoTransferAnswer(*g, r.buttons); });
    g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
    g->frontend = &ui;
    NewCareer(*g, Text<4>::FromRaw("CZE1"), Text<8>::FromRaw("CZEHVEZD"), 11);
    while (g->kolo < 16 && Continue(*g) == ContinueResult::kWeekPlayed) ui.ClearLog();
  }
  testing::TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
  PictureSource source{DUX_GAMEDATA_DIR};
};

MidSeason& TheSeason() {
  static MidSeason season;
  return season;
}

template <typename Make>
void Open(benchmark::State& state, Make make) {
  OpenWindow(state, TheSeason(), make);
}

void BM_DomesticMarket(benchmark::State& state) {
  state.counters["rows"] = static_cast<double>(DomesticMarket(*TheSeason().g).size());
  Open(state, [](MidSeason& s) { return std::make_unique<Ttrhf>(s.source, *s.g, false); });
}
void BM_DomesticMarketFull(benchmark::State& state) {
  // Every club lists ten players: the most the market can hold.
  MidSeason& s = TheSeason();
  auto saved = std::make_unique<decltype(s.g->tymy)>(s.g->tymy);
  for (int c = 1; c <= s.g->aktliga.pocettymu; ++c) {
    Ttym& club = s.g->tymy[c];
    for (int i = 1; i <= kMaxOffers; ++i) {
      Tnabidka& l = club.prodeje[i];
      if (l.stav != 0) continue;
      l.hrac = club.hraci[std::min(i + 11, PlayerCount(club))].jmeno;
      l.castka = 1000000 + i;
      l.stav = 1;
    }
  }
  state.counters["rows"] = static_cast<double>(DomesticMarket(*s.g).size());
  Open(state, [](MidSeason& m) { return std::make_unique<Ttrhf>(m.source, *m.g, false); });
  s.g->tymy = *saved;
}
void BM_EuropeanMarket(benchmark::State& state) {
  state.counters["rows"] = ShortlistCount(*TheSeason().g);
  Open(state, [](MidSeason& s) { return std::make_unique<Ttrhf>(s.source, *s.g, true); });
}
void BM_Deals(benchmark::State& state) {
  Open(state,
       [](MidSeason& s) { return std::make_unique<Tobchodyf>(s.source, *s.g, s.g->vastym); });
}
void BM_TransferList(benchmark::State& state) {
  Open(state, [](MidSeason& s) { return std::make_unique<Tprestf>(s.source, *s.g); });
}
BENCHMARK(BM_DomesticMarket)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DomesticMarketFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EuropeanMarket)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Deals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dux
