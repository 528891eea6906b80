// The exchange dialog.
#include "ui/screens/exchange_dialog.h"

#include <QHeaderView>
#include <QLocale>
#include <array>
#include <string>

#include "engine/names.h"
#include "frontend/frontend.h"
#include "model/display_text.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "model/squad.h"
#include "transfers/asking_price.h"
#include "transfers/exchange.h"
#include "ui/kit/look.h"
#include "ui/screens/screen_base.h"

namespace dux {
namespace {

// The dialog's fixed size; the widgets below are laid out from it, with 20-pixel margins (kWidth -
// 40) and the two buttons 44 pixels above the bottom edge.
constexpr int kWidth = 520;
constexpr int kHeight = 486;
// Also the title of the message that potbClick shows when the choice is refused.
constexpr const char* kTitle = "Nabídnout výměnu";
// A payment is typed in whole pounds; more than any club holds is refused by the money check.
constexpr int kLargestPayment = 999999999;
// Greys the cells of players whom Unavailable rejects; those rows can still be selected, and the
// colour and tooltip only mark them.
const QColor kUnavailableText{0x8a, 0x84, 0x78};

struct Column {
  const char* title;
  int width;
};
// The column order must match the cells list built in the constructor (name, position, age, the
// two abilities, price); index 5, the price, is singled out there for its dash and its right
// alignment.
constexpr std::array<Column, 6> kColumns{{
    {"Jméno hráče", 176},
    {"P", 28},
    {"Věk", 40},
    {"FS", 40},
    {"TS", 40},
    {"Cena", 126},
}};

// Formats the wanted player as "name (position, ability1/ability2, věk age), cena price"; the
// constructor HTML-escapes the result because the heading label shows rich text.
QString PlayerLine(const Thrac& p) {
  return QStringLiteral("%1 (%2, %3/%4, věk %5), cena %6")
      .arg(Q(FullName(p.jmeno)), Q(p.post.str()))
      .arg(p.schopnost1)
      .arg(p.schopnost2)
      .arg(p.vek)
      .arg(Q(FormatAmount(p.cena)));
}

// Why a player of the user's cannot go in an exchange, empty when he can.
QString Unavailable(const Game& g, const Thrac& p) {
  // The checks run in this order and the first that matches gives the reason, so a player on loan
  // is reported as such even if he is also under negotiation.
  if (IsOnLoan(p)) return QStringLiteral("Hráč je v klubu jen na hostování.");
  if (IsOnTrial(p)) return QStringLiteral("Dorostenec je v klubu jen na zkoušku.");
  if (!IsNameFree(g, p.jmeno)) return QStringLiteral("O hráče se už jedná.");
  return {};
}

// Builds a payment box from 0 to kLargestPayment in steps of 10000; the Czech locale with group
// separators shown makes 1500000 display as "1 500 000 Ł".
QSpinBox* MoneyBox(QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  box->setRange(0, kLargestPayment);
  box->setSingleStep(10000);
  box->setGroupSeparatorShown(true);
  box->setSuffix(QStringLiteral(" Ł"));
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setFont(look::GameFont(13, true));
  return box;
}

}  // namespace

Tvymenaf::Tvymenaf(const PictureSource& source, Game& g, const Ttym& partner, const Text<10>& liga,
                   int partner_slot, QWidget* parent)
    : ClubDialog(source, QStringLiteral("vymena"), QString::fromUtf8(kTitle), kWidth, kHeight,
                 parent),
      g_(g),
      partner_(partner),
      liga_(liga),
      partner_slot_(partner_slot) {
  const QString text_style = QStringLiteral("color: #1b2430; background: transparent;");
  const Ttym& other = partner;
  // The club name and the player line are escaped because <b> and <br> make the label rich text.
  hracl = new QLabel(this);
  hracl->setGeometry(20, 30, kWidth - 40, 58);
  hracl->setFont(look::GameFont(13));
  hracl->setWordWrap(true);
  hracl->setStyleSheet(text_style);
  hracl->setText(
      QStringLiteral("Hráč týmu %1: <b>%2</b><br>Vyberte hráče, kterého za něj nabízíte:")
          .arg(Q(other.nazev.str()).toHtmlEscaped(),
               PlayerLine(other.hraci[partner_slot]).toHtmlEscaped()));

  hraci = new QTableWidget(this);
  hraci->setGeometry(20, 92, kWidth - 40, 236);
  hraci->setEditTriggers(QAbstractItemView::NoEditTriggers);
  hraci->verticalHeader()->setVisible(false);
  hraci->verticalHeader()->setDefaultSectionSize(19);
  hraci->setShowGrid(false);
  hraci->setAlternatingRowColors(true);
  hraci->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  hraci->setSelectionBehavior(QAbstractItemView::SelectRows);
  hraci->setSelectionMode(QAbstractItemView::SingleSelection);
  hraci->setFont(look::GameFont(12));
  hraci->horizontalHeader()->setFont(look::GameFont(12, true));
  hraci->horizontalHeader()->setHighlightSections(false);
  hraci->setStyleSheet(QStringLiteral(
      "QTableWidget { background: #f4efdf; alternate-background-color: #ebe3cc; color: #1b2430;"
      "  border: 2px solid #1f314d; selection-background-color: #1f314d; selection-color: #ffffff; "
      "}"
      "QHeaderView::section { background: #1f314d; color: #f6d77a; border: none; padding: 3px 4px; "
      "}"));
  hraci->setColumnCount(static_cast<int>(kColumns.size()));
  for (size_t c = 0; c < kColumns.size(); ++c) {
    hraci->setHorizontalHeaderItem(static_cast<int>(c),
                                   new QTableWidgetItem(QString::fromUtf8(kColumns[c].title)));
    hraci->setColumnWidth(static_cast<int>(c), kColumns[c].width);
  }
  // Slots are listed from 1 up to PlayerCount, so slot 0 is never a row; SelectedSlot and chosen_
  // can therefore use 0 to mean no player.
  const Ttym& user = g.tymy[g.vastym];
  for (int s = 1; s <= PlayerCount(user); ++s) slots_.push_back(s);
  // Row r shows slot slots_[r]; ChooseOwnPlayer and SelectedSlot always go through slots_ rather
  // than assuming the row and slot numbers agree.
  hraci->setRowCount(static_cast<int>(slots_.size()));
  for (size_t r = 0; r < slots_.size(); ++r) {
    const Thrac& p = user.hraci[slots_[r]];
    const QString why = Unavailable(g, p);
    const QStringList cells = {Q(DisplayName(p.jmeno)),       Q(p.post.str()),
                               QString::number(p.vek),        QString::number(p.schopnost1),
                               QString::number(p.schopnost2), Q(FormatAmount(p.cena))};
    for (int c = 0; c < cells.size(); ++c) {
      // A loan or a trialist has no value of his own: `cena` holds other figures then.
      auto* item =
          new QTableWidgetItem(c != 5 || HasMarketValue(p) ? cells[c] : QStringLiteral("–"));
      // The name is left-aligned, the price right-aligned and the other columns centred.
      item->setTextAlignment(c == 0   ? Qt::AlignLeft | Qt::AlignVCenter
                             : c == 5 ? Qt::AlignRight | Qt::AlignVCenter
                                      : Qt::AlignCenter);
      // An unavailable player stays in the list; only his colour and a tooltip with the reason
      // mark him.
      if (!why.isEmpty()) {
        item->setForeground(kUnavailableText);
        item->setToolTip(why);
      }
      hraci->setItem(static_cast<int>(r), c, item);
    }
  }

  // Captures this and text_style by reference, which holds because it is only called inside the
  // constructor.
  const auto label = [&](const QString& text, int y) {
    auto* l = new QLabel(text, this);
    l->setGeometry(20, y, 220, 26);
    l->setFont(look::GameFont(13));
    l->setStyleSheet(text_style);
    return l;
  };
  Label1 = label(QStringLiteral("Doplatek od nás:"), 340);
  Label2 = label(QStringLiteral("Doplatek od nich:"), 374);
  od_nas = MoneyBox(this);
  od_nas->setGeometry(250, 340, 250, 28);
  od_nas->setToolTip(QStringLiteral("Částka, kterou k hráči přidáte vy."));
  od_nich = MoneyBox(this);
  od_nich->setGeometry(250, 374, 250, 28);
  od_nich->setToolTip(QStringLiteral("Částka, kterou k hráči přidá druhý tým."));
  // Made with the helper for its font and style, then widened to the dialog's full inner width and
  // given a smaller font.
  penizel = label(QString(), 408);
  penizel->setGeometry(20, 408, kWidth - 40, 22);
  penizel->setFont(look::GameFont(12));
  penizel->setText(QStringLiteral("Peníze klubu: %1. Doplatky se platí až při výměně.")
                       .arg(Q(FormatAmount(user.penize))));

  // The button pictures are not loaded here but in showEvent.
  potb = new TSwapImage(source, this);
  potb->setGeometry(20, kHeight - 44, 130, 30);
  zrusb = new TSwapImage(source, this);
  zrusb->setGeometry(kWidth - 150, kHeight - 44, 130, 30);
  connect(potb, &TSwapImage::clicked, this, &Tvymenaf::potbClick);
  connect(zrusb, &TSwapImage::clicked, this, &Tvymenaf::zrusbClick);
}

void Tvymenaf::showEvent(QShowEvent* event) {
  ClubDialog::showEvent(event);
  // The pictures are loaded on each show; a FileError is swallowed and leaves the button without a
  // pixmap, which the lines below replace with a text caption.
  const std::string buttons(archives::kButtonKeyPrefix);
  try {
    potb->SetPictures(buttons + "b_potvrdit.gif", buttons + "b_potvrdit_over.gif");
    zrusb->SetPictures(buttons + "b_zrusit.gif", buttons + "b_zrusit_over.gif");
  } catch (const FileError&) {
  }
  if (potb->pixmap().isNull()) potb->setText(QStringLiteral("Potvrdit"));
  if (zrusb->pixmap().isNull()) zrusb->setText(QStringLiteral("Zrušit"));
  // The list is not entered on opening, which would choose its first player unasked.
  od_nas->setFocus();
}

// A linear search of slots_; on a match it selects the row and scrolls to it, so the caller can
// preset the offer.
bool Tvymenaf::ChooseOwnPlayer(int slot) {
  for (size_t r = 0; r < slots_.size(); ++r) {
    if (slots_[r] != slot) continue;
    hraci->selectRow(static_cast<int>(r));
    hraci->scrollToItem(hraci->item(static_cast<int>(r), 0));
    return true;
  }
  return false;
}

// Returns 0 when nothing is selected or the row lies outside slots_; with single selection of
// whole rows, every selected item is in one row, so the first item gives it.
int Tvymenaf::SelectedSlot() const {
  const QList<QTableWidgetItem*> items = hraci->selectedItems();
  if (items.isEmpty()) return 0;
  const int row = items.front()->row();
  return row >= 0 && row < static_cast<int>(slots_.size()) ? slots_[static_cast<size_t>(row)] : 0;
}

void Tvymenaf::potbClick() {
  // Commits text typed but not yet confirmed in the spin boxes, so doplatek1 and doplatek2 return
  // what the user sees.
  od_nas->interpretText();
  od_nich->interpretText();
  const int slot = SelectedSlot();
  // Slot 0, meaning no selection, is passed on as well; the core's answer decides, and an empty
  // string means accepted.
  const std::string refusal =
      ExchangeRefusal(g_, slot, partner_, liga_, partner_slot_, doplatek1(), doplatek2());
  if (!refusal.empty()) {
    g_.frontend->MessageDialog(kTitle, refusal, "OK");
    return;
  }
  // chosen_ is set only on acceptance, so own_slot reads 0 after any cancellation.
  chosen_ = slot;
  CloseAllowed(QDialog::Accepted);
}

void Tvymenaf::zrusbClick() {
  chosen_ = 0;
  CloseAllowed(QDialog::Rejected);
}

// Stops both buttons' picture swapping when the dialog closes.
void Tvymenaf::Closing() {
  potb->StopSwapping();
  zrusb->StopSwapping();
}

}  // namespace dux
