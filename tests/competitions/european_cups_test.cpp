// The European competitions: ties, groups, draws, prizes, and whole seasons of a career.
#include "competitions/european_cups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "competitions/cup_week.h"
#include "competitions/european_setup.h"
#include "engine/simulation.h"
#include "model/money_statement.h"
#include "model/season_data_files.h"
#include "support/career.h"
#include "support/league_fixture.h"
#include "views/cup_views.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::Career;

// The final venues of ten neutral grounds: the Champions League's from the first five, the UEFA
// cup's from the first three (k of 0 and 1 both skip nothing, so the first is drawn twice as
// often), moved on by one only when it is the other final's ground; never a club's home ground.
TEST(FinalVenues, EachFinalDrawsFromItsOwnEntries) {
  testing::LeagueFixture f(4);
  Game& g = *f.g;
  std::vector<Venue> venues;
  for (int i = 0; i < 10; ++i) venues.push_back({"Arena " + std::to_string(i), 40000 + i});
  WriteNeutralVenues(g.paths.data("stadiony.dux"), venues);
  g.tymy[2].stadion = Text<40>::FromRaw(venues[4].name);
  const auto index = [&venues](const Tfinalovystadion& v) {
    for (size_t i = 0; i < venues.size(); ++i) {
      if (venues[i].name == v.stadion.raw()) return static_cast<int>(i);
    }
    return -1;
  };
  std::map<int, int> uefa;
  for (int draw = 0; draw < 400; ++draw) {
    DrawFinalVenues(g);
    const int lm = index(g.europe.finalelm);
    const int pu = index(g.europe.finalepu);
    EXPECT_TRUE(lm >= 0 && lm <= 3) << lm;  // entry 4 is a club's ground
    EXPECT_TRUE(pu >= 0 && pu <= 3) << pu;
    EXPECT_NE(lm, pu);
    if (pu == 3) EXPECT_EQ(lm, 2);
    ++uefa[pu];
  }
  EXPECT_GT(uefa[0], 400 * 3 / 10);  // three in eight expected; one in five if k were the index
}

Tzapas Score(int home, int away) {
  Tzapas z;
  z.strana[1].nazev = "A";
  z.strana[2].nazev = "B";
  z.strana[1].goly = static_cast<int8_t>(home);
  z.strana[2].goly = static_cast<int8_t>(away);
  return z;
}

// Scores are given home side first; club A hosts the first leg.
TEST(EuropeanTies, AggregateThenAwayGoalsThenExtraTime) {
  struct Case {
    int h1, a1, h2, a2;
    int extra_minute;  // a goal of the second leg's away side in extra time; 0 none
    int winner;
    bool away_goals;
  };
  const Case cases[] = {
      {2, 0, 1, 0, 0, 1, false},    // A through on aggregate 3:1
      {0, 1, 2, 0, 0, 2, false},    // B through on aggregate 3:1
      {1, 2, 2, 3, 0, 1, true},     // 4:4, A's three away goals against B's two
      {2, 2, 1, 1, 0, 2, true},     // 3:3, B's two away goals against A's one
      {1, 2, 1, 3, 100, 1, false},  // 1:2 twice went to extra time, A scored in it
      {1, 2, 1, 3, 121, 1, false},  // the same, and A won the shoot-out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h1) + ":" + std::to_string(c.a1) + " " + std::to_string(c.h2) +
                 ":" + std::to_string(c.a2));
    Tzapas second = Score(c.h2, c.a2);
    if (c.extra_minute != 0) second.strana[2].minuty[c.a2] = static_cast<int8_t>(c.extra_minute);
    const TieResult r = DecideTie(Score(c.h1, c.a1), second);
    EXPECT_EQ(r.winner, c.winner);
    EXPECT_EQ(r.away_goals, c.away_goals);
    EXPECT_EQ(r.extra_time, c.extra_minute != 0);
    EXPECT_EQ(r.penalties, c.extra_minute == 121);
  }
}

// The driver's decider: a second leg that leaves both the aggregate and the away goals level
// needs a winner; without the away-goals rule every level aggregate does.
TEST(EuropeanTies, TheSecondLegDeciderWithAndWithoutAwayGoals) {
  struct Case {
    int h, a;
    bool away_rule_required;
    bool modern_required;
  };
  const Case cases[] = {{1, 2, true, true},
                        {2, 3, false, true},
                        {0, 1, false, true},
                        {2, 2, false, false},
                        {1, 0, false, false}};
  auto g = NewGame();
  g->engine.prvnizapas = "1:2";  // the first leg, its home side first
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.a));
    g->aktzapas.strana[1].goly = static_cast<int8_t>(c.h);
    g->aktzapas.strana[2].goly = static_cast<int8_t>(c.a);
    g->nastaveni.realisticke_vysledky = false;
    EXPECT_EQ(WinnerRequired(*g), c.away_rule_required);
    g->nastaveni.realisticke_vysledky = true;
    EXPECT_EQ(WinnerRequired(*g), c.modern_required);
  }
}

Tskupinatym Line(const char* name, int points, int scored, int conceded) {
  Tskupinatym t;
  t.nazev = name;
  t.body = static_cast<int8_t>(points);
  t.golydane = static_cast<int8_t>(scored);
  t.golydostane = static_cast<int8_t>(conceded);
  return t;
}

TEST(EuropeanGroups, OrderByPointsGoalDifferenceAndGoalsScoredElseKeepTheirOrder) {
  Arr<Tskupinatym, 1, kGroupClubs> group;
  group[1] = Line("Level A", 7, 5, 3);
  group[2] = Line("Fewer goals", 7, 4, 2);
  group[3] = Line("Level B", 7, 5, 3);
  group[4] = Line("Most points", 9, 1, 0);
  SortGroup(group);
  EXPECT_EQ(group[1].nazev.str(), "Most points");
  EXPECT_EQ(group[2].nazev.str(), "Level A");
  EXPECT_EQ(group[3].nazev.str(), "Level B");
  EXPECT_EQ(group[4].nazev.str(), "Fewer goals");
}

void Fill(Game& g, int count, const std::vector<std::string>& countries) {
  for (auto& e : g.europe.lmucast[1]) e = Teuro{};
  for (int i = 1; i <= count; ++i) {
    g.europe.lmucast[1][i] =
        Teuro{Text<40>("Klub " + std::to_string(i)), Text<10>("evropa"),
              Text<3>(countries[static_cast<size_t>(i - 1) % countries.size()])};
  }
}

TEST(EuropeanDraws, TheQuarterFinalsKeepGroupsApartAndImpossibleRulesEndTheDraw) {
  Career c(5, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    g.random.Seed(seed);
    // Eight clubs of four groups, two of each, all of different countries.
    Fill(g, 8, {"ESP", "ITA", "ENG", "GER", "FRA", "NED", "POR", "GRE"});
    for (int s = 1; s <= kGroups; ++s) {
      for (auto& t : g.europe.lmtabs[s]) t = Tskupinatym{};
    }
    for (int i = 1; i <= 8; ++i)
      g.europe.lmtabs[(i + 1) / 2][i % 2 + 1].nazev = g.europe.lmucast[1][i].nazev;
    DrawChampionsLeagueRound(g, 15);
    ASSERT_EQ(ChampionsLeagueMatches(g, 15), 4);
    for (int k = 1; k <= 4; ++k) {
      const std::string home = g.europe.lm[15][k].strana[1].nazev.str();
      const std::string away = g.europe.lm[15][k].strana[2].nazev.str();
      const int h = std::stoi(home.substr(5));
      const int a = std::stoi(away.substr(5));
      EXPECT_NE((h + 1) / 2, (a + 1) / 2) << home << " " << away;
      // The return leg swaps the grounds.
      EXPECT_EQ(g.europe.lm[16][k].strana[1].nazev.str(), away);
    }
    EXPECT_TRUE(g.europe.lmucast[1][1].empty());
  }
  // Four clubs of one country: the qualifying round's country rule cannot hold, the draw ends.
  Fill(g, 4, {"ESP"});
  DrawChampionsLeagueRound(g, 3);
  EXPECT_EQ(ChampionsLeagueMatches(g, 3), 2);
  EXPECT_EQ(g.europe.lm[4][2].strana[2].zeme.str(), "ESP");
}

TEST(EuropeanDraws, GroupsSeparateCountriesWhenTheyCanAndEndWhenTheyCannot) {
  Career c(6, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  Fill(g, 32, {"ESP", "ITA", "ENG", "GER", "FRA", "NED", "POR", "GRE"});
  DrawChampionsLeagueGroups(g);
  for (int s = 1; s <= kGroups; ++s) {
    std::set<std::string> countries;
    std::map<std::string, int> home, games;
    for (const auto& t : g.europe.lmtabs[s]) countries.insert(t.zeme.str());
    EXPECT_EQ(countries.size(), 4u);
    for (int r = kFirstGroupRound; r <= kLastGroupRound; ++r) {
      for (int k = 2 * s - 1; k <= 2 * s; ++k) {
        ++home[g.europe.lm[r][k].strana[1].nazev.str()];
        ++games[g.europe.lm[r][k].strana[1].nazev.str()];
        ++games[g.europe.lm[r][k].strana[2].nazev.str()];
      }
    }
    for (const auto& t : g.europe.lmtabs[s]) {
      EXPECT_EQ(home[t.nazev.str()], 3) << t.nazev.str();
      EXPECT_EQ(games[t.nazev.str()], 6) << t.nazev.str();
    }
  }
  // Two countries only: no draw separates them, and the draw still ends with full groups.
  Fill(g, 32, {"ESP", "ITA"});
  DrawChampionsLeagueGroups(g);
  EXPECT_EQ(ChampionsLeagueMatches(g, kLastGroupRound), 16);
}

// A group matchday of the user's club against a foreign club at the club's league level.
int32_t GroupCash(int uroven) {
  Career c(2, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  g.aktliga.uroven = static_cast<int8_t>(uroven);
  c.SetWeek('c', 'l');
  EuropeState& e = g.europe;
  for (auto& z : e.lm[8]) z = g.prazdnyzapas;
  e.lmkolo = 8;
  e.lmpocty[8] = 2;
  Tstrana& home = e.lm[8][1].strana[1];
  home.nazev = g.tymy[g.vastym].nazev;
  home.liga = g.aktliga.klic;
  home.zeme = g.aktliga.zeme;
  Tstrana& away = e.lm[8][1].strana[2];
  away = Tstrana{};
  away.nazev = "Klub z ciziny";
  away.liga = "evropa";
  const int32_t before = g.tymy[g.vastym].prijmy[kSponsorsAndCupCash];
  PlayChampionsLeagueRound(g);
  EXPECT_EQ(e.lmkolo, 9);
  return g.tymy[g.vastym].prijmy[kSponsorsAndCupCash] - before;
}

TEST(EuropeanPrizes, AThirdLevelClubEarnsAThirdOfTheCashPrize) {
  EXPECT_EQ(GroupCash(1), 500000);
  EXPECT_EQ(GroupCash(3), 500000 / 3);
}

TEST(EuropeanWeeks, RecoveryBeforeAUefaCupWeek) {
  for (const auto& [kind, expected] :
       {std::pair{CupKind::kUefaCup, 60.0}, std::pair{CupKind::kChampionsLeague, 20.0}}) {
    Career c(3, "CZE1", "CZEHVEZD");
    Game& g = *c.g;
    c.SetWeek(kind == CupKind::kUefaCup ? 'u' : 'c', 'u');
    for (int t = 1; t <= g.aktliga.pocettymu; ++t) {
      for (Thrac& p : g.tymy[t].hraci) {
        p.kondice = 20;
        p.zraneni = 0;
      }
    }
    AfterMatchUpkeep(g, kind);
    EXPECT_EQ(g.tymy[1].hraci[1].kondice, expected);
  }
}

// Plays the career's weeks until the season is over.
void PlaySeason(Career& c) {
  for (int week = 0; week < 200; ++week) {
    if (Continue(*c.g) != ContinueResult::kWeekPlayed) return;
  }
  FAIL() << "the season did not end";
}

bool UserIn(const Game& g, const Tzapas& z) {
  const std::string user = g.tymy[g.vastym].nazev.str();
  return WithoutWentThrough(z.strana[1].nazev) == user ||
         WithoutWentThrough(z.strana[2].nazev) == user;
}

TEST(EuropeanSeason, WholeSeasonsKeepTheirInvariants) {
  for (uint64_t seed : {11, 12}) {
    SCOPED_TRACE(seed);
    Career c(seed, "CZE1", "CZEHVEZD");
    Game& g = *c.g;
    // Seeded from the world: the league's best club plays in Europe from the first season.
    EXPECT_FALSE(g.kariera.rocniky[1].fazelm.empty());
    PlaySeason(c);
    const EuropeState& e = g.europe;
    EXPECT_EQ(e.lmkolo, kChampionsLeagueRounds + 1);
    EXPECT_EQ(e.pukolo, kUefaCupRounds + 1);
    EXPECT_FALSE(e.drzitellm.nazev.empty());
    EXPECT_FALSE(e.drzitelpu.nazev.empty());
    // The groups: 32 clubs, no two of one country in a group, tables as their matches give.
    std::set<std::string> clubs;
    for (int s = 1; s <= kGroups; ++s) {
      std::set<std::string> countries;
      for (const Tskupinatym& t : e.lmtabs[s]) {
        clubs.insert(t.nazev.str());
        countries.insert(t.zeme.str());
        int points = 0, scored = 0, conceded = 0, played = 0;
        for (int r = kFirstGroupRound; r <= kLastGroupRound; ++r) {
          for (int k = 2 * s - 1; k <= 2 * s; ++k) {
            const Tzapas& z = e.lm[r][k];
            for (int side = 1; side <= 2; ++side) {
              if (!(z.strana[side].nazev == t.nazev)) continue;
              const int own = z.strana[side].goly, other = z.strana[3 - side].goly;
              ++played;
              scored += own;
              conceded += other;
              points += own > other ? 3 : own == other ? 1 : 0;
            }
          }
        }
        EXPECT_EQ(played, 6);
        EXPECT_EQ(t.body, points);
        EXPECT_EQ(t.golydane, scored);
        EXPECT_EQ(t.golydostane, conceded);
      }
      EXPECT_EQ(countries.size(), 4u) << "group " << s;
      for (int p = 2; p <= kGroupClubs; ++p)
        EXPECT_LE(e.lmtabs[s][p].body, e.lmtabs[s][p - 1].body);
    }
    EXPECT_EQ(clubs.size(), 32u);
    // The winner of each final is its holder; the clubs of the league that played earned income.
    EXPECT_EQ(WithoutWentThrough(
                  e.lm[19][1]
                      .strana[e.lm[19][1].strana[2].goly < e.lm[19][1].strana[1].goly ? 1 : 2]
                      .nazev),
              e.drzitellm.nazev.str());
    int32_t income = 0;
    for (int t = 1; t <= g.aktliga.pocettymu; ++t) income += g.tymy[t].evropskeprijmy;
    EXPECT_GT(income, 0);
    // Every loser of the third qualifying round went on to the UEFA cup's first round.
    for (int k = 1; k <= ChampionsLeagueMatches(g, 6); ++k) {
      const Tzapas& z = e.lm[6][k];
      const int loser = z.strana[1].nazev.str().ends_with(" (P)") ? 2 : 1;
      const std::string name = z.strana[loser].nazev.str();
      bool found = false;
      for (int m = 1; m <= UefaCupMatches(g, 3); ++m) {
        for (int s = 1; s <= 2; ++s) found = found || e.pu[3][m].strana[s].nazev.str() == name;
      }
      EXPECT_TRUE(found) << name;
    }
    // One club of each tie went through.
    for (int r : {2, 4, 6, 14, 16, 18}) {
      for (int k = 1; k <= ChampionsLeagueMatches(g, r); ++k) {
        const Tzapas& z = e.lm[r][k];
        EXPECT_NE(z.strana[1].nazev.str().ends_with(" (P)"),
                  z.strana[2].nazev.str().ends_with(" (P)"));
      }
    }
  }
}

TEST(EuropeanSeason, AClubWithoutAPlaceIsNeitherDrawnNorTold) {
  Career c(4, "CZE2", "CZEPERNI");
  Game& g = *c.g;
  EXPECT_TRUE(g.kariera.rocniky[1].fazelm.empty());
  EXPECT_TRUE(g.kariera.rocniky[1].fazepu.empty());
  PlaySeason(c);
  for (int r = 1; r <= kChampionsLeagueRounds; ++r) {
    for (int k = 1; k <= ChampionsLeagueMatches(g, r); ++k)
      EXPECT_FALSE(UserIn(g, g.europe.lm[r][k]));
  }
  for (int r = 1; r <= kUefaCupRounds; ++r) {
    for (int k = 1; k <= UefaCupMatches(g, r); ++k) EXPECT_FALSE(UserIn(g, g.europe.pu[r][k]));
  }
  for (const std::string& m : c.ui.messages())
    EXPECT_EQ(m.find("Ligy mistrů bude"), std::string::npos) << m;
}

// The league's runner-up of the ranking enters the third qualifying round; beaten there, it
// goes on to the UEFA cup and is told its opponent.
TEST(EuropeanSeason, AUserBeatenInTheLastQualifyingRoundPlaysOnInTheUefaCup) {
  std::string key;
  {
    Career probe(8, "CZE1", "CZEHVEZD");
    for (int t = 1; t <= probe.g->aktliga.pocettymu; ++t) {
      if (probe.g->tymy[t].cilporadi == 2) key = probe.g->tymy[t].kod.str();
    }
  }
  ASSERT_FALSE(key.empty());
  Career c(8, "CZE1", key.c_str());
  Game& g = *c.g;
  EXPECT_EQ(g.kariera.rocniky[1].fazelm.str(), "3. předkolo");
  while (g.europe.lmkolo < 6) ASSERT_EQ(Continue(g), ContinueResult::kWeekPlayed);
  // The user's first leg is lost heavily, whoever hosted it.
  int tie = 0;
  for (int k = 1; k <= ChampionsLeagueMatches(g, 5); ++k) {
    if (UserIn(g, g.europe.lm[5][k])) tie = k;
  }
  ASSERT_NE(tie, 0);
  Tzapas& first = g.europe.lm[5][tie];
  const bool user_home = first.strana[1].nazev == g.tymy[g.vastym].nazev;
  first.strana[1].goly = user_home ? 0 : 9;
  first.strana[2].goly = user_home ? 9 : 0;
  c.ui.ClearLog();
  while (g.europe.lmkolo < 7) ASSERT_EQ(Continue(g), ContinueResult::kWeekPlayed);
  EXPECT_EQ(g.kariera.rocniky[1].fazepu.str(), "1. kolo");
  bool drawn = false;
  for (int k = 1; k <= UefaCupMatches(g, 3); ++k) drawn = drawn || UserIn(g, g.europe.pu[3][k]);
  EXPECT_TRUE(drawn);
  bool told = false;
  for (const std::string& m : c.ui.messages())
    told = told || m.starts_with("Soupeřem Vašeho týmu v 1. kole poháru UEFA bude ");
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace dux
