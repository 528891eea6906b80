// At the half of the league season every computer club may arrange its next five friendlies.
#pragma once

#include "model/game.h"

namespace dux {

void ArrangeSecondHalfFriendlies(Game& g);

// Whether a club of another league already plays a friendly on this date against a club of the
// user's league: it cannot be in two places at once.
bool BookedOnDate(const Game& g, const Text<8>& kod, int date);

// Which opponents of a top league a club's friendly may not have: at the half of the season one
// much weaker than the club, at the season's start one much stronger.
enum class FriendlyStrength { kNotMuchWeaker, kNotMuchStronger };

// Every computer club of the league opens its friendly slots first..last, and one drawn club
// surely (every other with probability 1/2) finds an opponent for each free slot: a club of a
// league within one level, not already its opponent in these slots, with the same slot free
// when it plays in the user's league (which then gets the mirror entry). A slot whose draws all
// fail stays free.
void DrawComputerFriendlies(Game& g, int first, int last, FriendlyStrength rule);

}  // namespace dux
