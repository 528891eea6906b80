// The league's statistics views, the career record, the club's matches and the formation view
// over a real career several rounds in: what each shows, and a screenshot of each.
#include <gtest/gtest.h>

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <fstream>
#include <sstream>

#include "career_fixture.h"
#include "model/cp1250.h"
#include "model/league_registry.h"
#include "ui/screens/attendance_view.h"
#include "ui/screens/career_view.h"
#include "ui/screens/club_matches_view.h"
#include "ui/screens/formation_view.h"
#include "ui/screens/league_table_view.h"
#include "ui/screens/match_details_view.h"
#include "views/career_record.h"
#include "views/league_tables.h"

namespace dux {
namespace {

class LeagueViews : public testing::CareerFixture {};

TEST_F(LeagueViews, MenuAnswersBeforeTheLeagueHasStarted) {
  for (MenuCommand command : {MenuCommand::kLeagueTable, MenuCommand::kAttendance,
                              MenuCommand::kAllStars, MenuCommand::kBestScorers}) {
    hub->RunCommand(command);
  }
  ASSERT_EQ(dialogs.size(), 4u);
  EXPECT_EQ(dialogs[0].text, "Liga ještě nebyla rozehrána.");
  EXPECT_EQ(dialogs[1].text, "Tato tabulka je přístupná až po 5. ligovém kole.");
  EXPECT_EQ(dialogs[2].text, "Tato statistika je přístupná až po 5. ligovém kole.");
  EXPECT_EQ(dialogs[3].caption, "Nejlepší střelci");
  // The career opens at once, with its table hidden.
  hub->RunCommand(MenuCommand::kCareer);
  EXPECT_EQ(shown.back(), "kariera");
}

TEST_F(LeagueViews, EveryViewSixRoundsIn) {
  ContinueUntilRound(7, 60);
  ASSERT_GE(game->kolo, 7);
  dialogs.clear();
  shown.clear();
  for (MenuCommand command :
       {MenuCommand::kLeagueTable, MenuCommand::kBestScorers, MenuCommand::kBestGoalkeepers,
        MenuCommand::kBestMarks, MenuCommand::kAttendance, MenuCommand::kAllStars,
        MenuCommand::kCareer}) {
    hub->RunCommand(command);
  }
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(shown, (std::vector<std::string>{"tabulka", "tabulka", "tabulka", "tabulka",
                                             "navstevnost", "allstars", "kariera"}));

  Ttabf table(source, *game, TableList::kTeams, false, hub.get());
  table.show();
  const auto rows = LeagueTableRows(*game, QualificationMarks(game->aktliga, std::nullopt));
  ASSERT_EQ(table.tymysg()->rowCount(), static_cast<int>(rows.size()));
  for (int r = 0; r < table.tymysg()->rowCount(); ++r) {
    const Ttym& club = game->tymy[rows[static_cast<size_t>(r)].slot];
    EXPECT_EQ(table.tymysg()->item(r, 1)->text(), Q(club.nazev.str()));
    EXPECT_EQ(table.tymysg()->item(r, 2)->text().toInt(), club.body);
  }
  EXPECT_EQ(table.tymysg()->currentRow(), game->tymy[game->vastym].poradi - 1);
  EXPECT_TRUE(table.pozsg()->isVisible());
  testing::SaveShot(table, "tabulka_tymu.png");
  // The squad of the selected club.
  table.tymysg()->selectRow(0);
  shown.clear();
  table.ShowSquad();
  EXPECT_EQ(shown, std::vector<std::string>{"sestava"});

  Ttabf scorers(source, *game, TableList::kScorers, false, hub.get());
  scorers.show();
  EXPECT_GT(scorers.tymysg()->rowCount(), 0);
  EXPECT_EQ(scorers.tymysg()->item(0, 0)->text(), QStringLiteral("1."));
  EXPECT_FALSE(scorers.ukazatb()->isVisible());
  testing::SaveShot(scorers, "tabulka_strelcu.png");
  Ttabf keepers(source, *game, TableList::kGoalkeepers, false, hub.get());
  keepers.show();
  testing::SaveShot(keepers, "tabulka_brankaru.png");
  Ttabf marks(source, *game, TableList::kMarks, false, hub.get());
  marks.show();
  testing::SaveShot(marks, "tabulka_znamek.png");

  Tnavf attendance(source, *game, hub.get());
  attendance.show();
  EXPECT_EQ(attendance.grid()->rowCount(), game->aktliga.pocettymu);
  testing::SaveShot(attendance, "navstevnost.png");

  Trozestf stars(source, *game, hub.get());
  stars.show();
  EXPECT_EQ(stars.spots().size(), 11u);
  testing::SaveShot(stars, "allstars.png");
  Trozestf lineup(source, game->tymy[game->vastym], game->aktliga.klic.str(), hub.get());
  lineup.show();
  testing::SaveShot(lineup, "rozestaveni.png");

  Tzapsf matches(source, *game, game->vastym, hub.get());
  matches.show();
  EXPECT_EQ(matches.grid()->item(0, 3)->text().contains(':'), true);
  testing::SaveShot(matches, "zapasy_tymu.png");
  // A match of the first half opens in the match details; the second half is still to come.
  matches.ChooseRow(0);
  EXPECT_FALSE(matches.cast1b()->isHidden());
  EXPECT_TRUE(matches.cast2b()->isHidden());
  testing::SaveShot(matches, "zapasy_tymu_vybrany.png");
  std::string key = "-";
  std::string home;
  on_shown = [&](QWidget& w, const QString&) {
    if (auto* details = qobject_cast<Tdetailyf*>(&w)) {
      key = details->key();
      home = details->tym1()->text().toStdString();
    }
  };
  matches.ShowMatch(1);
  on_shown = nullptr;
  EXPECT_EQ(key, "");
  const Tzapas& first = game->ligovezapasy[game->vastym][1];
  const int home_slot = FindTeam(*game, Text<8>(first.strana[1].nazev));
  ASSERT_NE(home_slot, 0);
  EXPECT_EQ(home, CzechUpper(game->tymy[home_slot].nazev.str()));

  Tkarf career(source, *game, hub.get());
  career.show();
  EXPECT_EQ(career.ltym()->text(), Q(game->tymy[game->vastym].nazev.str()));
  EXPECT_EQ(career.sgtab()->rowCount(), game->aktliga.pocettymu);
  // The chart: a first point at 0, then one point per round played.
  EXPECT_EQ(career.series()->count(), game->kolo);
  EXPECT_EQ(career.rounds_axis()->max(), LeagueRounds(game->aktliga));
  EXPECT_EQ(career.places_axis()->max(), game->aktliga.pocettymu);
  testing::SaveShot(career, "kariera.png");
  career.pages()->setCurrentIndex(1);
  testing::SaveShot(career, "kariera_tabulka.png");
  career.pages()->setCurrentIndex(2);
  testing::SaveShot(career, "kariera_prestupy.png");
  const auto file = dir.path() / "kariera.txt";
  ASSERT_TRUE(career.Export(file, CareerExportFormat::kText));
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Klub: " + game->tymy[game->vastym].nazev.str()), std::string::npos);
}

// A career that has passed a season change: the record keeps the finished season with its whole
// table and chart, and the new one runs beside it.
TEST_F(LeagueViews, ALivingWorldShowsTheTableOfAnyLeague) {
  game->nastaveni.zivy_svet = true;
  close_screens = true;
  ContinueUntilRound(4, 40);
  ASSERT_GE(game->kolo, 4);
  const int other = LeagueIndex(*game, Text<4>("ENG1"));
  ASSERT_NE(other, 0);
  Ttabf table(source, *game, TableList::kTeams, false, hub.get());
  table.show();
  ASSERT_NE(table.ligacb(), nullptr);
  EXPECT_EQ(table.ligacb()->currentData().toInt(), LeagueIndex(*game, game->aktliga.klic));
  table.ligacb()->setCurrentIndex(table.ligacb()->findData(other));
  const auto rows = OtherLeagueTableRows(*game, other);
  ASSERT_EQ(table.tymysg()->rowCount(), static_cast<int>(rows.size()));
  for (int r = 0; r < table.tymysg()->rowCount(); ++r) {
    const LeagueTableRow& row = rows[static_cast<size_t>(r)];
    EXPECT_EQ(table.tymysg()->item(r, 1)->text(), Q(row.nazev));
    EXPECT_EQ(table.tymysg()->item(r, 2)->text().toInt(), row.body);
    EXPECT_GT(row.zapasy, 0);
  }
  // The squad's window may hide the table: what the table shows is told by isHidden.
  EXPECT_TRUE(table.pozsg()->isHidden());
  EXPECT_TRUE(table.sanceb()->isHidden());
  testing::SaveShot(table, "tabulka_jine_ligy.png");
  table.tymysg()->selectRow(0);
  shown.clear();
  table.ShowSquad();
  EXPECT_EQ(shown, std::vector<std::string>{"sestava"});
  // Back to the user's league, with its marks.
  table.ligacb()->setCurrentIndex(table.ligacb()->findData(LeagueIndex(*game, game->aktliga.klic)));
  EXPECT_FALSE(table.pozsg()->isHidden());
  EXPECT_FALSE(table.sanceb()->isHidden());
  EXPECT_EQ(table.tymysg()->rowCount(), game->aktliga.pocettymu);

  // The scorers of any league: most goals first, equal goals on one place, no appearances.
  Ttabf scorers(source, *game, TableList::kScorers, false, hub.get());
  scorers.show();
  ASSERT_NE(scorers.ligacb(), nullptr);
  scorers.ligacb()->setCurrentIndex(scorers.ligacb()->findData(other));
  const auto scorer_rows = OtherLeagueScorerRows(*game, other);
  ASSERT_FALSE(scorer_rows.empty());
  ASSERT_EQ(scorers.tymysg()->rowCount(), static_cast<int>(scorer_rows.size()));
  int goals = 0;
  for (int r = 0; r < scorers.tymysg()->rowCount(); ++r) {
    const RankingRow& row = scorer_rows[static_cast<size_t>(r)];
    EXPECT_EQ(scorers.tymysg()->item(r, 1)->text(), Q(row.name));
    EXPECT_EQ(scorers.tymysg()->item(r, 2)->text(), Q(row.value));
    EXPECT_EQ(scorers.tymysg()->item(r, 3)->text(), QStringLiteral("–"));
    EXPECT_NE(row.club, 0) << row.name;  // his club is one of the league's
    goals += std::stoi(row.value);
    if (r == 0) continue;
    const RankingRow& above = scorer_rows[static_cast<size_t>(r - 1)];
    EXPECT_LE(std::stoi(row.value), std::stoi(above.value));
    EXPECT_EQ(row.place == above.place, row.value == above.value);
  }
  int table_goals = 0;
  for (const LeagueTableRow& row : rows) table_goals += std::stoi(row.skore);
  EXPECT_LE(goals, table_goals);
  EXPECT_GT(goals, table_goals * 9 / 10);
  testing::SaveShot(scorers, "strelci_jine_ligy.png");
  // Back to the user's league: the league round's own ranking.
  scorers.ligacb()->setCurrentIndex(
      scorers.ligacb()->findData(LeagueIndex(*game, game->aktliga.klic)));
  EXPECT_EQ(scorers.tymysg()->rowCount(),
            static_cast<int>(RankingRows(*game, RankingList::kScorers).size()));

  // The game's own world keeps to the user's league.
  game->nastaveni.zivy_svet = false;
  Ttabf own(source, *game, TableList::kTeams, false, hub.get());
  EXPECT_EQ(own.ligacb(), nullptr);
  Ttabf own_scorers(source, *game, TableList::kScorers, false, hub.get());
  EXPECT_EQ(own_scorers.ligacb(), nullptr);
}

TEST_F(LeagueViews, CareerSeveralSeasonsIn) {
  int weeks = 0;
  while ((game->kariera.sezona < 2 || game->kolo < 4) && weeks < 160) {
    hub->Pokracovat();
    ++weeks;
  }
  ASSERT_EQ(game->kariera.sezona, 2);
  ASSERT_GE(game->kolo, 4);
  Tkarf career(source, *game, hub.get());
  career.show();
  EXPECT_EQ(career.karierasezona(), 2);
  EXPECT_EQ(career.series()->count(), game->kolo);
  career.pages()->setCurrentIndex(1);
  testing::SaveShot(career, "kariera_2_sezona.png");
  career.StepSeason(-1);
  ASSERT_EQ(career.karierasezona(), 1);
  const Trocnik& first = game->kariera.rocniky[1];
  EXPECT_EQ(career.ltym()->text(), Q(first.klub.str()));
  EXPECT_EQ(career.sgtab()->rowCount(), game->ligy[first.liga].pocettymu);
  // Every round of the finished season has its point after the first one at 0.
  const int rounds = static_cast<int>(career.rounds_axis()->max());
  EXPECT_GT(rounds, 20);
  EXPECT_EQ(career.series()->count(), rounds + 1);
  EXPECT_EQ(career.sgtab()->currentRow() + 1, first.prubeh[rounds]);
  testing::SaveShot(career, "kariera_1_sezona.png");
  // The national cup's final is played every season; its details open from the record.
  ASSERT_TRUE(CareerFinal(*game, 1, 3).has_value());
  career.ChooseFinal(2);
  EXPECT_FALSE(career.ukazatb()->isHidden());
  std::string key;
  std::string score;
  on_shown = [&](QWidget& w, const QString&) {
    if (auto* details = qobject_cast<Tdetailyf*>(&w)) {
      key = details->key();
      score = details->vysll()->text().toStdString();
      testing::SaveShot(w, "kariera_finale.png");
    }
  };
  career.ShowFinal();
  on_shown = nullptr;
  EXPECT_EQ(key, "pohn");
  const Tzapas& final = first.finale[3];
  EXPECT_EQ(score,
            std::to_string(final.strana[1].goly) + " : " + std::to_string(final.strana[2].goly));
  // A season without a super cup has nothing to show in its first row.
  if (first.finale[1].strana[1].nazev.empty()) {
    career.ChooseFinal(0);
    EXPECT_TRUE(career.ukazatb()->isHidden());
  }
  career.StepSeason(-1);
  EXPECT_EQ(career.karierasezona(), 1);  // the arrows stop at the first season
  const auto file = dir.path() / "kariera.txt";
  ASSERT_TRUE(career.Export(file, CareerExportFormat::kText));
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("=== 1. sezóna"), std::string::npos);
  EXPECT_NE(text.str().find("=== 2. sezóna"), std::string::npos);
}

}  // namespace
}  // namespace dux
