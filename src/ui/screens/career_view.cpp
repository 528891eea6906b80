// The career record view.
#include "ui/screens/career_view.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineSeries>
#include <QLocale>
#include <QVBoxLayout>
#include <QValueAxis>

#include "frontend/frontend.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/screens/match_details_view.h"
#include "views/career_record.h"

namespace dux {
namespace {

QTableWidget* MakeGrid(QWidget* parent, const QStringList& headers, const std::vector<int>& widths,
                       int rows) {
  auto* grid = new QTableWidget(parent);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->setVisible(false);
  grid->setAlternatingRowColors(true);
  grid->setFont(look::GameFont(12));
  grid->horizontalHeader()->setFont(look::GameFont(12, true));
  grid->horizontalHeader()->setHighlightSections(false);
  grid->verticalHeader()->setDefaultSectionSize(21);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setStyleSheet(QStringLiteral(
      "QTableWidget { background: #f4efdf; alternate-background-color: #ebe3cc; color: #1b2430;"
      "  border: 2px solid #1f314d; selection-background-color: #1f314d; selection-color: #fff; }"
      "QHeaderView::section { background: #1f314d; color: #f6d77a; border: none; padding: 2px 4px; "
      "}"));
  // The column count is the larger of the widths and headers counts. For example, the cups grid
  // has no headers and two widths, so it gets 2 columns and a hidden header.
  grid->setColumnCount(static_cast<int>(std::max<size_t>(widths.size(), headers.size())));
  if (headers.isEmpty()) {
    grid->horizontalHeader()->setVisible(false);
  } else {
    grid->setHorizontalHeaderLabels(headers);
  }
  for (size_t c = 0; c < widths.size(); ++c) grid->setColumnWidth(static_cast<int>(c), widths[c]);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setRowCount(rows);
  return grid;
}

void Set(QTableWidget* grid, int row, int column, const std::string& text,
         Qt::Alignment align = Qt::AlignLeft) {
  auto* item = new QTableWidgetItem(Q(text));
  item->setTextAlignment(align | Qt::AlignVCenter);
  grid->setItem(row, column, item);
}

QLabel* MakeLabel(QWidget* parent, int x, int y, int w, int h, int size, bool bold) {
  auto* label = new QLabel(parent);
  label->setGeometry(x, y, w, h);
  label->setFont(look::GameFont(size, bold));
  label->setStyleSheet(QStringLiteral("color: #1b2430;"));
  return label;
}

QLabel* Title(QWidget* parent, int x, int y, int w, const QString& text) {
  // Titles are 18 px high in bold 12, and their colour overrides the one MakeLabel set.
  QLabel* label = MakeLabel(parent, x, y, w, 18, 12, true);
  label->setStyleSheet(QStringLiteral("color: #1f314d;"));
  label->setText(text);
  return label;
}

// Purchases and sales (player, club, amount) or exchanges (two players, club, amount): at least
// five rows, a scroll bar beyond.
void FillDeals(QTableWidget* grid, const std::vector<CareerDealRow>& deals) {
  // clearContents keeps the row count, which is then set to at least 5. For example, two deals
  // give 5 rows with 3 blank. Eight deals give 8 rows, which scroll inside the 5-row height set in
  // the constructor.
  grid->clearContents();
  grid->setRowCount(std::max<int>(5, static_cast<int>(deals.size())));
  for (size_t r = 0; r < deals.size(); ++r) {
    const auto& cells = deals[r].cells;
    for (size_t c = 0; c < cells.size(); ++c) {
      // The last cell of each row, whatever the row's length, is right-aligned.
      Set(grid, static_cast<int>(r), static_cast<int>(c), cells[c],
          c + 1 == cells.size() ? Qt::AlignRight : Qt::AlignLeft);
    }
  }
}

}  // namespace

Tkarf::Tkarf(const PictureSource& source, Game& g, QWidget* parent)
    : GameScreen(source, QStringLiteral("kariera"), parent), g_(g) {
  SetBackground(archives::kScreens, "kariera.jpg");
  SetCaption(QStringLiteral("Kariéra"));

  // The season's heading: crest, club, league, season and its arrows, success.
  auto* head = new QWidget(this);
  head->setGeometry(20, kContentTop, 760, 62);
  head->setStyleSheet(QStringLiteral("background: rgba(244,239,223,225);"));
  iznak_ = new QLabel(head);
  iznak_->setGeometry(6, 3, 56, 56);
  iznak_->setAlignment(Qt::AlignCenter);
  ltym_ = MakeLabel(head, 70, 4, 380, 26, 18, true);
  ltym_->setStyleSheet(QStringLiteral("color: #1f314d;"));
  lliga_ = MakeLabel(head, 70, 32, 380, 22, 13, false);
  lcsez_ = MakeLabel(head, 470, 4, 200, 24, 15, true);
  luspech_ = MakeLabel(head, 470, 34, 90, 20, 12, false);
  luspech_->setText(QStringLiteral("Úspěšnost"));
  guspech_ = new QProgressBar(head);
  guspech_->setGeometry(560, 36, 190, 18);
  guspech_->setRange(0, 100);
  guspech_->setFormat(QStringLiteral("%v %"));
  auto* left =
      new PictureButton(source, archives::kInterface, "sipka_left.gif", QStringLiteral("◀"), head);
  auto* right =
      new PictureButton(source, archives::kInterface, "sipka_right.gif", QStringLiteral("▶"), head);
  // Without a picture the arrow buttons get a fixed 30×26 size before they are placed.
  if (!left->has_picture()) left->resize(30, 26);
  if (!right->has_picture()) right->resize(30, 26);
  left->move(680, 4);
  right->move(720, 4);
  // Each arrow moves one season; StepSeason keeps the result inside the career.
  connect(left, &PictureButton::clicked, this, [this] { StepSeason(-1); });
  connect(right, &PictureButton::clicked, this, [this] { StepSeason(+1); });

  pages_ = new QTabWidget(this);
  // The pages run from under the 62 px heading plus a 6 px gap down to y 545.
  pages_->setGeometry(20, kContentTop + 68, 760, 545 - kContentTop - 68);
  pages_->setFont(look::GameFont(12, true));
  pages_->setStyleSheet(QStringLiteral(
      "QTabWidget::pane { background: rgba(244,239,223,235); border: 2px solid #1f314d; }"
      "QTabBar::tab { background: #1f314d; color: #f6d77a; padding: 4px 14px; }"
      "QTabBar::tab:selected { background: #3b5680; color: #ffffff; }"));

  // Page 1: cups, finals, records and the best players.
  auto* season = new QWidget;
  Title(season, 8, 6, 300, QStringLiteral("Poháry"));
  // The cup names in column 0 are written once here. Nacti writes only column 1.
  sgpohary_ = MakeGrid(season, {}, {150, 150}, 3);
  // The height is 3 rows of 21 px plus 4 for the frame; there is no header, so there is no header
  // allowance.
  sgpohary_->setGeometry(8, 26, 304, 3 * 21 + 4);
  const char* cups[] = {"Národní pohár", "Pohár UEFA", "Liga mistrů"};
  for (int r = 0; r < 3; ++r) Set(sgpohary_, r, 0, cups[r]);
  Title(season, 324, 6, 420, QStringLiteral("Finále sezóny"));
  sgfinale_ = MakeGrid(season,
                       {QStringLiteral("Domácí"), QStringLiteral("Stát"), QStringLiteral("Hosté"),
                        QStringLiteral("Stát"), QStringLiteral("V")},
                       {140, 40, 140, 40, 40}, 4);
  // Here 24 px is allowed for the header, plus four 21 px rows and the frame.
  sgfinale_->setGeometry(324, 26, 424, 24 + 4 * 21 + 4);
  // A click on any cell of a final selects that final.
  connect(sgfinale_, &QTableWidget::cellClicked, this, [this](int row, int) { ChooseFinal(row); });
  Title(season, 8, 128, 600, QStringLiteral("Rekordy sezóny"));
  sgnej_ = MakeGrid(season, {}, {150, 220, 160, 150}, 5);
  sgnej_->setGeometry(8, 148, 740, 5 * 21 + 4);
  // Builds the three best-player grids alike. They stand side by side at x 8, 258 and 508, with
  // only the title and the value column's heading differing.
  const auto best = [&](int x, const QString& title, const QString& value) {
    Title(season, x, 262, 240, title);
    QTableWidget* grid =
        MakeGrid(season, {QStringLiteral("Jméno"), value, QStringLiteral("Tým")}, {100, 40, 90}, 3);
    grid->setGeometry(x, 282, 240, 24 + 3 * 21 + 4);
    return grid;
  };
  sgstrelci_ = best(8, QStringLiteral("Nejlepší střelci"), QStringLiteral("G"));
  sghraci_ = best(258, QStringLiteral("Nejvyšší známky"), QStringLiteral("Zn"));
  sgbrankari_ = best(508, QStringLiteral("Nejlepší brankáři"), QStringLiteral("Pr"));
  pages_->addTab(season, QStringLiteral("Sezóna"));

  // Page 2: the final table and the chart of the table position round by round.
  auto* table = new QWidget;
  // The table starts with no rows; Nacti sets the row count for each season.
  sgtab_ = MakeGrid(table, {"M", QStringLiteral("Tým"), "B", QStringLiteral("Skóre")},
                    {34, 150, 40, 50}, 0);
  sgtab_->setGeometry(8, 8, 300, 362);
  // This label takes the same place as the table. Nacti shows one or the other.
  notyet_ = MakeLabel(table, 8, 8, 720, 40, 13, true);
  notyet_->setText(
      QStringLiteral("Sezóna ještě nezačala: tabulka a průběh se ukážou po "
                     "prvním ligovém kole."));
  series_ = new QLineSeries;
  series_->setColor(look::kRed);
  series_->setPointsVisible(true);
  // Once added, the series belongs to the chart, and the chart to the view created below.
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->addSeries(series_);
  chart->setTitle(QStringLiteral("Umístění v tabulce po kolech"));
  chart->setTitleFont(look::GameFont(12, true));
  chart->setBackgroundBrush(QColor(0xf4, 0xef, 0xdf));
  chart->setMargins(QMargins(4, 4, 4, 4));
  rounds_axis_ = new QValueAxis;
  rounds_axis_->setLabelFormat(QStringLiteral("%d"));
  rounds_axis_->setTitleText(QStringLiteral("Kolo"));
  rounds_axis_->setLabelsFont(look::GameFont(10));
  places_axis_ = new QValueAxis;
  places_axis_->setLabelFormat(QStringLiteral("%d"));
  places_axis_->setTitleText(QStringLiteral("Místo"));
  places_axis_->setLabelsFont(look::GameFont(10));
  // The first place stands at the top, as in the table.
  places_axis_->setReverse(true);
  // The axes are added to the chart before the series is attached to them.
  chart->addAxis(rounds_axis_, Qt::AlignBottom);
  chart->addAxis(places_axis_, Qt::AlignLeft);
  series_->attachAxis(rounds_axis_);
  series_->attachAxis(places_axis_);
  chart_view_ = new QChartView(chart, table);
  chart_view_->setRenderHint(QPainter::Antialiasing);
  chart_view_->setGeometry(316, 8, 432, 362);
  pages_->addTab(table, QStringLiteral("Tabulka a průběh"));

  // Page 3: the transfers.
  auto* deals = new QWidget;
  Title(deals, 8, 6, 360, QStringLiteral("Nákupy"));
  sgkoupe_ =
      MakeGrid(deals, {QStringLiteral("Hráč"), QStringLiteral("Z klubu"), QStringLiteral("Částka")},
               {130, 110, 100}, 5);
  sgkoupe_->setGeometry(8, 26, 362, 24 + 5 * 21 + 4);
  Title(deals, 380, 6, 360, QStringLiteral("Prodeje"));
  sgprodej_ = MakeGrid(
      deals, {QStringLiteral("Hráč"), QStringLiteral("Do klubu"), QStringLiteral("Částka")},
      {130, 110, 100}, 5);
  sgprodej_->setGeometry(380, 26, 362, 24 + 5 * 21 + 4);
  Title(deals, 8, 170, 600, QStringLiteral("Výměny"));
  sgvymena_ = MakeGrid(deals,
                       {QStringLiteral("Odešel"), QStringLiteral("Přišel"), QStringLiteral("Klub"),
                        QStringLiteral("Doplatek")},
                       {180, 180, 180, 120}, 5);
  sgvymena_->setGeometry(8, 190, 734, 24 + 5 * 21 + 4);
  pages_->addTab(deals, QStringLiteral("Přestupy"));

  auto* souborb = new PictureButton(source, archives::kButtons, "b_ulozitdosouboru.gif",
                                    QStringLiteral("Uložit do souboru"), this);
  if (!souborb->has_picture()) souborb->resize(170, 30);
  souborb->move(20, 555);
  connect(souborb, &PictureButton::clicked, this, &Tkarf::ExportWithDialog);
  ukazatb_ = new PictureButton(source, archives::kButtons, "b_ukazat.gif",
                               QStringLiteral("Ukázat finále"), this);
  // The show-final button is placed 12 px to the right of the save button, so it follows that
  // button's actual width.
  ukazatb_->move(souborb->x() + souborb->width() + 12, 555);
  ukazatb_->setToolTip(QStringLiteral("Podrobnosti vybraného finále"));
  connect(ukazatb_, &PictureButton::clicked, this, &Tkarf::ShowFinal);
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(780 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tkarf::CloseScreen);

  Nacti(CareerCurrentSeason(g));
}

void Tkarf::StepSeason(int step) {
  // The step is kept between the first season and the current one. For example, at season 4 of 4
  // the right arrow gives clamp(5, 1, 4) = 4 and reloads season 4.
  Nacti(std::clamp(karierasezona_ + step, 1, CareerCurrentSeason(g_)));
}

void Tkarf::Nacti(int s) {
  const CareerSeasonView v = CareerSeason(g_, s);
  // The season is taken from the view, not from s, so the arrows step from whatever season
  // CareerSeason returned.
  karierasezona_ = v.season;
  ltym_->setText(Q(v.klub));
  lliga_->setText(Q(v.liga));
  QString year;
  // The years come from the career's starting year: rok 2001 and s = 3 give " (2003/2004)". A rok
  // of 0 or less shows no years.
  if (g_.kariera.rok > 0)
    year = QStringLiteral(" (%1/%2)").arg(g_.kariera.rok + s - 1).arg(g_.kariera.rok + s);
  lcsez_->setText(QStringLiteral("%1. sezóna").arg(v.season) + year);
  guspech_->setValue(std::clamp(v.uspesnost, 0, 100));
  QImage crest = TryPicture(source(), archives::CrestArchive(v.league_key), v.kod + ".gif");
  // When the league's crest archive has no crest for the club, the archive named by the first
  // three characters of the league key is tried.
  if (crest.isNull() && v.league_key.size() >= 3)
    crest = TryPicture(source(), archives::CrestArchive(v.league_key.substr(0, 3)), v.kod + ".gif");
  // The crest is scaled to fit 56×56 with its proportions kept. With no crest the label is
  // emptied, so the previous season's crest does not stay.
  iznak_->setPixmap(crest.isNull() ? QPixmap()
                                   : QPixmap::fromImage(crest.scaled(56, 56, Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation)));

  for (int r = 0; r < 3; ++r) Set(sgpohary_, r, 1, v.cups[static_cast<size_t>(r)]);
  sgfinale_->clearContents();
  for (int r = 0; r < 4; ++r) {
    const CareerFinalRow& f = v.finals[static_cast<size_t>(r)];
    Set(sgfinale_, r, 0, f.home);
    Set(sgfinale_, r, 1, f.home_country, Qt::AlignCenter);
    Set(sgfinale_, r, 2, f.away);
    Set(sgfinale_, r, 3, f.away_country, Qt::AlignCenter);
    Set(sgfinale_, r, 4, f.score, Qt::AlignCenter);
  }
  // Each season starts on the first final. This also decides whether the show-final button is
  // visible.
  ChooseFinal(0);

  // Everything is cleared before the visibility is set, so hidden grids keep nothing from the
  // season shown before.
  sgnej_->clearContents();
  for (auto* grid : {sgstrelci_, sghraci_, sgbrankari_}) grid->clearContents();
  sgnej_->setVisible(v.details);
  for (auto* grid : {sgstrelci_, sghraci_, sgbrankari_}) grid->setVisible(v.details);
  if (v.details) {
    for (int k = 0; k < 5; ++k) {
      // There are five record rows: the name comes from CareerRecordName(1..5), followed by three
      // value columns.
      Set(sgnej_, k, 0, CareerRecordName(k + 1));
      for (int c = 0; c < 3; ++c)
        Set(sgnej_, k, c + 1, v.records[static_cast<size_t>(k)][static_cast<size_t>(c)]);
    }
    // Fills three rows of three cells; the middle column, the value, is centred.
    const auto fill = [](QTableWidget* grid, const auto& list) {
      for (int k = 0; k < 3; ++k) {
        for (int c = 0; c < 3; ++c)
          Set(grid, k, c, list[static_cast<size_t>(k)][static_cast<size_t>(c)],
              c == 1 ? Qt::AlignCenter : Qt::AlignLeft);
      }
    };
    fill(sgstrelci_, v.scorers);
    fill(sghraci_, v.marks);
    fill(sgbrankari_, v.goalkeepers);
  }

  // The table and chart show only when the season has details; otherwise the not-yet label takes
  // their place.
  sgtab_->setVisible(v.details);
  chart_view_->setVisible(v.details);
  notyet_->setVisible(!v.details);
  sgtab_->clearContents();
  sgtab_->setRowCount(static_cast<int>(v.table.size()));
  for (size_t i = 0; i < v.table.size(); ++i) {
    const int r = static_cast<int>(i);
    Set(sgtab_, r, 0, v.table[i].place, Qt::AlignRight);
    Set(sgtab_, r, 1, v.table[i].club);
    Set(sgtab_, r, 2, std::to_string(v.table[i].body), Qt::AlignRight);
    Set(sgtab_, r, 3, v.table[i].skore, Qt::AlignCenter);
  }
  // table_selected is 1-based; 0 selects no row.
  if (v.table_selected >= 1) sgtab_->selectRow(v.table_selected - 1);
  series_->clear();
  QList<QPointF> points;
  for (const auto& [round, place] : v.chart) points.append(QPointF(round, place));
  series_->replace(points);
  // The rounds axis runs from 0, with ticks at rounds/5 + 1 kept within 2..11. For example, 30
  // rounds give 7 ticks at 0, 5 … 30. The places axis works the same way: 16 places give 9 ticks
  // at 0, 2 … 16.
  rounds_axis_->setRange(0, std::max(1, v.chart_rounds));
  rounds_axis_->setTickCount(std::min(std::max(2, v.chart_rounds / 5 + 1), 11));
  places_axis_->setRange(0, std::max(1, v.chart_places));
  places_axis_->setTickCount(std::min(std::max(2, v.chart_places / 2 + 1), 13));

  FillDeals(sgkoupe_, v.purchases);
  FillDeals(sgprodej_, v.sales);
  FillDeals(sgvymena_, v.exchanges);
}

void Tkarf::ChooseFinal(int row) {
  // The row is pinned to the four finals. The show button appears only when CareerFinal finds
  // details for that 1-based final.
  final_ = std::clamp(row, 0, 3);
  sgfinale_->selectRow(final_);
  ukazatb_->setVisible(CareerFinal(g_, karierasezona_, final_ + 1).has_value());
}

void Tkarf::ShowFinal() {
  const std::optional<CareerFinalDetails> final = CareerFinal(g_, karierasezona_, final_ + 1);
  if (!final) return;
  // The final's match and round are put into g_.engine while ShowStoredMatch runs. detailkolo is
  // set back to 0 afterwards; prohlizenyzapas is left as set.
  g_.engine.prohlizenyzapas = final->match;
  g_.engine.detailkolo = final->round;
  ShowStoredMatch(source(), g_, final->key, this);
  g_.engine.detailkolo = 0;
}

bool Tkarf::Export(const std::filesystem::path& file, CareerExportFormat format) {
  // The creation stamp uses the user's locale in short format and is handed to ExportCareer as
  // text.
  const QString created = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  try {
    ExportCareer(g_, file, created.toStdString(), format);
    return true;
  } catch (const FileError& e) {
    g_.frontend->MessageDialog("Kariéra", std::string("Soubor se nepodařilo uložit: ") + e.what(),
                               "OK");
    return false;
  }
}

void Tkarf::ExportWithDialog() {
  // The career file for other programs first; the same career as a text to read beside it.
  const QString values = QStringLiteral("Soubor kariéry DUX (*.dux)");
  const QString text = QStringLiteral("Textový soubor k přečtení (*.txt)");
  // chosen starts at the .dux filter, so the dialog opens with it selected.
  QString chosen = values;
  const QString start = Q((g_.paths.career / "kariera.dux").string());
  QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit kariéru do souboru"),
                                              start, values + QStringLiteral(";;") + text, &chosen);
  // A cancelled dialog gives an empty name, and nothing is written.
  if (name.isEmpty()) return;
  // Text is written if the text filter was chosen or the name ends in .txt in any case. For
  // example, "moje.TXT" under the .dux filter is still written as text.
  const bool as_text = chosen == text || name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
  const QString suffix = as_text ? QStringLiteral(".txt") : QStringLiteral(".dux");
  // A suffix is added only when the name has none: "kariera" becomes "kariera.dux". "kariera.bak"
  // keeps its name and is written in the values format.
  if (QFileInfo(name).suffix().isEmpty()) name += suffix;
  Export(std::filesystem::path(name.toStdString()),
         as_text ? CareerExportFormat::kText : CareerExportFormat::kValues);
}

}  // namespace dux
