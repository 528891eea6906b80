// A living world's other leagues play their seasons beside the user's: each round once, tables
// that add up, final standings from the tables; and the game's own world stays as it was.
#include "week/world_round.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/club_file.h"
#include "model/league_definition_file.h"
#include "season/season_end.h"
#include "services/rankings.h"
#include "support/career.h"

namespace dux {
namespace {

// Checks every pair of league lengths from 1 to 46. The spans returned for the user's rounds 1 to
// user must cover 1 to rounds with no gap or overlap. Each span can be at most (rounds + user - 1)
// / user long; for example, 30 rounds beside 16 allow at most 2 per round.
TEST(WorldRoundsIn, EveryRoundOfAnyLeagueFallsInExactlyOneRoundOfTheUsersLeague) {
  for (int user = 1; user <= 46; ++user) {
    for (int rounds = 1; rounds <= 46; ++rounds) {
      SCOPED_TRACE(::testing::Message() << rounds << " rounds beside " << user);
      int next = 1;
      const int most = (rounds + user - 1) / user;
      for (int played = 1; played <= user; ++played) {
        const RoundSpan s = WorldRoundsIn(rounds, user, played);
        // A span with first greater than last is empty: that user round plays none of the other
        // league.
        if (s.first > s.last) continue;
        ASSERT_EQ(s.first, next);
        ASSERT_LE(s.last - s.first + 1, most);  // spread evenly, never bunched
        next = s.last + 1;
      }
      EXPECT_EQ(next, rounds + 1);
      // A round number outside 1 to user always gets an empty span.
      for (int outside : {0, -1, user + 1}) {
        const RoundSpan s = WorldRoundsIn(rounds, user, outside);
        EXPECT_GT(s.first, s.last);
      }
    }
  }
}

std::vector<Ttym> Clubs(const Game& g, int l) {
  // The club file of league l is named by its key followed by "tymy.dux".
  return ReadClubFile(g.paths.output(std::string(g.ligy[l].klic.raw()) + "tymy.dux"));
}

int Rounds(const Game& g, int l) {
  const Tliga d =
      ReadLeagueDefinitionFile(g.paths.output(LeagueDefinitionFileName(g.ligy[l].klic)));
  // Each club meets every other club opakovani times; for example, 16 clubs playing each other
  // twice need 15 * 2 = 30 rounds.
  return (g.ligy[l].pocettymu - 1) * d.opakovani;
}

// Totals over one league's world table and its list of scorers.
struct LeagueSums {
  int lines = 0, wins = 0, draws = 0, losses = 0, points = 0, scored = 0, conceded = 0;
  int scorer_goals = 0;
};

LeagueSums Sum(const Game& g, int l) {
  LeagueSums s;
  for (const Tradeksveta& t : g.svet.ligy[l].tabulka) {
    // Lines with an empty club code are unused and are not counted.
    if (t.kod.empty()) continue;
    ++s.lines;
    s.wins += t.vyhry;
    s.draws += t.remizy;
    s.losses += t.prohry;
    s.points += t.body;
    s.scored += t.golydane;
    s.conceded += t.golydostane;
  }
  // Scorers are numbered from 1 to pocetstrelcu.
  for (int i = 1; i <= g.svet.ligy[l].pocetstrelcu; ++i)
    s.scorer_goals += g.svet.ligy[l].strelci[i].goly;
  return s;
}

TEST(LivingWorld, EveryLeaguePlaysItsSeasonAndItsTableGivesTheFinalStandings) {
  testing::Career c(5);
  // zivy_svet makes the other leagues play their seasons beside the user's.
  c.g->nastaveni.zivy_svet = true;
  c.PlaySeason();
  const Game& g = *c.g;
  int leagues = 0;
  std::vector<std::vector<std::string>> tables(static_cast<size_t>(g.pocetlig) + 1);
  for (int l = 1; l <= g.pocetlig; ++l) {
    // The user's own league is played by the normal league rounds, not by the world table, so it
    // is skipped.
    if (g.ligy[l].klic == g.aktliga.klic) continue;
    SCOPED_TRACE(g.ligy[l].klic.str());
    ++leagues;
    const std::vector<Ttym> clubs = Clubs(g, l);
    for (const Ttym& club : clubs) {
      const Tradeksveta* t = FindWorldTableLine(g.svet, l, club.kod);
      ASSERT_NE(t, nullptr) << club.nazev.str();
      EXPECT_EQ(t->vyhry + t->remizy + t->prohry, Rounds(g, l)) << club.nazev.str();
    }
    const LeagueSums s = Sum(g, l);
    EXPECT_EQ(s.lines, static_cast<int>(clubs.size()));
    // Each match adds a win and a loss or two draws, so wins equal losses and draws are even.
    EXPECT_EQ(s.wins, s.losses);
    EXPECT_EQ(s.draws % 2, 0);
    EXPECT_EQ(s.points, 3 * s.wins + s.draws);
    EXPECT_EQ(s.scored, s.conceded);
    EXPECT_GT(s.scored, 0);
    // The scorers of every goal but own goals and those past a match's tenth.
    EXPECT_LE(s.scorer_goals, s.scored);
    // Scorer goals must be at most the goals scored and more than nine tenths of them.
    EXPECT_GT(s.scorer_goals, s.scored * 9 / 10);
    // The order given by WorldTableOrder is kept by club name, to compare with the final standings
    // after the season change.
    for (int i : WorldTableOrder(g, l, clubs))
      tables[static_cast<size_t>(l)].push_back(clubs[static_cast<size_t>(i)].nazev.str());
  }
  EXPECT_GE(leagues, 10);

  // The final standings are the tables; the change clears them for the new season.
  EndSeason(*c.g);
  for (int l = 1; l <= g.pocetlig; ++l) {
    SCOPED_TRACE(g.ligy[l].klic.str());
    const auto& table = tables[static_cast<size_t>(l)];
    for (size_t place = 0; place < table.size(); ++place)
      EXPECT_EQ(g.konecneporadi[l][static_cast<int>(place) + 1].str(), table[place]);
    const LeagueSums after = Sum(g, l);
    // The season change empties every world table and scorer list, so both counts return to zero.
    EXPECT_EQ(after.lines + after.scorer_goals, 0);
  }
}

TEST(LivingWorld, TheGameOwnWorldPlaysOnlyTheUsersLeague) {
  testing::Career c(5);
  c.PlaySeason();
  for (int l = 1; l <= c.g->pocetlig; ++l) {
    const LeagueSums s = Sum(*c.g, l);
    // Without zivy_svet no world table of any league is filled.
    EXPECT_EQ(s.lines + s.scorer_goals, 0) << c.g->ligy[l].klic.str();
  }
}

}  // namespace
}  // namespace dux
