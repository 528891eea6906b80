// Stepping and drawing of the news ticker.
#include "ui/kit/scroll_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace dux {

TNKScrollLabel::TNKScrollLabel(QWidget* parent) : QWidget(parent) {
  // Default size 72×18. The background is taken from the parent's palette when there is a parent.
  resize(72, 18);
  background_ = parent ? parent->palette().window().color() : palette().window().color();
  // The interval is only prepared; nothing scrolls until SetActive(true) starts the timer.
  timer_.setInterval(speed_);
  connect(&timer_, &QTimer::timeout, this, &TNKScrollLabel::Step);
}

void TNKScrollLabel::SetActive(bool on) {
  if (on)
    timer_.start(speed_);
  else
    timer_.stop();
}

void TNKScrollLabel::SetText(const QString& text) {
  text_ = text;
  // x_ = width() puts the text just past the right edge, so it enters from the right.
  x_ = width();
  update();
}

void TNKScrollLabel::SetSpeed(int ms) {
  // Zero or negative speeds become 1 ms.
  speed_ = ms > 0 ? ms : 1;
  timer_.setInterval(speed_);
}

void TNKScrollLabel::SetBackGround(QColor c) {
  background_ = c;
  update();
}

void TNKScrollLabel::SetFont(const QFont& f) {
  setFont(f);
  update();
}

int TNKScrollLabel::TextWidth() const {
  return QFontMetrics(font()).horizontalAdvance(text_);
}

void TNKScrollLabel::Step() {
  x_ -= Jump;
  const int w = TextWidth();
  // The text restarts only once it has left completely. For example, a control 72 wide, text 100
  // wide and Jump 5 step x_ from 72 down until it is below -100. Then OnScrollEnd(100) is emitted
  // and x_ goes back to 72.
  if (x_ < -w) {
    emit OnScrollEnd(w);
    x_ = width();
  }
  update();
  emit OnScroll(x_, y_);
}

void TNKScrollLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (Fill == FillStyle::kFull) p.fillRect(rect(), background_);
  const QFontMetrics fm(font());
  // The strip is 10 px wider than the text and filled with the background. Drawing it at x_ covers
  // the last few pixels of the previous position as the text moves left.
  QPixmap strip(TextWidth() + 10, fm.height());
  strip.fill(background_);
  {
    QPainter sp(&strip);
    sp.setFont(font());
    sp.setPen(palette().windowText().color());
    sp.drawText(0, -1 + fm.ascent(), text_);
  }
  p.drawPixmap(x_, y_, strip);
}

}  // namespace dux
