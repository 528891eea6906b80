// The youth trial dialog.
#include "ui/screens/youth_trial_dialog.h"

#include "club/youth_trials.h"
#include "frontend/frontend.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"

namespace dux {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 176;

}  // namespace

// Lays out two labelled fields and two picture buttons at fixed places in a 320 by 176 dialog. The
// buttons get their pictures only when the dialog is shown.
Tdorostf::Tdorostf(const PictureSource& source, Frontend& frontend, QWidget* parent)
    : ClubDialog(source, QStringLiteral("dorost"), QStringLiteral("Dorostenec na zkoušku"), kWidth,
                 kHeight, parent),
      frontend_(frontend) {
  const auto label = [this](const QString& text, int y) {
    auto* l = new QLabel(text, this);
    l->setGeometry(20, y, 140, 24);
    l->setFont(look::GameFont(13));
    l->setStyleSheet(QStringLiteral("color: #1b2430; background: transparent;"));
    return l;
  };
  Label2 = label(QStringLiteral("Post hráče:"), 40);
  Label3 = label(QStringLiteral("Týdnů zkoušky:"), 76);
  pozice = new QComboBox(this);
  pozice->setGeometry(160, 40, 140, 26);
  pozice->setFont(look::GameFont(13));
  for (const TrialPosition& p : kTrialPositions) pozice->addItem(QString::fromUtf8(p.name));
  // With no item chosen, position() reads empty and pootbClick refuses to accept the dialog.
  pozice->setCurrentIndex(-1);  // the user chooses
  delka = new QSpinBox(this);
  delka->setGeometry(160, 76, 140, 26);
  delka->setFont(look::GameFont(13, true));
  // 0 is the spin box's lowest value and also the mark of a cancelled dialog, so the user can
  // enter it but cannot confirm it.
  delka->setRange(0, kLongestTrial);
  delka->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pootb = new TSwapImage(source, this);
  pootb->setGeometry(20, kHeight - 44, 130, 30);
  zrusib = new TSwapImage(source, this);
  zrusib->setGeometry(kWidth - 150, kHeight - 44, 130, 30);
  connect(pootb, &TSwapImage::clicked, this, &Tdorostf::pootbClick);
  connect(zrusib, &TSwapImage::clicked, this, &Tdorostf::zrusibClick);
}

void Tdorostf::showEvent(QShowEvent* event) {
  ClubDialog::showEvent(event);
  const std::string buttons(archives::kButtonKeyPrefix);
  // A picture that cannot be read is ignored here. The button then shows text instead.
  try {
    pootb->SetPictures(buttons + "b_potvrdit.gif", buttons + "b_potvrdit_over.gif");
    zrusib->SetPictures(buttons + "b_zrusit.gif", buttons + "b_zrusit_over.gif");
  } catch (const FileError&) {
  }
  if (pootb->pixmap().isNull()) pootb->setText(QStringLiteral("Potvrdit"));
  if (zrusib->pixmap().isNull()) zrusib->setText(QStringLiteral("Zrušit"));
}

std::string Tdorostf::position() const {
  return pozice->currentText().toStdString();
}

void Tdorostf::pootbClick() {
  // Commits text the user typed but has not yet applied, so value() matches what the box shows.
  delka->interpretText();
  if (!pozice->currentText().isEmpty() && delka->value() != 0) {
    CloseAllowed(QDialog::Accepted);
    return;
  }
  frontend_.MessageDialog("Dorost", "Musíte vyplnit jak post hráče, tak délku zkoušky.", "OK");
}

void Tdorostf::zrusibClick() {
  // Setting the length to 0 is how the caller learns of the cancellation through length().
  delka->setValue(0);
  CloseAllowed(QDialog::Rejected);
}

// Stops both buttons' picture swapping before the dialog goes away.
void Tdorostf::Closing() {
  pootb->StopSwapping();
  zrusib->StopSwapping();
}

}  // namespace dux
