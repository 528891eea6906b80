// A career whose files are kept in memory plays, saves and loads exactly as one whose files live
// on the disk, and its week is still all or nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/career_files.h"
#include "model/file_error.h"
#include "model/save_folder.h"
#include "model/save_game.h"
#include "model/value_encoding.h"
#include "support/career.h"
#include "support/disk_files.h"
#include "week/week.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

using testing::DiskFiles;

// The files as the career reads them, for the names the folder had at the career's start.
std::map<std::string, std::string> CareerFiles(const fs::path& folder,
                                               const std::vector<std::string>& names) {
  std::map<std::string, std::string> files;
  for (const std::string& name : names) {
    files[name] = CareerFileExists(folder / name) ? ReadFileBytes(folder / name) : "<none>";
  }
  return files;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& files) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

// Two careers of one seed, one with its files on the disk and one with them in memory.
struct TwoCareers {
  explicit TwoCareers(uint64_t seed) : on_disk(seed), in_memory(in_memory_dir.path()) {
    held.emplace(in_memory.g->paths.output());
    NewCareer(*in_memory.g, Text<4>("CZE1"), Text<8>("CZEHVEZD"), seed);
  }
  testing::Career on_disk;
  testing::TestDir in_memory_dir;
  testing::Career in_memory;
  std::optional<CareerFilesInMemory> held;
};

TEST(CareerInMemory, PlaysSavesAndLoadsAsACareerOnTheDisk) {
  TwoCareers c(21);
  const fs::path disk_save = c.on_disk.dir / "disk.sav";
  const fs::path memory_save = c.in_memory_dir / "memory.sav";
  // Past an autosave and through transfer days, national weeks and cup weeks.
  for (int week = 1; week <= 25; ++week) {
    SCOPED_TRACE(week);
    Continue(*c.on_disk.g);
    Continue(*c.in_memory.g);
    c.on_disk.ui.ClearLog();
    c.in_memory.ui.ClearLog();
    ASSERT_EQ(StateImage(*c.on_disk.g) == StateImage(*c.in_memory.g), true);
  }
  ASSERT_EQ(SaveImage(*c.on_disk.g) == SaveImage(*c.in_memory.g), true);

  // A save holds what memory changed, and brings the folder up to date with it.
  SaveGame(*c.on_disk.g, disk_save);
  SaveGame(*c.in_memory.g, memory_save);
  EXPECT_EQ(ReadFileBytes(disk_save) == ReadFileBytes(memory_save), true);
  const fs::path output = c.in_memory.g->paths.output();
  const auto flushed = DiskFiles(output);
  EXPECT_EQ(CareerFiles(output, Names(flushed)) == flushed, true);

  // Memory moves on past the save; loading the save puts back its world, not memory's.
  c.in_memory.Play(6);
  const std::string played_on = SaveImage(*c.in_memory.g);
  LoadGame(*c.in_memory.g, memory_save);
  LoadGame(*c.on_disk.g, disk_save);
  EXPECT_EQ(SaveImage(*c.in_memory.g) == SaveImage(*c.on_disk.g), true);
  EXPECT_EQ(SaveImage(*c.in_memory.g) == played_on, false);
  for (int week = 1; week <= 4; ++week) {
    Continue(*c.on_disk.g);
    Continue(*c.in_memory.g);
  }
  EXPECT_EQ(SaveImage(*c.on_disk.g) == SaveImage(*c.in_memory.g), true);
}

// Spoils every file of the career in memory at one step of the week, as a broken disk would
// spoil what the week reads after it.
class SpoilingFrontend : public HeadlessFrontend {
 public:
  void TraceStep(std::string_view step) override {
    HeadlessFrontend::TraceStep(step);
    if (!armed || step != at) return;
    armed = false;
    spoiled.clear();
    for (const std::string& name : names) {
      const fs::path file = output / name;
      if (!CareerFileExists(file)) continue;
      spoiled[name] = ReadFileBytes(file);
      WriteFileAtomic(file, "+?");
    }
  }
  // The week read nothing after the step: the files get their bytes back.
  void Mend() {
    for (const auto& [name, bytes] : spoiled) {
      if (ReadFileBytes(output / name) == "+?") WriteFileAtomic(output / name, bytes);
    }
    spoiled.clear();
  }
  fs::path output;
  std::vector<std::string> names;
  std::string at;
  bool armed = false;
  std::map<std::string, std::string> spoiled;
};

TEST(CareerInMemory, AFailedWeekPutsTheFilesInMemoryBack) {
  testing::Career c(11);
  SpoilingFrontend ui;
  ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  Game& g = *c.g;
  g.frontend = &ui;
  ui.output = g.paths.output();
  ui.names = Names(DiskFiles(ui.output));
  CareerFilesInMemory held(ui.output);
  // In the middle of the transfer day (between its two rounds of the market), before the week's
  // handler and after it.
  const char* steps[] = {"BYZ_2", "POKR_D1", "POKR_D2"};
  int undone = 0;
  for (int week = 1; week <= 45 && g.kariera.sezona == 1; ++week) {
    SCOPED_TRACE(week);
    const std::string state = StateImage(g);
    const auto files = CareerFiles(ui.output, ui.names);
    const auto disk = DiskFiles(ui.output);
    ui.at = steps[week % 3];
    ui.armed = true;
    try {
      Continue(g);
      ui.Mend();
    } catch (const FileError& e) {
      ++undone;
      EXPECT_NE(std::string(e.what()).find("nic se neztratilo"), std::string::npos) << e.what();
      EXPECT_EQ(StateImage(g) == state, true);
      EXPECT_EQ(CareerFiles(ui.output, ui.names) == files, true);
      EXPECT_EQ(DiskFiles(ui.output) == disk, true);
      // The same week plays when nothing spoils it.
      ui.armed = false;
      const int before = g.pozice;
      ASSERT_NO_THROW(Continue(g));
      EXPECT_GT(g.pozice, before);
    }
    ui.ClearLog();
  }
  EXPECT_GE(undone, 3);
}

}  // namespace
}  // namespace dux
