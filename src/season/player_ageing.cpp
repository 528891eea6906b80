// Development, ageing and retirement in a living world.
#include "season/player_ageing.h"

#include <algorithm>

namespace dux {
namespace {

// A goalkeeper ages as an outfield player two years younger.
constexpr int kKeeperYears = 2;

// A skill's change in one season: low + random(spread).
struct SeasonChange {
  int low;
  int spread;
};

SeasonChange ChangeAt(int age) {
  if (age <= 18) return {0, 5};
  if (age <= 21) return {0, 4};
  if (age <= 23) return {0, 3};
  if (age <= 26) return {0, 2};
  if (age <= 29) return {-1, 3};
  if (age <= 31) return {-2, 3};
  if (age <= 33) return {-2, 2};
  return {-3, 2};
}

// A young player stalls for a whole season one time in this many.
constexpr int kStallRange = 6;
constexpr int kLastStallAge = 23;

// Out of forty, the players of an age (31.., outfield) who end their careers at the change: a
// tenth at 31, a quarter at 32, then 40, 60 and 80 %; at 36 everybody.
constexpr int kRetiringAt[] = {4, 10, 16, 24, 32};  // 31, 32, 33, 34, 35
constexpr int kRetiringRange = 40;
constexpr int kFirstRetiringAge = 31;

int AgeOf(const Thrac& p) {
  return p.post == "B" ? p.vek - kKeeperYears : p.vek;
}

// The weakest a skill declines to.
constexpr int kLowestSkill = 10;

void Change(Game& g, int8_t& skill, int delta) {
  for (; delta > 0; --delta) {
    // The last points below the top come hard, as in the game's own growth.
    if (skill >= 50 || (skill >= 47 && g.random(2) == 1)) return;
    ++skill;
  }
  for (; delta < 0; ++delta) {
    if (skill > kLowestSkill) --skill;
  }
}

}  // namespace

void AgeLikeFootballer(Game& g, Thrac& p) {
  const int age = AgeOf(p);
  const bool stalls = age <= kLastStallAge && g.random(kStallRange) == 0;
  const SeasonChange change = ChangeAt(age);
  for (int8_t* skill : {&p.schopnost1, &p.schopnost2}) {
    const int delta = change.low + g.random(change.spread);
    Change(g, *skill, stalls ? std::min(delta, 0) : delta);
  }
}

bool RetiresLikeFootballer(Game& g, const Thrac& p) {
  const int k = AgeOf(p) - kFirstRetiringAge;
  if (k < 0) return false;
  if (k >= static_cast<int>(std::size(kRetiringAt))) return true;
  return g.random(kRetiringRange) < kRetiringAt[k];
}

}  // namespace dux
