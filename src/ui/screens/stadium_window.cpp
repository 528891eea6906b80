// The stadium window and its limits.
#include "ui/screens/stadium_window.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "frontend/frontend.h"
#include "model/display_text.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"
#include "ui/screens/screen_base.h"

namespace dux {
namespace {

// The stadium window is 480×478 and the limits window 300×478. Labels start at x 20, values at x
// 200 and buttons at x 320.
constexpr int kWidth = 480;
constexpr int kHeight = 478;
constexpr int kLimitsWidth = 300;
constexpr int kLimitsHeight = 478;
constexpr int kLabelLeft = 20;
constexpr int kValueLeft = 200;
constexpr int kButtonLeft = 320;

QString Money(int64_t amount) {
  return Q(FormatAmount(amount));
}

// "1 týden", "3 týdny", "5 týdnů".
QString Weeks(int n) {
  // Czech plural for weeks: 1 gives "týden", 2 to 4 give "týdny", and every other number,
  // including 0 and 5 and above, gives "týdnů". Example: 0 gives "0 týdnů" and 12 gives "12
  // týdnů".
  if (n == 1) return QStringLiteral("1 týden");
  if (n >= 2 && n <= 4) return QStringLiteral("%1 týdny").arg(n);
  return QStringLiteral("%1 týdnů").arg(n);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w, bool bold = false) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(x, y, w, 22);
  label->setFont(look::GameFont(13, bold));
  label->setStyleSheet(QStringLiteral("color: #1b2430; background: transparent;"));
  return label;
}

// A heading across the window with a gold rule under it.
void MakeHeading(QWidget* parent, const QString& text, int y) {
  // The heading starts 6 px left of the labels and spans to 6 px beyond the right label margin,
  // that is from x 14 to x 466.
  auto* label = MakeLabel(parent, text, kLabelLeft - 6, y, kWidth - 2 * kLabelLeft + 12, true);
  label->setStyleSheet(
      QStringLiteral("color: #1f314d; background: transparent; border-bottom: 2px solid #e3b23c;"));
}

TKColButton* MakeColButton(QWidget* parent, const QString& text, int y) {
  auto* button = new TKColButton(text, parent);
  // Set one pixel higher so the 24 px button lines up with the 22 px label on the same row.
  button->setGeometry(kButtonLeft, y - 1, 140, 24);
  button->setFont(look::GameFont(12, true));
  button->SetColor(look::kFaceDefault);
  // None of them is the dialog's default button: Enter must not buy an improvement.
  button->setAutoDefault(false);
  return button;
}

QSpinBox* MakePrice(QWidget* parent, int y, int step) {
  auto* spin = new QSpinBox(parent);
  spin->setGeometry(kValueLeft, y - 1, 100, 24);
  spin->setFont(look::GameFont(13, true));
  spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The prices are stored in 16 bits: no entry may wrap into a tiny price.
  spin->setRange(0, 65535);
  spin->setSingleStep(step);
  return spin;
}

}  // namespace

Tlimitf::Tlimitf(const PictureSource& source, Game& g, QWidget* parent)
    : ClubDialog(source, QStringLiteral("limity"), QStringLiteral("Limity kapacity stadionu"),
                 kLimitsWidth, kLimitsHeight, parent),
      g_(g) {
  // The grid fills the dialog below the strip with a 12 px margin. Both scroll bars are off, so
  // every coefficient's row must fit the window's height.
  limitg = new QTableWidget(this);
  limitg->setGeometry(12, kStripHeight + 12, kLimitsWidth - 24, kLimitsHeight - kStripHeight - 24);
  limitg->setColumnCount(2);
  limitg->setHorizontalHeaderLabels(
      {QStringLiteral("Koeficient kvality"), QStringLiteral("Maximální kapacita")});
  limitg->verticalHeader()->setVisible(false);
  limitg->setEditTriggers(QAbstractItemView::NoEditTriggers);
  limitg->setSelectionBehavior(QAbstractItemView::SelectRows);
  limitg->setSelectionMode(QAbstractItemView::SingleSelection);
  limitg->setFocusPolicy(Qt::NoFocus);
  limitg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  limitg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  limitg->setFont(look::GameFont(12));
  limitg->horizontalHeader()->setFont(look::GameFont(12, true));
  limitg->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  limitg->verticalHeader()->setDefaultSectionSize(21);
  limitg->setStyleSheet(QStringLiteral(
      "QTableWidget { background: #f4efdf; color: #1b2430; border: 2px solid #1f314d;"
      "  selection-background-color: #1f314d; selection-color: #f6d77a; }"
      "QHeaderView::section { background: #1f314d; color: #f6d77a; border: none; padding: 3px; }"));
  // A close cross in the top-right corner; the event filter catches its clicks.
  krizek = new QLabel(this);
  krizek->setGeometry(kLimitsWidth - 24, 4, 16, 16);
  krizek->setCursor(Qt::PointingHandCursor);
  krizek->setAlignment(Qt::AlignCenter);
  krizek->installEventFilter(this);
}

void Tlimitf::Fill(int kvalita) {
  // Rows are cleared first, so a failed read leaves an empty grid behind the message.
  limitg->setRowCount(0);
  StadiumLimits limits;
  try {
    limits = ReadStadiumLimits(g_);
  } catch (const FileError& e) {
    g_.frontend->MessageDialog("Limity kapacity",
                               std::string("Limity kapacity nelze načíst: ") + e.what(), "OK");
    return;
  }
  const int rows = StadiumLimits::kHighest - StadiumLimits::kLowest + 1;
  limitg->setRowCount(rows);
  // Rows run from kHighest down to kLowest, so coefficient k sits at row kHighest − k. The same
  // formula selects the club's own coefficient below; a value outside the range clears the
  // selection.
  for (int r = 0; r < rows; ++r) {
    const int k = StadiumLimits::kHighest - r;  // the best coefficient at the top
    auto* coefficient = new QTableWidgetItem(QString::number(k));
    coefficient->setTextAlignment(Qt::AlignCenter);
    auto* capacity = new QTableWidgetItem(Q(FormatMoney(limits.For(k))) + QStringLiteral(" míst"));
    capacity->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    limitg->setItem(r, 0, coefficient);
    limitg->setItem(r, 1, capacity);
  }
  if (kvalita >= StadiumLimits::kLowest && kvalita <= StadiumLimits::kHighest) {
    limitg->selectRow(StadiumLimits::kHighest - kvalita);
  } else {
    limitg->clearSelection();
  }
}

void Tlimitf::showEvent(QShowEvent* event) {
  ClubDialog::showEvent(event);
  try {
    // The cross is loaded on each show. If it fails, the label has no pixmap and shows a "×" text
    // instead; Closing clears the label again.
    source().LoadArchivePicture(*krizek, archives::kInterface, "krizek.gif");
  } catch (const FileError&) {
  }
  if (krizek->pixmap().isNull()) {
    krizek->setText(QStringLiteral("×"));
    krizek->setStyleSheet(QStringLiteral("color: #f4efdf; font-weight: bold;"));
  }
}

bool Tlimitf::eventFilter(QObject* watched, QEvent* event) {
  // A mouse release anywhere on the cross closes the window; every other event goes to the base
  // filter.
  if (watched == krizek && event->type() == QEvent::MouseButtonRelease) {
    krizekClick();
    return true;
  }
  return ClubDialog::eventFilter(watched, event);
}

void Tlimitf::krizekClick() {
  CloseAllowed(QDialog::Accepted);
}

void Tlimitf::Closing() {
  krizek->clear();
}

Tstadionf::Tstadionf(const PictureSource& source, Game& g, QWidget* parent)
    : ClubDialog(source, QStringLiteral("stadion"), QStringLiteral("Stadion"), kWidth, kHeight,
                 parent),
      g_(g) {
  stnazev = new QLabel(this);
  stnazev->setGeometry(kLabelLeft, 30, kWidth - 2 * kLabelLeft, 26);
  stnazev->setFont(look::GameFont(17, true));
  stnazev->setAlignment(Qt::AlignCenter);
  stnazev->setStyleSheet(QStringLiteral("color: #1f314d; background: transparent;"));
  MakeLabel(this, QStringLiteral("Kapacita stadionu:"), kLabelLeft, 60, 170);
  stkapaci = MakeLabel(this, {}, kValueLeft, 60, 160, true);

  MakeHeading(this, QStringLiteral("Rozšíření stadionu"), 88);
  MakeLabel(this, QStringLiteral("Nová místa:"), kLabelLeft, 114, 170);
  postavit = MakeLabel(this, {}, kValueLeft, 114, 100, true);
  hyblatko_up = new QToolButton(this);
  hyblatko_up->setArrowType(Qt::UpArrow);
  hyblatko_up->setGeometry(kValueLeft + 100, 110, 24, 15);
  hyblatko_up->setToolTip(QStringLiteral("O 500 míst více"));
  hyblatko_down = new QToolButton(this);
  hyblatko_down->setArrowType(Qt::DownArrow);
  hyblatko_down->setGeometry(kValueLeft + 100, 126, 24, 15);
  hyblatko_down->setToolTip(QStringLiteral("O 500 míst méně"));
  MakeLabel(this, QStringLiteral("Cena výstavby:"), kLabelLeft, 140, 170);
  pospen = MakeLabel(this, {}, kValueLeft, 140, 160, true);
  MakeLabel(this, QStringLiteral("Doba výstavby:"), kLabelLeft, 166, 170);
  postyd = MakeLabel(this, {}, kValueLeft, 166, 160, true);

  MakeHeading(this, QStringLiteral("Vstupné (v setinách Ł)"), 196);
  // Rich leagues price in tens.
  const int step = g.aktliga.uroven == 1 ? 10 : 1;
  MakeLabel(this, QStringLiteral("Liga:"), kLabelLeft, 222, 170);
  vl = MakePrice(this, 222, step);
  MakeLabel(this, QStringLiteral("Národní pohár:"), kLabelLeft, 248, 170);
  vn = MakePrice(this, 248, step);
  MakeLabel(this, QStringLiteral("Liga mistrů:"), kLabelLeft, 274, 170);
  vp = MakePrice(this, 274, step);
  MakeLabel(this, QStringLiteral("Pohár UEFA:"), kLabelLeft, 300, 170);
  vu = MakePrice(this, 300, step);
  vypp = MakeColButton(this, QStringLiteral("Navrhnout ceny"), 222);

  MakeHeading(this, QStringLiteral("Kvalita stadionu"), 330);
  MakeLabel(this, QStringLiteral("Kvalita trávníku:"), kLabelLeft, 356, 170);
  hriste = MakeLabel(this, {}, kValueLeft, 356, 60, true);
  zlhr = MakeColButton(this, QStringLiteral("Zlepšit trávník"), 356);
  MakeLabel(this, QStringLiteral("Vybavení stadionu:"), kLabelLeft, 382, 170);
  vybava = MakeLabel(this, {}, kValueLeft, 382, 60, true);
  zlvy = MakeColButton(this, QStringLiteral("Zlepšit vybavení"), 382);
  MakeLabel(this, QStringLiteral("Koeficient kvality:"), kLabelLeft, 408, 170);
  kvalita = MakeLabel(this, {}, kValueLeft, 408, 60, true);
  tabkv = MakeColButton(this, QStringLiteral("Limity kapacity"), 408);

  pen = new QLabel(this);
  pen->setGeometry(kLabelLeft, kHeight - 44, 40, 40);
  pen->setCursor(Qt::PointingHandCursor);
  pen->setToolTip(QStringLiteral("Stav konta"));
  pen->installEventFilter(this);
  // potb confirms and Button1 cancels. Their pictures are set in showEvent, not here.
  potb = new TSwapImage(source, this);
  potb->setGeometry(kWidth - 282, kHeight - 40, 130, 30);
  Button1 = new TSwapImage(source, this);
  Button1->setGeometry(kWidth - 144, kHeight - 40, 130, 30);

  connect(hyblatko_up, &QToolButton::clicked, this, &Tstadionf::hyblatkoUpClick);
  connect(hyblatko_down, &QToolButton::clicked, this, &Tstadionf::hyblatkoDownClick);
  connect(vypp, &QPushButton::clicked, this, &Tstadionf::vyppClick);
  connect(zlhr, &QPushButton::clicked, this, &Tstadionf::zlhrClick);
  connect(zlvy, &QPushButton::clicked, this, &Tstadionf::zlvyClick);
  connect(tabkv, &QPushButton::clicked, this, &Tstadionf::tabkvClick);
  connect(potb, &TSwapImage::clicked, this, &Tstadionf::potbClick);
  connect(Button1, &TSwapImage::clicked, this, &Tstadionf::Button1Click);

  // The boxes and labels start from the club as it stands. plan_ holds the pending expansion: the
  // arrows change it, and only Potvrdit commits it.
  const Ttym& club = UsersClub(g_);
  stnazev->setText(Q(club.stadion.str()));
  stkapaci->setText(Q(FormatMoney(club.kapacita)) + QStringLiteral(" míst"));
  const TicketPrices prices = CurrentTicketPrices(club);
  vl->setValue(prices[0]);
  vn->setValue(prices[1]);
  vp->setValue(prices[2]);
  vu->setValue(prices[3]);
  plan_ = PlanUnderWay(club);
  ShowPlan();
  ShowGround();
}

void Tstadionf::showEvent(QShowEvent* event) {
  ClubDialog::showEvent(event);
  const std::string buttons(archives::kButtonKeyPrefix);
  // A damaged archive leaves the window its captions and no money picture: an exception out of a
  // show event would leave the dialog half shown.
  try {
    // Both button pictures load inside one try, so a failure on the first leaves the second
    // unloaded too.
    potb->SetPictures(buttons + "b_potvrdit.gif", buttons + "b_potvrdit_over.gif");
    Button1->SetPictures(buttons + "b_zrusit.gif", buttons + "b_zrusit_over.gif");
  } catch (const FileError&) {
  }
  // A button left without a picture falls back to a text caption.
  if (potb->pixmap().isNull()) potb->setText(QStringLiteral("Potvrdit"));
  if (Button1->pixmap().isNull()) Button1->setText(QStringLiteral("Zrušit"));
  try {
    source().LoadArchivePicture(*pen, archives::kInterface, "i_penize.gif");
  } catch (const FileError&) {
  }
}

void Tstadionf::ShowPlan() {
  postavit->setText(Q(FormatMoney(plan_.postavit)));
  pospen->setText(Money(plan_.pospen));
  postyd->setText(Weeks(plan_.postyd));
}

void Tstadionf::ShowGround() {
  const Ttym& club = UsersClub(g_);
  hriste->setText(QString::number(club.travnik));
  vybava->setText(QString::number(club.vybaveni));
  kvalita->setText(QString::number(QualityCoefficient(club)));
  // Each improve button is hidden once its value reaches kBestGround.
  zlhr->setVisible(club.travnik < kBestGround);
  zlvy->setVisible(club.vybaveni < kBestGround);
}

void Tstadionf::hyblatkoUpClick() {
  try {
    // More seats may need the limits file. A read failure is reported, and the plan is then shown
    // as it stands.
    PlanMoreSeats(g_, plan_);
  } catch (const FileError& e) {
    g_.frontend->MessageDialog("Limity kapacity",
                               std::string("Limity kapacity nelze načíst: ") + e.what(), "OK");
  }
  ShowPlan();
}

void Tstadionf::hyblatkoDownClick() {
  PlanFewerSeats(plan_);
  ShowPlan();
}

void Tstadionf::vyppClick() {
  // Only the boxes change here; nothing is stored until Potvrdit.
  const TicketPrices prices = ProposedTicketPrices(g_);
  vl->setValue(prices[0]);
  vn->setValue(prices[1]);
  vp->setValue(prices[2]);
  vu->setValue(prices[3]);
}

void Tstadionf::Improve(Improvement what) {
  // Money changed only when the improvement went through. The ground values are redrawn either
  // way.
  if (ImproveStadium(g_, what)) emit penizeChanged();
  ShowGround();
}

void Tstadionf::zlhrClick() {
  Improve(Improvement::kPitch);
}

void Tstadionf::zlvyClick() {
  Improve(Improvement::kEquipment);
}

void Tstadionf::tabkvClick() {
  // The limits window is built once per stadium window and reused. Fill runs on every opening
  // because an improvement can change the coefficient in between.
  if (!limitf_) {
    limitf_ = std::make_unique<Tlimitf>(source(), g_, this);
    CentreOnScreen(*limitf_);
  }
  limitf_->Fill(QualityCoefficient(UsersClub(g_)));
  limitf_->exec();
}

TicketPrices Tstadionf::Prices() const {
  const auto price = [](QSpinBox* spin) {
    // interpretText takes in a number that is typed but not yet committed, so a price edited
    // without leaving the box still counts. The 0..65535 range keeps the cast to uint16_t exact.
    spin->interpretText();
    return static_cast<uint16_t>(spin->value());
  };
  return {price(vl), price(vn), price(vp), price(vu)};
}

void Tstadionf::potbClick() {
  // When confirmation fails, the window stays open and no money change is signalled.
  if (!ConfirmStadium(g_, plan_, Prices())) return;
  emit penizeChanged();
  CloseAllowed(QDialog::Accepted);
}

void Tstadionf::Button1Click() {
  CloseAllowed(QDialog::Rejected);
}

void Tstadionf::penClick() {
  g_.frontend->MessageDialog("Peníze", MoneyText(g_), "OK");
}

bool Tstadionf::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pen && event->type() == QEvent::MouseButtonRelease) {
    penClick();
    return true;
  }
  return ClubDialog::eventFilter(watched, event);
}

// Stops the buttons' picture swapping and drops the money picture before the window goes.
void Tstadionf::Closing() {
  potb->StopSwapping();
  Button1->StopSwapping();
  pen->clear();
}

void OpenStadiumWindow(const PictureSource& source, Game& g, QWidget* parent,
                       const std::function<void()>& money_changed) {
  Tstadionf window(source, g, parent);
  // The window lives on this stack frame until exec returns, so capturing `money_changed` by
  // reference holds for every signal.
  QObject::connect(&window, &Tstadionf::penizeChanged, [&] {
    if (money_changed) money_changed();
  });
  CentreOnScreen(window);
  window.exec();
  // The callback runs once more after the window closes, whether or not anything was bought.
  if (money_changed) money_changed();
}

}  // namespace dux
