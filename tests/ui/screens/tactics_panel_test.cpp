// The tactics panel opened from the user's line-up screen: each choice goes through the core's
// rules, refusals come as Czech messages, and the formation view shows the chosen shape.
#include <gtest/gtest.h>

#include "career_fixture.h"
#include "engine/tactics.h"
#include "services/formation_shape.h"
#include "services/lineup_rules.h"
#include "ui/screens/formation_view.h"
#include "ui/screens/lineup_screen.h"
#include "ui/screens/tactics_dialog.h"

namespace dux {
namespace {

using testing::CareerFixture;

class TacticsPanel : public CareerFixture {};

TEST_F(TacticsPanel, ChoicesGoToTheClubAndTheFormationViewShowsTheShape) {
  game->sestavatym = game->tymy[game->vastym];
  game->sestavaklic = "vastym";
  Tsestavaf lineup(source, *game, false, hub.get());
  lineup.show();
  ASSERT_NE(lineup.taktikab(), nullptr);
  Ttym& club = game->sestavatym;
  // A shape other than today's that the squad can fill.
  int shape = -1;
  for (int i = 0; i < static_cast<int>(kFormationShapes.size()) && shape < 0; ++i) {
    const std::string_view name = kFormationShapes[static_cast<size_t>(i)].nazev;
    if (name != FormationText(club) && FormationShapeRefusal(club, name).empty()) shape = i;
  }
  ASSERT_GE(shape, 0);
  const std::string_view shape_name = kFormationShapes[static_cast<size_t>(shape)].nazev;
  QString formation_caption;
  bool panel_seen = false;
  on_shown = [&](QWidget& w, const QString& name) {
    if (name == "rozestaveni") {
      formation_caption = static_cast<Trozestf&>(w).napis()->text();
      testing::SaveShot(w, "tactics_formation.png");
      static_cast<Trozestf&>(w).CloseScreen();
      return;
    }
    if (name != "taktika") return;
    panel_seen = true;
    auto& panel = static_cast<Ttaktikaf&>(w);
    panel.ChooseStyle(3);
    panel.ChooseShare(70);
    panel.ChooseTaker(0, 1);  // the goalkeeper: refused
    panel.ChooseTaker(2, 10);
    EXPECT_TRUE(panel.ApplyShape(shape));
    testing::SaveShot(w, "tactics_panel.png");
    panel.ShowFormation();
    panel.zpetbClick();
  };
  lineup.ShowTactics();
  ASSERT_TRUE(panel_seen);
  EXPECT_EQ(club.styl, "b");
  EXPECT_EQ(club.utok, 70);
  EXPECT_EQ(club.kopacrohu, 0);
  EXPECT_NE(club.kopacpenalt, 0) << "the player of slot 10 stays the penalty taker";
  EXPECT_EQ(FormationText(club), shape_name);
  EXPECT_TRUE(formation_caption.endsWith(Q(std::string(shape_name))));
  ASSERT_FALSE(dialogs.empty());
  EXPECT_EQ(dialogs[0].text, "Brankář standardní situace nezahrává.");
}

}  // namespace
}  // namespace dux
