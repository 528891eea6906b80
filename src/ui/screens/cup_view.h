// The cup view (Tpoharyf) of the national cup, the super cup, the DUX cup, the Champions League
// and the UEFA cup: a round's matches and results, the round arrows, the watch marks of matches
// to be played, the Champions League's group tables (Tlmtabsf) and the competition's scorer
// list (Ttslmf).
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <array>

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
  PictureButton* skupin1b() const { return skupin1b_; }
  PictureButton* skupin2b() const { return skupin2b_; }

  // The round arrows (SpinButton1DownClick, SpinButton1UpClick).
  void StepRound(int step);
  // A row of the grid chosen (pohsgClick) and the show/watch button (ukazatbClick).
  void ChooseRow(int row);
  void Show();
  // The scorer list (strelcibClick).
  void ShowScorers();
  // The group tables on page 1 (groups A to D) or 2 (E to H) (skupin1bClick, skupin2bClick).
  void ShowGroups(int page);

 private:
  void Fill();
  void UpdateButton();

  Game& g_;
  std::string key_;
  QTableWidget* pohsg_;
  PictureButton* ukazatb_;
  PictureButton* strelcib_;
  PictureButton* skupin1b_;
  PictureButton* skupin2b_;
  int row_ = -1;
};

// The Champions League's group tables, four groups a page.
class Tlmtabsf : public GameScreen {
  Q_OBJECT
 public:
  Tlmtabsf(const PictureSource& source, const Game& g, int page, QWidget* parent = nullptr);
  int page() const { return page_; }
  QTableWidget* table(int k) const { return tables_[static_cast<size_t>(k)]; }
  // The other page (sk2bClick).
  void SwitchPage();

 private:
  void Fill();

  const Game& g_;
  int page_;
  PictureButton* sk2b_;
  std::array<QTableWidget*, 4> tables_{};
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
