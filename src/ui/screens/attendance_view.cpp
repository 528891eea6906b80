// The attendance view.
#include "ui/screens/attendance_view.h"

#include <QHeaderView>
#include <QLabel>

#include "model/display_text.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "views/league_tables.h"

namespace dux {

Tnavf::Tnavf(const PictureSource& source, const Game& g, QWidget* parent)
    : GameScreen(source, QStringLiteral("navstevnost"), parent) {
  SetBackground(archives::kScreens, "prehled.jpg");
  SetCaption(Q(g.aktliga.nazevligy.str() + " – Návštěvnost"));
  auto* iliga = new QLabel(this);
  // The caption picture is keyed by the first six characters of the league key; a shorter key is
  // used whole. A null image hides the label.
  const QImage picture =
      TryPicture(source, archives::kCaptions, "i_" + g.aktliga.klic.str().substr(0, 6) + ".jpg");
  if (!picture.isNull()) {
    iliga->setPixmap(QPixmap::fromImage(picture));
    iliga->setGeometry(40, kContentTop + 4, picture.width(), picture.height());
  } else {
    iliga->hide();
  }
  const std::vector<AttendanceRow> rows = AttendanceRows(g);
  grid_ = new QTableWidget(this);
  StyleGrid(*grid_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setColumnCount(7);
  grid_->setHorizontalHeaderLabels({"M", QStringLiteral("Tým"), QStringLiteral("Průměr"),
                                    QStringLiteral("Největší"), QStringLiteral("S týmem"),
                                    QStringLiteral("Nejmenší"), QStringLiteral("S týmem")});
  // The widths sum to 726, plus 4 for the frame, giving a grid 730 wide.
  const int widths[] = {36, 150, 80, 80, 150, 80, 150};
  int width = 4;
  for (int c = 0; c < 7; ++c) {
    grid_->setColumnWidth(c, widths[c]);
    width += widths[c];
  }
  const int count = static_cast<int>(rows.size());
  grid_->setRowCount(count);
  int user = -1;
  for (int r = 0; r < count; ++r) {
    const AttendanceRow& row = rows[static_cast<size_t>(r)];
    // The rank is the row's position in the order AttendanceRows returns.
    const QStringList cells = {QString::number(r + 1) + ".", Q(row.club),
                               Q(FormatMoney(row.average)),  Q(FormatMoney(row.highest)),
                               Q(row.highest_against),       Q(FormatMoney(row.lowest)),
                               Q(row.lowest_against)};
    for (int c = 0; c < 7; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      // The rank, average, highest and lowest columns are right-aligned; the club and opponent
      // columns stay left.
      const bool number = c == 0 || c == 2 || c == 3 || c == 5;
      item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      grid_->setItem(r, c, item);
    }
    // If more than one row is marked as the user's, the last one is selected.
    if (row.user) user = r;
  }
  // The height is the header plus 21 px per row plus 4, capped at 395 px (from y 150 down to 545).
  // For example, a 24 px header and 18 rows give 406. The grid is then cut to 395, and 18 px are
  // added to the width for the scroll bar, making it 748.
  const int full = grid_->horizontalHeader()->height() + count * 21 + 4;
  const int height = std::min(full, 545 - 150);
  if (full > height) width += 18;
  // The grid is centred horizontally in the game area and starts at y 150.
  grid_->setGeometry((kGameWidth - width) / 2, 150, width, height);
  if (user >= 0) grid_->selectRow(user);
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  // The back button's right edge is aligned to x 760.
  zpetb->move(760 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tnavf::CloseScreen);
}

}  // namespace dux
