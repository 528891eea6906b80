// The cup view and the scorer list over a new career: the national cup before and after its
// first round, the super cup, the DUX cup, the Champions League with its group tables and the
// UEFA cup, with a picture of each.
#include "ui/screens/cup_view.h"

#include <gtest/gtest.h>

#include "career_fixture.h"
#include "competitions/dux_cup.h"
#include "competitions/european_cups.h"
#include "competitions/national_cup.h"
#include "competitions/national_data.h"
#include "competitions/national_team.h"
#include "competitions/super_cup.h"
#include "model/value_encoding.h"
#include "ui/screens/match_details_view.h"
#include "ui/screens/nomination_view.h"
#include "views/cup_views.h"

namespace dux {
namespace {

// Open sets the competition key and round that a new cup view reads. PlayWeek sets the current and
// next week codes and plays only the competition matching the code.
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
    if (code == 'c') PlayChampionsLeagueRound(*game);
  }
};

TEST_F(CupViewScreen, TheNationalCupBeforeAndAfterItsFirstRound) {
  // Stored round 1 of the national cup is titled as its second round, and the title's number stays
  // one above the round.
  Open("np", 1);
  {
    // Each view lives in its own block, so it is destroyed before the week is played and a new one
    // is opened.
    Tpoharyf view(source, *game, true, hub.get());
    view.show();
    EXPECT_EQ(view.napis()->text().toStdString(), game->aktliga.nazevpoharu.str() + " – 2. kolo");
    // All 16 ties are unplayed, and the scorer button stays hidden until a result exists.
    ASSERT_EQ(view.pohsg()->rowCount(), 16);
    for (int r = 0; r < 16; ++r) EXPECT_EQ(view.pohsg()->item(r, 4)->text(), QStringLiteral("-:-"));
    EXPECT_FALSE(view.strelcib()->isVisible());
    testing::SaveShot(view, "cup_np.png");
    // The next round is not drawn yet.
    view.StepRound(+1);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.back().text, "Další kolo ještě nebylo rozlosováno.");
    // A refused step leaves the round where it was.
    EXPECT_EQ(game->pohledkolo, 1);
    // A match of other clubs is marked to be watched and unmarked again: the button names what
    // it does, the line beside it what stands, as in the fixtures view.
    view.ChooseRow(3);
    EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Sledovat"));
    EXPECT_EQ(view.stavl()->text(), QStringLiteral("Tento zápas sledovat nebudete."));
    view.Show();
    // Table row 3 is match 4 of the round, since pohar's match index starts at 1.
    EXPECT_EQ(game->cups.pohar[1][4].sledovat, 1);
    EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Nesledovat"));
    EXPECT_EQ(view.stavl()->text(), QStringLiteral("Tento zápas budete sledovat."));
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
  // After the round is played, the step goes through; round 2 is titled "3. kolo".
  EXPECT_EQ(game->pohledkolo, 2);
  EXPECT_EQ(view.napis()->text().toStdString(), game->aktliga.nazevpoharu.str() + " – 3. kolo");
  const auto selected = view.pohsg()->selectedItems();
  ASSERT_FALSE(selected.isEmpty());
  // The selection lands on the row with the player's club, whether it plays first (column 0) or
  // second (column 2).
  EXPECT_TRUE(selected.front()->text().toStdString() == game->tymy[game->vastym].nazev.str() ||
              view.pohsg()->item(selected.front()->row(), 2)->text().toStdString() ==
                  game->tymy[game->vastym].nazev.str());
  testing::SaveShot(view, "cup_np_next.png");

  // The hook closes any GameScreen it sees while close_screens is set, so it is turned off to keep
  // the scorer list open for the checks.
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
  // The file is read in order: the header, a number, then the UEFA holder's 3-character country
  // and 40-character name.
  ValueFile foreign(game->paths.output("evropa.dux"));
  foreign->SkipHeader();
  foreign->ReadNumber();
  EuropeanHolder uefa;
  uefa.zeme = foreign->ReadTextField<3>();
  uefa.nazev = foreign->ReadTextField<40>();
  // The super cup is set up with the player's club as the Czech holder against the UEFA holder.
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
  // The +1 is the view that this loop opens itself.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "pohar_pdux"), 2 + 1);
}

TEST_F(CupViewScreen, TheEuropeanCupsAndTheGroupTables) {
  Open("pu", 1);
  {
    Tpoharyf view(source, *game, false, hub.get());
    view.show();
    // Round 1 of the UEFA cup is its third qualifying round.
    EXPECT_EQ(view.napis()->text(), QStringLiteral("Pohár UEFA – 3. předkolo"));
    EXPECT_EQ(view.pohsg()->rowCount(), UefaCupMatches(*game, 1));
    EXPECT_FALSE(view.skupin1b()->isVisible());
    testing::SaveShot(view, "cup_pu.png");
  }
  Open("lm", 1);
  {
    Tpoharyf view(source, *game, false, hub.get());
    view.show();
    EXPECT_EQ(view.napis()->text(), QStringLiteral("Liga mistrů – 1. předkolo"));
    ASSERT_EQ(view.pohsg()->rowCount(), ChampionsLeagueMatches(*game, 1));
    EXPECT_EQ(view.pohsg()->item(0, 4)->text(), QStringLiteral("-:-"));
    EXPECT_EQ(view.pohsg()->item(0, 1)->text().size(), 3);  // the country code
    testing::SaveShot(view, "cup_lm.png");
    // The return leg is drawn with the first; the round after it is not.
    view.StepRound(+1);
    EXPECT_EQ(view.napis()->text(), QStringLiteral("Liga mistrů – Odvety 1. předkola"));
    const size_t before = dialogs.size();
    // The second step is refused with the competition's caption, and the view stays on round 2.
    view.StepRound(+1);
    ASSERT_EQ(dialogs.size(), before + 1);
    EXPECT_EQ(dialogs.back().caption, "Liga mistrů");
    EXPECT_EQ(dialogs.back().text, "Další kolo ještě nebylo rozlosováno.");
    EXPECT_EQ(game->pohledkolo, 2);
  }
  // Plays every Champions League week up to and including the first group matchday.
  for (int round = 1; round <= kFirstGroupRound; ++round) PlayWeek('c', 'l');
  Open("lm", kFirstGroupRound);
  Tpoharyf view(source, *game, false, hub.get());
  view.show();
  EXPECT_EQ(view.napis()->text(), QStringLiteral("Liga mistrů – Skupiny – 1. kolo"));
  EXPECT_NE(view.pohsg()->item(0, 4)->text(), QStringLiteral("-:-"));
  EXPECT_TRUE(view.skupin1b()->isVisible());
  EXPECT_TRUE(view.skupin2b()->isVisible());
  testing::SaveShot(view, "cup_lm_groups.png");
  close_screens = false;
  Tlmtabsf groups(source, *game, "lm", 1, hub.get());
  groups.show();
  EXPECT_EQ(groups.napis()->text(), QStringLiteral("Liga mistrů – Skupiny"));
  EXPECT_EQ(groups.table(0)->horizontalHeaderItem(0)->text(), QStringLiteral("A"));
  EXPECT_EQ(groups.table(0)->item(0, 0)->text(), QStringLiteral("1."));
  // lmtabs counts groups and places from 1: group 1, place 1 is row 0 of table 0, and lmtabs[4][4]
  // is row 3 of table 3.
  EXPECT_EQ(groups.table(0)->item(0, 1)->text().toStdString(),
            game->europe.lmtabs[1][1].nazev.str());
  EXPECT_EQ(groups.table(3)->item(3, 4)->text().toStdString(),
            std::to_string(game->europe.lmtabs[4][4].golydane) + ":" +
                std::to_string(game->europe.lmtabs[4][4].golydostane));
  testing::SaveShot(groups, "lmtabs_1.png");
  // Each page shows four groups; the second page starts with group E in table 0 and ends with H in
  // table 3.
  groups.SwitchPage();
  EXPECT_EQ(groups.table(0)->horizontalHeaderItem(0)->text(), QStringLiteral("E"));
  EXPECT_EQ(groups.table(3)->horizontalHeaderItem(0)->text(), QStringLiteral("H"));
  testing::SaveShot(groups, "lmtabs_2.png");
}

// A World Cup: its stages browse from the group matchdays on, its groups open on two pages and the
// squads of its countries from the view; its played matches open in the match details.
TEST_F(CupViewScreen, TheTournamentWithItsGroupsAndSquads) {
  // Moving the national phase to "ms" and then preparing the tournament in a league week makes it
  // the week's national-team event.
  AdvanceNationalPhase(*game);
  ASSERT_EQ(game->repre.faze, "ms");
  game->tyden = "l";
  game->dalsityden = "k";
  PrepareTournament(*game);
  ASSERT_EQ(game->week.narodnisoubor, 1);
  // The title is built from the host country's name.
  const std::string title =
      CountryName(*game, game->engine.hostitelms).str() + ": Mistrovství Světa";
  Open("rt", 1);
  {
    Tpoharyf view(source, *game, false, hub.get());
    view.show();
    EXPECT_EQ(view.napis()->text().toStdString(), title + " – Skupiny – 1. kolo");
    EXPECT_EQ(view.pohsg()->horizontalHeaderItem(0)->text(), QStringLiteral("První tým"));
    EXPECT_EQ(view.pohsg()->horizontalHeaderItem(2)->text(), QStringLiteral("Druhý tým"));
    EXPECT_EQ(view.pohsg()->rowCount(), 16);
    EXPECT_TRUE(view.skupin1b()->isVisible());
    EXPECT_TRUE(view.skupin2b()->isVisible());
    ASSERT_GT(view.nomcb()->count(), 0);
    // The three group matchdays are drawn at once; the knock-out stage is not.
    view.StepRound(+1);
    view.StepRound(+1);
    // From round 1, two steps reach round 3; a third is refused with a dialog and leaves the round
    // at 3.
    EXPECT_EQ(game->pohledkolo, 3);
    const size_t before = dialogs.size();
    view.StepRound(+1);
    ASSERT_EQ(dialogs.size(), before + 1);
    EXPECT_EQ(dialogs.back().caption, "Mistrovství Světa");
    EXPECT_EQ(game->pohledkolo, 3);
  }
  PlayTournamentStage(*game);
  // Playing the first stage moves the tournament to its second round.
  ASSERT_EQ(game->repre.turnajkolo, 2);
  Open("rt", 1);
  Tpoharyf view(source, *game, false, hub.get());
  view.show();
  EXPECT_NE(view.pohsg()->item(0, 4)->text(), QStringLiteral("-:-"));
  testing::SaveShot(view, "cup_rt.png");
  close_screens = false;
  {
    Tlmtabsf groups(source, *game, "rt", 1, hub.get());
    groups.show();
    EXPECT_EQ(groups.napis()->text().toStdString(), title + " – Skupiny");
    EXPECT_EQ(groups.pages(), 2);
    EXPECT_EQ(groups.table(0)->horizontalHeaderItem(0)->text(), QStringLiteral("A"));
    // Ranked: after one matchday the leader has the most points of his group.
    int most = 0;
    // skupiny[1] is group A, shown in table 0, whose top row must carry the group's best points.
    for (const Tnarodniskupinatym& t : game->repre.skupiny[1]) most = std::max<int>(most, t.body);
    EXPECT_EQ(groups.table(0)->item(0, 3)->text(), QString::number(most));
    testing::SaveShot(groups, "skupiny_rt_1.png");
    groups.SwitchPage();
    EXPECT_EQ(groups.table(0)->horizontalHeaderItem(0)->text(), QStringLiteral("E"));
    testing::SaveShot(groups, "skupiny_rt_2.png");
  }
  // The hook runs on_shown before closing a screen, so the squad and details windows are inspected
  // and then closed.
  close_screens = true;
  // The squad of the country chosen beside the button.
  std::string caption;
  int players = 0;
  QString goals;
  on_shown = [&](QWidget& w, const QString&) {
    if (auto* squad = qobject_cast<Tnominacf*>(&w)) {
      caption = squad->napis()->text().toStdString();
      players = squad->hraci()->rowCount();
      if (players > 0) goals = squad->hraci()->item(0, 8)->text();
      testing::SaveShot(w, "nominace_rt.png");
    }
  };
  // The last country in the list is chosen.
  view.nomcb()->setCurrentIndex(view.nomcb()->count() - 1);
  view.ShowNominations();
  EXPECT_EQ(caption, "Soupiska – " + view.nomcb()->currentText().toStdString());
  EXPECT_GE(players, 11);
  EXPECT_LE(players, 25);
  EXPECT_EQ(goals, QStringLiteral("?")) << "a squad's file holds no season figures";
  // A played match opens in the match details.
  std::string details;
  on_shown = [&](QWidget& w, const QString&) {
    if (auto* d = qobject_cast<Tdetailyf*>(&w)) details = d->key();
  };
  // Row 0 holds a played match, so Show opens its details under the key "pohr".
  view.ChooseRow(0);
  view.Show();
  EXPECT_EQ(details, "pohr");
}

}  // namespace
}  // namespace dux
