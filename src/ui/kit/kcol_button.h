// TKColButton: a push button painted by the game in a face colour of its own.
#pragma once

#include <QColor>
#include <QPushButton>

namespace dux {

class TKColButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TKColButton(const QString& text = {}, QWidget* parent = nullptr);

  QColor Color() const { return color_; }
  void SetColor(QColor c);
  // The face while the button has the focus or is the default button.
  QColor ColorOnFocus() const { return color_on_focus_; }
  void SetColorOnFocus(QColor c);
  // The face colour the current state paints with.
  QColor FaceColor() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  bool event(QEvent* e) override;

 private:
  QColor color_;
  QColor color_on_focus_{Qt::green};  // lime
  bool was_default_ = false;
};

}  // namespace dux
