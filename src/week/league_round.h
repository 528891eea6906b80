// The league round: one round of the user's league and the league's weekly life.
#pragma once

#include "model/game.h"
#include "services/rankings.h"

namespace dux {

// Plays round `kolo` and runs the weekly upkeep of the league's clubs.
void PlayLeagueRound(Game& g);

// The user's line-up for the round: the line-up screen, then the checks of who cannot play.
void CheckUserLineup(Game& g);

// Points, money, counters and the table order from the results of the round just played.
void UpdateTable(Game& g, int round);
void SortTable(Game& g, int round);

}  // namespace dux
