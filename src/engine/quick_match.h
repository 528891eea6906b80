// The quick match: a match the user does not watch, played in one call, each attack minute a
// single chance decided by the teams' ratings.
#pragma once

namespace dux {

struct Game;

// `rezim` of a quick match played only for its score (the odds play thousands of them): the
// players do not tire, since condition decides nothing in a quick match; all else is as quick.
inline constexpr int kScoreOnly = 3;

// Plays a whole match without display (after PrepareMatch, with the starters marked as playing).
void SimulateQuick(Game& g);

}  // namespace dux
