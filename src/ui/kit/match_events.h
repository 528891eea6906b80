// TMEvents: a team's event list in the match details dialog, one painted line per goal, card or
// injury: the line picture, the minute ("RP" for the shoot-out), the player and an icon.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace dux {

class PictureSource;

class TMEvents : public QWidget {
  Q_OBJECT
 public:
  TMEvents(const PictureSource& source, QWidget* parent = nullptr);

  // The published properties.
  void SetLinePic(const std::string& key);
  const std::string& LinePic() const { return line_pic_; }
  int LineHeight = 18;
  int LineWidth = 200;
  int IconWidth = 16;
  int MinutaLeft = 8;
  int HracLeft = 44;
  QFont Font;

  // count := 0; the list takes no room.
  void Clear();
  // Room for twelve lines, then Clear.
  void Reset();
  // One more line: the minute (above 120 the shoot-out, "RP"), the text and the icon's picture
  // key ("archive*member" or a file).
  void AddEvent(int minute, const QString& text, const std::string& icon_key);

  int count() const { return static_cast<int>(lines_.size()); }
  // The minute text and player text of line i, as painted.
  QString MinuteText(int i) const;
  QString Text(int i) const { return lines_.at(static_cast<size_t>(i)).text; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  struct Line {
    int minute;
    QString text;
    QImage icon;
  };
  QImage Load(const std::string& key) const;

  const PictureSource& source_;
  std::string line_pic_;
  QImage line_;
  std::vector<Line> lines_;
};

}  // namespace dux
