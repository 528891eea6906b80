// The club-matches view.
#include "ui/screens/club_matches_view.h"

#include <QHeaderView>
#include <QLabel>

#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/screens/match_details_view.h"
#include "views/club_matches.h"

namespace dux {

// The grid shows the opponent first, then the round, venue and result of the first half, then the
// same three columns for the second half.
Tzapsf::Tzapsf(const PictureSource& source, Game& g, int slot, QWidget* parent)
    : GameScreen(source, QStringLiteral("zapasy_tymu"), parent), g_(g), slot_(slot) {
  SetBackground(archives::kScreens, "zapasy.jpg");
  const ClubMatches matches = ClubMatchRows(g, slot);
  SetCaption(Q(matches.caption));
  grid_ = new QTableWidget(this);
  StyleGrid(*grid_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setColumnCount(7);
  grid_->setHorizontalHeaderLabels({QStringLiteral("Soupeř"), "K", "Kde", "V", "K", "Kde", "V"});
  // The column widths add up to 560, and the 4 already in `width` covers the frame, giving 564.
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
  // Each row takes 21 pixels. The height is capped so the grid ends 10 pixels above 545 and stays
  // clear of the buttons at 555.
  const int full = grid_->horizontalHeader()->height() + count * 21 + 4;
  const int height = std::min(full, 545 - kContentTop - 10);
  // When the cap cuts rows off, the grid scrolls, so 18 pixels are added to the width to make room
  // for the scroll bar.
  if (full > height) width += 18;
  // The grid is centred across the game width.
  grid_->setGeometry((kGameWidth - width) / 2, kContentTop + 10, width, height);
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) { ChooseRow(row); });
  cast1b_ = new PictureButton(source, archives::kButtons, "b_cast1.gif",
                              QStringLiteral("1. polovina"), this);
  cast1b_->setToolTip(QStringLiteral("Ukázat zápas vybraného soupeře z první poloviny sezóny"));
  cast1b_->move(40, 555);
  cast2b_ = new PictureButton(source, archives::kButtons, "b_cast2.gif",
                              QStringLiteral("2. polovina"), this);
  cast2b_->setToolTip(QStringLiteral("Ukázat zápas vybraného soupeře z druhé poloviny sezóny"));
  cast2b_->move(cast1b_->x() + cast1b_->width() + 12, 555);
  connect(cast1b_, &PictureButton::clicked, this, [this] { ShowMatch(1); });
  connect(cast2b_, &PictureButton::clicked, this, [this] { ShowMatch(2); });
  auto* hint = new QLabel(
      QStringLiteral("Klikněte na soupeře a tlačítkem ukažte odehraný zápas první nebo druhé "
                     "poloviny sezóny."),
      this);
  hint->setFont(look::GameFont(11));
  hint->setWordWrap(true);
  hint->setStyleSheet(
      QStringLiteral("color: #1b2430; background: rgba(244,239,223,210); padding: 3px;"));
  hint->setGeometry(cast2b_->x() + cast2b_->width() + 12, 553, 300, 36);
  // `matches.selected` counts from 1. A value of 0 becomes −1, which leaves no row chosen and both
  // half buttons hidden.
  ChooseRow(matches.selected - 1);
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(760 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tzapsf::CloseScreen);
}

// The rows are rebuilt from the game on each call instead of being kept. A row outside the list
// becomes −1.
void Tzapsf::ChooseRow(int row) {
  const ClubMatches matches = ClubMatchRows(g_, slot_);
  row_ = row >= 0 && row < static_cast<int>(matches.rows.size()) ? row : -1;
  if (row_ >= 0) grid_->selectRow(row_);
  const ClubMatchRow* chosen = row_ >= 0 ? &matches.rows[static_cast<size_t>(row_)] : nullptr;
  // Each half's button is shown only when a row is chosen and that half's match has been played.
  cast1b_->setVisible(chosen != nullptr && chosen->first.played);
  cast2b_->setVisible(chosen != nullptr && chosen->second.played);
}

void Tzapsf::ShowMatch(int half) {
  const ClubMatches matches = ClubMatchRows(g_, slot_);
  // The row and the played flag are checked again against freshly built rows before anything is
  // opened.
  if (row_ < 0 || row_ >= static_cast<int>(matches.rows.size())) return;
  const ClubMatchRow& row = matches.rows[static_cast<size_t>(row_)];
  const ClubMatchHalf& match = half == 1 ? row.first : row.second;
  if (!match.played) return;
  // The club's own entry of the league archive holds the match, as the home club's does.
  g_.engine.detailtym = slot_;
  g_.engine.detailkolo = match.round;
  ShowStoredMatch(source(), g_, "", this);
}

}  // namespace dux
