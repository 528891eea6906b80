// What happens to the players during a match: hard fouls, cards, injuries, fatigue and
// substitutions.
#pragma once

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

// The player in `slot` of team t takes the place of substitute `substitute` (watched match).
void Substitute(Game& g, int t, int slot, int substitute);

// Undoes the substitution swaps of a watched match, last first, and clears the records.
void UndoSubstitutions(Game& g);

}  // namespace dux
