// The hub's information panel: the season label, the table excerpt and standing, the news.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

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
