// Screens: the windows that the game logic itself opens in the middle of a step (the fixtures
// view of a league round, the line-up screen). Each is modal and returns when closed.
#pragma once

#include <string_view>

namespace dux {

struct Game;

class Screens {
 public:
  virtual ~Screens() = default;

  // The fixtures view of the current league round, before the matches (the user may mark
  // matches to watch: `sledovat` of the clubs' `ligovezapasy` entries) or after them with the
  // results. `key` names the competition ("liga").
  virtual void ShowFixtures(Game& g, std::string_view key, bool results) = 0;

  // The line-up screen for the club in `g.sestavatym`, in the mode `g.sestavaklic` ("vastym",
  // "jinytym", …). On return `g.sestavatym` holds the club as edited; the opener copies it back.
  // Whatever it changes keeps the squad rules: no gaps, at most 30 players.
  virtual void ShowLineup(Game& g) = 0;
};

}  // namespace dux
