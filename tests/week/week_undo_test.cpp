// A week is all or nothing: a write that fails anywhere in it leaves the game and the career's
// files exactly as the week found them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "model/file_error.h"
#include "model/save_game.h"
#include "model/value_encoding.h"
#include "support/career.h"
#include "week/week.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

// Blocks every rewrite of the career's files from the `arm_at`-th step of the week on: a folder
// in place of each file's temporary name (and of the shared one the club files are rewritten
// through) makes the write fail as a full disk would, whoever runs the program (permissions do
// not stop root).
class FailingFrontend : public HeadlessFrontend {
 public:
  void TraceStep(std::string_view step) override {
    HeadlessFrontend::TraceStep(step);
    if (arm_at == 0 || ++steps != arm_at) return;
    for (const fs::directory_entry& e : fs::directory_iterator(output)) {
      if (e.is_regular_file()) fs::create_directory(e.path().string() + ".tmp");
    }
    fs::create_directory(output / "pomocny.sbr");
  }
  fs::path output;
  int arm_at = 0;
  int steps = 0;
};

std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    files[e.path().filename().string()] =
        e.is_regular_file() ? ReadFileBytes(e.path()) : "<folder>";
  return files;
}

TEST(AllOrNothingWeek, AFailedWriteLeavesTheGameAndItsFilesAsTheWeekFoundThem) {
  testing::Career c(11, "CZE1", "CZEHVEZD");
  FailingFrontend ui;
  ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  ui.output = c.g->paths.output();
  Game& g = *c.g;
  g.frontend = &ui;
  int undone = 0;
  for (int week = 1; week <= 60 && g.kariera.sezona == 1; ++week) {
    SCOPED_TRACE(week);
    const std::string state = StateImage(g);
    const auto files = FolderBytes(ui.output);
    ui.arm_at = 1 + week % 3;
    ui.steps = 0;
    try {
      Continue(g);
      // Nothing this week rewrote a file after the blocking step: the blocks go, the week stays.
      for (const auto& [name, bytes] : FolderBytes(ui.output)) {
        if (bytes == "<folder>") fs::remove(ui.output / name);
      }
    } catch (const FileError& e) {
      ++undone;
      EXPECT_NE(std::string(e.what()).find("nic se neztratilo"), std::string::npos) << e.what();
      EXPECT_EQ(StateImage(g) == state, true);
      EXPECT_EQ(FolderBytes(ui.output) == files, true);
      EXPECT_FALSE(fs::exists(ui.output.string() + ".zaloha"));
      // With the disk writable again the same week plays.
      ui.arm_at = 0;
      const int before = g.pozice;
      ASSERT_NO_THROW(Continue(g));
      EXPECT_GT(g.pozice, before);
    }
  }
  EXPECT_GE(undone, 3);
}

}  // namespace
}  // namespace dux
