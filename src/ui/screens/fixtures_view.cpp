// The fixtures view of the league.
#include "ui/screens/fixtures_view.h"

#include <QHeaderView>

#include "frontend/frontend.h"
#include "model/lineup_mode.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/screens/lineup_screen.h"
#include "ui/screens/match_details_view.h"
#include "views/hub.h"

namespace dux {
namespace {

// The index of the score column: a click there toggles the watch mark on an unplayed match or
// opens the stored details of a played one, while a click on a team cell shows that club's squad.
constexpr int kScoreColumn = 2;
// Set after the user-row colour in Fill, so the gold wins on a watched score cell of the user's
// own match.
const QColor kWatched{0xe3, 0xb2, 0x3c};
const QColor kUserRow{0xc9, 0xd9, 0xef};

}  // namespace

Trozlosf::Trozlosf(const PictureSource& source, Game& g, bool results, bool continue_button,
                   QWidget* parent)
    : GameScreen(source, results ? QStringLiteral("vysledky") : QStringLiteral("rozlosovani"),
                 parent),
      g_(g) {
  SetBackground(archives::kScreens, "prehled.jpg");
  // The first round shown; the arrows and StepRound move rozloskolo_ afterwards.
  rozloskolo_ = FixturesOpeningRound(g, results);

  auto* iliga = new QLabel(this);
  const std::string klic = g.aktliga.klic.str();
  // The caption picture key is "i_" plus at most the first six characters of the league key; if
  // the picture is missing, the label is hidden.
  const QImage league = TryPicture(source, archives::kCaptions, "i_" + klic.substr(0, 6) + ".jpg");
  if (!league.isNull()) {
    iliga->setPixmap(QPixmap::fromImage(league));
    iliga->setGeometry(60, kContentTop + 4, league.width(), league.height());
  } else {
    iliga->hide();
  }

  auto* left =
      new PictureButton(source, archives::kInterface, "sipka_left.gif", QStringLiteral("◀"), this);
  auto* right =
      new PictureButton(source, archives::kInterface, "sipka_right.gif", QStringLiteral("▶"), this);
  // A text fallback button gets a fixed 30×26 size so both arrows line up.
  if (!left->has_picture()) left->resize(30, 26);
  if (!right->has_picture()) right->resize(30, 26);
  left->move(700, kContentTop + 12);
  right->move(740, kContentTop + 12);
  connect(left, &PictureButton::clicked, this, [this] { StepRound(-1); });
  connect(right, &PictureButton::clicked, this, [this] { StepRound(+1); });

  zapssg_ = new QTableWidget(this);
  zapssg_->setGeometry(60, 130, 680, 322);
  StyleGrid(*zapssg_);
  zapssg_->setAlternatingRowColors(false);
  zapssg_->verticalHeader()->setDefaultSectionSize(25);
  zapssg_->setFont(look::GameFont(13));
  zapssg_->setColumnCount(3);
  zapssg_->setHorizontalHeaderLabels(
      {QStringLiteral("Domácí tým"), QStringLiteral("Hostující tým"), QStringLiteral("V")});
  zapssg_->setColumnWidth(0, 290);
  zapssg_->setColumnWidth(1, 290);
  zapssg_->horizontalHeader()->setStretchLastSection(true);
  zapssg_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Single cells rather than rows are selected, since the clicked column decides what the button
  // does.
  zapssg_->setSelectionBehavior(QAbstractItemView::SelectItems);
  connect(zapssg_, &QTableWidget::cellClicked, this, &Trozlosf::ChooseCell);

  legend_ = new QLabel(this);
  legend_->setGeometry(60, 456, 680, 40);
  legend_->setWordWrap(true);
  legend_->setFont(look::GameFont(11));
  legend_->setStyleSheet(
      QStringLiteral("color: #1b2430; background: rgba(244,239,223,210); padding: 3px;"));
  legend_->setText(QStringLiteral(
      "Zlatě označené zápasy budete sledovat. Klikněte na výsledek nehraného zápasu a "
      "tlačítkem změňte sledování; klikněte na tým a tlačítkem ukažte jeho soupisku."));

  ukazatb_ =
      new PictureButton(source, archives::kButtons, "b_ukazat.gif", QStringLiteral("Ukázat"), this);
  ukazatb_->move(60, 555);
  // Stays hidden until a cell is chosen.
  ukazatb_->hide();
  // The button names what it will do; the match's state is written beside it.
  stavl_ = WatchStateLabel(this, *ukazatb_);
  connect(ukazatb_, &PictureButton::clicked, this, &Trozlosf::Show);

  auto* zpetb = new PictureButton(
      source, archives::kButtons, continue_button ? "b_pokracovat.gif" : "b_zpet.gif",
      continue_button ? QStringLiteral("Pokračovat") : QStringLiteral("Zpět"), this);
  zpetb->move(740 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Trozlosf::CloseScreen);

  Fill();
}

// Rebuilds the grid for rozloskolo_ and resets the chosen cell and the button, so after any refill
// a cell must be chosen again.
void Trozlosf::Fill() {
  SetCaption(Q(FixturesCaption(g_, rozloskolo_)));
  const std::vector<FixtureRow> rows = FixtureRows(g_, rozloskolo_);
  zapssg_->clearContents();
  zapssg_->setRowCount(static_cast<int>(rows.size()));
  int user_row = -1;
  int user_column = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    const FixtureRow& r = rows[k];
    const int row = static_cast<int>(k);
    const QStringList cells = {Q(r.home_name), Q(r.away_name), Q(r.score)};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c == kScoreColumn) item->setTextAlignment(Qt::AlignCenter);
      // The user's match is tinted across all three cells.
      if (r.user) item->setBackground(kUserRow);
      if (c == kScoreColumn && r.watched) {
        item->setBackground(kWatched);
        item->setFont(look::GameFont(13, true));
        item->setToolTip(QStringLiteral("Tento zápas budete sledovat."));
      }
      zapssg_->setItem(row, c, item);
    }
    if (r.user) {
      user_row = row;
      // Places the current cell on the user's own team, home or away.
      user_column = r.home == g_.vastym ? 0 : 1;
    }
  }
  // This does not emit cellClicked, so row_ stays -1 and the button stays hidden.
  if (user_row >= 0) zapssg_->setCurrentCell(user_row, user_column);
  row_ = -1;
  column_ = -1;
  ukazatb_->hide();
  stavl_->hide();
}

void Trozlosf::StepRound(int step) {
  // Qualified so that the free function is called rather than this member.
  rozloskolo_ = dux::StepRound(g_, rozloskolo_, step);
  Fill();
}

void Trozlosf::ChooseCell(int row, int column) {
  row_ = row;
  column_ = column;
  UpdateButton();
}

void Trozlosf::UpdateButton() {
  // The rows are fetched again so that the chosen row is checked against the round as it is now.
  const std::vector<FixtureRow> rows = FixtureRows(g_, rozloskolo_);
  if (row_ < 0 || row_ >= static_cast<int>(rows.size())) {
    ukazatb_->hide();
    return;
  }
  const FixtureRow& r = rows[static_cast<size_t>(row_)];
  ukazatb_->show();
  stavl_->hide();
  // A score cell of a round not yet played (rozloskolo_ >= g_.kolo) turns the button into a watch
  // toggle.
  if (column_ == kScoreColumn && rozloskolo_ >= g_.kolo) {
    stavl_->show();
    // Matches that are always watched cannot be toggled, so only the note is shown.
    if (r.always_watched) {
      ukazatb_->hide();
      stavl_->setText(QStringLiteral("Své zápasy sledujete vždy."));
      return;
    }
    ShowWatchState(*ukazatb_, *stavl_, r.watched);
    return;
  }
  // Any other cell puts the show picture and caption back on the button.
  ukazatb_->SetPicture(archives::kButtons, "b_ukazat.gif", QStringLiteral("Ukázat"));
}

void Trozlosf::Show() {
  const std::vector<FixtureRow> rows = FixtureRows(g_, rozloskolo_);
  if (row_ < 0 || row_ >= static_cast<int>(rows.size())) return;
  const FixtureRow& r = rows[static_cast<size_t>(row_)];
  if (column_ == kScoreColumn) {
    if (rozloskolo_ < g_.kolo) {
      // A played match is looked up by its home team and round.
      g_.engine.detailtym = r.home;
      g_.engine.detailkolo = rozloskolo_;
      ShowStoredMatch(source(), g_, "", this);
      return;
    }
    // The row is saved because Fill resets row_ to -1; ToggleWatch takes the 1-based match number,
    // so the first row is match 1.
    const int row = row_;
    ToggleWatch(g_, rozloskolo_, row_ + 1);
    Fill();
    // Without a selection over it the new mark shows at once; the button keeps to the match.
    zapssg_->clearSelection();
    ChooseCell(row, kScoreColumn);
    return;
  }
  // A team cell opens that club's squad, in own-club mode for the user's team and league mode for
  // any other.
  const int slot = column_ == 0 ? r.home : r.away;
  OpenLineupScreen(source(), g_, g_.tymy[slot],
                   slot == g_.vastym ? kLineupOwnClub : kLineupLeagueClubInPlace,
                   g_.aktliga.klic.str(), this);
  // Refills afterwards, which also clears the chosen cell.
  Fill();
}

}  // namespace dux
