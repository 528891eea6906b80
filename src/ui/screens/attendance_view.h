// The attendance view (Tnavf): the league's clubs by their average home attendance, with the
// highest and lowest and the opponents they came for.
#pragma once

#include <QTableWidget>

#include "model/game.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Tnavf : public GameScreen {
  Q_OBJECT
 public:
  Tnavf(const PictureSource& source, const Game& g, QWidget* parent = nullptr);
  QTableWidget* grid() const { return grid_; }

 private:
  QTableWidget* grid_;
};

}  // namespace dux
