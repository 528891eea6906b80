// The national cup: its draw, the set-up of its first round at the start of a season, and the
// handler of its weeks.
#pragma once

#include "model/game.h"

namespace dux {

// The start of a season's national cup: reads the cup definition of the current league's
// country (output/<country>pohar.dux) into the entrants of round 1 and of round 2, draws round 1,
// sets the clubs per round and `poharkolo` := 1, and notes the user's first round in the career
// record. Run when a career starts and at every season change; throws FileError when the cup
// definition or a lower-division file it names is missing or malformed.
void SetUpNationalCup(Game& g);

// Shuffles the entrants collected in block 1 of `poharucast` and draws them into round `round`,
// the greater `uroven` at home; tells the user his opponent. With an odd number of entrants the
// club left over goes through to the next round without a match (it joins block 2).
// Sets `poharpocty[round]` to the number of clubs drawn.
void DrawNationalCupRound(Game& g, int round);

// Week code "n": plays round `poharkolo`, pays the prizes, draws the next round or crowns the
// holder, and runs the after-match upkeep.
void PlayNationalCupRound(Game& g);

// The entries of `pohar[round]` that hold a match: slots 1..poharpocty[round] div 2.
int NationalCupMatches(const Game& g, int round);

}  // namespace dux
