// The fixtures view (Trozlosf, key "liga"): a league round's fixtures and results, the round
// arrows, the watch marks of matches not yet played, and the clubs' squads.
#pragma once

#include <QLabel>
#include <QTableWidget>

#include "model/game.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Trozlosf : public GameScreen {
  Q_OBJECT
 public:
  // `results`: shown by the league round after its matches (the round just played).
  // `continue_button`: the week waits behind the window.
  Trozlosf(const PictureSource& source, Game& g, bool results, bool continue_button,
           QWidget* parent = nullptr);

  int rozloskolo() const { return rozloskolo_; }
  QTableWidget* zapssg() const { return zapssg_; }
  PictureButton* ukazatb() const { return ukazatb_; }
  QLabel* stavl() const { return stavl_; }

  void StepRound(int step);
  // A cell of the grid chosen (zapssgClick) and the show/watch button (ukazatbClick).
  void ChooseCell(int row, int column);
  void Show();

 private:
  void Fill();
  void UpdateButton();

  Game& g_;
  int rozloskolo_ = 1;
  QTableWidget* zapssg_;
  QLabel* legend_;
  PictureButton* ukazatb_;
  QLabel* stavl_;  // the chosen match's watch state
  int row_ = -1;
  int column_ = -1;
};

}  // namespace dux
