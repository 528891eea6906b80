// The career folder's files in memory, and their way back to the disk.
#include "model/career_files.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "model/background_writes.h"
#include "model/file_error.h"
#include "model/fixed_files.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

struct HeldFile {
  FileBytes bytes;  // null: the career has no such file
  FileBytes disk;   // what the disk holds as far as the image knows; null: nothing
};

struct Image {
  fs::path folder;
  std::map<std::string, HeldFile> files;
  uint64_t flushes = 0;
};

// The images are few (one a running career) and a reader of any file asks for its folder's,
// so a count read without the lock spares the files of the fixed data the lock.
std::atomic<int> held_images{0};

std::mutex& ImagesLock() {
  static std::mutex lock;
  return lock;
}

std::vector<std::unique_ptr<Image>>& Images() {
  static std::vector<std::unique_ptr<Image>> images;
  return images;
}

// One spelling of a folder, so that "a/b/" and "a/./b" find the image of "a/b".
fs::path NormalFolder(const fs::path& folder) {
  fs::path p = folder.lexically_normal();
  if (!p.has_filename() && p.has_parent_path()) p = p.parent_path();
  return p;
}

// Call with the lock held.
Image* FindImage(const fs::path& folder) {
  const fs::path normal = NormalFolder(folder);
  for (const auto& image : Images()) {
    if (image->folder == normal) return image.get();
  }
  return nullptr;
}

std::map<std::string, HeldFile> ReadFolder(const fs::path& folder) {
  std::map<std::string, HeldFile> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      auto bytes = std::make_shared<const std::string>(ReadFileBytesFromDisk(entry.path()));
      files[entry.path().filename().string()] = {bytes, bytes};
    }
  } catch (const fs::filesystem_error& e) {
    throw FileError(e.path1(), "složku kariéry nelze přečíst: " + e.code().message());
  }
  return files;
}

// The image of a file's folder and the file's name in it; null when no image holds it.
Image* FindFileImage(const fs::path& file, std::string& name) {
  // Every read of a career's file asks, and nearly always by a path made from the folder the
  // image holds: that spelling is matched as it stands before the path is taken apart.
  const std::string& spelled = file.native();
  const size_t slash = spelled.rfind('/');
  if (slash != std::string::npos && slash + 1 < spelled.size()) {
    const std::string_view folder(spelled.data(), slash);
    for (const auto& image : Images()) {
      if (image->folder.native() == folder) {
        name = spelled.substr(slash + 1);
        return image.get();
      }
    }
  }
  if (!file.has_filename()) return nullptr;
  Image* image = FindImage(file.parent_path());
  if (image != nullptr) name = file.filename().string();
  return image;
}

// A file whose bytes differ from what the disk holds of it, as a flush found it.
struct Change {
  std::string name;
  FileBytes bytes;  // null: to be removed
  FileBytes disk;
};

// Call with the lock held. Counts the flush: the disk is about to change.
std::vector<Change> TakeChanges(Image& image) {
  ++image.flushes;
  std::vector<Change> changes;
  for (const auto& [name, file] : image.files) {
    if (file.bytes != file.disk) changes.push_back({name, file.bytes, file.disk});
  }
  return changes;
}

void MakeFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw FileError(folder, "složku kariéry nelze vytvořit: " + ec.message());
}

// Needs no lock: the bytes never change.
void WriteChange(const fs::path& folder, const Change& change) {
  const fs::path path = folder / change.name;
  if (change.bytes == nullptr) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) throw FileError(path, "soubor kariéry nelze odstranit: " + ec.message());
  } else if (change.disk == nullptr || *change.disk != *change.bytes) {
    WriteFileAtomicToDisk(path, *change.bytes);
  }
}

// Call with the lock held. The image learns that the disk holds the change, unless the file was
// flushed otherwise meanwhile.
void Written(Image& image, const Change& change) {
  const auto it = image.files.find(change.name);
  if (it != image.files.end() && it->second.disk == change.disk) it->second.disk = change.bytes;
}

// Call with the lock held. A flush counts even when it fails half-way: the disk has changed.
void FlushImage(Image& image) {
  const std::vector<Change> changes = TakeChanges(image);
  MakeFolder(image.folder);
  for (const Change& change : changes) {
    WriteChange(image.folder, change);
    Written(image, change);
  }
}

}  // namespace

CareerFilesInMemory::CareerFilesInMemory(fs::path folder) : folder_(NormalFolder(folder)) {
  WaitForBackgroundWrites();
  auto image = std::make_unique<Image>();
  image->folder = folder_;
  image->files = ReadFolder(folder_);
  std::lock_guard<std::mutex> lock(ImagesLock());
  if (FindImage(folder_) != nullptr)
    throw std::logic_error("the files of " + folder_.string() + " are already in memory");
  Images().push_back(std::move(image));
  ++held_images;
}

CareerFilesInMemory::~CareerFilesInMemory() {
  std::lock_guard<std::mutex> lock(ImagesLock());
  auto& images = Images();
  for (auto it = images.begin(); it != images.end(); ++it) {
    if ((*it)->folder == folder_) {
      images.erase(it);
      --held_images;
      return;
    }
  }
}

bool CareerFilesHeld(const fs::path& folder) {
  if (held_images.load() == 0) return false;
  std::lock_guard<std::mutex> lock(ImagesLock());
  return FindImage(folder) != nullptr;
}

FileBytes HeldFileBytes(const fs::path& file) {
  if (held_images.load() == 0) return nullptr;
  std::lock_guard<std::mutex> lock(ImagesLock());
  std::string name;
  Image* image = FindFileImage(file, name);
  if (image == nullptr) return nullptr;
  const auto it = image->files.find(name);
  if (it == image->files.end() || it->second.bytes == nullptr) {
    // As the disk says it, so that a missing file reads the same wherever the career keeps it.
    throw FileError(file, std::string("cannot be opened for reading: ") +
                              std::error_code(ENOENT, std::generic_category()).message());
  }
  return it->second.bytes;
}

bool WriteHeldFile(const fs::path& file, std::string_view bytes) {
  if (held_images.load() == 0) return false;
  auto held = std::make_shared<const std::string>(bytes);
  std::lock_guard<std::mutex> lock(ImagesLock());
  std::string name;
  Image* image = FindFileImage(file, name);
  if (image == nullptr) return false;
  image->files[name].bytes = std::move(held);
  return true;
}

bool CareerFileExists(const fs::path& file) {
  if (held_images.load() != 0) {
    std::lock_guard<std::mutex> lock(ImagesLock());
    std::string name;
    if (Image* image = FindFileImage(file, name)) {
      const auto it = image->files.find(name);
      return it != image->files.end() && it->second.bytes != nullptr;
    }
  }
  std::error_code ec;
  return fs::exists(file, ec);
}

void RemoveCareerFile(const fs::path& file) {
  if (held_images.load() != 0) {
    std::lock_guard<std::mutex> lock(ImagesLock());
    std::string name;
    if (Image* image = FindFileImage(file, name)) {
      const auto it = image->files.find(name);
      if (it != image->files.end()) it->second.bytes = nullptr;
      return;
    }
  }
  ForgetFixedFile(file);
  std::error_code ignored;
  fs::remove(file, ignored);
}

void ClearCareerFolder(const fs::path& folder) {
  WaitForBackgroundWrites();
  fs::create_directories(folder);
  if (held_images.load() != 0) {
    std::lock_guard<std::mutex> lock(ImagesLock());
    if (Image* image = FindImage(folder)) {
      for (auto& [name, file] : image->files) file.bytes = nullptr;
      return;
    }
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) fs::remove(entry.path());
  }
}

void RemoveCareerFolder(const fs::path& folder) {
  WaitForBackgroundWrites();
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (held_images.load() == 0) return;
  std::lock_guard<std::mutex> lock(ImagesLock());
  if (Image* image = FindImage(folder)) image->files.clear();
}

void FlushCareerFiles(const fs::path& folder) {
  if (held_images.load() == 0) return;
  WaitForBackgroundWrites();
  std::lock_guard<std::mutex> lock(ImagesLock());
  if (Image* image = FindImage(folder)) FlushImage(*image);
}

std::function<void()> DeferCareerFilesFlush(const fs::path& folder) {
  if (held_images.load() == 0) return [] {};
  std::lock_guard<std::mutex> lock(ImagesLock());
  Image* image = FindImage(folder);
  if (image == nullptr) return [] {};
  return [folder = image->folder, changes = TakeChanges(*image)] {
    MakeFolder(folder);
    for (const Change& change : changes) {
      WriteChange(folder, change);
      std::lock_guard<std::mutex> lock(ImagesLock());
      if (Image* image = FindImage(folder)) Written(*image, change);
    }
  };
}

void ReloadCareerFiles(const fs::path& folder) {
  if (held_images.load() == 0) return;
  WaitForBackgroundWrites();
  std::lock_guard<std::mutex> lock(ImagesLock());
  if (Image* image = FindImage(folder)) image->files = ReadFolder(image->folder);
}

CareerFilesUndo::CareerFilesUndo(fs::path folder) : folder_(std::move(folder)) {
  if (held_images.load() == 0) return;
  std::lock_guard<std::mutex> lock(ImagesLock());
  const Image* image = FindImage(folder_);
  if (image == nullptr) return;
  held_ = true;
  flushes_ = image->flushes;
  for (const auto& [name, file] : image->files) {
    if (file.bytes != nullptr) files_.emplace(name, file.bytes);
  }
}

void CareerFilesUndo::Restore() {
  if (!held_) return;
  WaitForBackgroundWrites();
  std::lock_guard<std::mutex> lock(ImagesLock());
  Image* image = FindImage(folder_);
  if (image == nullptr) return;
  for (auto& [name, file] : image->files) {
    const auto kept = files_.find(name);
    file.bytes = kept == files_.end() ? nullptr : kept->second;
  }
  // A file the image forgot since (a folder removed) comes back; the disk's copy is unknown.
  for (const auto& [name, bytes] : files_) image->files.try_emplace(name, HeldFile{bytes, nullptr});
  if (image->flushes != flushes_) FlushImage(*image);
}

}  // namespace dux
