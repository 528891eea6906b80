/*
 * Checks the league views: QualificationMarks gives one mark per table place, with index 0 unused.
 * ReadEuropeanPlaceCounts reads per-country European places from a file. LeagueTableRows follows
 * the clubs' poradi. RankingRows lists scorers or goalkeepers in poradistrelcu order.
 * AttendanceRows ranks clubs by their average home crowd. The table tests play rounds or set
 * records directly and compare rows with the clubs' fields.
 */
#include "views/league_tables.h"

#include <gtest/gtest.h>

#include "model/season_data_files.h"
#include "model/value_encoding.h"
#include "season/new_career.h"
#include "support/league_fixture.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::LeagueFixture;

TEST(QualificationMarks, ByLeagueAboveRelegationAndEuropeanPlaces) {
  struct Case {
    const char* name;
    int clubs;
    const char* vyssi;
    const char* nizsi;
    int postupuje;
    int sestupuje;
    std::optional<EuropeanPlaceCounts> places;
    // expected holds places 1..clubs only; index 0 is dropped before comparing.
    std::vector<std::string> expected;  // places 1..clubs
  };
  // Example: a league with a vyssi gets "1L" on its postupuje top places and no European marks.
  // The ten-club case asks for 6 LM and 8 PU places, and the marks stop at place 10.
  const Case cases[] = {
      {"second league: promotion only",
       6,
       "CZE1",
       "CZE3",
       2,
       2,
       EuropeanPlaceCounts{2, 0, 0, 0, 3, 0, 0, 0},
       {"1L", "1L", "---", "---", "---", "---"}},
      {"top league: two LM, three UEFA places give two PU rows",
       8,
       "",
       "CZE2",
       0,
       2,
       EuropeanPlaceCounts{1, 1, 0, 0, 2, 1, 0, 0},
       {"LM", "LM", "PU", "PU", "---", "---", "2L", "2L"}},
      {"top league of a country without European places",
       6,
       "",
       "CZE2",
       0,
       1,
       std::nullopt,
       {"---", "---", "---", "---", "---", "2L"}},
      {"places beyond a league of ten are clamped",
       10,
       "",
       "",
       0,
       0,
       EuropeanPlaceCounts{4, 2, 0, 0, 4, 4, 0, 0},
       {"LM", "LM", "LM", "LM", "LM", "LM", "PU", "PU", "PU", "PU"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tliga liga;
    liga.pocettymu = static_cast<int8_t>(c.clubs);
    liga.vyssi = c.vyssi;
    liga.nizsi = c.nizsi;
    liga.postupuje = static_cast<int8_t>(c.postupuje);
    liga.sestupuje = static_cast<int8_t>(c.sestupuje);
    const auto marks = QualificationMarks(liga, c.places);
    // One mark per place plus the unused index 0.
    ASSERT_EQ(marks.size(), static_cast<size_t>(c.clubs) + 1);
    EXPECT_EQ(std::vector<std::string>(marks.begin() + 1, marks.end()), c.expected);
  }
}

TEST(QualificationMarks, EuropeanPlacesFileEndsWithoutTheCountry) {
  LeagueFixture f(10);
  ValueWriter out;
  // File layout: header, country count, then for each country a code and eight numbers.
  out.WriteHeader();
  out.WriteNumber(2);
  for (const char* code : {"SVK", "AUT"}) {
    out.WriteText(code);
    for (int n : {1, 1, 0, 0, 2, 0, 0, 0}) out.WriteNumber(n);
  }
  WriteFileAtomic(f.g->paths.output(kEuropeanPlacesFile), out.bytes());
  // A country that the file does not list gives nullopt rather than an error.
  EXPECT_FALSE(ReadEuropeanPlaceCounts(*f.g, "CZE").has_value());
  const auto aut = ReadEuropeanPlaceCounts(*f.g, "AUT");
  ASSERT_TRUE(aut.has_value());
  // AUT's first two numbers (1 and 1) sum to 2, and its fifth is 2.
  EXPECT_EQ((*aut)[0] + (*aut)[1], 2);
  EXPECT_EQ((*aut)[4], 2);
}

// A league of ten clubs after a few rounds: the table follows `poradi` with the clubs' own
// numbers, and the scorers' list follows the places the round handed out, ties included.
TEST(LeagueTableRows, FollowTheRecordsOfAPlayedLeague) {
  LeagueFixture f(10, 7);
  Game& g = *f.g;
  while (g.kolo < 5) Continue(g);
  const auto rows = LeagueTableRows(g, QualificationMarks(g.aktliga, std::nullopt));
  ASSERT_EQ(rows.size(), 10u);
  for (size_t r = 0; r < rows.size(); ++r) {
    const Ttym& club = g.tymy[rows[r].slot];
    EXPECT_EQ(club.poradi, static_cast<int>(r) + 1);
    EXPECT_EQ(rows[r].body, club.body);
    EXPECT_EQ(rows[r].zapasy, 4);
    EXPECT_EQ(rows[r].vyhry + rows[r].remizy + rows[r].prohry, 4);
    EXPECT_EQ(rows[r].skore,
              std::to_string(club.golydane) + ":" + std::to_string(club.golydostane));
    // The mvp column shows "   -" this early in the season.
    EXPECT_EQ(rows[r].mvp, "   -");  // before the half of the season
    EXPECT_EQ(rows[r].user, rows[r].slot == g.vastym);
    // Points never rise going down the table.
    if (r > 0) EXPECT_GE(rows[r - 1].body, rows[r].body);
  }

  const auto scorers = RankingRows(g, RankingList::kScorers);
  ASSERT_FALSE(scorers.empty());
  for (size_t i = 0; i < scorers.size(); ++i) {
    EXPECT_EQ(scorers[i].place, static_cast<int>(i) + 1);
    // Goal counts never rise down the list, and goalkeepers never appear among the scorers.
    if (i > 0) EXPECT_GE(std::stoi(scorers[i - 1].value), std::stoi(scorers[i].value));
    EXPECT_NE(scorers[i].post, "B");
  }
  // Every player with a place is listed once, in the order of `poradistrelcu`.
  size_t ranked = 0;
  // Counts occupied outfield players holding a scorer place. The list must hold exactly that many.
  for (int c = 1; c <= 10; ++c) {
    for (const Thrac& p : g.tymy[c].hraci) {
      if (p.occupied() && !(p.post == "B") && p.poradistrelcu >= 1) ++ranked;
    }
  }
  EXPECT_EQ(ranked, scorers.size());
  for (const auto& row : RankingRows(g, RankingList::kGoalkeepers)) EXPECT_EQ(row.post, "B");
}

// A league of ten clubs in which nobody has scored: the table still lists every club, and the
// scorers' list is empty.
TEST(LeagueTableRows, ALeagueWithoutGoals) {
  LeagueFixture f(10);
  Game& g = *f.g;
  g.kolo = 2;
  for (int c = 1; c <= 10; ++c) {
    // Club c is placed 11-c, so club 10 heads the table and club 1, the user's, is last.
    g.tymy[c].poradi = static_cast<int8_t>(11 - c);
    g.tymy[c].body = 1;
    g.tymy[c].remizy = 1;
    // With every poradistrelcu at 0, nobody holds a scorer place.
    for (Thrac& p : g.tymy[c].hraci) p.poradistrelcu = 0;
  }
  const auto rows = LeagueTableRows(g, QualificationMarks(g.aktliga, std::nullopt));
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].slot, 10);
  EXPECT_EQ(rows[9].slot, 1);
  EXPECT_TRUE(rows[9].user);
  for (const auto& row : rows) EXPECT_EQ(row.skore, "0:0");
  // Place 9 carries the fixture league's "2L" mark.
  EXPECT_EQ(rows[8].mark, "2L");
  EXPECT_TRUE(RankingRows(g, RankingList::kScorers).empty());
}

TEST(RankingRows, ValuesAndTiesAsTheRoundRankedThem) {
  LeagueFixture f(4);
  Game& g = *f.g;
  // Gives one player a ranking place, goals and match count.
  const auto set = [&](int c, int s, int place, int goly, int zapasy) {
    Thrac& p = g.tymy[c].hraci[s];
    p.poradistrelcu = place;
    p.goly = static_cast<int8_t>(goly);
    p.zapasy = static_cast<int8_t>(zapasy);
  };
  for (int c = 1; c <= 4; ++c) {
    for (Thrac& p : g.tymy[c].hraci) p.poradistrelcu = 0;
  }
  set(2, 10, 1, 5, 3);
  set(1, 11, 2, 4, 3);  // the tie of 4 goals keeps the round's order
  set(3, 10, 3, 4, 0);  // no match counted: no division by nothing
  set(1, 1, 1, 6, 4);   // a goalkeeper's goals conceded
  // The keeper in slot 1 is left out of the scorers, so three rows remain.
  const auto scorers = RankingRows(g, RankingList::kScorers);
  ASSERT_EQ(scorers.size(), 3u);
  EXPECT_EQ(scorers[0].club, 2);
  EXPECT_EQ(scorers[0].value, "5");
  // The last column is goals per match, cut to two decimals with a comma: 5/3 shows as "1,66".
  // Zero matches shows "0".
  EXPECT_EQ(scorers[0].last, "1,66");
  EXPECT_EQ(scorers[1].club, 1);
  EXPECT_TRUE(scorers[1].user);
  EXPECT_EQ(scorers[2].last, "0");
  const auto keepers = RankingRows(g, RankingList::kGoalkeepers);
  ASSERT_EQ(keepers.size(), 1u);
  // The keeper's 6 goals over 4 matches show as "1,5".
  EXPECT_EQ(keepers[0].value, "1,5");
}

TEST(AttendanceRows, AveragesTiesAndAClubWithoutHomeMatches) {
  LeagueFixture f(4);
  Game& g = *f.g;
  g.kolo = 4;
  // Makes a home match for club by naming side 1 with its code and side 2 with the opponent's
  // code.
  const auto home = [&](int club, int round, int against, int divaci) {
    Tzapas& m = g.ligovezapasy[club][round];
    m.strana[1].nazev = g.tymy[club].kod;
    m.strana[2].nazev = g.tymy[against].kod;
    m.divaci = divaci;
  };
  home(1, 1, 2, 1000);
  home(1, 2, 3, 3000);
  home(2, 1, 4, 2000);  // the same average as club 1: club order decides
  // Club 2 averages 2000, the same as club 1's 1000 and 3000, so club 1 ranks first by club order.
  // Both of club 2's crowds equal 2000, so the later match, against club 1, is its highest and its
  // lowest.
  home(2, 2, 1, 2000);  // a later match wins the tie for the highest and the lowest
  home(3, 3, 4, 5000);
  // Club 4 plays only away.
  const auto rows = AttendanceRows(g);
  ASSERT_EQ(rows.size(), 4u);
  // Club 3's single 5000 crowd puts it first.
  EXPECT_EQ(rows[0].slot, 3);
  EXPECT_EQ(rows[1].slot, 1);
  EXPECT_EQ(rows[1].average, 2000);
  EXPECT_EQ(rows[1].highest_against, g.tymy[3].kratkynazev.str());
  EXPECT_EQ(rows[1].lowest_against, g.tymy[2].kratkynazev.str());
  EXPECT_EQ(rows[2].slot, 2);
  EXPECT_EQ(rows[2].highest_against, g.tymy[1].kratkynazev.str());
  EXPECT_EQ(rows[2].lowest_against, g.tymy[1].kratkynazev.str());
  EXPECT_EQ(rows[3].slot, 4);
  // A club without home matches averages 0, with a lowest of 0, and ranks last.
  EXPECT_EQ(rows[3].average, 0);
  EXPECT_EQ(rows[3].lowest, 0);
}

}  // namespace
}  // namespace dux
