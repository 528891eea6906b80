// The event list of a team.
#include "ui/kit/match_events.h"

#include <QPainter>

#include "model/file_error.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"

namespace dux {

// Starts with the font and the picture source; the line picture stays null until SetLinePic is
// called.
TMEvents::TMEvents(const PictureSource& source, QWidget* parent)
    : QWidget(parent), Font(look::GameFont(12, true)), source_(source) {
  // Lets the parent show through wherever paintEvent draws nothing, such as the one-pixel gap
  // under each filled line.
  setAttribute(Qt::WA_TranslucentBackground);
  // Starts with no lines and a 0x0 size; AddEvent grows it.
  Clear();
}

QImage TMEvents::Load(const std::string& key) const {
  // Gives a null image for an empty key, for a picture with no frames, or when the source throws
  // FileError; otherwise only the first frame is kept, so an animated GIF shows still.
  if (key.empty()) return {};
  try {
    const Picture p = source_.LoadKey(key);
    return p.empty() ? QImage() : p.first();
  } catch (const FileError&) {
    // A picture that cannot be found leaves its place empty.
    return {};
  }
}

void TMEvents::SetLinePic(const std::string& key) {
  line_pic_ = key;
  line_ = Load(key);
  update();
}

void TMEvents::Clear() {
  lines_.clear();
  // The widget shrinks to nothing, matching count() == 0.
  resize(0, 0);
  update();
}

void TMEvents::Reset() {
  resize(LineWidth + IconWidth, 12 * LineHeight);
  lines_.clear();
  resize(0, 0);
  update();
}

void TMEvents::AddEvent(int minute, const QString& text, const std::string& icon_key) {
  lines_.push_back({minute, text, Load(icon_key)});
  // Height follows the count: with the default sizes, three events make the widget 216 by 54.
  resize(LineWidth + IconWidth, count() * LineHeight);
  update();
}

QString TMEvents::MinuteText(int i) const {
  const int minute = lines_.at(static_cast<size_t>(i)).minute;
  // A minute of 121 or more gives "RP", anything else the number with a full stop, e.g. 90 gives
  // "90.".
  return minute > 120 ? QStringLiteral("RP") : QString::number(minute) + QStringLiteral(".");
}

void TMEvents::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(Font);
  for (int i = 0; i < count(); ++i) {
    const int y = i * LineHeight;
    // The picture is stretched over each line; without one, a translucent paper-coloured fill one
    // pixel shorter than the line stands in, leaving a thin gap.
    if (!line_.isNull()) {
      p.drawImage(QRect(0, y, LineWidth, LineHeight), line_);
    } else {
      p.fillRect(QRect(0, y, LineWidth, LineHeight - 1), QColor(244, 239, 223, 220));
    }
    const QImage& icon = lines_[static_cast<size_t>(i)].icon;
    if (!icon.isNull()) {
      // With the defaults the icon is 16x16, drawn 1 pixel below the line's top, so it sits
      // centred in the 18-pixel line.
      const int h = std::min(IconWidth, LineHeight);
      p.drawImage(QRect(LineWidth, y + (LineHeight - h) / 2, IconWidth, h), icon);
    }
    p.setPen(look::kInk);
    p.setBrush(Qt::NoBrush);
    p.drawText(QRect(MinutaLeft, y, HracLeft - MinutaLeft, LineHeight),
               Qt::AlignLeft | Qt::AlignVCenter, MinuteText(i));
    // The player text is cut with an ellipsis to the 154 pixels (200 - 44 - 2) between its left
    // edge and 2 pixels short of the line's end.
    p.drawText(QRect(HracLeft, y, LineWidth - HracLeft - 2, LineHeight),
               Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(Font).elidedText(lines_[static_cast<size_t>(i)].text, Qt::ElideRight,
                                             LineWidth - HracLeft - 2));
  }
}

}  // namespace dux
