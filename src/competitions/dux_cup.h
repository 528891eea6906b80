// The DUX cup ("Pohár DUX"): the leader of the top league against the national selection of
// the league's country.
#pragma once

#include "model/game.h"

namespace dux {

// Week code "o": builds the national selection without the leader's players, plays the match
// at the national stadium (a draw stands), pays the leader and runs the after-match upkeep.
void PlayDuxCup(Game& g);

}  // namespace dux
