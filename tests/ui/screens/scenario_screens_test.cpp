// The scenario's windows: the choice in the new-career window, the hub's scenario button and the
// scenario view with its goals' states.
#include <gtest/gtest.h>

#include <QTest>

#include "career_fixture.h"
#include "season/career_choice.h"
#include "season/new_career.h"
#include "ui/screens/scenario_view.h"
#include "ui/screens/title_window.h"

namespace dux {
namespace {

class ScenarioScreens : public testing::CareerFixture {
 protected:
  // The shipped scenario with this key, and its row in the new-career window's list.
  std::pair<ChoiceScenario, int> Find(const std::vector<ChoiceScenario>& choice, const char* key) {
    for (size_t i = 0; i < choice.size(); ++i) {
      if (choice[i].definice.scenar.klic.str() == key) return {choice[i], static_cast<int>(i) + 1};
    }
    ADD_FAILURE() << "no scenario " << key;
    return {};
  }
};

TEST_F(ScenarioScreens, TheNewCareerWindowOffersTheScenariosAndFixesTheirClub) {
  std::vector<ChoiceScenario> choice = ReadScenarioChoice(*game);
  ASSERT_GE(choice.size(), 6u);
  const auto [evropa, row] = Find(choice, "evropa");
  choice[0].splnen = true;  // completed in an earlier career
  Tnovaf window(source, ReadWorldChoice(game->paths), choice);
  window.show();
  ASSERT_EQ(window.scenare()->count(), static_cast<int>(choice.size()) + 1);
  EXPECT_EQ(window.scenare()->currentRow(), 0);
  EXPECT_EQ(window.scenario(), nullptr);
  EXPECT_TRUE(window.ligy()->isEnabled());
  EXPECT_TRUE(window.scenare()->item(1)->text().endsWith(QStringLiteral("✔")));

  window.scenare()->setCurrentRow(row);
  ASSERT_NE(window.scenario(), nullptr);
  EXPECT_EQ(window.league()->klic, Text<4>("CZE2"));
  EXPECT_EQ(window.club()->kod, evropa.definice.klub);
  EXPECT_FALSE(window.ligy()->isEnabled());
  EXPECT_FALSE(window.kluby()->isEnabled());
  EXPECT_TRUE(window.popis()->text().contains(QStringLiteral("Jordán Tábor")));
  testing::SaveShot(window, "new_career_scenario.png");

  // Back to a career of one's own: the league and the club can be chosen again.
  window.scenare()->setCurrentRow(0);
  EXPECT_EQ(window.scenario(), nullptr);
  EXPECT_TRUE(window.ligy()->isEnabled());
  window.scenare()->setCurrentRow(row);
  window.Start();
  EXPECT_TRUE(window.chosen());
  EXPECT_EQ(window.scenario()->scenar.klic, evropa.definice.scenar.klic);
}

TEST_F(ScenarioScreens, TheHubShowsTheScenarioViewWithEachGoalsState) {
  EXPECT_FALSE(hub->scb()->isVisible());
  // The fixture's club is the one the title scenario starts at.
  const auto [hattrick, row] = Find(ReadScenarioChoice(*game), "hattrick");
  TakeScenario(*game, hattrick.definice);
  game->scenar.cile[1].splnen = true;
  hub->InfoRefresh();
  EXPECT_TRUE(hub->scb()->isVisible());

  std::vector<QString> states;
  close_screens = false;
  on_shown = [&](QWidget& w, const QString&) {
    auto* view = qobject_cast<Tsfc*>(&w);
    if (view == nullptr) return;
    for (int r = 0; r < view->sg()->rowCount(); ++r)
      states.push_back(view->sg()->item(r, 4)->text());
    EXPECT_TRUE(view->memo1()->text().startsWith(QStringLiteral("AC Hvězda Praha")));
    EXPECT_FALSE(view->image1()->pixmap().isNull());
    view->sg()->setCurrentCell(1, 1);
    testing::SaveShot(*view, "scenario.png");
    view->zpetbClick();
  };
  QTest::mouseClick(hub->scb(), Qt::LeftButton);
  on_shown = nullptr;
  EXPECT_EQ(states, (std::vector<QString>{QStringLiteral("splněn"), QStringLiteral("otevřený"),
                                          QStringLiteral("otevřený")}));

  // The second season ends without the title: the scenario has failed and ended the career.
  game->kariera.sezona = 2;
  game->scenario_over = true;
  hub->InfoRefresh();
  EXPECT_FALSE(hub->scb()->isVisible());
  Tsfc view(source, *game, hub.get());
  view.show();
  EXPECT_EQ(view.sg()->item(1, 4)->text(), QStringLiteral("nesplněn"));
  EXPECT_EQ(view.sg()->item(2, 4)->text(), QStringLiteral("otevřený"));
  testing::SaveShot(view, "scenario_failed.png");
}

TEST_F(ScenarioScreens, ACompletedScenarioIsToldAndEndsTheCareerWhenItMay) {
  for (const bool pokracovat : {true, false}) {
    SCOPED_TRACE(pokracovat);
    const auto [hattrick, row] = Find(ReadScenarioChoice(*game), "hattrick");
    TakeScenario(*game, hattrick.definice);
    game->scenar.pokracovat = pokracovat;
    game->scenar.pocetcilu = 1;
    game->scenar.cile[1].druh = "penize";
    game->scenar.cile[1].relace = ">=";
    game->scenar.cile[1].hodnota = "0";
    dialogs.clear();
    AfterWeek(*game);  // the goals are tested by the week, the hub shows what came of it
    hub->InfoRefresh();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].caption, "Splnění cíle");
    EXPECT_EQ(dialogs[1].caption, "Splněn scénář");
    EXPECT_NE(dialogs[1].text.find(pokracovat ? "můžete nyní již bez omezení pokračovat"
                                              : "neumožňuje po jeho dokončení pokračovat"),
              std::string::npos);
    EXPECT_FALSE(hub->scb()->isVisible());
    // The next week is played only when the scenario lets the career go on.
    const int pozice = game->pozice;
    hub->Pokracovat();
    EXPECT_EQ(game->pozice != pozice, pokracovat);
  }
}

}  // namespace
}  // namespace dux
