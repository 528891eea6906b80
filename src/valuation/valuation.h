// Player valuation: a player's two skills and a league level turned into money.
#pragma once

#include <cstdint>

#include "model/random.h"

namespace dux {

// The skill average below which a level's formula gives way to the next lower level's.
int ValueFloor(int level);

// The smallest market value: `cena` from 1 to 50 counts a youth trial's weeks.
inline constexpr int32_t kMinMarketValue = 51;

// Market value: at least kMinMarketValue, or 0 for a player below the lowest level's floor (or
// of a level outside 1..3), who has none.
int32_t PlayerValue(int a, int b, int level);
int32_t PlayerValue(int a, int b, int level, Random& random);

// Wage of a new contract. Never negative.
int32_t PlayerWage(int a, int b, int level);
int32_t PlayerWage(int a, int b, int level, Random& random);

// The cash a computer club holds at a season's start: by the strength of its eleven (the mean
// skill of slots 1..11), its league's level and the league's economy ratio. A level outside 1..3
// has no formula: the club keeps `current`.
int32_t ClubSeasonCash(double economy_ratio, int level, int strength, int32_t current);

// Keeps the three leading digits: 1 234 567 becomes 1 230 000.
int32_t RoundPrice(int64_t n);

// The one real-to-integer conversion of the money rules: rounds half away from zero and
// saturates to the 32-bit range.
int32_t ToInteger(double real);

}  // namespace dux
