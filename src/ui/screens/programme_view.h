// The season programme (Trozpisf): every counted week of the season with its competition and
// round, the current week selected.
#pragma once

#include <QTableWidget>

#include "model/game.h"
#include "ui/screens/screen_base.h"
#include "views/hub.h"

namespace dux {

class Trozpisf : public GameScreen {
  Q_OBJECT
 public:
  Trozpisf(const PictureSource& source, const Game& g, const SeasonProgramme& programme,
           QWidget* parent = nullptr);
  QTableWidget* rozpissg() const { return grid_; }

 private:
  QTableWidget* grid_;
};

}  // namespace dux
