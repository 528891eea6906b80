// TNKScrollLabel: text that runs across the control from right to left (the hub's news ticker).
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace dux {

class TNKScrollLabel : public QWidget {
  Q_OBJECT
 public:
  enum class FillStyle { kNone, kFull };

  explicit TNKScrollLabel(QWidget* parent = nullptr);

  bool Active() const { return timer_.isActive(); }
  void SetActive(bool on);
  const QString& Text() const { return text_; }
  // Sets the text and starts it again at the right edge.
  void SetText(const QString& text);
  int Speed() const { return speed_; }
  void SetSpeed(int ms);
  int Jump = 5;
  QColor BackGround() const { return background_; }
  void SetBackGround(QColor c);
  FillStyle Fill = FillStyle::kNone;
  void SetFont(const QFont& f);

  int x() const { return x_; }
  int y() const { return y_; }
  int TextWidth() const;
  // One step of the scroll, as the timer makes it.
  void Step();

 signals:
  void OnScroll(int x, int y);
  void OnScrollEnd(int text_width);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QTimer timer_;
  QString text_ = QStringLiteral("<<Text here>>");
  int speed_ = 500;
  QColor background_;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace dux
