// Statistics and marks after a match: estimates where the quick match counts nothing, then a
// mark for every player who took part.
#pragma once

namespace dux {

struct Game;

// Statistics and marks after the match.
void FillMatchStatistics(Game& g);

}  // namespace dux
