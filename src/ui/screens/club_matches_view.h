// The club-matches view (Tzapsf): one club's league opponents, venues and results, the first
// half of the season beside the second.
#pragma once

#include <QTableWidget>

#include "model/game.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Tzapsf : public GameScreen {
  Q_OBJECT
 public:
  // `slot`: the club's slot in `tymy`.
  Tzapsf(const PictureSource& source, Game& g, int slot, QWidget* parent = nullptr);
  QTableWidget* grid() const { return grid_; }
  PictureButton* cast1b() const { return cast1b_; }
  PictureButton* cast2b() const { return cast2b_; }

  // A row chosen (cast1Click): each half's button stands while its match has been played.
  void ChooseRow(int row);
  // The chosen row's match of the first (1) or second (2) half in the match details
  // (cast1bClick, cast2bClick).
  void ShowMatch(int half);

 private:
  Game& g_;
  int slot_;
  int row_ = -1;
  QTableWidget* grid_;
  PictureButton* cast1b_;
  PictureButton* cast2b_;
};

}  // namespace dux
