// The files of a career folder kept in memory while a career is played: the week, the market,
// the national team and the season change read and rewrite the other leagues' club files many
// times a week, and the disk needs them only when the career is saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace dux {

// The bytes of one file as memory holds them. They never change once written: a rewrite makes
// new bytes, so an undo copy of a whole folder shares them instead of copying them.
using FileBytes = std::shared_ptr<const std::string>;

// While one lives, every file directly inside `folder` is read, written, removed and tested in
// memory: ReadFileBytes, WriteFileAtomic and the functions below serve it from the image the
// constructor read from the folder. Nothing goes to the disk until a flush; what was not
// flushed is gone with it (a destructor cannot report a failed write). Readers get paths
// rather than the game, so the images are found by their folder; one folder has one image.
class CareerFilesInMemory {
 public:
  // Throws FileError (Czech) when a file of the folder cannot be read.
  explicit CareerFilesInMemory(std::filesystem::path folder);
  ~CareerFilesInMemory();
  CareerFilesInMemory(const CareerFilesInMemory&) = delete;
  CareerFilesInMemory& operator=(const CareerFilesInMemory&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// Whether an image holds the files of this folder.
bool CareerFilesHeld(const std::filesystem::path& folder);

// The image's bytes of `file`, or null when no image holds its folder. Throws FileError, as a
// read of the disk would, when an image holds the folder but not the file.
FileBytes HeldFileBytes(const std::filesystem::path& file);
// Puts the bytes into the image; false (and nothing done) when no image holds the folder.
bool WriteHeldFile(const std::filesystem::path& file, std::string_view bytes);

// The file as the career sees it, in memory or on the disk.
bool CareerFileExists(const std::filesystem::path& file);
// Removes the file, in memory or on the disk; a missing file is no error.
void RemoveCareerFile(const std::filesystem::path& file);
// Makes the folder (on the disk) and removes every file in it, in memory or on the disk.
void ClearCareerFolder(const std::filesystem::path& folder);
// Removes the folder and everything in it; an image of it stays, empty.
void RemoveCareerFolder(const std::filesystem::path& folder);

// Writes every file the image changed since it was read or last flushed to the disk (each by a
// rename over the old one) and removes those it removed. A failure leaves the files written so
// far flushed and the rest waiting for the next flush, and throws FileError (Czech). Nothing
// happens when no image holds the folder.
void FlushCareerFiles(const std::filesystem::path& folder);
// The same flush as a write to run later, on the worker of the background writes (it is queued
// behind the writes before it): it writes the bytes memory holds now, whatever the game changes
// meanwhile. A failure leaves the files not yet written to the next flush. Every other reader,
// writer and remover of the folder on the disk here waits for pending background writes first.
std::function<void()> DeferCareerFilesFlush(const std::filesystem::path& folder);
// Reads the image anew from the folder, after something else replaced the folder's files on
// the disk (a load). Nothing happens when no image holds the folder.
void ReloadCareerFiles(const std::filesystem::path& folder);

// The image's files as they are now, to put back when a step fails: keeping them copies no
// bytes. Holds nothing when no image held the folder.
class CareerFilesUndo {
 public:
  explicit CareerFilesUndo(std::filesystem::path folder);

  bool held() const { return held_; }
  // Puts the image back as it was kept. When the disk was written since (a save within the
  // step), the kept files are flushed to it again. Throws FileError (Czech) when that fails;
  // the image is back all the same.
  void Restore();

 private:
  std::filesystem::path folder_;
  bool held_ = false;
  uint64_t flushes_ = 0;
  std::map<std::string, FileBytes> files_;
};

}  // namespace dux
