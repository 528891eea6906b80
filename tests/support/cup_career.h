// A career in the generated world for the cup tests: the user's line-up is kept playable by the
// automatic manager, and the cup weeks can be played one by one.
#pragma once

#include <memory>
#include <string>

#include "frontend/headless_frontend.h"
#include "model/game.h"
#include "season/new_career.h"
#include "support/test_dir.h"
#include "week/lineup.h"

namespace dux::testing {

class CupCareer {
 public:
  CupCareer(const char* league, const char* club, uint64_t seed) {
    g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
    g->frontend = &ui;
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    NewCareer(*g, league, club, seed);
  }

  // Sets the week codes a handler reads: this week's and the next.
  void SetWeek(char code, char next = 'l') {
    g->tyden = std::string(1, code);
    g->dalsityden = std::string(1, next);
  }

  TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
};

}  // namespace dux::testing
