// Layout and behaviour of the message dialog.
#include "ui/kit/message_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>

#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/drag_strip.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"

namespace dux {

namespace {

constexpr int kWidth = 320;
constexpr int kStripHeight = 22;
constexpr int kMargin = 16;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 22;
// The row is centred in the dialog, (320 - 245) / 2 = 37 pixels from its left edge.
constexpr int kRowWidth = 245;  // the rightmost button ends here

QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}

// Uses the widget's current size, so it must run after that size is fixed; with no primary screen
// the widget stays where it is.
void CentreOnScreen(QWidget& w) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    w.move(area.center() - QPoint(w.width() / 2, w.height() / 2));
  }
}

void SetCaptionColour(TSwapLabel* label, bool over) {
  QPalette pal = label->palette();
  // The caption turns dark navy while its picture shows hover, and is paper-coloured otherwise.
  pal.setColor(QPalette::WindowText, over ? look::kNavyDark : look::kPaper);
  label->setPalette(pal);
}

// The spaces inside an amount ("1 110 000 Ł") become non-breaking, so a wrapped text never
// splits a number between two lines.
QString KeepAmountsWhole(QString text) {
  // (\u0141 is "Ł": the pattern is no text for the player.)
  static const QRegularExpression kInside(QStringLiteral("(?<=\\d) (?=\\d{3}(?!\\d)|\u0141)"));
  // In "1 110 000 Ł" all three spaces match: two come before exactly three digits, the last before
  // "Ł"; in "12 3456" the space stays, as four digits follow it.
  return text.replace(kInside, QStringLiteral("\u00A0"));
}

}  // namespace

Tzpravaf::Tzpravaf(const PictureSource& source, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), source_(source) {
  setWindowTitle(QStringLiteral("DUX2001"));
  setModal(true);
  look::PrepareForm(*this);

  vypln = new TTilePicture(this);
  lista = new TTilePicture(this);
  nadpis = new QLabel(lista);
  nadpis->setFont(look::GameFont(12, true));
  QPalette strip_pal = nadpis->palette();
  strip_pal.setColor(QPalette::WindowText, look::kPaper);
  nadpis->setPalette(strip_pal);
  // Clicks on the caption go through to the title strip beneath it, which drag_ watches.
  nadpis->setAttribute(Qt::WA_TransparentForMouseEvents);

  text = new QLabel(this);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  text->setFont(look::GameFont(13));

  button_row = new QWidget(this);
  for (int i = 0; i < 3; ++i) {
    // Each button is a picture with a caption label laid over it; all start hidden until Setup
    // shows the ones it needs.
    Bu[i] = new TSwapImage(source_, button_row);
    Bu[i]->setGeometry(kButtonLeft[i], 0, kButtonWidth, kButtonHeight);
    SIBu[i] = new TSwapLabel(button_row);
    SIBu[i]->setGeometry(kCaptionLeft[i], 0, kButtonWidth, kButtonHeight);
    SIBu[i]->setAlignment(Qt::AlignCenter);
    SIBu[i]->setFont(look::GameFont(12, true));
    SIBu[i]->setCursor(Qt::PointingHandCursor);
    SetCaptionColour(SIBu[i], false);
    Bu[i]->hide();
    SIBu[i]->hide();
    // Buttons are numbered 1..3 by slot, the numbers that Press, pressed() and result() use.
    const int number = i + 1;
    connect(Bu[i], &TSwapImage::clicked, this, [this, number] { Press(number); });
    connect(SIBu[i], &TSwapLabel::clicked, this, [this, number] { Press(number); });
    // The caption lies over its picture and would otherwise hide the picture's own hover.
    connect(SIBu[i], &TSwapLabel::pressed, Bu[i], &TSwapImage::ShowOver);
    connect(SIBu[i], &TSwapLabel::OnOverChange, this, [this, i](TSwapLabel* label) {
      if (label->over())
        Bu[i]->ShowOver();
      else
        Bu[i]->ShowNormal();
      // The caption's colour follows the picture's hover state, not the label's own.
      SetCaptionColour(label, Bu[i]->over());
    });
  }

  drag_ = new DragStrip(this);
  drag_->Watch(lista);
}

void Tzpravaf::Setup(std::string_view caption, std::string_view message, std::string_view button1,
                     std::string_view button2, std::string_view button3) {
  nadpis->setText(Q(caption));
  text->setText(KeepAmountsWhole(Q(message)));
  // Every slot is hidden and put back in its three-button place first, so a second Setup does not
  // inherit a previous two-button layout.
  for (int i = 0; i < 3; ++i) {
    Bu[i]->hide();
    SIBu[i]->hide();
    Bu[i]->move(kButtonLeft[i], 0);
    SIBu[i]->move(kCaptionLeft[i], 0);
  }
  auto show_button = [this](int i, std::string_view caption_text) {
    SIBu[i]->setText(Q(caption_text));
    Bu[i]->show();
    SIBu[i]->show();
    // Raised so the caption stays above its picture and receives the clicks.
    SIBu[i]->raise();
  };
  // With button3 empty only button1 is shown, in the middle slot, whatever button2 holds; Enter
  // and Escape both press that slot.
  if (button3.empty()) {
    show_button(1, button1);
    default_ = cancel_ = 2;
  } else if (button2.empty()) {
    show_button(0, button1);
    show_button(2, button3);
    default_ = 1;
    cancel_ = 3;
    // The two buttons move inwards: slot 1 to 28 and slot 3 to 135 within the row.
    Bu[0]->move(kTwoButtonLeft1, 0);
    SIBu[0]->move(kTwoButtonLeft1, 0);
    Bu[2]->move(kTwoButtonLeft3, 0);
    SIBu[2]->move(kTwoButtonLeft3, 0);
  } else {
    show_button(0, button1);
    show_button(1, button3);
    show_button(2, button2);
    default_ = 1;
    cancel_ = 2;  // button3 stands in the middle
  }
  // The default button's caption is underlined, so the player sees what Enter does.
  for (int i = 0; i < 3; ++i) {
    QFont font = SIBu[i]->font();
    // No caption is underlined when default and cancel are the same button, as with a single
    // button.
    font.setUnderline(i + 1 == default_ && default_ != cancel_);
    SIBu[i]->setFont(font);
  }
  Layout();
}

void Tzpravaf::Layout() {
  const int text_width = kWidth - 2 * kMargin;
  const int text_height = std::max(text->heightForWidth(text_width), 18);
  // Strip, 14 above the text, the text, 16 below it, the button row and 12 under it: a one-line
  // text of 18 makes the dialog 104 high.
  const int height = kStripHeight + 14 + text_height + 16 + kButtonHeight + 12;
  setFixedSize(kWidth, height);
  // Inset by one pixel so the border drawn by paintEvent stays visible around the strip and the
  // fill.
  lista->setGeometry(1, 1, kWidth - 2, kStripHeight);
  nadpis->setGeometry(8, 0, kWidth - 18, kStripHeight);
  vypln->setGeometry(1, 1 + kStripHeight, kWidth - 2, height - kStripHeight - 2);
  text->setGeometry(kMargin, kStripHeight + 14, text_width, text_height);
  button_row->setGeometry((kWidth - kRowWidth) / 2, height - 12 - kButtonHeight, kRowWidth,
                          kButtonHeight);
}

void Tzpravaf::showEvent(QShowEvent* event) {
  // PrepareForm runs again on the first show only; later shows skip it.
  if (!prepared_) {
    look::PrepareForm(*this);
    prepared_ = true;
  }
  setWindowTitle(QStringLiteral("DUX2001"));
  const std::string buttons(archives::kButtonKeyPrefix);
  try {
    // The pictures are loaded on every show; done() releases them again.
    source_.LoadArchivePicture(*lista, archives::kInterface, "lista2.gif");
    source_.LoadArchivePicture(*vypln, archives::kInterface, "vypln2.gif");
    for (TSwapImage* b : Bu)
      b->SetPictures(buttons + "db_hranaty.gif", buttons + "db_hranaty_over.gif");
  } catch (const FileError&) {
    // Without its pictures the dialog still shows its texts on the painted background.
  }
  // Restores each button to its 80 by 22 slot after its pictures are set.
  for (TSwapImage* b : Bu) b->resize(kButtonWidth, kButtonHeight);
  QDialog::showEvent(event);
}

void Tzpravaf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), look::kPaper);
  // The navy band and border stand behind the strip and fill pictures, and are what remains when
  // those fail to load.
  p.fillRect(QRect(0, 0, width(), kStripHeight + 1), look::kNavy);
  p.setPen(look::kNavyDark);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Tzpravaf::Press(int number) {
  if (number < 1 || number > 3) return;
  // Stored before accept, because done() lets the dialog close only once pressed_ is set.
  pressed_ = number;
  accept();
}

std::string Tzpravaf::result() const {
  // Before any press the result is an empty string.
  if (pressed_ < 1) return {};
  return SIBu[pressed_ - 1]->text().toStdString();
}

void Tzpravaf::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter and Escape act only when their slot is shown and are never passed on, so QDialog's own
    // Escape handling does not run.
    if (SIBu[default_ - 1]->isVisibleTo(this)) Press(default_);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    if (SIBu[cancel_ - 1]->isVisibleTo(this)) Press(cancel_);
    return;
  }
  QDialog::keyPressEvent(event);
}

void Tzpravaf::closeEvent(QCloseEvent* event) {
  // Only a button ends the dialog.
  if (pressed_ == 0) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void Tzpravaf::reject() {
  if (pressed_ != 0) QDialog::reject();
}

void Tzpravaf::done(int r) {
  if (pressed_ == 0) return;
  // Releases the strip and fill pictures and stops the buttons' swapping before the dialog closes.
  lista->Release();
  vypln->Release();
  for (TSwapImage* b : Bu) b->StopSwapping();
  QDialog::done(r);
}

std::string MessageDialog(const PictureSource& source, std::string_view caption,
                          std::string_view text, std::string_view button1, std::string_view button2,
                          std::string_view button3, QWidget* parent) {
  Tzpravaf form(source, parent);
  form.Setup(caption, text, button1, button2, button3);
  // Centred after Setup, because Layout there fixes the size the centring uses.
  CentreOnScreen(form);
  while (form.pressed() == 0) form.exec();
  // Reached only once a press has been recorded, since exec is run again while pressed() is 0.
  return form.result();
}

}  // namespace dux
