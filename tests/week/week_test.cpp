/*
 * Tests the single-week steps on a LeagueFixture, whose headless frontend records every message
 * and dialog. They cover an unknown week code in the schedule, nominating and releasing a national
 * squad, the end of youth trials at computer clubs and the user's club, Continue ending or
 * changing a career, and EndCareer removing the output folder. Each test sets its own state and
 * calls one step directly, except the Continue test, which reaches the season change through the
 * next-week code "k".
 */
#include "week/week.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "model/file_error.h"
#include "model/schedule_file.h"
#include "model/squad.h"
#include "services/lineup.h"
#include "support/league_fixture.h"

namespace dux {
namespace {

using testing::LeagueFixture;

TEST(WeekDispatcher, AWeekOfAnUnknownCodeIsPassedOverAndTheLogSaysWhy) {
  LeagueFixture f(16);
  Game& g = *f.g;
  // The first week of the rewritten schedule gets the code "x", which no kind of week has.
  WriteSchedule(g.paths.output("rozpis.dux"), {"x", "l", "l"});
  PlayWeek(g);
  EXPECT_EQ(g.pozice, 2);
  // The unknown week still moves the position on, so the schedule cannot stick on it.
  EXPECT_EQ(g.kolo, 1) << "no league round was played";
  ASSERT_FALSE(f.ui.messages().empty());
  const std::string& message = f.ui.messages().back();
  EXPECT_NE(message.find("neznámý druh týdne „x“"), std::string::npos) << message;
  EXPECT_EQ(message.find("není k dispozici"), std::string::npos) << message;
}

TEST(Nominations, TheBestOfTheCountryAreNumberedAndTheUserIsTold) {
  LeagueFixture f(16, 9);
  Game& g = *f.g;
  // Make two of the user's players the country's best of their positions.
  g.tymy[1].hraci[10].schopnost1 = 50;
  g.tymy[1].hraci[10].schopnost2 = 50;
  g.tymy[1].hraci[1].schopnost1 = 50;
  g.tymy[1].hraci[1].schopnost2 = 50;
  // The same abilities given to a non-CZE player check that nationality is tested before strength.
  g.tymy[5].hraci[4].stat = "SVK";  // a foreigner is never a candidate
  g.tymy[5].hraci[4].schopnost1 = 50;
  g.tymy[5].hraci[4].schopnost2 = 50;
  NominateNationalSquad(g);
  std::set<int> numbers;
  for (int c = 1; c <= 16; ++c) {
    for (const Thrac& p : g.tymy[c].hraci) {
      if (p.reprezentace == 0) continue;
      EXPECT_TRUE(numbers.insert(p.reprezentace).second) << "number given twice";
      EXPECT_EQ(p.stat, Text<8>("CZE"));
    }
  }
  // Twenty-five different numbers, each given once, form the squad.
  EXPECT_EQ(numbers.size(), 25u);
  EXPECT_EQ(g.tymy[5].hraci[4].reprezentace, 0);
  // narodnivyber records that a squad was named this week.
  EXPECT_EQ(g.week.narodnivyber, 1);
  ASSERT_FALSE(f.ui.messages().empty());
  EXPECT_NE(f.ui.messages().back().find("Vaši hráči "), std::string::npos);
  // The week's news hold what the message log was told, with or without a window.
  EXPECT_EQ(g.novinky[1].str(), f.ui.messages().back());
  // With two of the user's players named, the message joins their names with " a ".
  EXPECT_NE(f.ui.messages().back().find(" a "), std::string::npos);

  g.tyden = "l";
  // Ending the national week clears every player's number.
  EndNationalWeek(g);
  for (int c = 1; c <= 16; ++c) {
    for (const Thrac& p : g.tymy[c].hraci) EXPECT_EQ(p.reprezentace, 0);
  }
}

TEST(Nominations, ACountryWithTooFewPlayersGetsAShorterSquadInsteadOfAnEndlessDraw) {
  LeagueFixture f(4, 2);
  Game& g = *f.g;
  for (int c = 2; c <= 4; ++c) {
    // Only club 1 keeps its CZE players, so fewer than 25 candidates exist in the country.
    for (Thrac& p : g.tymy[c].hraci) p.stat = "AUT";
  }
  NominateNationalSquad(g);
  int nominated = 0;
  for (const Thrac& p : g.tymy[1].hraci) nominated += p.reprezentace != 0;
  // The squad shrinks to every candidate there is, and the draw still ends.
  EXPECT_EQ(nominated, PlayerCount(g.tymy[1]));
}

TEST(EndOfTrials, ComputerClubsReleaseAndTheUserIsAskedAboutEach) {
  LeagueFixture f(16, 2);
  Game& g = *f.g;
  f.ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  // Setting cena on these slots makes them the trialists in this test.
  g.tymy[1].hraci[20].cena = 12;  // the user's trialist
  g.tymy[2].hraci[21].cena = 30;  // a computer club's trialist among the reserves
  g.tymy[2].hraci[5].zraneni = 3;
  const int user_before = PlayerCount(g.tymy[1]);
  const int club_before = PlayerCount(g.tymy[2]);
  EndYouthTrials(g);
  EXPECT_EQ(PlayerCount(g.tymy[1]), user_before - 1);
  EXPECT_EQ(PlayerCount(g.tymy[2]), club_before - 1);
  // The injury on club 2 is cleared when the trials end.
  EXPECT_EQ(g.tymy[2].hraci[5].zraneni, 0);
  // The question settles him; no line-up screen is needed for it.
  EXPECT_EQ(f.ui.headless_screens().lineups_shown, 0);
  // With no scripted answer, the one dialog releases the user's trialist too, as the count check
  // above shows.
  ASSERT_EQ(f.ui.dialogs().size(), 1u);
  EXPECT_EQ(f.ui.dialogs()[0].buttons, (std::vector<std::string>{"Propustit", "Ponechat"}));
}

TEST(EndOfTrials, ATrialistKeptStaysAsAnOrdinaryPlayer) {
  LeagueFixture f(16, 2);
  Game& g = *f.g;
  g.tymy[1].hraci[20].cena = 12;
  f.ui.ScriptAnswer("Ponechat");
  EndYouthTrials(g);
  const int s = FindPlayer(g.tymy[1], "Hráč,K120");
  ASSERT_NE(s, 0);
  EXPECT_FALSE(IsOnTrial(g.tymy[1].hraci[s]));
  // Keeping the trialist gives him a contract value of 1, and he is no longer on trial.
  EXPECT_EQ(g.tymy[1].hraci[s].smlouva, 1);
}

TEST(Continue, TheSixteenthSeasonEndsTheCareer) {
  LeagueFixture f(16, 2);
  Game& g = *f.g;
  g.kariera.sezona = 16;
  g.dalsityden = "k";
  // Season 16 with the next-week code "k" ends the career rather than starting another season.
  EXPECT_EQ(Continue(g), ContinueResult::kCareerOver);
  ASSERT_FALSE(f.ui.dialogs().empty());
  EXPECT_EQ(f.ui.dialogs().back().caption, "Konec kariéry");
  // Earlier seasons change over; a world without its league files stops the change before it
  // has touched the finished season.
  g.kariera.sezona = 3;
  const int32_t cash = g.tymy[2].penize;
  // The fixture has no league files, so the season change throws FileError.
  EXPECT_THROW(Continue(g), FileError);
  // The failed change leaves the season, the week code and the money as they were.
  EXPECT_EQ(g.kariera.sezona, 3);
  EXPECT_EQ(g.dalsityden, "k");
  EXPECT_EQ(g.tymy[2].penize, cash);
}

TEST(EndCareer, TheOutputFolderGoesAndTheRestOfTheCareerRootStays) {
  LeagueFixture f(4, 2);
  Game& g = *f.g;
  // A file beside the output folder, under the same parent, must survive the end.
  const std::filesystem::path beside = g.paths.output().parent_path() / "beside.txt";
  std::ofstream(beside) << "x";
  ASSERT_TRUE(std::filesystem::exists(g.paths.output("rozpis.dux")));
  EndCareer(g);
  EXPECT_FALSE(std::filesystem::exists(g.paths.output()));
  EXPECT_TRUE(std::filesystem::exists(beside));
  // A second call on the missing folder throws nothing.
  EndCareer(g);  // a second end finds nothing to delete and is harmless
}

}  // namespace
}  // namespace dux
