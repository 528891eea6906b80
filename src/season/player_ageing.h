// How players develop, age and retire in a living world ("Živý svět"): once a season, at its
// change, by one rule for every league, so that the world keeps the ages and strengths of real
// football over a long career instead of growing old and strong.
#pragma once

#include "model/game.h"

namespace dux {

// Each skill changes by the player's age: most at 18..21 and unevenly (a youngster may stall for
// a season), little at 24..26; it holds at 27..29 and declines from 30, faster from 32 and more
// from 34. Goalkeepers keep their skill two years longer. A skill never passes 50 and the last
// points below it come hard; a decline stops at 10. No floor of a league's level holds it up: a
// floor would lift a weak league season after season.
void AgeLikeFootballer(Game& g, Thrac& p);

// Whether a player of this age (the age he has just reached) ends his career: one in ten at 31,
// then more each year (most between 32 and 35), everybody at 36; a goalkeeper two years later.
bool RetiresLikeFootballer(Game& g, const Thrac& p);

}  // namespace dux
