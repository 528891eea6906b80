// What happens to the players during a match: hard fouls, cards, injuries, fatigue and
// substitutions.
#pragma once

#include <array>
#include <cstddef>

#include "model/random.h"

namespace dux {

struct Game;

// A hard-foul incident against team a, which has the ball.
void HardFoul(Game& g, int a);

// Cards and injuries of player `slot` of team t, with their counters, lines and events.
void YellowCard(Game& g, int t, int slot);
void RedCard(Game& g, int t, int slot);
void Injure(Game& g, int t, int slot);

// Computer clubs replace an injured starter by a substitute of his position.
void InjurySubstitution(Game& g);

// Each watched minute: fatigue of the players on the pitch and late substitutions.
void MinuteUpkeep(Game& g);

// One fatigue step of the player in squad slot `slot` of team t.
void FatigueStep(Game& g, int t, int slot);

// What a fatigue step takes from the condition of the player in squad slot `slot` aged `age`
// before its random drift: the goalkeeper's by his slot, the others' by their age.
double FatigueBase(int slot, int age);

// The random drift of a fatigue step, (30 - r) / 100 for r = 0..60, as computed each time.
inline constexpr auto kFatigueDrift = [] {
  std::array<double, 61> drift{};
  for (int r = 0; r < 61; ++r) drift[static_cast<std::size_t>(r)] = (30 - r) / 100.0;
  return drift;
}();

// The condition one fatigue step takes from a player whose base is `base` (one draw). Inline:
// a quick match takes two thousand steps, most of its work.
inline double FatigueLoss(Random& random, double base) {
  return base +
         kFatigueDrift[static_cast<std::size_t>(random(static_cast<int>(kFatigueDrift.size())))];
}

// The player in `slot` of team t takes the place of substitute `substitute` (watched match).
void Substitute(Game& g, int t, int slot, int substitute);

// Undoes the substitution swaps of a watched match, last first, and clears the records.
void UndoSubstitutions(Game& g);

}  // namespace dux
