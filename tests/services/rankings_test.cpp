#include "services/rankings.h"

#include <gtest/gtest.h>

#include "model/money_statement.h"
#include "support/league_fixture.h"
#include "week/league_round.h"

namespace dux {
namespace {

using testing::LeagueFixture;

TEST(Table, TiesAreBrokenByGoalDifferenceThenGoalsScored) {
  LeagueFixture f(4);
  Game& g = *f.g;
  const auto set = [&](int c, int body, int scored, int conceded) {
    g.tymy[c].body = body;
    g.tymy[c].golydane = static_cast<uint16_t>(scored);
    g.tymy[c].golydostane = static_cast<uint16_t>(conceded);
  };
  set(1, 30, 18, 8);  // same points and difference as club 2, fewer goals
  set(2, 30, 20, 10);
  set(3, 30, 25, 10);  // better difference
  set(4, 31, 0, 30);   // most points
  SortTable(g, 1);
  EXPECT_EQ(g.tymy[4].poradi, 1);
  EXPECT_EQ(g.tymy[3].poradi, 2);
  EXPECT_EQ(g.tymy[2].poradi, 3);
  EXPECT_EQ(g.tymy[1].poradi, 4);
  // Clubs equal in every key keep their slot order.
  set(1, 0, 0, 0);
  set(2, 0, 0, 0);
  set(3, 0, 0, 0);
  set(4, 0, 0, 0);
  SortTable(g, 1);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(g.tymy[c].poradi, c);
}

TEST(Table, ResultsBookPointsMoneyAndCounters) {
  LeagueFixture f(4);
  Game& g = *f.g;
  // Round 1: home 1 beat away 2 3:1; 3 and 4 drew 0:0.
  g.rozlosovani[1][1] = {1, 2, 0};
  g.rozlosovani[1][2] = {3, 4, 0};
  g.ligovezapasy[1][1].strana[1].goly = 3;
  g.ligovezapasy[1][1].strana[2].goly = 1;
  g.ligovezapasy[3][1].strana[1].goly = 0;
  g.ligovezapasy[3][1].strana[2].goly = 0;
  g.tymy[3].hraci[1].hral = 1;  // the goalkeeper kept a clean sheet
  g.tymy[1].hraci[5].hral = 1;
  const int32_t cash = g.tymy[1].penize;
  UpdateTable(g, 1);
  EXPECT_EQ(g.tymy[1].body, 3);
  EXPECT_EQ(g.tymy[2].body, 0);
  EXPECT_EQ(g.tymy[3].body, 1);
  EXPECT_EQ(g.tymy[1].penize - cash, 150000);
  EXPECT_EQ(g.tymy[1].prijmy[kPrizeMoney], 150000);
  EXPECT_EQ(g.tymy[3].prijmy[kPrizeMoney], 50000);
  EXPECT_EQ(g.tymy[2].prohry, 1);
  EXPECT_EQ(g.tymy[1].golydane, 3);
  EXPECT_EQ(g.tymy[1].golydostane, 1);
  EXPECT_EQ(g.tymy[3].hraci[1].nuly, 1);
  EXPECT_EQ(g.tymy[3].hraci[1].zapasy, 1);
  EXPECT_EQ(g.tymy[1].hraci[5].zapasy, 1);
  EXPECT_EQ(g.tymy[1].hraci[5].hral, 0);
}

TEST(Rankings, ScorersRankConsecutivelyInClubAndSlotOrder) {
  LeagueFixture f(4);
  Game& g = *f.g;
  g.kolo = 11;
  g.tymy[2].hraci[10].goly = 5;
  g.tymy[1].hraci[11].goly = 5;
  g.tymy[3].hraci[9].goly = 7;
  g.tymy[3].hraci[8].goly = 9;
  g.tymy[3].hraci[8].cena = 30;  // on trial: not ranked
  g.tymy[1].hraci[1].goly = 12;  // a goalkeeper's goals are goals conceded
  RankScorers(g);
  EXPECT_EQ(g.tymy[3].hraci[9].poradistrelcu, 1);
  EXPECT_EQ(g.tymy[1].hraci[11].poradistrelcu, 2);
  EXPECT_EQ(g.tymy[2].hraci[10].poradistrelcu, 3);
  EXPECT_EQ(g.tymy[3].hraci[8].poradistrelcu, 0);
  const Trocnik& season = g.kariera.rocniky[1];
  EXPECT_EQ(season.strelci[1].texty[2], Text<25>("7"));
  EXPECT_EQ(season.strelci[2].texty[3], Text<25>("K1"));
}

TEST(Rankings, MarksAndGoalkeepersCompareFourCharacters) {
  EXPECT_DOUBLE_EQ(FourCharacterValue(7.3333333), 7.33);
  EXPECT_DOUBLE_EQ(FourCharacterValue(10.0), 10);
  EXPECT_DOUBLE_EQ(FourCharacterValue(0.4166), 0.41);

  LeagueFixture f(4);
  Game& g = *f.g;
  g.kolo = 11;  // needs at least two matches
  const auto play = [&](int c, int s, int matches, int marks, int goals = 0) {
    Thrac& p = g.tymy[c].hraci[s];
    p.zapasy = static_cast<int8_t>(matches);
    p.znamky = static_cast<uint16_t>(marks);
    p.goly = static_cast<int8_t>(goals);
  };
  play(1, 5, 3, 22);       // 7.333
  play(2, 5, 3, 22);       // the same average: ranked after, in club order
  play(2, 6, 9, 67);       // 7.444
  play(3, 6, 1, 10);       // too few matches
  play(1, 1, 10, 60, 12);  // goalkeeper, 1.2 a match
  play(2, 1, 10, 60, 8);   // goalkeeper, 0.8 a match
  play(3, 1, 2, 12, 0);    // not more than two matches: not ranked
  RankMarks(g);
  RankGoalkeepers(g);
  EXPECT_EQ(g.tymy[2].hraci[6].poradiznamek, 1);
  EXPECT_EQ(g.tymy[1].hraci[5].poradiznamek, 2);
  EXPECT_EQ(g.tymy[2].hraci[5].poradiznamek, 3);
  EXPECT_EQ(g.tymy[3].hraci[6].poradiznamek, 0);
  EXPECT_EQ(g.tymy[2].hraci[1].poradistrelcu, 1);
  EXPECT_EQ(g.tymy[1].hraci[1].poradistrelcu, 2);
  EXPECT_EQ(g.tymy[3].hraci[1].poradistrelcu, 0);
  EXPECT_EQ(g.kariera.rocniky[1].znamkari[1].texty[2], Text<25>("7.44"));
  // The user's goalkeeper is the club's record.
  EXPECT_EQ(g.kariera.rocniky[1].rekordy[5].texty[2], Text<25>("1.2"));
}

TEST(Rankings, AllStarsTakeTheBestOfEachPosition) {
  LeagueFixture f(4);
  Game& g = *f.g;
  g.kolo = 4;
  AllStars(g);
  EXPECT_TRUE(g.week.hvezdy[1].jmeno.empty());  // nothing before round 6
  g.kolo = 7;                                   // needs four matches
  for (int c = 1; c <= 4; ++c) {
    for (Thrac& p : g.tymy[c].hraci) p.zapasy = 6;
  }
  g.tymy[3].hraci[1].poradistrelcu = 1;  // the best goalkeeper
  g.tymy[2].hraci[1].poradistrelcu = 2;
  g.tymy[2].hraci[6].poradistrelcu = 4;  // midfielders
  g.tymy[4].hraci[7].poradistrelcu = 2;
  g.tymy[1].hraci[8].poradistrelcu = 9;
  g.tymy[2].hraci[1].poradiznamek = 1;  // the second goalkeeper comes in by marks
  g.tymy[3].hraci[1].poradiznamek = 2;  // already chosen
  AllStars(g);
  EXPECT_EQ(g.week.hvezdy[1].jmeno, Text<60>("Hráč,K31"));
  EXPECT_EQ(g.week.hvezdy[1].klub, 3);
  EXPECT_EQ(g.week.hvezdy[6].jmeno, Text<60>("Hráč,K47"));
  EXPECT_EQ(g.week.hvezdy[7].jmeno, Text<60>("Hráč,K26"));
  EXPECT_EQ(g.week.hvezdy[12].jmeno, Text<60>("Hráč,K21"));
  EXPECT_EQ(g.week.hvezdy[12].post, Text<1>("B"));
}

}  // namespace
}  // namespace dux
