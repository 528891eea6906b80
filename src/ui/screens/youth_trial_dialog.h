// The youth trial dialog (Tdorostf): the position and the length of a trial. The caller reads
// the choice afterwards; a length of 0 means the dialog was cancelled.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <string>

#include "ui/kit/swap_image.h"
#include "ui/screens/club_dialog.h"

namespace dux {

class Frontend;

class Tdorostf : public ClubDialog {
  Q_OBJECT
 public:
  Tdorostf(const PictureSource& source, Frontend& frontend, QWidget* parent = nullptr);

  void pootbClick();
  void zrusibClick();
  void Cancel() override { zrusibClick(); }

  // The position's name as the dialog lists it (UTF-8), empty when none was chosen.
  std::string position() const;
  int length() const { return delka->value(); }

  QLabel* Label2;
  QLabel* Label3;
  QComboBox* pozice;
  QSpinBox* delka;
  TSwapImage* pootb;
  TSwapImage* zrusib;

 protected:
  void showEvent(QShowEvent* event) override;
  void Closing() override;

 private:
  Frontend& frontend_;
};

}  // namespace dux
