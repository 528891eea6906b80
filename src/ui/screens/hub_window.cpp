// The hub window.
#include "ui/screens/hub_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpinBox>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "frontend/frontend.h"
#include "model/display_text.h"
#include "model/file_error.h"
#include "model/lineup_mode.h"
#include "model/picture_archive.h"
#include "model/schedule_file.h"
#include "ui/kit/anim_gif.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"
#include "ui/kit/qt_frontend.h"
#include "ui/kit/scroll_label.h"
#include "ui/screens/cup_view.h"
#include "ui/screens/fixtures_view.h"
#include "ui/screens/friendlies_view.h"
#include "ui/screens/help_windows.h"
#include "ui/screens/league_views.h"
#include "ui/screens/lineup_screen.h"
#include "ui/screens/market_screens.h"
#include "ui/screens/message_log.h"
#include "ui/screens/national_fixtures_view.h"
#include "ui/screens/newspaper_picture.h"
#include "ui/screens/nomination_view.h"
#include "ui/screens/options_dialog.h"
#include "ui/screens/other_clubs.h"
#include "ui/screens/player_search_view.h"
#include "ui/screens/programme_view.h"
#include "ui/screens/save_dialogs.h"
#include "ui/screens/scenario_view.h"
#include "ui/screens/stadium_window.h"
#include "views/cup_views.h"
#include "views/other_clubs.h"
#include "week/continue_to_match.h"
#include "week/scenario_goals.h"
#include "week/week.h"

namespace dux {
namespace {

// Opens a window of the hub as a modal dialog and waits until it is closed.
template <typename Window, typename... Args>
void ExecWindow(Args&&... args) {
  // The window is built on the stack with the forwarded arguments, and exec() runs a local event
  // loop. The function returns only after the window has closed, and the window is destroyed on
  // return. A caller's next step, such as InfoRefresh, therefore sees the state the window left
  // behind.
  Window window(std::forward<Args>(args)...);
  window.exec();
}

// The panel's text colours: ink on the paper, navy for the headings.
const QString kInk = QStringLiteral("#1b2430");
const QString kNavyInk = QStringLiteral("#1f314d");

// The label is a child of `parent`, so Qt deletes it along with the parent. It gets fixed
// geometry, the game font at `size` and a transparent background so the panel painted behind it
// shows through. Callers keep the raw pointer to fill it later.
QLabel* MakeLabel(QWidget* parent, int x, int y, int w, int h, int size, bool bold,
                  const QString& colour) {
  auto* l = new QLabel(parent);
  l->setGeometry(x, y, w, h);
  l->setFont(look::GameFont(size, bold));
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
  return l;
}

// Every gauge is 16 pixels high and shows its text in the middle of the bar. The range and format
// are left to the caller: the season gauge gets them in each InfoRefresh, and the success gauge
// gets them once when it is built.
QProgressBar* MakeGauge(QWidget* parent, int x, int y, int w) {
  auto* bar = new QProgressBar(parent);
  bar->setGeometry(x, y, w, 16);
  bar->setTextVisible(true);
  bar->setFont(look::GameFont(10, true));
  bar->setStyleSheet(
      QStringLiteral("QProgressBar { border: 1px solid #121c2c; border-radius: 3px; background: "
                     "#e2d8bd; color: #1b2430;"
                     "  text-align: center; }"
                     "QProgressBar::chunk { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, "
                     "stop:0 #f6d77a, stop:1 #e3b23c); }"));
  return bar;
}

// A shield with the club's initials where the crest archive has no picture.
QImage PaintedCrest(const QString& name) {
  // Premultiplied ARGB cleared to transparent keeps the area outside the shield see-through when
  // the crest is scaled into its label.
  QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath shield;
  // The shield has a flat top from (6,6) to (58,6) and straight sides down to y 30. Two cubic
  // curves then meet at the point (32,62).
  shield.moveTo(6, 6);
  shield.lineTo(58, 6);
  shield.lineTo(58, 30);
  shield.cubicTo(58, 48, 44, 56, 32, 62);
  shield.cubicTo(20, 56, 6, 48, 6, 30);
  shield.closeSubpath();
  p.setPen(QPen(look::kNavyDark, 2));
  p.setBrush(look::kNavy);
  p.drawPath(shield);
  p.setPen(look::kGold);
  p.setFont(look::GameFont(18, true));
  QString initials;
  // One upper-cased letter is taken from each word longer than two characters, with at most three
  // letters. For example, "FC Viktoria Plzeň" skips "FC" and gives "VP". A name with no such word,
  // such as "AC", falls back to "FC".
  for (const QString& word : name.split(' ', Qt::SkipEmptyParts)) {
    if (word.size() > 2 && initials.size() < 3) initials += word.front().toUpper();
  }
  p.drawText(QRect(6, 8, 52, 44), Qt::AlignCenter,
             initials.isEmpty() ? QStringLiteral("FC") : initials);
  return img;
}

// Sets a label's text in the largest size up to `size` that fits its width (at least 11).
void SetFittingText(QLabel* label, const QString& text, int size) {
  // Starting at `size`, the bold font shrinks one point at a time while the text is wider than the
  // label. It stops at 11 even when the text still does not fit. For example, with size 19 and a
  // name 320 pixels wide in a 294-pixel label, the loop steps down until the width is at most 294.
  int px = size;
  while (px > 11 && QFontMetrics(look::GameFont(px, true)).horizontalAdvance(text) > label->width())
    --px;
  label->setFont(look::GameFont(px, true));
  label->setText(text);
}

}  // namespace

bool DeveloperFlag() {
  // The flag is on only when DUX_DEVELOPER is set to a non-empty value other than the exact string
  // "0". So "1" or "yes" turn it on, while unset, empty and "0" leave it off.
  const char* v = std::getenv("DUX_DEVELOPER");
  return v != nullptr && *v != '\0' && std::string(v) != "0";
}

Thlmenuf::Thlmenuf(const PictureSource& source, Game& g, QWidget* parent)
    : QWidget(parent), source_(source), g_(g) {
  look::PrepareForm(*this);
  setWindowTitle(QStringLiteral("DUX 2001"));
  setFixedSize(kGameWidth, kGameHeight);
  // The background is loaded once. A missing picture gives a null image, and paintEvent then draws
  // the plain paper and title band instead.
  background_ = TryPicture(source, archives::kLargeScreens, "hlmenu.jpg");
  BuildPanel();
  // The menu is created after the panel's widgets, so its pictures stack above them on this
  // window.
  menu_ = new HubMenu(source, g_.paths.data("items.dat"), this);
  // A chosen sub-item goes through RunCommand, the same path the four picture buttons use.
  connect(menu_, &HubMenu::chosen, this, &Thlmenuf::RunCommand);
}

// Each part builds its widgets at fixed coordinates on the fixed-size window. Their contents are
// filled later by FormShow and InfoRefresh.
void Thlmenuf::BuildPanel() {
  BuildClubPanel();
  BuildProgramme();
  BuildButtons();
  BuildNews();
}

void Thlmenuf::BuildClubPanel() {
  // Left: the club.
  znak_ = new QLabel(this);
  znak_->setGeometry(28, 138, 56, 56);
  znak_->setAlignment(Qt::AlignCenter);
  // tyml_ gets its text through SetFittingText, which shrinks long club names to the label's
  // 294-pixel width.
  tyml_ = MakeLabel(this, 92, 136, 294, 26, 19, true, kNavyInk);
  lsezona_ = MakeLabel(this, 92, 162, 294, 18, 12, false, kInk);
  pristikolol_ = MakeLabel(this, 92, 180, 294, 18, 12, true, QStringLiteral("#b33636"));

  auto* money = MakeLabel(this, 28, 204, 80, 18, 12, false, kInk);
  money->setText(QStringLiteral("Peníze:"));
  penizel_ = MakeLabel(this, 108, 204, 278, 18, 13, true, kInk);
  auto* stadium = MakeLabel(this, 28, 222, 80, 18, 12, false, kInk);
  stadium->setText(QStringLiteral("Stadion:"));
  stadionl_ = MakeLabel(this, 108, 222, 278, 18, 12, true, kInk);

  label1_ = MakeLabel(this, 28, 246, 80, 18, 12, false, kInk);
  souperl_ = MakeLabel(this, 108, 244, 278, 20, 14, true, kNavyInk);
  // The filter installed here lets eventFilter open the next opponent's roster when this label is
  // clicked.
  souperl_->setCursor(Qt::PointingHandCursor);
  souperl_->setToolTip(QStringLiteral("Soupiska příštího soupeře"));
  souperl_->installEventFilter(this);
  souptabl_ = MakeLabel(this, 108, 264, 278, 18, 12, false, kInk);

  auto* season = MakeLabel(this, 28, 290, 110, 16, 11, false, kInk);
  season->setText(QStringLiteral("Průběh sezóny"));
  // The season gauge's range and text are set afresh in every InfoRefresh.
  guplnost_ = MakeGauge(this, 138, 290, 244);
  auto* success = MakeLabel(this, 28, 310, 110, 16, 11, false, kInk);
  success->setText(QStringLiteral("Úspěšnost"));
  guspesnost_ = MakeGauge(this, 138, 310, 244);
  // The range is fixed at 0..100 and "%v %" shows the value followed by a percent sign.
  // InfoRefresh clamps the club's success value into this range.
  guspesnost_->setRange(0, 100);
  guspesnost_->setFormat(QStringLiteral("%v %"));

  tabll_ = MakeLabel(this, 28, 332, 354, 20, 13, true, kNavyInk);
  tab_ = new QTableWidget(this);
  // The height fits five 19-pixel rows plus 4 pixels for the 2-pixel border at top and bottom.
  // With both scroll bars off, any rows beyond five are cut off.
  tab_->setGeometry(28, 354, 354, 5 * 19 + 4);
  tab_->setColumnCount(3);
  tab_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tab_->horizontalHeader()->setVisible(false);
  tab_->verticalHeader()->setVisible(false);
  tab_->verticalHeader()->setDefaultSectionSize(19);
  // The place column is 40 pixels and the name column 250. The points column stretches over
  // whatever width remains.
  tab_->setColumnWidth(0, 40);
  tab_->setColumnWidth(1, 250);
  tab_->horizontalHeader()->setStretchLastSection(true);
  tab_->setShowGrid(false);
  tab_->setFocusPolicy(Qt::NoFocus);
  // With no selection and no focus, the table only displays; the user's row is marked by colours
  // in InfoRefresh instead.
  tab_->setSelectionMode(QAbstractItemView::NoSelection);
  tab_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tab_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tab_->setFont(look::GameFont(12, true));
  tab_->setStyleSheet(
      QStringLiteral("QTableWidget { background: rgba(244,239,223,235); color: #1b2430;"
                     " border: 2px solid #1f314d; }"));
}

void Thlmenuf::BuildProgramme() {
  // Right: the season programme.
  auto* program_title = MakeLabel(this, 418, 136, 354, 20, 13, true, kNavyInk);
  program_title->setText(QStringLiteral("Program sezóny"));
  program_ = new QTableWidget(this);
  program_->setGeometry(418, 158, 354, 266);
  // The career's autosave setting, saved with it.
  autosave_ = new QCheckBox(QStringLiteral("Automaticky ukládat hru"), this);
  autosave_->setGeometry(418, 431, 196, 20);
  // The scenario button beside it, while a scenario is played.
  scb_ = new PictureButton(source_, archives::kButtons, "pas_scenar.gif", QStringLiteral("Scénář"),
                           this);
  scb_->setGeometry(622, 426, 150, 30);
  scb_->setToolTip(QStringLiteral("Scénář a stav jeho cílů"));
  // The scenario button starts hidden; ScenarioGate shows it only while a scenario runs and has
  // not ended.
  scb_->hide();
  connect(scb_, &PictureButton::clicked, this, &Thlmenuf::scbClick);
  autosave_->setFont(look::GameFont(11, true));
  autosave_->setStyleSheet(QStringLiteral("color: #1b2430;"));
  autosave_->setToolTip(
      QStringLiteral("Každých deset týdnů a před změnou sezóny do autosave-1 až autosave-3"));
  connect(autosave_, &QCheckBox::toggled, this, [this](bool on) { g_.nastaveni.autosave = on; });
  program_->setColumnCount(2);
  program_->setHorizontalHeaderLabels({QStringLiteral("Druh utkání"), QStringLiteral("Kolo")});
  program_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  program_->verticalHeader()->setVisible(false);
  program_->verticalHeader()->setDefaultSectionSize(20);
  program_->setColumnWidth(0, 190);
  program_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  program_->horizontalHeader()->setStretchLastSection(true);
  // Single-row selection is what InfoRefresh uses to mark the current or next week of the user's
  // club.
  program_->setSelectionBehavior(QAbstractItemView::SelectRows);
  program_->setSelectionMode(QAbstractItemView::SingleSelection);
  program_->setFocusPolicy(Qt::NoFocus);
  program_->setFont(look::GameFont(11));
  program_->horizontalHeader()->setFont(look::GameFont(11, true));
  program_->setStyleSheet(QStringLiteral(
      "QTableWidget { background: rgba(244,239,223,235); color: #1b2430; border: 2px solid #1f314d;"
      "  selection-background-color: #e3b23c; selection-color: #1b2430; }"
      "QHeaderView::section { background: #1f314d; color: #f6d77a; border: none; padding: 2px 4px; "
      "}"));
}

void Thlmenuf::BuildButtons() {
  // The four picture buttons and the picture that names what they open.
  buts_ = new QLabel(this);
  buts_->setGeometry(282, 474, 240, 56);
  buts_->setAlignment(Qt::AlignCenter);
  buts_->setWordWrap(true);
  buts_->setFont(look::GameFont(12, true));
  buts_->setStyleSheet(
      QStringLiteral("color: #f6d77a; background: #1f314d; border: 2px solid #121c2c;"));
  // This runs before the four buttons exist, so the label starts with the newspaper, or the
  // neutral picture or prompt.
  PointButton(-1);
  const struct {
    const char* caption;
    MenuCommand command;
  } buttons[] = {{"Můj tým", MenuCommand::kMyClub},
                 {"Ostatní týmy", MenuCommand::kOtherClubs},
                 {"Trh hráčů", MenuCommand::kDomesticMarket},
                 {"Přestupy", MenuCommand::kTransferList}};
  // The buttons form a 2×2 grid. The column b%2 puts them at x 20 or 144, and the row b/2 puts
  // them at y 472 or 504. For example, b=3 lands at (144,504).
  for (int b = 0; b < 4; ++b) {
    auto* button = new PictureButton(source_, "", "", QString::fromUtf8(buttons[b].caption), this);
    button->resize(118, 28);
    button->move(20 + (b % 2) * 124, 472 + (b / 2) * 32);
    button->installEventFilter(this);
    // The "pointed" property carries the button's index. eventFilter reads it on an Enter event
    // and calls PointButton to show that button's picture.
    button->setProperty("pointed", b);
    // The command is copied into the lambda, so each button keeps its own command once the loop
    // has moved on.
    const MenuCommand command = buttons[b].command;
    connect(button, &PictureButton::clicked, this, [this, command] { RunCommand(command); });
  }

  // The options: how the user watches his matches.
  nastavenib_ = new PictureButton(source_, "", "", QStringLiteral("Nastavení"), this);
  nastavenib_->resize(80, 26);
  nastavenib_->move(526, 472);
  nastavenib_->setToolTip(
      QStringLiteral("Sledování zápasů, nabídky na Vaše hráče a zprávy, které jen informují"));
  connect(nastavenib_, &PictureButton::clicked, this, &Thlmenuf::ShowOptions);

  // Beside it, the weeks played on until the user's club has a match.
  dozapasu_ = new PictureButton(source_, "", "", QStringLiteral("Do zápasu"), this);
  dozapasu_->resize(80, 26);
  dozapasu_->move(526, 502);
  dozapasu_->setToolTip(QStringLiteral(
      "Pokračovat do dalšího zápasu: hrát týdny, dokud Váš tým nehraje nebo Vás něco nepotřebuje"));
  connect(dozapasu_, &PictureButton::clicked, this, &Thlmenuf::PokracovatDoZapasu);

  // The continue button: the animated picture, or a plate with its caption.
  next_ = new TAnimGif(source_, this);
  next_->Looping = true;
  next_->SetPictures(MakePictureKey(archives::kButtons, "b_next.gif"),
                     MakePictureKey(archives::kButtons, "b_next_over.gif"));
  // Zero frames means the animation could not be loaded. A plate button then takes the same
  // 170-pixel slot and the animated widget stays hidden. ScenarioGate enables the plate only when
  // it exists.
  if (next_->frame_count() == 0) {
    next_->hide();
    next_fallback_ = new PictureButton(source_, "", "", QStringLiteral("Pokračovat ▶"), this);
    next_fallback_->resize(170, 44);
    next_fallback_->move(610, 480);
    connect(next_fallback_, &PictureButton::clicked, this, &Thlmenuf::Pokracovat);
  } else {
    // This centres the animation in the 170-pixel slot that starts at x 610. For example, an
    // animation 130 pixels wide is placed at x 630.
    next_->move(610 + (170 - next_->width()) / 2, 480);
    connect(next_, &TAnimGif::clicked, this, &Thlmenuf::Pokracovat);
  }
}

void Thlmenuf::BuildNews() {
  // The club's advertising pictures in the title band, right of the game's name.
  rekl_banner_ = new QLabel(this);
  // Both advert labels stay hidden until FormShow finds a picture for them.
  rekl_banner_->setGeometry(330, 20, 300, 50);
  rekl_banner_->hide();
  rekl_www_ = new QLabel(this);
  rekl_www_->setGeometry(642, 20, 140, 50);
  rekl_www_->hide();

  // The news.
  lnews_ = MakeLabel(this, 20, 548, 200, 18, 12, true, kNavyInk);
  lnews_->setCursor(Qt::PointingHandCursor);
  lnews_->setToolTip(QStringLiteral("Všechny zprávy"));
  lnews_->installEventFilter(this);
  ticker_ = new TNKScrollLabel(this);
  ticker_->setGeometry(20, 568, 760, 22);
  ticker_->SetFont(look::GameFont(14, true));
  ticker_->SetBackGround(look::kNavy);
  QPalette news = ticker_->palette();
  news.setColor(QPalette::WindowText, look::kGoldLight);
  ticker_->setPalette(news);
  ticker_->Fill = TNKScrollLabel::FillStyle::kFull;
  ticker_->SetSpeed(40);
  ticker_->Jump = 2;
  ticker_->installEventFilter(this);
  // When the text has run out, the ticker stops and the heading switches to "OPAKOVAT NOVINKY".
  // eventFilter compares against this exact string to restart the news, so the two texts must stay
  // identical.
  connect(ticker_, &TNKScrollLabel::OnScrollEnd, this, [this](int) {
    ticker_->SetActive(false);
    lnews_->setText(QStringLiteral("OPAKOVAT NOVINKY"));
  });
}

void Thlmenuf::FormShow() {
  g_.frontend->TraceStep("HL_FS");
  // The club's advertising, unless the game data says the adverts are off.
  const bool adverts = !std::filesystem::exists(g_.paths.data("ingames.dux")) && g_.vastym >= 1;
  const std::string kod = adverts ? g_.tymy[g_.vastym].kod.str() : std::string();
  const QImage banner =
      adverts ? TryPicture(source_, archives::kAdverts, kod + "_banner.gif") : QImage();
  const QImage www = adverts ? TryPicture(source_, archives::kAdverts, kod + "_www.gif") : QImage();
  rekl_banner_->setPixmap(QPixmap::fromImage(banner));
  // A missing picture is a null image, and its label is then hidden rather than left empty.
  rekl_banner_->setVisible(!banner.isNull());
  rekl_www_->setPixmap(QPixmap::fromImage(www));
  rekl_www_->setVisible(!www.isNull());
  // A FileError leaves an empty programme and shows a message, so the hub still opens with an
  // empty table. Other exception types are not caught here.
  try {
    programme_ = ReadSeasonProgramme(g_);
  } catch (const FileError& e) {
    programme_ = {};
    Message("Program sezóny", std::string("Program sezóny nelze načíst: ") + e.what());
  }
  // The rows are rebuilt on every show. The table takes ownership of the new items and replaces
  // the old ones.
  program_->setRowCount(static_cast<int>(programme_.rows.size()));
  for (size_t w = 0; w < programme_.rows.size(); ++w) {
    program_->setItem(static_cast<int>(w), 0, new QTableWidgetItem(Q(programme_.rows[w].druh)));
    program_->setItem(static_cast<int>(w), 1, new QTableWidgetItem(Q(programme_.rows[w].kolo)));
  }
  // InfoRefresh must follow the programme read: it uses programme_ for the next match, the week
  // label and the hidden rows. Closing the sub-menus last makes the hub open with nothing dropped
  // down.
  InfoRefresh();
  MenuPictures();
  menu_->CloseSubMenus();
  g_.frontend->TraceStep("NORM");
}

void Thlmenuf::InfoRefresh() {
  g_.frontend->TraceStep("INFO");
  // A slot outside 1..pocettymu (0 included) uses BlankClub. The labels can then be filled without
  // indexing tymy.
  const bool has_club = g_.vastym >= 1 && g_.vastym <= g_.aktliga.pocettymu;
  const Ttym& club = has_club ? g_.tymy[g_.vastym] : g_.BlankClub;

  autosave_->setChecked(g_.nastaveni.autosave);
  guspesnost_->setValue(std::clamp<int>(club.uspesnost, 0, 100));
  lsezona_->setText(Q(SeasonLabel(g_)) + QStringLiteral("  ") + Q(g_.aktliga.nazevligy.str()));
  // The range is set before the value so that the new position lies inside it when the season's
  // length has changed.
  guplnost_->setRange(0, SeasonGaugeMaximum(g_));
  guplnost_->setValue(SeasonGaugePosition(g_));
  guplnost_->setFormat(Q(SeasonGaugeText(g_)));

  // next_match_ drives the "Další" labels below and the club that ShowOpponent opens.
  next_match_ = NextMatch(g_, programme_);
  SetFittingText(tyml_, Q(CzechUpper(club.nazev.str())), 19);
  QImage crest =
      TryPicture(source_, archives::CrestArchive(g_.aktliga.zeme.str()), club.kod.str() + ".gif");
  // The crest is looked up first in the archive of the league's country, then in that of the
  // league's key, and finally painted. The member name is always the club code plus ".gif".
  if (crest.isNull())
    crest =
        TryPicture(source_, archives::CrestArchive(g_.aktliga.klic.str()), club.kod.str() + ".gif");
  if (crest.isNull()) crest = PaintedCrest(Q(club.nazev.str()));
  // KeepAspectRatio fits any crest inside a 64×64 box without distorting it.
  znak_->setPixmap(
      QPixmap::fromImage(crest.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  penizel_->setText(Q(FormatAmount(club.penize)));
  stadionl_->setText(Q(club.stadion.str()) + QStringLiteral(", ") + Q(FormatMoney(club.kapacita)) +
                     QStringLiteral(" míst"));

  const std::vector<TableExcerptRow> rows = TableExcerpt(g_);
  // An empty excerpt hides the table, and the heading below is cleared to match.
  tab_->setVisible(!rows.empty());
  tab_->setRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r);
    const QStringList cells = {QString::number(rows[r].place) + QStringLiteral("."),
                               Q(rows[r].name),
                               QString::number(rows[r].points) + QStringLiteral("b")};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      // Place and points are right-aligned and the name stays left-aligned. The user's club gets
      // the navy and gold colours on all three cells.
      if (c != 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (rows[r].user) {
        item->setBackground(look::kNavy);
        item->setForeground(look::kGoldLight);
      }
      tab_->setItem(row, c, item);
    }
  }
  tabll_->setText(rows.empty() ? QString() : QStringLiteral("TABULKA:  ") + Q(StandingText(g_)));

  const std::string news = NewsTickerText(g_);
  // With no news, the ticker is stopped and hidden, and the heading says so. Otherwise the new
  // text is loaded before the ticker is activated.
  if (news.empty()) {
    ticker_->SetActive(false);
    ticker_->hide();
    lnews_->setText(QStringLiteral("ŽÁDNÉ NOVINKY"));
  } else {
    ticker_->show();
    ticker_->SetText(Q(news));
    ticker_->SetActive(true);
    lnews_->setText(QStringLiteral("NOVINKY"));
  }

  pristikolol_->setText(Q(CurrentWeekLabel(g_, programme_)));
  // The programme lists only the weeks that concern the user's club (a cup he is out of, a
  // European round he is not in are left out); the rows keep their week numbers.
  for (size_t w = 0; w < programme_.rows.size() && w < static_cast<size_t>(program_->rowCount());
       ++w)
    program_->setRowHidden(static_cast<int>(w), !ConcernsUserClub(g_, programme_.rows[w]));
  // The row marked is the week the headline names: this one, or the next of the user's club.
  int current = g_.pozice - 1;
  while (current >= 0 && current < program_->rowCount() && program_->isRowHidden(current))
    ++current;
  if (current >= 0 && current < program_->rowCount()) {
    program_->selectRow(current);
    program_->scrollToItem(program_->item(current, 0), QAbstractItemView::PositionAtCenter);
  } else {
    program_->clearSelection();
  }

  // Without a next match all three labels are empty. An empty souperl_ also makes eventFilter
  // ignore clicks on it.
  label1_->setText(next_match_ ? QStringLiteral("Další:") : QString());
  SetFittingText(souperl_, next_match_ ? Q(CzechUpper(next_match_->opponent)) : QString(), 14);
  // The competition is followed by ", venue" only when the venue is not empty.
  souptabl_->setText(next_match_ ? Q(next_match_->competition) +
                                       (next_match_->venue.empty()
                                            ? QString()
                                            : QStringLiteral(", ") + Q(next_match_->venue))
                                 : QString());
  // Only the resting state is redrawn. A picture for a pointed button stays as it is.
  if (pointed_button_ == -1) PointButton(-1);  // the newspaper may have changed
  ScenarioGate();
  g_.frontend->TraceStep("INFO_K");
}

void Thlmenuf::ScenarioGate() {
  // A scenario that has ended the career leaves saving and quitting, not the next week.
  next_->setEnabled(!g_.scenario_over);
  dozapasu_->setEnabled(!g_.scenario_over);
  if (next_fallback_ != nullptr) next_fallback_->setEnabled(!g_.scenario_over);
  scb_->setVisible(g_.scenar.aktivni && !g_.scenario_over);
}

void Thlmenuf::scbClick() {
  // The scenario view runs modally and returns when it is closed.
  Tsfc view(source_, g_, this);
  view.exec();
}

void Thlmenuf::MenuPictures() {
  // A non-zero value selects the normal nomination pictures and zero selects the "_nic" pair.
  // Because these week fields change as weeks are played, this runs on every show and after every
  // played week.
  if (g_.week.narodnivyber != 0) {
    menu_->SetItemPictures(MenuCommand::kNomination, "m_nominace.gif", "m_nominace_over.gif");
  } else {
    menu_->SetItemPictures(MenuCommand::kNomination, "m_nominace_nic.gif", "m_nominace_nic1.gif");
  }
  if (g_.week.narodnisoubor != 0) {
    menu_->SetItemPictures(MenuCommand::kOpponentNominations, "m_nominace_soupere.gif",
                           "m_nominace_soupere_over.gif");
  } else {
    menu_->SetItemPictures(MenuCommand::kOpponentNominations, "m_nominace_soupere_nic.gif",
                           "m_nominace_soupere_nic1.gif");
  }
}

void Thlmenuf::Message(const std::string& caption, const std::string& text) {
  // The message always has a single "OK" button.
  g_.frontend->MessageDialog(caption, text, "OK");
}

void Thlmenuf::OpenLineup() {
  // Without a valid club slot the command does nothing. Otherwise the panel is refreshed once the
  // lineup screen returns.
  if (g_.vastym < 1 || g_.vastym > g_.aktliga.pocettymu) return;
  OpenLineupScreen(source_, g_, g_.tymy[g_.vastym], kLineupOwnClub, g_.aktliga.klic.str(), this);
  InfoRefresh();
}

void Thlmenuf::RunCommand(MenuCommand command) {
  // Closing the sub-menus first means no drop-down stays open over a window that opens.
  // AnswerMenuCommand decides the action, and windows that can change the club's state are
  // followed by InfoRefresh while view-only ones are not.
  menu_->CloseSubMenus();
  const HubAnswer answer = AnswerMenuCommand(g_, command);
  switch (answer.action) {
    case HubAction::kLineup:
      OpenLineup();
      break;
    case HubAction::kOtherClubs:
      ExecWindow<Tjinetymyf>(source_, g_, this);
      InfoRefresh();
      break;
    case HubAction::kPlayerSearch:
      ExecWindow<Tvyhlf>(source_, g_, search_form_, this);
      InfoRefresh();
      break;
    case HubAction::kFixtures:
      ExecWindow<Trozlosf>(source_, g_, false, false, this);
      break;
    case HubAction::kProgramme:
      ExecWindow<Trozpisf>(source_, g_, programme_, this);
      break;
    case HubAction::kTable:
    case HubAction::kAttendance:
    case HubAction::kAllStars:
    case HubAction::kCareer:
      OpenLeagueView(source_, g_, answer.action, command, this);
      break;
    case HubAction::kSave:
      SaveCareerWithDialog(source_, g_, this);
      break;
    case HubAction::kStadium:
      // The callback updates only the money label while the stadium window is open.
      // AfterStadiumWindow and a full refresh follow once it is closed.
      OpenStadiumWindow(source_, g_, this,
                        [this] { penizel_->setText(Q(FormatAmount(g_.tymy[g_.vastym].penize))); });
      AfterStadiumWindow(g_);
      InfoRefresh();
      break;
    case HubAction::kDomesticMarket:
      OpenDomesticMarket(source_, g_, this);
      InfoRefresh();
      break;
    case HubAction::kEuropeanMarket:
      OpenEuropeanMarket(source_, g_, this);
      InfoRefresh();
      break;
    case HubAction::kTransferList:
      OpenTransferList(source_, g_, this);
      InfoRefresh();
      break;
    case HubAction::kCupView:
      // The cup's key and opening round are passed through the game state for the cup view. They
      // are reset afterwards so that no later view sees them.
      g_.pohledklic = answer.text;
      g_.pohledkolo = static_cast<int8_t>(CupViewOpeningRound(g_, answer.text));
      ExecWindow<Tpoharyf>(source_, g_, false, this);
      g_.pohledklic.clear();
      g_.pohledkolo = 0;
      break;
    case HubAction::kFriendlies:
      ExecWindow<Tpratelf>(source_, g_, this);
      InfoRefresh();
      break;
    case HubAction::kNationalFixtures:
      ExecWindow<Treprezf>(source_, g_, false, this);
      break;
    case HubAction::kQuit:
      QuitGame();
      break;
    case HubAction::kManual:
      ExecWindow<Tnavodf>(source_, g_.paths.help() / "navod.md", this);
      break;
    case HubAction::kCredits:
      ExecWindow<Tautorif>(source_, g_.paths.root, this);
      break;
    case HubAction::kNominations:
      ExecWindow<Tnominacf>(source_, g_, answer.text, Text<3>(), this);
      break;
    case HubAction::kSubMenu:
      // The command's integer value is used as the main item's tag, so sub-menu commands have the
      // values of main tags 1..m.
      menu_->OpenSubMenu(static_cast<int>(command));
      break;
    case HubAction::kMessage:
      Message(answer.caption, answer.text);
      break;
  }
}

void Thlmenuf::ShowOpponent() {
  // A non-zero opponent_slot is a club of the current league and opens directly from tymy.
  // Otherwise the club is loaded from its own league's file.
  if (next_match_ && next_match_->opponent_slot != 0) {
    OpenLineupScreen(source_, g_, g_.tymy[next_match_->opponent_slot], kLineupLeagueClub,
                     g_.aktliga.klic.str(), this);
    return;
  }
  // A club of another league (a cup opponent, a friendly's guest) from its league's club file.
  Ttym opponent;
  std::string mode;
  if (next_match_) {
    try {
      mode = LoadOpponentForView(g_, *next_match_, opponent);
    } catch (const FileError&) {
      mode.clear();
    }
  }
  // A FileError or an empty mode from the loader both end with the same "no roster" message.
  if (mode.empty()) {
    Message("Příští soupeř", "U tohoto týmu není k dispozici soupiska.");
    return;
  }
  // The lineup screen gets g_.sestavaliga as its league key rather than the current league's key.
  OpenLineupScreen(source_, g_, opponent, mode, g_.sestavaliga.str(), this);
}

void Thlmenuf::ShowMessageLog() {
  std::vector<std::string> messages;
  // The log is filled only when the frontend is a QtFrontend; with any other frontend it opens
  // empty.
  if (auto* qt = dynamic_cast<QtFrontend*>(g_.frontend)) messages = qt->messages();
  Tzpravyf log(source_, messages, this);
  log.exec();
}

void Thlmenuf::Pokracovat() {
  menu_->CloseSubMenus();
  // If a FileError interrupts the week, the result keeps this default, so the career does not end.
  // The wait window is closed, and the pictures and panel are refreshed as after a played week.
  ContinueResult result = ContinueResult::kWeekPlayed;
  try {
    ticker_->SetActive(false);
    result = Continue(g_);
  } catch (const FileError& e) {
    g_.frontend->CloseWait();
    Message("Chyba souboru", std::string("Týden nebylo možné odehrát: ") + e.what());
  }
  MenuPictures();
  InfoRefresh();
  if (result == ContinueResult::kCareerOver) EndCareer();
}

void Thlmenuf::PokracovatDoZapasu() {
  menu_->CloseSubMenus();
  // This follows the same path as Pokracovat, but plays weeks until the user's club has a match
  // and takes the result from the returned value.
  ContinueResult result = ContinueResult::kWeekPlayed;
  try {
    ticker_->SetActive(false);
    result = ContinueToNextMatch(g_).result;
  } catch (const FileError& e) {
    g_.frontend->CloseWait();
    Message("Chyba souboru", std::string("Týden nebylo možné odehrát: ") + e.what());
  }
  MenuPictures();
  InfoRefresh();
  if (result == ContinueResult::kCareerOver) EndCareer();
}

void Thlmenuf::EndCareer() {
  ticker_->SetActive(false);
  dux::EndCareer(g_);
  // muzezavrit_ is set before close() so that closeEvent accepts instead of asking again.
  // careerEnded is emitted only after the window has closed.
  muzezavrit_ = true;
  closed_by_quit_ = true;
  close();
  emit careerEnded();
}

bool Thlmenuf::QuitGame() {
  // The dialog's answer is compared with the button text "Ano"; anything else cancels the quit.
  if (g_.frontend->MessageDialog("Ukončit hru", "Opravdu chcete ukončit hru?", "Ano", "", "Ne") !=
      "Ano")
    return false;
  // Declining the save ends the career without saving. Choosing it but failing to save keeps the
  // game running.
  if (g_.frontend->MessageDialog("Uložení hry", "Chcete hru před ukončením uložit?", "Ano", "",
                                 "Ne") == "Ano" &&
      !SaveCareerWithDialog(source_, g_, this)) {
    // The career would be lost with the output folder: without a finished save the game goes on.
    Message("Uložení hry", "Hra nebyla uložena, a proto nebyla ukončena.");
    return false;
  }
  EndCareer();
  return true;
}

void Thlmenuf::PointButton(int which) {
  // Pointing again at the same button does nothing. -1 is always redone so that a new newspaper
  // appears.
  if (which == pointed_button_ && which != -1) return;
  pointed_button_ = which;
  static const char* const kPictures[] = {"p_mujtym.gif", "p_jinetymy.gif", "p_trh.gif",
                                          "p_prestupy.gif"};
  static const char* const kTexts[] = {
      "Můj tým: sestava, hráči a smlouvy", "Ostatní týmy ligy a jejich soupisky",
      "Domácí trh hráčů na prodej", "Přestupová listina: Vaše jednání"};
  // Between two pointings the area shows the newspaper, when the last round brought one.
  if (which == -1) {
    if (const std::optional<NewspaperPage> page = HubNewspaper(g_)) {
      buts_->setPixmap(QPixmap::fromImage(NewspaperPicture(*page, buts_->contentsRect().size())));
      return;
    }
  }
  // Any index outside 0..3, including -1 when there is no newspaper, shows p_nic.gif. If that
  // picture is missing, the caption text below is shown instead.
  const char* member = which >= 0 && which < 4 ? kPictures[which] : "p_nic.gif";
  const QImage picture = TryPicture(source_, archives::kInterface, member);
  if (!picture.isNull()) {
    buts_->setPixmap(QPixmap::fromImage(picture));
  } else {
    buts_->setText(which >= 0 && which < 4 ? QString::fromUtf8(kTexts[which])
                                           : QStringLiteral("Vyberte, kam se chcete podívat."));
  }
}

void Thlmenuf::SetDeveloperPanel(bool shown) {
  // Without the developer flag the panel is never built. Otherwise it is built once, on the first
  // request, and later calls only show or hide it.
  if (!DeveloperFlag()) return;
  if (developer_ == nullptr) {
    developer_ = new QWidget(this);
    developer_->setGeometry(418, 352, 354, 100);
    developer_->setStyleSheet(QStringLiteral("background: rgba(18,28,44,220); color: #f6d77a;"));
    auto* week = MakeLabel(developer_, 8, 6, 120, 20, 11, true, QStringLiteral("#f6d77a"));
    week->setText(QStringLiteral("Týden (pozice):"));
    auto* down = new QPushButton(QStringLiteral("−"), developer_);
    down->setGeometry(130, 4, 30, 24);
    auto* up = new QPushButton(QStringLiteral("+"), developer_);
    up->setGeometry(164, 4, 30, 24);
    // The step is clamped to weeks 1..rows of the programme, with at least 1. For example, with 34
    // rows, pressing "+" at pozice 34 leaves it at 34.
    const auto shift = [this](int step) {
      // Only weeks of the programme: beyond it the week would index past the season.
      const int last = std::max(1, static_cast<int>(programme_.rows.size()));
      g_.pozice = static_cast<int8_t>(std::clamp(g_.pozice + step, 1, last));
      InfoRefresh();
    };
    connect(down, &QPushButton::clicked, this, [shift] { shift(-1); });
    connect(up, &QPushButton::clicked, this, [shift] { shift(+1); });
    auto* club = MakeLabel(developer_, 8, 36, 120, 20, 11, true, QStringLiteral("#f6d77a"));
    club->setText(QStringLiteral("Můj tým (slot):"));
    auto* spin = new QSpinBox(developer_);
    spin->setGeometry(130, 34, 64, 24);
    // The spin box covers slots 1..pocettymu, with at least 1. valueChanged clamps again before
    // switching the user's club and refreshing.
    spin->setRange(1, std::max<int>(1, g_.aktliga.pocettymu));
    spin->setValue(std::max<int>(1, g_.vastym));
    connect(spin, &QSpinBox::valueChanged, this, [this](int v) {
      g_.vastym = static_cast<int8_t>(std::clamp<int>(v, 1, g_.aktliga.pocettymu));
      InfoRefresh();
    });
    auto* watch = new QPushButton(QStringLiteral("Sledovat své zápasy: ne"), developer_);
    watch->setGeometry(8, 66, 220, 26);
    // Each click flips sledovatzapasy and relabels the button with the new state.
    connect(watch, &QPushButton::clicked, this, [this, watch] {
      g_.engine.sledovatzapasy = !g_.engine.sledovatzapasy;
      watch->setText(g_.engine.sledovatzapasy ? QStringLiteral("Sledovat své zápasy: ano")
                                              : QStringLiteral("Sledovat své zápasy: ne"));
    });
  }
  developer_->setVisible(shown);
  if (shown) developer_->raise();
}

void Thlmenuf::ShowOptions() {
  Tnastavenif options(source_, g_, this);
  options.exec();
}

void Thlmenuf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!background_.isNull()) {
    // The background is stretched over the whole window; without it the window is filled with the
    // paper colour.
    p.drawImage(rect(), background_);
  } else {
    p.fillRect(rect(), look::kPaper);
  }
  // Panels behind the information and the news, so they read on any picture.
  p.setPen(QPen(look::kNavy, 2));
  // The fill's alpha of 225 keeps part of the background visible through the panels.
  p.setBrush(QColor(244, 239, 223, 225));
  // The background's own two panels, made light enough for text.
  p.drawRoundedRect(QRect(20, 130, 370, 330), 6, 6);
  p.drawRoundedRect(QRect(410, 130, 370, 330), 6, 6);
  // This rectangle is the band behind the news heading and the ticker, from y 542 to y 594.
  p.drawRoundedRect(QRect(10, 542, 780, 52), 6, 6);
  // Only without a background picture is the title band drawn: navy, edged with a gold line, with
  // the game's name.
  if (background_.isNull()) {
    p.fillRect(QRect(0, 0, width(), 86), look::kNavy);
    p.fillRect(QRect(0, 86, width(), 2), look::kGold);
    p.setPen(look::kGold);
    p.setFont(look::GameFont(36, true));
    p.drawText(QRect(24, 8, 400, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("DUX 2001"));
  }
}

void Thlmenuf::closeEvent(QCloseEvent* event) {
  // muzezavrit_ is set only by EndCareer, so only a finished career closes the window directly.
  if (muzezavrit_) {
    event->accept();
    return;
  }
  // The window's own close box asks as the quit command does.
  event->ignore();
  // The quit dialogs run from a queued call after this event has been handled. If the user
  // confirms, EndCareer sets the flag and its close() is accepted.
  QTimer::singleShot(0, this, [this] { QuitGame(); });
}

void Thlmenuf::mouseDoubleClickEvent(QMouseEvent* event) {
  // infotDblClick / infosDblClick: the left information area shows the panel, the right hides it.
  if (event->position().x() < 400) {
    SetDeveloperPanel(true);
  } else {
    SetDeveloperPanel(false);
  }
}

bool Thlmenuf::eventFilter(QObject* watched, QEvent* event) {
  // Clicks on the opponent label are consumed and open the roster only when a next match is named.
  if (watched == souperl_ && event->type() == QEvent::MouseButtonRelease) {
    if (!souperl_->text().isEmpty()) ShowOpponent();
    return true;
  }
  if (watched == lnews_ && event->type() == QEvent::MouseButtonRelease) {
    ShowMessageLog();
    return true;
  }
  if (watched == ticker_ && event->type() == QEvent::MouseButtonRelease) {
    if (ticker_->Active()) {
      ticker_->SetActive(false);
    } else {
      // After the text has run out, the ticker is given its own text again before it is
      // reactivated, and the heading returns to "NOVINKY".
      if (lnews_->text() == QStringLiteral("OPAKOVAT NOVINKY")) ticker_->SetText(ticker_->Text());
      ticker_->SetActive(true);
      lnews_->setText(QStringLiteral("NOVINKY"));
    }
    return true;
  }
  // Enter events are not consumed. Any watched widget carrying a "pointed" property updates the
  // picture area and then passes on to the base handler.
  if (event->type() == QEvent::Enter) {
    const QVariant which = watched->property("pointed");
    if (which.isValid()) PointButton(which.toInt());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace dux
