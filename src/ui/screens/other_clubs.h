// The other clubs' view (key "sest"): the registry's leagues and their clubs; a club opens in
// the line-up screen in view mode.
#pragma once

#include <QListWidget>
#include <QTableWidget>

#include "model/game.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Tjinetymyf : public GameScreen {
  Q_OBJECT
 public:
  Tjinetymyf(const PictureSource& source, Game& g, QWidget* parent = nullptr);

  QListWidget* ligy() const { return ligy_; }
  QTableWidget* kluby() const { return kluby_; }
  // Opens the chosen club's squad (1-based league and club of the registry).
  void ShowClub(int league, int club);

 private:
  void FillClubs(int league);

  Game& g_;
  QListWidget* ligy_;
  QTableWidget* kluby_;
};

}  // namespace dux
