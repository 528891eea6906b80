// Fuzzes the save loader with whole saves: any bytes as a save are either refused with a SaveError
// naming a byte inside the file, or read whole; a save that is read loads into a game whose own
// save is read again, and a refused one leaves the running game and its folder untouched. The
// input's checksum is put right first, as a player who edits a save and seals it again would, so
// that changes reach the checks of the state behind it. Everything happens in memory and in a
// folder on a memory file system where there is one, so the disk never slows the search.
// A save is a megabyte of values, so this target reads a few inputs a second: the state part by
// part is searched by save_game, this one keeps the file's frame and the load's all-or-nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "model/save_game.h"
#include "model/value_encoding.h"

namespace {

namespace fs = std::filesystem;
using dux::fuzz::Check;

constexpr int8_t kRunningMark = 33;
constexpr std::string_view kRunningFile = "running";

// The running career the loads try to replace: its position and one file of its folder.
dux::Game& Running() {
  static const dux::fuzz::FuzzDir dir("save", dux::fuzz::Storage::kMemory);
  static const std::unique_ptr<dux::Game> g = [] {
    auto game = dux::NewGame();
    game->paths = dux::GamePaths(dir.path(), dir.path() / "career");
    fs::create_directories(game->paths.output());
    return game;
  }();
  return *g;
}

void MarkRunning(dux::Game& g) {
  g.pozice = kRunningMark;
  dux::WriteFileAtomic(g.paths.output("mark.dux"), kRunningFile);
}

bool StillRunning(const dux::Game& g) {
  return g.pozice == kRunningMark && dux::ReadFileBytes(g.paths.output("mark.dux")) == kRunningFile;
}

void Run(std::string_view input) {
  dux::Game& g = Running();
  static bool marked = false;
  if (!marked) MarkRunning(g);
  marked = true;

  std::string image(input);
  dux::ResealSaveImage(image);
  try {
    dux::LoadGameImage(g, image, "input.sav");
  } catch (const dux::SaveError& e) {
    Check(e.offset() <= image.size());
    Check(StillRunning(g));
    return;
  } catch (const dux::FileError&) {
    Check(StillRunning(g));
    return;
  }
  // Read whole: the game it gave saves and reads again.
  const std::string again = dux::SaveImage(g);
  dux::CheckSaveImage(again, "again.sav");
  MarkRunning(g);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
