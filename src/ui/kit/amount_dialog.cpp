// Layout and behaviour of the amount dialog.
#include "ui/kit/amount_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "frontend/frontend.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/drag_strip.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"

namespace dux {

namespace {

// The strip height is shared by the title strip, the label below it and the navy band in
// paintEvent, so changing it moves all three together.
constexpr int kWidth = 320;
constexpr int kHeight = 170;
constexpr int kStripHeight = 22;

// The length is passed explicitly, so the view need not end in a null character.
QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}

}  // namespace

Tcastkaf::Tcastkaf(const PictureSource& source, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), source_(source) {
  setWindowTitle(QStringLiteral("DUX2001"));
  setModal(true);
  setFixedSize(kWidth, kHeight);
  look::PrepareForm(*this);

  // Both tile pictures sit 1 pixel inside the dialog, leaving room for the frame that paintEvent
  // draws around the edge.
  vypln = new TTilePicture(this);
  vypln->setGeometry(1, 1 + kStripHeight, kWidth - 2, kHeight - kStripHeight - 2);
  lista = new TTilePicture(this);
  lista->setGeometry(1, 1, kWidth - 2, kStripHeight);
  // The caption overlaps the strip picture and is drawn in paper colour so it reads on the navy
  // band.
  nadpis = new QLabel(this);
  nadpis->setGeometry(9, 1, kWidth - 18, kStripHeight);
  nadpis->setFont(look::GameFont(12, true));
  QPalette strip_pal = nadpis->palette();
  strip_pal.setColor(QPalette::WindowText, look::kPaper);
  nadpis->setPalette(strip_pal);

  Label2 = new QLabel(this);
  Label2->setGeometry(18, kStripHeight + 12, kWidth - 36, 40);
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  Label2->setFont(look::GameFont(13));

  suma = new QSpinBox(this);
  suma->setGeometry(60, kStripHeight + 58, kWidth - 120, 28);
  suma->setFont(look::GameFont(14, true));
  suma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A typed amount reads as the game writes amounts: its thousands apart ("1 110 000").
  suma->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  suma->setGroupSeparatorShown(true);

  // The button pictures are set in showEvent, not here, so they are reloaded each time the dialog
  // is shown.
  potb = new TSwapImage(source_, this);
  potb->setGeometry(30, kHeight - 44, 120, 28);
  zrusb = new TSwapImage(source_, this);
  zrusb->setGeometry(kWidth - 150, kHeight - 44, 120, 28);
  connect(potb, &TSwapImage::clicked, this, &Tcastkaf::potbClick);
  connect(zrusb, &TSwapImage::clicked, this, &Tcastkaf::zrusbClick);

  // Only the caption and the strip are watched, so pressing either drags the frameless window
  // while the body does not.
  drag_ = new DragStrip(this);
  drag_->Watch(nadpis);
  drag_->Watch(lista);
}

void Tcastkaf::Setup(std::string_view caption, std::string_view label, int32_t minimum,
                     int32_t maximum, int32_t start) {
  nadpis->setText(Q(caption));
  Label2->setText(Q(label));
  // The top is capped one below kAmountCancelled, so no amount in the range equals the cancel
  // answer. The bottom is taken with std::min so a minimum above the maximum cannot invert the
  // range: with minimum 500 and maximum 300 the range is 300..300 and the start is clamped to 300.
  const int32_t top = std::min(maximum, kAmountCancelled - 1);
  const int32_t bottom = std::min(minimum, top);
  suma->setRange(bottom, top);
  suma->setValue(std::clamp(start, bottom, top));
}

void Tcastkaf::showEvent(QShowEvent* event) {
  setWindowTitle(QStringLiteral("DUX2001"));
  if (!prepared_) {
    look::PrepareForm(*this);
    prepared_ = true;
  }
  // Both flags are reset on every show, so a dialog shown again can only be closed by pressing a
  // button again.
  closing_allowed_ = false;
  cancelled_ = false;
  const std::string buttons(archives::kButtonKeyPrefix);
  // A failed load skips the loads after it, so those pictures stay as they were.
  try {
    source_.LoadArchivePicture(*lista, archives::kInterface, "lista.gif");
    source_.LoadArchivePicture(*vypln, archives::kInterface, "vypln.gif");
    potb->SetPictures(buttons + "b_potvrdit.gif", buttons + "b_potvrdit_over.gif");
    zrusb->SetPictures(buttons + "b_zrusit.gif", buttons + "b_zrusit_over.gif");
  } catch (const FileError&) {
    // Without its pictures the dialog still works on the painted background.
  }
  // The start amount is selected, so typing replaces it.
  suma->setFocus();
  suma->selectAll();
  QDialog::showEvent(event);
}

void Tcastkaf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), look::kPaper);
  // The band is one pixel taller than the strip. The frame is adjusted by -1 because drawRect
  // covers one pixel past the rectangle's width and height.
  p.fillRect(QRect(0, 0, width(), kStripHeight + 1), look::kNavy);
  p.setPen(look::kNavyDark);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Tcastkaf::potbClick() {
  // Commits text that was typed but not yet parsed, so value() returns the amount that is shown.
  suma->interpretText();
  // This must come before accept(), which ends in done(), and done() refuses while closing is not
  // allowed.
  closing_allowed_ = true;
  cancelled_ = false;
  accept();
}

void Tcastkaf::zrusbClick() {
  // The spin edit's range stays below the cancel answer; the answer is set past it.
  suma->blockSignals(true);
  suma->setMaximum(kAmountCancelled);
  suma->setValue(kAmountCancelled);
  suma->blockSignals(false);
  cancelled_ = true;
  closing_allowed_ = true;
  QDialog::reject();
}

void Tcastkaf::keyPressEvent(QKeyEvent* event) {
  // Enter and Escape take the same paths as the buttons, so they allow closing before the dialog
  // ends.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    potbClick();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    zrusbClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Tcastkaf::closeEvent(QCloseEvent* event) {
  // A close from the window system is ignored until a button has allowed it.
  if (!closing_allowed_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void Tcastkaf::reject() {
  if (closing_allowed_) QDialog::reject();
}

void Tcastkaf::done(int r) {
  // Without permission, accept() and reject() coming from elsewhere do nothing. Otherwise the
  // button animations stop and the strip picture is released before the dialog closes.
  if (!closing_allowed_) return;
  potb->StopSwapping();
  zrusb->StopSwapping();
  lista->Release();
  QDialog::done(r);
}

int32_t AmountDialog(const PictureSource& source, std::string_view caption, std::string_view label,
                     int32_t minimum, int32_t maximum, int32_t start, QWidget* parent) {
  Tcastkaf form(source, parent);
  form.Setup(caption, label, minimum, maximum, start);
  // The dialog is centred on the primary screen's free area. When there is no primary screen it
  // stays where Qt places it.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    form.move(screen->availableGeometry().center() - QPoint(form.width() / 2, form.height() / 2));
  form.exec();
  // A cancel returns kAmountCancelled whatever the spin edit holds.
  return form.cancelled() ? kAmountCancelled : form.value();
}

}  // namespace dux
