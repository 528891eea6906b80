/*
 * Checks the club-programme views. ClubMatchRows pairs each first-half round with its return
 * round, and shows played results from the club's own side. ProgrammeMatches lines each week of
 * the season programme up with its league opponent or friendly. Both tests first fill g.souperi
 * from the fixture draw with FillOpponents, because the expected opponents and venues are read
 * back from it.
 */
#include "views/club_matches.h"

#include <gtest/gtest.h>

#include "support/league_fixture.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::LeagueFixture;

// Each club's programme from the fixtures, as the season's set-up writes it.
void FillOpponents(Game& g) {
  // Rounds count from 1. Each drawn pair is written into both clubs' rows: the home club gets
  // "Doma" and the visitor gets "Venku".
  for (int r = 1; r <= LeagueRounds(g.aktliga); ++r) {
    for (const Tdvojice& m : g.rozlosovani[r]) {
      // A pair without a home club (domaci below 1) is skipped, so that round's entries in souperi
      // stay as they were.
      if (m.domaci < 1) continue;
      g.souperi[m.domaci][r] = Tsouper{m.hoste, "Doma"};
      g.souperi[m.hoste][r] = Tsouper{m.domaci, "Venku"};
    }
  }
}

TEST(ClubMatchRows, FirstHalfResultsBesideTheSecondHalfStillToPlay) {
  // Ten clubs play 18 rounds, so the view has 9 rows. Row i pairs round i+1 with round i+10: row 0
  // holds rounds 1 and 10.
  LeagueFixture f(10, 2);
  Game& g = *f.g;
  FillOpponents(g);
  while (g.kolo < 4) Continue(g);
  const ClubMatches m = ClubMatchRows(g, 1);
  EXPECT_EQ(m.caption, g.tymy[1].nazev.str() + " – Soupeři");
  ASSERT_EQ(m.rows.size(), 9u);
  EXPECT_EQ(m.selected, 4);
  for (size_t i = 0; i < m.rows.size(); ++i) {
    const ClubMatchRow& row = m.rows[i];
    const int round = static_cast<int>(i) + 1;
    EXPECT_EQ(row.first.round, round);
    EXPECT_EQ(row.second.round, round + 9);
    EXPECT_EQ(row.opponent, g.tymy[g.souperi[1][round].souper].kratkynazev.str());
    EXPECT_EQ(row.second.result, "-:-");
    // The return match is at the other venue, so the two halves of a row never share one.
    EXPECT_NE(row.first.venue, row.second.venue);
    if (round >= 4) {
      EXPECT_EQ(row.first.result, "-:-");
      continue;
    }
    // The club's own goals first, whether it played at home or away.
    const Tzapas& match = g.ligovezapasy[1][round];
    // The club is home when side 1 carries its code. The score is then read from the club's side:
    // away, with 2:0 to the hosts, the row reads "0:2".
    const bool home = match.strana[1].nazev.raw() == g.tymy[1].kod.raw();
    EXPECT_EQ(row.first.venue, home ? "Doma" : "Venku");
    EXPECT_EQ(row.first.result, std::to_string(match.strana[home ? 1 : 2].goly) + ":" +
                                    std::to_string(match.strana[home ? 2 : 1].goly));
  }
  // There is no club 11 in a ten-club league, so no rows come back.
  EXPECT_TRUE(ClubMatchRows(g, 11).rows.empty());
}

TEST(ProgrammeMatches, LeagueAndFriendlyWeeksNameTheUserOpponentAndVenue) {
  LeagueFixture f(16);
  Game& g = *f.g;
  FillOpponents(g);
  g.tymy[1].pratelske[2].soupernazev = "Sparta Rotterdam";
  g.tymy[1].pratelske[2].domavenku = "Venku";
  const SeasonProgramme programme = ReadSeasonProgramme(g);
  const auto matches = ProgrammeMatches(g, programme);
  ASSERT_EQ(matches.size(), programme.rows.size());
  int round = 0;
  int friendly = 0;
  for (size_t w = 0; w < programme.rows.size(); ++w) {
    // The counter only moves on friendly weeks ('p'), because of the short-circuit. The second
    // friendly week is the one filled from pratelske[2].
    if (programme.rows[w].code == 'p' && ++friendly == 2) {
      EXPECT_EQ(matches[w].opponent, "Sparta Rotterdam");
      EXPECT_EQ(matches[w].venue, "Venku");
      continue;
    }
    // The other friendlies and all non-league weeks carry no opponent.
    if (programme.rows[w].code != 'l') {
      EXPECT_TRUE(matches[w].opponent.empty());
      continue;
    }
    // League weeks ('l') are counted in order, so the n-th league week is checked against round n.
    ++round;
    const Tsouper& s = g.souperi[1][round];
    EXPECT_EQ(matches[w].opponent, g.tymy[s.souper].nazev.str());
    EXPECT_EQ(matches[w].venue, s.misto.str());
  }
  // All league rounds must appear in the programme, neither more nor fewer.
  EXPECT_EQ(round, LeagueRounds(g.aktliga));
}

}  // namespace
}  // namespace dux
