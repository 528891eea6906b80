// Benchmarks of saved games: saving and loading a career of the generated world in week 20.
#include <benchmark/benchmark.h>

#include <optional>

#include "frontend/headless_frontend.h"
#include "model/career_files.h"
#include "model/folder_snapshot.h"
#include "model/heap_reuse.h"
#include "model/save_game.h"
#include "model/season_snapshot.h"
#include "model/value_encoding.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "week/week.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

struct Week20 {
  Week20() {
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    g->paths = GamePaths(DUX_GAMEDATA_DIR, dir / "career");
    g->frontend = &ui;
    g->nastaveni.autosave = false;
    NewCareer(*g, "CZE1", "CZEHVEZD", 2001);
    for (int week = 0; week < 20; ++week) {
      Continue(*g);
      ui.ClearLog();
    }
    file = dir / "week20.sav";
    SaveGame(*g, file);
  }
  testing::TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
  fs::path file;
};

Week20& Career() {
  static Week20 career;
  return career;
}

void SetSize(benchmark::State& state) {
  state.counters["bytes"] = static_cast<double>(fs::file_size(Career().file));
}

// The save's bytes built in memory: the state sections and the archived files.
void BM_SaveImage(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SaveImage(*Career().g));
  SetSize(state);
}
BENCHMARK(BM_SaveImage)->Unit(benchmark::kMillisecond);

// What every week keeps to undo itself with: the state image, without the career's files.
void BM_StateImage(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(StateImage(*Career().g));
  state.counters["bytes"] = static_cast<double>(StateImage(*Career().g).size());
}
BENCHMARK(BM_StateImage)->Unit(benchmark::kMillisecond);

// What every week keeps to undo its files with: a hard link to every file of the career folder
// (and their removal), or, with the files in memory, a copy of the list of their shared bytes.
void BM_WeekFilesUndo(benchmark::State& state) {
  const fs::path output = Career().g->paths.output();
  std::optional<CareerFilesInMemory> held;
  if (state.range(0) != 0) held.emplace(output);
  for (auto _ : state) {
    if (held) {
      CareerFilesUndo undo(output);
      benchmark::DoNotOptimize(undo.held());
    } else {
      FolderSnapshot files(output);
      benchmark::DoNotOptimize(&files);
    }
  }
}
BENCHMARK(BM_WeekFilesUndo)->ArgName("in_memory")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole save command: the image, the temporary file, fsync and the rename.
void BM_SaveGame(benchmark::State& state) {
  for (auto _ : state) SaveGame(*Career().g, Career().file);
  SetSize(state);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

// Reading and checking a save, as the list of saves does for every entry.
void BM_CheckSave(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CheckSave(Career().file));
  SetSize(state);
}
BENCHMARK(BM_CheckSave)->Unit(benchmark::kMillisecond);

// The whole load: read and check into a fresh game, write the career files durably, swap the
// folders and read the state into the running game.
void BM_LoadGame(benchmark::State& state) {
  ReuseLargeBlocks();  // as the programs that play careers do
  HeadlessFrontend ui;
  auto g = NewGame();
  g->paths = GamePaths(DUX_GAMEDATA_DIR, Career().dir / "loaded");
  g->frontend = &ui;
  for (auto _ : state) LoadGame(*g, Career().file);
  SetSize(state);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

// The season snapshot the season change keeps: the save image, packed, written durably.
void BM_SeasonSnapshot(benchmark::State& state) {
  for (auto _ : state) WriteSeasonSnapshot(*Career().g);
  const fs::path file =
      SnapshotPath(Career().g->paths, Career().g->archiv.vetev, Career().g->kariera.sezona);
  state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_SeasonSnapshot)->Unit(benchmark::kMillisecond);

// Reading a snapshot back and checking the save inside, as the list and a replay do.
void BM_ReadSeasonSnapshot(benchmark::State& state) {
  WriteSeasonSnapshot(*Career().g);
  const fs::path file =
      SnapshotPath(Career().g->paths, Career().g->archiv.vetev, Career().g->kariera.sezona);
  for (auto _ : state) benchmark::DoNotOptimize(ReadSnapshotSave(file));
}
BENCHMARK(BM_ReadSeasonSnapshot)->Unit(benchmark::kMillisecond);

// The change of season as the continue command makes it: the autosave, the season's end and
// the new season, and the new season's snapshot.
void BM_SeasonChange(benchmark::State& state) {
  ReuseLargeBlocks();  // as the programs that play careers do
  static const fs::path season_end = [] {
    Week20& c = Career();
    auto g = NewGame();
    HeadlessFrontend ui;
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    g->paths = GamePaths(DUX_GAMEDATA_DIR, c.dir / "season_end");
    g->frontend = &ui;
    LoadGame(*g, c.file);
    while (Continue(*g) == ContinueResult::kWeekPlayed) ui.ClearLog();
    const fs::path file = c.dir / "season_end.sav";
    SaveGame(*g, file);
    return file;
  }();
  HeadlessFrontend ui;
  ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  auto g = NewGame();
  g->paths = GamePaths(DUX_GAMEDATA_DIR, Career().dir / "season_change");
  g->frontend = &ui;
  for (auto _ : state) {
    state.PauseTiming();
    LoadGame(*g, season_end);
    ui.ClearLog();
    state.ResumeTiming();
    Continue(*g);
  }
}
BENCHMARK(BM_SeasonChange)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace dux
