// The national cup over a season of a career: the draw, the rounds, the prizes, the holder and
// the edge cases of its entrants.
#include "competitions/national_cup.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "competitions/cup_week.h"
#include "model/league_registry.h"
#include "model/money_statement.h"
#include "model/season_data_files.h"
#include "support/career.h"
#include "support/club_factory.h"
#include "views/cup_views.h"

namespace dux {
namespace {

using testing::Career;

// Collects both side names of every match in a round, passed through WithoutWentThrough so a
// shoot-out winner's " (P)" name compares equal to the plain club name.
std::set<std::string> Entrants(const Game& g, int round) {
  std::set<std::string> names;
  for (int k = 1; k <= NationalCupMatches(g, round); ++k) {
    for (int s = 1; s <= 2; ++s)
      names.insert(WithoutWentThrough(g.cups.pohar[round][k].strana[s].nazev));
  }
  return names;
}

// Side 1 wins only with more goals; cup matches are never level, so otherwise side 2 has won.
std::string Winner(const Tzapas& z) {
  return WithoutWentThrough(z.strana[z.strana[2].goly < z.strana[1].goly ? 1 : 2].nazev);
}

void PlayRound(Career& c) {
  c.SetWeek('n', 'l');
  PlayNationalCupRound(*c.g);
}

// A new career has round 1 drawn as 16 matches between CZE2 and CZErtymy clubs, while the 16 CZE1
// clubs wait to enter in round 2.
TEST(NationalCup, ACareerStartsWithRoundOneDrawnAndTheFirstLeagueWaiting) {
  Career c(1, "CZE1", "CZEHVEZD");
  const CupState& cup = c.g->cups;
  EXPECT_EQ(cup.poharkolo, 1);
  // Round 2 also has 32 entrants: 16 round-1 winners joined by 16 waiting clubs; then the count
  // halves to the final's 2.
  const int clubs[] = {32, 32, 16, 8, 4, 2};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(cup.poharpocty[r], clubs[r - 1]) << r;
  ASSERT_EQ(NationalCupMatches(*c.g, 1), 16);
  for (int k = 1; k <= 16; ++k) {
    const Tzapas& z = cup.pohar[1][k];
    for (int s = 1; s <= 2; ++s)
      EXPECT_TRUE(z.strana[s].liga == "CZE2" || z.strana[s].liga == "CZErtymy");
    // The lower club plays at home.
    EXPECT_GE(z.strana[1].uroven, z.strana[2].uroven);
  }
  int waiting = 0;
  for (int i = 1; i <= kCupEntrants && !cup.poharucast[1][i].empty(); ++i) {
    EXPECT_EQ(cup.poharucast[1][i].liga, "CZE1");
    ++waiting;
  }
  EXPECT_EQ(waiting, 16);
  EXPECT_TRUE(cup.poharucast[2][1].empty());
  EXPECT_EQ(c.g->kariera.rocniky[1].fazenp, "3. kolo");
}

// Six cup weeks: every club of the league that plays a round is paid its participation (the
// holder its bonus) into cash and the season's prizes; cash changes by prizes and receipts only;
// bans count down; the week after the final plays nothing.
TEST(NationalCup, AWholeCupPaysItsPrizesAndCrownsOneHolder) {
  Career c(2, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  // Participation per round by level: 300000 at level 1 with no higher league, 100000 at level 1
  // otherwise, 30000 at level 2, 10000 below; the holder adds 500000 at level 1, else 50000.
  const int participation = g.aktliga.uroven == 1   ? (g.aktliga.vyssi.empty() ? 300000 : 100000)
                            : g.aktliga.uroven == 2 ? 30000
                                                    : 10000;
  int penalties = 0;
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE(round);
    std::map<std::string, int> expected;
    for (int k = 1; k <= NationalCupMatches(g, round); ++k) {
      for (int s = 1; s <= 2; ++s) {
        const Tstrana& side = g.cups.pohar[round][k].strana[s];
        // Only clubs of the user's league are expected to be paid, keyed by name so each counts
        // once per round.
        if (side.liga == g.aktliga.klic) expected[side.nazev.str()] = participation;
      }
    }
    struct Money {
      int32_t penize, prijmy1, prijmy4;
    };
    // Cash, prize money and gate receipts are captured before the round so each round's change is
    // measured alone.
    std::vector<Money> before;
    for (int t = 1; t <= g.aktliga.pocettymu; ++t)
      before.push_back(
          {g.tymy[t].penize, g.tymy[t].prijmy[kPrizeMoney], g.tymy[t].prijmy[kGateReceipts]});
    const int pozice = g.pozice;
    PlayRound(c);
    EXPECT_EQ(g.pozice, pozice + 1);
    EXPECT_EQ(g.cups.poharkolo, round + 1);
    if (round == 6) {
      const std::string holder = Winner(g.cups.pohar[6][1]);
      EXPECT_EQ(g.cups.drzitelpoharu.nazev.str(), holder);
      if (expected.count(holder)) expected[holder] += g.aktliga.uroven == 1 ? 500000 : 50000;
    }
    for (int t = 1; t <= g.aktliga.pocettymu; ++t) {
      const Ttym& club = g.tymy[t];
      const Money& m = before[static_cast<size_t>(t - 1)];
      const int prize = expected.count(club.nazev.str()) ? expected[club.nazev.str()] : 0;
      EXPECT_EQ(club.prijmy[kPrizeMoney] - m.prijmy1, prize) << club.nazev.str();
      // Any cash change beyond the prize must come from gate receipts.
      EXPECT_EQ(club.penize - m.penize, prize + (club.prijmy[kGateReceipts] - m.prijmy4))
          << club.nazev.str();
      for (const Thrac& p : club.hraci) {
        // Cup bans stay at most 2, and hral is back to 0 after every round.
        EXPECT_LE(p.trestpohar, 2);
        EXPECT_EQ(p.hral, 0);
      }
    }
    for (int k = 1; k <= NationalCupMatches(g, round); ++k) {
      const Tzapas& z = g.cups.pohar[round][k];
      EXPECT_NE(z.strana[1].goly, z.strana[2].goly);
      if (!DecidedOnPenalties(z)) continue;
      // The shoot-out's winner is credited one goal and goes through.
      ++penalties;
      EXPECT_TRUE(WentToExtraTime(z));
      if (round < 6) {
        // The winner is picked from goals including the credited shoot-out goal, so that side
        // carries the " (P)" mark and appears among the next round's entrants.
        const int w = z.strana[2].goly < z.strana[1].goly ? 1 : 2;
        EXPECT_TRUE(z.strana[w].nazev.str().ends_with(" (P)"));
        EXPECT_TRUE(Entrants(g, round + 1).count(Winner(z)));
      }
    }
  }
  // The seed is chosen so at least one tie goes to penalties; otherwise the shoot-out checks never
  // run.
  EXPECT_GT(penalties, 0) << "this seed's cup has a tie decided on penalties";
  const int pozice = g.pozice;
  const int32_t cash = g.tymy[1].penize;
  // A seventh call after the final still moves the position, pays nothing and leaves the round
  // counter at 7.
  PlayRound(c);
  EXPECT_EQ(g.pozice, pozice + 1);
  EXPECT_EQ(g.tymy[1].penize, cash);
  EXPECT_EQ(g.cups.poharkolo, 7);
}

TEST(NationalCup, AUserKnockedOutIsNeitherAskedForALineupNorDrawnAgain) {
  Career c(3, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  for (Thrac& p : g.tymy[g.vastym].hraci) {
    // A skill of 3 for the whole squad makes the user's club lose its first cup match with this
    // seed.
    p.schopnost1 = 3;
    p.schopnost2 = 3;
  }
  const std::string user = g.tymy[g.vastym].nazev.str();
  int out_in = 0;
  for (int round = 1; round <= 6; ++round) {
    const bool plays = Entrants(g, round).count(user) > 0;
    if (out_in != 0) {
      EXPECT_FALSE(plays) << "round " << round;
    }
    const int lineups = c.ui.headless_screens().lineups_shown;
    PlayRound(c);
    // The line-up screen appears in exactly the rounds the user's club plays.
    EXPECT_EQ(c.ui.headless_screens().lineups_shown > lineups, plays) << "round " << round;
    if (plays && out_in == 0) {
      for (int k = 1; k <= NationalCupMatches(g, round); ++k) {
        const Tzapas& z = g.cups.pohar[round][k];
        const bool in_match = WithoutWentThrough(z.strana[1].nazev) == user ||
                              WithoutWentThrough(z.strana[2].nazev) == user;
        // Records the round the user lost; later rounds must not contain the club.
        if (in_match && Winner(z) != user) out_in = round;
      }
    }
  }
  // The user's club first plays in round 2, where the league clubs enter, and goes out there.
  ASSERT_EQ(out_in, 2) << "the weakened club goes out in its first round";
  EXPECT_EQ(g.kariera.rocniky[1].fazenp, "3. kolo");
}

// A cup definition that leaves the user's club out and lets only 15 clubs of the league enter:
// round 2 then has 31 entrants, one of whom goes through without a match.
TEST(NationalCup, AUserOutsideTheCupAndARoundWithAnOddNumberOfEntrants) {
  Career c(4, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  const std::string user = g.tymy[g.vastym].nazev.str();
  const int w = LeagueIndex(g, g.aktliga.klic);
  const int u = ClubIndexInLeague(g, w, g.tymy[g.vastym].nazev);
  // Moving the user's club to place 16 of the registry league puts it outside the 15 clubs the
  // edited definition admits.
  std::swap(g.ligy[w].kluby[u], g.ligy[w].kluby[16]);
  const auto path = g.paths.output(CupDefinitionFileName("CZE"));
  CupDefinition def = ReadCupDefinition(path);
  ASSERT_EQ(def.round2.groups.size(), 1u);
  def.round2.clubs = 15;
  def.round2.groups[0].count = 15;
  WriteCupDefinition(path, def);
  // Clearing the cup phase shows that setting up the cup without the user writes none.
  g.kariera.rocniky[1].fazenp.clear();
  SetUpNationalCup(g);
  EXPECT_TRUE(g.kariera.rocniky[1].fazenp.empty());

  PlayRound(c);
  // 16 round-1 winners plus 15 league clubs make 31 entrants: 15 matches and one club kept on the
  // waiting list for round 3.
  EXPECT_EQ(NationalCupMatches(g, 2), 15);
  ASSERT_FALSE(g.cups.poharucast[1][1].empty()) << "the club left over waits for round 3";
  const std::string bye = g.cups.poharucast[1][1].nazev.str();
  EXPECT_FALSE(Entrants(g, 2).count(bye));
  PlayRound(c);
  // Round 3 gets 15 winners plus the waiting club: 16 entrants in 8 matches.
  EXPECT_EQ(NationalCupMatches(g, 3), 8);
  EXPECT_TRUE(Entrants(g, 3).count(bye));
  for (int round = 3; round <= 6; ++round) PlayRound(c);
  for (int round = 1; round <= 6; ++round) EXPECT_FALSE(Entrants(g, round).count(user));
  // The user is never drawn, so no line-up screen appears, yet the cup still crowns a holder.
  EXPECT_EQ(c.ui.headless_screens().lineups_shown, 0);
  EXPECT_FALSE(g.cups.drzitelpoharu.nazev.empty());
  EXPECT_TRUE(g.kariera.rocniky[1].fazenp.empty());
}

TEST(NationalCup, AClubOfTheLeagueVisitsALowerDivisionClub) {
  Career c(5, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  PlayRound(c);
  int match = 0;
  // Round 2 is searched for a CZErtymy host against a CZE1 visitor; no match may have them the
  // other way round.
  for (int k = 1; k <= NationalCupMatches(g, 2) && match == 0; ++k) {
    const Tzapas& z = g.cups.pohar[2][k];
    if (z.strana[1].liga == "CZErtymy" && z.strana[2].liga == "CZE1") match = k;
    EXPECT_FALSE(z.strana[1].liga == "CZE1" && z.strana[2].liga == "CZErtymy")
        << "the lower club plays at home";
  }
  ASSERT_NE(match, 0) << "this seed draws a league club against a lower-division club";
  const std::string visitor = g.cups.pohar[2][match].strana[2].nazev.str();
  const std::string host = g.cups.pohar[2][match].strana[1].nazev.str();
  int t = 0;
  for (int i = 1; i <= g.aktliga.pocettymu; ++i) {
    if (g.tymy[i].nazev.str() == visitor) t = i;
  }
  ASSERT_NE(t, 0);
  // The same players, in whatever order the computer's line-up puts them.
  const auto players = [](const Ttym& club) {
    std::istringstream names(testing::SquadNames(club));
    std::multiset<std::string> set{std::istream_iterator<std::string>(names), {}};
    return set;
  };
  const auto squad = players(g.tymy[t]);
  PlayRound(c);
  const Tzapas& z = g.cups.pohar[2][match];
  EXPECT_EQ(z.stadion, "Stadion");
  EXPECT_EQ(z.strana[1].zeme, "CZE");
  // Attendance stays within 1 to 5000, the capacity a lower-division club is built with.
  EXPECT_GE(z.divaci, 1);
  EXPECT_LE(z.divaci, 5000);
  // The league club is written back with its own squad; the generated one is not kept anywhere.
  EXPECT_EQ(players(g.tymy[t]), squad);
  // The generated host never takes the place of a league club in g.tymy.
  for (int i = 1; i <= g.aktliga.pocettymu; ++i) EXPECT_NE(g.tymy[i].nazev.str(), host);
}

}  // namespace
}  // namespace dux
