// Layout and behaviour of the contract form.
#include "ui/screens/contract_form.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "frontend/frontend.h"
#include "model/display_text.h"
#include "transfers/user_market.h"
#include "ui/kit/look.h"

namespace dux {
namespace {

// The form's own strip is 24 pixels high, two more than ClubDialog's.
constexpr int kWidth = 420;
constexpr int kHeight = 300;
constexpr int kStripHeight = 24;
// The scroll bar reaches well past 1.3 times the largest demand (350 000).
constexpr int32_t kLargestWage = 500000;

// Each label is parented to the form, which owns it, and uses word wrap with the game font at the
// given size.
QLabel* MakeLabel(QWidget* parent, const QRect& where, const QString& text, int size,
                  bool bold = false) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(where);
  label->setFont(look::GameFont(size, bold));
  label->setWordWrap(true);
  return label;
}

}  // namespace

QString ContractPlayerText(const ContractRequest& r) {
  return Q(r.player) +
         QStringLiteral(" (%1/%2/%3)").arg(Q(r.post)).arg(r.schopnost1).arg(r.schopnost2);
}

// For mode "koupe" the current season counts as the first year; for example, roky 3 gives "Roků: 3
// (do konce sezóny + 2)".
QString ContractYearsText(const ContractRequest& r) {
  if (r.mode == "koupe")
    return QStringLiteral("Roků: %1 (do konce sezóny + %2)").arg(r.roky).arg(r.roky - 1);
  return QStringLiteral("Roků: %1").arg(r.roky);
}

QString ContractWageText(const ContractRequest& r) {
  return QStringLiteral("Plat: ") + Q(FormatAmount(r.plat)) + QStringLiteral(" / měsíc");
}

// The board's wage check and the years limit are applied only when the form is confirmed.
Tsmlouvaf::Tsmlouvaf(const PictureSource& source, Frontend& frontend,
                     const ContractRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      frontend_(frontend),
      request_(request) {
  setWindowTitle(QStringLiteral("DUX2001"));
  setModal(true);
  setFixedSize(kWidth, kHeight);
  look::PrepareForm(*this);

  auto* nadpis = MakeLabel(this, QRect(10, 0, kWidth - 20, kStripHeight),
                           QStringLiteral("Smlouva s hráčem"), 12, true);
  QPalette strip = nadpis->palette();
  strip.setColor(QPalette::WindowText, look::kPaper);
  nadpis->setPalette(strip);

  jmeno_ = MakeLabel(this, QRect(16, 32, kWidth - 32, 24), ContractPlayerText(request), 13, true);
  MakeLabel(this, QRect(16, 60, kWidth - 32, 20), QStringLiteral("Hráč požaduje:"), 11);
  proku_ = MakeLabel(this, QRect(32, 80, kWidth - 48, 20), ContractYearsText(request), 12);
  pplat_ = MakeLabel(this, QRect(32, 100, kWidth - 48, 20), ContractWageText(request), 12);

  MakeLabel(this, QRect(16, 132, 200, 22), QStringLiteral("Nabízený plat (Ł / měsíc):"), 11);
  prachy_ = MakeLabel(this, QRect(220, 132, 180, 22), QString(), 13, true);
  prachy_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  penize_ = new QScrollBar(Qt::Horizontal, this);
  penize_->setGeometry(16, 160, kWidth - 32, 20);
  // The top of the range is the larger of kLargestWage and twice the demand; a demand of 300 000
  // gives max(500 000, 600 000) = 600 000, so an offer above the demand always fits.
  penize_->setRange(0, std::max(kLargestWage, request.plat * 2));
  const int32_t demand = request.plat;
  // The page step grows with the demand: 80 gives 1, 5 000 gives 10, 50 000 gives 100 and 200 000
  // gives 1 000. The single step is a tenth of that, but never below 1.
  penize_->setPageStep(demand <= 100 ? 1 : demand <= 10000 ? 10 : demand <= 100000 ? 100 : 1000);
  penize_->setSingleStep(std::max(1, penize_->pageStep() / 10));
  // The connection is made before the value is set, so the label follows the bar from the start.
  connect(penize_, &QScrollBar::valueChanged, this,
          [this](int w) { prachy_->setText(Q(FormatAmount(w))); });
  penize_->setValue(demand);
  // The text is also set directly, because setValue emits no change when the demand equals the
  // bar's current value of 0.
  prachy_->setText(Q(FormatAmount(demand)));

  MakeLabel(this, QRect(16, 194, 200, 24), QStringLiteral("Počet let smlouvy:"), 11);
  roky_ = new QSpinBox(this);
  roky_->setGeometry(220, 192, 80, 26);
  // Years run from 1 to 6, and the demanded years are clamped into that range; a demand of 8 shows
  // as 6.
  roky_->setRange(1, 6);
  roky_->setValue(std::clamp(request.roky, 1, 6));
  roky_->setFont(look::GameFont(12, true));

  potb_ = new PictureButton(source, "", "", QStringLiteral("Potvrdit"), this);
  potb_->resize(130, 28);
  // Both buttons are 130 wide and sit 48 pixels above the bottom edge, one at x 40 and the other
  // at 420 − 170 = 250.
  potb_->move(40, kHeight - 48);
  zrub_ = new PictureButton(source, "", "", QStringLiteral("Zrušit"), this);
  zrub_->resize(130, 28);
  zrub_->move(kWidth - 170, kHeight - 48);
  connect(potb_, &PictureButton::clicked, this, &Tsmlouvaf::potbClick);
  connect(zrub_, &PictureButton::clicked, this, &Tsmlouvaf::zrubClick);
}

void Tsmlouvaf::potbClick() {
  const int32_t w = penize_->value();
  // The board compares the offered wage with the player's demand. On a refusal the form stays open
  // and the offer is left unchanged.
  if (!BoardAcceptsWage(request_.plat, w)) {
    frontend_.MessageDialog("Kontrakt",
                            "Plat hráče je moc vysoký, vedení klubu jej odmítlo akceptovat. "
                            "Musíte navrhovaný plat snížit.",
                            "OK");
    return;
  }
  // The flag is set before accept(), because the overridden done() refuses to close while it is
  // false.
  offer_ = {roky_->value(), w};
  closing_allowed_ = true;
  accept();
}

void Tsmlouvaf::zrubClick() {
  // A zero offer marks the cancel for the caller. QDialog::reject is called directly after the
  // flag is set.
  offer_ = {0, 0};
  closing_allowed_ = true;
  QDialog::reject();
}

void Tsmlouvaf::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The shown hook runs on every showing under the name "smlouva", after the show event has
  // finished.
  QTimer::singleShot(0, this, [this] { NotifyShown(*this, QStringLiteral("smlouva")); });
}

void Tsmlouvaf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), look::kPaper);
  p.fillRect(QRect(0, 0, width(), kStripHeight), look::kNavy);
  p.setPen(look::kNavyDark);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Tsmlouvaf::closeEvent(QCloseEvent* event) {
  // Until a button sets the flag, the cross is ignored. Escape reaches reject() through QDialog
  // and is refused as well.
  if (!closing_allowed_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void Tsmlouvaf::reject() {
  if (closing_allowed_) QDialog::reject();
}

void Tsmlouvaf::done(int r) {
  // accept() and done() from any source do nothing until potbClick or zrubClick has set the flag.
  if (closing_allowed_) QDialog::done(r);
}

}  // namespace dux
