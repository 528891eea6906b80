// TSwapLabel: a label that reports when the mouse comes over it and leaves it again.
#pragma once

#include <QLabel>

namespace dux {

class TSwapLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TSwapLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  bool over() const { return over_; }

 signals:
  void OnOverChange(dux::TSwapLabel* label);
  void pressed();
  void clicked();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool over_ = false;
};

}  // namespace dux
