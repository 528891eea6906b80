// The chances in the windows: before kick-off in the match details, on the line-up screen
// (following a swap), and the season's outlook with its progress bar.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>

#include "career_fixture.h"
#include "engine/commentary.h"
#include "odds/match_odds.h"
#include "ui/screens/league_table_view.h"
#include "ui/screens/lineup_screen.h"
#include "ui/screens/match_details_view.h"
#include "ui/screens/outlook_view.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::SaveShot;

// The percentage after "výhra " in a caption, -1 when there is none.
int WinPercent(const QString& caption) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("výhra (\\d+) %")).match(caption);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class OddsWindows : public testing::CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    close_screens = false;
  }

  // The user's club at home against the next club of the league, about to be watched.
  void SetUpWatchedMatch() {
    Game& g = *game;
    g.tyden = "l";
    g.aktzapas = g.prazdnyzapas;
    g.zapastymy[1] = g.tymy[g.vastym];
    g.zapastymy[2] = g.tymy[g.vastym % g.aktliga.pocettymu + 1];
    g.aktzapas.sledovat = 1;
    g.engine.obrazovka = "zap";
    g.engine.faze = WatchStage::kNone;
  }
};

TEST_F(OddsWindows, TheDetailsShowTheChancesBeforeKickOffAndAWeakerElevenLowersThem) {
  Game& g = *game;
  SetUpWatchedMatch();
  int strong = -1;
  {
    Tdetailyf details(source, g, "zap");
    details.show();
    QTRY_VERIFY_WITH_TIMEOUT(WinPercent(details.sance()->text()) >= 0, 20000);
    EXPECT_TRUE(details.sance()->isVisible());
    EXPECT_TRUE(details.sance()->text().contains(QStringLiteral("Nejčastější výsledky: ")));
    strong = WinPercent(details.sance()->text());
    SaveShot(details, "detaily_sance.png");
    ASSERT_NE(details.odds(), nullptr);
    EXPECT_EQ(details.odds()->runs, kOddsRuns);
  }
  // The goalkeeper swapped for a reserve of no skill at all.
  Thrac& keeper = g.zapastymy[1].hraci[1];
  keeper.schopnost1 = keeper.schopnost2 = 1;
  Tdetailyf weaker(source, g, "zap");
  weaker.show();
  QTRY_VERIFY_WITH_TIMEOUT(WinPercent(weaker.sance()->text()) >= 0, 20000);
  EXPECT_LT(WinPercent(weaker.sance()->text()), strong);
}

TEST_F(OddsWindows, TheLineupShowsTheChancesAndFollowsASwap) {
  Game& g = *game;
  // On to a week whose next match is against a club of the league.
  for (int week = 0; week < 6 && !UserComingMatch(g, g.tymy[g.vastym]); ++week) hub->Pokracovat();
  ASSERT_TRUE(UserComingMatch(g, g.tymy[g.vastym]).has_value());
  g.sestavatym = g.tymy[g.vastym];
  g.sestavaklic = "vastym";
  g.sestavaliga = g.aktliga.klic;
  // A reserve of no skill, of the first starter's position, to be swapped in.
  int reserve = 0;
  for (int s = kLastSubstitute + 1; s <= kMaxSquad && g.sestavatym.hraci[s].occupied(); ++s) {
    if (g.sestavatym.hraci[s].post == g.sestavatym.hraci[2].post) reserve = s;
  }
  ASSERT_GT(reserve, 0);
  g.sestavatym.hraci[reserve].schopnost1 = g.sestavatym.hraci[reserve].schopnost2 = 1;

  Tsestavaf form(source, g, false);
  form.show();
  QTRY_VERIFY_WITH_TIMEOUT(WinPercent(form.sance()->text()) >= 0, 20000);
  EXPECT_TRUE(form.sance()->isVisible());
  EXPECT_TRUE(form.sance()->text().startsWith(QStringLiteral("Soupeř ")));
  const int before = WinPercent(form.sance()->text());
  SaveShot(form, "sestava_sance.png");

  form.ClickRow(1);
  form.ClickRow(reserve - 1);
  ASSERT_EQ(g.sestavatym.hraci[2].schopnost1, 1) << "the swap was made";
  form.WaitForOdds();
  QTRY_VERIFY_WITH_TIMEOUT(WinPercent(form.sance()->text()) >= 0, 20000);
  EXPECT_LT(WinPercent(form.sance()->text()), before);
}

TEST_F(OddsWindows, TheOutlookFillsInWhileTheSeasonIsPlayedOver) {
  Game& g = *game;
  Tsancef outlook(source, g);
  outlook.show();
  EXPECT_EQ(outlook.sancesg()->rowCount(), g.aktliga.pocettymu);
  EXPECT_EQ(outlook.prubeh()->maximum(), kOutlookRuns);
  QTRY_VERIFY_WITH_TIMEOUT(outlook.figures().runs > 0, 20000);
  SaveShot(outlook, "sance_prubeh.png");
  QTRY_VERIFY_WITH_TIMEOUT(outlook.finished(), 60000);
  EXPECT_EQ(outlook.prubeh()->value(), kOutlookRuns);
  EXPECT_EQ(outlook.figures().runs, kOutlookRuns);
  EXPECT_EQ(outlook.sancesg()->horizontalHeaderItem(3)->text(), QStringLiteral("Titul"));
  double title = 0;
  for (const ClubOutlook& c : outlook.figures().clubs) title += c.title;
  EXPECT_NEAR(title, 1.0, 1e-9);
  EXPECT_FALSE(outlook.sancesg()->item(0, 3)->text().contains(QStringLiteral("…")));
  SaveShot(outlook, "sance.png");
}

TEST_F(OddsWindows, TheLeagueTableOpensTheOutlook) {
  bool opened = false;
  on_shown = [&](QWidget& w, const QString&) {
    if (auto* outlook = qobject_cast<Tsancef*>(&w)) {
      opened = true;
      outlook->CloseScreen();
    }
  };
  Ttabf table(source, *game, TableList::kTeams);
  ASSERT_NE(table.sanceb(), nullptr);
  EXPECT_TRUE(table.sanceb()->isVisibleTo(&table));
  table.ShowOutlook();
  EXPECT_TRUE(opened);
  Ttabf scorers(source, *game, TableList::kScorers);
  EXPECT_EQ(scorers.sanceb(), nullptr);
}

}  // namespace
}  // namespace dux
