// The end of a season: the season's money, the turnover, the reset of everything that belongs
// to one season, the new season's set-up and the finishing touches.
#pragma once

#include <cstdint>

#include "club/stadium_building.h"  // BuildingMoney, which returns the unspent fund
#include "model/game.h"

namespace dux {

// The season change, run by the continue command when the next week is the season's end.
// Everything it reads (club files, league definitions, name lists, fixture patterns) is checked
// before it changes anything, so a missing file leaves the finished season as it was.
void EndSeason(Game& g);

// Clears everything that belongs to one season; clubs, players and the career stay.
void ResetSeason(Game& g);

// After the set-up: computer line-ups, every player's value and form, and the first snapshot of
// the season in every player's history.
void FinishSeasonChange(Game& g);

// The season's first entry of every player's history (club, skills, value) and the user's club
// in the career record; the new career and the season change both start a season with it.
void RecordSeasonStart(Game& g);

// The cash of computer clubs, replaced at the end of a season by their strength and the league.
int32_t ComputerClubCash(Game& g, const Ttym& club);

}  // namespace dux
