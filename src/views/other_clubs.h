// The other clubs' view: a club of any league of the world, loaded to be looked at.
#pragma once

#include <string>

#include "model/game.h"
#include "views/programme.h"

namespace dux {

// The level at which the players of a club of registry league `league` outside the user's league
// are valued: the league's, but for the registry's last league, whose clubs keep their own.
int ValuationLevel(const Game& g, int league, const Ttym& club);

// Loads club `club` (1..) of registry league `league` for the line-up screen in view mode: from
// `tymy` for the user's league ("jinytym", or "vastym" for the user's own club), else from the
// league's club file in `output` with its players' values recomputed for that league's level
// ("jinytymv", at ValuationLevel). Returns the mode key, or empty when the club cannot be found.
// Sets `sestavaliga`.
std::string LoadClubForView(Game& g, int league, int club, Ttym& out);

// The club of the user's next match, loaded as LoadClubForView loads it; empty when the game
// keeps no squad of the opponent (a national team, a club of a league outside the world).
std::string LoadOpponentForView(Game& g, const NextMatchInfo& next, Ttym& out);

}  // namespace dux
