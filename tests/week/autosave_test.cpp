// Autosaves: the rotation through three slots, the setting that turns them off, a failure that
// does not stop the game, and the weeks that bring one.
#include "week/autosave.h"

#include <gtest/gtest.h>

#include "frontend/headless_frontend.h"
#include "model/save_folder.h"
#include "support/league_fixture.h"
#include "support/save_fixture.h"
#include "week/week.h"

namespace dux {
namespace {

namespace fs = std::filesystem;
using testing::SaveFixture;

TEST(Autosave, AutosavesRotateThroughThreeSlotsReplacingTheOldest) {
  SaveFixture f;
  Game& g = *f.g;
  g.nastaveni.autosave = true;
  EXPECT_FALSE(NewestAutosave(g.paths));
  const auto now = fs::file_time_type::clock::now();
  std::vector<int> slots;
  for (int i = 0; i < 5; ++i) {
    const int slot = NextAutosaveSlot(g.paths);
    slots.push_back(slot);
    g.pozice = static_cast<int8_t>(10 + i);
    Autosave(g);
    // Distinct times, as saves made weeks apart have.
    fs::last_write_time(AutosavePath(g.paths, slot), now + std::chrono::minutes(i));
    EXPECT_EQ(NewestAutosave(g.paths), AutosavePath(g.paths, slot));
  }
  EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 1, 2}));
  EXPECT_EQ(CheckSave(AutosavePath(g.paths, 2)).week, 14);
  EXPECT_EQ(CheckSave(AutosavePath(g.paths, 3)).week, 12);

  // Turned off, the career writes no autosave.
  g.nastaveni.autosave = false;
  g.pozice = 40;
  Autosave(g);
  EXPECT_EQ(CheckSave(AutosavePath(g.paths, 3)).week, 12);
}

TEST(Autosave, AFailedAutosaveIsLoggedAndTheGameGoesOn) {
  SaveFixture f;
  HeadlessFrontend ui;
  f.g->frontend = &ui;
  f.g->nastaveni.autosave = true;
  fs::remove(f.g->paths.output("vyblig.dux"));
  Autosave(*f.g);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_NE(ui.messages()[0].find("Automatické uložení hry se nezdařilo"), std::string::npos);
  EXPECT_FALSE(NewestAutosave(f.g->paths));
}

}  // namespace
}  // namespace dux
