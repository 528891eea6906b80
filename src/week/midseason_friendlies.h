// At the half of the league season every computer club may arrange its next five friendlies.
#pragma once

#include "model/game.h"

namespace dux {

void ArrangeSecondHalfFriendlies(Game& g);

}  // namespace dux
