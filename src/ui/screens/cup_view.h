// The cup view (Tpoharyf) of the national cup, the super cup and the DUX cup: a round's
// matches and results, the round arrows, the watch marks of matches to be played, and the
// competition's scorer list (Ttslmf).
#pragma once

#include <QLabel>
#include <QTableWidget>

#include "model/game.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Tpoharyf : public GameScreen {
  Q_OBJECT
 public:
  // Shows `g.pohledklic` at round `g.pohledkolo`; the arrows move `g.pohledkolo`, which the
  // opener clears. `continue_button`: a week waits behind the window.
  Tpoharyf(const PictureSource& source, Game& g, bool continue_button, QWidget* parent = nullptr);

  QTableWidget* pohsg() const { return pohsg_; }
  PictureButton* ukazatb() const { return ukazatb_; }
  PictureButton* strelcib() const { return strelcib_; }

  // The round arrows (SpinButton1DownClick, SpinButton1UpClick).
  void StepRound(int step);
  // A row of the grid chosen (pohsgClick) and the show/watch button (ukazatbClick).
  void ChooseRow(int row);
  void Show();
  // The scorer list (strelcibClick).
  void ShowScorers();

 private:
  void Fill();
  void UpdateButton();

  Game& g_;
  std::string key_;
  QTableWidget* pohsg_;
  PictureButton* ukazatb_;
  PictureButton* strelcib_;
  int row_ = -1;
};

// The scorers of the competition `g.tabulkarezim`.
class Ttslmf : public GameScreen {
  Q_OBJECT
 public:
  Ttslmf(const PictureSource& source, Game& g, QWidget* parent = nullptr);
  QTableWidget* strsg() const { return strsg_; }

 private:
  QTableWidget* strsg_;
};

}  // namespace dux
