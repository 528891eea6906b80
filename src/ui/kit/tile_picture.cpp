// Tiled drawing of a picture.
#include "ui/kit/tile_picture.h"

#include <QPainter>
#include <QPixmap>

namespace dux {

void TTilePicture::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void TTilePicture::paintEvent(QPaintEvent*) {
  // A null picture paints nothing; Release relies on this to clear the control.
  if (picture_.isNull()) return;
  QPainter p(this);
  // The image is converted on every paint and tiled from the control's top-left corner.
  p.drawTiledPixmap(rect(), QPixmap::fromImage(picture_));
}

}  // namespace dux
