// What a club asks for a player, and which players are already part of a deal.
#pragma once

#include "model/game.h"

namespace dux {

// The factor the asking price multiplies (before its 1.05), from the age factor and the skill
// factor (each 1.0 to 3.0): the larger of the two, raised by a quarter of what the smaller adds.
double CombineFactors(double age_factor, double skill_factor);

// The multiplier of the player's `cena` that `club` asks for the player in `slot`. Sets the
// reason letter `g.trh.duvod`: " " none, "v" he is young, "h" he is a mainstay.
double AskingFactor(Game& g, const Ttym& club, int slot);

// Whether no offer, listing or exchange of the current league's clubs, nor the shortlist,
// names this player.
bool IsNameFree(const Game& g, const Text<60>& jmeno);

// IsNameFree for the player in `slot` of `club`, who must not be a loan.
bool IsPlayerFree(const Game& g, const Ttym& club, int slot);

}  // namespace dux
