// A newsprint clipping: masthead and kicker, a rule, the headline and the verdict.
#include "ui/screens/newspaper_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/kit/look.h"

namespace dux {
namespace {

// Sets the font, then elides the text on the right to the box width, so a text that is too long
// ends in an ellipsis instead of spilling past its box.
void DrawLine(QPainter& p, const QFont& font, const QRect& box, int flags, const QString& text) {
  p.setFont(font);
  p.drawText(box, flags, QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width()));
}

}  // namespace

// Paints on a paper-coloured image: a 2-pixel navy frame, a 13-pixel top strip with the masthead
// at the left and the kicker right-aligned past x 110, a double rule at y 17 and 19, the centred
// headline at y 21, and the score and verdict line at y 37.
QImage NewspaperPicture(const NewspaperPage& page, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0xf7, 0xf3, 0xe8));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const int w = size.width();
  const int h = size.height();
  p.setPen(QPen(look::kNavyDark, 2));
  p.drawRect(1, 1, w - 2, h - 2);
  p.setPen(look::kInk);
  const QRect top(6, 3, w - 12, 13);
  DrawLine(p, look::GameFont(10, true), top, Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("FOTBALOVÝ KURÝR"));
  p.setPen(look::kRed);
  DrawLine(p, look::GameFont(9), top.adjusted(110, 0, 0, 0), Qt::AlignRight | Qt::AlignVCenter,
           QString::fromStdString(page.kicker));
  p.setPen(QPen(look::kInk, 1));
  p.drawLine(6, 17, w - 6, 17);
  p.drawLine(6, 19, w - 6, 19);
  DrawLine(p, look::GameFont(12, true), QRect(6, 21, w - 12, 16), Qt::AlignCenter,
           QString::fromStdString(page.headline));
  // The score, then the verdict, centred together on the last line.
  const QFont bold = look::GameFont(12, true);
  QFont italic = look::GameFont(10);
  italic.setItalic(true);
  const QString score = QString::fromStdString(page.score);
  const QString verdict = QString::fromStdString(page.verdict);
  // An empty score also gets no gap, so a verdict on its own is centred exactly.
  const int gap = score.isEmpty() ? 0 : 8;
  const int score_width = QFontMetrics(bold).horizontalAdvance(score);
  // The verdict is capped at the width left after the margins, the score and the gap. For example,
  // with w 300 and a score of 40 it gets at most 300 − 12 − 40 − 8 = 240, and DrawLine elides the
  // rest.
  const int verdict_width =
      std::min(QFontMetrics(italic).horizontalAdvance(verdict), w - 12 - score_width - gap);
  // Centres the score and verdict as one run. With the numbers above and a 240-wide verdict, left
  // = (300 − 40 − 8 − 240) / 2 = 6, which is the left margin.
  const int left = (w - score_width - gap - verdict_width) / 2;
  p.setPen(look::kInk);
  DrawLine(p, bold, QRect(left, 37, score_width, 16), Qt::AlignLeft | Qt::AlignVCenter, score);
  p.setPen(look::kNavy);
  DrawLine(p, italic, QRect(left + score_width + gap, 37, verdict_width, 16),
           Qt::AlignLeft | Qt::AlignVCenter, verdict);
  return image;
}

}  // namespace dux
