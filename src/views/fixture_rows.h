// The rows of the league's fixtures view: a round's matches, its caption, and the watch marks.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

struct FixtureRow {
  int home = 0;  // slots in `tymy`
  int away = 0;
  std::string home_name;
  std::string away_name;
  std::string score;  // "2:1", or "-:-" for a round not yet played
  bool watched = false;
  bool user = false;  // the user's club plays
  // The user watches all his matches (the hub's option): his row's mark cannot be taken away.
  bool always_watched = false;
};
// The round the view opens at: `kolo`, or the round just played when showing results.
int FixturesOpeningRound(const Game& g, bool results);
std::vector<FixtureRow> FixtureRows(const Game& g, int round);
// "První liga - 3. kolo".
std::string FixturesCaption(const Game& g, int round);
// The round before or after, wrapping at the season's ends.
int StepRound(const Game& g, int round, int step);
// Flips the watch mark of match k of a round not yet played. The user's own match can be marked
// too, unless he watches all his matches anyway.
bool ToggleWatch(Game& g, int round, int k);

}  // namespace dux
