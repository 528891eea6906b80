// TAnimGif: an animated GIF picture, optionally a button with a normal and a hover animation.
#pragma once

#include <QTimer>
#include <QWidget>
#include <string>

#include "ui/kit/picture_decode.h"

namespace dux {

class PictureSource;

class TAnimGif : public QWidget {
  Q_OBJECT
 public:
  // Without an own interval the animation runs at the GIF's frame delay, or at this speed when
  // the GIF gives none.
  static constexpr int kDefaultSpeedMs = 100;

  explicit TAnimGif(const PictureSource& source, QWidget* parent = nullptr);

  // Loads one animation (a picture key; every member is read as a GIF) and drops the hover pair.
  void LoadPicture(const std::string& key);
  // A normal and a hover animation; the normal one is shown.
  void SetPictures(std::string normal, std::string over);
  void Stop();

  bool Transpnt = false;
  bool Animate = true;
  bool Looping = false;
  int Interval = 100;
  bool UseOwnInterval = false;

  int frame_count() const { return frame_count_; }
  int current() const { return current_; }
  bool over() const { return over_; }
  bool timer_running() const { return timer_.isActive(); }
  const QTimer& timer() const { return timer_; }

 signals:
  void OnEnter(dux::TAnimGif* self);
  void OnLeave(dux::TAnimGif* self);
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Load(const std::string& key);
  void Start();
  void Tick();

  const PictureSource& source_;
  QTimer timer_;
  Picture gif_;
  int frame_count_ = 0;
  int current_ = 0;
  bool over_ = false;
  bool hover_pair_ = false;
  std::string normal_;
  std::string over_key_;
};

}  // namespace dux
