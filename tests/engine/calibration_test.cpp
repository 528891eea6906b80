// The two match calibrations: a watched match must end as the same match played quick would,
// under the game's own constants and under the realistic ones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/match_calibration.h"
#include "engine/match_day.h"
#include "engine_fixture.h"

namespace dux {
namespace {

using testing::EngineTest;
using testing::MakeClub;

// A club of the given mean strength whose players differ by up to three points, as a real
// squad's do, so that duels and shots meet players of different skill.
Ttym ClubOfStrength(std::string_view key, int mean) {
  Ttym club = EngineTest::Valued(MakeClub(key, "BOOOOZZZZUUBOZZU", mean));
  for (int i = 1; i <= 16; ++i) {
    Thrac& p = club.hraci[i];
    p.schopnost1 = static_cast<int8_t>(mean + (i * 7) % 7 - 3);
    p.schopnost2 = static_cast<int8_t>(mean + (i * 5) % 7 - 3);
    p.vek = static_cast<int8_t>(20 + i % 12);
    p.kondice = 0;  // the match day estimates it, as for a club's first match
    p.forma = 0;
  }
  return club;
}

struct Outcome {
  double home = 0, draw = 0, away = 0, goals = 0;
  double yellow = 0, red = 0;  // a side in a match
};

class CalibrationTest : public EngineTest {
 protected:
  Outcome Play(const Ttym& home, const Ttym& away, char code, bool watched, int matches) {
    Outcome o;
    for (int n = 0; n < matches; ++n) {
      g->random.Seed(static_cast<uint64_t>(10000 + n));
      g->tyden = std::string(1, code);
      g->engine.kolosouteze = 1;
      SetClubs(home, away);
      g->aktzapas.sledovat = watched ? 1 : 0;
      PlayMatch(*g);
      const int h = g->aktzapas.strana[1].goly;
      const int a = g->aktzapas.strana[2].goly;
      o.home += h > a;
      o.draw += h == a;
      o.away += h < a;
      o.goals += h + a;
      for (int t = 1; t <= 2; ++t) {
        o.yellow += g->aktzapas.sestavy[t].zlute;
        o.red += g->aktzapas.sestavy[t].cervene;
      }
    }
    o.home *= 100.0 / matches;
    o.draw *= 100.0 / matches;
    o.away *= 100.0 / matches;
    o.goals /= matches;
    o.yellow /= 2.0 * matches;
    o.red /= 2.0 * matches;
    return o;
  }
};

TEST_F(CalibrationTest, WatchedAndQuickMatchesEndAlikeUnderBothSettings) {
  struct Pairing {
    int home, away;
    char code;  // 'l' at the home side's ground, 'm' (a tournament group) on neutral ground
  };
  const Pairing pairings[] = {{36, 36, 'l'}, {36, 36, 'm'}, {40, 30, 'l'}, {30, 40, 'l'},
                              {38, 35, 'l'}, {35, 38, 'l'}, {33, 40, 'm'}};
  constexpr int kMatches = 5000;
  for (const bool realistic : {false, true}) {
    g->nastaveni.realisticke_vysledky = realistic;
    // Both sets agree within three points and a tenth of a goal, and book a side alike: the
    // cards decide who misses the next match.
    constexpr double kShares = 3.0;
    constexpr double kGoals = 0.1;
    constexpr double kYellow = 0.1;
    constexpr double kRed = 0.02;
    for (const Pairing& p : pairings) {
      SCOPED_TRACE(::testing::Message() << (realistic ? "realistic " : "game ") << p.home << "-"
                                        << p.away << " " << p.code);
      const Ttym home = ClubOfStrength("DOM", p.home);
      const Ttym away = ClubOfStrength("HOS", p.away);
      const Outcome quick = Play(home, away, p.code, false, kMatches);
      const Outcome watched = Play(home, away, p.code, true, kMatches);
      EXPECT_NEAR(watched.home, quick.home, kShares);
      EXPECT_NEAR(watched.draw, quick.draw, kShares);
      EXPECT_NEAR(watched.away, quick.away, kShares);
      EXPECT_NEAR(watched.goals, quick.goals, kGoals);
      EXPECT_NEAR(watched.yellow, quick.yellow, kYellow);
      EXPECT_NEAR(watched.red, quick.red, kRed);
    }
  }
}

}  // namespace
}  // namespace dux
