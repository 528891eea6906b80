// What decided a match: a short summary in Czech of the engine's view of it, for the statistics
// screen after a watched match.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"
#include "odds/match_odds.h"

namespace dux {

// The lines of the summary of the match just played (`aktzapas`, the engine's variables and the
// players of `zapastymy`, before the handler copies them back): the strength of each eleven and
// the home advantage as the engine weighed them, the attacks and shots, the cards and injuries
// that weakened a side, and, with `before` (the odds before kick-off), how likely the result was.
std::vector<std::string> MatchVerdict(const Game& g, const MatchOdds* before);

// "Takový výsledek měl před zápasem šanci 9 %." ("méně než 1 %" for the rare ones).
std::string ResultChanceText(const MatchOdds& before, int home_goals, int away_goals);

}  // namespace dux
