// The league round: one round of the user's league and the league's weekly life.
#pragma once

#include "model/game.h"

namespace dux {

// Plays round `kolo` and runs the weekly upkeep of the league's clubs.
void PlayLeagueRound(Game& g);

// The user's line-up for the round: the line-up screen, then the checks of who cannot play.
void CheckUserLineup(Game& g);

// A club's line in the table, as far as the table's order reads it.
struct TableStanding {
  int32_t body = 0;
  int scored = 0;
  int conceded = 0;
};
// The table's order: points, then goal difference, then goals scored; clubs equal in all three
// keep their order.
bool RanksAbove(const TableStanding& a, const TableStanding& b);

// Points, money, counters and the table order from the results of the round just played.
void UpdateTable(Game& g, int round);
void SortTable(Game& g, int round);

}  // namespace dux
