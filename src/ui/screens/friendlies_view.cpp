// The friendlies screen.
#include "ui/screens/friendlies_view.h"

#include <QHeaderView>

#include "competitions/friendlies.h"
#include "frontend/frontend.h"
#include "model/competition_key.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/screens/match_details_view.h"
#include "ui/screens/other_clubs.h"
#include "views/national_views.h"

namespace dux {
namespace {

// Background of the rows whose action is kArrange, which are the dates the legend calls blue and
// open to arrange.
const QColor kOpenRow{0xc9, 0xd9, 0xef};

}  // namespace

// The grid, legend and buttons are built first. Fill then loads the dates, and the current
// friendly date is preselected so its action button shows at once.
Tpratelf::Tpratelf(const PictureSource& source, Game& g, QWidget* parent)
    : GameScreen(source, QStringLiteral("pratelske"), parent), g_(g) {
  SetBackground(archives::kScreens, "prehled.jpg");
  SetCaption(QStringLiteral("Přátelská utkání"));

  pratelsg_ = new QTableWidget(this);
  pratelsg_->setGeometry(60, 130, 680, 290);
  StyleGrid(*pratelsg_);
  pratelsg_->setFont(look::GameFont(13));
  pratelsg_->setColumnCount(3);
  pratelsg_->setHorizontalHeaderLabels(
      {QStringLiteral("Soupeř"), QStringLiteral("Kde"), QStringLiteral("V")});
  pratelsg_->setColumnWidth(0, 420);
  pratelsg_->setColumnWidth(1, 130);
  pratelsg_->horizontalHeader()->setStretchLastSection(true);
  pratelsg_->verticalHeader()->setDefaultSectionSize(25);
  pratelsg_->setSelectionBehavior(QAbstractItemView::SelectRows);
  pratelsg_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The column is ignored: any cell selects its whole date.
  connect(pratelsg_, &QTableWidget::cellClicked, this, [this](int row, int) { ChooseDate(row); });

  auto* legend = new QLabel(this);
  legend->setGeometry(60, 430, 680, 44);
  legend->setWordWrap(true);
  legend->setFont(look::GameFont(11));
  legend->setStyleSheet(
      QStringLiteral("color: #1b2430; background: rgba(244,239,223,210); padding: 3px;"));
  legend->setText(QStringLiteral(
      "Modře označené termíny jsou volné k domluvení. Vyberte termín a tlačítkem domluvte "
      "soupeře nebo zrušte domluvený zápas. Termíny 6 až 10 se otevřou v polovině sezóny."));

  dzub_ = new PictureButton(source, archives::kButtons, "b_domluvit.gif",
                            QStringLiteral("Domluvit"), this);
  dzub_->move(60, 555);
  // Hidden until ChooseDate lands on a row whose action needs the button.
  dzub_->hide();
  connect(dzub_, &PictureButton::clicked, this, &Tpratelf::Act);

  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(740 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tpratelf::CloseScreen);

  Fill();
  // CurrentFriendlyDate is 1-based and rows are 0-based, so date 3 selects row 2. A value outside
  // the rows just leaves the button hidden.
  ChooseDate(CurrentFriendlyDate(g) - 1);
}

// Row k holds date k + 1 and is labelled "k+1." in the vertical header. A kArrange row is tinted
// across all three cells.
void Tpratelf::Fill() {
  const std::vector<FriendlyRow> rows = FriendlyRows(g_);
  pratelsg_->clearContents();
  // clearContents keeps the row count, so setRowCount then makes it match the number of rows
  // FriendlyRows returns.
  pratelsg_->setRowCount(static_cast<int>(rows.size()));
  QStringList dates;
  for (size_t k = 0; k < rows.size(); ++k) {
    const FriendlyRow& r = rows[k];
    const QStringList cells = {Q(r.opponent), Q(r.venue), Q(r.score)};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c > 0) item->setTextAlignment(Qt::AlignCenter);
      if (r.action == FriendlyAction::kArrange) item->setBackground(kOpenRow);
      pratelsg_->setItem(static_cast<int>(k), c, item);
    }
    dates << QString::number(k + 1) + QStringLiteral(".");
  }
  pratelsg_->setVerticalHeaderLabels(dates);
}

// The rows are fetched again on each call, so the button follows the game's current state. An
// out-of-range row hides the button but leaves row_ unchanged.
void Tpratelf::ChooseDate(int row) {
  const std::vector<FriendlyRow> rows = FriendlyRows(g_);
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    dzub_->hide();
    return;
  }
  row_ = row;
  pratelsg_->selectRow(row);
  // One button serves every action, with its picture and caption swapped. kNone hides it, as a
  // played date has nothing to do.
  switch (rows[static_cast<size_t>(row)].action) {
    case FriendlyAction::kArrange:
      dzub_->SetPicture(archives::kButtons, "b_domluvit.gif", QStringLiteral("Domluvit"));
      dzub_->show();
      break;
    case FriendlyAction::kCancel:
      dzub_->SetPicture(archives::kButtons, "b_zrusit.gif", QStringLiteral("Zrušit"));
      dzub_->show();
      break;
    case FriendlyAction::kShow:
      dzub_->SetPicture(archives::kButtons, "b_ukazat.gif", QStringLiteral("Ukázat"));
      dzub_->show();
      break;
    case FriendlyAction::kNone:
      dzub_->hide();
      break;
  }
}

// Acts on the action row_ has at this moment, after a fresh FriendlyRows. The date is row_ + 1.
void Tpratelf::Act() {
  const std::vector<FriendlyRow> rows = FriendlyRows(g_);
  if (row_ < 0 || row_ >= static_cast<int>(rows.size())) return;
  const int date = row_ + 1;
  if (rows[static_cast<size_t>(row_)].action == FriendlyAction::kCancel) {
    // The match is cancelled only on "Ano". Any other answer leaves it standing.
    if (g_.frontend->MessageDialog("Zrušit zápas", "Opravdu chcete zrušit toto přátelské utkání?",
                                   "Ano", "", "Ne") == "Ano") {
      CancelFriendly(g_, date);
    }
  } else if (rows[static_cast<size_t>(row_)].action == FriendlyAction::kArrange) {
    // Opens the other clubs' view modally for this date, where the opponent is arranged; exec
    // blocks until that view closes.
    Tjinetymyf view(source(), g_, this, date);
    view.exec();
  } else if (rows[static_cast<size_t>(row_)].action == FriendlyAction::kShow) {
    // Only when a stored record of the user's own match (vastym) exists for the date: it is copied
    // into the engine with detailkolo set to the date before ShowStoredMatch reads them.
    if (const std::optional<Tzapas> match = FriendlyMatchRecord(g_, date, g_.vastym)) {
      g_.engine.prohlizenyzapas = *match;
      g_.engine.detailkolo = date;
      ShowStoredMatch(source(), g_, kFriendliesKey, this);
    }
  }
  // After every branch the grid is rebuilt and the same date reselected, so tint and button
  // reflect an arranged, cancelled or unchanged date.
  Fill();
  ChooseDate(date - 1);
}

}  // namespace dux
