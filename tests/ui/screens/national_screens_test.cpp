// The friendlies screen and the national team's fixtures over a new career, with a picture of
// each.
#include <gtest/gtest.h>

#include "career_fixture.h"
#include "competitions/national_team.h"
#include "engine/match_details.h"
#include "model/cp1250.h"
#include "model/league_registry.h"
#include "ui/screens/friendlies_view.h"
#include "ui/screens/match_details_view.h"
#include "ui/screens/national_fixtures_view.h"
#include "ui/screens/nomination_view.h"
#include "ui/screens/other_clubs.h"

namespace dux {
namespace {

using NationalScreens = testing::CareerFixture;

// The test books a friendly through the other clubs' window and then cancels it, all from the
// first date. The booking runs inside the on_shown hook while Act is on the stack, so every check
// of the booked row comes after Act returns.
TEST_F(NationalScreens, TheFriendliesScreenBooksThroughTheOtherClubsAndCancels) {
  Tpratelf view(source, *game, hub.get());
  view.show();
  ASSERT_EQ(view.pratelsg()->rowCount(), 10);
  EXPECT_EQ(view.pratelsg()->item(0, 0)->text(), QStringLiteral("Žádný soupeř"));
  EXPECT_TRUE(view.dzub()->isVisible()) << "the first date is open";
  EXPECT_EQ(view.dzub()->caption(), QStringLiteral("Domluvit"));
  // ChooseDate takes a zero-based row, so 6 is the seventh date that the message below refers to.
  view.ChooseDate(6);
  EXPECT_FALSE(view.dzub()->isVisible()) << "date 7 opens at the half of the season";
  testing::SaveShot(view, "pratelske.png");

  // The other clubs' view books a club of another league; the venue question is answered
  // with its first button, "Doma".
  const int league = LeagueIndex(*game, "ENG1");
  // The assertion stops the test on a zero index before ligy[league] is read further down.
  ASSERT_NE(league, 0);
  bool booked = false;
  // The hook fires for every window shown during Act; windows other than the other clubs' one pass
  // through untouched.
  on_shown = [&](QWidget& w, const QString&) {
    if (auto* others = qobject_cast<Tjinetymyf*>(&w); others != nullptr) {
      // Row 0 on this screen arrives as friendly date 1, and pratelske[1] checked at the end is
      // that same slot.
      EXPECT_EQ(others->friendly_date(), 1);
      // Club 1 of the league is booked, so its nazev is what row 0 must then show.
      others->ArrangeFriendly(league, 1);
      booked = others->result() == "ok";
    }
  };
  view.ChooseDate(0);
  view.Act();
  EXPECT_TRUE(booked);
  EXPECT_EQ(view.pratelsg()->item(0, 0)->text().toStdString(),
            game->ligy[league].kluby[1].nazev.str());
  EXPECT_EQ(view.pratelsg()->item(0, 1)->text(), QStringLiteral("Doma"));
  EXPECT_EQ(view.pratelsg()->item(0, 2)->text(), QStringLiteral("-:-"));
  // Once a date is booked the same button cancels, so the next Act asks the cancel question
  // instead of opening the other clubs.
  EXPECT_EQ(view.dzub()->caption(), QStringLiteral("Zrušit"));
  testing::SaveShot(view, "pratelske_domluveno.png");

  // Cancelled: the question is answered "Ano".
  view.Act();
  ASSERT_FALSE(dialogs.empty());
  EXPECT_EQ(dialogs.back().text, "Opravdu chcete zrušit toto přátelské utkání?");
  EXPECT_EQ(view.pratelsg()->item(0, 0)->text(), QStringLiteral("Žádný soupeř"));
  // Cancelling clears the stored opponent code in the user's club record as well as the row.
  EXPECT_TRUE(game->tymy[game->vastym].pratelske[1].souperkod.empty());
}

// The test books a friendly, plays weeks until the friendly round moves from 1 to 2, and opens the
// played match from a freshly built screen.
TEST_F(NationalScreens, APlayedFriendlyOpensInTheMatchDetails) {
  const int league = LeagueIndex(*game, "ENG1");
  ASSERT_NE(league, 0);
  on_shown = [&](QWidget& w, const QString&) {
    if (auto* others = qobject_cast<Tjinetymyf*>(&w)) others->ArrangeFriendly(league, 1);
  };
  {
    // The booking view lives only in this block, so the later view reads everything from the game
    // state.
    Tpratelf view(source, *game, hub.get());
    view.show();
    view.ChooseDate(0);
    view.Act();
  }
  // The hook is cleared so no window shown while the weeks are played books anything.
  on_shown = nullptr;
  // The loop is capped at four weeks and stops as soon as pratelskekolo leaves 1; the assertion
  // then demands exactly 2.
  for (int week = 0; week < 4 && game->pratelskekolo == 1; ++week) hub->Pokracovat();
  ASSERT_EQ(game->pratelskekolo, 2);
  Tpratelf view(source, *game, hub.get());
  view.show();
  view.ChooseDate(0);
  ASSERT_FALSE(view.dzub()->isHidden());
  EXPECT_EQ(view.dzub()->caption(), QStringLiteral("Ukázat"));
  // Bound before Act so the hook can compare the details with the stored result.
  const Tpratelsky& played = game->tymy[game->vastym].pratelske[1];
  bool opened = false;
  on_shown = [&](QWidget& w, const QString&) {
    auto* details = qobject_cast<Tdetailyf*>(&w);
    if (details == nullptr) return;
    opened = true;
    EXPECT_EQ(details->key(), "prat");
    // vysledky[1] gives the first number of the score and vysledky[2] the second.
    EXPECT_EQ(details->details().score,
              ScoreText(played.vysledky[1].goly, played.vysledky[2].goly));
    EXPECT_EQ(details->details().sides[2].name, CzechUpper(played.vysledky[2].nazev.str()));
    EXPECT_FALSE(details->details().attendance_shown);
  };
  view.Act();
  EXPECT_TRUE(opened);
}

// The week before a national team week: the hub's two nomination commands open the user's squad
// and the squads kept for the week's matches.
TEST_F(NationalScreens, TheNominationsOpenFromTheHub) {
  hub->RunCommand(MenuCommand::kNomination);
  ASSERT_FALSE(dialogs.empty());
  EXPECT_EQ(dialogs.back().text, "Reprezentační tým zatím nebyl nominován.");
  // At most twelve weeks are played, stopping once narodnivyber is set; the assertion demands
  // exactly 1.
  for (int week = 0; week < 12 && game->week.narodnivyber == 0; ++week) hub->Pokracovat();
  ASSERT_EQ(game->week.narodnivyber, 1);
  // The dialog count taken here tells an opened window apart from a new message.
  const size_t before = dialogs.size();
  std::string caption;
  int rows = 0;
  QString first_club;
  int country_choices = -1;
  on_shown = [&](QWidget& w, const QString&) {
    auto* squad = qobject_cast<Tnominacf*>(&w);
    if (squad == nullptr) return;
    caption = squad->napis()->text().toStdString();
    rows = squad->hraci()->rowCount();
    // Column 13 of the squad grid holds the player's club.
    if (rows > 0) first_club = squad->hraci()->item(0, 13)->text();
    // Only the opponents' window has the country box, so -1 marks the user's squad and also picks
    // the picture's name.
    country_choices = squad->nomcb() != nullptr ? squad->nomcb()->count() : -1;
    testing::SaveShot(w, squad->nomcb() != nullptr ? "nominace_soupere.png" : "nominace.png");
  };
  hub->RunCommand(MenuCommand::kNomination);
  EXPECT_EQ(dialogs.size(), before) << "the window opens instead of a message";
  EXPECT_EQ(caption, "Nominace – " + NationalTeamName(*game, game->aktliga.zeme).str());
  EXPECT_EQ(rows, 25);
  EXPECT_FALSE(first_club.isEmpty());
  EXPECT_EQ(country_choices, -1) << "the user's squad has no country choice";
  // Cleared so a caption left over from the first window cannot pass the prefix check.
  caption.clear();
  hub->RunCommand(MenuCommand::kOpponentNominations);
  if (game->week.narodnisoubor == 0) {
    // The opponents of this week have no league in the world: nothing is kept.
    ASSERT_GT(dialogs.size(), before);
    EXPECT_EQ(dialogs.back().text, "Soupisky soupeřů reprezentace zatím nejsou k dispozici.");
    return;
  }
  EXPECT_EQ(dialogs.size(), before);
  // rfind from position 0 returns 0 only when the caption starts with the prefix.
  EXPECT_EQ(caption.rfind("Soupiska – ", 0), 0u) << caption;
  EXPECT_GE(country_choices, 1);
  EXPECT_GE(rows, 11);
}

TEST_F(NationalScreens, TheNationalFixturesShowTheMatchesChampionsAndGroups) {
  {
    Treprezf view(source, *game, false, hub.get());
    view.show();
    EXPECT_EQ(view.napis()->text(), QStringLiteral("Reprezentační zápasy"));
    ASSERT_EQ(view.zapssg()->rowCount(), 10);
    EXPECT_EQ(view.missg()->item(0, 1)->text(), QStringLiteral("FRA"));
    EXPECT_EQ(view.kvskupina(), UserQualificationGroup(*game));
    EXPECT_GE(view.kvtabs()->rowCount(), 5);
    testing::SaveShot(view, "reprezentace.png");
    // After one step each way the view must rest on the user's group, or on group 1 when
    // UserQualificationGroup is below 1.
    view.StepGroup(+1);
    view.StepGroup(-1);
    EXPECT_EQ(view.kvskupina(), std::max(1, UserQualificationGroup(*game)));
    // The watch button says what it will do and the line beside it what stands, as in the
    // league's fixtures and the cup views.
    if (!game->repre.zapasy[1].strany[1].zeme.empty()) {
      // Checked only when the first match has a country on its first side.
      view.ChooseRow(0);
      EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Sledovat"));
      EXPECT_EQ(view.stavl()->text(), QStringLiteral("Tento zápas sledovat nebudete."));
      view.Show();
      // Each Show toggles the match's sledovat flag between 1 and 0.
      EXPECT_EQ(game->repre.zapasy[1].sledovat, 1);
      EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Nesledovat"));
      EXPECT_EQ(view.stavl()->text(), QStringLiteral("Tento zápas budete sledovat."));
      view.Show();
      EXPECT_EQ(game->repre.zapasy[1].sledovat, 0);
    }
  }
  // The first national week, and the results after it.
  for (int week = 0; week < 12 && game->repre.zapasrepre == 1; ++week) hub->Pokracovat();
  ASSERT_EQ(game->repre.zapasrepre, 2);
  Treprezf view(source, *game, false, hub.get());
  view.show();
  const Treprzapas& first = game->repre.zapasy[1];
  testing::SaveShot(view, "reprezentace_po_zapase.png");
  // An empty first side means no match took place, so the result checks are skipped.
  if (first.strany[1].zeme.empty()) return;
  EXPECT_NE(view.zapssg()->item(0, 2)->text(), QStringLiteral("-:-"));

  // The played match opens in the match details, with both flags and the scorers.
  view.ChooseRow(0);
  ASSERT_FALSE(view.ukazatb()->isHidden());
  EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Ukázat"));
  bool opened = false;
  on_shown = [&](QWidget& w, const QString&) {
    auto* details = qobject_cast<Tdetailyf*>(&w);
    if (details == nullptr) return;
    opened = true;
    EXPECT_EQ(details->key(), "repr");
    const MatchDetails& d = details->details();
    EXPECT_EQ(d.score, ScoreText(first.strany[1].goly, first.strany[2].goly));
    EXPECT_EQ(d.sides[1].name, CzechUpper(NationalTeamName(*game, first.strany[1].zeme).str()));
    // The second side's crest is looked up as the country code plus ".gif".
    EXPECT_EQ(d.sides[2].crest.member, first.strany[2].zeme.str() + ".gif");
    EXPECT_EQ(d.stadium, first.stadion.str());
    // One event per goal is expected on the first side, but never more than ten.
    EXPECT_EQ(d.sides[1].events.size(),
              static_cast<size_t>(std::min<int>(first.strany[1].goly, 10)));
    testing::SaveShot(*details, "detaily_reprezentace.png");
  };
  view.Show();
  EXPECT_TRUE(opened);
  EXPECT_EQ(game->engine.obrazovka, "");
}

}  // namespace
}  // namespace dux
