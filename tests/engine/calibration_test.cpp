// The two match calibrations: a watched match must end as the same match played quick would,
// under the game's own constants and under the realistic ones, for every pairing the world
// holds: from two equal clubs to the strongest first-league club against the weakest club of a
// lower division, at either ground and on neutral ground.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/match_calibration.h"
#include "engine/match_day.h"
#include "engine_fixture.h"
#include "model/random.h"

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
  double five = 0;             // matches in which a side scores five or more, percent
  double yellow = 0, red = 0;  // a side in a match
  double goals_variance = 0;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << o.home << " / " << o.draw << " / " << o.away << " %, " << o.goals
             << " goals, a side with five or more " << o.five << " %, " << o.yellow << " yellow "
             << o.red << " red";
}

// One standard error of the difference of two shares (percent) measured over n matches each.
double ShareError(double a, double b, int n) {
  const double p = (a + b) / 200.0;
  return 100.0 * std::sqrt(2.0 * p * (1.0 - p) / n);
}

// The world's clubs stand between a lower division's weakest (about 18) and the best first-league
// club (about 48); the gaps between two of them fall into these buckets, the widest being the
// weakest against the strongest.
struct GapBucket {
  int low, high;
};
constexpr GapBucket kGapBuckets[] = {{0, 2}, {3, 5}, {6, 9}, {10, 14}, {15, 21}, {22, 30}};
constexpr int kWeakest = 18;
constexpr int kStrongest = 48;

struct Pairing {
  int home, away;
  char code;  // 'l' at the home side's ground, 'm' (a tournament group) on neutral ground
};

// Pairings drawn with a fixed seed: from every bucket the stronger side at home, the stronger side
// away and one on neutral ground, at any level of the world; the widest gap once between the
// extremes themselves.
std::vector<Pairing> DrawPairings() {
  Random random(34);
  std::vector<Pairing> out;
  for (const GapBucket& b : kGapBuckets) {
    for (int kind = 0; kind < 3; ++kind) {
      const int gap = b.low + random(b.high - b.low + 1);
      const int weak = kWeakest + random(kStrongest - gap - kWeakest + 1);
      const int strong = weak + gap;
      const bool stronger_home = kind == 0 || (kind == 2 && random(2) == 0);
      out.push_back(
          {stronger_home ? strong : weak, stronger_home ? weak : strong, kind == 2 ? 'm' : 'l'});
    }
  }
  out.push_back({kStrongest, kWeakest, 'l'});
  out.push_back({kWeakest, kStrongest, 'l'});
  return out;
}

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
      o.five += h >= 5 || a >= 5;
      o.goals_variance += (h + a) * (h + a);
      for (int t = 1; t <= 2; ++t) {
        o.yellow += g->aktzapas.sestavy[t].zlute;
        o.red += g->aktzapas.sestavy[t].cervene;
      }
    }
    o.home *= 100.0 / matches;
    o.draw *= 100.0 / matches;
    o.away *= 100.0 / matches;
    o.five *= 100.0 / matches;
    o.goals /= matches;
    o.goals_variance = o.goals_variance / matches - o.goals * o.goals;
    o.yellow /= 2.0 * matches;
    o.red /= 2.0 * matches;
    return o;
  }
};

TEST_F(CalibrationTest, WatchedAndQuickMatchesEndAlikeForEveryPairingUnderBothSettings) {
  const std::vector<Pairing> pairings = DrawPairings();
  constexpr int kMatches = 4000;
  for (const bool realistic : {false, true}) {
    g->nastaveni.realisticke_vysledky = realistic;
    // Both sets agree within three points and a tenth of a goal, in the tail of big scores too,
    // and book a side alike: the cards decide who misses the next match. Each bound is on the
    // difference itself; the measured one may stray from it by a standard error of its
    // measurement, so that the draw of 4000 matches cannot decide.
    constexpr double kShares = 3.0;
    constexpr double kGoals = 0.1;
    constexpr double kYellow = 0.1;
    constexpr double kRed = 0.02;
    for (const Pairing& p : pairings) {
      const Ttym home = ClubOfStrength("DOM", p.home);
      const Ttym away = ClubOfStrength("HOS", p.away);
      const Outcome quick = Play(home, away, p.code, false, kMatches);
      const Outcome watched = Play(home, away, p.code, true, kMatches);
      SCOPED_TRACE(::testing::Message()
                   << (realistic ? "realistic " : "game ") << p.home << "-" << p.away << " "
                   << p.code << ": quick " << quick << "; watched " << watched);
      auto share = [&](double w, double q) { return kShares + ShareError(w, q, kMatches); };
      EXPECT_NEAR(watched.home, quick.home, share(watched.home, quick.home));
      EXPECT_NEAR(watched.draw, quick.draw, share(watched.draw, quick.draw));
      EXPECT_NEAR(watched.away, quick.away, share(watched.away, quick.away));
      EXPECT_NEAR(watched.five, quick.five, share(watched.five, quick.five));
      EXPECT_NEAR(watched.goals, quick.goals,
                  kGoals + std::sqrt((watched.goals_variance + quick.goals_variance) / kMatches));
      EXPECT_NEAR(watched.yellow, quick.yellow, kYellow);
      EXPECT_NEAR(watched.red, quick.red, kRed);
    }
  }
}

}  // namespace
}  // namespace dux
