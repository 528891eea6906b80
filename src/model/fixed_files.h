// The game's fixed data (the folders beneath GamePaths::root) kept in memory while a career is
// played: the week read its market calendars, stadium limits and national data from the disk
// every week, some 3,500 opens in a sixteen-season career.
#pragma once

#include <filesystem>
#include <string>

#include "model/career_files.h"
#include "model/game_paths.h"

namespace dux {

// While one lives, a file directly inside the fixed folders of `paths` (data, ligy, repre,
// jmena) is read from the disk once, on its first read, and then served from memory. A write or
// removal through the game's own file functions goes to the disk and makes memory forget the
// file. Several may live for the same folders (the memory goes with the last).
class FixedFilesInMemory {
 public:
  explicit FixedFilesInMemory(const GamePaths& paths);
  ~FixedFilesInMemory();
  FixedFilesInMemory(const FixedFilesInMemory&) = delete;
  FixedFilesInMemory& operator=(const FixedFilesInMemory&) = delete;

 private:
  std::filesystem::path root_;
};

// The bytes memory holds of a fixed file, read now when this is its first read; null when no
// FixedFilesInMemory holds its folder. Throws FileError as a read of the disk does.
FileBytes FixedFileBytes(const std::filesystem::path& file);
// Memory forgets the file, which is being written or removed.
void ForgetFixedFile(const std::filesystem::path& file);

}  // namespace dux
