// Season snapshots: the career saved, packed, at the first week of every season, so any season
// can be looked back at or played again as a new branch of the career.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/packed_file.h"

namespace dux {

inline constexpr PackedKind kSnapshotKind{"sezona", "snímek sezóny"};
inline constexpr const char* kSnapshotExtension = ".dxs";

// What a snapshot says of itself, read without unpacking the save.
struct SnapshotInfo {
  int season = 0;  // the career season it starts
  int year = 0;    // the calendar year the season starts in; 0 before the hub has set it
  std::string club;
  std::string league;
};

struct SnapshotEntry {
  std::filesystem::path file;
  int season = 0;
  std::optional<SnapshotInfo> info;  // empty when the snapshot is damaged
  // The place the user's club finished the season in (from the career record), 0 while the
  // season is being played or when another club was the user's at its end.
  int place = 0;
  std::string error;  // why it is damaged
};

// The career's folder of the branch's snapshots.
std::filesystem::path SnapshotFolder(const GamePaths& paths, uint64_t branch);
std::filesystem::path SnapshotPath(const GamePaths& paths, uint64_t branch, int season);

// Writes the snapshot of the game as it stands into the branch's folder, durably; gives the game
// a branch first when it has none. Throws FileError (Czech); the game is otherwise unchanged.
// With `background` the snapshot is packed and written by WriteInBackground, whose failure is
// reported later.
void WriteSeasonSnapshot(Game& g, bool background = false);

// The snapshots of the game's branch, by season.
std::vector<SnapshotEntry> ListSeasonSnapshots(const Game& g);

// Every snapshot of every branch in the career folder, the newest first, for the load dialog.
// `place` stays 0: only the branch's own career record knows it.
std::vector<SnapshotEntry> ListAllSeasonSnapshots(const GamePaths& paths);

// The save inside a snapshot, checked as a save is. Throws FileError naming the file.
std::string ReadSnapshotSave(const std::filesystem::path& file, SnapshotInfo* info = nullptr);

// The squad the user's club began the snapshot's season with, in squad order.
std::vector<Thrac> SnapshotSquad(const std::filesystem::path& snapshot);

// Loads the snapshot as a new branch of the career: the snapshots of the seasons up to it are
// copied to the new branch's folder, the original branch keeps everything. With a seed the
// generator is seeded afresh (the season goes another way), without one the season replays as it
// went until the player decides differently. Everything is checked before anything changes;
// throws FileError (Czech) and leaves the game as it was.
void PlaySeasonAgain(Game& g, const std::filesystem::path& snapshot,
                     std::optional<uint64_t> seed = std::nullopt);

}  // namespace dux
