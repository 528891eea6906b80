// The save dialog (Tulozitf: a name for the save, the saves already there) and the load dialog
// (Tnahratf: every save with its club, season, week and date), and the save and load commands
// that show them with the wait window.
#pragma once

#include <QLineEdit>
#include <QTableWidget>
#include <filesystem>
#include <optional>
#include <vector>

#include "model/game.h"
#include "model/save_folder.h"
#include "model/season_snapshot.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Frontend;

class Tulozitf : public GameScreen {
  Q_OBJECT
 public:
  // `ui` asks the questions (an invalid name, replacing a save).
  Tulozitf(const PictureSource& source, const GamePaths& paths, Frontend& ui,
           QWidget* parent = nullptr);

  // The file chosen when the window closed with "Uložit"; nothing otherwise.
  const std::optional<std::filesystem::path>& chosen() const { return chosen_; }
  void Save();

  QLineEdit* nazev() const { return nazev_; }
  QTableWidget* hry() const { return hry_; }

 private:
  const GamePaths& paths_;
  Frontend& ui_;
  std::vector<SaveListEntry> saves_;
  QLineEdit* nazev_;
  QTableWidget* hry_;
  std::optional<std::filesystem::path> chosen_;
};

class Tnahratf : public GameScreen {
  Q_OBJECT
 public:
  Tnahratf(const PictureSource& source, const GamePaths& paths, Frontend& ui,
           QWidget* parent = nullptr);

  const std::optional<std::filesystem::path>& chosen() const { return chosen_; }
  // A season snapshot chosen to play its season again ("Hrát znovu od sezóny X"), below the
  // saves in the list; with `reseed` the season is played with a new seed.
  const std::optional<std::filesystem::path>& snapshot() const { return snapshot_; }
  bool reseed() const { return reseed_; }
  void Select(int row);
  void Load();

  QTableWidget* hry() const { return hry_; }

 private:
  Frontend& ui_;
  std::vector<SaveListEntry> saves_;
  std::vector<SnapshotEntry> snapshots_;
  QTableWidget* hry_;
  std::optional<std::filesystem::path> chosen_;
  std::optional<std::filesystem::path> snapshot_;
  bool reseed_ = false;
};

// The save command: the save dialog, then the save under the wait window. True when the game
// was saved; a failure is reported and the previous save of that name stays.
bool SaveCareerWithDialog(const PictureSource& source, const Game& g, QWidget* parent);

// The load command: the load dialog, then the load under the wait window. True when a career
// was loaded into `g`; a damaged save is reported and `g` stays as it was.
bool LoadCareerWithDialog(const PictureSource& source, Game& g, QWidget* parent);

// When a save was made, as the lists show it ("13. 12. 2026  4:05").
QString SavedAt(std::filesystem::file_time_type time);

// Loads one save under the wait window; false (reported) when it cannot be loaded.
bool LoadCareerFile(Game& g, const std::filesystem::path& file);

}  // namespace dux
