// The folder of saved games: the names a player may give a save, the list of saves, and the
// autosave slots.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"
#include "model/save_game.h"

namespace dux {

inline constexpr const char* kSaveExtension = ".sav";
inline constexpr int kAutosaveSlots = 3;
inline constexpr int kAutosaveWeeks = 10;  // weeks between two autosaves
inline constexpr int kMaxSaveNameLength = 60;

// Whether a name is one of the autosave rotation's ("autosave-1" .. "autosave-3"), which a
// player's own save must not take: the rotation would overwrite it.
bool IsAutosaveName(std::string_view name);

// The file of the save a player named (UTF-8, without the extension), always directly inside
// the save folder; nullopt when the name is empty, too long, starts with a dot, holds a
// separator or a control character, or is an autosave's.
std::optional<std::filesystem::path> SavePathForName(const GamePaths& paths, std::string_view name);

// True when `file` may be written as a save: nothing is there yet, or a save (a regular file
// with the save extension) that the player agreed to replace.
bool IsFreeOrSave(const std::filesystem::path& file);

struct SaveListEntry {
  std::filesystem::path file;
  std::string name;  // as the player named it, without the extension
  std::filesystem::file_time_type time;
  std::optional<SaveSummary> summary;  // empty when the save is damaged
  std::string error;                   // why it is damaged
};

// Every save of the folder, newest first.
std::vector<SaveListEntry> ListSaves(const GamePaths& paths);

std::filesystem::path AutosavePath(const GamePaths& paths, int slot);
// The slot the next autosave takes: the first that is empty, else the oldest.
int NextAutosaveSlot(const GamePaths& paths);
// The newest autosave, when there is one.
std::optional<std::filesystem::path> NewestAutosave(const GamePaths& paths);

// Removes what killed saves left in the save folder (their temporary files, which the list of
// saves never shows); the game does it when it starts and before each save.
void TidySaveFolder(const GamePaths& paths);

// True when a career's output folder was left behind: the game removes it when the player
// quits, so after a crash it is still there.
bool CareerLeftBehind(const GamePaths& paths);

// Whether the week that moved the schedule from `before` to `after` completes ten more weeks.
inline bool AutosaveDue(int before, int after) {
  return before >= 1 && after > before &&
         (after - 1) / kAutosaveWeeks != (before - 1) / kAutosaveWeeks;
}

}  // namespace dux
