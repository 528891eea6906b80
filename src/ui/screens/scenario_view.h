// The scenario view (Tsfc): the scenario's name, picture and two texts, and its goals with their
// seasons, groups and state.
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include "model/game.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Tsfc : public GameScreen {
  Q_OBJECT
 public:
  Tsfc(const PictureSource& source, const Game& g, QWidget* parent = nullptr);

  QTableWidget* sg() const { return sg_; }
  QLabel* memo1() const { return memo1_; }
  QLabel* memo2() const { return memo2_; }
  QLabel* image1() const { return image1_; }
  void zpetbClick() { CloseScreen(); }

 private:
  // The reached and open pictures; the selected row takes their second form.
  void MarkRows(int selected);

  QLabel* image1_;
  QLabel* memo1_;
  QLabel* memo2_;
  QTableWidget* sg_;
  std::vector<bool> reached_;
};

}  // namespace dux
