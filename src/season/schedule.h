// Finding the current and the next week in the season schedule.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

// Extra league rounds each half of the season needs beyond its thirteen fixed league weeks;
// decides which of the optional "*" weeks count.
int ExtraRoundsPerHalf(const Tliga& liga);

// The codes of the counted weeks of a schedule, in order: week w (from 1) is element w - 1.
// A counted "*" week appears as "l".
std::vector<char> CountedWeeks(const std::vector<std::string>& entries, int extra_rounds);

// Number of counted weeks in a season of this league; from that week on the next is the end.
int SeasonWeeks(const Tliga& liga);

// Sets `tyden` and `dalsityden` for the week at `pozice` from output/rozpis.dux.
void FindWeeks(Game& g);

}  // namespace dux
