// The friendlies screen (Tpratelf): the user's ten friendly dates, with the action that applies
// to the selected one: arrange (through the other clubs' view), cancel, or nothing once played.
#pragma once

#include <QTableWidget>

#include "model/game.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Tpratelf : public GameScreen {
  Q_OBJECT
 public:
  Tpratelf(const PictureSource& source, Game& g, QWidget* parent = nullptr);

  QTableWidget* pratelsg() const { return pratelsg_; }
  PictureButton* dzub() const { return dzub_; }

  // A date chosen in the grid (pratelsgClick) and the action button (dzubClick).
  void ChooseDate(int row);
  void Act();

 private:
  void Fill();

  Game& g_;
  QTableWidget* pratelsg_;
  PictureButton* dzub_;
  int row_ = 0;
};

}  // namespace dux
