// The fixtures view in its national-team mode (key "repr"): the national team's ten matches of
// the season, the last World and European champions, and in a qualification season the
// qualification groups with their matchday and table.
#pragma once

#include <QLabel>
#include <QTableWidget>

#include "model/game.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Treprezf : public GameScreen {
  Q_OBJECT
 public:
  // `continue_button`: the national team's week waits behind the window.
  Treprezf(const PictureSource& source, Game& g, bool continue_button, QWidget* parent = nullptr);

  QTableWidget* zapssg() const { return zapssg_; }
  PictureButton* ukazatb() const { return ukazatb_; }
  QLabel* stavl() const { return stavl_; }
  QTableWidget* missg() const { return missg_; }
  QTableWidget* kvtabs() const { return kvtabs_; }
  int kvskupina() const { return kvskupina_; }

  // The previous or next qualification group (kvlastClick, kvnextClick).
  void StepGroup(int step);
  // A match row chosen (zapssgClick) and its button (ukazatbClick): the details of a played
  // match, else the watch mark.
  void ChooseRow(int row);
  void Show();

 private:
  void Fill();
  void FillGroup();

  Game& g_;
  QTableWidget* zapssg_;
  QTableWidget* missg_;
  QWidget* kvalp_;
  QLabel* skupl_;
  QTableWidget* kvzaps_;
  QTableWidget* kvtabs_;
  PictureButton* ukazatb_;
  QLabel* stavl_;
  int kvskupina_ = 1;
  int row_ = -1;
};

}  // namespace dux
