// The other clubs' view: a club of any league of the world, loaded to be looked at.
#pragma once

#include <string>

#include "model/game.h"

namespace dux {

// Loads club `club` (1..) of registry league `league` for the line-up screen in view mode: from
// `tymy` for the user's league ("jinytym", or "vastym" for the user's own club), else from the
// league's club file in `output` with its players' values recomputed for that league's level
// ("jinytymv"). Returns the mode key, or empty when the club cannot be found. Sets `sestavaliga`.
std::string LoadClubForView(Game& g, int league, int club, Ttym& out);

}  // namespace dux
