// Frame stepping of the animated picture.
#include "ui/kit/anim_gif.h"

#include <QMouseEvent>
#include <QPainter>

#include "model/file_error.h"
#include "ui/kit/picture_source.h"

namespace dux {

TAnimGif::TAnimGif(const PictureSource& source, QWidget* parent)
    : QWidget(parent), source_(source) {
  // A repeating timer drives Tick, one frame per interval.
  timer_.setSingleShot(false);
  connect(&timer_, &QTimer::timeout, this, &TAnimGif::Tick);
  setAttribute(Qt::WA_TranslucentBackground);
}

void TAnimGif::Load(const std::string& key) {
  // The picture is cleared first, so a failed load leaves no frames and Start shows nothing.
  gif_ = {};
  try {
    gif_ = source_.LoadKey(key, /*gif_only=*/true);
  } catch (const FileError&) {
    // Called from hover events too; a missing archive shows nothing.
  }
}

void TAnimGif::Start() {
  frame_count_ = static_cast<int>(gif_.frames.size());
  current_ = 0;
  // Only the first frame's delay sets the speed for every frame. A first delay of 0 gives
  // kDefaultSpeedMs, and UseOwnInterval overrides both.
  int speed = kDefaultSpeedMs;
  if (!gif_.delays_ms.empty() && gif_.delays_ms.front() > 0) speed = gif_.delays_ms.front();
  timer_.setInterval(UseOwnInterval ? Interval : speed);
  timer_.stop();
  // An empty GIF has no frame 0 to draw and nothing to animate.
  if (frame_count_ > 0) {
    resize(gif_.frames.front().size());
    // The timer runs only with Animate set and at least two frames.
    if (Animate && frame_count_ > 1) timer_.start();
  }
  update();
}

void TAnimGif::Tick() {
  ++current_;
  // Without Looping, the last frame holds and the timer stops. With 3 frames, a tick at frame 2
  // gives 3, which is set back to 2 with no repaint, because frame 2 is already on screen.
  if (current_ > frame_count_ - 1) {
    if (Looping) {
      current_ = 0;
    } else {
      current_ = frame_count_ - 1;
      timer_.stop();
    }
  }
  if (timer_.isActive()) update();
}

void TAnimGif::LoadPicture(const std::string& key) {
  Load(key);
  // A single picture drops the hover pair, so enter and leave no longer swap animations.
  hover_pair_ = false;
  over_ = false;
  Start();
}

void TAnimGif::SetPictures(std::string normal, std::string over) {
  normal_ = std::move(normal);
  over_key_ = std::move(over);
  Load(normal_);
  hover_pair_ = true;
  over_ = false;
  Start();
}

void TAnimGif::Stop() {
  timer_.stop();
  gif_ = {};
  over_ = false;
  hover_pair_ = false;
  current_ = 0;
  frame_count_ = 0;
  update();
}

void TAnimGif::paintEvent(QPaintEvent*) {
  // There is nothing to paint after Stop or after a failed load.
  if (current_ < 0 || current_ >= frame_count_) return;
  const QImage& frame = gif_.frames[current_];
  QPainter p(this);
  // When Transpnt is not set, the frame's area is filled with the window colour first.
  if (!Transpnt) p.fillRect(QRect(QPoint(0, 0), frame.size()), palette().window());
  p.drawImage(QPoint(0, 0), frame);
}

void TAnimGif::enterEvent(QEnterEvent* event) {
  // The over_ flag makes repeated enters or leaves swap only once. A disabled widget never swaps.
  if (isEnabled() && hover_pair_ && !over_) {
    over_ = true;
    emit OnEnter(this);
    Load(over_key_);
    Start();
  }
  QWidget::enterEvent(event);
}

void TAnimGif::leaveEvent(QEvent* event) {
  if (isEnabled() && hover_pair_ && over_) {
    over_ = false;
    emit OnLeave(this);
    Load(normal_);
    Start();
  }
  QWidget::leaveEvent(event);
}

void TAnimGif::mouseReleaseEvent(QMouseEvent* event) {
  // The click fires only when the left button is released inside the widget.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace dux
