// The club's small windows.
#include "ui/screens/club_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/drag_strip.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"
#include "ui/screens/screen_base.h"

namespace dux {

// The body tile sits under the title strip and both are inset one pixel on each side so the
// painted border stays visible; for a 300×200 window the strip is 298×22 at (1,1) and the body is
// 298×176 at (1,23), since 200 − 22 − 2 = 176.
ClubDialog::ClubDialog(const PictureSource& source, const QString& name, const QString& caption,
                       int width, int height, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), source_(source), name_(name) {
  setWindowTitle(QStringLiteral("DUX2001"));
  setModal(true);
  setFixedSize(width, height);
  look::PrepareForm(*this);
  vypln = new TTilePicture(this);
  vypln->setGeometry(1, 1 + kStripHeight, width - 2, height - kStripHeight - 2);
  lista = new TTilePicture(this);
  lista->setGeometry(1, 1, width - 2, kStripHeight);
  nadpis = new QLabel(caption, this);
  // The caption leaves 40 pixels free at the right end of the strip.
  nadpis->setGeometry(9, 1, width - 40, kStripHeight);
  nadpis->setFont(look::GameFont(12, true));
  QPalette strip = nadpis->palette();
  strip.setColor(QPalette::WindowText, look::kPaper);
  nadpis->setPalette(strip);
  // Both the caption and the strip tile are watched, so a press on either one can drag the window.
  drag_ = new DragStrip(this);
  drag_->Watch(nadpis);
  drag_->Watch(lista);
}

void ClubDialog::showEvent(QShowEvent* event) {
  setWindowTitle(QStringLiteral("DUX2001"));
  // The flag is cleared on each showing, so a window shown again refuses the frame's cross until
  // one of its own buttons allows closing once more.
  closing_allowed_ = false;
  try {
    // The pictures are loaded on every showing and released in done(), so they are held only while
    // the window is open.
    source_.LoadArchivePicture(*lista, archives::kInterface, "lista.gif");
    source_.LoadArchivePicture(*vypln, archives::kInterface, "vypln.gif");
  } catch (const FileError&) {
    // Without its pictures the window still works on the painted background.
  }
  QDialog::showEvent(event);
  // The zero-delay timer runs the hook after this show event has finished.
  if (HasShownHook()) QTimer::singleShot(0, this, [this] { NotifyShown(*this, name_); });
}

void ClubDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), look::kPaper);
  p.fillRect(QRect(0, 0, width(), kStripHeight + 1), look::kNavy);
  p.setPen(look::kNavyDark);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The flag must be set before done(), because done(), reject() and closeEvent() all refuse while
// it is false.
void ClubDialog::CloseAllowed(int result) {
  closing_allowed_ = true;
  done(result);
}

void ClubDialog::closeEvent(QCloseEvent* event) {
  // A close from the window system, such as the frame's cross, is ignored until a button has
  // allowed closing.
  if (!closing_allowed_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void ClubDialog::keyPressEvent(QKeyEvent* event) {
  // Escape goes to the subclass's Cancel rather than QDialog's default Escape handling, which ends
  // in reject() and would be refused here anyway.
  if (event->key() == Qt::Key_Escape) {
    Cancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ClubDialog::reject() {
  if (closing_allowed_) QDialog::reject();
}

void ClubDialog::done(int r) {
  if (!closing_allowed_) return;
  // The subclass's Closing hook runs before the strip and body pictures are released.
  Closing();
  lista->Release();
  vypln->Release();
  QDialog::done(r);
}

void CentreOnScreen(QWidget& w) {
  // Half the window's size is subtracted so its centre lands on the centre of the available area;
  // without a primary screen the window is not moved.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    w.move(screen->availableGeometry().center() - QPoint(w.width() / 2, w.height() / 2));
}

}  // namespace dux
