// The tour through the game's windows.
#include "tour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "career.h"
#include "competitions/friendlies.h"
#include "competitions/national_team.h"
#include "engine/commentary.h"
#include "engine/names.h"
#include "frontend/headless_frontend.h"
#include "model/background_writes.h"
#include "model/competition_key.h"
#include "model/lineup_mode.h"
#include "model/user_club.h"
#include "season/job_offers.h"
#include "season/new_career.h"
#include "services/formation_shape.h"
#include "services/lineup.h"
#include "services/lineup_rules.h"
#include "transfers/auto_manager.h"
#include "ui/kit/message_dialog.h"
#include "ui/kit/scroll_label.h"
#include "ui/kit/wait_window.h"
#include "ui/screens/career_view.h"
#include "ui/screens/contract_form.h"
#include "ui/screens/cup_view.h"
#include "ui/screens/exchange_dialog.h"
#include "ui/screens/fixtures_view.h"
#include "ui/screens/friendlies_view.h"
#include "ui/screens/help_windows.h"
#include "ui/screens/job_offers_view.h"
#include "ui/screens/league_table_view.h"
#include "ui/screens/lineup_screen.h"
#include "ui/screens/live_match.h"
#include "ui/screens/market_screens.h"
#include "ui/screens/match_details_view.h"
#include "ui/screens/match_pitch.h"
#include "ui/screens/nomination_view.h"
#include "ui/screens/other_clubs.h"
#include "ui/screens/outlook_view.h"
#include "ui/screens/player_search_view.h"
#include "ui/screens/screen_base.h"
#include "ui/screens/stadium_window.h"
#include "ui/screens/tactics_dialog.h"
#include "ui/screens/title_window.h"
#include "ui/screens/youth_trial_dialog.h"
#include "views/career_record.h"
#include "views/info_panel.h"
#include "week/week.h"

namespace dux {
namespace {

// Every text the window shows, one a line: its title, labels, buttons, grids with their
// headings, fields and lists. The number-format check reads them beside the pictures.
QStringList VisibleTexts(QWidget& w) {
  QStringList out = {w.windowTitle()};
  const auto plain = [](const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
  };
  for (QWidget* child : w.findChildren<QWidget*>()) {
    if (!child->isVisibleTo(&w)) continue;
    if (auto* label = qobject_cast<QLabel*>(child)) {
      out << plain(label->text());
    } else if (auto* button = qobject_cast<PictureButton*>(child)) {
      out << button->caption();
    } else if (auto* qbutton = qobject_cast<QAbstractButton*>(child)) {
      out << qbutton->text();
    } else if (auto* table = qobject_cast<QTableWidget*>(child)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        if (QTableWidgetItem* h = table->horizontalHeaderItem(c)) out << h->text();
      }
      for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c) {
          if (QTableWidgetItem* item = table->item(r, c)) row << item->text();
        }
        out << row.join(QStringLiteral(" | "));
      }
    } else if (auto* list = qobject_cast<QListWidget*>(child)) {
      for (int r = 0; r < list->count(); ++r) out << list->item(r)->text();
    } else if (auto* line = qobject_cast<QLineEdit*>(child)) {
      out << line->text();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(child)) {
      out << spin->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
      out << combo->currentText();
    } else if (auto* edit = qobject_cast<QTextEdit*>(child)) {
      out << edit->toPlainText();
    } else if (auto* plain_edit = qobject_cast<QPlainTextEdit*>(child)) {
      out << plain_edit->toPlainText();
    }
  }
  out.removeAll(QString());
  return out;
}

class Camera {
 public:
  explicit Camera(std::filesystem::path dir)
      : dir_(std::move(dir)), texts_(std::getenv("DUX_TOUR_TEXTS") != nullptr) {}

  void Shoot(QWidget& w, const QString& name) {
    QApplication::processEvents();
    const QString file =
        QStringLiteral("%1_%2.png").arg(++count_, 2, 10, QLatin1Char('0')).arg(name);
    const QString path = QString::fromStdString((dir_ / file.toStdString()).string());
    if (w.grab().save(path)) {
      std::printf("%s\n", path.toUtf8().constData());
    } else {
      std::fprintf(stderr, "dux: cannot write %s\n", path.toUtf8().constData());
      failed_ = true;
    }
    // With DUX_TOUR_TEXTS set, the window's texts go beside its picture (NN_name.txt).
    if (texts_) {
      QFile out(path.chopped(4) + QStringLiteral(".txt"));
      if (out.open(QIODevice::WriteOnly)) {
        out.write(VisibleTexts(w).join(QLatin1Char('\n')).toUtf8());
      } else {
        failed_ = true;
      }
    }
  }
  int count() const { return count_; }
  bool failed() const { return failed_; }

 private:
  std::filesystem::path dir_;
  bool texts_;
  int count_ = 0;
  bool failed_ = false;
};

// The tour's walk: the hook that photographs and answers every window as it opens, the watcher
// that plays the user's first watched match, and the steps through the career.
class Tour {
 public:
  Tour(GameSession& session, const std::filesystem::path& dir)
      : session_(session), g_(session.game()), camera_(dir) {}

  bool Run(int& pictures);

 private:
  void WatchTick();
  void OnShown(QWidget& w, const QString& name);
  bool TakeWatchedMatch(QWidget& w, const QString& name);
  void LookIntoCompetition(QWidget& w, const QString& name);
  void LookIntoClubs(QWidget& w, const QString& name);
  void LookIntoSquad(QWidget& w, const QString& name);
  void LookIntoDeals(QWidget& w, const QString& name);

  void OpenFirstWindows(Thlmenuf& hub);
  void PlayFirstWeeks(Thlmenuf& hub);
  void ShowLeagueAndMarkets(Thlmenuf& hub);
  void ShowNationalTeam(Thlmenuf& hub);

  GameSession& session_;
  Game& g_;
  Camera camera_;
  // Every game window is photographed as it opens and then closed as a player would close it.
  bool marked_ = false;
  bool squad_views_ = false;
  bool scorers_shown_ = false;
  bool help_shown_ = false;
  bool trial_shown_ = false;
  bool tactics_shown_ = false;
  bool exchange_shown_ = false;
  bool groups_shown_ = false;
  bool tournament_shown_ = false;
  bool final_shown_ = false;
  const Game* record_game_ = &g_;  // the career whose record the career view shows
  // The user's first match is watched at full speed, from the match details to the statistics,
  // with his line-up screen before kick-off.
  enum class Watch { kWaiting, kWatching, kDone };
  Watch watch_ = Watch::kWaiting;
  bool end_shot_ = false;
  // The pitch at kick-off, in the middle of an attack and after a goal.
  bool pitch_watched_ = false;
  bool kickoff_shot_ = false;
  bool attack_shot_ = false;
  bool goal_shot_ = false;
  bool pass_told_ = false;  // a pass has begun on the pitch; its line comes next
  bool goal_told_ = false;
};

void Tour::WatchTick() {
  if (watch_ != Watch::kWatching) return;
  Tzappf* live = nullptr;
  Tdetailyf* details = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    if (auto* l = qobject_cast<Tzappf*>(w)) live = l;
    if (auto* d = qobject_cast<Tdetailyf*>(w)) details = d;
  }
  if (live != nullptr) {
    if (!pitch_watched_) {
      pitch_watched_ = true;
      // Each picture is taken as the commentary tells the step, so both say the same.
      QObject::connect(live->pitch(), &MatchPitch::stepStarted, live, [this](const PitchEvent& e) {
        if (!attack_shot_ && e.minute >= 5 && e.kind == PitchEventKind::kPass) pass_told_ = true;
      });
      QObject::connect(live->pitch(), &MatchPitch::goalKept, live, [this] {
        if (!goal_shot_) goal_told_ = true;
      });
      QObject::connect(live, &Tzappf::lineWritten, live, [this, live] {
        if (pass_told_ && !attack_shot_) {
          attack_shot_ = true;
          camera_.Shoot(*live, QStringLiteral("zapas_hriste_utok"));
        }
        if (goal_told_ && !goal_shot_) {
          goal_shot_ = true;
          camera_.Shoot(*live, QStringLiteral("zapas_hriste_gol"));
        }
      });
    }
    if (!kickoff_shot_ && g_.engine.faze == WatchStage::kSetUp && live->Button1()->is_enabled()) {
      kickoff_shot_ = true;
      camera_.Shoot(*live, QStringLiteral("zapas_hriste_vykop"));
    }
    if (g_.engine.konec && !end_shot_) {
      end_shot_ = true;
      camera_.Shoot(*live, QStringLiteral("zapas_konec"));
    }
    // Kick-off, the half-time break and the final whistle.
    if (live->Button1()->is_enabled()) {
      if (g_.engine.minuta == 45) camera_.Shoot(*live, QStringLiteral("zapas_polocas"));
      live->Button1Click();
    }
    return;
  }
  if (details != nullptr && g_.engine.faze == WatchStage::kFinished) {
    watch_ = Watch::kDone;
    g_.engine.sledovatzapasy = false;
    camera_.Shoot(*details, QStringLiteral("detaily_po_zapase"));
    QTimer::singleShot(0, details, [details] {
      details->statsbClick();
      details->zpetbClick();
    });
  }
}

// The details of the user's first match before kick-off: photographed with its chances, then
// left for the watcher to play.
bool Tour::TakeWatchedMatch(QWidget& w, const QString& name) {
  auto* details = qobject_cast<Tdetailyf*>(&w);
  if (details == nullptr || details->key() != "zap" || watch_ != Watch::kWaiting ||
      !(IsUserClub(g_, g_.zapastymy[1]) || IsUserClub(g_, g_.zapastymy[2])))
    return false;
  watch_ = Watch::kWatching;
  details->odds();  // the chances before kick-off, in the picture
  camera_.Shoot(w, name);
  QTimer::singleShot(0, details, [details] { details->zpetbClick(); });
  return true;
}

void Tour::OnShown(QWidget& w, const QString& name) {
  if (TakeWatchedMatch(w, name)) return;
  if (auto* fixtures = qobject_cast<Trozlosf*>(&w); fixtures != nullptr && !marked_) {
    // A match of another pair marked to be watched, as a player would mark it.
    marked_ = true;
    const int row =
        fixtures->zapssg()->item(0, 0) != nullptr && fixtures->zapssg()->currentRow() == 0 ? 1 : 0;
    fixtures->ChooseCell(row, 2);
    fixtures->Show();
  }
  if (auto* lineup = qobject_cast<Tsestavaf*>(&w)) lineup->WaitForOdds();
  camera_.Shoot(w, name);
  if (auto* message = qobject_cast<Tzpravaf*>(&w)) {
    // The tour answers every message itself; what they said stays in its output, so that a
    // failure shown to the player (a damaged data file) can be read after the tour.
    std::printf("dux: %s: %s\n", message->nadpis->text().toUtf8().constData(),
                message->text->text().toUtf8().constData());
  }
  if (auto* choice = qobject_cast<Tnovaf*>(&w)) {
    // The career is played as the scenario of the club chosen by default, if there is one, so
    // that the hub shows its scenario button.
    const Text<8> kod = choice->club() != nullptr ? choice->club()->kod : Text<8>();
    int row = choice->scenare()->count() - 1;
    for (; row > 0; --row) {
      choice->scenare()->setCurrentRow(row);
      if (choice->club() != nullptr && choice->club()->kod == kod) break;
    }
    choice->scenare()->setCurrentRow(row);
    if (row > 0) camera_.Shoot(w, name + QStringLiteral("_scenar"));
    choice->Start();
    return;
  }
  LookIntoCompetition(w, name);
  LookIntoClubs(w, name);
  LookIntoSquad(w, name);
  LookIntoDeals(w, name);
  if (auto* screen = qobject_cast<GameScreen*>(&w)) screen->CloseScreen();
}

// The cups' scorers and groups, the table's help and outlook, and a final of the career.
void Tour::LookIntoCompetition(QWidget& w, const QString& name) {
  if (auto* cup = qobject_cast<Tpoharyf*>(&w);
      cup != nullptr && !scorers_shown_ && cup->strelcib()->isVisible()) {
    // The cup's scorers, once there are goals to count.
    scorers_shown_ = true;
    cup->ShowScorers();
  }
  if (auto* table = qobject_cast<Ttabf*>(&w); table != nullptr && !help_shown_) {
    help_shown_ = true;
    table->ShowHelp();
    // The season's outlook: shot as it opens with its progress bar, then with every figure.
    if (table->sanceb() != nullptr) table->ShowOutlook();
  }
  if (auto* outlook = qobject_cast<Tsancef*>(&w)) {
    outlook->WaitForFigures();
    camera_.Shoot(w, name + QStringLiteral("_hotovo"));
  }
  if (auto* cup = qobject_cast<Tpoharyf*>(&w); cup != nullptr && !tournament_shown_ &&
                                               cup->screen_name() == "pohar_rt" &&
                                               cup->skupin1b()->isVisible()) {
    // The tournament's groups on both pages, and a squad of one of its countries.
    tournament_shown_ = true;
    cup->ShowGroups(1);
    if (cup->skupin2b()->isVisible()) cup->ShowNominations();
  }
  if (auto* groups = qobject_cast<Tlmtabsf*>(&w);
      groups != nullptr && groups->screen_name() == "skupiny_rt" && groups->pages() > 1) {
    groups->SwitchPage();
    camera_.Shoot(w, name + QStringLiteral("_2"));
  }
  if (auto* career = qobject_cast<Tkarf*>(&w); career != nullptr && !final_shown_) {
    // A final of an earlier season, in its match details.
    for (int season = career->karierasezona(); season >= 1 && !final_shown_; --season) {
      for (int k = 4; k >= 1 && !final_shown_; --k) {
        if (!CareerFinal(*record_game_, season, k)) continue;
        final_shown_ = true;
        career->Nacti(season);
        career->ChooseFinal(k - 1);
        camera_.Shoot(w, name + QStringLiteral("_finale"));
        career->ShowFinal();
      }
    }
  }
  if (auto* cup = qobject_cast<Tpoharyf*>(&w); cup != nullptr && !groups_shown_ &&
                                               cup->screen_name() == "pohar_lm" &&
                                               cup->skupin1b()->isVisible()) {
    // The Champions League's groups, on both pages.
    groups_shown_ = true;
    cup->ShowGroups(1);
    cup->ShowGroups(2);
  }
}

// The manual's search, a booked friendly, another league's club, the player search and the job
// offers' table.
void Tour::LookIntoClubs(QWidget& w, const QString& name) {
  if (auto* manual = qobject_cast<Tnavodf*>(&w)) {
    manual->hledat()->setText(QStringLiteral("stadion"));
    manual->Find(manual->hledat()->text());
    camera_.Shoot(w, QStringLiteral("navod_hledani"));
  }
  if (auto* friendlies = qobject_cast<Tpratelf*>(&w)) {
    // The first open date booked through the other clubs' view.
    for (int row = 0; row < friendlies->pratelsg()->rowCount(); ++row) {
      friendlies->ChooseDate(row);
      if (!friendlies->dzub()->isVisible()) continue;
      friendlies->Act();
      camera_.Shoot(w, name + QStringLiteral("_domluveno"));
      break;
    }
  }
  if (auto* others = qobject_cast<Tjinetymyf*>(&w)) {
    // A club of another league: booked for a friendly in the friendly mode, else in view mode.
    const int own = others->ligy()->currentRow() + 1;
    const int league = g_.pocetlig > 1 ? (own == 1 ? 2 : 1) : own;
    if (others->friendly_date() > 0) {
      others->ArrangeFriendly(league, 1);
    } else {
      others->ShowClub(league, 1);
    }
  }
  if (auto* search = qobject_cast<Tvyhlf*>(&w)) {
    // A search by a part of a name, its result sorted by position, and the query dialog.
    search->form().jcb = true;
    search->form().jm = "nov";
    search->RunSearch();
    search->prb->setChecked(true);
    search->Sort();
    camera_.Shoot(w, name + QStringLiteral("_vysledek"));
    Tdotazf query(session_.pictures(), g_, search->form(), search);
    query.show();
    camera_.Shoot(query, QStringLiteral("vyhledavani_dotaz"));
    query.zrusbClick();
  }
  if (auto* offers = qobject_cast<Tnabidkyf*>(&w)) offers->ShowTable();
}

// From a squad: its formation and matches, the youth trial, the tactics and an exchange, each
// looked at once.
void Tour::LookIntoSquad(QWidget& w, const QString& name) {
  auto* squad = qobject_cast<Tsestavaf*>(&w);
  if (squad != nullptr && squad_views_) {
    squad_views_ = false;
    squad->ShowFormation();
    squad->ShowClubMatches();
  }
  if (squad != nullptr && !trial_shown_ && squad->dorostb() != nullptr) {
    // The youth trial dialog, looked at and cancelled.
    trial_shown_ = true;
    squad->TakeYouthTrialist();
  }
  if (auto* trial = qobject_cast<Tdorostf*>(&w)) trial->zrusibClick();
  if (squad != nullptr && !tactics_shown_ && squad->taktikab() != nullptr) {
    tactics_shown_ = true;
    squad->ShowTactics();
  }
  if (auto* tactics = qobject_cast<Ttaktikaf*>(&w)) {
    // Another shape the squad can fill, and the eleven on the pitch in it.
    for (int i = 0; i < static_cast<int>(kFormationShapes.size()); ++i) {
      const std::string_view shape = kFormationShapes[static_cast<size_t>(i)].nazev;
      if (shape == FormationText(g_.sestavatym) ||
          !FormationShapeRefusal(g_.sestavatym, shape).empty())
        continue;
      tactics->ChooseStyle(2);
      tactics->ChooseShare(70);
      tactics->ApplyShape(i);
      camera_.Shoot(w, name + QStringLiteral("_") + Q(std::string(shape)));
      tactics->ShowFormation();
      break;
    }
    tactics->zpetbClick();
  }
  if (squad != nullptr && !exchange_shown_ && squad->vymenab() != nullptr &&
      squad->vymenab()->isEnabled()) {
    // The exchange dialog for another club's first player, looked at and cancelled.
    exchange_shown_ = true;
    squad->ClickRow(0);
    squad->OfferExchangeForChosenPlayer();
  }
  if (auto* exchange = qobject_cast<Tvymenaf*>(&w)) exchange->zrusbClick();
}

// The stadium's pages, the market's offer, the transfer list's deals and a contract.
void Tour::LookIntoDeals(QWidget& w, const QString& name) {
  if (auto* stadium = qobject_cast<Tstadionf*>(&w)) {
    stadium->tabkvClick();
    stadium->Button1Click();
  }
  if (auto* limits = qobject_cast<Tlimitf*>(&w)) limits->krizekClick();
  if (auto* market = qobject_cast<Ttrhf*>(&w)) {
    // An offer for the first player the user may apply for.
    for (int row = 0; row < market->hraci()->rowCount(); ++row) {
      market->hraci()->selectRow(row);
      if (!market->podatn()->isVisible()) continue;
      market->podatnClick();
      camera_.Shoot(w, name + QStringLiteral("_nabidka"));
      break;
    }
  }
  if (auto* list = qobject_cast<Tprestf*>(&w)) list->obchodybClick();
  if (auto* contract = qobject_cast<Tsmlouvaf*>(&w)) contract->potbClick();
}

// The hub, its club menu and the windows a new career opens from it.
void Tour::OpenFirstWindows(Thlmenuf& hub) {
  hub.menu()->CloseSubMenus();
  camera_.Shoot(hub, QStringLiteral("hub"));
  if (hub.scb()->isVisible()) hub.scbClick();
  hub.menu()->OpenSubMenu(2);
  camera_.Shoot(hub, QStringLiteral("hub_menu_klub"));
  hub.menu()->CloseSubMenus();
  for (MenuCommand command :
       {MenuCommand::kMyClub, MenuCommand::kOtherClubs, MenuCommand::kStadium,
        MenuCommand::kLeagueMatches, MenuCommand::kSeasonProgramme, MenuCommand::kFriendlies,
        MenuCommand::kNationalMatches, MenuCommand::kLeagueTable, MenuCommand::kSaveGame,
        MenuCommand::kManual, MenuCommand::kCredits})
    hub.RunCommand(command);
  hub.ShowMessageLog();
  hub.ShowOpponent();
}

// Three weeks, and on until three league rounds and a round of the national cup have been
// played, so that the round's windows (fixtures, cup view, line-up check, results) appear even
// when the season opens with other weeks.
void Tour::PlayFirstWeeks(Thlmenuf& hub) {
  const auto shoot_hub = [&](const QString& name) {
    hub.menu()->CloseSubMenus();
    // Let the news run into view.
    for (int step = 0; step < 280 && hub.ticker()->isVisible(); ++step) hub.ticker()->Step();
    camera_.Shoot(hub, name);
  };
  g_.nastaveni.rychlostzapasu = 0;
  g_.engine.popisovat = true;
  g_.engine.sledovatzapasy = true;
  const int first_round = g_.kolo;
  for (int week = 1;
       week <= 3 || ((g_.kolo < first_round + 3 || g_.cups.poharkolo < 2) && week <= 40); ++week) {
    const int pozice = g_.pozice;
    const int kolo = g_.kolo;
    hub.Pokracovat();
    if (week <= 3 || g_.kolo != kolo) shoot_hub(QStringLiteral("hub_tyden_%1").arg(pozice));
    if (g_.pozice == pozice) break;  // the season is over
  }
  hub.ShowMessageLog();
  // The wait window that long steps show.
  session_.frontend().ShowWait();
  session_.frontend().SetWaitProgress(40);
  camera_.Shoot(session_.frontend().cekani(), QStringLiteral("cekani"));
  session_.frontend().CloseWait();
}

// The league's statistics and the career once six rounds have made every one of them open;
// the markets, the transfer list, a contract form, a squad's views, the player search, the job
// offers and the cups.
void Tour::ShowLeagueAndMarkets(Thlmenuf& hub) {
  hub.menu()->OpenSubMenu(3);
  camera_.Shoot(hub, QStringLiteral("hub_menu_liga"));
  hub.RunCommand(MenuCommand::kLeagueMatches);
  for (int week = 1; g_.kolo < 7 && week <= 30; ++week) hub.Pokracovat();
  for (MenuCommand command :
       {MenuCommand::kLeagueTable, MenuCommand::kBestScorers, MenuCommand::kBestGoalkeepers,
        MenuCommand::kBestMarks, MenuCommand::kAttendance, MenuCommand::kAllStars,
        MenuCommand::kCareer})
    hub.RunCommand(command);
  for (MenuCommand command :
       {MenuCommand::kDomesticMarket, MenuCommand::kEuropeanMarket, MenuCommand::kTransferList})
    hub.RunCommand(command);
  {
    const Thrac& p = g_.tymy[g_.vastym].hraci[1];
    ContractRequest request;
    request.player = FullName(p.jmeno);
    request.post = p.post.str();
    request.schopnost1 = p.schopnost1;
    request.schopnost2 = p.schopnost2;
    request.mode = "koupe";
    request.roky = 3;
    request.plat = std::max(p.plat, 1000);
    Tsmlouvaf contract(session_.pictures(), *g_.frontend, request, &hub);
    contract.exec();
  }
  // A squad with its formation and its season's matches.
  squad_views_ = true;
  OpenLineupScreen(session_.pictures(), g_, g_.tymy[g_.vastym], kLineupLeagueClub,
                   g_.aktliga.klic.str(), &hub);
  squad_views_ = false;
  hub.RunCommand(MenuCommand::kPlayerSearch);
  {
    // The job offers as the season so far would bring them, with the table they can show.
    const SeasonVerdict verdict = JudgeSeason(g_);
    JobOffersRequest request;
    request.klub = g_.tymy[g_.vastym].nazev.str();
    request.offers = DrawJobOffers(g_, verdict);
    Tnabidkyf offers(session_.pictures(), g_, request, &hub);
    offers.exec();
  }
  hub.RunCommand(MenuCommand::kNationalCup);
  hub.RunCommand(MenuCommand::kChampionsLeague);
  hub.RunCommand(MenuCommand::kUefaCup);
}

// The national team's windows, in a second career of the same club without a scenario (a
// scenario can end the first one at its season's end). It is played without windows, as
// duxtool plays one, to the week before a national team week, where the nominations open, and
// on through the season change into the summer's tournament, whose stages, groups and squads
// the cup view opens; its career record shows a final of the first season.
void Tour::ShowNationalTeam(Thlmenuf& hub) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("dux-tour-" + std::to_string(QApplication::applicationPid()));
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  HeadlessFrontend quiet;
  quiet.headless_screens().SetLineupPolicy(AutoManageLineup);
  quiet.headless_screens().SetJobOffersPolicy(AutomaticJobChoice);
  quiet.headless_screens().SetFriendliesPolicy(AutoBookFriendlies);
  std::unique_ptr<Game> second = NewGame();
  Game& n = *second;
  quiet.SetPolicy([&n](const DialogRequest& r) { return AutoTransferAnswer(n, r.buttons); });
  n.paths = GamePaths(g_.paths.root, folder);
  n.frontend = &quiet;
  NewCareer(n, g_.aktliga.klic, g_.tymy[g_.vastym].kod, 7);
  AfterCareerStart(n, 2001, 8);
  n.nastaveni.autosave = false;
  const auto play_until = [&](const std::function<bool()>& reached, int weeks) {
    n.frontend = &quiet;
    for (int week = 0; week < weeks && !reached(); ++week) {
      if (Continue(n) == ContinueResult::kCareerOver) break;
      quiet.ClearLog();
    }
    n.frontend = g_.frontend;
    return reached();
  };
  const auto open = [&](GameScreen& window) { window.exec(); };
  if (play_until([&] { return n.week.narodnivyber == 1 && n.week.narodnisoubor == 1; }, 60)) {
    Tnominacf own(session_.pictures(), n, "", {}, &hub);
    open(own);
    Tnominacf others(session_.pictures(), n, "2", {}, &hub);
    open(others);
  } else {
    std::fprintf(stderr, "dux: the tour found no national team week\n");
  }
  if (play_until([&] { return TournamentRunning(n) && n.repre.turnajkolo >= 2; }, 260)) {
    n.pohledklic = kTournamentKey;
    n.pohledkolo = 1;
    {
      Tpoharyf cup(session_.pictures(), n, false, &hub);
      open(cup);
    }
    n.pohledklic.clear();
    n.pohledkolo = 0;
    record_game_ = &n;
    Tkarf career(session_.pictures(), n, &hub);
    open(career);
    record_game_ = &g_;
  } else {
    std::fprintf(stderr, "dux: the tour reached no tournament\n");
  }
  // The career's last snapshot or autosave may still be being written into the folder.
  WaitForBackgroundWrites();
  std::filesystem::remove_all(folder, ignored);
}

bool Tour::Run(int& pictures) {
  session_.frontend().SetAnswerFirstButton(true);
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [this] { WatchTick(); });
  watcher.start();
  SetShownHook([this](QWidget& w, const QString& name) { OnShown(w, name); });

  Tuvodf& title = session_.title();
  title.show();
  camera_.Shoot(title, QStringLiteral("titul"));
  emit title.loadCareer();
  if (!session_.StartNewCareer()) {
    SetShownHook(nullptr);
    pictures = camera_.count();
    return false;
  }
  Thlmenuf& hub = session_.hub();
  OpenFirstWindows(hub);
  PlayFirstWeeks(hub);
  ShowLeagueAndMarkets(hub);
  ShowNationalTeam(hub);
  hub.RunCommand(MenuCommand::kQuit);  // the quit questions; the save answer keeps the game
  SetShownHook(nullptr);
  watcher.stop();
  if (watch_ != Watch::kDone) {
    std::fprintf(stderr, "dux: the tour watched no match\n");
    return false;
  }
  pictures = camera_.count();
  return !camera_.failed();
}

}  // namespace

bool RunTour(GameSession& session, const std::filesystem::path& dir, int& pictures) {
  std::filesystem::create_directories(dir);
  Tour tour(session, dir);
  return tour.Run(pictures);
}

}  // namespace dux
