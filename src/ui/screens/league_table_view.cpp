// The league's statistics view.
#include "ui/screens/league_table_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include "frontend/frontend.h"
#include "model/file_error.h"
#include "model/lineup_mode.h"
#include "model/picture_archive.h"
#include "model/world_rules.h"
#include "ui/kit/look.h"
#include "ui/screens/help_windows.h"
#include "ui/screens/lineup_screen.h"
#include "ui/screens/outlook_view.h"
#include "views/other_clubs.h"

namespace dux {
namespace {

// The ink of the user's own rows. kGridTop and kGridBottom bound the grid vertically, which allows
// at most 395 px of grid.
const QColor kUserInk{0x1f, 0x31, 0x4d};
constexpr int kGridTop = 150;
constexpr int kGridBottom = 545;

// Makes one grid item, always vertically centred. When the row belongs to the user's club or
// player, the item gets the dark ink and a bold 12-point font.
QTableWidgetItem* Cell(const QString& text, bool user, Qt::Alignment align = Qt::AlignLeft) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(align | Qt::AlignVCenter);
  if (user) {
    item->setForeground(kUserInk);
    QFont font = look::GameFont(12, true);
    item->setFont(font);
  }
  return item;
}

// The picture for the clubs' table is named after the first six characters of the league key; for
// example, the key "abcdefgh" gives "i_abcdef.jpg". A shorter key is used whole. The empty name
// after the switch covers a value outside the enum, and the constructor hides the picture label
// whenever the picture comes back null.
std::string CaptionPicture(const Game& g, TableList list) {
  switch (list) {
    case TableList::kTeams:
      return "i_" + g.aktliga.klic.str().substr(0, 6) + ".jpg";
    case TableList::kScorers:
      return "i_strelci.jpg";
    case TableList::kGoalkeepers:
      return "i_brankari.jpg";
    case TableList::kMarks:
      return "i_znamky.jpg";
  }
  return {};
}

}  // namespace

// Builds the grids and buttons, then fills the grid according to `list`. With `offers` true, the
// Šance button, the league chooser and the qualification column are all left out.
Ttabf::Ttabf(const PictureSource& source, Game& g, TableList list, bool offers, QWidget* parent)
    : GameScreen(source, QStringLiteral("tabulka"), parent), g_(g), list_(list) {
  SetBackground(archives::kScreens, "prehled.jpg");
  // The captions are indexed by TableList's underlying value, so their order must match the enum:
  // kTeams, kScorers, kGoalkeepers, kMarks.
  static const char* kCaptions[] = {" – Tabulka týmů", " – Nejlepší střelci",
                                    " – Nejlepší brankáři", " – Nejvyšší známky"};
  SetCaption(Q(g.aktliga.nazevligy.str() + kCaptions[static_cast<int>(list)]));

  iliga_ = new QLabel(this);
  // When the picture is missing the label stays hidden. ChooseLeague later checks the label's null
  // pixmap so that it never shows an empty label.
  const QImage picture = TryPicture(source, archives::kCaptions, CaptionPicture(g, list));
  if (!picture.isNull()) {
    iliga_->setPixmap(QPixmap::fromImage(picture));
    iliga_->setGeometry(40, kContentTop + 4, picture.width(), picture.height());
  } else {
    iliga_->hide();
  }

  tymysg_ = new QTableWidget(this);
  StyleGrid(*tymysg_);
  tymysg_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tymysg_->setSelectionMode(QAbstractItemView::SingleSelection);
  pozsg_ = new QTableWidget(this);
  StyleGrid(*pozsg_);
  pozsg_->setSelectionBehavior(QAbstractItemView::SelectRows);
  pozsg_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The qualification grid has no scroll bar of its own; ShowRows ties it to the main grid's
  // vertical scroll bar.
  pozsg_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pozsg_->hide();

  // The squad button serves the clubs' table. ShowRanking hides it, because ranking rows do not
  // fill `table_`.
  ukazatb_ = new PictureButton(source, archives::kButtons, "b_ukazat_sestavu.gif",
                               QStringLiteral("Ukázat sestavu"), this);
  if (!ukazatb_->has_picture()) ukazatb_->resize(150, 30);
  ukazatb_->move(40, 555);
  connect(ukazatb_, &PictureButton::clicked, this, &Ttabf::ShowSquad);
  // The chances button appears only on the user's own clubs' table and never when the window was
  // opened from the job offers.
  if (list == TableList::kTeams && !offers) {
    sanceb_ = new PictureButton(source, "", "", QStringLiteral("Šance"), this);
    sanceb_->setToolTip(QStringLiteral(
        "Šance klubů na titul, evropské poháry a sestup: zbytek sezóny odehraný mnohokrát."));
    sanceb_->resize(110, 26);
    // Placed 12 px to the right of the squad button and centred on that button's height.
    sanceb_->move(ukazatb_->x() + ukazatb_->width() + 12,
                  555 + (ukazatb_->height() - sanceb_->height()) / 2);
    connect(sanceb_, &PictureButton::clicked, this, &Ttabf::ShowOutlook);
  }
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  // Right-aligned to x = 760. The help icon is then placed 12 px to the left of it.
  zpetb->move(760 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Ttabf::CloseScreen);
  // The help icon explains the table's abbreviations.
  auto* help =
      new PictureButton(source, archives::kInterface, "i_help_m.gif", QStringLiteral("?"), this);
  if (!help->has_picture()) help->resize(26, 26);
  help->setToolTip(QStringLiteral("Vysvětlivky zkratek"));
  help->move(zpetb->x() - help->width() - 12, 555 + (zpetb->height() - help->height()) / 2);
  connect(help, &PictureButton::clicked, this, &Ttabf::ShowHelp);

  const bool scorers = list == TableList::kScorers;
  // The league chooser appears only in a world whose rules let all leagues play, only for the
  // clubs' table or the scorers, and never from the job offers.
  if ((list == TableList::kTeams || scorers) && !offers && WorldRulesOf(g).leagues_play) {
    // Every league of a living world has a table and scorers of its own.
    ligacb_ = new QComboBox(this);
    ligacb_->setFont(look::GameFont(12));
    ligacb_->setToolTip(scorers ? QStringLiteral("Liga, jejíž střelce okno ukazuje")
                                : QStringLiteral("Liga, jejíž tabulku okno ukazuje"));
    // Each item carries its 1-based registry index as its data, while `current` is the combo's
    // 0-based index of the user's league; if no key matches, the first league stays selected. The
    // index is set before the signal is connected, so building the window does not call
    // ChooseLeague.
    int current = 0;
    for (int l = 1; l <= g.pocetlig; ++l) {
      ligacb_->addItem(Q(g.ligy[l].nazev.str()), l);
      if (g.ligy[l].klic == g.aktliga.klic) current = l - 1;
    }
    ligacb_->setCurrentIndex(current);
    ligacb_->setGeometry(500, kContentTop + 8, 260, 26);
    connect(ligacb_, &QComboBox::currentIndexChanged, this, &Ttabf::ChooseLeague);
  }
  switch (list) {
    case TableList::kTeams:
      FillTable(offers);
      break;
    case TableList::kScorers:
      FillRanking(RankingList::kScorers);
      break;
    case TableList::kGoalkeepers:
      FillRanking(RankingList::kGoalkeepers);
      break;
    case TableList::kMarks:
      FillRanking(RankingList::kMarks);
      break;
  }
}

void Ttabf::ShowHelp() {
  Tnapovedaf window(source(), g_.paths.help() / "tabs.zkr", this);
  window.exec();
}

// European place counts are read only when `aktliga.vyssi` is empty. When they are not read, or
// the file fails, `places` stays empty and QualificationMarks gets nothing to mark from.
void Ttabf::FillTable(bool offers) {
  std::optional<EuropeanPlaceCounts> places;
  if (g_.aktliga.vyssi.empty()) {
    try {
      places = ReadEuropeanPlaceCounts(g_, g_.aktliga.zeme.str());
    } catch (const FileError&) {
      // Without the European places file the table shows no European marks.
    }
  }
  // `table_` keeps these rows after they are shown, because ShowSquad maps the selected row back
  // to a club slot through it.
  table_ = LeagueTableRows(g_, QualificationMarks(g_.aktliga, places));
  // The qualification column is shown unless the window came from the job offers.
  ShowRows(!offers);
}

// Switches the shown league. An index outside 1..pocetlig, or the user's own league key, counts as
// the user's league; then `league_` becomes 0, and ShowSquad opens clubs from `g_.tymy` in place.
void Ttabf::ChooseLeague(int index) {
  const int l = ligacb_->itemData(index).toInt();
  const bool own = l < 1 || l > g_.pocetlig || g_.ligy[l].klic == g_.aktliga.klic;
  league_ = own ? 0 : l;
  const bool scorers = list_ == TableList::kScorers;
  SetCaption(Q((own ? g_.aktliga.nazevligy.str() : g_.ligy[l].nazev.str()) +
               (scorers ? " – Nejlepší střelci" : " – Tabulka týmů")));
  // The scorers branch leaves `table_` as it was, and the squad button stays hidden. For another
  // league, a FileError shows its message and the list is shown empty.
  if (scorers) {
    if (own) {
      FillRanking(RankingList::kScorers);
      return;
    }
    std::vector<RankingRow> rows;
    try {
      rows = OtherLeagueScorerRows(g_, l);
    } catch (const FileError& e) {
      g_.frontend->MessageDialog("Nejlepší střelci", e.what(), "OK");
    }
    ShowRanking(RankingList::kScorers, rows);
    return;
  }
  // The chances button and the caption picture belong only to the user's league, so they are
  // hidden for any other league.
  if (sanceb_ != nullptr) sanceb_->setVisible(own);
  // The picture names the user's league.
  iliga_->setVisible(own && !iliga_->pixmap().isNull());
  if (own) {
    FillTable(false);
    return;
  }
  // For another league, a FileError empties `table_`, so ShowSquad finds no row. Qualification
  // marks are not shown here, because they are computed only for the user's league.
  try {
    table_ = OtherLeagueTableRows(g_, l);
  } catch (const FileError& e) {
    table_.clear();
    g_.frontend->MessageDialog("Tabulka", e.what(), "OK");
  }
  ShowRows(false);
}

// Sets up the nine-column clubs' table. The width starts at 4 px for the frame, and with the nine
// column widths it comes to 594.
void Ttabf::ShowRows(bool marks) {
  const int rows = static_cast<int>(table_.size());
  tymysg_->setColumnCount(9);
  tymysg_->setHorizontalHeaderLabels(
      {"M", QStringLiteral("Tým"), "B", "Z", QStringLiteral("Skóre"), "V", "R", "P", "MvP"});
  const int widths[] = {36, 250, 44, 36, 70, 36, 36, 36, 46};
  int width = 4;
  for (int c = 0; c < 9; ++c) {
    tymysg_->setColumnWidth(c, widths[c]);
    width += widths[c];
  }
  tymysg_->setRowCount(rows);
  int user = -1;
  for (int r = 0; r < rows; ++r) {
    const LeagueTableRow& row = table_[static_cast<size_t>(r)];
    const QStringList cells = {QString::number(row.place) + ".",
                               Q(row.nazev),
                               QString::number(row.body),
                               QString::number(row.zapasy),
                               Q(row.skore),
                               QString::number(row.vyhry),
                               QString::number(row.remizy),
                               QString::number(row.prohry),
                               Q(row.mvp)};
    for (int c = 0; c < 9; ++c)
      tymysg_->setItem(r, c, Cell(cells[c], row.user, c == 1 ? Qt::AlignLeft : Qt::AlignCenter));
    if (row.user) user = r;
  }
  // Each row is 21 px tall. For example, a 24 px header with 20 clubs needs 24 + 420 + 4 = 448 px,
  // which is more than 395, so the grid is cut to 395 px and scrolls; 18 px are then added for the
  // scroll bar, giving a width of 612.
  const int height =
      std::min(kGridBottom - kGridTop, tymysg_->horizontalHeader()->height() + rows * 21 + 4);
  const bool scroll = tymysg_->horizontalHeader()->height() + rows * 21 + 4 > height;
  if (scroll) width += 18;
  pozsg_->setVisible(marks);
  // With marks, the centring reserves 50 px for the qualification grid: a 6 px gap plus its 44 px
  // width.
  const int left = (kGameWidth - width - (marks ? 50 : 0)) / 2;
  tymysg_->setGeometry(left, kGridTop, width, height);
  if (marks) {
    pozsg_->show();
    pozsg_->setColumnCount(1);
    pozsg_->setHorizontalHeaderLabels({"U"});
    pozsg_->setColumnWidth(0, 40);
    pozsg_->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
      pozsg_->setItem(r, 0, Cell(Q(table_[static_cast<size_t>(r)].mark), false, Qt::AlignCenter));
    // The qualification grid shares the main grid's top and height. The scroll connection below is
    // unique, so calling ShowRows again on the same grids does not connect them twice.
    pozsg_->setGeometry(left + width + 6, kGridTop, 44, height);
    // The two grids scroll together.
    connect(tymysg_->verticalScrollBar(), &QScrollBar::valueChanged, pozsg_->verticalScrollBar(),
            &QScrollBar::setValue, Qt::UniqueConnection);
  }
  // The user's club row is selected in both grids. When no row carries the user flag, the
  // selection is left unchanged.
  if (user >= 0) {
    tymysg_->selectRow(user);
    if (marks) pozsg_->selectRow(user);
  }
}

// Fills the grid with the user's league ranking for the given list.
void Ttabf::FillRanking(RankingList list) {
  ShowRanking(list, RankingRows(g_, list));
}

// Reuses the clubs' grid for a player ranking. Only the headers of columns 2 and 8 differ between
// the three lists.
void Ttabf::ShowRanking(RankingList list, const std::vector<RankingRow>& rows) {
  ukazatb_->hide();
  QStringList headers = {
      "M", QStringLiteral("Jméno hráče"), "", "Z", QStringLiteral("Z týmu"), "P", "FS", "TS", ""};
  switch (list) {
    case RankingList::kScorers:
      headers[2] = "G";
      headers[8] = "Pr";
      break;
    case RankingList::kGoalkeepers:
      headers[2] = "Pr";
      headers[8] = "Nul";
      break;
    case RankingList::kMarks:
      headers[2] = "Zn";
      headers[8] = QStringLiteral("Stát");
      break;
  }
  tymysg_->setColumnCount(9);
  tymysg_->setHorizontalHeaderLabels(headers);
  const int widths[] = {40, 220, 50, 36, 150, 30, 36, 36, 50};
  int width = 4;
  for (int c = 0; c < 9; ++c) {
    tymysg_->setColumnWidth(c, widths[c]);
    width += widths[c];
  }
  const int count = static_cast<int>(rows.size());
  tymysg_->setRowCount(count);
  for (int r = 0; r < count; ++r) {
    const RankingRow& row = rows[static_cast<size_t>(r)];
    // A negative match count is shown as a dash rather than as a number.
    const QStringList cells = {QString::number(row.place) + ".",
                               Q(row.name),
                               Q(row.value),
                               row.zapasy < 0 ? QStringLiteral("–") : QString::number(row.zapasy),
                               Q(row.club_name),
                               Q(row.post),
                               QString::number(row.schopnost1),
                               QString::number(row.schopnost2),
                               Q(row.last)};
    for (int c = 0; c < 9; ++c) {
      const bool text = c == 1 || c == 4;
      tymysg_->setItem(r, c, Cell(cells[c], row.user, text ? Qt::AlignLeft : Qt::AlignCenter));
    }
  }
  // As many rows as stand above the buttons show at once; a longer list scrolls.
  const int full = tymysg_->horizontalHeader()->height() + std::max(count, 1) * 21 + 4;
  // std::max(count, 1) keeps one row of room when the list is empty. The widths add up to 648 + 4
  // = 652 px, or 670 px with the scroll bar.
  const int height = std::min(kGridBottom - kGridTop, full);
  const bool scroll = full > height;
  if (scroll) width += 18;
  // Unlike ShowRows, this sets the scroll bar policy explicitly, so the scroll bar appears exactly
  // when the extra 18 px of width was added for it.
  tymysg_->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  tymysg_->setGeometry((kGameWidth - width) / 2, kGridTop, width, height);
  // The leader is selected whenever the ranking has any rows.
  if (count > 0) tymysg_->selectRow(0);
}

// Opens the squad of the club in the selected row. Rows outside `table_` and rows whose slot is
// below 1 are ignored.
void Ttabf::ShowSquad() {
  const int r = tymysg_->currentRow();
  if (table_.empty() || r < 0 || r >= static_cast<int>(table_.size())) return;
  const int slot = table_[static_cast<size_t>(r)].slot;
  if (slot < 1) return;
  // For another league, the club is loaded from its file into a local copy. A FileError or an
  // empty mode ends the call without any message.
  if (league_ != 0) {
    Ttym view;
    std::string mode;
    try {
      mode = LoadClubForView(g_, league_, slot, view);
    } catch (const FileError&) {
      mode.clear();
    }
    if (mode.empty()) return;
    OpenLineupScreen(source(), g_, view, mode, g_.sestavaliga.str(), this);
    return;
  }
  // In the user's league, the club in `g_.tymy` is opened in place, in own-club mode when its slot
  // is the user's.
  OpenLineupScreen(source(), g_, g_.tymy[slot],
                   slot == g_.vastym ? kLineupOwnClub : kLineupLeagueClubInPlace,
                   g_.aktliga.klic.str(), this);
}

}  // namespace dux

namespace dux {

// Shows the season outlook of the user's league.
void Ttabf::ShowOutlook() {
  ShowSeasonOutlook(source(), g_, this);
}

}  // namespace dux
