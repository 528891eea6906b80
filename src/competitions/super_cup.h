// The super cup: one match at the start of a season between the holders of the Champions
// League and of the UEFA cup, on a neutral ground.
#pragma once

#include "model/game.h"

namespace dux {

// A holder of a European cup as its final records it.
struct EuropeanHolder {
  Text<40> nazev;
  Text<3> zeme;
};

// The season change's super cup step: both sides (a club of a loaded league by its name and
// league, else a foreign club of output/evropa.dux), a neutral venue for at least 50 000 that is
// neither club's home ground (from data/stadiony.dux), and the counters of the super cup and
// of the DUX cup set to 1. The DUX cup's record is cleared as well.
void SetUpSuperCup(Game& g, const EuropeanHolder& champions, const EuropeanHolder& uefa);

// Week code "s": plays the super cup when it has been set up, pays both clubs of the current
// league and runs the after-match upkeep. Without a set-up (no holders yet) the week passes.
void PlaySuperCup(Game& g);

}  // namespace dux
