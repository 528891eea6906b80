// Picture buttons with a hover picture.
#include "ui/kit/swap_image.h"

#include <QMouseEvent>
#include <QPixmap>

#include "model/file_error.h"
#include "ui/kit/picture_source.h"

namespace dux {

TSwapImage::TSwapImage(const PictureSource& source, QWidget* parent)
    : QLabel(parent), source_(source) {
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
}

void TSwapImage::Show(const std::string& key) {
  const Picture picture = source_.LoadKey(key);
  if (picture.empty()) {
    setPixmap(QPixmap());
    return;
  }
  setPixmap(QPixmap::fromImage(picture.first()));
  resize(picture.first().size());
}

// Hover changes come from mouse events, where an error has nobody to go to: the control then
// shows nothing rather than ending the program.
void TSwapImage::ShowQuietly(const std::string& key) {
  try {
    Show(key);
  } catch (const FileError&) {
    setPixmap(QPixmap());
  }
}

void TSwapImage::SetPictures(std::string normal, std::string over) {
  obrazek1_ = std::move(normal);
  obrazek2_ = std::move(over);
  oenabled_ = true;
  over_ = false;
  Show(obrazek1_);
}

void TSwapImage::ShowOver() {
  if (!oenabled_ || over_) return;
  over_ = true;
  ShowQuietly(obrazek2_);
}

void TSwapImage::ShowNormal() {
  if (!oenabled_ || !over_) return;
  over_ = false;
  ShowQuietly(obrazek1_);
}

void TSwapImage::enterEvent(QEnterEvent* event) {
  ShowOver();
  QLabel::enterEvent(event);
}

void TSwapImage::leaveEvent(QEvent* event) {
  ShowNormal();
  QLabel::leaveEvent(event);
}

void TSwapImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace dux
