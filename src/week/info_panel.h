// The hub's information panel: the season label, the table excerpt and standing, the news, and
// the state InfoRefresh keeps up to date.
#pragma once

#include <string>
#include <vector>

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

// "Sezóna  2001 / 2002:".
std::string SeasonLabel(const Game& g);

struct TableExcerptRow {
  int place = 0;
  std::string name;  // short name in capitals
  int points = 0;
  bool user = false;
};
// Up to five places around the user's club; empty before round 2.
std::vector<TableExcerptRow> TableExcerpt(const Game& g);
// "3. místo, 7 bodů"; empty before round 2.
std::string StandingText(const Game& g);

// The news ticker's text: 20 blanks before the first news, 60 before each further one; empty
// when there is no news.
std::string NewsTickerText(const Game& g);

}  // namespace dux
