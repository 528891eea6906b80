// The running game of the `dux` program: the title window, the new career and the hub, with
// the game state and the Qt frontend they share.
#pragma once

#include <QObject>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "model/career_files.h"
#include "model/fixed_files.h"
#include "model/game.h"
#include "ui/kit/picture_source.h"
#include "ui/screens/game_frontend.h"
#include "ui/screens/hub_window.h"
#include "ui/screens/title_window.h"

namespace dux {

class GameSession : public QObject {
  Q_OBJECT
 public:
  // `data_root` holds the fixed data (data, ligy, jmena, …); the career writes under
  // `career_root`. `seed` 0 draws one from the clock. With `remember_place` the window opens
  // where the player left it last time, and its place is kept when the session ends.
  GameSession(std::filesystem::path data_root, std::filesystem::path career_root, uint64_t seed,
              bool remember_place = false);
  ~GameSession() override;

  void ShowTitle();
  // The new-career window; true when a career has started and the hub is shown.
  bool StartNewCareer();
  // The load dialog; true when a career was loaded and the hub is shown.
  bool LoadCareer();
  // After a crash (the career's folder left behind) offers the newest autosave; true when it
  // was loaded and the hub is shown.
  bool OfferRecovery();

  Game& game() { return *game_; }
  GameFrontend& frontend() { return *frontend_; }
  Thlmenuf& hub() { return *hub_; }
  Tuvodf& title() { return *title_; }
  const PictureSource& pictures() const { return source_; }

 signals:
  void finished();

 private:
  PictureSource source_;
  void ShowHub();

  std::unique_ptr<Game> game_;
  // The career's files live in memory while the session runs; saves write them to its folder.
  std::unique_ptr<CareerFilesInMemory> career_files_;
  std::unique_ptr<FixedFilesInMemory> fixed_files_;
  std::unique_ptr<Thlmenuf> hub_;
  std::unique_ptr<GameFrontend> frontend_;
  std::unique_ptr<Tuvodf> title_;
  uint64_t seed_;
  bool remember_place_;
  bool started_ = false;
};

}  // namespace dux
