#include "model/fixed_files.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "model/value_encoding.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path root;
  std::string path;  // as the game spells a file's folder: root / "data"
  int holders = 0;   // the FixedFilesInMemory of this root alive
  std::map<std::string, FileBytes, std::less<>> files;
};

// Counted without the lock, so that a program without fixed files in memory pays nothing.
std::atomic<int> held_folders{0};

std::mutex& FoldersLock() {
  static std::mutex lock;
  return lock;
}

std::vector<Folder>& Folders() {
  static std::vector<Folder> folders;
  return folders;
}

// Call with the lock held. The folder holding `file` and the file's name in it.
Folder* FindFolder(const fs::path& file, std::string_view& name) {
  const std::string& spelled = file.native();
  const size_t slash = spelled.rfind('/');
  if (slash == std::string::npos || slash + 1 >= spelled.size()) return nullptr;
  const std::string_view folder(spelled.data(), slash);
  for (Folder& f : Folders()) {
    if (f.path == folder) {
      name = std::string_view(spelled).substr(slash + 1);
      return &f;
    }
  }
  return nullptr;
}

}  // namespace

FixedFilesInMemory::FixedFilesInMemory(const GamePaths& paths) : root_(paths.root) {
  std::lock_guard<std::mutex> lock(FoldersLock());
  bool held = false;
  for (Folder& f : Folders()) {
    if (f.root == root_) {
      ++f.holders;
      held = true;
    }
  }
  if (held) return;
  for (const fs::path& folder : {paths.data(), paths.ligy(), paths.repre(), paths.jmena()}) {
    Folders().push_back({root_, folder.native(), 1, {}});
    ++held_folders;
  }
}

FixedFilesInMemory::~FixedFilesInMemory() {
  std::lock_guard<std::mutex> lock(FoldersLock());
  for (Folder& f : Folders()) {
    if (f.root == root_) --f.holders;
  }
  held_folders -=
      static_cast<int>(std::erase_if(Folders(), [](const Folder& f) { return f.holders == 0; }));
}

FileBytes FixedFileBytes(const fs::path& file) {
  if (held_folders.load() == 0) return nullptr;
  std::lock_guard<std::mutex> lock(FoldersLock());
  std::string_view name;
  Folder* folder = FindFolder(file, name);
  if (folder == nullptr) return nullptr;
  const auto it = folder->files.find(name);
  if (it != folder->files.end()) return it->second;
  // A file that cannot be read is not kept: the next read tries the disk again.
  auto bytes = std::make_shared<const std::string>(ReadFileBytesFromDisk(file));
  folder->files.emplace(std::string(name), bytes);
  return bytes;
}

void ForgetFixedFile(const fs::path& file) {
  if (held_folders.load() == 0) return;
  std::lock_guard<std::mutex> lock(FoldersLock());
  std::string_view name;
  if (Folder* folder = FindFolder(file, name)) {
    const auto it = folder->files.find(name);
    if (it != folder->files.end()) folder->files.erase(it);
  }
}

}  // namespace dux
