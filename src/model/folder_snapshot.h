// A folder's files as they are now, kept so that the folder can be put back exactly so: the
// undo of a step that rewrites files of the career.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dux {

// Keeps a hard link to every file of the folder in a sibling folder (the folder's name and
// ".zaloha"), which costs no copy: every rewrite of a career file renames a new file over the
// old name, so the linked old file stays whole. Where the file system has no hard links the
// files are copied. Throws FileError (Czech) when the snapshot cannot be made; then nothing has
// changed. The sibling folder goes when the snapshot does.
class FolderSnapshot {
 public:
  explicit FolderSnapshot(std::filesystem::path folder);
  ~FolderSnapshot();
  FolderSnapshot(const FolderSnapshot&) = delete;
  FolderSnapshot& operator=(const FolderSnapshot&) = delete;

  // Makes the folder hold exactly the files of the snapshot again: files that came since are
  // removed, files that were replaced or removed come back. Throws FileError (Czech).
  void Restore();

 private:
  std::filesystem::path folder_;
  std::filesystem::path kept_;
  bool existed_ = false;
  std::vector<std::string> names_;
};

}  // namespace dux
