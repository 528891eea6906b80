// Dragging a borderless window by its title strip.
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace dux {

// Watches the widgets it is installed on: a left press remembers where the window was grabbed,
// and moving the mouse with the button down moves the whole window after it.
class DragStrip : public QObject {
  Q_OBJECT
 public:
  explicit DragStrip(QWidget* window);
  void Watch(QWidget* w);
  bool dragging() const { return dragging_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  bool dragging_ = false;
  QPoint grab_;
};

}  // namespace dux
