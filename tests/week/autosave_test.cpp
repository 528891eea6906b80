// Autosaves: the rotation through three slots, the setting that turns them off, a failure that
// does not stop the game, and the weeks that bring one.
#include "week/autosave.h"

#include <gtest/gtest.h>

#include <optional>

#include "frontend/headless_frontend.h"
#include "model/background_writes.h"
#include "model/save_folder.h"
#include "model/save_game.h"
#include "model/season_snapshot.h"
#include "support/league_fixture.h"
#include "support/save_fixture.h"
#include "week/week.h"

namespace dux {
namespace {

namespace fs = std::filesystem;
using testing::SaveFixture;

// Written at once, or in the background as the game's window and the headless career write them.
class AutosaveWrites : public ::testing::TestWithParam<bool> {};

TEST_P(AutosaveWrites, AutosavesRotateThroughThreeSlotsReplacingTheOldest) {
  std::optional<BackgroundWrites> background;
  if (GetParam()) background.emplace();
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
    // Distinct times, as saves made weeks apart have (the test touches the file itself, so it
    // waits for the write as the game's readers do).
    WaitForBackgroundWrites();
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

// A write that fails in the background is logged when the week after it is done.
TEST_P(AutosaveWrites, AnAutosaveThatCannotBeWrittenIsLogged) {
  std::optional<BackgroundWrites> background;
  if (GetParam()) background.emplace();
  SaveFixture f;
  HeadlessFrontend ui;
  f.g->frontend = &ui;
  f.g->nastaveni.autosave = true;
  // Every slot is a folder: the save cannot be renamed over it.
  for (int slot = 1; slot <= 3; ++slot) fs::create_directories(AutosavePath(f.g->paths, slot));
  Autosave(*f.g);
  WaitForBackgroundWrites();
  ReportBackgroundFailures(*f.g);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_NE(ui.messages()[0].find("Automatické uložení hry se nezdařilo"), std::string::npos);
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_FALSE(fs::is_regular_file(AutosavePath(f.g->paths, slot)));
}

TEST_P(AutosaveWrites, TheSeasonsSnapshotIsThereForItsReaders) {
  std::optional<BackgroundWrites> background;
  if (GetParam()) background.emplace();
  SaveFixture f;
  HeadlessFrontend ui;
  f.g->frontend = &ui;
  f.g->kariera.sezona = 3;
  KeepSeasonSnapshot(*f.g);
  const std::vector<SnapshotEntry> list = ListSeasonSnapshots(*f.g);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].season, 3);
  ASSERT_TRUE(list[0].info.has_value()) << list[0].error;
  EXPECT_EQ(CheckSaveImage(ReadSnapshotSave(list[0].file), list[0].file).week, f.g->pozice);
  EXPECT_TRUE(ui.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(AtOnceAndInTheBackground, AutosaveWrites, ::testing::Bool());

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
