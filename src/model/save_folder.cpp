// Save names, the list of saves and the autosave rotation.
#include "model/save_folder.h"

#include <algorithm>

#include "model/background_writes.h"
#include "model/durable_file.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAutosaveStem = "autosave-";

// Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx): "é" is two
// bytes but counts once, so the name limit is in characters.
size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

bool IsAutosaveName(std::string_view name) {
  for (int slot = 1; slot <= kAutosaveSlots; ++slot) {
    if (name == kAutosaveStem + std::to_string(slot)) return true;
  }
  return false;
}

// Refuses autosave names, a leading dot or space, a trailing space, more than kMaxSaveNameLength
// characters, control bytes, DEL and both separators; what passes is one plain file name directly
// inside the save folder.
std::optional<fs::path> SavePathForName(const GamePaths& paths, std::string_view name) {
  if (IsAutosaveName(name)) return std::nullopt;
  if (name.empty() || name.front() == '.' || name.front() == ' ' || name.back() == ' ')
    return std::nullopt;
  if (Utf8Length(name) > static_cast<size_t>(kMaxSaveNameLength)) return std::nullopt;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || c == '/' || c == '\\') return std::nullopt;
  }
  return paths.save() / (std::string(name) + kSaveExtension);
}

// symlink_status does not follow links, so a link is neither free nor a save. A status that cannot
// be read counts as free.
bool IsFreeOrSave(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(file, ec);
  if (ec || status.type() == fs::file_type::not_found) return true;
  return status.type() == fs::file_type::regular && file.extension() == kSaveExtension;
}

std::vector<SaveListEntry> ListSaves(const GamePaths& paths) {
  WaitForBackgroundWrites();
  std::vector<SaveListEntry> saves;
  std::error_code ec;
  // With the error_code overload, a folder that cannot be opened yields an empty list rather than
  // throwing.
  for (const fs::directory_entry& e : fs::directory_iterator(paths.save(), ec)) {
    if (!e.is_regular_file(ec) || e.path().extension() != kSaveExtension) continue;
    SaveListEntry entry;
    entry.file = e.path();
    entry.name = e.path().stem().string();
    entry.time = e.last_write_time(ec);
    // A save whose check throws FileError stays in the list, with its reason and no summary.
    try {
      entry.summary = CheckSave(e.path());
    } catch (const FileError& error) {
      entry.error = error.reason();
    }
    saves.push_back(std::move(entry));
  }
  // Newest first; saves with equal times fall back to name order, so the list order is stable.
  std::sort(saves.begin(), saves.end(), [](const SaveListEntry& a, const SaveListEntry& b) {
    return a.time != b.time ? a.time > b.time : a.name < b.name;
  });
  return saves;
}

fs::path AutosavePath(const GamePaths& paths, int slot) {
  return paths.save() / (kAutosaveStem + std::to_string(slot) + kSaveExtension);
}

int NextAutosaveSlot(const GamePaths& paths) {
  WaitForBackgroundWrites();
  int oldest = 1;
  fs::file_time_type oldest_time = fs::file_time_type::max();
  for (int slot = 1; slot <= kAutosaveSlots; ++slot) {
    std::error_code ec;
    const fs::file_time_type t = fs::last_write_time(AutosavePath(paths, slot), ec);
    // A slot whose time cannot be read, such as a missing file, is taken at once, so empty slots
    // fill before any is overwritten.
    if (ec) return slot;
    // Strict comparison keeps the lowest slot among equal times.
    if (t < oldest_time) {
      oldest = slot;
      oldest_time = t;
    }
  }
  return oldest;
}

std::optional<fs::path> NewestAutosave(const GamePaths& paths) {
  WaitForBackgroundWrites();
  std::optional<fs::path> newest;
  fs::file_time_type newest_time = fs::file_time_type::min();
  for (int slot = 1; slot <= kAutosaveSlots; ++slot) {
    std::error_code ec;
    const fs::path file = AutosavePath(paths, slot);
    const fs::file_time_type t = fs::last_write_time(file, ec);
    // Unreadable slots are skipped; nullopt only when none can be read.
    if (!ec && (!newest || t > newest_time)) {
      newest = file;
      newest_time = t;
    }
  }
  return newest;
}

void TidySaveFolder(const GamePaths& paths) {
  WaitForBackgroundWrites();
  RemoveAbandonedTemporaries(paths.save(), kSaveExtension);
}

bool CareerLeftBehind(const GamePaths& paths) {
  std::error_code ec;
  // ec is checked last because is_empty reuses it: a folder whose emptiness cannot be read counts
  // as not left behind.
  return fs::is_directory(paths.output(), ec) && !fs::is_empty(paths.output(), ec) && !ec;
}

}  // namespace dux
