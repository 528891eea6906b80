// The match details dialog and the statistics screen.
#include "ui/screens/match_details_view.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QMouseEvent>

#include "engine/commentary.h"
#include "engine/kept_matches.h"
#include "frontend/frontend.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "model/user_club.h"
#include "odds/match_verdict.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"
#include "ui/screens/live_match.h"

namespace dux {
namespace {

// The score digits keep the lefts of the original form; the panel that holds them is placed so
// that the score stands in the middle of the window.
constexpr int kScorePanelLeft = 94;
// Both score digits share this top inside score_panel_; ShowScore only ever changes their x, so
// the digits stay on one baseline whatever the goals.
constexpr int kDigitTop = 2;
// Both event lists start at this y, below the stadium and attendance lines.
constexpr int kListTop = 240;
// Shared by both lists and by the placement of the right-hand list: 800 - 8 - 200 - 16 = 576 for
// its left edge.
constexpr int kListLineWidth = 200;

// Every label made here already has a transparent background in its style sheet, and Plate appends
// to that sheet. Call Plate after MakeLabel, or its plate is lost when the sheet is set.
QLabel* MakeLabel(QWidget* parent, const QRect& r, int size, bool bold, const char* colour,
                  Qt::Alignment align = Qt::AlignCenter) {
  auto* l = new QLabel(parent);
  l->setGeometry(r);
  l->setFont(look::GameFont(size, bold));
  l->setAlignment(align);
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
  return l;
}

// A plate under text that must read on any background.
void Plate(QLabel* l) {
  // Appends rather than replaces, so the text colour that MakeLabel set stays in force.
  l->setStyleSheet(
      l->styleSheet() +
      QStringLiteral("QLabel { background: rgba(18,28,44,190); border-radius: 4px; }"));
}

// Returns a null image for an empty reference, an empty picture or a FileError, so callers only
// test isNull(). A reference with a file path is loaded by that path; otherwise its archive and
// member make the key.
QImage LoadRef(const PictureSource& source, const PictureRef& ref) {
  if (ref.empty()) return {};
  try {
    const Picture p = ref.file.empty() ? source.LoadKey(MakePictureKey(ref.archive, ref.member))
                                       : source.LoadKey(ref.file.string());
    // Only the first frame of a picture is used.
    return p.empty() ? QImage() : p.first();
  } catch (const FileError&) {
    return {};
  }
}

// A null image gives a null pixmap, which clears whatever the label showed before. The aspect
// ratio is kept: a 200x100 crest in a 96x96 box becomes 96x48.
QPixmap Fitted(const QImage& image, const QSize& box) {
  if (image.isNull()) return {};
  return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

// Builds every widget first and fills them only at the end through FormShow. The timer therefore
// measures both steps for opening_ms.
Tdetailyf::Tdetailyf(const PictureSource& source, Game& g, std::string key, QWidget* parent)
    : GameScreen(source, QStringLiteral("detaily"), parent), g_(g), key_(std::move(key)) {
  QElapsedTimer clock;
  clock.start();

  znak1_ = new QLabel(this);
  znak1_->setGeometry(40, 80, 96, 96);
  znak1_->setAlignment(Qt::AlignCenter);
  znak2_ = new QLabel(this);
  znak2_->setGeometry(664, 80, 96, 96);
  znak2_->setAlignment(Qt::AlignCenter);
  tym1_ = MakeLabel(this, QRect(8, 180, 240, 26), 15, true, "#ffffff");
  tym2_ = MakeLabel(this, QRect(552, 180, 240, 26), 15, true, "#ffffff");
  Plate(tym1_);
  Plate(tym2_);

  // The two digits are children of this panel, so the x values that ShowScore gives them count
  // from kScorePanelLeft and not from the window.
  score_panel_ = new QWidget(this);
  score_panel_->setGeometry(kScorePanelLeft, 76, 460, 90);
  ivysl1_ = new QLabel(score_panel_);
  ivysl2_ = new QLabel(score_panel_);
  for (QLabel* digit : {ivysl1_, ivysl2_}) {
    digit->resize(64, 84);
    digit->setAlignment(Qt::AlignCenter);
    digit->setFont(look::GameFont(48, true));
    digit->setStyleSheet(QStringLiteral("color: #f6d77a; background: transparent;"));
  }
  vysll_ = MakeLabel(this, QRect(330, 168, 140, 22), 14, true, "#f6d77a");
  Plate(vysll_);

  label2_ = MakeLabel(this, QRect(258, 194, 84, 18), 12, true, "#f6d77a", Qt::AlignRight);
  label2_->setText(QStringLiteral("Stadion:"));
  stadionl_ = MakeLabel(this, QRect(346, 194, 210, 18), 12, false, "#ffffff", Qt::AlignLeft);
  label3_ = MakeLabel(this, QRect(258, 212, 84, 18), 12, true, "#f6d77a", Qt::AlignRight);
  label3_->setText(QStringLiteral("Diváci:"));
  divakul_ = MakeLabel(this, QRect(346, 212, 210, 18), 12, false, "#ffffff", Qt::AlignLeft);

  // Both lists get the same metrics; only their position differs.
  hraci1_ = new TMEvents(source, this);
  hraci2_ = new TMEvents(source, this);
  for (TMEvents* list : {hraci1_, hraci2_}) {
    list->LineWidth = kListLineWidth;
    list->IconWidth = 16;
    list->LineHeight = 18;
    list->MinutaLeft = 8;
    list->HracLeft = 44;
  }
  // FormCreate: each list has room for twelve lines.
  hraci1_->move(8, kListTop);
  // The right list mirrors the left one's 8 px margin: 800 - 8 - 200 - 16 = 576.
  hraci2_->move(800 - 8 - kListLineWidth - 16, kListTop);

  cas_ = new QLabel(this);
  cas_->setGeometry(346, 236, 48, 48);
  lmin_ = MakeLabel(this, QRect(398, 244, 64, 32), 22, true, "#ffffff", Qt::AlignLeft);
  // The clock picture and the minute label start hidden; this file never shows them.
  cas_->hide();
  lmin_->hide();

  motiv_ = new QLabel(this);
  motiv_->setGeometry(260, 292, 280, 160);
  motiv_->setAlignment(Qt::AlignCenter);
  motiv_->setStyleSheet(QStringLiteral("border: 2px solid #121c2c; background: #1f314d;"));

  // Panel for the commentary check box; FormShow shows it only for a live match.
  popisp_ = new QWidget(this);
  popisp_->setGeometry(300, 470, 200, 30);
  popisp_->setStyleSheet(QStringLiteral("background: rgba(18,28,44,200); border-radius: 4px;"));
  popis_ = new QCheckBox(popisp_);
  popis_->setGeometry(10, 5, 180, 20);
  popis_->setFont(look::GameFont(12, true));
  popis_->setText(QStringLiteral("Komentovat zápas"));
  popis_->setStyleSheet(QStringLiteral("color: #ffffff; background: transparent;"));

  auto* pen =
      new PictureButton(source, archives::kInterface, "i_penize.gif", QStringLiteral("Ł"), this);
  pen->move(20, 556);
  pen->setToolTip(QStringLiteral("Peníze"));
  connect(pen, &PictureButton::clicked, this, &Tdetailyf::penClick);

  statsb_ = new PictureButton(source, archives::kButtons, "b_statistiky_v.gif",
                              QStringLiteral("Statistiky"), this);
  zpetb_ =
      new PictureButton(source, archives::kButtons, "b_zpet_v.gif", QStringLiteral("Zpět"), this);
  pokrb_ = new PictureButton(source, archives::kButtons, "b_pokracovat_v.gif",
                             QStringLiteral("Pokračovat"), this);
  connect(zpetb_, &PictureButton::clicked, this, &Tdetailyf::zpetbClick);
  // Continue and back share one handler; FormShow shows only one of the two, depending on whether
  // the match is live.
  connect(pokrb_, &PictureButton::clicked, this, &Tdetailyf::zpetbClick);
  connect(statsb_, &PictureButton::clicked, this, &Tdetailyf::statsbClick);
  // Shown by FormShow only when the displayed stored match is among the kept matches (kept_ >= 0).
  prehratb_ = new TKColButton(QStringLiteral("Přehrát znovu"), this);
  prehratb_->setGeometry(600, 560, 150, 28);
  prehratb_->setFont(look::GameFont(12, true));
  prehratb_->SetColor(look::kFaceDefault);
  prehratb_->setAutoDefault(false);
  connect(prehratb_, &TKColButton::clicked, this, &Tdetailyf::prehratClick);

  // Stays hidden until StartOdds gives it the "calculating" text.
  sance_ = MakeLabel(this, QRect(150, 506, 500, 42), 12, true, "#ffffff");
  sance_->setWordWrap(true);
  Plate(sance_);
  sance_->hide();

  // FormShow must run before the test below: it fills details_ and the kick-off score text that
  // the test reads.
  FormShow();
  opening_ms_ = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  // Odds are computed only for a live match that has not kicked off yet, while the score label
  // still shows the placeholder.
  if (details_.live && vysll_->text() == Q(kScoreBeforeKickOff)) StartOdds();
}

// own is 1 or 2 when that side is one of the user's clubs (home checked first), otherwise 0;
// OddsCaption gets it to word the chances.
void Tdetailyf::StartOdds() {
  const int own = IsUserClub(g_, g_.zapastymy[1]) ? 1 : IsUserClub(g_, g_.zapastymy[2]) ? 2 : 0;
  // Held by shared_ptr so the worker lambda keeps the job alive however long the run takes.
  auto job = std::make_shared<MatchOddsJob>(g_, g_.zapastymy[1], g_.zapastymy[2]);
  sance_->setText(QStringLiteral("Šance se počítají…"));
  sance_->show();
  // The stop callback is checked during the runs, so stopping the task ends them early. A stopped
  // run posts nothing and odds_ stays empty.
  odds_task_.Start([this, job, own](const std::atomic<bool>& stop) {
    const MatchOdds odds = job->Run(kOddsRuns, kOddsSeed, [&stop](int) { return !stop; });
    if (stop) return;
    // The result goes through Post because it writes odds_ and a widget, which are touched only on
    // the GUI side.
    odds_task_.Post([this, odds, own] {
      odds_ = odds;
      sance_->setText(Q(OddsCaption(odds, own)) + QStringLiteral("\n") +
                      Q(LikeliestScoresText(odds)));
    });
  });
}

// Blocks until the worker is done, so the caller gets finished odds, or nullptr when no run was
// started or the run was stopped.
const MatchOdds* Tdetailyf::odds() {
  odds_task_.Wait();
  return odds_ ? &*odds_ : nullptr;
}

// A crest that loads is scaled into the label and any initials text is cleared.
void Tdetailyf::ShowCrest(QLabel& label, const PictureRef& crest, const QString& name) {
  const QImage image = LoadRef(source(), crest);
  if (!image.isNull()) {
    label.setPixmap(Fitted(image, label.size()));
    label.setText(QString());
    return;
  }
  // No crest: the club's initials on a plate, so the place is never blank.
  label.setPixmap(QPixmap());
  label.setFont(look::GameFont(26, true));
  label.setStyleSheet(QStringLiteral(
      "color: #f6d77a; background: #1f314d; border: 2px solid #121c2c; border-radius: 8px;"));
  // For example "Sparta" gives "Spa". The name passed in is the team label's text, as SetTextToFit
  // left it.
  label.setText(name.left(3));
}

// Rebuilds the whole dialog from BuildMatchDetails. Visibility and button positions depend on
// details_.live, so they are set after it.
void Tdetailyf::FormShow() {
  details_ = BuildMatchDetails(g_, key_);
  const bool live = details_.live;
  SetBackground(archives::kScreens2, details_.background);
  SetCaption(details_.derby ? QStringLiteral("Derby")
             : live         ? QStringLiteral("Zápas")
                            : QStringLiteral("Podrobnosti zápasu"));

  // Friendlies hide the attendance and move the stadium line down.
  label3_->setVisible(details_.attendance_shown);
  divakul_->setVisible(details_.attendance_shown);
  // The stadium line sits at 194 beside the attendance line, or at 200 when it stands alone.
  const int top = details_.attendance_shown ? 194 : 200;
  label2_->move(label2_->x(), top);
  stadionl_->move(stadionl_->x(), top);

  // The line picture's name is the match prefix plus "line.gif" in the interface archive.
  const std::string line = MakePictureKey(archives::kInterface, details_.prefix + "line.gif");
  for (TMEvents* list : {hraci1_, hraci2_}) {
    list->SetLinePic(line);
    // Reset empties each list so that a second FormShow call does not duplicate the events added
    // below.
    list->Reset();
  }

  const QImage motif = LoadRef(source(), details_.motif);
  // The box is 4 px smaller in each direction, so the motif stays inside the 2 px border on both
  // sides.
  motiv_->setPixmap(Fitted(motif, motiv_->size() - QSize(4, 4)));
  popis_->setChecked(g_.engine.popisovat);
  popisp_->setVisible(live);
  // A live match has no stored match, so kept_ becomes -1 and the replay button stays hidden.
  const Tzapas* shown = live ? nullptr : ShownMatch(g_, key_);
  kept_ = shown != nullptr ? FindKeptMatch(g_, *shown) : -1;
  prehratb_->setVisible(kept_ >= 0);
  statsb_->setVisible(!live);
  zpetb_->setVisible(!live);
  pokrb_->setVisible(live);
  // A live match shows only continue at 335. A stored match shows statistics at 265 and back at
  // 405.
  const int y = 556;
  statsb_->move(265, y);
  zpetb_->move(405, y);
  pokrb_->move(335, y);

  // The names shrink from size 15 down to 9 to fit their labels; the crest initials are taken from
  // the fitted text.
  SetTextToFit(*tym1_, Q(details_.sides[1].name), 15, 9, true);
  SetTextToFit(*tym2_, Q(details_.sides[2].name), 15, 9, true);
  ShowCrest(*znak1_, details_.sides[1].crest, tym1_->text());
  ShowCrest(*znak2_, details_.sides[2].crest, tym2_->text());
  stadionl_->setText(Q(details_.stadium));
  divakul_->setText(Q(details_.attendance));
  ShowScore(Q(details_.home_goals), Q(details_.away_goals));
  vysll_->setText(Q(details_.score));
  for (int t = 1; t <= 2; ++t) {
    for (const MatchEvent& e : details_.sides[t].events) {
      hraci(t)->AddEvent(e.minute, Q(e.player),
                         MakePictureKey(archives::kEvents, details_.prefix + e.icon));
    }
  }
  // A live match that has already been played (the score is no longer the kick-off placeholder)
  // goes straight to the after-match layout.
  if (live && details_.score != kScoreBeforeKickOff) ShowResult();
}

// The picture name is "n_" plus the goal text, so "2" gives "n_2.gif" and an empty text gives
// "n_minus.gif". If the picture is missing, the label shows the text, or "–" when it is empty.
void Tdetailyf::ShowScore(const QString& home, const QString& away) {
  const auto digit = [&](QLabel* label, const QString& goals) {
    const std::string member =
        goals.isEmpty() ? "n_minus.gif" : "n_" + goals.toStdString() + ".gif";
    const QImage image = TryPicture(source(), archives::kDigits, member);
    if (!image.isNull()) {
      label->setPixmap(QPixmap::fromImage(image));
    } else {
      label->setPixmap(QPixmap());
      label->setText(goals.isEmpty() ? QStringLiteral("–") : goals);
    }
  };
  digit(ivysl1_, home);
  digit(ivysl2_, away);
  // Before kick-off both digits take the standard positions 218 and 330.
  if (home.isEmpty()) {
    ivysl1_->move(218, kDigitTop);
    ivysl2_->move(330, kDigitTop);
    return;
  }
  // A "1" gets its own positions: both ones give 228/321, only home 1 gives 234/330, only away 1
  // gives 218/320, and neither gives 218/330.
  const bool one1 = home == QStringLiteral("1");
  const bool one2 = away == QStringLiteral("1");
  ivysl1_->move(one1 && one2 ? 228 : one1 ? 234 : 218, kDigitTop);
  ivysl2_->move(one1 && one2 ? 321 : one2 ? 320 : 330, kDigitTop);
}

void Tdetailyf::zpetbClick() {
  // Once a result stands, the button just closes. Only the kick-off placeholder leads into the
  // live view.
  if (vysll_->text() != Q(kScoreBeforeKickOff)) {
    CloseScreen();
    return;
  }
  // The commentary choice is stored in the engine before the live view starts, so Tzappf reads it.
  g_.engine.popisovat = popis_->isChecked();
  {
    // The block scope destroys the live dialog before ShowResult reads the finished match.
    Tzappf live(source(), g_, *this);
    live.exec();
  }
  ShowResult();
}

void Tdetailyf::ShowResult() {
  const Tzapas& m = g_.aktzapas;
  // The score is taken from aktzapas only for the watched match ("zap") once the engine reports it
  // finished.
  if (key_ == "zap" && g_.engine.faze == WatchStage::kFinished) {
    ShowScore(QString::number(m.strana[1].goly), QString::number(m.strana[2].goly));
    vysll_->setText(Q(ScoreText(m.strana[1].goly, m.strana[2].goly)));
  }
  popisp_->hide();
  sance_->hide();
  // Statistics become available only once a real score replaces the placeholder; continue moves to
  // the right of it.
  statsb_->setVisible(vysll_->text() != Q(kScoreBeforeKickOff));
  statsb_->move(265, 556);
  pokrb_->move(405, 556);
}

void Tdetailyf::statsbClick() {
  // Modal. The screen reads names, score and odds from this dialog.
  Tstatsf stats(source(), g_, *this, this);
  stats.exec();
}

void Tdetailyf::prehratClick() {
  // Needs a kept match and a frontend to show the result; otherwise the click does nothing.
  if (kept_ < 0 || g_.frontend == nullptr) return;
  Frontend& ui = *g_.frontend;
  try {
    const KeptMatchReplay replay = ReplayKeptMatch(g_, kept_, &ui);
    const Tzapas& z = replay.replayed;
    // The message reads as "Home – Away 2:1" from the replayed match's names and goals.
    const std::string score = z.strana[1].nazev.str() + " – " + z.strana[2].nazev.str() + " " +
                              std::to_string(z.strana[1].goly) + ":" +
                              std::to_string(z.strana[2].goly);
    ui.MessageDialog("Přehrát znovu",
                     replay.same ? "Zápas skončil přesně jako poprvé: " + score + "."
                                 : "Zápas tentokrát skončil jinak: " + score + ".",
                     "OK");
  } catch (const FileError& e) {
    // A replay that throws FileError is reported in a dialog and leaves this dialog as it was.
    ui.MessageDialog("Přehrát znovu", std::string("Zápas nelze přehrát: ") + e.what(), "OK");
  }
}

void Tdetailyf::penClick() {
  if (g_.frontend != nullptr) g_.frontend->MessageDialog("Peníze", MoneyText(g_), "OK");
}

void Tdetailyf::popispClick() {
  popis_->setChecked(!popis_->isChecked());
}

// The team names and score are copied from the details dialog's labels, so they match its fitted
// text exactly.
Tstatsf::Tstatsf(const PictureSource& source, const Game& g, Tdetailyf& details, QWidget* parent)
    : GameScreen(source, QStringLiteral("statistiky"), parent) {
  SetBackground(archives::kScreens2, "stats.jpg");
  SetCaption(QStringLiteral("Statistiky zápasu"));
  auto* tym1 = MakeLabel(this, QRect(8, 82, 330, 28), 15, true, "#ffffff");
  auto* tym2 = MakeLabel(this, QRect(462, 82, 330, 28), 15, true, "#ffffff");
  vysll_ = MakeLabel(this, QRect(346, 82, 108, 28), 16, true, "#f6d77a");
  for (QLabel* l : {tym1, tym2, vysll_}) Plate(l);
  tym1->setText(details.tym1()->text());
  tym2->setText(details.tym2()->text());
  vysll_->setText(details.vysll()->text());

  // The blocks are indexed 1 and 2 for home and away; index 0 is not read here.
  const Arr<Tsestava, 0, 2>& blocks = ShownStatistics(g, details.key());
  hraci1_ = PlayerGrid(blocks[1], 8);
  hraci2_ = PlayerGrid(blocks[2], 542);

  statsg_ = new QTableWidget(this);
  StyleGrid(*statsg_);
  statsg_->horizontalHeader()->setVisible(false);
  statsg_->setColumnCount(3);
  const std::vector<StatisticsRow> rows = StatisticsRows(blocks);
  statsg_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const StatisticsRow& row = rows[static_cast<size_t>(r)];
    const QStringList cells = {Q(row.home), Q(row.label), Q(row.away)};
    for (int c = 0; c < 3; ++c) {
      // Row 0 is the heading row: its middle cell is trimmed and the whole row is bold.
      auto* item = new QTableWidgetItem(c == 1 && r == 0 ? cells[c].trimmed() : cells[c]);
      item->setTextAlignment(Qt::AlignCenter);
      if (r == 0) item->setFont(look::GameFont(12, true));
      statsg_->setItem(r, c, item);
    }
  }
  statsg_->setColumnWidth(0, 56);
  statsg_->setColumnWidth(1, 150);
  statsg_->setColumnWidth(2, 56);
  // The height fits every row at 21 px plus 6 px, so the table never needs a scroll bar.
  statsg_->setGeometry(266, 124, 268, static_cast<int>(rows.size()) * 21 + 6);
  statsg_->setCurrentCell(1, 1);

  // What decided the match just watched: the engine's own view of it.
  proc_ =
      MakeLabel(this, QRect(8, 480, 784, 70), 11, false, "#ffffff", Qt::AlignLeft | Qt::AlignTop);
  proc_->setWordWrap(true);
  Plate(proc_);
  proc_->hide();
  // The verdict is built only for the watched match after it finished. details.odds() may block
  // here until the odds worker ends.
  if (details.key() == "zap" && g.engine.faze == WatchStage::kFinished) {
    QString text;
    for (const std::string& line : MatchVerdict(g, details.odds())) {
      // The verdict lines are joined into one paragraph with single spaces.
      text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + Q(line);
    }
    proc_->setText(text);
    proc_->show();
  }

  auto* pen =
      new PictureButton(source, archives::kInterface, "i_penize.gif", QStringLiteral("Ł"), this);
  pen->move(20, 556);
  pen->setToolTip(QStringLiteral("Peníze"));
  // g is captured by reference, so the game must outlive this screen.
  connect(pen, &PictureButton::clicked, this, [&g] {
    if (g.frontend != nullptr) g.frontend->MessageDialog("Peníze", MoneyText(g), "OK");
  });
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet_v.gif", QStringLiteral("Zpět"), this);
  // Right-aligned 20 px from the right edge of the 800 px window.
  zpetb->move(800 - zpetb->width() - 20, 556);
  connect(zpetb, &PictureButton::clicked, this, &Tstatsf::CloseScreen);
}

QTableWidget* Tstatsf::PlayerGrid(const Tsestava& block, int x) {
  auto* grid = new QTableWidget(this);
  StyleGrid(*grid);
  grid->setFont(look::GameFont(11));
  grid->verticalHeader()->setDefaultSectionSize(20);
  grid->setColumnCount(4);
  grid->setHorizontalHeaderLabels({QStringLiteral("Č"), QStringLiteral("Jméno hráče"),
                                   QStringLiteral("P"), QStringLiteral("Z")});
  const QString tips[] = {QStringLiteral("Číslo v sestavě"), QStringLiteral("Jméno hráče"),
                          QStringLiteral("Post"), QStringLiteral("Známka za zápas")};
  for (int c = 0; c < 4; ++c) grid->horizontalHeaderItem(c)->setToolTip(tips[c]);
  const std::vector<StatisticsPlayerRow> rows = StatisticsPlayerRows(block);
  grid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const StatisticsPlayerRow& row = rows[static_cast<size_t>(r)];
    const QStringList cells = {QString::number(row.number), Q(row.name), Q(row.post), Q(row.mark)};
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment((c == 1 ? Qt::AlignLeft : Qt::AlignCenter) | Qt::AlignVCenter);
      grid->setItem(r, c, item);
    }
  }
  grid->setColumnWidth(0, 26);
  grid->setColumnWidth(1, 164);
  grid->setColumnWidth(2, 22);
  grid->setColumnWidth(3, 30);
  // The height always makes room for the header plus 16 rows of 20 px and 6 px, whatever the row
  // count.
  grid->setGeometry(x, 124, 250, grid->horizontalHeader()->sizeHint().height() + 16 * 20 + 6);
  grid->setCurrentCell(0, 1);
  return grid;
}

void ShowStoredMatch(const PictureSource& source, Game& g, const std::string& key,
                     QWidget* parent) {
  // Only a stored match is shown: the watched match's key "zap", unknown keys and keys with no
  // match are ignored.
  if (!IsMatchDetailsKey(key) || key == "zap" || ShownMatch(g, key) == nullptr) return;
  // obrazovka holds the key while the dialog is open and is cleared once it closes.
  g.engine.obrazovka = key;
  Tdetailyf details(source, g, key, parent);
  details.exec();
  g.engine.obrazovka.clear();
}

}  // namespace dux
