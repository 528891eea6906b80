// The set-up of a new season: fixtures, money and prices, the club order, the pre-season
// ranking, the grounds and the board's requirements.
#pragma once

#include <string>

#include "model/game.h"

namespace dux {

// The league's economy ratio koef1 / koef2. A ratio holding a 0 becomes 1 / 1 for good.
double EconomyRatio(Tliga& liga);

// Prepares the season after the old one has been turned over and cleared. Runs inside
// EndSeason, behind the wait window, moving its gauge from 85 to 98.
void SetUpNewSeason(Game& g);

// Steps of the set-up that a new career shares.
void ShuffleClubOrder(Game& g);
void RankBeforeSeason(Game& g);
void SetGrounds(Game& g);

// The start-of-season bonus of a club by the league's level (negative for a very weak club of
// a second-level league).
int32_t StartBonus(Game& g, const Ttym& club);

// The board's requirements for the season, from the user's pre-season rank.
std::string BoardRequirements(const Game& g);

}  // namespace dux
