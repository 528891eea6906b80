// The stadium window with its limits and the youth trial dialog, opened as a player opens them
// from the hub and the squad screen, with a picture of each.
#include <gtest/gtest.h>

#include <QTest>

#include "career_fixture.h"
#include "model/squad.h"
#include "ui/screens/lineup_screen.h"
#include "ui/screens/stadium_window.h"
#include "ui/screens/youth_trial_dialog.h"

namespace dux {
namespace {

using testing::CareerFixture;

// Every test starts from the fixture's new career with the hub shown.
class ClubWindows : public CareerFixture {};

// Money, pitch and equipment are set so that both purchases are affordable, and InfoRefresh brings
// the hub's labels up to date before the window opens.
TEST_F(ClubWindows, TheStadiumPlansSeatsShowsItsLimitsAndConfirms) {
  Ttym& club = game->tymy[game->vastym];
  club.penize = 5000000;
  club.travnik = 5;
  club.vybaveni = 5;
  club.kapacita = 12000;
  hub->InfoRefresh();
  const int32_t limit = ReadStadiumLimits(*game).For(10);
  // The planned 1000 seats take capacity from 12000 to 13000, so the limit for coefficient 10 must
  // allow at least that.
  ASSERT_GE(limit, 13000);
  bool seen = false;
  // The fixture hook calls this for every window shown. The limits window opens from inside the
  // stadium window, so both are handled here, and the early return keeps the limits window out of
  // the stadium branch.
  on_shown = [&](QWidget& w, const QString& name) {
    if (name == "limity") {
      auto& limits = static_cast<Tlimitf&>(w);
      // Row r shows coefficient 20 − r across 19 rows (20 down to 2), so quality 10 sits on row
      // 10.
      EXPECT_EQ(limits.limitg->rowCount(), 19);
      EXPECT_EQ(limits.limitg->item(0, 0)->text(), QStringLiteral("20"));
      // The stadium's own coefficient is selected.
      ASSERT_EQ(limits.limitg->selectionModel()->selectedRows().size(), 1);
      EXPECT_EQ(limits.limitg->selectionModel()->selectedRows()[0].row(), 10);
      testing::SaveShot(w, "stadium_limits.png");
      // Closing the limits window returns control to the stadium handler.
      limits.krizekClick();
      return;
    }
    if (name != "stadion") return;
    seen = true;
    auto& stadium = static_cast<Tstadionf&>(w);
    EXPECT_EQ(stadium.stnazev->text().toStdString(), club.stadion.str());
    EXPECT_EQ(stadium.kvalita->text(), QStringLiteral("10"));
    stadium.hyblatkoUpClick();
    stadium.hyblatkoUpClick();
    // Each up click adds 500 seats; 1000 seats cost 80 000 and take two weeks.
    EXPECT_EQ(stadium.plan().postavit, 1000);
    EXPECT_EQ(stadium.pospen->text(), QStringLiteral("80 000 Ł"));
    EXPECT_EQ(stadium.postyd->text(), QStringLiteral("2 týdny"));
    stadium.vyppClick();
    stadium.tabkvClick();
    // The pitch, bought at once (the fixture answers "Ano").
    stadium.zlhrClick();
    EXPECT_EQ(stadium.hriste->text(), QStringLiteral("6"));
    // Only the pitch's 500 000 has been paid so far; the 80 000 for the seats is charged when the
    // plan is confirmed.
    EXPECT_EQ(hub->penizel()->text().toStdString(), FormatMoney(4500000) + " Ł");
    testing::SaveShot(w, "stadium.png");
    stadium.potbClick();
  };
  hub->RunCommand(MenuCommand::kStadium);
  ASSERT_TRUE(seen);
  EXPECT_EQ(club.travnik, 6);
  EXPECT_EQ(club.stavba, 80000);
  // The money trace is 5 000 000 − 500 000 for the pitch − 80 000 for the seats = 4 420 000.
  EXPECT_EQ(club.penize, 5000000 - 500000 - 80000);
  // Confirming also applies the first proposed ticket price to vstupne[1].
  EXPECT_EQ(club.vstupne[1], ProposedTicketPrices(*game)[0]);
  EXPECT_EQ(hub->penizel()->text().toStdString(), FormatMoney(club.penize) + " Ł");
  ASSERT_FALSE(dialogs.empty());
  // The first dialog is the question asked when the pitch is bought.
  EXPECT_EQ(dialogs[0].caption, "Kvalita trávníku");
}

TEST_F(ClubWindows, CancellingTheStadiumDropsThePlanAndThePrices) {
  Ttym& club = game->tymy[game->vastym];
  club.penize = 5000000;
  const auto prices = club.vstupne;
  on_shown = [&](QWidget& w, const QString& name) {
    if (name != "stadion") return;
    auto& stadium = static_cast<Tstadionf&>(w);
    stadium.hyblatkoUpClick();
    stadium.vl->setValue(1);
    // The frame cannot close it; its own button can.
    EXPECT_FALSE(stadium.close());
    stadium.Button1Click();
  };
  hub->RunCommand(MenuCommand::kStadium);
  EXPECT_EQ(club.stavba, 0);
  EXPECT_EQ(club.penize, 5000000);
  EXPECT_EQ(club.vstupne, prices);
}

TEST_F(ClubWindows, TheTrialDialogAsksForBothAndTheSquadShowsTheWeeksLeft) {
  // The lineup screen works on a copy of the player's club under the key "vastym", so the count is
  // taken from that copy.
  game->sestavatym = game->tymy[game->vastym];
  game->sestavaklic = "vastym";
  Tsestavaf lineup(source, *game, false, hub.get());
  lineup.show();
  ASSERT_NE(lineup.dorostb(), nullptr);
  const int before = PlayerCount(game->sestavatym);
  int shown_times = 0;
  on_shown = [&](QWidget& w, const QString& name) {
    if (name != "dorost") return;
    ++shown_times;
    auto& dialog = static_cast<Tdorostf&>(w);
    dialog.pootbClick();  // nothing chosen yet: the message, and the dialog stays
    EXPECT_TRUE(dialog.isVisible());
    dialog.pozice->setCurrentIndex(2);
    dialog.delka->setValue(6);
    testing::SaveShot(w, "youth_trial.png");
    // The first opening confirms position index 2 and 6 weeks; the second is cancelled, and the
    // final checks show that adds no player.
    if (shown_times == 1) {
      dialog.pootbClick();
    } else {
      dialog.zrusibClick();  // cancelled: a length of 0 whatever was entered
      EXPECT_EQ(dialog.length(), 0);
    }
  };
  lineup.TakeYouthTrialist();
  ASSERT_EQ(PlayerCount(game->sestavatym), before + 1);
  ASSERT_FALSE(dialogs.empty());
  EXPECT_EQ(dialogs[0].text, "Musíte vyplnit jak post hráče, tak délku zkoušky.");
  // hraci is indexed from 1, so the new player sits at before + 1 but appears in table row before.
  const Thrac& trialist = game->sestavatym.hraci[before + 1];
  EXPECT_EQ(trialist.post.str(), "Z");
  // For a trialist, cena holds the trial length in weeks.
  EXPECT_EQ(trialist.cena, 6);
  EXPECT_EQ(lineup.hraci()->item(before, 8)->text(), QStringLiteral("Zkouška (6 t.)"));
  EXPECT_EQ(lineup.hraci()->item(before, 9)->text(), QStringLiteral("Dorostenec"));
  testing::SaveShot(lineup, "lineup_trialist.png");
  lineup.TakeYouthTrialist();
  EXPECT_EQ(shown_times, 2);
  EXPECT_EQ(PlayerCount(game->sestavatym), before + 1);
}

}  // namespace
}  // namespace dux
