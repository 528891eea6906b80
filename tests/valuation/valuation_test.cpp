#include "valuation/valuation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace dux {
namespace {

TEST(Valuation, ValueFloor) {
  EXPECT_EQ(ValueFloor(1), 30);
  EXPECT_EQ(ValueFloor(2), 26);
  EXPECT_EQ(ValueFloor(3), 15);
  EXPECT_EQ(ValueFloor(0), 0);
  EXPECT_EQ(ValueFloor(4), 0);
}

TEST(Valuation, PlayerValueNotRandomized) {
  struct Case {
    int a, b, level;
    int32_t value;
  } cases[] = {
      {31, 30, 1, 209000},                       // average 30.5: no floor step at level 1
      {30, 30, 2, 20200},    {20, 20, 3, 6710},  // below 27: + 4000
      {10, 10, 3, 0},                            // level 3 below 15 is worth nothing
      {20, 20, 1, 51},        // the level-2 formula times 13 falls below zero: the least value
      {29, 29, 1, 189000},    // below the floor: the level-2 formula times 13
      {52, 52, 1, 60700000},  // skills boosted above 50: the products would overflow 32 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "," << c.b << " level " << c.level);
    EXPECT_EQ(PlayerValue(c.a, c.b, c.level), c.value);
  }
}

TEST(Valuation, EveryLevelsBoundaryGivesAMarketValueOrNone) {
  // Either no value (0: below the lowest floor) or a market value (51 and more): never a
  // negative `cena` (a loan) nor 1..50 (a trial's weeks).
  struct Case {
    int a, b, level;
    bool valued;
  } cases[] = {
      {30, 30, 1, true},  {30, 29, 1, true}, {26, 26, 1, true},  {22, 22, 1, true},
      {21, 22, 1, true},  {21, 21, 1, true}, {0, 0, 1, true},    {26, 26, 2, true},
      {26, 25, 2, true},  {15, 15, 2, true}, {0, 0, 2, true},    {15, 15, 3, true},
      {15, 14, 3, false}, {0, 0, 3, false},  {30, 30, 0, false}, {30, 30, 4, false},
  };
  Random random;
  random.Seed(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "," << c.b << " level " << c.level);
    for (const int32_t value :
         {PlayerValue(c.a, c.b, c.level), PlayerValue(c.a, c.b, c.level, random)}) {
      if (c.valued) {
        EXPECT_GE(value, kMinMarketValue);
      } else {
        EXPECT_EQ(value, 0);
      }
    }
  }
}

TEST(Valuation, PlayerWageNotRandomized) {
  struct Case {
    int a, b, level;
    int32_t wage;
  } cases[] = {
      {31, 30, 1, 10113}, {30, 30, 2, 1103},
      {20, 20, 2, 1206},  // below the floor: level 3's value div 50, times 9
      {20, 20, 3, 134},   {10, 10, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "," << c.b << " level " << c.level);
    EXPECT_EQ(PlayerWage(c.a, c.b, c.level), c.wage);
  }
}

TEST(Valuation, RandomPartSpreadsAroundTheFixedValue) {
  Random random(11);
  const int32_t fixed = PlayerValue(40, 38, 1);
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) {
    const int32_t v = PlayerValue(40, 38, 1, random);
    // The fixed formula sits in the middle of the random range of +-2 000 000 / 55 * 1.15.
    EXPECT_NEAR(v, fixed, 2000000.0 / 55 * 1.15 + fixed * 0.01);
    seen.insert(v);
  }
  EXPECT_GT(seen.size(), 20u);
  for (int i = 0; i < 50; ++i) {
    const int32_t w = PlayerWage(33, 31, 1, random);
    EXPECT_GE(w, 0);
  }
  EXPECT_EQ(PlayerValue(40, 38, 1), fixed);  // not randomized: always the same
}

TEST(Valuation, RoundPriceKeepsThreeLeadingDigits) {
  struct Case {
    int64_t n;
    int32_t rounded;
  } cases[] = {{1234567, 1230000}, {999, 999},       {99, 99}, {0, 0},
               {-1234, -1200},     {100000, 100000}, {-5, -5}};
  for (const Case& c : cases) EXPECT_EQ(RoundPrice(c.n), c.rounded) << c.n;
}

TEST(Valuation, ToIntegerRoundsHalfAwayFromZeroAndSaturates) {
  EXPECT_EQ(ToInteger(2.5), 3);
  EXPECT_EQ(ToInteger(-2.5), -3);
  EXPECT_EQ(ToInteger(2.49), 2);
  EXPECT_EQ(ToInteger(1e12), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(ToInteger(-1e12), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(ToInteger(std::nan("")), 0);
}

}  // namespace
}  // namespace dux
