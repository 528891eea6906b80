// Painting of the coloured button: face, frame, bevel, caption and focus rectangle.
#include "ui/kit/kcol_button.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "ui/kit/look.h"

namespace dux {

TKColButton::TKColButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), color_(palette().button().color()) {
  setFont(look::GameFont(12, true));
}

void TKColButton::SetColor(QColor c) {
  color_ = c;
  update();
}

void TKColButton::SetColorOnFocus(QColor c) {
  color_on_focus_ = c;
  update();
}

QColor TKColButton::FaceColor() const {
  // The focus face is used while the button has the focus or is the default button.
  return (hasFocus() || isDefault()) ? color_on_focus_ : color_;
}

bool TKColButton::event(QEvent* e) {
  // Becoming or ceasing to be the default button changes the face.
  if (isDefault() != was_default_) {
    was_default_ = isDefault();
    update();
  }
  return QPushButton::event(e);
}

void TKColButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  const bool focused = hasFocus() || isDefault();
  const bool down = isDown();
  p.fillRect(r, FaceColor());
  // A black frame is drawn first, then the rectangle shrinks so the bevel sits inside it.
  if (focused) {
    p.setPen(palette().windowText().color());
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  // When pressed, the face gets a flat dark frame. Otherwise light top and left edges and dark
  // bottom and right edges raise it.
  if (down) {
    p.setPen(palette().dark().color());
    p.drawRect(r.adjusted(0, 0, -1, -1));
  } else {
    p.setPen(palette().light().color());
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().dark().color());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
  QRect text_rect = r;
  // The caption moves by one pixel while the button is pressed.
  if (down) text_rect.translate(1, 1);
  p.setFont(font());
  if (isEnabled()) {
    p.setPen(palette().buttonText().color());
    p.drawText(text_rect, Qt::AlignCenter, text());
  } else {
    // The disabled style: an embossed grey caption.
    p.setPen(palette().light().color());
    // A light copy offset by one pixel lies under the mid-grey caption.
    p.drawText(text_rect.translated(1, 1), Qt::AlignCenter, text());
    p.setPen(palette().mid().color());
    p.drawText(text_rect, Qt::AlignCenter, text());
  }
  // The dotted rectangle, 3 pixels inside, appears only when the button has the focus and is also
  // the default.
  if (hasFocus() && isDefault()) {
    QPen dotted(palette().windowText().color(), 1, Qt::DotLine);
    p.setPen(dotted);
    p.drawRect(r.adjusted(3, 3, -4, -4));
  }
}

}  // namespace dux
