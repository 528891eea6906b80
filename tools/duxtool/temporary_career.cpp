// Temporary career folders of the commands that play careers.
#include "tools/duxtool/temporary_career.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "model/background_writes.h"
#include "model/file_error.h"

namespace dux::tool {
namespace {

namespace fs = std::filesystem;

// The file whose lock marks the folder as in use; the kernel drops the lock with the process.
constexpr const char* kLockFile = ".lock";

}  // namespace

int RemoveAbandonedCareers(const fs::path& parent, std::string_view prefix) {
  const std::string start = std::string(prefix) + "-";
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(parent, ec)) {
    const std::string name = entry.path().filename().string();
    std::error_code type_ec;
    if (name.compare(0, start.size(), start) != 0 || !entry.is_directory(type_ec) ||
        entry.is_symlink(type_ec))
      continue;
    // A folder without its lock file is one whose run was killed before it made the file, or one
    // of an older duxtool; either way nobody plays in it.
    const int fd = ::open((entry.path() / kLockFile).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const bool free = fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    std::error_code remove_ec;
    if (free && fs::remove_all(entry.path(), remove_ec) > 0 && !remove_ec) ++removed;
    if (fd >= 0) ::close(fd);
  }
  return removed;
}

TemporaryCareer::TemporaryCareer(std::string_view prefix, uint64_t seed) {
  const fs::path parent = fs::temp_directory_path();
  path_ = parent /
          (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
  // Made and locked before the old ones are removed, so two runs never remove each other's.
  fs::create_directories(path_);
  lock_ = ::open((path_ / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock_ < 0 || ::flock(lock_, LOCK_EX | LOCK_NB) != 0)
    throw FileError(path_, "cannot lock the temporary career folder");
  RemoveAbandonedCareers(parent, prefix);
}

TemporaryCareer::~TemporaryCareer() {
  WaitForBackgroundWrites();
  std::error_code ignored;
  fs::remove_all(path_, ignored);
  if (lock_ >= 0) ::close(lock_);
}

}  // namespace dux::tool
