// The season's outlook window.
#include "ui/screens/outlook_view.h"

#include <QHeaderView>
#include <cmath>

#include "model/display_text.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"

namespace dux {
namespace {

// Rounds the share to a whole percent, but never shows a nonzero share as 0 or a share below 1 as
// 100. For example, 0.004 rounds to 0 and becomes "<1 %", and 0.996 rounds to 100 and becomes ">99
// %".
QString PercentText(double share) {
  const int p = static_cast<int>(std::lround(share * 100));
  if (p == 0 && share > 0) return QStringLiteral("<1 %");
  if (p == 100 && share < 1) return QStringLiteral(">99 %");
  return QString::number(p) + QStringLiteral(" %");
}

}  // namespace

Tsancef::Tsancef(const PictureSource& source, const Game& g, int runs, QWidget* parent)
    : GameScreen(source, QStringLiteral("sance"), parent), runs_(runs) {
  SetBackground(archives::kScreens, "prehled.jpg");
  SetCaption(Q(g.aktliga.nazevligy.str()) + QStringLiteral(" – Šance v sezóně"));

  grid_ = new QTableWidget(this);
  grid_->setGeometry(24, kContentTop + 40, 752, 552 - kContentTop - 48);
  StyleGrid(*grid_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);

  bar_ = new QProgressBar(this);
  bar_->setGeometry(24, kContentTop + 6, 300, 24);
  // The bar counts finished seasons, from 0 up to `runs_`. Show sets its value from the figures'
  // runs count.
  bar_->setRange(0, runs_);
  bar_->setValue(0);
  bar_->setFormat(QStringLiteral("%p %"));
  state_ = new QLabel(this);
  state_->setGeometry(336, kContentTop + 4, 440, 28);
  state_->setFont(look::GameFont(12, true));
  state_->setStyleSheet(
      QStringLiteral("color: #1b2430; background: rgba(244,239,223,220); padding: 3px;"));
  state_->setText(QStringLiteral("Hraje se zbytek sezóny…"));

  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(760 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tsancef::CloseScreen);

  // The table before the first figures: the clubs and their points.
  auto job = std::make_shared<SeasonOutlookJob>(g);
  // A zero-run pass shows the clubs and their current points straight away. Show prints "…" in
  // every chance cell while the figures' runs count is 0.
  Show(job->Run(0, kOutlookSeed), false);
  // The worker lambda holds its own shared_ptr to the job, so the job stays alive for as long as
  // the worker runs, whatever happens to this constructor's locals.
  task_.Start([this, job, runs](const std::atomic<bool>& stop) {
    const SeasonOutlook last =
        job->Run(runs, kOutlookSeed, [this, &stop](const SeasonOutlook& sofar) {
          // Returning false once `stop` is raised is how the progress callback answers the job.
          if (stop) return false;
          // The partial figures are captured by value, because `sofar` is only a reference into
          // the job. The widgets are touched only inside the closure handed to `task_.Post`.
          task_.Post([this, sofar] { Show(sofar, false); });
          return true;
        });
    // Only this last post passes true, which sets `finished_` and the final status text.
    task_.Post([this, last] { Show(last, true); });
  });
}

// Rebuilds the whole grid on each call. The chance columns depend on the figures' europe,
// promotion and relegation flags, and the row count depends on its club list.
void Tsancef::Show(const SeasonOutlook& o, bool last) {
  figures_ = o;
  finished_ = last;
  QStringList headers = {QStringLiteral("Klub"), QStringLiteral("Body"),
                         QStringLiteral("Očekávané body"), QStringLiteral("Titul")};
  if (o.europe) headers << QStringLiteral("Liga mistrů") << QStringLiteral("Pohár UEFA");
  if (o.promotion) headers << QStringLiteral("Postup");
  if (o.relegation) headers << QStringLiteral("Sestup");
  grid_->setColumnCount(static_cast<int>(headers.size()));
  grid_->setHorizontalHeaderLabels(headers);
  grid_->setRowCount(static_cast<int>(o.clubs.size()));
  // With no seasons played yet there is nothing to show for expected points or chances, so every
  // such cell gets "…".
  const bool known = o.runs > 0;
  for (int r = 0; r < static_cast<int>(o.clubs.size()); ++r) {
    const ClubOutlook& c = o.clubs[static_cast<size_t>(r)];
    QStringList cells = {Q(c.nazev), QString::number(c.body),
                         known ? Q(FormatDecimal(c.expected_points, 1)) : QStringLiteral("…"),
                         known ? PercentText(c.title) : QStringLiteral("…")};
    if (o.europe) {
      cells << (known ? PercentText(c.champions_league) : QStringLiteral("…"))
            << (known ? PercentText(c.uefa_cup) : QStringLiteral("…"));
    }
    if (o.promotion) cells << (known ? PercentText(c.promotion) : QStringLiteral("…"));
    if (o.relegation) cells << (known ? PercentText(c.relegation) : QStringLiteral("…"));
    for (int col = 0; col < cells.size(); ++col) {
      auto* item = new QTableWidgetItem(cells[col]);
      item->setTextAlignment((col == 0 ? Qt::AlignLeft : Qt::AlignCenter) | Qt::AlignVCenter);
      // The user's club is drawn in red bold in every column.
      if (c.user) {
        item->setForeground(QColor(0xb3, 0x36, 0x36));
        item->setFont(look::GameFont(12, true));
      }
      grid_->setItem(r, col, item);
    }
  }
  // The club's name, its points and the expected points; the chances share what is left.
  constexpr int kWidths[] = {190, 52, 128};
  // The chance columns share whatever width is left after the three fixed columns and 2 pixels.
  // For example, a 750-pixel viewport leaves 378, which is 126 each for three chance columns.
  // There are always at least four columns, so the divisor below is never 0.
  const int rest = grid_->viewport()->width() - kWidths[0] - kWidths[1] - kWidths[2] - 2;
  for (int col = 0; col < grid_->columnCount(); ++col) {
    grid_->setColumnWidth(col, col < 3 ? kWidths[col] : rest / (grid_->columnCount() - 3));
  }
  bar_->setValue(o.runs);
  // After the first known figures the text reports progress, and the last call gives the final
  // count and the rounds left. With zero runs the initial "Hraje se…" text stays.
  if (last) {
    state_->setText(
        QStringLiteral("Odehráno %1 sezón, zbývá %2 kol.").arg(o.runs).arg(o.rounds_left));
  } else if (known) {
    state_->setText(QStringLiteral("Odehráno %1 z %2 sezón…").arg(o.runs).arg(runs_));
  }
}

// Blocks on `task_` until the worker has ended.
void Tsancef::WaitForFigures() {
  task_.Wait();
}

// The modal loop runs inside `exec()`. The view lives on the stack, so it is destroyed, along with
// its task, when the window closes.
void ShowSeasonOutlook(const PictureSource& source, const Game& g, QWidget* parent) {
  Tsancef view(source, g, kOutlookRuns, parent);
  view.exec();
}

}  // namespace dux
