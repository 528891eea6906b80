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

// What a fatigue step takes from a player's condition: a base by his squad slot and age, and a
// random drift of (30 - r) / 100 for the step's draw r = random(61). A quick match takes two
// thousand steps, most of its work, so the sums are tabled for each base (the same sums as
// computed each time) and a step is one draw and one look-up.
using FatigueLosses = std::array<double, 61>;

// The losses of the player in squad slot `slot` aged `age`: the goalkeeper's base by his slot,
// the others' by their age.
const FatigueLosses& FatigueLossesOf(int slot, int age);

// The condition one fatigue step takes (one draw).
inline double FatigueLoss(Random& random, const FatigueLosses& losses) {
  return losses[static_cast<std::size_t>(random(static_cast<int>(losses.size())))];
}

// The player in `slot` of team t takes the place of substitute `substitute` (watched match).
void Substitute(Game& g, int t, int slot, int substitute);

// Undoes the substitution swaps of a watched match, last first, and clears the records.
void UndoSubstitutions(Game& g);

}  // namespace dux
