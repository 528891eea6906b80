// Fuzzes the save loader part by part: the input's first byte picks a career loaded from a real
// save and a state section or block of a save, the rest are that part's values. They are read
// into the career exactly as a load reads that part, and the state is checked as a whole as a
// load checks it: the part is either refused with a SaveError naming a byte inside it, or read
// whole, and then the part the game saves of it reads again and saves the same bytes.
// A whole save is a megabyte of values: reading one costs an input a hundred times more than
// reading a part, so save_image keeps the file's frame (header, career files, blocks, checksum)
// and the load's all-or-nothing, and this target searches the state behind them.
// The seeds are the parts of those careers; after a change of the layout they are written anew
// with `DUX_SAVE_PART_SEEDS=fuzz/corpus/save_game build/sanitize/fuzz/fuzz_save_game -runs=0`.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "model/game.h"
#include "model/save_game.h"
#include "model/value_encoding.h"

#ifndef DUX_SAVE_BASES
#error "DUX_SAVE_BASES names the folder of the saves the parts are read into"
#endif

namespace {

namespace fs = std::filesystem;
using dux::fuzz::Check;

// A career that goes back to its loaded state before every input. It lies in a private mapping
// of a memory file that holds the loaded state, so dropping the pages an input wrote restores
// it: a game is eighteen megabytes, and copying it back would cost more than reading a part.
// Nothing the mapped game points to may change under a restored page, and the leak checker does
// not look into the mapping: so it holds no paths and no commentary, and its one part on the heap,
// the kept matches, is kept beside it, copied in by Restored() and freed by Release().
class SnapshotGame {
 public:
  SnapshotGame(std::string name, std::string_view save) : name_(std::move(name)) {
    static const dux::fuzz::FuzzDir dir("save_game", dux::fuzz::Storage::kMemory);
    auto loaded = dux::NewGame();
    loaded->paths = dux::GamePaths(dir.path(), dir.path() / "career");
    dux::LoadGameImage(*loaded, save, "base.sav");
    archived_ = dux::ArchivedFileNames(*loaded);

    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    size_ = (sizeof(dux::Game) + page - 1) / page * page;
    const int fd = memfd_create("dux_fuzz_game", 0);
    Check(fd >= 0 && ftruncate(fd, static_cast<off_t>(size_)) == 0);
    void* shared = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    Check(shared != MAP_FAILED);
    game_ = new (shared) dux::Game();
    dux::RestoreStateImage(*game_, dux::StateImage(*loaded));
    kept_ = std::move(game_->archiv.zapasy);
    Release();
    // The same address from now on, so the pages written from here are the input's own.
    Check(mmap(shared, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd, 0) == shared);
    close(fd);
    Check(dux::StateImage(Restored()) == dux::StateImage(*loaded));
    const int8_t week = game_->pozice;
    game_->pozice = static_cast<int8_t>(week + 1);
    Check(Restored().pozice == week);
    Release();
  }
  SnapshotGame(const SnapshotGame&) = delete;
  SnapshotGame& operator=(const SnapshotGame&) = delete;
  ~SnapshotGame() { Release(); }

  dux::Game& Restored() {
    Release();
    Check(madvise(game_, size_, MADV_DONTNEED) == 0);
    game_->archiv.zapasy = kept_;
    return *game_;
  }
  // Frees what the game holds on the heap; every input ends with it.
  void Release() { std::vector<std::string>().swap(game_->archiv.zapasy); }
  // The career files a save of the loaded career archives.
  const std::vector<std::string>& archived() const { return archived_; }
  const std::string& name() const { return name_; }  // its save's, without the extension

 private:
  std::string name_;
  dux::Game* game_ = nullptr;
  size_t size_ = 0;
  std::vector<std::string> archived_;
  std::vector<std::string> kept_;  // the loaded career's kept matches
};

std::vector<std::unique_ptr<SnapshotGame>>& Careers() {
  static std::vector<std::unique_ptr<SnapshotGame>> careers = [] {
    std::vector<fs::path> saves;
    for (const auto& entry : fs::directory_iterator(DUX_SAVE_BASES)) {
      if (entry.path().extension() == ".sav") saves.push_back(entry.path());
    }
    std::sort(saves.begin(), saves.end());
    Check(!saves.empty());
    std::vector<std::unique_ptr<SnapshotGame>> loaded;
    for (const fs::path& save : saves) {
      loaded.push_back(
          std::make_unique<SnapshotGame>(save.stem().string(), dux::ReadFileBytes(save)));
    }
    return loaded;
  }();
  return careers;
}

void Run(std::string_view input) {
  if (input.empty()) return;
  auto& careers = Careers();
  const size_t parts = dux::SavePartCount();
  const size_t choice = static_cast<uint8_t>(input[0]) % (parts * careers.size());
  SnapshotGame& career = *careers[choice / parts];
  const size_t part = choice % parts;
  const std::string_view values = input.substr(1);

  struct Released {
    SnapshotGame& career;
    ~Released() { career.Release(); }
  } released{career};
  dux::Game& g = career.Restored();
  try {
    dux::ReadSavePart(g, part, values, career.archived(), "input.sav");
  } catch (const dux::SaveError& e) {
    Check(e.offset() <= values.size());
    return;
  }
  // Read whole: what the game saves of the part reads again into the career and saves alike.
  const std::string again = dux::SavePartValues(g, part);
  dux::Game& fresh = career.Restored();
  dux::ReadSavePart(fresh, part, again, career.archived(), "again.sav");
  Check(dux::SavePartValues(fresh, part) == again);
}

// Above this a part's seed is its first kSeedPrefix bytes: its records are read and the seed is
// refused at its end, while a whole part of that size would slow every input made from it.
constexpr size_t kLargestWholeSeed = 32 * 1024;
constexpr size_t kSeedPrefix = 10 * 1024;

void WriteSeeds(const fs::path& folder) {
  auto& careers = Careers();
  const size_t parts = dux::SavePartCount();
  fs::create_directories(folder);
  for (size_t c = 0; c < careers.size(); ++c) {
    for (size_t part = 0; part < parts; ++part) {
      std::string values = dux::SavePartValues(careers[c]->Restored(), part);
      careers[c]->Release();
      if (values.size() > kLargestWholeSeed) values.resize(kSeedPrefix);
      char number[8];
      std::snprintf(number, sizeof number, "%02zu", part);
      dux::WriteFileAtomic(folder / (careers[c]->name() + "_part" + number),
                           static_cast<char>(c * parts + part) + values);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("DUX_SAVE_PART_SEEDS")) WriteSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
