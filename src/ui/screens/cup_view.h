// The cup view (Tpoharyf) of the national cup, the super cup, the DUX cup, the Champions League
// and the UEFA cup: a round's matches and results, the round arrows, the watch marks of matches
// to be played, the Champions League's group tables (Tlmtabsf) and the competition's scorer
// list (Ttslmf).
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <array>
#include <string>
#include <vector>

#include "model/game.h"
#include "ui/screens/screen_base.h"
#include "views/nomination_view.h"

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
  QComboBox* nomcb() const { return nomcb_; }
  QLabel* stavl() const { return stavl_; }

  // The round arrows (SpinButton1DownClick, SpinButton1UpClick).
  void StepRound(int step);
  // A row of the grid chosen (pohsgClick) and the show/watch button (ukazatbClick).
  void ChooseRow(int row);
  void Show();
  // The scorer list (strelcibClick).
  void ShowScorers();
  // The group tables on page 1 (groups A to D) or 2 (E to H) (skupin1bClick, skupin2bClick);
  // a tournament's groups open on page 1.
  void ShowGroups(int page);
  // A tournament: the squad of the country chosen in nomcb (skupin2bClick).
  void ShowNominations();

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
  QComboBox* nomcb_ = nullptr;
  QLabel* stavl_;
  std::vector<NominationCountry> countries_;
  int row_ = -1;
};

// The group tables of the Champions League ("lm") or of the national team's tournament ("rt"),
// four groups a page.
class Tlmtabsf : public GameScreen {
  Q_OBJECT
 public:
  Tlmtabsf(const PictureSource& source, const Game& g, std::string key, int page,
           QWidget* parent = nullptr);
  int page() const { return page_; }
  int pages() const { return pages_; }
  QTableWidget* table(int k) const { return tables_[static_cast<size_t>(k)]; }
  // The other page (sk2bClick).
  void SwitchPage();

 private:
  void Fill();

  const Game& g_;
  std::string key_;
  int pages_;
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
