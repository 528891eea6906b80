// The national team's fixtures view.
#include "ui/screens/national_fixtures_view.h"

#include <QHeaderView>

#include "model/competition_key.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/screens/match_details_view.h"
#include "views/national_views.h"

namespace dux {
namespace {

// Gold background on the score cell of a fixture the player has chosen to watch; Fill sets it.
const QColor kWatched{0xe3, 0xb2, 0x3c};
// Pale blue tint on the group-table rows that fall within qualifying_rows; FillGroup sets it.
const QColor kQualifying{0xc9, 0xd9, 0xef};

// Wraps the text in a new table item, centred for scores and codes. Each item is handed straight
// to setItem, and the table owns it from then on.
QTableWidgetItem* Cell(const std::string& text, bool centred = false) {
  auto* item = new QTableWidgetItem(Q(text));
  if (centred) item->setTextAlignment(Qt::AlignCenter);
  return item;
}

}  // namespace

// The view is built here only for the caption and the champions grid. Fill and FillGroup at the
// end build their own data again from g_.
Treprezf::Treprezf(const PictureSource& source, Game& g, bool continue_button, QWidget* parent)
    : GameScreen(source, QStringLiteral("reprezentace"), parent), g_(g) {
  SetBackground(archives::kScreens, "prehled.jpg");
  const NationalFixturesView view = BuildNationalFixtures(g);
  SetCaption(Q(view.caption));

  zapssg_ = new QTableWidget(this);
  zapssg_->setGeometry(20, kContentTop, 480, 277);
  StyleGrid(*zapssg_);
  zapssg_->setFont(look::GameFont(12));
  zapssg_->setColumnCount(3);
  zapssg_->setHorizontalHeaderLabels(
      {QStringLiteral("Domácí tým"), QStringLiteral("Hostující tým"), QStringLiteral("V")});
  zapssg_->setColumnWidth(0, 195);
  zapssg_->setColumnWidth(1, 195);
  zapssg_->horizontalHeader()->setStretchLastSection(true);
  zapssg_->verticalHeader()->setDefaultSectionSize(25);
  zapssg_->setSelectionBehavior(QAbstractItemView::SelectRows);
  zapssg_->setSelectionMode(QAbstractItemView::SingleSelection);
  // A click only selects a row through ChooseRow, which decides whether the action button shows
  // and what it says.
  connect(zapssg_, &QTableWidget::cellClicked, this, [this](int row, int) { ChooseRow(row); });

  missg_ = new QTableWidget(this);
  missg_->setGeometry(510, kContentTop, 270, 127);
  StyleGrid(*missg_);
  missg_->setFont(look::GameFont(11));
  missg_->setColumnCount(4);
  missg_->setHorizontalHeaderLabels({QStringLiteral("Mistr Světa"), QStringLiteral("Stát"),
                                     QStringLiteral("Mistr Evropy"), QStringLiteral("Stát")});
  // The headings stand whole: "Mistr Světa" and "Mistr Evropy" take what the codes leave, in
  // the grid's own smaller font, and no heading asks for more room than its column has.
  missg_->horizontalHeader()->setFont(look::GameFont(11, true));
  missg_->horizontalHeader()->setMinimumSectionSize(20);
  missg_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The four fixed widths add up to 262 pixels, inside the grid's 270, so the vertical scroll bar
  // is turned off below to keep that room.
  missg_->setColumnWidth(0, 84);
  missg_->setColumnWidth(1, 38);
  missg_->setColumnWidth(2, 98);
  missg_->setColumnWidth(3, 42);
  missg_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  missg_->verticalHeader()->setDefaultSectionSize(25);
  missg_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Exactly four rows are read from view.champions, so the view must supply at least four.
  missg_->setRowCount(4);
  for (int r = 0; r < 4; ++r) {
    const ChampionRow& c = view.champions[static_cast<size_t>(r)];
    missg_->setItem(r, 0, Cell(c.world_team));
    missg_->setItem(r, 1, Cell(c.world_code, true));
    missg_->setItem(r, 2, Cell(c.euro_team));
    missg_->setItem(r, 3, Cell(c.euro_code, true));
  }
  missg_->selectRow(view.champions_selected);

  kvalp_ = new QWidget(this);
  // The panel starts 285 pixels below the content top, just under the 277-pixel fixtures grid.
  kvalp_->setGeometry(20, kContentTop + 285, 760, 150);
  kvalp_->setStyleSheet(QStringLiteral("background: rgba(244,239,223,210);"));
  skupl_ = new QLabel(kvalp_);
  skupl_->setGeometry(8, 2, 500, 22);
  skupl_->setFont(look::GameFont(12, true));
  skupl_->setStyleSheet(QStringLiteral("color: #1b2430; background: transparent;"));
  auto* kvlast = new PictureButton(source, archives::kInterface, "sipka_left.gif",
                                   QStringLiteral("◀"), kvalp_);
  auto* kvnext = new PictureButton(source, archives::kInterface, "sipka_right.gif",
                                   QStringLiteral("▶"), kvalp_);
  // A button without its picture is given a text size of 30×22 so that it fits the 22-pixel
  // heading strip.
  if (!kvlast->has_picture()) kvlast->resize(30, 22);
  if (!kvnext->has_picture()) kvnext->resize(30, 22);
  kvlast->move(680, 1);
  kvnext->move(720, 1);
  // The arrows move one group back or forward; StepGroup keeps the number within the existing
  // groups.
  connect(kvlast, &PictureButton::clicked, this, [this] { StepGroup(-1); });
  connect(kvnext, &PictureButton::clicked, this, [this] { StepGroup(+1); });

  kvzaps_ = new QTableWidget(kvalp_);
  kvzaps_->setGeometry(0, 26, 370, 82);
  StyleGrid(*kvzaps_);
  kvzaps_->setFont(look::GameFont(11));
  kvzaps_->setColumnCount(2);
  kvzaps_->setHorizontalHeaderLabels({QStringLiteral("Týmy"), QStringLiteral("G")});
  kvzaps_->setColumnWidth(0, 310);
  kvzaps_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  kvzaps_->horizontalHeader()->setStretchLastSection(true);
  kvzaps_->verticalHeader()->setDefaultSectionSize(19);
  kvzaps_->horizontalHeader()->setFixedHeight(22);

  kvtabs_ = new QTableWidget(kvalp_);
  kvtabs_->setGeometry(380, 26, 380, 124);
  StyleGrid(*kvtabs_);
  kvtabs_->setFont(look::GameFont(11));
  kvtabs_->setColumnCount(4);
  kvtabs_->setHorizontalHeaderLabels(
      {QStringLiteral("P"), QStringLiteral("Tým"), QStringLiteral("B"), QStringLiteral("Skóre")});
  kvtabs_->setColumnWidth(0, 30);
  kvtabs_->setColumnWidth(1, 220);
  kvtabs_->setColumnWidth(2, 40);
  kvtabs_->horizontalHeader()->setStretchLastSection(true);
  // A group of six fits under its heading: the rows keep their 16 pixels whatever the style's
  // least height.
  kvtabs_->verticalHeader()->setMinimumSectionSize(16);
  kvtabs_->verticalHeader()->setDefaultSectionSize(16);
  kvtabs_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  kvtabs_->horizontalHeader()->setFixedHeight(20);
  // A hidden panel is still filled by FillGroup, so its contents are ready whenever it is shown.
  kvalp_->setVisible(view.groups_shown);
  // The group must be chosen before FillGroup runs at the end, because FillGroup reads kvskupina_.
  kvskupina_ = OpeningQualificationGroup(g);

  ukazatb_ = new PictureButton(source, archives::kButtons, "b_sledovat.gif",
                               QStringLiteral("Sledovat"), this);
  ukazatb_->move(20, 555);
  // The button stays hidden until ChooseRow picks a row that has a score.
  ukazatb_->hide();
  stavl_ = WatchStateLabel(this, *ukazatb_);
  connect(ukazatb_, &PictureButton::clicked, this, &Treprezf::Show);

  // continue_button changes only the button's picture and label. Either version closes the screen.
  auto* zpetb = new PictureButton(
      source, archives::kButtons, continue_button ? "b_pokracovat.gif" : "b_zpet.gif",
      continue_button ? QStringLiteral("Pokračovat") : QStringLiteral("Zpět"), this);
  zpetb->move(780 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Treprezf::CloseScreen);

  Fill();
  FillGroup();
}

// The view is rebuilt from g_ on every call, so the watched marks and the selected row follow the
// game state after a toggle. Row k is labelled k + 1, so row 0 reads "1.".
void Treprezf::Fill() {
  const NationalFixturesView view = BuildNationalFixtures(g_);
  zapssg_->clearContents();
  zapssg_->setRowCount(static_cast<int>(view.rows.size()));
  QStringList numbers;
  for (size_t k = 0; k < view.rows.size(); ++k) {
    const NationalFixtureRow& r = view.rows[k];
    const int row = static_cast<int>(k);
    zapssg_->setItem(row, 0, Cell(r.home));
    zapssg_->setItem(row, 1, Cell(r.away));
    auto* score = Cell(r.score, true);
    if (r.watched) {
      score->setBackground(kWatched);
      score->setToolTip(QStringLiteral("Tento zápas budete sledovat."));
    }
    zapssg_->setItem(row, 2, score);
    numbers << QString::number(k + 1) + QStringLiteral(".");
  }
  zapssg_->setVerticalHeaderLabels(numbers);
  zapssg_->selectRow(view.selected);
}

// Fills both small grids for group kvskupina_. Each fixture has three strings: home and away,
// joined with a dash, and the result in the second column.
void Treprezf::FillGroup() {
  const QualificationGroupView view = BuildQualificationGroup(g_, kvskupina_);
  skupl_->setText(Q(view.label));
  kvzaps_->clearContents();
  kvzaps_->setRowCount(static_cast<int>(view.fixtures.size()));
  for (size_t k = 0; k < view.fixtures.size(); ++k) {
    const auto& f = view.fixtures[k];
    kvzaps_->setItem(static_cast<int>(k), 0, Cell(f[0] + " – " + f[1]));
    kvzaps_->setItem(static_cast<int>(k), 1, Cell(f[2], true));
  }
  kvtabs_->clearContents();
  kvtabs_->setRowCount(static_cast<int>(view.table.size()));
  for (size_t k = 0; k < view.table.size(); ++k) {
    for (int c = 0; c < 4; ++c) {
      // Column 1 holds the team name and is left-aligned; place, points and score are centred.
      auto* item = Cell(view.table[k][static_cast<size_t>(c)], c != 1);
      // Rows are tinted by position. For example, with qualifying_rows at 2, the first two places
      // are tinted and the third is not.
      if (static_cast<int>(k) < view.qualifying_rows) item->setBackground(kQualifying);
      kvtabs_->setItem(static_cast<int>(k), c, item);
    }
  }
}

// The group number stays between 1 and the group count. With 8 groups, "next" from group 8 stays
// at 8 and "previous" from group 1 stays at 1. With no groups, nothing changes.
void Treprezf::StepGroup(int step) {
  const int groups = g_.repre.pocetskupin;
  if (groups < 1) return;
  kvskupina_ = std::clamp(kvskupina_ + step, 1, groups);
  FillGroup();
}

// row_ is stored even when it is out of range, and the status label is hidden first. A row without
// a score hides the button. A played row offers "Ukázat" to view the match. Otherwise
// ShowWatchState sets up the button and label for watching.
void Treprezf::ChooseRow(int row) {
  const NationalFixturesView view = BuildNationalFixtures(g_);
  row_ = row;
  stavl_->hide();
  if (row < 0 || row >= static_cast<int>(view.rows.size()) ||
      view.rows[static_cast<size_t>(row)].score.empty()) {
    ukazatb_->hide();
    return;
  }
  if (view.rows[static_cast<size_t>(row)].played) {
    ukazatb_->SetPicture(archives::kButtons, "b_ukazat.gif", QStringLiteral("Ukázat"));
    ukazatb_->show();
    return;
  }
  ShowWatchState(*ukazatb_, *stavl_, view.rows[static_cast<size_t>(row)].watched);
}

// Rows count from 0 but matches count from 1, so row 0 is match 1.
void Treprezf::Show() {
  if (row_ < 0) return;
  const int row = row_;
  // If the match has a stored record, it is placed in the engine with its round and the details
  // screen opens. Otherwise the click toggles watching.
  if (const std::optional<Tzapas> match = NationalMatchRecord(g_, row + 1)) {
    g_.engine.prohlizenyzapas = *match;
    g_.engine.detailkolo = row + 1;
    ShowStoredMatch(source(), g_, kNationalMatchesKey, this);
    return;
  }
  // After the toggle, the grid is refilled and ChooseRow runs again for the same row, so the gold
  // mark, the button and the label all show the new watch state.
  ToggleNationalWatch(g_, row + 1);
  Fill();
  zapssg_->clearSelection();
  ChooseRow(row);
}

}  // namespace dux
