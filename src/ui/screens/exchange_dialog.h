// The exchange dialog (Tvymenaf): which of his players the user offers for another club's
// player, and the payments on either side. The caller reads the choice afterwards; an own slot
// of 0 means the dialog was cancelled.
#pragma once

#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <cstdint>
#include <vector>

#include "model/game.h"
#include "ui/kit/swap_image.h"
#include "ui/screens/club_dialog.h"

namespace dux {

class Tvymenaf : public ClubDialog {
  Q_OBJECT
 public:
  // The player in `partner_slot` of `partner`, a club of the league with key `liga` (of the
  // user's or another), is the one wanted. `partner` must outlive the dialog.
  Tvymenaf(const PictureSource& source, Game& g, const Ttym& partner, const Text<10>& liga,
           int partner_slot, QWidget* parent = nullptr);

  // Confirms when the core finds nothing against the choice, else tells why and stays open.
  void potbClick();
  void zrusbClick();
  void Cancel() override { zrusbClick(); }

  // Chooses the row of the user's player in squad slot `slot` (false when he is not listed).
  bool ChooseOwnPlayer(int slot);

  int own_slot() const { return chosen_; }
  int32_t doplatek1() const { return od_nas->value(); }
  int32_t doplatek2() const { return od_nich->value(); }

  QLabel* hracl;
  QTableWidget* hraci;
  QLabel* Label1;
  QLabel* Label2;
  QSpinBox* od_nas;
  QSpinBox* od_nich;
  QLabel* penizel;
  TSwapImage* potb;
  TSwapImage* zrusb;

 protected:
  void showEvent(QShowEvent* event) override;
  void Closing() override;

 private:
  int SelectedSlot() const;

  Game& g_;
  const Ttym& partner_;
  Text<10> liga_;
  int partner_slot_;
  std::vector<int> slots_;  // the squad slot of each row
  int chosen_ = 0;
};

}  // namespace dux
