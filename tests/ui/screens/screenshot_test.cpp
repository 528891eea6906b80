// A picture of every game window over a new career, for a person to look at.
#include <gtest/gtest.h>

#include <QTest>

#include "career_fixture.h"
#include "ui/screens/fixtures_view.h"
#include "ui/screens/lineup_screen.h"
#include "ui/screens/other_clubs.h"
#include "ui/screens/programme_view.h"
#include "ui/screens/title_window.h"

namespace dux {
namespace {

// Adds nothing to CareerFixture: the test uses the game, hub, picture source and dialog record as
// the fixture sets them up.
class Screenshots : public testing::CareerFixture {};

TEST_F(Screenshots, EveryWindow) {
  // Shown windows are left open so each one can be pictured; nothing in this test answers or
  // closes them.
  close_screens = false;
  testing::SaveShot(*hub, "hub.png");
  hub->menu()->OpenSubMenu(2);
  testing::SaveShot(*hub, "hub_menu.png");
  hub->menu()->CloseSubMenus();
  {
    // Each window lives in its own block, so it is destroyed before the next one is built.
    Tuvodf title(source);
    title.show();
    testing::SaveShot(title, "title.png");
  }
  {
    Tnovaf choice(source, ReadWorldChoice(game->paths));
    choice.show();
    EXPECT_EQ(choice.league()->klic, "CZE1");
    // The game's own results are the default; the check box chooses the realistic ones.
    EXPECT_FALSE(choice.settings().realisticke_vysledky);
    // Each box is clicked once, and settings() is read before and after, so the picture shows both
    // options turned on.
    QTest::mouseClick(choice.realisticke(), Qt::LeftButton, {}, QPoint(8, 13));
    EXPECT_TRUE(choice.settings().realisticke_vysledky);
    EXPECT_FALSE(choice.settings().zivy_svet);
    QTest::mouseClick(choice.zivy(), Qt::LeftButton, {}, QPoint(8, 13));
    EXPECT_TRUE(choice.settings().zivy_svet);
    testing::SaveShot(choice, "new_career.png");
  }
  // The line-up screen reads its club from sestavatym, and the key vastym opens it as the user's
  // own club.
  game->sestavatym = game->tymy[game->vastym];
  game->sestavaklic = "vastym";
  {
    Tsestavaf lineup(source, *game, false, hub.get());
    lineup.show();
    testing::SaveShot(lineup, "lineup.png");
  }
  // Only the key changes: the same squad is opened again as another club's line-up, for the second
  // picture.
  game->sestavaklic = "jinytym";
  {
    Tsestavaf lineup(source, *game, false, hub.get());
    lineup.show();
    testing::SaveShot(lineup, "lineup_view.png");
  }
  {
    Trozlosf fixtures(source, *game, false, true, hub.get());
    fixtures.show();
    testing::SaveShot(fixtures, "fixtures.png");
  }
  {
    Tjinetymyf others(source, *game, hub.get());
    others.show();
    testing::SaveShot(others, "other_clubs.png");
  }
  {
    Trozpisf programme(source, *game, hub->programme(), hub.get());
    programme.show();
    testing::SaveShot(programme, "programme.png");
  }
}

}  // namespace
}  // namespace dux
