// Layout and behaviour of the market screens.
#include "ui/screens/market_screens.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "frontend/frontend.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"

namespace dux {
namespace {

// A header title in UTF-8 and its width in pixels. SetColumns writes both into a grid, and SetRow
// later reads the title back to choose each cell's alignment.
struct Column {
  const char* title;
  int width;
};

// Short club names run to about twenty letters: "Z týmu" holds them whole.
constexpr Column kMarketColumns[] = {
    {"Jméno hráče", 146}, {"P", 26},       {"Stát", 42}, {"V", 30},
    {"Cena", 92},         {"FS", 30},      {"TS", 30},   {"Z týmu", 132},
    {"Cena na trhu", 96}, {"Zájemce", 152}};

constexpr Column kPurchaseColumns[] = {{"Jméno hráče", 160}, {"Nabídka", 104}, {"P", 26},
                                       {"FS", 32},           {"TS", 32},       {"Z týmu", 186},
                                       {"Stav", 210}};
constexpr Column kListingColumns[] = {{"Jméno hráče", 160}, {"Cena", 104}, {"P", 26},
                                      {"FS", 32},           {"TS", 32},    {"Zájemce", 186},
                                      {"Stav", 210}};
// The state reads whole ("Čeká na odpověď klubu"); payments are rarely above ten millions.
constexpr Column kExchangeColumns[] = {
    {"Jméno 1. hráče", 136}, {"Doplatek", 80}, {"P", 26},    {"Z týmu", 132},
    {"Jméno 2. hráče", 136}, {"Doplatek", 80}, {"Stav", 166}};

// Sets up the first count columns of the table, where count defaults to the whole table. Ttrhf
// passes 9 for the European market, which drops the last column ("Zájemce"). count must not exceed
// N.
template <size_t N>
void SetColumns(QTableWidget& grid, const Column (&columns)[N], int count = static_cast<int>(N)) {
  grid.setColumnCount(count);
  for (int c = 0; c < count; ++c) {
    grid.setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(columns[c].title)));
    grid.setColumnWidth(c, columns[c].width);
  }
}

// Fills the cells left to right and stops at whichever runs out first: the cells given or the
// grid's columns. Surplus cells are dropped, and missing ones leave their columns empty. Alignment
// follows the header text, so SetColumns must have run first. Money headers align right: those
// starting "Cena", plus "Nabídka" and "Doplatek". Headers of at most four characters, other than
// "Stav", are centred, and the rest align left. For example, "FS" is centred, "Stav" aligns left,
// and "Cena" is money, so it aligns right.
void SetRow(QTableWidget& grid, int row, const std::vector<std::string>& cells) {
  for (int c = 0; c < static_cast<int>(cells.size()) && c < grid.columnCount(); ++c) {
    auto* item = new QTableWidgetItem(Q(cells[static_cast<size_t>(c)]));
    const QString header = grid.horizontalHeaderItem(c)->text();
    const bool money = header.startsWith(QStringLiteral("Cena")) ||
                       header == QStringLiteral("Nabídka") || header == QStringLiteral("Doplatek");
    const bool narrow = header.size() <= 4 && header != QStringLiteral("Stav") && !money;
    item->setTextAlignment((money    ? Qt::AlignRight
                            : narrow ? Qt::AlignCenter
                                     : Qt::AlignLeft) |
                           Qt::AlignVCenter);
    // The tooltip repeats the text, so a cell cut short by a narrow column can still be read
    // whole.
    item->setToolTip(item->text());
    grid.setItem(row, c, item);
  }
}

// The icon is parented to the given screen, which owns it. Every market screen places one to the
// left of its back button.
PictureButton* MoneyIcon(const PictureSource& source, QWidget* parent) {
  auto* pen = new PictureButton(source, archives::kInterface, "i_penize.gif",
                                QStringLiteral("Peníze"), parent);
  pen->setToolTip(QStringLiteral("Stav Vašeho konta"));
  return pen;
}

// Shared by the money icon of all three screens.
void ShowMoney(Game& g) {
  g.frontend->MessageDialog("Peníze", MoneyMessage(g), "OK");
}

}  // namespace

// --- Ttrhf ---------------------------------------------------------------------------------

Ttrhf::Ttrhf(const PictureSource& source, Game& g, bool european, QWidget* parent)
    : GameScreen(source, european ? QStringLiteral("evropsky_trh") : QStringLiteral("domaci_trh"),
                 parent),
      g_(g),
      european_(european) {
  SetBackground(archives::kScreens, european ? "etrh.jpg" : "dtrh.jpg");
  SetCaption(european ? QStringLiteral("Evropský trh hráčů") : QStringLiteral("Domácí trh hráčů"));

  grid_ = new QTableWidget(this);
  StyleGrid(*grid_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setFont(look::GameFont(11));
  grid_->verticalHeader()->setDefaultSectionSize(19);
  // The European market shows nine of the ten columns and leaves out "Zájemce".
  SetColumns(*grid_, kMarketColumns, european ? 9 : 10);
  // Each change of selection re-checks whether the offer button may be shown.
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &Ttrhf::hraciClick);

  // Only the domestic market has the sort strip and its own entries_ list. European rows are read
  // from the shortlist by index.
  if (!european) {
    // Light letters on the dark background of the strip.
    const QString light = QStringLiteral("color: #f4efdf;");
    auto* label = new QLabel(QStringLiteral("Řadit podle:"), this);
    label->setFont(look::GameFont(12, true));
    label->setStyleSheet(light);
    label->setGeometry(12, kContentTop, 100, 26);
    auto* group = new QButtonGroup(this);
    const char* captions[] = {"ceny", "týmu", "postu", "věku", "FS", "TS"};
    // The radios run rightwards from x 112, and each advances x by its own fitted width plus 14.
    // The sort button then goes at x + 10, but never left of 560.
    int x = 112;
    for (int k = 0; k < 6; ++k) {
      auto* radio = new QRadioButton(QString::fromUtf8(captions[k]), this);
      radio->setFont(look::GameFont(12));
      radio->setStyleSheet(light);
      radio->adjustSize();
      radio->move(x, kContentTop + 3);
      x += radio->width() + 14;
      // The button id and the position in sorts_ follow the order of the captions. seradbClick
      // turns that position into a MarketSort.
      group->addButton(radio, k);
      sorts_.push_back(radio);
    }
    // The first radio matches the sort by price that the constructor applies before the first
    // Fill.
    sorts_[0]->setChecked(true);
    seradb_ = new PictureButton(source, archives::kButtons, "b_seradit.gif",
                                QStringLiteral("Seřadit"), this);
    seradb_->move(std::max(x + 10, 560), kContentTop);
    connect(seradb_, &PictureButton::clicked, this, &Ttrhf::seradbClick);
    entries_ = DomesticMarket(g_);
  }

  podatn_ = new PictureButton(source, archives::kButtons, "b_podat_nabidku.gif",
                              QStringLiteral("Podat nabídku"), this);
  podatn_->move(12, 556);
  connect(podatn_, &PictureButton::clicked, this, &Ttrhf::podatnClick);
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(kGameWidth - zpetb->width() - 12, 556);
  connect(zpetb, &PictureButton::clicked, this, &Ttrhf::CloseScreen);
  auto* pen = MoneyIcon(source, this);
  pen->move(zpetb->x() - pen->width() - 16, 556 + (zpetb->height() - pen->height()) / 2);
  connect(pen, &PictureButton::clicked, this, &Ttrhf::penClick);

  if (!european) SortMarket(g_, entries_, MarketSort::kPrice);
  Fill();
}

// Rebuilds the grid from the shortlist (European) or from entries_ (domestic). The old current
// row, or 0 when none, is kept and clamped to the new count. The width is the sum of the columns
// plus 4, centred on the screen. The height is capped so the grid ends by 548, above the buttons
// at 556. For example, with a header of 20, 3 rows give 20 + 57 + 4 = 81. An empty grid is hidden.
// hraciClick runs last so the offer button follows the new selection.
void Ttrhf::Fill() {
  const int rows = european_ ? ShortlistCount(g_) : static_cast<int>(entries_.size());
  const int current = std::max(0, grid_->currentRow());
  grid_->clearContents();
  grid_->setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    // Shortlist rows are numbered from 1, hence r + 1.
    SetRow(*grid_, r,
           european_ ? ShortlistCells(g_, r + 1)
                     : DomesticMarketCells(g_, entries_[static_cast<size_t>(r)]));
  }
  int width = 4;
  for (int c = 0; c < grid_->columnCount(); ++c) width += grid_->columnWidth(c);
  const int top = european_ ? kContentTop + 10 : kContentTop + 34;
  const int header = grid_->horizontalHeader()->sizeHint().height();
  // The 19 per row matches the default section size set in the constructor.
  const int height = std::min(header + rows * 19 + 4, 548 - top);
  grid_->setGeometry((kGameWidth - width) / 2, top, width, height);
  grid_->setVisible(rows > 0);
  if (rows > 0) grid_->selectRow(std::min(current, rows - 1));
  hraciClick();
}

// The key is the index of the first checked radio. With none checked, find_if gives the end, which
// is index 6, and std::min lowers it to 5. Clearing the current cell makes Fill select the first
// row, since the old row number would now point at another player.
void Ttrhf::seradbClick() {
  const int key =
      std::max(0, static_cast<int>(std::find_if(sorts_.begin(), sorts_.end(),
                                                [](QRadioButton* b) { return b->isChecked(); }) -
                                   sorts_.begin()));
  SortMarket(g_, entries_, static_cast<MarketSort>(std::min(key, 5)));
  grid_->setCurrentCell(-1, -1);
  Fill();
}

// The offer button shows only for a valid row. On the domestic market, CanApply must also allow
// the entry.
void Ttrhf::hraciClick() {
  const int r = grid_->currentRow();
  bool show = false;
  if (european_) {
    show = r >= 0 && r < ShortlistCount(g_);
  } else {
    show = r >= 0 && r < static_cast<int>(entries_.size()) &&
           CanApply(g_, entries_[static_cast<size_t>(r)]);
  }
  podatn_->setVisible(show);
}

// The grid is refilled only when the offer call returns true.
void Ttrhf::podatnClick() {
  const int r = grid_->currentRow();
  if (r < 0) return;
  if (european_) {
    if (OfferForShortlisted(g_, r + 1)) Fill();
    return;
  }
  // Rows and entries_ can only disagree if the grid was not refilled. This check keeps the vector
  // index in range.
  if (r >= static_cast<int>(entries_.size())) return;
  const MarketEntry& e = entries_[static_cast<size_t>(r)];
  if (ApplyForListing(g_, e.club, e.listing)) Fill();
}

void Ttrhf::penClick() {
  ShowMoney(g_);
}

// --- Tobchodyf -----------------------------------------------------------------------------

Tobchodyf::Tobchodyf(const PictureSource& source, Game& g, int club, QWidget* parent)
    : GameScreen(source, QStringLiteral("obchody"), parent), g_(g), club_(club) {
  SetBackground(archives::kScreens, "obchody.jpg");
  SetCaption(Q(g.tymy[club].nazev.str()) + QStringLiteral(" – Obchody"));
  const char* titles[] = {"Nákupy", "Prodeje", "Výměny"};
  const char* tips[] = {"Zrušit jednání o nákupu hráče",
                        "Stáhnout hráče z trhu nebo zrušit jednání", "Zrušit jednání o výměně"};
  // Pointers to the members let the loop store each new button into zruskb_, zruspb_ and zrusvb_
  // in order.
  PictureButton** buttons[] = {&zruskb_, &zruspb_, &zrusvb_};
  // Three sections are stacked 158 pixels apart. Each has a caption label at top, a grid 126 high
  // starting 28 below it, and a cancel button on the label row, aligned to the grid's right edge.
  // For k = 2, top is kContentTop + 320 and the grid starts at kContentTop + 348.
  for (int k = 0; k < 3; ++k) {
    const int top = kContentTop + 4 + k * 158;
    auto* label = new QLabel(QString::fromUtf8(titles[k]), this);
    label->setFont(look::GameFont(14, true));
    label->setGeometry(12, top, 200, 26);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look::kPaper);
    label->setPalette(palette);
    label->setStyleSheet(QStringLiteral("background: rgba(31,49,77,220); padding-left: 6px;"));
    QTableWidget* grid = new QTableWidget(this);
    StyleGrid(*grid);
    grid->setFont(look::GameFont(11));
    grid->verticalHeader()->setDefaultSectionSize(19);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    if (k == 0) SetColumns(*grid, kPurchaseColumns);
    if (k == 1) SetColumns(*grid, kListingColumns);
    if (k == 2) SetColumns(*grid, kExchangeColumns);
    int width = 4;
    for (int c = 0; c < grid->columnCount(); ++c) width += grid->columnWidth(c);
    grid->setGeometry((kGameWidth - width) / 2, top + 28, width, 126);
    connect(grid, &QTableWidget::itemSelectionChanged, this, &Tobchodyf::Select);
    grids_[k] = grid;
    auto* button = new PictureButton(source, archives::kButtons, "b_zrusit_jednani.gif",
                                     QStringLiteral("Zrušit jednání"), this);
    button->setToolTip(QString::fromUtf8(tips[k]));
    button->move(grid->x() + grid->width() - button->width(), top);
    *buttons[k] = button;
  }
  connect(zruskb_, &PictureButton::clicked, this, &Tobchodyf::zruskbClick);
  connect(zruspb_, &PictureButton::clicked, this, &Tobchodyf::zruspbClick);
  connect(zrusvb_, &PictureButton::clicked, this, &Tobchodyf::zrusvbClick);
  podatnb_ = new PictureButton(source, archives::kButtons, "b_podat_nabidku.gif",
                               QStringLiteral("Podat nabídku"), this);
  // The offer button sits 10 pixels left of the listing section's cancel button. Select moves it
  // again whenever that button changes picture.
  podatnb_->move(zruspb_->x() - podatnb_->width() - 10, zruspb_->y());
  connect(podatnb_, &PictureButton::clicked, this, &Tobchodyf::podatnbClick);

  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(kGameWidth - zpetb->width() - 12, 560);
  connect(zpetb, &PictureButton::clicked, this, &Tobchodyf::CloseScreen);
  auto* pen = MoneyIcon(source, this);
  pen->move(zpetb->x() - pen->width() - 16, 560 + (zpetb->height() - pen->height()) / 2);
  connect(pen, &PictureButton::clicked, this, &Tobchodyf::penClick);
  Fill();
}

// view_ is reloaded from Deals on every call, so pointers returned by Selected are stale after the
// next Fill. Signals stay blocked while a grid is rebuilt, so Select never runs on half-filled
// grids. Select runs once at the end instead. Each non-empty grid starts with its first row
// selected.
void Tobchodyf::Fill() {
  view_ = Deals(g_, club_);
  const std::vector<DealRow>* lists[] = {&view_.nakupy, &view_.prodeje, &view_.vymeny};
  for (int k = 0; k < 3; ++k) {
    QTableWidget& grid = *grids_[k];
    grid.blockSignals(true);
    grid.clearContents();
    const int rows = static_cast<int>(lists[k]->size());
    grid.setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
      const DealRow& row = (*lists[k])[static_cast<size_t>(r)];
      // The state is appended as the last cell and lands in the "Stav" column, which is last in
      // all three tables.
      std::vector<std::string> cells = row.cells;
      cells.push_back(row.stav);
      SetRow(grid, r, cells);
    }
    if (rows > 0) grid.selectRow(0);
    grid.blockSignals(false);
  }
  Select();
}

// Returns null when the grid has no current row or the row lies outside its list. Otherwise it
// returns a pointer into view_.
const DealRow* Tobchodyf::Selected(int k) const {
  const std::vector<DealRow>* lists[] = {&view_.nakupy, &view_.prodeje, &view_.vymeny};
  const int r = grids_[k]->currentRow();
  if (r < 0 || r >= static_cast<int>(lists[k]->size())) return nullptr;
  return &(*lists[k])[static_cast<size_t>(r)];
}

// Each cancel button shows only when its selected row has a non-empty cancel text. The listing
// button switches to the "Vzít z trhu" picture when the row asks for it. Since the picture can
// change the button's width, it is re-aligned to the grid's right edge, and then the offer button
// is placed left of it.
void Tobchodyf::Select() {
  PictureButton* buttons[] = {zruskb_, zruspb_, zrusvb_};
  for (int k = 0; k < 3; ++k) {
    const DealRow* row = Selected(k);
    buttons[k]->setVisible(row != nullptr && !row->cancel.empty());
  }
  const DealRow* listing = Selected(1);
  if (listing != nullptr && listing->cancel == "Vzít z trhu") {
    zruspb_->SetPicture(archives::kButtons, "b_vzit_z_trhu.gif", QStringLiteral("Vzít z trhu"));
  } else {
    zruspb_->SetPicture(archives::kButtons, "b_zrusit_jednani.gif",
                        QStringLiteral("Zrušit jednání"));
  }
  zruspb_->move(grids_[1]->x() + grids_[1]->width() - zruspb_->width(), zruspb_->y());
  podatnb_->setVisible(listing != nullptr && listing->can_apply);
  podatnb_->move(zruspb_->x() - podatnb_->width() - 10, zruspb_->y());
}

// The lists are refilled only when CancelDeal returns true.
void Tobchodyf::zruskbClick() {
  if (const DealRow* row = Selected(0); row != nullptr && CancelDeal(g_, *row)) Fill();
}

void Tobchodyf::zruspbClick() {
  if (const DealRow* row = Selected(1); row != nullptr && CancelDeal(g_, *row)) Fill();
}

void Tobchodyf::zrusvbClick() {
  if (const DealRow* row = Selected(2); row != nullptr && CancelDeal(g_, *row)) Fill();
}

// The can_apply check repeats the rule that governs the button's visibility.
void Tobchodyf::podatnbClick() {
  const DealRow* row = Selected(1);
  if (row == nullptr || !row->can_apply) return;
  if (ApplyForListing(g_, row->club, row->slot)) Fill();
}

void Tobchodyf::penClick() {
  ShowMoney(g_);
}

// --- Tprestf -------------------------------------------------------------------------------

Tprestf::Tprestf(const PictureSource& source, Game& g, QWidget* parent)
    : GameScreen(source, QStringLiteral("prestupy"), parent), g_(g) {
  SetBackground(archives::kScreens, "prehled.jpg");
  SetCaption(QStringLiteral("Přestupová listina"));
  const QString style = QStringLiteral(
      "QListWidget { background: rgba(244,239,223,235); color: #1b2430; border: 2px solid #1f314d;"
      " }");
  // Each transfer line adds its druh to typy_ and its text to prestupy_, in the same order, so row
  // i of both lists belongs to one line.
  typy_ = new QListWidget(this);
  prestupy_ = new QListWidget(this);
  for (QListWidget* list : {typy_, prestupy_}) {
    list->setFont(look::GameFont(12));
    list->setStyleSheet(style);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  typy_->setGeometry(16, kContentTop + 8, 96, 470);
  prestupy_->setGeometry(112, kContentTop + 8, kGameWidth - 128, 470);
  // typy_ has no scroll bar of its own. The connection below makes it scroll with prestupy_, which
  // keeps the rows side by side.
  typy_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(prestupy_->verticalScrollBar(), &QScrollBar::valueChanged, typy_->verticalScrollBar(),
          &QScrollBar::setValue);
  for (const TransferLine& line : TransferListLines(g)) {
    typy_->addItem(Q(line.druh));
    auto* item = new QListWidgetItem(Q(line.text));
    item->setToolTip(item->text());
    prestupy_->addItem(item);
  }
  // The placeholder goes only into prestupy_, so typy_ stays empty.
  if (prestupy_->count() == 0) prestupy_->addItem(QStringLiteral("Zatím nikdo nepřestoupil."));

  auto* obchodyb = new PictureButton(source, "", "", QStringLiteral("Vaše jednání"), this);
  // This button is given its size and position by hand rather than taking them from a picture.
  obchodyb->resize(150, 28);
  obchodyb->move(16, 560);
  connect(obchodyb, &PictureButton::clicked, this, &Tprestf::obchodybClick);
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(kGameWidth - zpetb->width() - 12, 560);
  connect(zpetb, &PictureButton::clicked, this, &Tprestf::CloseScreen);
  auto* pen = MoneyIcon(source, this);
  pen->move(zpetb->x() - pen->width() - 16, 560 + (zpetb->height() - pen->height()) / 2);
  connect(pen, &PictureButton::clicked, this, [this] { ShowMoney(g_); });
}

void Tprestf::obchodybClick() {
  if (!UserSlotValid(g_)) return;
  Tobchodyf deals(source(), g_, g_.vastym, this);
  deals.exec();
}

// --- openers -------------------------------------------------------------------------------

void OpenDomesticMarket(const PictureSource& source, Game& g, QWidget* parent) {
  // An empty domestic market shows a message instead of the screen. The constructor builds the
  // market list again for its own entries_.
  if (DomesticMarket(g).empty()) {
    g.frontend->MessageDialog("Domácí trh hráčů", EmptyMarketText(g, false), "OK");
    return;
  }
  Ttrhf market(source, g, false, parent);
  market.exec();
}

void OpenEuropeanMarket(const PictureSource& source, Game& g, QWidget* parent) {
  // With an empty shortlist, a message replaces the European screen, which would otherwise open
  // with its grid hidden.
  if (ShortlistCount(g) == 0) {
    g.frontend->MessageDialog("Evropský trh hráčů", EmptyMarketText(g, true), "OK");
    return;
  }
  Ttrhf market(source, g, true, parent);
  market.exec();
}

void OpenTransferList(const PictureSource& source, Game& g, QWidget* parent) {
  // The transfer list always opens, since its placeholder line covers the empty case.
  Tprestf list(source, g, parent);
  list.exec();
}

}  // namespace dux
