// Attendance of a match and the ticket price's effect on it.
#include "engine/attendance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/squad.h"
#include "model/week_code.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

// The ±5 % noise of every attendance, capped at the venue.
int WithNoise(Game& g, double base, int capacity) {
  const double noise = 1 - (g.random(10001) - 5000) / 100000.0;
  return std::min(capacity, ToInteger(base * noise));
}

double StrengthFactor(int rating1, int rating2) {
  const int d = std::clamp(rating1 - rating2, -9, 9);
  double f = 1.1 - 0.1 * d;
  if (d <= -5) {
    f *= 1.6;
  } else if (d == -4) {
    f *= 1.5;
  } else if (d == -3) {
    f *= 1.4;
  } else if (d == -2) {
    f *= 1.3;
  } else if (d == -1) {
    f *= 1.2;
  }
  return f;
}

// A league club's success so far, 50 while no table stands yet.
int Success(const Game& g, const Ttym& club) {
  return g.kolo >= 2 ? std::clamp(static_cast<int>(club.uspesnost), 0, 100) : 50;
}

}  // namespace

CrowdScale LeagueCrowdScale(const Game& g) {
  const int n = g.aktliga.pocettymu;
  std::vector<int32_t> grounds;
  double strength = 0;
  for (int c = 1; c <= n; ++c) {
    grounds.push_back(g.tymy[c].kapacita);
    strength += AverageStrength(g.tymy[c]);
  }
  if (grounds.empty()) return {};
  std::sort(grounds.begin(), grounds.end());
  const size_t mid = grounds.size() / 2;
  const double median =
      grounds.size() % 2 == 1 ? grounds[mid] : (grounds[mid - 1] + grounds[mid]) / 2.0;
  return {.median_capacity = median, .mean_strength = strength / n};
}

double LeagueDemand(const CrowdScale& scale, int home_capacity, int home_strength, int success,
                    int visitor_strength) {
  // The league's median club of an average season fills as much of the league's median ground
  // as its football draws: nearly all of it in the strongest leagues, about half in a league of
  // mean strength 33 (the English first league fills 97 % of its seats, the Czech about 55 %).
  const double median_share = std::clamp(0.55 + 0.055 * (scale.mean_strength - 33), 0.45, 0.97);
  // A club's following: two fifths its own ground (the world's grounds were built for their
  // crowds), three fifths the league's, and eight points of strength double it. The ground's part
  // stays below one half, so that seats built for a crowd draw fewer than they add and a club's
  // building comes to rest.
  const double ground = std::pow(std::max(home_capacity, 1), 0.4) *
                        std::pow(std::max(scale.median_capacity, 1.0), 0.6);
  const double edge = std::clamp(home_strength - scale.mean_strength, -8.0, 8.0);
  // A good season fills the ground, a poor one empties it; a strong visitor adds a twenty-fifth
  // a point of strength.
  const double season = 0.75 + 0.5 * std::clamp(success, 0, 100) / 100.0;
  const double visitor = std::clamp(visitor_strength - scale.mean_strength, -5.0, 8.0);
  return median_share * ground * std::exp2(edge / 8) * season * (1 + 0.04 * visitor);
}

double ClubDemand(const Game& g, const Ttym& club) {
  const CrowdScale scale = LeagueCrowdScale(g);
  return LeagueDemand(scale, club.kapacita, AverageStrength(club), Success(g, club),
                      static_cast<int>(std::lround(scale.mean_strength)));
}

int DemandAttendance(Game& g, char code, int round, int capacity) {
  const Ttym& home = g.zapastymy[1];
  double demand = LeagueDemand(LeagueCrowdScale(g), capacity, AverageStrength(home),
                               Success(g, home), AverageStrength(g.zapastymy[2]));
  if (code == kWeekLeague && round <= 2) demand *= 1.1;  // the season's opening
  // A cup draws less than the league in its early rounds and as much in the semi-final.
  if (code == kWeekNationalCup) demand *= 0.5 + 0.1 * std::clamp(round, 1, 5);
  return WithNoise(g, demand, capacity);
}

int LeagueAttendance(Game& g, int round, int level, int rating1, int capacity, int position2,
                     int position1, int rating2) {
  double base = capacity;
  if (level == 1) {
    base *= g.aktliga.vyssi.empty() ? 0.7 : 0.7 * 0.5;
  } else if (level == 2) {
    base *= 0.4;
  } else {
    base *= 0.2;
  }
  base *= StrengthFactor(rating1, rating2);
  if (round <= 2) {
    base *= 1.5;
  } else if (round <= 4) {
    base *= 1.3;
  }
  const int n = g.aktliga.pocettymu;
  if (round >= 6 && n >= 2) {
    static constexpr double kPlace[] = {1.5, 1.2, 1.0, 0.8, 0.7, 0.6};
    const int band = std::clamp(position1 * 5 / n + 1, 1, 6);
    base *= kPlace[band - 1];
    const int gap = std::clamp(std::abs(position1 - position2) * 5 / (n - 1) + 1, 1, 6);
    static constexpr double kGap[] = {1.5, 1.2, 1.0, 0.9, 0.9, 0.9};
    base *= kGap[gap - 1];
  }
  return WithNoise(g, base, capacity);
}

int CupAttendance(Game& g, int round, int level, int rating1, int capacity, int rating2) {
  double base = 0;
  if (round == 6) {
    int a = (rating1 + rating2) / 2;
    if (level == 1) {
      a = std::clamp(a, 40, 46);
      base = capacity * (a <= 41 ? 0.7 : a <= 43 ? 0.8 : a <= 45 ? 0.9 : 1.0);
    } else {
      a = std::clamp(a, 36, 42);
      base = capacity * ((a - 36) / 10.0 + 0.2);
    }
  } else {
    base = capacity * (level == 1 ? 0.6 : 0.3);
    base *= 1.1 - 0.1 * std::clamp(rating1 - rating2, -9, 9);
    if (round == 5) {
      base *= 1.5;
    } else if (round == 4) {
      base *= 1.3;
    }
  }
  return WithNoise(g, base, capacity);
}

int ReferencePrice(const Game& g, int level, int rating, char code) {
  const bool european = code == kWeekChampionsLeague || code == kWeekUefaCup;
  const bool league_above = !g.aktliga.vyssi.empty();
  const double f = rating;
  int r = 0;
  if (level <= 1) {
    r = rating < 35 ? 960 : ((rating - 35) * (rating - 35) * 2 + 660) * 80 / 55;
    if (league_above) r /= 3;
    if (european) {
      r = league_above ? ToInteger(r / 2.5) : static_cast<int>(std::sqrt(r) * 66 * 1.3);
    }
  } else if (level == 2) {
    r = rating < 30 ? 54 : static_cast<int>(((f - 30) * (f - 30) * 0.4 + 30) * 100) / 55;
    if (european) r = static_cast<int>(std::sqrt(r) * 66);
  } else {
    r = code == kWeekLeague ? static_cast<int>(f / 165 * 200) : static_cast<int>(f / 55 * 100);
    if (european) r = static_cast<int>(std::sqrt(std::max(r, 0)) * 66);
  }
  if (code == kWeekUefaCup) r /= 2;
  return r;
}

int PriceAdjustedAttendance(int divaci, int price, int reference) {
  if (price == 0) return divaci;
  // A rating of 0 gives no reference price: nobody comes, and the floor lifts the crowd later.
  if (reference <= 0) return 0;
  const double p = price;
  const double r = reference;
  if (r < p) return static_cast<int>(divaci / ((p / r) * (p / r)));
  if (p < r) return static_cast<int>(std::sqrt(r / p) * divaci);
  return divaci;
}

}  // namespace dux
