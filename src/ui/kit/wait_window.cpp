// The wait window's picture, gauge and closing rule.
#include "ui/kit/wait_window.h"

#include <QCloseEvent>

#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"

namespace dux {

namespace {
// The window is fixed at this size; the background label and the gauge are placed from these two
// values.
constexpr int kWidth = 360;
constexpr int kHeight = 180;
}  // namespace

Tioform::Tioform(const PictureSource& source, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), source_(source) {
  setWindowTitle(QStringLiteral("DUX2001"));
  setFixedSize(kWidth, kHeight);
  // Tag 0 means the background has not been loaded yet. showEvent sets it to 1, so the picture is
  // loaded on the first show only.
  setProperty("Tag", 0);
  pozadi = new QLabel(this);
  pozadi->setGeometry(0, 0, kWidth, kHeight);
  bar = new QProgressBar(this);
  // The gauge sits 40 px in from each side and 38 px above the bottom edge.
  bar->setGeometry(40, kHeight - 38, kWidth - 80, 16);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  bar->setStyleSheet(QStringLiteral(
      "QProgressBar { border: 1px solid #121c2c; background: #f4efdf; border-radius: 3px; }"
      "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6d77a,"
      " stop:1 #e3b23c); border-radius: 2px; }"));
}

void Tioform::showEvent(QShowEvent* event) {
  if (property("Tag").toInt() == 0) {
    look::PrepareForm(*this);
    try {
      // A FileError here, such as a missing archive, leaves a centred text in place of the
      // picture.
      source_.LoadArchivePicture(*pozadi, archives::kLargeScreens, "wait.jpg");
    } catch (const FileError&) {
      pozadi->setText(QStringLiteral("Čekejte, prosím…"));
      pozadi->setAlignment(Qt::AlignCenter);
    }
    pozadi->repaint();
    setProperty("Tag", 1);
  }
  // Every show forbids closing again, so permission left over from an earlier CloseWait does not
  // carry into this wait.
  muzezavrit = false;
  QDialog::showEvent(event);
}

void Tioform::closeEvent(QCloseEvent* event) {
  // Any close without permission is ignored, including the window manager's.
  if (!muzezavrit) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void Tioform::reject() {
  // Escape and other rejects do nothing until closing is allowed.
  if (muzezavrit) QDialog::reject();
}

}  // namespace dux
