// Durable writes through POSIX: open, write, fsync, rename, fsync of the folder.
#include "model/durable_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "model/file_error.h"

namespace dux {
namespace {

// Reads errno, so it must run before any other call can change it; the fail lambda below takes the
// reason before its unlink for this reason.
std::string Reason(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // close() reports write-back errors of some file systems, so it is checked once.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    // The descriptor is cleared before closing, so the destructor never closes it a second time,
    // even when close fails.
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

void SyncFolder(const std::filesystem::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) throw FileError(folder, Reason("složku nelze otevřít"));
  if (::fsync(dir.get()) != 0) throw FileError(folder, Reason("složku nelze zapsat na disk"));
}

void WriteFileDurable(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  const auto fail = [&](const char* what) {
    const std::string reason = Reason(what);
    ::unlink(temp.c_str());
    throw FileError(path, reason);
  };
  {
    // The descriptor lives in its own block, so it is closed before the rename.
    Descriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.get() < 0) fail("dočasný soubor nelze vytvořit");
    // The lock tells RemoveAbandonedTemporaries that the file is being written; the kernel drops
    // it with the process, so a killed save leaves a file nobody holds.
    if (::flock(out.get(), LOCK_EX | LOCK_NB) != 0)
      fail("dočasný soubor právě zapisuje jiný proces");
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(out.get(), bytes.data() + done, bytes.size() - done);
      // An interrupted write is retried; a write of zero bytes counts as a failure, so the loop
      // cannot spin forever.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) fail("zápis selhal");
      done += static_cast<size_t>(n);
    }
    if (::fsync(out.get()) != 0) fail("soubor nelze zapsat na disk");
    if (!out.Close()) fail("zápis selhal");
  }
  // Only this step exposes the new bytes under the target's name; a failure here still removes the
  // temporary file.
  if (::rename(temp.c_str(), path.c_str()) != 0) fail("soubor nelze nahradit");
  // A bare file name such as "x.sav" has no parent path, so the current folder is flushed.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  SyncFolder(folder);
}

int RemoveAbandonedTemporaries(const std::filesystem::path& folder, std::string_view extension) {
  const std::string tail = std::string(extension) + ".tmp";
  int removed = 0;
  std::error_code ec;
  // With the error code, a folder that cannot be read yields no entries and the count stays 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The name must be longer than the tail, so a file named just ".sav.tmp" is skipped.
    if (name.size() <= tail.size() || name.compare(name.size() - tail.size(), tail.size(), tail))
      continue;
    std::error_code type_ec;
    if (!entry.is_regular_file(type_ec)) continue;
    Descriptor file(::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    // A file that still has a writer holding its lock fails this non-blocking lock and is left
    // alone; the lock taken here ends when the descriptor closes after the unlink.
    if (file.get() < 0 || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

void WriteNewFilesDurable(const std::filesystem::path& folder,
                          const std::vector<std::pair<std::string, std::string_view>>& files) {
  std::vector<std::filesystem::path> written;
  for (const auto& [name, bytes] : files) {
    const std::filesystem::path path = folder / name;
    // No temporary file is used: the folder is not read yet, so a half-written file there harms no
    // reader.
    Descriptor out(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.get() < 0) throw FileError(path, Reason("soubor nelze vytvořit"));
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(out.get(), bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw FileError(path, Reason("zápis selhal"));
      done += static_cast<size_t>(n);
    }
    if (!out.Close()) throw FileError(path, Reason("zápis selhal"));
    written.push_back(path);
  }
  // Each file is reopened only to flush it, after all of them are written.
  for (const std::filesystem::path& path : written) {
    Descriptor in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0 || ::fsync(in.get()) != 0)
      throw FileError(path, Reason("soubor nelze zapsat na disk"));
  }
  SyncFolder(folder);
}

void ExchangeFolders(const std::filesystem::path& a, const std::filesystem::path& b) {
  // RENAME_EXCHANGE swaps both names atomically and fails when either is missing; the error names
  // `b`.
  if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0)
    throw FileError(b, Reason("složky nelze vyměnit"));
}

}  // namespace dux
