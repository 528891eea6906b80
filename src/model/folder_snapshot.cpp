// A folder's files kept by hard links, to put the folder back as it was.
#include "model/folder_snapshot.h"

#include <system_error>
#include <utility>

#include "model/durable_file.h"
#include "model/file_error.h"

namespace dux {

namespace fs = std::filesystem;

namespace {

// A hard link keeps the old bytes without copying them. When linking fails, as across file
// systems, a copy is made instead.
void Keep(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_hard_link(from, to, ec);
  if (!ec) return;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) throw FileError(from, "soubor nelze zazálohovat: " + ec.message());
}

}  // namespace

FolderSnapshot::FolderSnapshot(fs::path folder) : folder_(std::move(folder)) {
  kept_ = folder_;
  kept_ += ".zaloha";
  std::error_code ec;
  // Errors are ignored: there may be nothing to remove.
  fs::remove_all(kept_, ec);  // one a killed process left behind
  // A folder that did not exist is recorded, so Restore removes whatever appears there.
  existed_ = fs::is_directory(folder_, ec);
  if (!existed_) return;
  try {
    fs::create_directory(kept_);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      // Only regular files are kept; subfolders are not in the snapshot, and Restore removes them.
      if (!entry.is_regular_file()) continue;
      const std::string name = entry.path().filename().string();
      Keep(entry.path(), kept_ / name);
      names_.push_back(name);
    }
  } catch (const fs::filesystem_error& e) {
    // The partial snapshot is removed before the error leaves, so no half-filled ".zaloha" folder
    // remains.
    fs::remove_all(kept_, ec);
    throw FileError(e.path1(), "složku kariéry nelze zazálohovat: " + e.code().message());
  } catch (const FileError&) {
    fs::remove_all(kept_, ec);
    throw;
  }
}

FolderSnapshot::~FolderSnapshot() {
  std::error_code ec;
  fs::remove_all(kept_, ec);
}

void FolderSnapshot::Restore() {
  try {
    if (!existed_) {
      fs::remove_all(folder_);
      return;
    }
    fs::create_directories(folder_);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      bool kept = false;
      for (const std::string& n : names_) kept = kept || n == name;
      // Anything not named in the snapshot is removed, including files the career added since.
      if (!kept) fs::remove_all(entry.path());
    }
    // A rename puts each old file back in one step; the snapshot's own links go with them.
    for (const std::string& name : names_) fs::rename(kept_ / name, folder_ / name);
    // The kept files have been moved out of the snapshot folder, so their names are forgotten; the
    // destructor removes the emptied folder.
    names_.clear();
    // Flushes the renames so the restored state survives a crash.
    SyncFolder(folder_);
  } catch (const fs::filesystem_error& e) {
    throw FileError(e.path1(),
                    "složku kariéry nelze vrátit do původního stavu: " + e.code().message());
  }
}

}  // namespace dux
