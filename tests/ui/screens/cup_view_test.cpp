// The cup view and the scorer list over a new career: the national cup before and after its
// first round, the super cup and the DUX cup, with a picture of each.
#include "ui/screens/cup_view.h"

#include <gtest/gtest.h>

#include "career_fixture.h"
#include "competitions/cup_views.h"
#include "competitions/dux_cup.h"
#include "competitions/national_cup.h"
#include "competitions/super_cup.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

class CupViewScreen : public testing::CareerFixture {
 protected:
  void Open(const char* key, int round) {
    game->pohledklic = key;
    game->pohledkolo = static_cast<int8_t>(round);
  }
  void PlayWeek(char code, char next) {
    game->tyden = std::string(1, code);
    game->dalsityden = std::string(1, next);
    if (code == 'n') PlayNationalCupRound(*game);
    if (code == 's') PlaySuperCup(*game);
    if (code == 'o') PlayDuxCup(*game);
  }
};

TEST_F(CupViewScreen, TheNationalCupBeforeAndAfterItsFirstRound) {
  Open("np", 1);
  {
    Tpoharyf view(source, *game, true, hub.get());
    view.show();
    EXPECT_EQ(view.napis()->text().toStdString(), game->aktliga.nazevpoharu.str() + " - 2. kolo");
    ASSERT_EQ(view.pohsg()->rowCount(), 16);
    for (int r = 0; r < 16; ++r) EXPECT_EQ(view.pohsg()->item(r, 4)->text(), QStringLiteral("-:-"));
    EXPECT_FALSE(view.strelcib()->isVisible());
    testing::SaveShot(view, "cup_np.png");
    // The next round is not drawn yet.
    view.StepRound(+1);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.back().text, "Další kolo ještě nebylo rozlosováno.");
    EXPECT_EQ(game->pohledkolo, 1);
    // A match of other clubs is marked to be watched and unmarked again.
    view.ChooseRow(3);
    EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Nesledovat"));
    view.Show();
    EXPECT_EQ(game->cups.pohar[1][4].sledovat, 1);
    EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Sledovat"));
    view.Show();
    EXPECT_EQ(game->cups.pohar[1][4].sledovat, 0);
  }
  PlayWeek('n', 'l');
  Open("np", 1);
  Tpoharyf view(source, *game, false, hub.get());
  view.show();
  EXPECT_TRUE(view.strelcib()->isVisible());
  EXPECT_NE(view.pohsg()->item(0, 4)->text(), QStringLiteral("-:-"));
  testing::SaveShot(view, "cup_np_results.png");
  view.StepRound(+1);
  EXPECT_EQ(game->pohledkolo, 2);
  EXPECT_EQ(view.napis()->text().toStdString(), game->aktliga.nazevpoharu.str() + " - 3. kolo");
  const auto selected = view.pohsg()->selectedItems();
  ASSERT_FALSE(selected.isEmpty());
  EXPECT_TRUE(selected.front()->text().toStdString() == game->tymy[game->vastym].nazev.str() ||
              view.pohsg()->item(selected.front()->row(), 2)->text().toStdString() ==
                  game->tymy[game->vastym].nazev.str());
  testing::SaveShot(view, "cup_np_next.png");

  close_screens = false;
  game->tabulkarezim = "np";
  Ttslmf scorers(source, *game, hub.get());
  scorers.show();
  const auto rows = CupScorers(*game, "np");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(scorers.strsg()->rowCount(), static_cast<int>(rows.size()));
  EXPECT_EQ(scorers.strsg()->item(0, 1)->text().toStdString(), rows[0].name);
  testing::SaveShot(scorers, "cup_scorers.png");
}

TEST_F(CupViewScreen, TheSuperCupAndTheDuxCup) {
  ValueFile foreign(game->paths.output("evropa.dux"));
  foreign->SkipHeader();
  foreign->ReadNumber();
  EuropeanHolder uefa;
  uefa.zeme = foreign->ReadTextField<3>();
  uefa.nazev = foreign->ReadTextField<40>();
  SetUpSuperCup(*game, {game->tymy[game->vastym].nazev, "CZE"}, uefa);
  PlayWeek('s', 'p');
  PlayWeek('o', 'k');
  for (const char* key : {"sp", "pdux"}) {
    SCOPED_TRACE(key);
    Open(key, 1);
    Tpoharyf view(source, *game, false, hub.get());
    view.show();
    ASSERT_EQ(view.pohsg()->rowCount(), 1);
    EXPECT_NE(view.pohsg()->item(0, 4)->text(), QStringLiteral("-:-"));
    EXPECT_TRUE(view.strelcib()->isVisible());
    testing::SaveShot(view, QStringLiteral("cup_%1.png").arg(key));
  }
  // Both handlers showed their view before and after the match.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "pohar_sp"), 2 + 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "pohar_pdux"), 2 + 1);
}

}  // namespace
}  // namespace dux
