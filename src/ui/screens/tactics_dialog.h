// The tactics panel (Ttaktikaf), opened from the user's line-up screen: the playing style, the
// attacking share, a formation shape for the eleven and the set-piece takers. Every choice is
// made by the core's rules on the club the line-up screen edits; a refusal is shown in the
// message dialog and the panel shows the club as it stands.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <array>

#include "model/game.h"
#include "ui/screens/club_dialog.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Ttaktikaf : public ClubDialog {
  Q_OBJECT
 public:
  // Edits `club` (the line-up screen's `sestavatym`); messages go through `g.frontend`.
  Ttaktikaf(const PictureSource& source, Game& g, Ttym& club, QWidget* parent = nullptr);

  // What the controls do, as a click would.
  void ChooseStyle(int index);
  void ChooseShare(int utok);
  // Rearranges the eleven into shape `index` of kFormationShapes; false when it is refused.
  bool ApplyShape(int index);
  // Taker of set piece `which` (0 corners, 1 free kicks, 2 penalties): 0 automatic, else slot.
  void ChooseTaker(int which, int slot);
  // The formation view of the eleven as it now stands.
  void ShowFormation();
  void zpetbClick();
  void Cancel() override { zpetbClick(); }

  QComboBox* shapes() const { return tvar_; }

 private:
  void Fill();

  Game& g_;
  Ttym& club_;
  std::array<QRadioButton*, 4> styly_{};
  QSlider* utok_;
  QLabel* utok_text_;
  QLabel* tvar_text_;
  QComboBox* tvar_;
  std::array<QComboBox*, 3> kopaci_{};
  bool filling_ = false;
};

}  // namespace dux
