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
  Tzapsf(const PictureSource& source, const Game& g, int slot, QWidget* parent = nullptr);
  QTableWidget* grid() const { return grid_; }

 private:
  QTableWidget* grid_;
};

}  // namespace dux
