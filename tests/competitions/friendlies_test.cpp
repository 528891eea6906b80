// The friendlies: the season's arrangement, the user's bookings and the friendly week.
#include "competitions/friendlies.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/match_details.h"
#include "model/cp1250.h"
#include "model/league_registry.h"
#include "model/money_statement.h"
#include "support/career.h"
#include "views/national_views.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::Career;

// Registry league and club index of the first club of the league with key `klic` other than
// the user's.
std::pair<int, int> OtherClub(const Game& g, const char* klic) {
  // Registry clubs are numbered from 1, so a returned club index of 0 means every club of that
  // league carries the user's code.
  const int l = LeagueIndex(g, klic);
  for (int k = 1; k <= g.ligy[l].pocettymu; ++k) {
    if (!(g.ligy[l].kluby[k].kod == g.tymy[g.vastym].kod)) return {l, k};
  }
  return {l, 0};
}

// Across three seeds, checks the arrangement a new career starts with: only dates 1 to 5 are
// filled, no club has two friendlies on one date, and a match between two loaded clubs appears on
// both with opposite home flags.
TEST(Friendlies, EveryClubPlaysAtMostOnceADateAndLeagueMatchesAreMirrored) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Career c(seed, "CZE1", "CZEHVEZD");
    const Game& g = *c.g;
    for (int d = 1; d <= kMaxFriendlies; ++d) {
      std::map<std::string, int> plays;  // club key → friendlies on this date
      for (int t = 1; t <= g.aktliga.pocettymu; ++t) {
        const Tpratelsky& f = g.tymy[t].pratelske[d];
        if (f.souperkod.empty()) continue;
        EXPECT_LE(d, 5) << "dates 6..10 wait for the half of the season";
        ++plays[g.tymy[t].kod.str()];
        // FindTeam gives 0 for an opponent outside the loaded clubs; such a club has no row of its
        // own, so it is counted under its code here, and two bookings of it on one date show as a
        // count of 2.
        const int o = FindTeam(g, f.souperkod);
        if (o != 0) {
          const Tpratelsky& mirror = g.tymy[o].pratelske[d];
          EXPECT_EQ(mirror.souperkod, g.tymy[t].kod);
          // Comparing the two booleans demands exactly one "Doma" in the pair, so both home or
          // both away fails.
          EXPECT_NE(mirror.domavenku == "Doma", f.domavenku == "Doma");
        } else {
          ++plays[f.souperkod.str()];
        }
      }
      for (const auto& [club, count] : plays) EXPECT_EQ(count, 1) << club << " on date " << d;
    }
    // The user's waiting flags match the filled dates: true for 1 to 5, false from 6 on.
    for (int d = 1; d <= kMaxFriendlies; ++d)
      EXPECT_EQ(g.tymy[g.vastym].pratelske[d].cekajici, d <= 5);
  }
}

TEST(Friendlies, TheUsersBookingsFollowTheDates) {
  Career c(4, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  const int own = LeagueIndex(g, g.aktliga.klic);
  // A league club whose first date is still free.
  int partner = 0;
  // partner is the club's place in the registry league, not its index in g.tymy; the loop stops at
  // the first club whose date 1 is empty.
  for (int k = 1; k <= g.ligy[own].pocettymu && partner == 0; ++k) {
    const int t = FindTeam(g, g.ligy[own].kluby[k].kod);
    if (t != g.vastym && g.tymy[t].pratelske[1].souperkod.empty()) partner = k;
  }
  ASSERT_NE(partner, 0);
  // Cancelling the user's first five dates frees date 1 for the bookings below.
  for (int d = 1; d <= 5; ++d) CancelFriendly(g, d);
  int own_index = 0;
  for (int k = 1; k <= g.ligy[own].pocettymu; ++k) {
    if (g.ligy[own].kluby[k].kod == g.tymy[g.vastym].kod) own_index = k;
  }
  // BookFriendly returns an empty string on success and a message when it refuses.
  EXPECT_FALSE(BookFriendly(g, 6, own, partner, true).empty()) << "date 6 is not open yet";
  EXPECT_FALSE(BookFriendly(g, 1, own, own_index, true).empty()) << "not against itself";
  EXPECT_EQ(BookFriendly(g, 1, own, partner, true), "");
  EXPECT_FALSE(BookFriendly(g, 1, own, partner, true).empty()) << "the date is taken";
  const int t = FindTeam(g, g.ligy[own].kluby[partner].kod);
  EXPECT_EQ(g.tymy[t].pratelske[1].souperkod, g.tymy[g.vastym].kod);
  // With the flag true the partner's mirrored row is away, which puts the user at home.
  EXPECT_EQ(g.tymy[t].pratelske[1].domavenku, "Venku");
  // The first row is date 1; its action follows the booking: cancel while booked, arrange once
  // freed.
  EXPECT_EQ(FriendlyRows(g)[0].action, FriendlyAction::kCancel);
  EXPECT_TRUE(CancelFriendly(g, 1));
  EXPECT_TRUE(g.tymy[t].pratelske[1].souperkod.empty()) << "the mirror goes too";
  EXPECT_EQ(FriendlyRows(g)[0].opponent, "Žádný soupeř");
  EXPECT_EQ(FriendlyRows(g)[0].action, FriendlyAction::kArrange);

  const auto [l, k] = OtherClub(g, "ENG1");
  EXPECT_EQ(BookFriendly(g, 2, l, k, false), "");
  // The row takes its country from the other club's league.
  EXPECT_EQ(g.tymy[g.vastym].pratelske[2].souperzeme, "ENG");
}

// Books date 1 against a league partner, plays it, and checks that both clubs keep one shared
// result, read back alike through the friendly and cup record paths and the match details.
TEST(Friendlies, AFriendlyOfTwoLeagueClubsIsPlayedOnceAndBothKeepTheResult) {
  Career c(5, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  for (int d = 1; d <= 5; ++d) CancelFriendly(g, d);
  const int own = LeagueIndex(g, g.aktliga.klic);
  int partner = 0;
  for (int k = 1; k <= g.ligy[own].pocettymu && partner == 0; ++k) {
    const int t = FindTeam(g, g.ligy[own].kluby[k].kod);
    if (t != g.vastym && g.tymy[t].pratelske[1].souperkod.empty()) partner = k;
  }
  ASSERT_NE(partner, 0);
  ASSERT_EQ(BookFriendly(g, 1, own, partner, true), "");
  const int t = FindTeam(g, g.ligy[own].kluby[partner].kod);
  // Before the round the view of date 1 flags exactly one row as the user's.
  const CupView before = BuildFriendlyView(g, 1);
  int listed = 0;
  for (const CupViewRow& row : before.rows) listed += row.user;
  EXPECT_EQ(listed, 1);
  c.SetWeek('p', 'p');
  PlayFriendlies(g);
  // Playing date 1 moves the friendly round counter on to 2.
  EXPECT_EQ(g.pratelskekolo, 2);
  const Tpratelsky& mine = g.tymy[g.vastym].pratelske[1];
  const Tpratelsky& theirs = g.tymy[t].pratelske[1];
  EXPECT_EQ(mine.vysledky[1].kod, g.tymy[g.vastym].kod);
  // Both rows hold the same score and venue, so the match was played once, not once per club.
  EXPECT_EQ(theirs.vysledky[1].goly, mine.vysledky[1].goly);
  EXPECT_EQ(theirs.vysledky[2].goly, mine.vysledky[2].goly);
  EXPECT_EQ(theirs.misto, mine.misto);
  EXPECT_FALSE(mine.cekajici);
  EXPECT_EQ(FriendlyRows(g)[0].action, FriendlyAction::kShow);
  EXPECT_EQ(FriendlyRows(g)[0].score,
            std::to_string(mine.vysledky[1].goly) + ":" + std::to_string(mine.vysledky[2].goly));
  // No league club is left waiting on date 1, whether or not it had a friendly.
  for (int club = 1; club <= g.aktliga.pocettymu; ++club)
    EXPECT_FALSE(g.tymy[club].pratelske[1].cekajici);

  // Both clubs show the one match to the details, home side first; an unplayed date nothing.
  EXPECT_FALSE(FriendlyMatchRecord(g, 2, g.vastym));
  const std::optional<Tzapas> shown = FriendlyMatchRecord(g, 1, g.vastym);
  // Read from the partner's side through the cup path, the record still lists the user first, as
  // the home club.
  const std::optional<Tzapas> other = CupMatchRecord(g, "prat", 1, t);
  ASSERT_TRUE(shown && other);
  EXPECT_EQ(shown->strana[1].nazev, g.tymy[g.vastym].nazev);
  EXPECT_EQ(other->strana[1].nazev, g.tymy[g.vastym].nazev);
  EXPECT_EQ(shown->strana[2].nazev, g.tymy[t].nazev);
  EXPECT_EQ(shown->stadion, mine.misto);
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(shown->strana[s].goly, mine.vysledky[s].goly);
    EXPECT_EQ(shown->strana[s].zeme, g.aktliga.zeme);
    for (int k = 1; k <= std::min<int>(mine.vysledky[s].goly, 10); ++k) {
      EXPECT_EQ(shown->strana[s].strelci[k], mine.vysledky[s].strelci[k]);
      EXPECT_EQ(shown->strana[s].minuty[k], mine.vysledky[s].minuty[k]);
    }
  }
  // The record is placed as the viewed match before the details are built for "prat".
  g.engine.prohlizenyzapas = *shown;
  const MatchDetails details = BuildMatchDetails(g, "prat");
  EXPECT_FALSE(details.attendance_shown);
  EXPECT_EQ(details.score, ScoreText(mine.vysledky[1].goly, mine.vysledky[2].goly));
  EXPECT_EQ(details.sides[2].name, CzechUpper(g.tymy[t].nazev.str()));
}

// Heal rows give injury, cena, smlouva and the injury expected after one friendly week; build rows
// give stavba, the seats added and the stavba left.
TEST(Friendlies, TheWeekHealsAndBuilds) {
  struct Case {
    int zraneni, cena, smlouva, expected;
  };
  // Injuries fall by 3 and stop at 0 (5 to 2, 2 to 0); with a negative cena, smlouva 1 leaves the
  // injury at 5 while smlouva 0 heals as usual.
  const Case heal[] = {{5, 1000, 2, 2}, {2, 1000, 2, 0}, {5, -1000, 1, 5}, {5, -1000, 0, 2}};
  struct Build {
    int32_t stavba, seats, left;
  };
  // Each started 40000 of stavba buys a 500-seat block: 100000 buys three blocks, 1500 seats for
  // 120000, leaving -20000; 30000 buys one block and leaves -10000; 0 builds nothing.
  const Build builds[] = {{100000, 1500, -20000}, {30000, 500, -10000}, {0, 0, 0}};
  Career c(6, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  const int club = g.vastym == 1 ? 2 : 1;
  for (size_t i = 0; i < std::size(heal); ++i) {
    Thrac& p = g.tymy[club].hraci[20 + static_cast<int>(i)];
    ASSERT_TRUE(p.occupied());
    p.zraneni = static_cast<int8_t>(heal[i].zraneni);
    p.cena = heal[i].cena;
    p.smlouva = heal[i].smlouva;
  }
  for (size_t i = 0; i < std::size(builds); ++i) {
    Ttym& t = g.tymy[3 + static_cast<int>(i)];
    t.stadion = "Testovací stadion " + std::to_string(i);
    t.stavba = builds[i].stavba;
    t.kapacita = 10000;
    // The building expense starts at 0 so the check below sees only this week's spending.
    t.prijmy[kStadiumBuilding] = 0;
  }
  c.SetWeek('p', 'l');
  PlayFriendlyWeek(g);
  for (size_t i = 0; i < std::size(heal); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g.tymy[club].hraci[20 + static_cast<int>(i)].zraneni, heal[i].expected);
  }
  for (size_t i = 0; i < std::size(builds); ++i) {
    SCOPED_TRACE(i);
    const Ttym& t = g.tymy[3 + static_cast<int>(i)];
    EXPECT_EQ(t.kapacita, 10000 + builds[i].seats);
    EXPECT_EQ(t.stavba, builds[i].left);
    EXPECT_EQ(t.prijmy[kStadiumBuilding], -40000 * (builds[i].seats / 500));
  }
}

// After cancelling, the automatic manager fills dates 1 to 5 of the user's club and leaves 6 to 10
// empty, since those dates are not yet open.
TEST(Friendlies, TheAutomaticManagerBooksEveryOpenDate) {
  Career c(7, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  for (int d = 1; d <= 5; ++d) CancelFriendly(g, d);
  AutoBookFriendlies(g);
  for (int d = 1; d <= 5; ++d) EXPECT_FALSE(g.tymy[g.vastym].pratelske[d].souperkod.empty());
  for (int d = 6; d <= 10; ++d) EXPECT_TRUE(g.tymy[g.vastym].pratelske[d].souperkod.empty());
}

}  // namespace
}  // namespace dux
