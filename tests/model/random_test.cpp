/*
 * Checks the seeded generator: r(n) yields values from 0 to n - 1, and equal seeds give equal
 * sequences. It also pins the output for one seed and checks that a bound of zero or below gives
 * 0.
 */
#include "model/random.h"

#include <gtest/gtest.h>

#include <array>

namespace dux {
namespace {

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a(1000);
    EXPECT_EQ(x, b(1000));
    // c only needs to differ once in 100 draws, so a chance match on some draws cannot fail the
    // test.
    differs = differs || x != c(1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, KnownOutputForAFixedSeedOnEveryMachine) {
  // Pinned so that a change of the algorithm is noticed: seeded games must replay alike.
  Random r(2001);
  std::array<int32_t, 5> got{};
  for (auto& v : got) v = r(1000000);
  EXPECT_EQ(got, (std::array<int32_t, 5>{841305, 837007, 947276, 487750, 162472}));
}

TEST(Random, StaysInRangeAndCoversIt) {
  Random r(7);
  std::array<int, 6> seen{};
  for (int i = 0; i < 6000; ++i) {
    const int v = r(6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    ++seen[v];
  }
  // 6000 draws spread over 6 values average 1000 each, so requiring more than 800 in each catches
  // gross bias.
  for (int count : seen) EXPECT_GT(count, 800);
}

TEST(Random, NonPositiveBoundGivesZero) {
  Random r(1);
  EXPECT_EQ(r(0), 0);
  EXPECT_EQ(r(-5), 0);
}

TEST(Random, ReseedIsReproducibleInASeededGame) {
  Random a(5), b(5);
  a.Reseed();
  b.Reseed();
  // Two generators with equal seeds must still agree after Reseed.
  EXPECT_EQ(a(1 << 30), b(1 << 30));
}

}  // namespace
}  // namespace dux
