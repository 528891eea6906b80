// What every fuzzer of the file layer shares: a check that stops the run, a folder of its own for
// the files it writes, and the input cut into the parts a target needs.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "model/file_error.h"
#include "model/value_encoding.h"

namespace dux::fuzz {

// libFuzzer keeps the input that made the process abort.
inline void Check(bool ok) {
  if (!ok) std::abort();
}

// Where a fuzzer's folder lies: the system's temporary folder, or a memory file system where the
// machine has one, so that a target writing files on every input is not held up by the disk.
enum class Storage { kTemporary, kMemory };

inline std::filesystem::path FuzzRoot(Storage storage) {
  std::error_code ec;
  if (storage == Storage::kMemory && std::filesystem::is_directory("/dev/shm", ec) &&
      ::access("/dev/shm", W_OK) == 0)
    return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// One folder per fuzzing process, removed when it ends, so that parallel runs never share files.
class FuzzDir {
 public:
  explicit FuzzDir(std::string_view name, Storage storage = Storage::kTemporary)
      : path_(FuzzRoot(storage) /
              ("dux_fuzz_" + std::string(name) + "_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~FuzzDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FuzzDir(const FuzzDir&) = delete;
  FuzzDir& operator=(const FuzzDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A file of the folder holding exactly these bytes.
  std::filesystem::path Put(std::string_view file, std::string_view bytes) const {
    const std::filesystem::path p = path_ / file;
    WriteFileAtomic(p, bytes);
    return p;
  }

 private:
  std::filesystem::path path_;
};

// Takes the input apart from its front: the fuzzer's choices first, the file image last.
class InputCursor {
 public:
  explicit InputCursor(std::string_view input) : rest_(input) {}

  uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<uint8_t>(rest_[0]);
    rest_.remove_prefix(1);
    return b;
  }
  uint16_t Word() { return static_cast<uint16_t>(Byte() | (Byte() << 8)); }
  // The next n bytes, or fewer when the input ends.
  std::string_view Take(size_t n) {
    const std::string_view part = rest_.substr(0, n);
    rest_.remove_prefix(part.size());
    return part;
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// A reader's refusal must be a FileError that names the file it refused and says why.
inline void CheckRefusal(const FileError& e, const std::filesystem::path& file) {
  Check(e.path() == file && !e.reason().empty());
}

}  // namespace dux::fuzz
