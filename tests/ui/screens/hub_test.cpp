// The hub over a new career in the Czech first league: three weeks continued, the information
// panel, the news ticker and the menu's answers.
#include "views/hub.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <iostream>

#include "career_fixture.h"
#include "frontend/headless_frontend.h"
#include "frontend/record_message.h"
#include "model/display_text.h"
#include "model/save_game.h"
#include "season/schedule.h"
#include "support/saved_state.h"
#include "ui/kit/scroll_label.h"
#include "ui/screens/hub_menu.h"
#include "ui/screens/lineup_screen.h"
#include "week/continue_to_match.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::CareerFixture;

class Hub : public CareerFixture {};

TEST_F(Hub, ThreeWeeksContinuedFromANewCareer) {
  EXPECT_EQ(game->aktliga.klic, "CZE1");
  EXPECT_EQ(game->pozice, 1);
  EXPECT_EQ(hub->pristikolol()->text().toStdString(), CurrentWeekLabel(*game, hub->programme()));
  EXPECT_EQ(hub->tyml()->text().toStdString(), CzechUpper(game->tymy[game->vastym].nazev.str()));
  EXPECT_EQ(static_cast<int>(hub->programme().rows.size()), SeasonWeeks(game->aktliga));
  for (int week = 1; week <= 3; ++week) hub->Pokracovat();
  EXPECT_EQ(game->pozice, 4);
  EXPECT_EQ(hub->pristikolol()->text().toStdString(), CurrentWeekLabel(*game, hub->programme()));
  EXPECT_EQ(hub->program()->currentRow(), 3);
}

// The hub shows and asks: showing it, refreshing its panel and its menus changes nothing a save
// keeps, at the career's start and in the season.
// A season through the windows with the settings that spare the player's clicks: every press of
// "Do zápasu" and every window that had to be closed is counted, the season change included.
TEST_F(Hub, ASeasonWithTheFlowSettingsTakesAtMost100Presses) {
  game->nastaveni.nabidky = OfferPolicy::kAssistant;
  game->nastaveni.zpravydonovinek = true;
  // A line-up screen that asks is answered as a player would: "Sestava" mends it.
  on_shown = [](QWidget& w, const QString&) {
    if (auto* lineup = qobject_cast<Tsestavaf*>(&w)) lineup->AutoLineup();
  };
  shown.clear();
  dialogs.clear();
  const int season = game->kariera.sezona;
  int presses = 0;
  while (game->kariera.sezona == season && presses < 400) {
    QTest::mouseClick(hub->dozapasu(), Qt::LeftButton);
    ++presses;
  }
  ASSERT_EQ(game->kariera.sezona, season + 1);
  const int windows = static_cast<int>(shown.size());
  std::cout << "A season through the hub: " << presses << " presses of the button and " << windows
            << " windows closed\n";
  EXPECT_LE(presses + windows, 100);
  // The computer clubs' offers for his players never asked him.
  for (const auto& d : dialogs) EXPECT_EQ(d.text.find("Chcete hráče prodat?"), std::string::npos);
}

// Pressing "Do zápasu" before a week without the user's match plays on to the week of his next
// match and shows its opponent, where "Pokračovat" would have stopped after one week.
TEST_F(Hub, DoZapasuStopsBeforeTheUsersNextMatch) {
  game->nastaveni.zpravydonovinek = true;
  for (int press = 0; press < 30; ++press) {
    QTest::mouseClick(hub->dozapasu(), Qt::LeftButton);
    if (!UserPlaysNextWeek(*game)) continue;
    EXPECT_FALSE(hub->souperl()->text().isEmpty());
    EXPECT_EQ(hub->pristikolol()->text().toStdString(), CurrentWeekLabel(*game, hub->programme()));
    return;
  }
  ADD_FAILURE() << "thirty presses never stopped before a match of the user";
}

TEST_F(Hub, ShowingTheHubChangesNothingOfTheGame) {
  for (const int round : {1, 3}) {
    SCOPED_TRACE(round);
    ContinueUntilRound(round);
    const std::string before = SaveImage(*game);
    hub->FormShow();
    hub->InfoRefresh();
    EXPECT_EQ(SaveImage(*game), before);
  }
}

// A question asked in the middle of a week stands over the hub's header as the week has it
// then: the money the week has already paid or taken shows beside the question.
TEST_F(Hub, TheHeaderIsUpToDateUnderAQuestionOfTheWeek) {
  hub->InfoRefresh();
  Ttym& club = game->tymy[game->vastym];
  club.penize += 1234567;  // what a transfer day would have paid before asking
  std::string money_seen;
  on_shown = [&](QWidget&, const QString& name) {
    if (name == QStringLiteral("zprava")) money_seen = hub->penizel()->text().toStdString();
  };
  ui->MessageDialog("Nabídka na hráče", "Chcete hráče prodat?", "Ano", "", "Ne");
  EXPECT_EQ(money_seen, FormatAmount(club.penize));
}

// The same seeded weeks played through the hub's "Pokračovat" and through the headless
// Continue end in the same game: the window runs no step of its own.
TEST_F(Hub, TheHubAndTheHeadlessCareerPlayTheSameWeeks) {
  testing::TestDir twin_dir;
  HeadlessFrontend twin_ui;  // first buttons, and a line-up screen that changes nothing
  std::unique_ptr<Game> twin = NewGame();
  twin->paths = GamePaths(testing::kGameData, twin_dir.path());
  twin->frontend = &twin_ui;
  NewCareer(*twin, game->aktliga.klic, game->tymy[game->vastym].kod, 2001);
  AfterCareerStart(*twin, testing::kStartYear, testing::kStartMonth);
  for (int week = 1; week <= 6; ++week) {
    SCOPED_TRACE(week);
    hub->Pokracovat();
    Continue(*twin);
    EXPECT_EQ(SaveImage(*game), SaveImage(*twin));
    if constexpr (testing::kGameBytesComparable) {
      EXPECT_EQ(testing::SavedStateDifference(*game, *twin), "");
    }
  }
}

TEST_F(Hub, NextOpponentIsTheLeagueOpponentOfTheComingRound) {
  const auto next = NextMatch(*game, hub->programme());
  ASSERT_TRUE(next.has_value());
  const Tsouper& s = game->souperi[game->vastym][game->kolo];
  EXPECT_EQ(next->opponent, game->tymy[s.souper].nazev.str());
  EXPECT_EQ(hub->souperl()->text().toStdString(), CzechUpper(next->opponent));
  EXPECT_EQ(hub->souptabl()->text().toStdString(), next->competition + ", " + s.misto.str());

  // Clicking the name opens his squad in view mode.
  std::string mode;
  on_shown = [&](QWidget&, const QString& name) {
    if (name == "sestava") mode = game->sestavaklic.str();
  };
  QTest::mouseClick(hub->souperl(), Qt::LeftButton);
  EXPECT_EQ(mode, "jinytym");
  EXPECT_TRUE(game->sestavaklic.empty());
}

TEST_F(Hub, TableExcerptAndPointsAfterTheFirstRounds) {
  EXPECT_FALSE(hub->tab()->isVisible());
  EXPECT_TRUE(hub->tabll()->text().isEmpty());
  ContinueUntilRound(3);
  ASSERT_GE(game->kolo, 3);
  ASSERT_TRUE(hub->tab()->isVisible());
  ASSERT_EQ(hub->tab()->rowCount(), 5);
  const Ttym& user = game->tymy[game->vastym];
  bool user_listed = false;
  for (int r = 0; r < 5; ++r) {
    user_listed = user_listed || hub->tab()->item(r, 1)->text().toStdString() ==
                                     CzechUpper(user.kratkynazev.str());
  }
  EXPECT_TRUE(user_listed);
  const std::string standing = hub->tabll()->text().toStdString();
  EXPECT_EQ(standing, "TABULKA:  " + std::to_string(user.poradi) + ". místo, " +
                          std::to_string(user.body) + PointsUnit(user.body));
  testing::SaveShot(*hub, "hub_after_round_2.png");

  // The newspaper takes the buttons' picture area until the mouse points at a button.
  game->noviny = true;
  hub->InfoRefresh();
  const QImage page = hub->buts()->pixmap().toImage();
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.size(), hub->buts()->contentsRect().size());
  testing::SaveShot(*hub, "hub_newspaper.png");
  game->noviny = false;
  hub->InfoRefresh();
  EXPECT_NE(hub->buts()->pixmap().toImage(), page);
}

TEST_F(Hub, NewsTickerAndItsFallbackText) {
  for (auto& news : game->novinky) news.clear();
  hub->InfoRefresh();
  EXPECT_EQ(hub->lnews()->text(), QStringLiteral("ŽÁDNÉ NOVINKY"));
  EXPECT_FALSE(hub->ticker()->isVisible());

  RecordMessage(*game, "Hráč Petr Novák se zranil.");
  hub->InfoRefresh();
  EXPECT_EQ(hub->lnews()->text(), QStringLiteral("NOVINKY"));
  EXPECT_TRUE(hub->ticker()->isVisible());
  EXPECT_TRUE(hub->ticker()->Active());
  EXPECT_EQ(hub->ticker()->Text(), QString(20, ' ') + QStringLiteral("Hráč Petr Novák se zranil."));

  // A click stops and starts it; the end of the text offers to repeat the news.
  QTest::mouseClick(hub->ticker(), Qt::LeftButton);
  EXPECT_FALSE(hub->ticker()->Active());
  QTest::mouseClick(hub->ticker(), Qt::LeftButton);
  EXPECT_TRUE(hub->ticker()->Active());
  for (int step = 0; step < 2000 && hub->ticker()->Active(); ++step) hub->ticker()->Step();
  EXPECT_EQ(hub->lnews()->text(), QStringLiteral("OPAKOVAT NOVINKY"));
}

TEST_F(Hub, MenuAnswersBeforeRoundTwoAndBeforeRoundSix) {
  const auto answer = [&](MenuCommand command) {
    dialogs.clear();
    shown.clear();
    hub->RunCommand(command);
    if (!dialogs.empty()) return dialogs.back().text;
    return shown.empty() ? std::string("(nic)") : "okno " + shown.back();
  };
  EXPECT_EQ(answer(MenuCommand::kLeagueTable), "Liga ještě nebyla rozehrána.");
  EXPECT_EQ(answer(MenuCommand::kBestScorers), "Liga ještě nebyla rozehrána.");
  EXPECT_EQ(answer(MenuCommand::kAllStars), "Tato statistika je přístupná až po 5. ligovém kole.");
  EXPECT_EQ(answer(MenuCommand::kAttendance), "Tato tabulka je přístupná až po 5. ligovém kole.");

  ContinueUntilRound(2);
  ASSERT_EQ(game->kolo, 2);
  EXPECT_EQ(answer(MenuCommand::kLeagueTable), "okno tabulka");
  EXPECT_EQ(answer(MenuCommand::kAllStars), "Tato statistika je přístupná až po 5. ligovém kole.");
  ContinueUntilRound(6);
  ASSERT_EQ(game->kolo, 6);
  EXPECT_EQ(answer(MenuCommand::kAllStars), "okno allstars");
  EXPECT_EQ(answer(MenuCommand::kAttendance), "okno navstevnost");
  EXPECT_EQ(answer(MenuCommand::kCareer), "okno kariera");

  // Every command of every menu item answers: a window or a dialog, never nothing.
  for (int tag : {11, 12, 23, 24, 25, 26, 27, 33, 34, 36, 43, 52, 53, 54, 55, 61, 62, 63, 64}) {
    SCOPED_TRACE(tag);
    EXPECT_NE(answer(*MenuCommandOfTag(tag)), "(nic)");
  }
  shown.clear();
  for (MenuCommand command :
       {MenuCommand::kMyClub, MenuCommand::kOtherClubs, MenuCommand::kLeagueMatches,
        MenuCommand::kSeasonProgramme, MenuCommand::kSaveGame, MenuCommand::kNationalCup})
    hub->RunCommand(command);
  EXPECT_EQ(shown, (std::vector<std::string>{"sestava", "jine_tymy", "rozlosovani", "program",
                                             "ulozit", "pohar_np"}));
}

TEST_F(Hub, MenusOpenOnClickAndAHoverOpenedMenuStaysOpenOnTheClick) {
  const auto main_item = [&](int tag) -> TMenuPic* {
    for (TMenuPic* pic : hub->findChildren<TMenuPic*>())
      if (pic->tag() == tag) return pic;
    return nullptr;
  };
  const auto subs_shown = [&](int tag) {
    int shown = 0;
    for (TMenuPic* pic : hub->findChildren<TMenuPic*>())
      shown += pic->tag() / 10 == tag && pic->isVisible();
    return shown;
  };
  hub->show();
  TMenuPic* klub = main_item(2);
  TMenuPic* souteze = main_item(3);
  ASSERT_NE(klub, nullptr);
  ASSERT_NE(souteze, nullptr);
  // A click alone opens the menu, and a second click closes it.
  QTest::mouseClick(klub, Qt::LeftButton);
  EXPECT_EQ(hub->menu()->open_menu(), 2);
  EXPECT_GT(subs_shown(2), 0);
  QTest::mouseClick(klub, Qt::LeftButton);
  EXPECT_EQ(hub->menu()->open_menu(), 0);
  EXPECT_EQ(subs_shown(2), 0);
  // Pointing opens it; the click that follows keeps it open; the next one closes it.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(souteze, &enter);
  EXPECT_EQ(hub->menu()->open_menu(), 3);
  QTest::mouseClick(souteze, Qt::LeftButton);
  EXPECT_EQ(hub->menu()->open_menu(), 3);
  EXPECT_GT(subs_shown(3), 0);
  QTest::mouseClick(souteze, Qt::LeftButton);
  EXPECT_EQ(hub->menu()->open_menu(), 0);
}

TEST_F(Hub, DeveloperPanelOnlyWithTheFlag) {
  unsetenv("DUX_DEVELOPER");
  QTest::mouseDClick(hub.get(), Qt::LeftButton, {}, QPoint(100, 400));
  EXPECT_EQ(hub->developer_panel(), nullptr);
  setenv("DUX_DEVELOPER", "1", 1);
  QTest::mouseDClick(hub.get(), Qt::LeftButton, {}, QPoint(100, 400));
  ASSERT_NE(hub->developer_panel(), nullptr);
  EXPECT_TRUE(hub->developer_panel()->isVisible());
  // Its week arrows stay within the programme.
  auto buttons = hub->developer_panel()->findChildren<QPushButton*>();
  ASSERT_GE(buttons.size(), 2);
  for (int i = 0; i < 5; ++i) buttons[0]->click();
  EXPECT_EQ(game->pozice, 1);
  buttons[1]->click();
  EXPECT_EQ(game->pozice, 2);
  QTest::mouseDClick(hub.get(), Qt::LeftButton, {}, QPoint(600, 400));
  EXPECT_FALSE(hub->developer_panel()->isVisible());
  unsetenv("DUX_DEVELOPER");
}

TEST_F(Hub, SeasonEndAndCareerEnd) {
  // At the end of a season the continue button changes the season: the second season waits
  // for its first week and the panel says so.
  game->dalsityden = "k";
  hub->Pokracovat();
  EXPECT_EQ(game->kariera.sezona, 2);
  EXPECT_EQ(game->pozice, 1);
  EXPECT_EQ(game->kolo, 1);
  EXPECT_EQ(hub->pristikolol()->text().toStdString(), CurrentWeekLabel(*game, hub->programme()));

  // After the sixteenth season the career ends: the output folder goes and the hub closes.
  game->kariera.sezona = 16;
  game->dalsityden = "k";
  game->repre.turnajkolo = 0;  // no World Cup match day is left before the end
  bool ended = false;
  QObject::connect(hub.get(), &Thlmenuf::careerEnded, [&] { ended = true; });
  hub->Pokracovat();
  EXPECT_EQ(dialogs.back().caption, "Konec kariéry");
  EXPECT_TRUE(ended);
  EXPECT_TRUE(hub->closed_by_quit());
  EXPECT_FALSE(std::filesystem::exists(game->paths.output()));
}

TEST_F(Hub, QuitKeepsTheCareerWhenTheSaveCannotBeMade) {
  // The first buttons: "Ano" to quit, "Ano" to save; the save dialog closes without a name, so
  // nothing is saved and nothing is lost.
  EXPECT_FALSE(hub->QuitGame());
  EXPECT_TRUE(std::filesystem::exists(game->paths.output("rozpis.dux")));
  ASSERT_GE(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[0].caption, "Ukončit hru");
  EXPECT_EQ(dialogs[1].caption, "Uložení hry");
}

}  // namespace
}  // namespace dux
