// The season programme view.
#include "ui/screens/programme_view.h"

#include <QHeaderView>

#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "views/club_matches.h"
#include "views/programme.h"

namespace dux {

Trozpisf::Trozpisf(const PictureSource& source, const Game& g, const SeasonProgramme& programme,
                   QWidget* parent)
    : GameScreen(source, QStringLiteral("program"), parent) {
  SetBackground(archives::kScreens, "program.jpg");
  SetCaption(QStringLiteral("Program sezóny"));
  grid_ = new QTableWidget(this);
  StyleGrid(*grid_);
  grid_->setGeometry(40, kContentTop, 720, 544 - kContentTop);
  grid_->setColumnCount(5);
  grid_->setHorizontalHeaderLabels({QStringLiteral("Týden"), QStringLiteral("Druh utkání"),
                                    QStringLiteral("Kolo"), QStringLiteral("Soupeř"),
                                    QStringLiteral("Kde")});
  grid_->setColumnWidth(0, 56);
  grid_->setColumnWidth(1, 190);
  grid_->setColumnWidth(2, 150);
  grid_->setColumnWidth(3, 200);
  // The venue column takes whatever width remains.
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // `matches` is indexed with the same `w` as the programme rows, so it needs one entry per row.
  const std::vector<ProgrammeMatch> matches = ProgrammeMatches(g, programme);
  grid_->setRowCount(static_cast<int>(programme.rows.size()));
  for (size_t w = 0; w < programme.rows.size(); ++w) {
    const int row = static_cast<int>(w);
    // Weeks are shown 1-based, like "1.".
    auto* week = new QTableWidgetItem(QString::number(row + 1) + QStringLiteral("."));
    week->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->setItem(row, 0, week);
    grid_->setItem(row, 1, new QTableWidgetItem(Q(programme.rows[w].druh)));
    grid_->setItem(row, 2, new QTableWidgetItem(Q(programme.rows[w].kolo)));
    grid_->setItem(row, 3, new QTableWidgetItem(Q(matches[w].opponent)));
    grid_->setItem(row, 4, new QTableWidgetItem(Q(matches[w].venue)));
    // The whole season stays listed; weeks without the user's club are greyed.
    if (!ConcernsUserClub(g, programme.rows[w])) {
      for (int c = 0; c < 5; ++c) {
        grid_->item(row, c)->setForeground(QColor(0x8a, 0x84, 0x74));
        grid_->item(row, c)->setToolTip(QStringLiteral("Váš klub v této soutěži nehraje."));
      }
    }
  }
  // Clamps the 1-based `pozice` into the programme and converts it to a row. For example, 0 gives
  // row 0, and 60 with 52 weeks gives row 51. The inner max keeps the clamp bounds ordered when
  // there are no rows.
  const int current =
      std::clamp<int>(g.pozice, 1, std::max<int>(1, static_cast<int>(programme.rows.size()))) - 1;
  // With no rows there is nothing to select or scroll to.
  if (!programme.rows.empty()) {
    grid_->selectRow(current);
    grid_->scrollToItem(grid_->item(current, 0), QAbstractItemView::PositionAtCenter);
  }
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(760 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Trozpisf::CloseScreen);
}

}  // namespace dux
