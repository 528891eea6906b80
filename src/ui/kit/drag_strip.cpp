// Window dragging by the title strip.
#include "ui/kit/drag_strip.h"

#include <QMouseEvent>
#include <QWidget>

namespace dux {

// Parented to the window, so it is deleted with it.
DragStrip::DragStrip(QWidget* window) : QObject(window), window_(window) {}

void DragStrip::Watch(QWidget* w) {
  w->installEventFilter(this);
}

bool DragStrip::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() != Qt::LeftButton) break;
      dragging_ = true;
      // The grab is the press's offset from the window's top-left corner. A press at (500,300)
      // with the window at (400,250) gives (100,50). A move to (520,310) then puts the window at
      // (420,260). Events handled here return true and go no further.
      grab_ = e->globalPosition().toPoint() - window_->pos();
      return true;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (!dragging_ || !(e->buttons() & Qt::LeftButton)) break;
      window_->move(e->globalPosition().toPoint() - grab_);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (dragging_) {
        dragging_ = false;
        grab_ = {};
        return true;
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace dux
