// Match engine speed: quick matches, and watched matches with commentary but without pauses.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/commentary_keys.h"
#include "engine/match_day.h"
#include "frontend/headless_frontend.h"
#include "model/game.h"
#include "model/value_encoding.h"
#include "support/club_factory.h"
#include "support/test_dir.h"

namespace dux {
namespace {

constexpr const char* kPosts = "BOOOOZZZZUUBOZZUOZ";

void WritePhrases(const std::filesystem::path& file) {
  ValueWriter w;
  w.WriteText("komentar");
  w.WriteNumber(1);
  for (size_t k = 0; k < kCommentaryKeys.size(); ++k) {
    const std::string key(kCommentaryKeys[k]);
    const std::string names = kCommentaryNameKinds[k].size() == 2 ? " %s a %s4 " : " %s2 ";
    w.WriteText(key);
    for (int i = 0; i < 4; ++i) w.WriteText(key + names + std::to_string(i));
    w.WriteText("end");
  }
  std::filesystem::create_directories(file.parent_path());
  WriteFileAtomic(file, w.bytes());
}

// The user's club plays the home side unless `users_match` is false: his matches are also kept
// for their replay, most matches of a career are the computer clubs'. Each match starts with the
// copy of the two clubs into the match slots, as every competition makes it; with `match_alone`
// the time is PlayMatch's alone (the benchmark then uses manual time).
void PlayMatches(benchmark::State& state, bool watched, bool users_match = true,
                 bool match_alone = false) {
  testing::TestDir dir;
  WritePhrases(dir / "data/komentar.dux");
  HeadlessFrontend frontend;
  auto g = NewGame();
  g->paths = GamePaths(dir.path());
  g->frontend = &frontend;
  g->tyden = "l";
  g->kolo = 10;
  g->aktliga.uroven = 1;
  g->aktliga.pocettymu = 16;
  g->kariera.sezona = 1;
  Ttym home = testing::MakeClub("DOM", kPosts, 32);
  Ttym away = testing::MakeClub("HOS", kPosts, 30);
  for (Ttym* club : {&home, &away}) {
    for (int i = 1; i <= 18; ++i) club->hraci[i].cena = 100000;
  }
  g->tymy[1] = users_match ? home : testing::MakeClub("UZI", kPosts, 30);
  g->vastym = 1;
  g->engine.sledovatzapasy = watched;
  int64_t goals = 0;
  for (auto _ : state) {
    g->aktzapas = g->prazdnyzapas;
    g->zapastymy[1] = home;
    g->zapastymy[2] = away;
    if (watched) frontend.recorded_match().Clear();
    // The log keeps every match played for the tests; grown over a million matches it would
    // measure the allocator, not the match.
    frontend.ClearLog();
    const auto start = std::chrono::steady_clock::now();
    PlayMatch(*g);
    if (match_alone) {
      state.SetIterationTime(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    goals += g->aktzapas.strana[1].goly + g->aktzapas.strana[2].goly;
  }
  state.counters["matches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["goals/match"] =
      static_cast<double>(goals) / static_cast<double>(state.iterations());
}

void BM_QuickMatch(benchmark::State& state) {
  PlayMatches(state, false);
}
void BM_QuickMatchOfComputerClubs(benchmark::State& state) {
  PlayMatches(state, false, false);
}
void BM_WatchedMatchWithCommentary(benchmark::State& state) {
  PlayMatches(state, true);
}
// The two quick matches without the copy of two 95 KB clubs into the match slots, a few
// microseconds of the figures above that belong to the competition's handler.
void BM_QuickMatchAlone(benchmark::State& state) {
  PlayMatches(state, false, true, true);
}
void BM_QuickMatchOfComputerClubsAlone(benchmark::State& state) {
  PlayMatches(state, false, false, true);
}

BENCHMARK(BM_QuickMatch);
BENCHMARK(BM_QuickMatchOfComputerClubs);
BENCHMARK(BM_WatchedMatchWithCommentary);
BENCHMARK(BM_QuickMatchAlone)->UseManualTime();
BENCHMARK(BM_QuickMatchOfComputerClubsAlone)->UseManualTime();

}  // namespace
}  // namespace dux
