// Saved games: one file that holds every career file of `output` and the whole state of the
// game, so a career outlives the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_error.h"
#include "model/game.h"

namespace dux {

// Why a save cannot be read: it is damaged, or another version of the game wrote it in a layout
// this one does not read.
enum class SaveFault { kDamaged, kOtherVersion };

// A save that cannot be read. what() is Czech and names the file, the part of the save and the
// byte where reading stopped, so it can be shown to the player as it stands.
class SaveError : public FileError {
 public:
  SaveError(const std::filesystem::path& file, std::string section, size_t offset,
            const std::string& reason, SaveFault fault = SaveFault::kDamaged);
  const std::string& section() const { return section_; }
  size_t offset() const { return offset_; }
  SaveFault fault() const { return fault_; }

 private:
  std::string section_;
  size_t offset_;
  SaveFault fault_;
};

// What a save holds, as the list of saves and `duxtool save-check` show it.
struct SaveSummary {
  struct Entry {
    std::string name;  // the file's name in `output`
    size_t size = 0;
  };
  std::string league;  // UTF-8
  std::string club;
  int season = 0;  // the career season, 1..16
  int year = 0;    // the calendar year the season starts in; 0 before the hub has set it
  int week = 0;    // position in the season's schedule
  int round = 0;   // the league round to be played next
  int32_t money = 0;
  std::vector<Entry> files;
  bool extended = false;  // holds the generator's state and the settings
};

// The names (in `output`) of the career files a save of this game archives, in their order.
std::vector<std::string> ArchivedFileNames(const Game& g);

// The bytes of a save of the game. Reads the archived files from `output`; a missing one throws
// FileError.
std::string SaveImage(const Game& g);
// The same bytes without the checksum that ends them, and the checksum put at their end: a
// write on the worker of the background writes seals its image there, since the checksum costs
// a third as much as the rest of the image.
std::string UnsealedSaveImage(const Game& g);
void SealSaveImage(std::string& image);

// The game's state as a save holds it, without the career's files: what a step that must be all
// or nothing returns to. RestoreStateImage puts an image StateImage made of this running game
// back, keeping the game's paths, frontend and automatic mode as a load does.
std::string StateImage(const Game& g);
void RestoreStateImage(Game& g, std::string_view image);

// A save's state part by part, for tools that test the loader one part at a time: the state
// sections in the file's order, then the blocks. A part's values are the bytes a save holds of it
// (a block's without its key and length).
size_t SavePartCount();
std::string SavePartName(size_t part);  // Czech, as a damaged save's message names it
std::string SavePartValues(const Game& g, size_t part);
// Reads a part's values into `g`, which holds a whole state, exactly as a load reads that part,
// then checks the state as a whole as a load does, the career files a save of it would archive
// included (`archived`: their names in their order). Throws SaveError, leaving the part half
// read; whatever the part held before, a part read whole sets all of it.
void ReadSavePart(Game& g, size_t part, std::string_view values,
                  const std::vector<std::string>& archived, const std::filesystem::path& file);

// Saves the game into `file`. The save goes to a temporary file in the same folder, is flushed
// to the disk and renamed over `file`, so the previous save of that name stays whole whatever
// happens meanwhile. Throws FileError (Czech) when the save cannot be made; the game is never
// changed.
void SaveGame(const Game& g, const std::filesystem::path& file);
// The same with the file written by WriteInBackground: the image is made and the career folder
// flushed before it returns, so the game may go on at once. A failure of the write is `failure`
// followed by its reason.
void SaveGameInBackground(const Game& g, const std::filesystem::path& file, std::string failure);

// Puts the checksum of the bytes before it at the end of an image that ends as a save does, for
// tools and tests that change a save on purpose; false (and nothing changed) for any other image.
bool ResealSaveImage(std::string& image);

// Reads and checks a save image without changing anything. Throws SaveError.
SaveSummary CheckSaveImage(std::string_view image, const std::filesystem::path& file);
SaveSummary CheckSave(const std::filesystem::path& file);

// Reads a save's state into a fresh game (NewGame(), its paths set as the caller likes) without
// writing any file: for looking into a save, or playing something of it again. Throws SaveError.
void ReadSaveState(std::string_view image, const std::filesystem::path& file, Game& fresh);

// Loads a save into the running game. The whole file is first read and checked into a fresh
// game and a fresh folder beside `output`; only then do they replace `output` and the game,
// which keeps its paths, its frontend and its automatic mode. Throws SaveError for a damaged
// save and FileError when the files cannot be written; either way nothing has changed.
void LoadGame(Game& g, const std::filesystem::path& file);
// The same for a save already read into memory; `file` is the name its errors give.
void LoadGameImage(Game& g, std::string_view image, const std::filesystem::path& file);

}  // namespace dux
