// LoadClub and ReplaceClub on a league-sized club file: 24 clubs of 30 players.
#include <benchmark/benchmark.h>

#include <string>

#include "model/club_file.h"
#include "support/club_factory.h"
#include "support/test_dir.h"

namespace dux {
namespace {

constexpr int kClubs = 24;
const std::string kFullSquad = "BOOOOZZZZUUBOZUBOOOOZZZZUUBOZU";

std::string Key(int i) {
  return "K" + std::to_string(i);
}

// A fresh club file in its own folder for one benchmark.
struct LeagueFile {
  LeagueFile() {
    std::vector<Ttym> clubs;
    for (int i = 1; i <= kClubs; ++i)
      clubs.push_back(testing::MakeClub(Key(i), kFullSquad, 40 + i));
    WriteClubFile(path, clubs);
  }
  testing::TestDir dir;
  std::filesystem::path path = dir / "CZE1tymy.dux";
};

// Argument: the place of the club in the file (1, 12, 24).
void BM_LoadClub(benchmark::State& state) {
  LeagueFile file;
  const Text<8> key = Key(static_cast<int>(state.range(0)));
  Ttym club;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadClub(file.path, key, club));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LoadClub)->Arg(1)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

// Replaces the middle club, alternately with 30 and 25 players, so the file changes size.
void BM_ReplaceClub(benchmark::State& state) {
  LeagueFile file;
  const Ttym full = testing::MakeClub(Key(12), kFullSquad, 60);
  const Ttym smaller = testing::MakeClub(Key(12), kFullSquad.substr(0, 25), 61);
  bool flip = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReplaceClub(file.path, flip ? full : smaller));
    flip = !flip;
  }
  state.SetLabel(std::to_string(std::filesystem::file_size(file.path)) + " bytes");
}
BENCHMARK(BM_ReplaceClub)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dux
