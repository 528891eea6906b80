// The state every week keeps up to date for the hub and the career record: each club's success,
// the season's career entry, the first table order, and the career's first year.
#pragma once

#include "model/game.h"

namespace dux {

// A league without attendance factors gets 1 for both, so that attendance never comes out as
// nothing.
void RepairAttendanceFactors(Game& g);

// The career's first year, once: from today's year and month (a season starts in August), at
// least 2001.
void SetCareerYear(Game& g, int today_year, int today_month);

// The panel's state: the career entry of the current season, every club's `uspesnost`, and a
// first table order from round 2 on.
void RefreshInfoState(Game& g);

}  // namespace dux
