// TSwapImage: a picture button that shows another picture while the mouse is over it.
#pragma once

#include <QLabel>
#include <string>

namespace dux {

class PictureSource;

class TSwapImage : public QLabel {
  Q_OBJECT
 public:
  explicit TSwapImage(const PictureSource& source, QWidget* parent = nullptr);

  // Both are picture keys; the normal one is shown at once. A missing archive throws FileError.
  void SetPictures(std::string normal, std::string over);
  void ShowOver();
  void ShowNormal();
  // Hover swapping ends; the picture shown stays.
  void StopSwapping() { oenabled_ = false; }

  bool OEnabled() const { return oenabled_; }
  const std::string& Obrazek1() const { return obrazek1_; }
  const std::string& Obrazek2() const { return obrazek2_; }
  bool over() const { return over_; }

 signals:
  void clicked();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Loads a key into the control: a member that is not found leaves it empty.
  void Show(const std::string& key);
  void ShowQuietly(const std::string& key);

  const PictureSource& source_;
  std::string obrazek1_;
  std::string obrazek2_;
  bool oenabled_ = false;
  bool over_ = false;
};

}  // namespace dux
