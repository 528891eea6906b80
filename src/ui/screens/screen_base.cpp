// The shared form of the game's windows.
#include "ui/screens/screen_base.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"

namespace dux {
namespace {

// A function-local static is created on first use, so the hook exists whenever any file first
// touches it. There is one hook for the whole program, and each SetShownHook replaces it.
ShownHook& Hook() {
  static ShownHook hook;
  return hook;
}

}  // namespace

// Only FileError is turned into a null image; any other exception passes on to the caller. When a
// picture has several frames, only its first is used.
QImage TryPicture(const PictureSource& source, std::string_view archive, std::string_view member) {
  try {
    const Picture p = source.LoadKey(MakePictureKey(archive, member));
    return p.empty() ? QImage() : p.first();
  } catch (const FileError&) {
    return QImage();
  }
}

// Setting an empty function clears the hook, and HasShownHook then returns false.
void SetShownHook(ShownHook hook) {
  Hook() = std::move(hook);
}
bool HasShownHook() {
  return static_cast<bool>(Hook());
}

void NotifyShown(QWidget& window, const QString& name) {
  // Does nothing when no hook is set, so windows open normally outside the tour and the tests.
  if (Hook()) Hook()(window, name);
}

PictureButton::PictureButton(const PictureSource& source, std::string_view archive,
                             std::string_view member, const QString& caption, QWidget* parent)
    : QWidget(parent), source_(source) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  // StrongFocus lets both Tab and a click give the button focus, so keyPressEvent can press it.
  setFocusPolicy(Qt::StrongFocus);
  SetPicture(archive, member, caption);
}

void PictureButton::SetPicture(std::string_view archive, std::string_view member,
                               const QString& caption) {
  caption_ = caption;
  // An empty member skips loading both pictures, which makes a caption-only button. The hover
  // picture's name is derived from the normal one by OverName.
  normal_ = member.empty() ? QImage() : TryPicture(source_, archive, member);
  over_ = member.empty() ? QImage() : TryPicture(source_, archive, OverName(member));
  // With a picture, the button takes the picture's size. Without one, only a button still narrower
  // than 20 px is sized to its caption: 26 px tall and the caption's width plus 28, at least 90.
  // Example: a caption 100 px wide gives 128×26. A button that already has a size keeps it.
  if (!normal_.isNull()) {
    resize(normal_.size());
  } else if (width() < 20) {
    resize(std::max(90, QFontMetrics(look::GameFont(12, true)).horizontalAdvance(caption) + 28),
           26);
  }
  update();
}

namespace {

// A button face repainted at the screen's resolution from its picture's own colours: the
// picture's gradient, border and corners, and the caption drawn as text, as the picture
// generator draws it. On a scaled screen the picture itself would only be enlarged, text and all.
void PaintFaceLike(QPainter& p, const QRect& r, const QImage& picture, const QString& caption) {
  // Colours are sampled down the picture's centre column. Row 3 (or the last row of a very short
  // picture) gives the gradient's top, the fourth row from the bottom gives its bottom, and row 0
  // gives the border. A mostly transparent top-left pixel means the picture has rounded corners,
  // drawn with radius 6.
  const int w = picture.width();
  const int h = picture.height();
  const QColor top = picture.pixelColor(w / 2, std::min(h - 1, 3));
  const QColor bottom = picture.pixelColor(w / 2, std::max(0, h - 4));
  const QColor border = picture.pixelColor(w / 2, 0);
  const bool rounded = picture.pixelColor(0, 0).alpha() < 128;
  const qreal radius = rounded ? 6 : 0;
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient face(0, r.top(), 0, r.bottom());
  face.setColorAt(0, top);
  face.setColorAt(1, bottom);
  p.setPen(QPen(border, 1));
  p.setBrush(face);
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // Light faces carry dark text, dark faces light text.
  const bool light = bottom.lightness() > 150;
  // The font starts at 14 px on faces 28 px or taller and at 12 px otherwise. It shrinks one pixel
  // at a time until the caption fits the face's width less 12, but never below 8 px. Example: on a
  // face 100 px wide the caption must fit within 88 px.
  QFont font = look::GameFont(r.height() >= 28 ? 14 : 12, true);
  while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(caption) > r.width() - 12)
    font.setPixelSize(font.pixelSize() - 1);
  p.setFont(font);
  // A dark face gets a translucent dark shadow one pixel down and right under its light caption.
  if (!light) {
    p.setPen(QColor(look::kNavyDark.red(), look::kNavyDark.green(), look::kNavyDark.blue(), 160));
    p.drawText(r.translated(1, 1), Qt::AlignCenter, caption);
  }
  p.setPen(light ? look::kNavyDark : look::kPaper);
  p.drawText(r, Qt::AlignCenter, caption);
}

}  // namespace

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A button reached by Tab looks as it does under the mouse, with a gold frame besides; focus
  // a window gives its first button on opening is not shown, so the mouse player sees no frame.
  const bool keyboard = hasFocus() && keyboard_focus_;
  const bool lit = (hover_ || keyboard) && isEnabled();
  // The grey plate is drawn only for a disabled button without a picture; a disabled picture
  // button draws its normal picture.
  if (!isEnabled() && normal_.isNull()) {
    // A caption button that cannot be pressed here: a grey plate, its tooltip says why.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(look::kNavyDark, 1));
    p.setBrush(QColor(0x8a, 0x84, 0x78));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setFont(look::GameFont(12, true));
    p.setPen(QColor(0xe4, 0xde, 0xd0));
    p.drawText(rect(), Qt::AlignCenter, caption_);
    return;
  }
  // The hover picture is used only while the button is lit and the picture was found.
  const QImage& picture = lit && !over_.isNull() ? over_ : normal_;
  // A face is repainted only on a screen scaled above 1, and only for a captioned picture at least
  // 40 px wide. Narrower pictures, such as small icons, are drawn scaled as they are.
  if (!picture.isNull() && !caption_.isEmpty() && devicePixelRatioF() > 1.0 &&
      picture.width() >= 40) {
    PaintFaceLike(p, rect(), picture, caption_);
  } else if (!picture.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture);
  } else {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(look::kNavyDark, 1));
    p.setBrush(lit ? look::kNavyLight : look::kNavy);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setFont(look::GameFont(12, true));
    p.setPen(lit ? look::kGoldLight : look::kWhite);
    p.drawText(rect(), Qt::AlignCenter, caption_);
  }
  // The keyboard frame is drawn last, over whichever face was painted.
  if (keyboard) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look::kGold, 2));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
  }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      click();
      return;
    default:
      // Other keys go on to QWidget, so the dialog's own key handling, such as Escape reaching
      // reject, still works.
      QWidget::keyPressEvent(event);
  }
}

void PictureButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Focus from a mouse click, from window activation or from the window opening leaves the flag
  // false. paintEvent also checks hasFocus, so the flag does not need clearing on focus out.
  keyboard_focus_ =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  update();
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

// On a fractionally scaled screen a widget's edge falls inside a screen pixel; repainting a
// margin of the parent around the button keeps a face from being left half in its old state.
void PictureButton::RepaintFace() {
  if (parentWidget() != nullptr) {
    parentWidget()->update(geometry().adjusted(-1, -1, 1, 1));
  } else {
    update();
  }
}

void PictureButton::enterEvent(QEnterEvent*) {
  hover_ = true;
  RepaintFace();
}

void PictureButton::leaveEvent(QEvent*) {
  hover_ = false;
  RepaintFace();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  // The button counts a click only when the left button is released inside it, so a release
  // outside presses nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

// The window is modal, frameless and fixed at 800×600. napis_ is the caption placed in the strip
// that paintEvent draws.
GameScreen::GameScreen(const PictureSource& source, const QString& name, QWidget* parent)
    : QDialog(parent), source_(source), name_(name) {
  look::PrepareForm(*this);
  setWindowTitle(QStringLiteral("DUX2001"));
  setWindowFlag(Qt::FramelessWindowHint);
  setFixedSize(kGameWidth, kGameHeight);
  setModal(true);
  napis_ = new QLabel(this);
  napis_->setGeometry(20, 14, 760, 36);
  napis_->setFont(look::GameFont(22, true));
  napis_->setStyleSheet(QStringLiteral("color: #ffffff; background: transparent;"));
}

void GameScreen::SetBackground(std::string_view archive, std::string_view member) {
  background_ = TryPicture(source_, archive, member);
  update();
}

void GameScreen::SetCaption(const QString& text) {
  napis_->setText(text);
}

void GameScreen::CloseScreen() {
  // The flag is set before accept so that reject and closeEvent let this closing through.
  // showEvent clears the flag again, so a reopened window can once more be closed only by its
  // buttons.
  muzezavrit_ = true;
  accept();
}

void GameScreen::reject() {
  if (muzezavrit_) {
    QDialog::reject();
    return;
  }
  // Without the flag, the first visible descendant button whose caption is exactly "Zpět" is
  // pressed, and that button's own handler decides what closing means. With no such button, Escape
  // does nothing.
  for (PictureButton* button : findChildren<PictureButton*>()) {
    if (button->isVisible() && button->caption() == QStringLiteral("Zpět")) {
      button->click();
      return;
    }
  }
}

void GameScreen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  muzezavrit_ = false;
  // Lies exactly over the hub, so the game stays one 800×600 area.
  if (parentWidget() != nullptr) move(parentWidget()->window()->mapToGlobal(QPoint(0, 0)));
  if (HasShownHook()) {
    // A zero timer runs the hook after the show event has finished. Using `this` as the context
    // drops the call if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { NotifyShown(*this, name_); });
  }
}

void GameScreen::closeEvent(QCloseEvent* event) {
  // A close request is refused unless CloseScreen set the flag.
  if (!muzezavrit_) event->ignore();
}

void GameScreen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!background_.isNull()) {
    // The background is stretched over the whole window, whatever its own size.
    p.drawImage(rect(), background_);
  } else {
    p.fillRect(rect(), look::kPaper);
  }
  // The caption strip covers the background's own title band, so the caption reads on any
  // background and names this window.
  QLinearGradient strip(0, 0, 0, kCaptionHeight);
  strip.setColorAt(0, look::kNavyLight);
  strip.setColorAt(1, look::kNavy);
  p.fillRect(QRect(0, 0, width(), kCaptionHeight), strip);
  p.fillRect(QRect(0, kCaptionHeight, width(), 3), look::kGold);
}

void GameScreen::StyleGrid(QTableWidget& grid) {
  grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid.verticalHeader()->setVisible(false);
  grid.setShowGrid(false);
  grid.setAlternatingRowColors(true);
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid.setFont(look::GameFont(12));
  grid.horizontalHeader()->setFont(look::GameFont(12, true));
  grid.horizontalHeader()->setHighlightSections(false);
  // Rows default to 21 px; a caller may set another height after this, as the scenario view does
  // with 26.
  grid.verticalHeader()->setDefaultSectionSize(21);
  grid.setStyleSheet(QStringLiteral(
      "QTableWidget { background: #f4efdf; alternate-background-color: #ebe3cc; color: #1b2430;"
      "  border: 2px solid #1f314d; selection-background-color: #1f314d; selection-color: #ffffff; "
      "}"
      "QHeaderView::section { background: #1f314d; color: #f6d77a; border: none; padding: 3px 4px; "
      "}"));
}

}  // namespace dux

namespace dux {

void SetTextToFit(QLabel& label, const QString& text, int largest, int smallest, bool bold,
                  const QString& shorter) {
  // The room is the label's content width less 6. If the text is too wide even at `smallest` and a
  // shorter text is given, the function runs once more with the shorter text and no further
  // fallback, so it recurses only once. Otherwise the size steps down from `largest`; if nothing
  // fits, the text is set at `smallest` and may overflow. Example: with largest 16 and smallest
  // 10, a text that first fits at 13 px is shown at 13.
  const int room = label.contentsRect().width() - 6;
  const auto width = [&](int px) {
    return QFontMetrics(look::GameFont(px, bold)).horizontalAdvance(text);
  };
  if (width(smallest) > room && !shorter.isEmpty())
    return SetTextToFit(label, shorter, largest, smallest, bold, {});
  int px = largest;
  while (px > smallest && width(px) > room) --px;
  label.setFont(look::GameFont(px, bold));
  label.setText(text);
}

QLabel* WatchStateLabel(QWidget* parent, const PictureButton& button, int width) {
  auto* state = new QLabel(parent);
  // The line sits 12 px right of the button, at the same height. It stays hidden until
  // ShowWatchState fills it.
  state->setGeometry(button.x() + button.width() + 12, button.y(), width, button.height());
  state->setFont(look::GameFont(12, true));
  state->setStyleSheet(QStringLiteral(
      "color: #1b2430; background: rgba(244,239,223,210); padding: 0 6px; border-radius: 3px;"));
  state->hide();
  return state;
}

void ShowWatchState(PictureButton& button, QLabel& state, bool watched) {
  // The button names the opposite of what stands: a watched match shows "Nesledovat". The button
  // and its line are both shown by this call.
  if (watched) {
    button.SetPicture(archives::kButtons, "b_nesledovat.gif", QStringLiteral("Nesledovat"));
    state.setText(QStringLiteral("Tento zápas budete sledovat."));
  } else {
    button.SetPicture(archives::kButtons, "b_sledovat.gif", QStringLiteral("Sledovat"));
    state.setText(QStringLiteral("Tento zápas sledovat nebudete."));
  }
  button.show();
  state.show();
}

}  // namespace dux
