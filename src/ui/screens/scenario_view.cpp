// The scenario view.
#include "ui/screens/scenario_view.h"

#include <QHeaderView>
#include <QPainter>

#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"
#include "week/scenario_goals.h"

namespace dux {
namespace {

// Builds a read-only text panel at a fixed place. It wraps long text, aligns it top-left, and sits
// on a translucent paper fill with a navy border, in the game's typeface at `size` pixels.
QLabel* Memo(QWidget* parent, const QRect& place, int size) {
  auto* memo = new QLabel(parent);
  memo->setGeometry(place);
  memo->setWordWrap(true);
  memo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  memo->setFont(look::GameFont(size));
  memo->setStyleSheet(
      QStringLiteral("QLabel { background: rgba(244,239,223,235); color: #1b2430; border: 2px "
                     "solid #1f314d; padding: 8px; }"));
  return memo;
}

// A goal's mark where the game's data has no picture: a tick or an empty box.
QImage PaintedMark(bool reached, bool selected) {
  // The mark is 16×16, the icon size the grid is given. Its fill matches the row beneath it, navy
  // when the row is selected and white otherwise, so the mark blends into its row.
  QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
  img.fill(selected ? look::kNavy : look::kWhite);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(reached ? QColor(40, 140, 60) : QColor(120, 120, 120), 2));
  p.drawRect(2, 2, 12, 12);
  // Only a reached goal gets the tick inside the box; an open or failed goal keeps an empty grey
  // box.
  if (reached) p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(7, 11), QPointF(12, 4)}));
  return img;
}

}  // namespace

// Everything is read from the game once, here. Nothing is refreshed later, so the view shows the
// scenario and its goals as they stood when the window opened.
Tsfc::Tsfc(const PictureSource& source, const Game& g, QWidget* parent)
    : GameScreen(source, QStringLiteral("scenar"), parent) {
  const Tscenar& s = g.scenar;
  SetBackground(archives::kScreens, "scenare2.jpg");
  SetCaption(QStringLiteral("Scénář: ") + Q(s.nazev.str()));

  image1_ = new QLabel(this);
  image1_->setGeometry(16, kContentTop + 8, 200, 150);
  image1_->setAlignment(Qt::AlignCenter);
  // A missing picture gives a null image, and the label is then left without a visible picture.
  const QImage picture = TryPicture(source, archives::kScenario, s.klic.str() + ".gif");
  image1_->setPixmap(
      QPixmap::fromImage(picture.scaled(200, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

  // The texts of each memo are joined as they stand: the pieces carry their own spaces.
  QString popis, doplnek;
  // The texts are indexed from 1. The count is clamped to 0..kMaxScenarioTexts, so a count of 0 or
  // below gives an empty memo and a count above the limit is cut to it. Example: pocetpopisu = 3
  // joins popis[1], popis[2] and popis[3].
  for (int i = 1; i <= std::clamp<int>(s.pocetpopisu, 0, kMaxScenarioTexts); ++i)
    popis += Q(s.popis[i].str());
  for (int i = 1; i <= std::clamp<int>(s.pocetdoplnku, 0, kMaxScenarioTexts); ++i)
    doplnek += Q(s.doplnek[i].str());
  memo1_ = Memo(this, QRect(228, kContentTop + 8, 556, 150), 13);
  memo1_->setText(popis);
  memo2_ = Memo(this, QRect(16, kContentTop + 168, 768, 74), 12);
  memo2_->setText(doplnek);

  sg_ = new QTableWidget(this);
  // The grid runs from just below the second memo down to y 540, which leaves room for the back
  // button at y 556.
  sg_->setGeometry(16, kContentTop + 252, 768, 540 - (kContentTop + 252));
  StyleGrid(*sg_);
  sg_->setColumnCount(5);
  sg_->setHorizontalHeaderLabels({QString(), QStringLiteral("Cíl"), QStringLiteral("Sezóny"),
                                  QStringLiteral("Skupina"), QStringLiteral("Stav")});
  sg_->setColumnWidth(0, 30);
  sg_->setColumnWidth(1, 380);
  sg_->setColumnWidth(2, 130);
  sg_->setColumnWidth(3, 80);
  sg_->horizontalHeader()->setStretchLastSection(true);
  sg_->verticalHeader()->setDefaultSectionSize(26);
  sg_->setSelectionBehavior(QAbstractItemView::SelectRows);
  sg_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The view changes nothing: the grid takes no keyboard focus, Tab goes to the back button.
  sg_->setFocusPolicy(Qt::NoFocus);
  // reached_ gets one entry per row, in row order, so MarkRows can index it by row number. It must
  // be filled before the first MarkRows call below.
  const std::vector<GoalRow> rows = ScenarioGoalRows(g);
  sg_->setRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    const GoalRow& row = rows[r];
    const int at = static_cast<int>(r);
    reached_.push_back(row.stav == GoalState::kReached);
    sg_->setItem(at, 0, new QTableWidgetItem);
    sg_->setItem(at, 1, new QTableWidgetItem(Q(row.nazev)));
    sg_->setItem(at, 2, new QTableWidgetItem(Q(row.sezony)));
    auto* group = new QTableWidgetItem(Q(row.skupina));
    group->setTextAlignment(Qt::AlignCenter);
    sg_->setItem(at, 3, group);
    // The three states map to three words; any state that is neither reached nor failed reads as
    // open.
    const QString state = row.stav == GoalState::kReached  ? QStringLiteral("splněn")
                          : row.stav == GoalState::kFailed ? QStringLiteral("nesplněn")
                                                           : QStringLiteral("otevřený");
    auto* stav = new QTableWidgetItem(state);
    if (row.stav == GoalState::kFailed) stav->setForeground(QColor(179, 54, 54));
    if (row.stav == GoalState::kReached) stav->setForeground(QColor(40, 120, 60));
    sg_->setItem(at, 4, stav);
  }
  sg_->setIconSize(QSize(16, 16));
  // Each change of the current cell repaints every row's mark, so the row that lost the selection
  // gets its plain mark back.
  connect(sg_, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { MarkRows(row); });
  // -1 matches no row, so every row starts with its unselected mark.
  MarkRows(-1);

  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(16, 556);
  connect(zpetb, &PictureButton::clicked, this, &Tsfc::zpetbClick);
}

// Each row's file name comes from two flags. A reached, selected row loads "true2.bmp"; an open,
// unselected row loads "false.bmp". An exception or an empty picture leaves the mark null, and the
// painted mark stands in for it.
void Tsfc::MarkRows(int selected) {
  for (int r = 0; r < sg_->rowCount(); ++r) {
    const bool reached = reached_[static_cast<size_t>(r)];
    const bool sel = r == selected;
    const std::string file = std::string(reached ? "true" : "false") + (sel ? "2" : "") + ".bmp";
    QImage mark;
    try {
      const Picture p = source().LoadKey("data/" + file);
      if (!p.empty()) mark = p.first();
    } catch (const std::exception&) {
      // A missing mark is painted instead.
    }
    if (mark.isNull()) mark = PaintedMark(reached, sel);
    sg_->item(r, 0)->setIcon(QIcon(QPixmap::fromImage(mark)));
  }
}

}  // namespace dux
