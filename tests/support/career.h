// A career in the world the build generates, for the tests that play weeks, seasons and cups:
// the user's line-up is kept playable by the automatic manager.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "frontend/headless_frontend.h"
#include "model/game.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "week/week.h"

namespace dux::testing {

class Career {
 public:
  // A new career at `club` of `league`, in a folder of its own.
  explicit Career(uint64_t seed, const char* league = "CZE1", const char* club = "CZEHVEZD") {
    SetUp(dir.path());
    NewCareer(*g, Text<4>(league), Text<8>(club), seed);
  }
  // A career in `folder`, not yet started: the test starts or loads it.
  explicit Career(const std::filesystem::path& folder) { SetUp(folder); }

  void Play(int weeks) {
    for (int i = 0; i < weeks; ++i) {
      Continue(*g);
      ui.ClearLog();
    }
  }
  // The league rounds of the season, in the automatic mode.
  void PlaySeason() {
    g->automat = 1;
    while (g->kolo <= LeagueRounds(g->aktliga)) {
      Continue(*g);
      ui.ClearLog();
    }
  }
  // Sets the week codes a handler reads: this week's and the next.
  void SetWeek(char code, char next = 'l') {
    g->tyden = std::string(1, code);
    g->dalsityden = std::string(1, next);
  }

  TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();

 private:
  void SetUp(const std::filesystem::path& folder) {
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    g->paths = GamePaths(DUX_GAMEDATA_DIR, folder);
    g->frontend = &ui;
  }
};

}  // namespace dux::testing
