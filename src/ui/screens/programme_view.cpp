// The season programme view.
#include "ui/screens/programme_view.h"

#include <QHeaderView>

#include "model/picture_archive.h"
#include "ui/kit/look.h"

namespace dux {

Trozpisf::Trozpisf(const PictureSource& source, const Game& g, const SeasonProgramme& programme,
                   QWidget* parent)
    : GameScreen(source, QStringLiteral("program"), parent) {
  SetBackground(archives::kScreens, "program.jpg");
  SetCaption(QStringLiteral("Program sezóny"));
  grid_ = new QTableWidget(this);
  grid_->setGeometry(120, kContentTop, 560, 544 - kContentTop);
  StyleGrid(*grid_);
  grid_->setColumnCount(3);
  grid_->setHorizontalHeaderLabels(
      {QStringLiteral("Týden"), QStringLiteral("Druh utkání"), QStringLiteral("Kolo")});
  grid_->setColumnWidth(0, 60);
  grid_->setColumnWidth(1, 280);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setRowCount(static_cast<int>(programme.rows.size()));
  for (size_t w = 0; w < programme.rows.size(); ++w) {
    const int row = static_cast<int>(w);
    auto* week = new QTableWidgetItem(QString::number(row + 1) + QStringLiteral("."));
    week->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->setItem(row, 0, week);
    grid_->setItem(row, 1, new QTableWidgetItem(Q(programme.rows[w].druh)));
    grid_->setItem(row, 2, new QTableWidgetItem(Q(programme.rows[w].kolo)));
  }
  const int current =
      std::clamp<int>(g.pozice, 1, std::max<int>(1, static_cast<int>(programme.rows.size()))) - 1;
  if (!programme.rows.empty()) {
    grid_->selectRow(current);
    grid_->scrollToItem(grid_->item(current, 0), QAbstractItemView::PositionAtCenter);
  }
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(680 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Trozpisf::CloseScreen);
}

}  // namespace dux
