// The other leagues' seasons under the setting "Živý svět": each league plays its own fixtures
// with the quick match in the weeks the user's league plays its rounds, so every league has a
// table and scorers of its own, and its final standings come from that table.
#pragma once

#include "model/game.h"

namespace dux {

// Plays the rounds of every other league that fall in round `played` of the user's league. A
// league with more or fewer rounds spreads them evenly over the same weeks, so every league ends
// its season with the user's. Nothing is played outside the rounds 1..R of the user's league.
void PlayWorldRound(Game& g, int played);

// The rounds of a league of `rounds` rounds that fall in round `played` of a league of
// `user_rounds`: first..last, empty when first > last.
struct RoundSpan {
  int first = 0;
  int last = -1;
};
RoundSpan WorldRoundsIn(int rounds, int user_rounds, int played);

}  // namespace dux
