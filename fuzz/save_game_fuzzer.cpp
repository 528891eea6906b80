// Fuzzes the save loader: any bytes as a save are either refused with a SaveError naming a byte
// inside the file, or read whole; a save that is read loads into a game whose own save is read
// again, and a refused one leaves the running game and its folder untouched.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "model/file_error.h"
#include "model/save_game.h"
#include "model/value_encoding.h"

namespace {

namespace fs = std::filesystem;

void Check(bool ok) {
  if (!ok) std::abort();
}

// One folder per fuzzing process, removed when it ends.
struct FuzzDir {
  FuzzDir() : path(fs::temp_directory_path() / ("dux_fuzz_save_" + std::to_string(getpid()))) {
    fs::create_directories(path / "career" / "output");
    std::ofstream(path / "career" / "output" / "mark.dux") << "running";
  }
  ~FuzzDir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

FuzzDir& Dir() {
  static FuzzDir dir;
  return dir;
}

void Run(std::string_view input) {
  const fs::path file = Dir().path / "input.sav";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(input.data(), static_cast<std::streamsize>(input.size()));

  auto g = dux::NewGame();
  g->paths = dux::GamePaths(Dir().path, Dir().path / "career");
  g->pozice = 33;
  try {
    dux::LoadGame(*g, file);
  } catch (const dux::SaveError& e) {
    Check(e.offset() <= input.size());
    Check(g->pozice == 33);
    Check(dux::ReadFileBytes(g->paths.output("mark.dux")) == "running");
    return;
  } catch (const dux::FileError&) {
    Check(g->pozice == 33);
    return;
  }
  // Read whole: the game it gave saves and reads again.
  const std::string again = dux::SaveImage(*g);
  dux::CheckSaveImage(again, "again.sav");
  // Put the running career back for the next input.
  fs::remove_all(g->paths.output());
  fs::create_directories(g->paths.output());
  std::ofstream(g->paths.output("mark.dux")) << "running";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
