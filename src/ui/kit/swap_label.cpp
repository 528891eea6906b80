// Hover reporting for labels laid over picture buttons.
#include "ui/kit/swap_label.h"

#include <QMouseEvent>

namespace dux {

void TSwapLabel::enterEvent(QEnterEvent* event) {
  // over_ is set before the signal, so a slot that reads over() sees the new state. Passing this
  // lets one slot serve many labels.
  over_ = true;
  emit OnOverChange(this);
  QLabel::enterEvent(event);
}

void TSwapLabel::leaveEvent(QEvent* event) {
  over_ = false;
  emit OnOverChange(this);
  QLabel::leaveEvent(event);
}

void TSwapLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit pressed();
  QLabel::mousePressEvent(event);
}

void TSwapLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click counts only when the left button is released inside the label. Pressing, dragging out
  // and releasing gives pressed() without clicked().
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace dux
