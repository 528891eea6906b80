// TTilePicture: a picture repeated over the whole control (title strips and dialog fills).
#pragma once

#include <QImage>
#include <QWidget>

namespace dux {

class TTilePicture : public QWidget {
  Q_OBJECT
 public:
  explicit TTilePicture(QWidget* parent = nullptr) : QWidget(parent) {}

  void SetPicture(QImage picture);
  const QImage& picture() const { return picture_; }
  // Lets the pictures go when a dialog closes.
  void Release() { SetPicture(QImage()); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage picture_;
};

}  // namespace dux
