// The shared form of the game's windows.
#include "ui/screens/screen_base.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"

namespace dux {
namespace {

ShownHook& Hook() {
  static ShownHook hook;
  return hook;
}

}  // namespace

QImage TryPicture(const PictureSource& source, std::string_view archive, std::string_view member) {
  try {
    const Picture p = source.LoadKey(MakePictureKey(archive, member));
    return p.empty() ? QImage() : p.first();
  } catch (const FileError&) {
    return QImage();
  }
}

void SetShownHook(ShownHook hook) {
  Hook() = std::move(hook);
}
bool HasShownHook() {
  return static_cast<bool>(Hook());
}

void NotifyShown(QWidget& window, const QString& name) {
  if (Hook()) Hook()(window, name);
}

PictureButton::PictureButton(const PictureSource& source, std::string_view archive,
                             std::string_view member, const QString& caption, QWidget* parent)
    : QWidget(parent), source_(source) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  SetPicture(archive, member, caption);
}

void PictureButton::SetPicture(std::string_view archive, std::string_view member,
                               const QString& caption) {
  caption_ = caption;
  normal_ = member.empty() ? QImage() : TryPicture(source_, archive, member);
  over_ = member.empty() ? QImage() : TryPicture(source_, archive, OverName(member));
  if (!normal_.isNull()) {
    resize(normal_.size());
  } else if (width() < 20) {
    resize(std::max(90, QFontMetrics(look::GameFont(12, true)).horizontalAdvance(caption) + 28),
           26);
  }
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A button reached by Tab looks as it does under the mouse, with a gold frame besides; focus
  // a window gives its first button on opening is not shown, so the mouse player sees no frame.
  const bool keyboard = hasFocus() && keyboard_focus_;
  const bool lit = hover_ || keyboard;
  const QImage& picture = lit && !over_.isNull() ? over_ : normal_;
  if (!picture.isNull()) {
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
      QWidget::keyPressEvent(event);
  }
}

void PictureButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  keyboard_focus_ =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  update();
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void PictureButton::enterEvent(QEnterEvent*) {
  hover_ = true;
  update();
}

void PictureButton::leaveEvent(QEvent*) {
  hover_ = false;
  update();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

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
  muzezavrit_ = true;
  accept();
}

void GameScreen::reject() {
  if (muzezavrit_) {
    QDialog::reject();
    return;
  }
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
    QTimer::singleShot(0, this, [this] { NotifyShown(*this, name_); });
  }
}

void GameScreen::closeEvent(QCloseEvent* event) {
  if (!muzezavrit_) event->ignore();
}

void GameScreen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!background_.isNull()) {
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
  grid.verticalHeader()->setDefaultSectionSize(21);
  grid.setStyleSheet(QStringLiteral(
      "QTableWidget { background: #f4efdf; alternate-background-color: #ebe3cc; color: #1b2430;"
      "  border: 2px solid #1f314d; selection-background-color: #1f314d; selection-color: #ffffff; "
      "}"
      "QHeaderView::section { background: #1f314d; color: #f6d77a; border: none; padding: 3px 4px; "
      "}"));
}

}  // namespace dux
