// The drawings of every kind of picture.
#include "painter.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <stdexcept>

#include "ui/kit/look.h"

namespace dux::picturegen {

using namespace dux::look;

namespace {

// Angle steps for the ball, clock, stars and rays are worked out from this.
constexpr double kPi = 3.14159265358979323846;

// Premultiplied ARGB is the format QPainter draws into; the default transparent fill lets icons
// keep clear corners.
QImage Canvas(int w, int h, QColor fill = Qt::transparent) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

// Icons that keep transparency leave here as straight ARGB32. Opaque screens are converted to
// RGB32 instead.
QImage Finish(const QImage& img) {
  return img.convertToFormat(QImage::Format_ARGB32);
}

void Prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// The dark band with a gold edge along the bottom of a motif, where its title stands.
void CaptionBand(QPainter& p, int w, int h, int alpha);

// A club's colour `i` (0 first, 1 second), or the fallback when the club has fewer colours.
QColor ClubColour(const std::vector<QColor>& colours, size_t i, QColor fallback) {
  // Example: a club with one colour asking for index 1 gets the fallback.
  return colours.size() > i ? colours[i] : fallback;
}

// The largest font up to max_px in which the text fits the width.
QFont Fit(const QString& text, int width, int max_px, bool bold) {
  // Tries sizes from max_px down to 8 and returns the first whose advance fits `width`. Example:
  // max 14 with text that first fits at 11 px gives 11. When even 8 px is too wide, the 8 px font
  // is returned anyway.
  for (int px = max_px; px > 7; --px) {
    const QFont f = GameFont(px, bold);
    if (QFontMetrics(f).horizontalAdvance(text) <= width) return f;
  }
  return GameFont(8, bold);
}

// A shadow that is not fully transparent is drawn first, one pixel right and down, so the text
// covers all of it but its offset.
void Text(QPainter& p, const QRect& r, const QString& text, const QFont& f, QColor colour,
          int flags = Qt::AlignCenter, QColor shadow = Qt::transparent) {
  p.setFont(f);
  if (shadow.alpha() > 0) {
    p.setPen(shadow);
    p.drawText(r.translated(1, 1), flags, text);
  }
  p.setPen(colour);
  p.drawText(r, flags, text);
}

QColor WithAlpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// The band fills the bottom 36 rows and the gold line is the single row just above it; the
// captions drawn over it use rectangles starting at h - 36 or h - 37.
void CaptionBand(QPainter& p, int w, int h, int alpha) {
  p.fillRect(QRect(0, h - 36, w, 36), WithAlpha(kNavyDark, alpha));
  p.fillRect(QRect(0, h - 37, w, 1), kGold);
}

// The colours of a button face: gradient from top to bottom, then border, label and label shadow.
struct ButtonStyle {
  QColor top, bottom, border, text, shadow;
};

// Navy serves as the resting face of button and dbutton, grass of vbutton, and gold is the over
// face of all three.
const ButtonStyle kNavyButton{kNavyLight, kNavy, kNavyDark, kPaper, kNavyDark};
const ButtonStyle kGrassButton{kGrassLight, kGrass, QColor(0x1a, 0x40, 0x22), kPaper,
                               QColor(0x12, 0x30, 0x18)};
const ButtonStyle kGoldButton{kGoldLight, kGold, QColor(0x9a, 0x72, 0x18), kNavyDark,
                              Qt::transparent};

// The half-pixel rectangle puts the 1 px border on pixel centres, so it stays sharp under
// antialiasing.
QImage Button(int w, int h, const QString& text, const ButtonStyle& s, double radius) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  const QRectF r(0.5, 0.5, w - 1.0, h - 1.0);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, s.top);
  g.setColorAt(1, s.bottom);
  p.setPen(QPen(s.border, 1));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
  // A soft light along the top edge gives the face some depth.
  p.setPen(QPen(WithAlpha(kWhite, 70), 1));
  // The highlight stops radius + 1 from each side so it stays inside the rounded corners.
  p.drawLine(QPointF(radius + 1, 1.5), QPointF(w - radius - 1, 1.5));
  if (!text.isEmpty()) {
    // Buttons at least 28 px tall take labels up to 14 px and smaller ones up to 12 px, within 6
    // px margins on each side.
    const QFont f = Fit(text, w - 12, h >= 28 ? 14 : 12, true);
    // The text box leaves out the bottom row, where the border runs.
    Text(p, QRect(0, 0, w, h - 1), text, f, s.text, Qt::AlignCenter, WithAlpha(s.shadow, 160));
  }
  p.end();
  return Finish(img);
}

// The continue button's face, resting (navy) or lit (gold).
QImage ContinueFace(int w, int h, const QString& text, bool lit, int arrow_shift) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  const QRectF r(0.5, 0.5, w - 1.0, h - 1.0);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, lit ? kGoldLight : kNavyLight);
  g.setColorAt(1, lit ? kGold : kNavy);
  p.setPen(QPen(lit ? QColor(0x9a, 0x72, 0x18) : kNavyDark, 1.5));
  p.setBrush(g);
  p.drawRoundedRect(r, 8, 8);
  p.setPen(QPen(WithAlpha(kWhite, 80), 1));
  p.drawLine(QPointF(9, 2), QPointF(w - 9, 2));
  // The label gets w - 56 px from x 14, keeping the right end free for the arrow.
  const QFont f = Fit(text, w - 56, 17, true);
  Text(p, QRect(14, 0, w - 50, h), text, f, lit ? kNavyDark : kPaper,
       Qt::AlignVCenter | Qt::AlignLeft, lit ? QColor(Qt::transparent) : WithAlpha(kNavyDark, 180));
  // The arrow that points on to the next week.
  const double ax = w - 34 + arrow_shift, ay = h / 2.0;
  QPainterPath arrow;
  arrow.moveTo(ax, ay - 9);
  arrow.lineTo(ax + 14, ay);
  arrow.lineTo(ax, ay + 9);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(lit ? kNavyDark : kGold);
  p.drawPath(arrow);
  p.end();
  // Returned still premultiplied; AnimatedFrame converts once after compositing.
  return img;
}

// A frame of the hover animation: the gold face sweeps in from the left as far as `lit` (0..1).
QImage AnimatedFrame(int w, int h, const QString& text, double lit, int arrow_shift) {
  QImage img = ContinueFace(w, h, text, false, arrow_shift);
  if (lit > 0) {
    const QImage gold = ContinueFace(w, h, text, true, arrow_shift);
    QPainter p(&img);
    // Source mode copies the gold pixels with their alpha instead of blending them over the navy
    // face, so the rounded corners stay as the gold face has them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Example: w 170 and lit 0.5 give an edge at 85 px, so the left half is gold.
    const int edge = static_cast<int>(std::lround(lit * w));
    p.drawImage(QRect(0, 0, edge, h), gold, QRect(0, 0, edge, h));
  }
  return Finish(img);
}

QImage Strip(int w, int h, bool second) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, kNavyLight);
  g.setColorAt(0.5, kNavy);
  g.setColorAt(1, kNavyDark);
  p.fillRect(img.rect(), g);
  p.setPen(WithAlpha(kWhite, 60));
  p.drawLine(0, 0, w, 0);
  // The bottom row is gold on the second strip and dark navy on the first.
  p.setPen(second ? kGold : kNavyDark);
  p.drawLine(0, h - 1, w, h - 1);
  p.end();
  return Finish(img);
}

QImage Fill(int w, int h, bool second) {
  const QColor base = second ? QColor(0xee, 0xeb, 0xe2) : kPaper;
  QImage img = Canvas(w, h, base);
  QPainter p(&img);
  // A faint woven texture, seamless at the tile's edges.
  p.setPen(WithAlpha(kPaperDark, 70));
  // 45-degree lines every 8 px; starting at k = -h lets lines that begin left of the tile still
  // cross its lower left part. Example for 64 × 64: k runs from -64 to 56.
  for (int k = -h; k < w; k += 8) p.drawLine(k, 0, k + h, h);
  p.end();
  return Finish(img);
}

QImage Coin(int w, int h) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  const QRectF r(1, 1, w - 2, h - 2);
  // The gradient's centre sits a sixth of the size up and left of the middle, so the coin looks
  // lit from the upper left; the inner ring is inset by an eighth on every side.
  QRadialGradient g(r.center() - QPointF(w / 6.0, h / 6.0), w * 0.7);
  g.setColorAt(0, kGoldLight);
  g.setColorAt(1, kGold.darker(125));
  p.setPen(QPen(QColor(0x8a, 0x62, 0x10), 1.2));
  p.setBrush(g);
  p.drawEllipse(r);
  p.setPen(QPen(WithAlpha(QColor(0x8a, 0x62, 0x10), 150), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(r.adjusted(w / 8.0, h / 8.0, -w / 8.0, -h / 8.0));
  // The glyph is 55 % of the height.
  Text(p, img.rect(), QStringLiteral("Ł"), GameFont(static_cast<int>(h * 0.55), true), kNavyDark);
  p.end();
  return Finish(img);
}

QImage Help(int w, int h) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  p.setPen(QPen(kNavyDark, 1));
  p.setBrush(kNavyLight);
  p.drawEllipse(QRectF(1, 1, w - 2, h - 2));
  Text(p, img.rect(), QStringLiteral("?"), GameFont(static_cast<int>(h * 0.62), true), kPaper);
  p.end();
  return Finish(img);
}

QImage Arrow(int w, int h, bool left, bool over) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  p.setPen(QPen(over ? QColor(0x9a, 0x72, 0x18) : kNavyDark, 1));
  p.setBrush(over ? kGold : kNavy);
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
  QPainterPath tri;
  // The triangle scales with width: s is 22 % of it. Example: w 24 gives s ≈ 5.3, a tip 5.3 px
  // from the middle and a back 4.2 px behind it.
  const double cx = w / 2.0, cy = h / 2.0, s = w * 0.22;
  if (left) {
    tri.moveTo(cx + s * 0.8, cy - s * 1.2);
    tri.lineTo(cx - s * 1.0, cy);
    tri.lineTo(cx + s * 0.8, cy + s * 1.2);
  } else {
    tri.moveTo(cx - s * 0.8, cy - s * 1.2);
    tri.lineTo(cx + s * 1.0, cy);
    tri.lineTo(cx - s * 0.8, cy + s * 1.2);
  }
  tri.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(over ? kNavyDark : kPaper);
  p.drawPath(tri);
  p.end();
  return Finish(img);
}

QImage Cross(int w, int h) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  // The pen is a fifth of the width with round caps, and the strokes run from 20 % to 80 % on both
  // axes.
  p.setPen(QPen(kRed, w / 5.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(w * 0.2, h * 0.2), QPointF(w * 0.8, h * 0.8));
  p.drawLine(QPointF(w * 0.8, h * 0.2), QPointF(w * 0.2, h * 0.8));
  p.end();
  return Finish(img);
}

QImage EventLine(int w, int h, bool derby) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, WithAlpha(kPaper, 235));
  g.setColorAt(1, WithAlpha(kPaper, 200));
  p.fillRect(img.rect(), g);
  // The 3 px stripe on the left is red for a derby and green otherwise.
  p.fillRect(QRect(0, 0, 3, h), derby ? kRed : kGrass);
  p.setPen(kPaperDark);
  p.drawLine(0, h - 1, w, h - 1);
  p.end();
  return Finish(img);
}

QImage Ball(int w, int h) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  const QRectF r(0.5, 0.5, w - 1, h - 1);
  p.setPen(QPen(kNavyDark, 1));
  p.setBrush(kWhite);
  p.drawEllipse(r);
  // The central patch and the edges of five around it.
  const QPointF c = r.center();
  // The central patch's corners lie at 20 % of the width from the middle.
  const double rr = w * 0.2;
  QPolygonF penta;
  for (int k = 0; k < 5; ++k) {
    // Starting at -π/2 puts the first corner straight up; the lines then run from each corner out
    // to 48 % of the size, just inside the rim.
    const double a = -kPi / 2 + k * 2 * kPi / 5;
    penta << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
  }
  p.setBrush(kNavyDark);
  p.setPen(Qt::NoPen);
  p.drawPolygon(penta);
  p.setPen(QPen(kNavyDark, 0.9));
  for (int k = 0; k < 5; ++k) {
    const double a = -kPi / 2 + k * 2 * kPi / 5;
    p.drawLine(penta[k], QPointF(c.x() + w * 0.48 * std::cos(a), c.y() + h * 0.48 * std::sin(a)));
  }
  p.end();
  return Finish(img);
}

void Card(QPainter& p, const QRectF& r, QColor c) {
  p.setPen(QPen(c.darker(160), 0.8));
  p.setBrush(c);
  p.drawRoundedRect(r, 1.5, 1.5);
}

QImage Cards(int w, int h, bool yellow, bool red) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  const QColor kYellow(0xf2, 0xd0, 0x1e), kCardRed(0xd3, 0x24, 0x24);
  // For a second yellow the yellow card stands behind and the red one overlaps it lower right; a
  // single card is drawn larger in the middle.
  if (yellow && red) {
    Card(p, QRectF(w * 0.12, h * 0.06, w * 0.5, h * 0.72), kYellow);
    Card(p, QRectF(w * 0.4, h * 0.22, w * 0.5, h * 0.72), kCardRed);
  } else {
    Card(p, QRectF(w * 0.22, h * 0.1, w * 0.56, h * 0.8), yellow ? kYellow : kCardRed);
  }
  p.end();
  return Finish(img);
}

QImage Injury(int w, int h) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  p.setPen(QPen(kRed.darker(130), 1));
  p.setBrush(kWhite);
  p.drawEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  const double t = w * 0.2;
  // The bars of the cross are 20 % of the width thick and 60 % of the size long, crossing at the
  // middle.
  p.drawRect(QRectF(w / 2.0 - t / 2, h * 0.2, t, h * 0.6));
  p.drawRect(QRectF(w * 0.2, h / 2.0 - t / 2, w * 0.6, t));
  p.end();
  return Finish(img);
}

QImage Clock(int w, int h, bool derby) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  const QRectF r(1, 1, w - 2, h - 2);
  const QColor rim = derby ? kRed : kNavy;
  p.setPen(Qt::NoPen);
  p.setBrush(rim);
  p.drawEllipse(r);
  p.setBrush(kPaper);
  p.drawEllipse(r.adjusted(w * 0.08, h * 0.08, -w * 0.08, -h * 0.08));
  const QPointF c = r.center();
  p.setPen(QPen(kNavyDark, 1.2));
  // Twelve marks every 30 degrees; every third one starts further in, at 27 % instead of 31 % of
  // the width, so it is longer.
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6;
    const double outer = w * 0.36, inner = k % 3 == 0 ? w * 0.27 : w * 0.31;
    p.drawLine(QPointF(c.x() + inner * std::cos(a), c.y() + inner * std::sin(a)),
               QPointF(c.x() + outer * std::cos(a), c.y() + outer * std::sin(a)));
  }
  p.setPen(QPen(kNavyDark, 2, Qt::SolidLine, Qt::RoundCap));
  // The long hand points straight up from the centre and the short one down to the right.
  p.drawLine(c, QPointF(c.x(), c.y() - h * 0.26));
  // On a derby the rim is red, so the short hand turns navy to stay visible.
  p.setPen(QPen(derby ? kNavyDark : kRed, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, QPointF(c.x() + w * 0.2, c.y() + h * 0.08));
  p.setBrush(kNavyDark);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, 2, 2);
  p.end();
  return Finish(img);
}

QImage Panel(int w, int h, const QString& text) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  p.setPen(QPen(kNavy, 1));
  p.setBrush(WithAlpha(kPaper, 245));
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
  // A 4 px gold bar stands 8 px in from the left, and the word-wrapped text starts at x 20.
  p.fillRect(QRectF(8, 8, 4, h - 16), kGold);
  p.setFont(GameFont(12, true));
  p.setPen(kInk);
  p.drawText(QRect(20, 4, w - 28, h - 8), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
             text);
  p.end();
  return Finish(img);
}

enum class MenuLook { kMain, kMainOver, kSub, kSubOver, kSubOff, kSubOffOver };

QImage MenuItem(int w, int h, const QString& text, MenuLook look) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  switch (look) {
    case MenuLook::kMain:
    case MenuLook::kMainOver: {
      const bool over = look == MenuLook::kMainOver;
      QLinearGradient g(0, 0, 0, h);
      g.setColorAt(0, over ? kGoldLight : kNavyLight);
      g.setColorAt(1, over ? kGold : kNavy);
      p.fillRect(img.rect(), g);
      p.setPen(over ? QColor(0x9a, 0x72, 0x18) : kNavyDark);
      p.drawLine(w - 1, 3, w - 1, h - 4);
      p.drawLine(0, h - 1, w, h - 1);
      Text(p, img.rect(), text, Fit(text, w - 10, 14, true), over ? kNavyDark : kPaper,
           Qt::AlignCenter, over ? QColor(Qt::transparent) : WithAlpha(kNavyDark, 170));
      break;
    }
    default: {
      // Example: kSubOffOver is both over and off, so it gets the grey-beige background, the grey
      // dot and grey ink.
      const bool over = look == MenuLook::kSubOver || look == MenuLook::kSubOffOver;
      const bool off = look == MenuLook::kSubOff || look == MenuLook::kSubOffOver;
      QColor bg = over ? (off ? QColor(0xc9, 0xc4, 0xb4) : kNavy) : kPaper;
      p.fillRect(img.rect(), bg);
      p.setPen(kPaperDark.darker(110));
      p.drawLine(0, h - 1, w, h - 1);
      p.setPen(kNavyDark);
      p.drawLine(0, 0, 0, h);
      p.drawLine(w - 1, 0, w - 1, h);
      p.setPen(Qt::NoPen);
      p.setBrush(off ? QColor(0xa8, 0xa2, 0x90) : kGold);
      p.drawEllipse(QPointF(11, h / 2.0), 3, 3);
      const QColor ink = off ? QColor(0x8c, 0x86, 0x76) : (over ? kWhite : kInk);
      // Items that are off get a regular font and others a bold one, up to 12 px.
      Text(p, QRect(22, 0, w - 26, h), text, Fit(text, w - 28, 12, !off), ink,
           Qt::AlignVCenter | Qt::AlignLeft);
      break;
    }
  }
  p.end();
  return Finish(img);
}

void PitchLines(QPainter& p, const QRectF& field, QColor colour, double width) {
  p.setPen(QPen(colour, width));
  p.setBrush(Qt::NoBrush);
  p.drawRect(field);
  p.drawLine(QPointF(field.center().x(), field.top()), QPointF(field.center().x(), field.bottom()));
  // Sizes follow the field: centre circle radius 15 % of the height, penalty boxes 55 % tall and
  // 14 % wide, goal areas 26 % tall and 5 % wide.
  const double r = field.height() * 0.15;
  p.drawEllipse(field.center(), r, r);
  const double box_h = field.height() * 0.55, box_w = field.width() * 0.14;
  p.drawRect(QRectF(field.left(), field.center().y() - box_h / 2, box_w, box_h));
  p.drawRect(QRectF(field.right() - box_w, field.center().y() - box_h / 2, box_w, box_h));
  const double small_h = field.height() * 0.26, small_w = field.width() * 0.05;
  p.drawRect(QRectF(field.left(), field.center().y() - small_h / 2, small_w, small_h));
  p.drawRect(QRectF(field.right() - small_w, field.center().y() - small_h / 2, small_w, small_h));
}

void Header(QPainter& p, int w, const QString& title, QColor band, QColor accent) {
  // The band is 66 px tall with a 3 px accent line under it; the title gets w - 240 px on the left
  // and the label a 166 px slot on the right.
  QLinearGradient g(0, 0, 0, 66);
  g.setColorAt(0, band.lighter(115));
  g.setColorAt(1, band);
  p.fillRect(QRect(0, 0, w, 66), g);
  p.fillRect(QRect(0, 66, w, 3), accent);
  Text(p, QRect(28, 4, w - 220, 60), title, Fit(title, w - 240, 32, true), kPaper,
       Qt::AlignVCenter | Qt::AlignLeft, WithAlpha(kNavyDark, 200));
  Text(p, QRect(w - 190, 4, 166, 60), QStringLiteral("DUX 2001"), GameFont(20, true), accent,
       Qt::AlignVCenter | Qt::AlignRight);
}

void Footer(QPainter& p, int w, int h, QColor accent) {
  p.fillRect(QRect(0, h - 26, w, 26), WithAlpha(kNavyDark, 230));
  p.fillRect(QRect(0, h - 27, w, 1), WithAlpha(accent, 200));
}

// Watermark draws with these, so they are declared ahead of it.
void Trophy(QPainter& p, const QPointF& c, double s);
void StarRing(QPainter& p, const QPointF& c, double r);

// A large faint sign of what the screen is for, in its lower right corner.
void Watermark(QPainter& p, int w, int h, const QString& title) {
  const QPointF c(w - 150, h - 170);
  const QColor ink = WithAlpha(kPaper, 26);
  // save and restore keep the pens, font and opacity set here from reaching the header and footer
  // drawn afterwards.
  p.save();
  p.setPen(QPen(ink, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  if (title.contains(QStringLiteral("trh")) || title.contains(QStringLiteral("Obchody"))) {
    p.drawEllipse(c, 90, 90);
    p.setFont(GameFont(120, true));
    p.drawText(QRectF(c.x() - 90, c.y() - 90, 180, 180), Qt::AlignCenter, QStringLiteral("Ł"));
  } else if (title.contains(QStringLiteral("hled")) || title.contains(QStringLiteral("Najít"))) {
    p.drawEllipse(c + QPointF(-20, -20), 70, 70);
    p.drawLine(c + QPointF(30, 30), c + QPointF(95, 95));
  } else if (title.contains(QStringLiteral("Kariéra"))) {
    // Trophy and StarRing set their own pens and brushes, so they are made faint through opacity
    // instead of through the ink's alpha.
    p.setOpacity(0.09);
    Trophy(p, c, 150);
  } else if (title.contains(QStringLiteral("Liga mistrů"))) {
    p.setOpacity(0.2);
    StarRing(p, c, 100);
  } else if (title.contains(QStringLiteral("Program")) ||
             title.contains(QStringLiteral("Zápasy"))) {
    p.setPen(QPen(ink, 6));
    p.drawRoundedRect(QRectF(c.x() - 100, c.y() - 80, 200, 170), 12, 12);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 3; ++j)
        p.drawRect(QRectF(c.x() - 80 + i * 42, c.y() - 30 + j * 38, 26, 24));
    p.drawLine(QPointF(c.x() - 100, c.y() - 48), QPointF(c.x() + 100, c.y() - 48));
  } else if (title.contains(QStringLiteral("Scénáře")) || title.contains(QStringLiteral("Návod")) ||
             title.contains(QStringLiteral("Autoři"))) {
    p.drawRoundedRect(QRectF(c.x() - 110, c.y() - 80, 100, 160), 6, 6);
    p.drawRoundedRect(QRectF(c.x() + 10, c.y() - 80, 100, 160), 6, 6);
    for (int k = 0; k < 4; ++k) {
      p.setPen(QPen(ink, 5));
      p.drawLine(QPointF(c.x() - 90, c.y() - 40 + k * 30),
                 QPointF(c.x() - 30, c.y() - 40 + k * 30));
      p.drawLine(QPointF(c.x() + 30, c.y() - 40 + k * 30),
                 QPointF(c.x() + 90, c.y() - 40 + k * 30));
    }
  } else {
    // Tables: a few ruled rows.
    p.setPen(QPen(ink, 6));
    p.drawRoundedRect(QRectF(c.x() - 110, c.y() - 90, 220, 180), 10, 10);
    for (int k = 1; k < 5; ++k)
      p.drawLine(QPointF(c.x() - 110, c.y() - 90 + k * 36),
                 QPointF(c.x() + 110, c.y() - 90 + k * 36));
    p.drawLine(QPointF(c.x() - 60, c.y() - 90), QPointF(c.x() - 60, c.y() + 90));
  }
  p.restore();
}

QImage Screen(int w, int h, const QString& title) {
  QImage img = Canvas(w, h, kNavy);
  QPainter p(&img);
  Prepare(p);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(0x2a, 0x42, 0x66));
  g.setColorAt(1, QColor(0x0e, 0x18, 0x28));
  p.fillRect(img.rect(), g);
  // A faint pitch drawn across the whole screen, the game's watermark.
  PitchLines(p, QRectF(40, 100, w - 80, h - 160), WithAlpha(kWhite, 20), 2);
  // A soft light centred at 35 % of the height lifts the middle of the screen.
  QRadialGradient light(QPointF(w * 0.5, h * 0.35), w * 0.6);
  light.setColorAt(0, WithAlpha(kNavyLight, 70));
  light.setColorAt(1, WithAlpha(kNavyLight, 0));
  p.fillRect(img.rect(), light);
  // Drawing order matters: background, pitch, light and sign first, then the header and footer
  // over them.
  Watermark(p, w, h, title);
  Header(p, w, title, kNavyDark, kGold);
  Footer(p, w, h, kGold);
  p.end();
  // The screen is opaque, so it leaves as RGB32 without alpha.
  return img.convertToFormat(QImage::Format_RGB32);
}

void Grass(QPainter& p, const QRect& area, int stripe) {
  // Stripes alternate from the left, the first one lighter.
  for (int x = area.left(), k = 0; x < area.right(); x += stripe, ++k)
    p.fillRect(QRect(x, area.top(), stripe, area.height()), k % 2 ? kGrass : kGrass.lighter(112));
}

QImage PitchScreen(int w, int h, const QString& title, bool derby) {
  QImage img = Canvas(w, h, kGrass);
  QPainter p(&img);
  Prepare(p);
  Grass(p, img.rect(), 50);
  PitchLines(p, QRectF(36, 96, w - 72, h - 150), WithAlpha(kWhite, 120), 2.5);
  QRadialGradient shade(QPointF(w / 2.0, h / 2.0), w * 0.75);
  // The shade is clear up to half its radius and darkens only towards the corners.
  shade.setColorAt(0.5, WithAlpha(kNavyDark, 0));
  shade.setColorAt(1, WithAlpha(kNavyDark, 140));
  p.fillRect(img.rect(), shade);
  // A derby's header band is a darkened red.
  Header(p, w, title, derby ? kRed.darker(150) : kNavyDark, kGold);
  Footer(p, w, h, kGold);
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage Cover(int w, int h, const QString& title, bool derby) {
  QImage img = Canvas(w, h, kGrass);
  QPainter p(&img);
  Prepare(p);
  Grass(p, img.rect(), 40);
  p.setPen(QPen(WithAlpha(kWhite, 130), 2));
  p.setBrush(Qt::NoBrush);
  p.drawLine(w / 2, 0, w / 2, h);
  p.drawEllipse(QPointF(w / 2.0, h / 2.0), h * 0.22, h * 0.22);
  // A 60 px band across the middle carries the title.
  p.fillRect(QRect(0, h / 2 - 30, w, 60), WithAlpha(derby ? kRed.darker(140) : kNavyDark, 190));
  Text(p, QRect(0, h / 2 - 30, w, 60), title, GameFont(30, true), kPaper, Qt::AlignCenter,
       kNavyDark);
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

// A pole from top + 18 down to `bottom`, a 44 × 20 head with four lamps 10 px apart, and a gold
// glow of radius 90 around the head.
void Floodlight(QPainter& p, double x, double top, double bottom) {
  p.setPen(QPen(QColor(0x0a, 0x10, 0x1a), 4));
  p.drawLine(QPointF(x, top + 18), QPointF(x, bottom));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x0a, 0x10, 0x1a));
  p.drawRect(QRectF(x - 22, top, 44, 20));
  for (int i = 0; i < 4; ++i) {
    p.setBrush(kGoldLight);
    p.drawEllipse(QPointF(x - 15 + i * 10, top + 10), 3.5, 3.5);
  }
  QRadialGradient glow(QPointF(x, top + 10), 90);
  glow.setColorAt(0, WithAlpha(kGoldLight, 90));
  glow.setColorAt(1, WithAlpha(kGoldLight, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(x, top + 10), 90, 90);
}

QImage Hub(int w, int h, const QString& title) {
  QImage img = Canvas(w, h, kNavy);
  QPainter p(&img);
  Prepare(p);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(0x0c, 0x16, 0x26));
  sky.setColorAt(0.7, QColor(0x24, 0x3c, 0x60));
  sky.setColorAt(1, QColor(0x2e, 0x4c, 0x74));
  p.fillRect(img.rect(), sky);
  // The stands and the pitch at the bottom of the screen.
  QPainterPath stand;
  stand.moveTo(0, h - 120);
  // The upper edge of the stands starts 120 px above the bottom at both sides and bends up towards
  // a control point 190 px above the bottom in the middle; the stands end where the grass starts,
  // 70 px above the bottom.
  stand.quadTo(w / 2.0, h - 190, w, h - 120);
  stand.lineTo(w, h - 70);
  stand.lineTo(0, h - 70);
  stand.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x15, 0x22, 0x36));
  p.drawPath(stand);
  Grass(p, QRect(0, h - 70, w, 70), 40);
  Floodlight(p, 44, 120, h - 120);
  Floodlight(p, w - 44, 120, h - 120);
  // The logo band.
  p.fillRect(QRect(0, 0, w, 84), WithAlpha(kNavyDark, 220));
  p.fillRect(QRect(0, 84, w, 3), kGold);
  Text(p, QRect(26, 0, 400, 60), title, GameFont(38, true), kGold, Qt::AlignLeft | Qt::AlignVCenter,
       QColor(0, 0, 0, 160));
  Text(p, QRect(28, 50, 400, 30), QStringLiteral("Fotbalový manažer"), GameFont(15), kPaper,
       Qt::AlignLeft | Qt::AlignVCenter);
  // Calm panels where the hub lays its information.
  p.setBrush(WithAlpha(kPaper, 28));
  p.setPen(QPen(WithAlpha(kPaper, 60), 1));
  p.drawRoundedRect(QRectF(84, 130, 308, 330), 10, 10);
  p.drawRoundedRect(QRectF(408, 130, 308, 330), 10, 10);
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage Wait(int w, int h, const QString& text) {
  QImage img = Canvas(w, h, kPaper);
  QPainter p(&img);
  Prepare(p);
  p.fillRect(QRect(0, 0, w, 30), kNavy);
  p.fillRect(QRect(0, 30, w, 2), kGold);
  Text(p, QRect(12, 0, w - 24, 30), QStringLiteral("DUX 2001"), GameFont(14, true), kGold,
       Qt::AlignLeft | Qt::AlignVCenter);
  // A 40 px ball stands left of the text.
  const QImage ball = Ball(40, 40);
  p.drawImage(QPoint(34, 66), ball);
  Text(p, QRect(84, 52, w - 100, 68), text, GameFont(22, true), kInk,
       Qt::AlignLeft | Qt::AlignVCenter);
  p.setPen(QPen(kNavyDark, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1, 1, w - 2, h - 2));
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage Digit(int w, int h, const QString& text) {
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(0x24, 0x30, 0x44));
  g.setColorAt(0.5, kNavyDark);
  g.setColorAt(1, QColor(0x08, 0x0e, 0x18));
  p.setPen(QPen(QColor(0x05, 0x08, 0x10), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 7, 7);
  p.setPen(QPen(WithAlpha(kWhite, 40), 1));
  // A faint line across the middle splits the face into two halves.
  p.drawLine(QPointF(4, h / 2.0), QPointF(w - 4, h / 2.0));
  // The digit may grow up to 60 px as long as it fits w - 8.
  const QFont f = Fit(text, w - 8, 60, true);
  Text(p, QRect(0, 0, w, h), text, f, kGoldLight, Qt::AlignCenter, QColor(0, 0, 0, 200));
  p.end();
  return Finish(img);
}

// Everything scales with s: the cup's rim is s wide at 0.6 s above the centre and its base 0.6 s
// below it. The handle arcs take angles in sixteenths of a degree, as Qt does, so 90 * 16 with a
// span of 180 * 16 draws the left half of the left oval.
void Trophy(QPainter& p, const QPointF& c, double s) {
  QPainterPath cup;
  cup.moveTo(c.x() - s * 0.5, c.y() - s * 0.6);
  cup.lineTo(c.x() + s * 0.5, c.y() - s * 0.6);
  cup.cubicTo(c.x() + s * 0.5, c.y() + s * 0.1, c.x() + s * 0.15, c.y() + s * 0.2, c.x() + s * 0.1,
              c.y() + s * 0.3);
  cup.lineTo(c.x() + s * 0.1, c.y() + s * 0.5);
  cup.lineTo(c.x() + s * 0.3, c.y() + s * 0.6);
  cup.lineTo(c.x() - s * 0.3, c.y() + s * 0.6);
  cup.lineTo(c.x() - s * 0.1, c.y() + s * 0.5);
  cup.lineTo(c.x() - s * 0.1, c.y() + s * 0.3);
  cup.cubicTo(c.x() - s * 0.15, c.y() + s * 0.2, c.x() - s * 0.5, c.y() + s * 0.1, c.x() - s * 0.5,
              c.y() - s * 0.6);
  QLinearGradient g(c.x() - s * 0.5, 0, c.x() + s * 0.5, 0);
  g.setColorAt(0, kGold.darker(130));
  g.setColorAt(0.4, kGoldLight);
  g.setColorAt(1, kGold.darker(120));
  p.setPen(QPen(QColor(0x8a, 0x62, 0x10), 1.5));
  p.setBrush(g);
  p.drawPath(cup);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGold, s * 0.07));
  p.drawArc(QRectF(c.x() - s * 0.75, c.y() - s * 0.55, s * 0.4, s * 0.45), 90 * 16, 180 * 16);
  p.drawArc(QRectF(c.x() + s * 0.35, c.y() - s * 0.55, s * 0.4, s * 0.45), 270 * 16, 180 * 16);
}

// Twelve five-pointed stars every 30 degrees on a circle of radius r; each star's points reach 12
// % of r and its inner corners 5 %.
void StarRing(QPainter& p, const QPointF& c, double r) {
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6;
    const QPointF sc(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
      const double rr = i % 2 ? r * 0.05 : r * 0.12;
      const double b = -kPi / 2 + i * kPi / 5;
      star << QPointF(sc.x() + rr * std::cos(b), sc.y() + rr * std::sin(b));
    }
    p.drawPolygon(star);
  }
}

// Style 0 shows a trophy, style 1 two circles with VS on a red gradient, and any other style a
// star ring around a ball.
QImage Motif(int w, int h, const QString& title, int style) {
  QImage img = Canvas(w, h, kNavy);
  QPainter p(&img);
  Prepare(p);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, style == 1 ? kRed.darker(170) : QColor(0x1c, 0x2c, 0x48));
  g.setColorAt(1, QColor(0x0a, 0x10, 0x1c));
  p.fillRect(img.rect(), g);
  QRadialGradient spot(QPointF(w / 2.0, h * 0.4), w * 0.5);
  spot.setColorAt(0, WithAlpha(kGoldLight, 70));
  spot.setColorAt(1, WithAlpha(kGoldLight, 0));
  p.fillRect(img.rect(), spot);
  if (style == 0) {
    Trophy(p, QPointF(w / 2.0, h * 0.42), h * 0.55);
  } else if (style == 1) {
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(kWhite, 40));
    p.drawEllipse(QPointF(w * 0.3, h * 0.42), h * 0.25, h * 0.25);
    p.drawEllipse(QPointF(w * 0.7, h * 0.42), h * 0.25, h * 0.25);
    // The text box is 0.84 h tall, so VS is centred at 0.42 h, the height of the circles.
    Text(p, QRect(0, 0, w, h * 0.84), QStringLiteral("VS"), GameFont(40, true), kGold,
         Qt::AlignCenter, QColor(0, 0, 0, 180));
  } else {
    StarRing(p, QPointF(w / 2.0, h * 0.42), h * 0.28);
    const QImage ball = Ball(static_cast<int>(h * 0.24), static_cast<int>(h * 0.24));
    p.drawImage(QPointF(w / 2.0 - ball.width() / 2.0, h * 0.42 - ball.height() / 2.0), ball);
  }
  CaptionBand(p, w, h, 210);
  Text(p, QRect(8, h - 36, w - 16, 36), title, Fit(title, w - 16, 17, true), kPaper);
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage Check(int w, int h, bool ticked, bool selected) {
  // The selected look fills the whole canvas navy; the box is inset 2.5 px so its 1 px border
  // lands on pixel centres.
  QImage img = Canvas(w, h, selected ? kNavy : kWhite);
  QPainter p(&img);
  Prepare(p);
  p.setPen(QPen(selected ? kPaper : kNavyDark, 1));
  p.setBrush(selected ? kNavyLight : kWhite);
  p.drawRect(QRectF(2.5, 2.5, w - 5, h - 5));
  if (ticked) {
    p.setPen(QPen(selected ? kGoldLight : kGrass, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF(
        {QPointF(w * 0.28, h * 0.52), QPointF(w * 0.45, h * 0.7), QPointF(w * 0.75, h * 0.3)}));
  }
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

// A single picture with one frame and a delay of 0.
std::vector<Drawing> One(QImage img) {
  return {Drawing{{std::move(img)}, {0}}};
}
// Two one-frame drawings, normal first and over second, in the order MembersOf names the members.
std::vector<Drawing> Pair(QImage normal, QImage over) {
  return {Drawing{{std::move(normal)}, {0}}, Drawing{{std::move(over)}, {0}}};
}

// Sizes of 0 from the manifest take the kind's default. Example: Or(0, 130) is 130, Or(90, 130) is
// 90.
int Or(int v, int fallback) {
  return v > 0 ? v : fallback;
}

}  // namespace

// Each kind has its own default size, and `text` is either the label or a switch: "2" for the
// second strip or fill, "over" for an arrow, "derby" for a line or clock, a true prefix and a 2
// suffix for a check box. An unknown kind throws.
std::vector<Drawing> DrawKind(const std::string& kind, int width, int height, const QString& text) {
  if (kind == "button") {
    const int w = Or(width, 130), h = Or(height, 30);
    return Pair(Button(w, h, text, kNavyButton, 6), Button(w, h, text, kGoldButton, 6));
  }
  if (kind == "vbutton") {
    const int w = Or(width, 130), h = Or(height, 30);
    return Pair(Button(w, h, text, kGrassButton, 6), Button(w, h, text, kGoldButton, 6));
  }
  if (kind == "dbutton") {
    const int w = Or(width, 80), h = Or(height, 22);
    return Pair(Button(w, h, text, kNavyButton, 0), Button(w, h, text, kGoldButton, 0));
  }
  if (kind == "animbutton") {
    // Still when resting; when pointed at, the face warms to gold while the arrow slides on.
    const int w = Or(width, 170), h = Or(height, 44);
    Drawing over;
    constexpr int kFrames = 8;
    for (int k = 0; k < kFrames; ++k) {
      // t runs from 0 to 1 over the eight frames, and the arrow's shift 6·sin(πt) rises to 6 and
      // falls back. Example: k 3 gives t ≈ 0.43 and a shift of 6; k 7 gives t 1 and a shift of 0.
      const double t = k / double(kFrames - 1);
      over.frames.push_back(
          AnimatedFrame(w, h, text, t, static_cast<int>(std::lround(6 * std::sin(t * kPi)))));
      // The last frame gets a delay of 0 and every other frame 60 ms.
      over.delays_ms.push_back(k == kFrames - 1 ? 0 : 60);
    }
    // The resting picture is the unlit frame with no shift, the same as the animation's first
    // frame.
    return {Drawing{{AnimatedFrame(w, h, text, 0, 0)}, {0}}, std::move(over)};
  }
  if (kind == "strip") return One(Strip(Or(width, 32), Or(height, 22), text == "2"));
  if (kind == "fill") return One(Fill(Or(width, 64), Or(height, 64), text == "2"));
  if (kind == "coin") return One(Coin(Or(width, 40), Or(height, 40)));
  if (kind == "help") return One(Help(Or(width, 22), Or(height, 22)));
  if (kind == "arrowleft" || kind == "arrowright")
    return One(Arrow(Or(width, 24), Or(height, 24), kind == "arrowleft", text == "over"));
  if (kind == "cross") return One(Cross(Or(width, 16), Or(height, 16)));
  if (kind == "line") return One(EventLine(Or(width, 260), Or(height, 18), text == "derby"));
  if (kind == "ball") return One(Ball(Or(width, 16), Or(height, 16)));
  if (kind == "yellowcard") return One(Cards(Or(width, 16), Or(height, 16), true, false));
  if (kind == "redcard") return One(Cards(Or(width, 16), Or(height, 16), false, true));
  if (kind == "yellowred") return One(Cards(Or(width, 16), Or(height, 16), true, true));
  if (kind == "injury") return One(Injury(Or(width, 16), Or(height, 16)));
  if (kind == "clock") return One(Clock(Or(width, 48), Or(height, 48), text == "derby"));
  if (kind == "panel") return One(Panel(Or(width, 240), Or(height, 56), text));
  if (kind == "menu") return One(MenuItem(Or(width, 110), Or(height, 26), text, MenuLook::kMain));
  if (kind == "menuover")
    return One(MenuItem(Or(width, 110), Or(height, 26), text, MenuLook::kMainOver));
  if (kind == "sub") return One(MenuItem(Or(width, 170), Or(height, 22), text, MenuLook::kSub));
  if (kind == "subover")
    return One(MenuItem(Or(width, 170), Or(height, 22), text, MenuLook::kSubOver));
  if (kind == "suboff")
    return One(MenuItem(Or(width, 170), Or(height, 22), text, MenuLook::kSubOff));
  if (kind == "suboffover")
    return One(MenuItem(Or(width, 170), Or(height, 22), text, MenuLook::kSubOffOver));
  if (kind == "screen") return One(Screen(Or(width, 800), Or(height, 600), text));
  // The derby look depends on the text containing "Derby" with a capital, a case-sensitive test.
  if (kind == "pitch")
    return One(PitchScreen(Or(width, 800), Or(height, 600), text, text.contains("Derby")));
  if (kind == "cover")
    return One(Cover(Or(width, 400), Or(height, 300), text, text.contains("Derby")));
  if (kind == "hub") return One(Hub(Or(width, 800), Or(height, 600), text));
  if (kind == "wait") return One(Wait(Or(width, 360), Or(height, 180), text));
  if (kind == "caption") return One(DrawCaption(text, Or(width, 320), Or(height, 44)));
  if (kind == "digit") return One(Digit(Or(width, 64), Or(height, 84), text));
  if (kind == "motif") {
    // The first matching test wins. Example: a text with "derby" gets style 1 even if it also
    // contains "Evrop"; a text with neither gets the trophy style 0.
    const int style = text.contains("Derby") || text.contains("derby") || text.contains("rivalů")
                          ? 1
                      : text.contains("Evrop") || text.contains("Pohárový") ? 2
                                                                            : 0;
    return One(Motif(Or(width, 280), Or(height, 160), text, style));
  }
  if (kind == "check")
    return One(Check(Or(width, 16), Or(height, 16), text.startsWith("true"), text.endsWith("2")));
  throw std::runtime_error("unknown kind of picture \"" + kind + "\"");
}

QImage DrawCaption(const QString& title, int width, int height) {
  QImage img = Canvas(width, height, kNavy);
  QPainter p(&img);
  Prepare(p);
  QLinearGradient g(0, 0, width, 0);
  g.setColorAt(0, kNavyDark);
  g.setColorAt(1, kNavyLight);
  p.fillRect(img.rect(), g);
  // A 6 px gold bar on the left and a 2 px gold line along the bottom; the text starts at x 18,
  // clear of the bar.
  p.fillRect(QRect(0, 0, 6, height), kGold);
  p.fillRect(QRect(0, height - 2, width, 2), WithAlpha(kGold, 180));
  Text(p, QRect(18, 0, width - 26, height - 2), title, Fit(title, width - 30, 20, true), kPaper,
       Qt::AlignVCenter | Qt::AlignLeft, WithAlpha(kNavyDark, 220));
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

namespace {

// National and club crests share these sizes.
constexpr int kCrestWidth = 60, kCrestHeight = 70;

// The top is flat 4 px down and 3 px in from the sides; the sides run straight to 45 % of the
// height, then curve to a point at the bottom centre, 2 px above the edge.
QPainterPath Shield(int w, int h) {
  QPainterPath shield;
  shield.moveTo(3, 4);
  shield.lineTo(w - 3, 4);
  shield.lineTo(w - 3, h * 0.45);
  shield.cubicTo(w - 3, h * 0.75, w * 0.7, h * 0.88, w / 2.0, h - 2);
  shield.cubicTo(w * 0.3, h * 0.88, 3, h * 0.75, 3, h * 0.45);
  shield.closeSubpath();
  return shield;
}

}  // namespace

QImage DrawNationalCrest(const QImage& flag, const QString& code) {
  constexpr int w = kCrestWidth, h = kCrestHeight;
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  const QPainterPath shield = Shield(w, h);
  p.save();
  p.setClipPath(shield);
  // The middle three quarters of the flag are stretched to the crest and clipped by the shield.
  // Example: a 120 px wide flag gives x 15 to 105.
  p.drawImage(QRect(0, 0, w, h),
              flag.copy(flag.width() / 8, 0, flag.width() * 3 / 4, flag.height()));
  p.restore();
  p.setPen(QPen(kNavyDark, 1));
  p.setBrush(WithAlpha(kPaper, 235));
  // A 20 px plate centred at 62 % of the height carries the code.
  const QRectF plate(9, h * 0.62 - 10, w - 18, 20);
  p.drawRoundedRect(plate, 4, 4);
  Text(p, plate.toRect(), code, Fit(code, w - 24, 14, true), kNavyDark);
  p.setBrush(Qt::NoBrush);
  // A 2.5 px gold outline with a 1 px navy one over it leaves a navy line with gold edges.
  p.setPen(QPen(kGold, 2.5));
  p.drawPath(shield);
  p.setPen(QPen(kNavyDark, 1));
  p.drawPath(shield);
  p.end();
  return Finish(img);
}

QImage DrawCrest(const QString& short_name, const std::vector<QColor>& colours, unsigned pattern) {
  constexpr int w = kCrestWidth, h = kCrestHeight;
  const QColor c1 = ClubColour(colours, 0, kNavy);
  const QColor c2 = ClubColour(colours, 1, kWhite);
  QImage img = Canvas(w, h);
  QPainter p(&img);
  Prepare(p);
  const QPainterPath shield = Shield(w, h);
  p.setPen(Qt::NoPen);
  p.setBrush(c1);
  p.drawPath(shield);
  p.save();
  p.setClipPath(shield);
  p.setBrush(c2);
  // Any pattern number maps to one of five patterns. Example: 7 % 5 is 2, a band across.
  switch (pattern % 5) {
    case 0:  // vertical stripes
      // Stripes 8 px wide every 16 px, starting at x 11.
      for (int x = 3 + 8; x < w; x += 16) p.drawRect(QRectF(x, 0, 8, h));
      break;
    case 1:  // halves
      p.drawRect(QRectF(w / 2.0, 0, w / 2.0, h));
      break;
    case 2:  // a band across
      p.drawRect(QRectF(0, h * 0.3, w, h * 0.18));
      break;
    case 3: {  // a sash
      QPolygonF sash({QPointF(0, 8), QPointF(16, 0), QPointF(w, h - 16), QPointF(w - 16, h)});
      p.drawPolygon(sash);
      break;
    }
    default:  // quarters
      p.drawRect(QRectF(w / 2.0, 0, w / 2.0, h * 0.42));
      // The second quarter runs past the bottom; the shield's clip cuts it off.
      p.drawRect(QRectF(0, h * 0.42, w / 2.0, h));
      break;
  }
  p.restore();
  // The club's initials on a plate.
  QString initials;
  // The first letter of each word, up to three, is taken, and words starting with something other
  // than a letter are skipped. Example: "Sport Club Horní Ves" gives "SCH".
  for (const QString& word : short_name.split(' ', Qt::SkipEmptyParts)) {
    if (word.front().isLetter()) initials += word.front().toUpper();
    if (initials.size() == 3) break;
  }
  // When no word starts with a letter, the first two characters, uppercased, are used instead; an
  // empty name leaves the plate blank.
  if (initials.isEmpty()) initials = short_name.left(2).toUpper();
  p.setPen(QPen(kNavyDark, 1));
  p.setBrush(WithAlpha(kPaper, 235));
  const QRectF plate(9, h * 0.44 - 10, w - 18, 20);
  p.drawRoundedRect(plate, 4, 4);
  Text(p, plate.toRect(), initials, Fit(initials, w - 24, 14, true), kNavyDark);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kNavyDark, 2));
  p.drawPath(shield);
  p.setPen(QPen(kGold, 1));
  p.drawLine(QPointF(8, 8), QPointF(w - 8, 8));
  p.end();
  return Finish(img);
}

QImage DrawFlag(const std::string& layout, const std::vector<QColor>& colours, int w, int h) {
  // A colour the list lacks comes out white for index 0 and red for any other index.
  auto col = [&](size_t i) { return i < colours.size() ? colours[i] : (i == 0 ? kWhite : kRed); };
  QImage img = Canvas(w, h, col(0));
  QPainter p(&img);
  Prepare(p);
  p.setPen(Qt::NoPen);
  // At least one band is drawn even when the colour list is empty.
  const int n = std::max<int>(1, static_cast<int>(colours.size()));
  if (layout == "h") {
    for (int i = 0; i < n; ++i)
      p.fillRect(QRectF(0, h * i / double(n), w, h / double(n) + 1), col(i));
  } else if (layout == "v") {
    for (int i = 0; i < n; ++i)
      p.fillRect(QRectF(w * i / double(n), 0, w / double(n) + 1, h), col(i));
  } else if (layout == "nordic") {
    // The cross's upright stands at 36 % of the width and its arms are 22 % of the height thick; a
    // third colour draws a cross half as thick inside it.
    const double cx = w * 0.36, t = h * 0.22;
    p.fillRect(QRectF(cx - t / 2, 0, t, h), col(1));
    p.fillRect(QRectF(0, h / 2.0 - t / 2, w, t), col(1));
    if (colours.size() > 2) {
      p.fillRect(QRectF(cx - t / 4, 0, t / 2, h), col(2));
      p.fillRect(QRectF(0, h / 2.0 - t / 4, w, t / 2), col(2));
    }
  } else if (layout == "cross" || layout == "swiss") {
    const bool small = layout == "swiss";
    // The small cross is 16 % of the height thick and 60 % long in the middle; the full cross is
    // 20 % thick and runs edge to edge.
    const double t = h * (small ? 0.16 : 0.2), len = small ? h * 0.6 : 0;
    if (small) {
      p.fillRect(QRectF(w / 2.0 - t / 2, h / 2.0 - len / 2, t, len), col(1));
      p.fillRect(QRectF(w / 2.0 - len / 2, h / 2.0 - t / 2, len, t), col(1));
    } else {
      p.fillRect(QRectF(w / 2.0 - t / 2, 0, t, h), col(1));
      p.fillRect(QRectF(0, h / 2.0 - t / 2, w, t), col(1));
    }
  } else if (layout == "saltire") {
    // With a third colour the triangles on both short sides are filled first; the diagonals are
    // then stroked with a pen 18 % of the height wide.
    if (colours.size() > 2) {
      p.setBrush(col(2));
      p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(w / 2.0, h / 2.0), QPointF(0, h)}));
      p.drawPolygon(QPolygonF({QPointF(w, 0), QPointF(w / 2.0, h / 2.0), QPointF(w, h)}));
    }
    p.setPen(QPen(col(1), h * 0.18));
    p.drawLine(QPointF(0, 0), QPointF(w, h));
    p.drawLine(QPointF(w, 0), QPointF(0, h));
  } else if (layout == "triangle") {
    // Two horizontal halves in the first two colours, with a triangle in the third reaching 45 %
    // of the width into the flag.
    p.fillRect(QRectF(0, 0, w, h / 2.0), col(0));
    p.fillRect(QRectF(0, h / 2.0, w, h / 2.0), col(1));
    p.setBrush(col(2));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(w * 0.45, h / 2.0), QPointF(0, h)}));
  } else if (layout == "canton") {
    // Seven stripes alternate between the first two colours, and a block of the third covers the
    // top four stripes over 42 % of the width.
    for (int i = 0; i < 7; ++i) p.fillRect(QRectF(0, h * i / 7.0, w, h / 7.0 + 1), col(i % 2));
    p.fillRect(QRectF(0, 0, w * 0.42, h * 4 / 7.0), col(2));
  } else if (layout == "disc" || layout == "sun") {
    p.setBrush(col(1));
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), h * 0.28, h * 0.28);
    if (layout == "sun") {
      p.setPen(QPen(col(1), 1.5));
      for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6;
        p.drawLine(QPointF(w / 2.0 + h * 0.32 * std::cos(a), h / 2.0 + h * 0.32 * std::sin(a)),
                   QPointF(w / 2.0 + h * 0.42 * std::cos(a), h / 2.0 + h * 0.42 * std::sin(a)));
      }
    }
  } else if (layout == "crescent") {
    p.setBrush(col(1));
    // A circle of the second colour, partly covered by a smaller circle of the field colour set a
    // little right, leaves a crescent; a star follows at 62 % of the width.
    p.drawEllipse(QPointF(w * 0.4, h / 2.0), h * 0.26, h * 0.26);
    p.setBrush(col(0));
    p.drawEllipse(QPointF(w * 0.45, h / 2.0), h * 0.21, h * 0.21);
    p.setBrush(col(1));
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
      const double rr = i % 2 ? h * 0.05 : h * 0.12;
      const double b = -kPi / 2 + i * kPi / 5;
      star << QPointF(w * 0.62 + rr * std::cos(b), h / 2.0 + rr * std::sin(b));
    }
    p.drawPolygon(star);
  } else if (layout == "diamond") {
    p.setBrush(col(1));
    p.drawPolygon(QPolygonF({QPointF(w / 2.0, 3), QPointF(w - 4, h / 2.0), QPointF(w / 2.0, h - 3),
                             QPointF(4, h / 2.0)}));
    p.setBrush(col(2));
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), h * 0.18, h * 0.18);
  } else if (layout == "diagonal") {
    // A wide line of the third colour under a narrower one of the second gives a bordered diagonal
    // from the bottom left to the top right.
    p.setPen(QPen(col(2), h * 0.36));
    p.drawLine(QPointF(0, h), QPointF(w, 0));
    p.setPen(QPen(col(1), h * 0.24));
    p.drawLine(QPointF(0, h), QPointF(w, 0));
  } else if (layout == "eagle") {
    p.setBrush(col(1));
    QPainterPath eagle;
    eagle.moveTo(w / 2.0, h * 0.2);
    eagle.lineTo(w * 0.56, h * 0.35);
    eagle.lineTo(w * 0.78, h * 0.28);
    eagle.lineTo(w * 0.62, h * 0.55);
    eagle.lineTo(w * 0.56, h * 0.8);
    eagle.lineTo(w / 2.0, h * 0.7);
    eagle.lineTo(w * 0.44, h * 0.8);
    eagle.lineTo(w * 0.38, h * 0.55);
    eagle.lineTo(w * 0.22, h * 0.28);
    eagle.lineTo(w * 0.44, h * 0.35);
    eagle.closeSubpath();
    p.drawPath(eagle);
  } else {  // plain: a field with a band or an emblem
    // Only a flag with at least two colours gets the middle band; a single colour stays plain.
    if (colours.size() > 1) p.fillRect(QRectF(0, h * 0.4, w, h * 0.2), col(1));
  }
  p.setPen(QPen(WithAlpha(kNavyDark, 200), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage DrawStadiumMotif(const QString& stadium, const QString& club,
                        const std::vector<QColor>& colours) {
  // The same 280 × 160 as the default motif.
  constexpr int w = 280, h = 160;
  const QColor c1 = ClubColour(colours, 0, kNavy);
  const QColor c2 = ClubColour(colours, 1, kWhite);
  QImage img = Canvas(w, h, kNavyDark);
  QPainter p(&img);
  Prepare(p);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(0x10, 0x1a, 0x2c));
  sky.setColorAt(1, QColor(0x2a, 0x44, 0x6a));
  p.fillRect(img.rect(), sky);
  // The stands in the club's colours, the pitch in front.
  QPainterPath stand;
  stand.moveTo(0, 70);
  stand.quadTo(w / 2.0, 30, w, 70);
  stand.lineTo(w, 112);
  stand.lineTo(0, 112);
  stand.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(c1.darker(130));
  p.drawPath(stand);
  // Four rows of seats, 9 px apart from y 78, in the club's second colour over its darkened first.
  for (int row = 0; row < 4; ++row) {
    p.setPen(QPen(WithAlpha(c2, 110), 2));
    const double y = 78 + row * 9;
    p.drawLine(QPointF(0, y), QPointF(w, y));
  }
  p.setPen(Qt::NoPen);
  Grass(p, QRect(0, 112, w, h - 112), 28);
  Floodlight(p, 24, 18, 80);
  Floodlight(p, w - 24, 18, 80);
  CaptionBand(p, w, h, 215);
  // Two caption lines: the stadium in bold up to 14 px at the band's top, the club up to 11 px in
  // gold beneath it.
  Text(p, QRect(8, h - 37, w - 16, 20), stadium, Fit(stadium, w - 16, 14, true), kPaper);
  Text(p, QRect(8, h - 19, w - 16, 18), club, Fit(club, w - 16, 11, false), kGoldLight);
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage DrawCountryMotif(const QString& title, const QImage& flag, int variant) {
  constexpr int w = 280, h = 160;
  QImage img = Canvas(w, h, kNavyDark);
  QPainter p(&img);
  Prepare(p);
  // The country's flag, waving across the picture, dimmed so the title reads.
  const QImage big = flag.scaled(w + 40, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (int x = 0; x < w; x += 2) {
    // Each 2 px strip moves up to 6 px up or down along a sine with a period of about 188 px; each
    // variant moves the wave 40 px.
    const int dy = static_cast<int>(6 * std::sin((x + variant * 40) / 30.0));
    p.drawImage(QRect(x, dy, 2, h), big, QRect(x + 20, 0, 2, h));
  }
  QLinearGradient shade(0, 0, 0, h);
  shade.setColorAt(0, WithAlpha(kNavyDark, 60));
  shade.setColorAt(1, WithAlpha(kNavyDark, 200));
  p.fillRect(img.rect(), shade);
  const QImage ball = Ball(46, 46);
  // A 46 px ball centred across the width, 6 px lower for odd variants.
  p.drawImage(QPoint(w / 2 - 23, 40 + (variant % 2) * 6), ball);
  CaptionBand(p, w, h, 215);
  Text(p, QRect(8, h - 36, w - 16, 36), title, Fit(title, w - 16, 16, true), kPaper);
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage DrawBanner(const QString& club, const QString& city, const std::vector<QColor>& colours) {
  constexpr int w = 300, h = 50;
  const QColor c1 = ClubColour(colours, 0, kNavy);
  const QColor c2 = ClubColour(colours, 1, kWhite);
  QImage img = Canvas(w, h, c1);
  QPainter p(&img);
  Prepare(p);
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, c1.darker(140));
  g.setColorAt(0.6, c1);
  g.setColorAt(1, c1.lighter(120));
  p.fillRect(img.rect(), g);
  // Diagonal stripes of the second colour at the right end, like a scarf.
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(c2, 170));
  for (int k = 0; k < 4; ++k) {
    // Four stripes 18 px apart from 70 px before the right edge, each 9 px wide and leaning 20 px
    // to the right at the top.
    const double x = w - 70 + k * 18;
    p.drawPolygon(
        QPolygonF({QPointF(x, h), QPointF(x + 9, h), QPointF(x + 29, 0), QPointF(x + 20, 0)}));
  }
  p.fillRect(QRect(0, 0, w, 1), WithAlpha(kWhite, 80));
  p.setPen(QPen(kNavyDark, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  // Perceived brightness with the 299/587/114 weights picks the ink. Example: a white first colour
  // gives 255, above 150, so the text is dark navy; a dark colour gives white text.
  const QColor ink =
      (c1.red() * 299 + c1.green() * 587 + c1.blue() * 114) / 1000 > 150 ? kNavyDark : kWhite;
  Text(p, QRect(12, 4, w - 96, 24), club, Fit(club, w - 100, 16, true), ink,
       Qt::AlignLeft | Qt::AlignVCenter);
  const QString line = QStringLiteral("Fandíme s vámi – ") + city;
  Text(p, QRect(12, 26, w - 96, 20), line, Fit(line, w - 100, 11, false), ink,
       Qt::AlignLeft | Qt::AlignVCenter);
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage DrawWebSign(const QString& club, const std::vector<QColor>& colours) {
  constexpr int w = 140, h = 50;
  const QColor c1 = ClubColour(colours, 0, kNavy);
  QImage img = Canvas(w, h, kPaper);
  QPainter p(&img);
  Prepare(p);
  p.fillRect(QRect(0, 0, 8, h), c1);
  p.setPen(QPen(kNavyDark, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
  Text(p, QRect(14, 3, w - 18, 22), QStringLiteral("www"), GameFont(16, true), kNavy,
       Qt::AlignLeft | Qt::AlignVCenter);
  const QString line = QStringLiteral("stránky klubu ") + club;
  p.setFont(GameFont(9));
  p.setPen(kInk);
  // Word wrap lets a long club name run onto a second line inside the 24 px box.
  p.drawText(QRect(14, 24, w - 18, 24), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
  p.end();
  return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace dux::picturegen

namespace dux::picturegen {

QImage DrawScenarioPicture(const QString& title, const std::vector<QColor>& colours,
                           const std::string& motif) {
  constexpr int w = 200, h = 150;
  const QColor main = ClubColour(colours, 0, kNavy);
  // Without club colours the picture uses navy as the main colour and gold as the second.
  const QColor second = ClubColour(colours, 1, kGold);
  QImage img = Canvas(w, h, main);
  QPainter p(&img);
  Prepare(p);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, main.lighter(135));
  sky.setColorAt(1, main.darker(160));
  p.fillRect(img.rect(), sky);
  // Light rays behind the motif.
  p.setPen(Qt::NoPen);
  // Twelve rays 30 degrees apart from the motif's centre (100, 58), each 0.18 radians wide and 160
  // px long, faint white.
  for (int ray = 0; ray < 12; ++ray) {
    const double a = ray * kPi / 6;
    QPolygonF beam({QPointF(w / 2.0, 58),
                    QPointF(w / 2.0 + 160 * std::cos(a - 0.09), 58 + 160 * std::sin(a - 0.09)),
                    QPointF(w / 2.0 + 160 * std::cos(a + 0.09), 58 + 160 * std::sin(a + 0.09))});
    p.setBrush(WithAlpha(Qt::white, 22));
    p.drawPolygon(beam);
  }
  p.setPen(QPen(kNavyDark, 2));
  p.setBrush(second);
  const QPointF c(w / 2.0, 58);
  if (motif == "cup" || motif == "trophy") {
    // A cup: the bowl, two handles, the stem and the base; the big trophy has a star above.
    QPainterPath bowl;
    bowl.moveTo(c.x() - 26, c.y() - 34);
    bowl.lineTo(c.x() + 26, c.y() - 34);
    bowl.cubicTo(c.x() + 26, c.y() + 2, c.x() + 10, c.y() + 10, c.x(), c.y() + 10);
    bowl.cubicTo(c.x() - 10, c.y() + 10, c.x() - 26, c.y() + 2, c.x() - 26, c.y() - 34);
    p.drawPath(bowl);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(second, 5));
    // Arc angles are in sixteenths of a degree: the left handle is the left half of its oval, the
    // right handle the right half of its own.
    p.drawArc(QRectF(c.x() - 40, c.y() - 30, 22, 24), 90 * 16, 180 * 16);
    p.drawArc(QRectF(c.x() + 18, c.y() - 30, 22, 24), -90 * 16, 180 * 16);
    p.setPen(QPen(kNavyDark, 2));
    p.setBrush(second);
    p.drawRect(QRectF(c.x() - 5, c.y() + 10, 10, 14));
    p.drawRoundedRect(QRectF(c.x() - 20, c.y() + 24, 40, 9), 2, 2);
    // Only "trophy" adds the white star on the bowl; "cup" leaves it plain.
    if (motif == "trophy") {
      QPolygonF star;
      for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 5 : 12, a = -kPi / 2 + k * kPi / 5;
        star << QPointF(c.x() + r * std::cos(a), c.y() - 18 + r * std::sin(a));
      }
      p.setBrush(Qt::white);
      p.drawPolygon(star);
    }
  } else if (motif == "stadium") {
    // A bowl of stands with four floodlights.
    p.drawRoundedRect(QRectF(c.x() - 70, c.y() - 14, 140, 46), 22, 22);
    p.setBrush(kGrass);
    p.drawRoundedRect(QRectF(c.x() - 50, c.y() - 4, 100, 26), 12, 12);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(QPointF(c.x(), c.y() - 4), QPointF(c.x(), c.y() + 22));
    p.setPen(QPen(kNavyDark, 2));
    // Floodlights at 50 and 78 px on both sides of the centre, their poles 30 px tall above the
    // stands.
    for (const double x : {-78.0, -50.0, 50.0, 78.0}) {
      p.drawLine(QPointF(c.x() + x, c.y() - 14), QPointF(c.x() + x, c.y() - 44));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(c.x() + x - 7, c.y() - 50, 14, 7));
    }
  } else if (motif == "stars") {
    for (int s = 0; s < 3; ++s) {
      QPolygonF star;
      // Three stars 50 px apart, the middle one raised 10 px.
      const QPointF at(c.x() - 50 + s * 50, c.y() - (s == 1 ? 10 : 0));
      for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 9 : 22, a = -kPi / 2 + k * kPi / 5;
        star << QPointF(at.x() + r * std::cos(a), at.y() + r * std::sin(a));
      }
      p.drawPolygon(star);
    }
  } else if (motif == "arrow") {
    // An arrow pointing up out of a dip: back where the club belongs.
    QPolygonF arrow({QPointF(c.x() - 14, c.y() + 34), QPointF(c.x() - 14, c.y() - 6),
                     QPointF(c.x() - 32, c.y() - 6), QPointF(c.x(), c.y() - 42),
                     QPointF(c.x() + 32, c.y() - 6), QPointF(c.x() + 14, c.y() - 6),
                     QPointF(c.x() + 14, c.y() + 34)});
    p.drawPolygon(arrow);
  } else if (motif == "ball") {
    p.setBrush(Qt::white);
    p.drawEllipse(c, 34, 34);
    p.setBrush(kNavyDark);
    QPolygonF patch;
    for (int k = 0; k < 5; ++k) {
      const double a = -kPi / 2 + k * 2 * kPi / 5;
      patch << QPointF(c.x() + 12 * std::cos(a), c.y() + 12 * std::sin(a));
    }
    p.drawPolygon(patch);
    p.setBrush(second);
    // Two small discs in the second colour beside the ball.
    p.drawEllipse(QPointF(c.x() + 40, c.y() - 28), 9, 9);
    p.drawEllipse(QPointF(c.x() - 42, c.y() - 24), 7, 7);
  } else {
    // A shield held up: the club standing its ground.
    QPainterPath shield;
    // Any motif not named above gets this shield.
    shield.moveTo(c.x() - 30, c.y() - 40);
    shield.lineTo(c.x() + 30, c.y() - 40);
    shield.lineTo(c.x() + 30, c.y() - 4);
    shield.cubicTo(c.x() + 30, c.y() + 20, c.x() + 12, c.y() + 32, c.x(), c.y() + 38);
    shield.cubicTo(c.x() - 12, c.y() + 32, c.x() - 30, c.y() + 20, c.x() - 30, c.y() - 4);
    shield.closeSubpath();
    p.drawPath(shield);
    p.setBrush(main);
    // A band of the main colour across the shield.
    p.drawRect(QRectF(c.x() - 30, c.y() - 12, 60, 12));
  }
  // The title sits on the caption band, fitted to w - 16 at up to 16 px.
  CaptionBand(p, w, h, 220);
  Text(p, QRect(6, h - 36, w - 12, 36), title, Fit(title, w - 16, 16, true), kPaper);
  p.end();
  return Finish(img);
}

}  // namespace dux::picturegen
