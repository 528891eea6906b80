// The club-matches view.
#include "ui/screens/club_matches_view.h"

#include <QHeaderView>

#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "week/club_matches.h"

namespace dux {

Tzapsf::Tzapsf(const PictureSource& source, const Game& g, int slot, QWidget* parent)
    : GameScreen(source, QStringLiteral("zapasy_tymu"), parent) {
  SetBackground(archives::kScreens, "zapasy.jpg");
  const ClubMatches matches = ClubMatchRows(g, slot);
  SetCaption(Q(matches.caption));
  grid_ = new QTableWidget(this);
  StyleGrid(*grid_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setColumnCount(7);
  grid_->setHorizontalHeaderLabels({QStringLiteral("Soupeř"), "K", "Kde", "V", "K", "Kde", "V"});
  const int widths[] = {200, 50, 70, 60, 50, 70, 60};
  int width = 4;
  for (int c = 0; c < 7; ++c) {
    grid_->setColumnWidth(c, widths[c]);
    width += widths[c];
  }
  const int count = static_cast<int>(matches.rows.size());
  grid_->setRowCount(count);
  for (int r = 0; r < count; ++r) {
    const ClubMatchRow& row = matches.rows[static_cast<size_t>(r)];
    const QStringList cells = {
        Q(row.opponent),     QString::number(row.first.round) + ".",  Q(row.first.venue),
        Q(row.first.result), QString::number(row.second.round) + ".", Q(row.second.venue),
        Q(row.second.result)};
    for (int c = 0; c < 7; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignCenter) | Qt::AlignVCenter);
      grid_->setItem(r, c, item);
    }
  }
  const int full = grid_->horizontalHeader()->height() + count * 21 + 4;
  const int height = std::min(full, 545 - kContentTop - 10);
  if (full > height) width += 18;
  grid_->setGeometry((kGameWidth - width) / 2, kContentTop + 10, width, height);
  if (matches.selected >= 1) grid_->selectRow(matches.selected - 1);
  // The archived matches open here once the match details window is part of the game.
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(760 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tzapsf::CloseScreen);
}

}  // namespace dux
