// The value and wage formulas per league level.
#include "valuation/valuation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/numeric.h"

namespace dux {
namespace {

// "random 0..n" of the formulas: inclusive of n; 0 when not randomized.
double RandomPart(Random* random, int32_t n) {
  return random == nullptr ? 0.0 : (*random)(n + 1);
}

struct Level {
  double s;  // the skill average, a real
  int t;     // the formula's level: one lower when the average is below the floor
};

Level LevelOf(int a, int b, int level) {
  const double s = (a + b) / 2.0;
  return {s, s < ValueFloor(level) ? level + 1 : level};
}

// Raw value v of the table, before the level-1 multiplier and the final rounding. Computed in
// doubles: skills above 50 (match-day boosts) overflow 32-bit products.
double RawValue(double s, int t, Random* random) {
  const bool r = random != nullptr;
  switch (t) {
    case 1:
      return std::trunc(
          (RandomPart(random, 4000000) + 562 * std::pow(s - 30, 5) + (r ? 8000000 : 10000000)) /
          55);
    case 2:
      return std::trunc(
          (RandomPart(random, 200000) + 7290 * std::pow(s - 26, 3) + (r ? 400000 : 500000)) / 55);
    case 3: {
      double v = std::trunc(
          (RandomPart(random, 20000) + 0.078 * std::pow(s - 15, 6) + (r ? 90000 : 100000)) / 55);
      if (s < 27) {
        v += 4000;
      } else if (s < 28) {
        v += 3000;
      } else if (s == 28) {
        v += 2000;
      }
      return v;
    }
    default:
      return 0;
  }
}

int32_t Value(int a, int b, int level, Random* random) {
  const auto [s, t] = LevelOf(a, b, level);
  // Below the lowest level's floor a player has no market value at all.
  if (t < 1 || t > 3) return 0;
  double v = RawValue(s, t, random);
  if (t != level && level == 1) v *= 13;
  const int32_t value = RoundPrice(ToInteger(1.15 * v));
  // `cena` reads a value only from kMinMarketValue up: less would be a loan or trial weeks, and
  // a weak player would be released as an ended trialist.
  return std::max(value, kMinMarketValue);
}

int32_t Wage(int a, int b, int level, Random* random) {
  const auto [s, t] = LevelOf(a, b, level);
  const bool r = random != nullptr;
  double wage = 0;
  switch (t) {
    case 1:
      wage = std::trunc(
          (RandomPart(random, 200000) + 1580 * std::pow(s - 30, 3) + (r ? 570000 : 670000)) / 55 *
          0.83);
      break;
    case 2:
      wage = std::trunc(
          (40000 * std::pow(s - 26, 2) + (r ? 350000 : 400000) + RandomPart(random, 100000)) / 12 /
          55 * 0.7);
      break;
    case 3:
      wage = Value(a, b, 3, random) / 50;
      break;
    default:
      break;
  }
  if (t != level) {
    if (level == 2) wage *= 9;
    if (level == 1) wage *= 7;
  }
  const int32_t result = Saturate<int32_t>(wage);
  return result < 0 ? 0 : result;
}

}  // namespace

int ValueFloor(int level) {
  switch (level) {
    case 1:
      return 30;
    case 2:
      return 26;
    case 3:
      return 15;
    default:
      return 0;
  }
}

int32_t PlayerValue(int a, int b, int level) {
  return Value(a, b, level, nullptr);
}
int32_t PlayerValue(int a, int b, int level, Random& random) {
  return Value(a, b, level, &random);
}
int32_t PlayerWage(int a, int b, int level) {
  return Wage(a, b, level, nullptr);
}
int32_t PlayerWage(int a, int b, int level, Random& random) {
  return Wage(a, b, level, &random);
}

int32_t ClubSeasonCash(double economy_ratio, int level, int strength, int32_t current) {
  const double r = economy_ratio;
  const int64_t d = strength;
  switch (level) {
    case 1:
      return SaturateI32(static_cast<int64_t>(std::trunc(r * (8 * d * d * d * d) * 0.8 * 3 / 4)));
    case 2:
      return SaturateI32(static_cast<int64_t>(std::trunc(r * (9000000 * d - 180000000) / 4)) / 55);
    case 3:
      return SaturateI32(static_cast<int64_t>(std::trunc(r * (36000 * d * d) / 4)) / 55);
    default:
      return current;
  }
}

int32_t RoundPrice(int64_t n) {
  const int digits = static_cast<int>(std::to_string(n).size());
  if (digits < 3) return SaturateI32(n);
  int64_t p = 1;
  for (int i = 0; i < digits - 3; ++i) p *= 10;
  return SaturateI32((n / p) * p);
}

int32_t ToInteger(double real) {
  return Saturate<int32_t>(std::round(real));
}

}  // namespace dux
