// The save folder: typed names, the list of saves and the autosave rotation.
#include "model/save_folder.h"

#include <gtest/gtest.h>

#include "frontend/frontend.h"
#include "support/save_fixture.h"

namespace dux {
namespace {

namespace fs = std::filesystem;
using testing::SaveFixture;

TEST(SaveFolder, ATypedNameStaysInTheSaveFolder) {
  const GamePaths paths("/data", "/home/hrac/.local/share/dux");
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {
      {"Moje kariéra 2", true},
      {"Hvězda_2026-1.záloha", true},
      {"", false},
      {"..", false},
      {".skrytá", false},
      {"../../etc/passwd", false},
      {"a/b", false},
      {"a\\b", false},
      {"/abs", false},
      {"řádek\nnový", false},
      {" mezera", false},
      {std::string(61, 'x').c_str(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = SavePathForName(paths, c.name);
    ASSERT_EQ(path.has_value(), c.accepted);
    if (path) {
      EXPECT_EQ(path->parent_path(), paths.save());
      EXPECT_EQ(path->filename().string(), std::string(c.name) + ".sav");
    }
  }
}

TEST(SaveFolder, OnlyASaveMayBeReplaced) {
  SaveFixture f;
  const fs::path saves = f.g->paths.save();
  fs::create_directories(saves / "slozka.sav");
  testing::WriteBytes(saves / "hra.sav", "x");
  testing::WriteBytes(saves / "jiny.txt", "x");
  fs::create_symlink(saves / "jiny.txt", saves / "odkaz.sav");
  EXPECT_TRUE(IsFreeOrSave(saves / "nova.sav"));
  EXPECT_TRUE(IsFreeOrSave(saves / "hra.sav"));
  EXPECT_FALSE(IsFreeOrSave(saves / "slozka.sav"));
  EXPECT_FALSE(IsFreeOrSave(saves / "odkaz.sav"));
  EXPECT_FALSE(IsFreeOrSave(saves / "jiny.txt"));
}

TEST(SaveFolder, TheListShowsEverySaveNewestFirstAndWhatIsDamaged) {
  SaveFixture f;
  const fs::path saves = f.g->paths.save();
  SaveGame(*f.g, saves / "starší.sav");
  f.g->pozice = 12;
  SaveGame(*f.g, saves / "novější.sav");
  testing::WriteBytes(saves / "rozbitá.sav", "nesmysl");
  testing::WriteBytes(saves / "poznámka.txt", "x");
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(saves / "starší.sav", now - std::chrono::hours(2));
  fs::last_write_time(saves / "novější.sav", now - std::chrono::hours(1));
  fs::last_write_time(saves / "rozbitá.sav", now - std::chrono::hours(3));

  const auto list = ListSaves(f.g->paths);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "novější");
  ASSERT_TRUE(list[0].summary);
  EXPECT_EQ(list[0].summary->week, 12);
  EXPECT_EQ(list[0].summary->club, "FC CZEPLZEN");
  EXPECT_EQ(list[1].name, "starší");
  EXPECT_EQ(list[1].summary->week, 7);
  EXPECT_EQ(list[2].name, "rozbitá");
  EXPECT_FALSE(list[2].summary);
  EXPECT_FALSE(list[2].error.empty());
}

TEST(SaveFolder, AutosavesRotateThroughThreeSlotsReplacingTheOldest) {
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

TEST(SaveFolder, AnAutosaveIsDueEveryTenWeeks) {
  EXPECT_FALSE(AutosaveDue(1, 2));
  EXPECT_FALSE(AutosaveDue(9, 10));
  EXPECT_TRUE(AutosaveDue(10, 11));
  EXPECT_TRUE(AutosaveDue(10, 12));  // a week that skips a counted week
  EXPECT_FALSE(AutosaveDue(11, 12));
  EXPECT_TRUE(AutosaveDue(20, 21));
}

class LogOnly : public Frontend {
 public:
  std::string MessageDialog(std::string_view, std::string_view, std::string_view, std::string_view,
                            std::string_view) override {
    return "OK";
  }
  int32_t AmountDialog(std::string_view, std::string_view, int32_t, int32_t, int32_t) override {
    return kAmountCancelled;
  }
  bool RecordMessage(std::string_view text) override {
    log.emplace_back(text);
    return true;
  }
  void TraceStep(std::string_view) override {}
  void ShowWait() override {}
  void SetWaitProgress(int) override {}
  void RepaintWait() override {}
  void CloseWait() override {}
  std::vector<std::string> log;
};

TEST(SaveFolder, AFailedAutosaveIsLoggedAndTheGameGoesOn) {
  SaveFixture f;
  LogOnly ui;
  f.g->frontend = &ui;
  f.g->nastaveni.autosave = true;
  fs::remove(f.g->paths.output("vyblig.dux"));
  Autosave(*f.g);
  ASSERT_EQ(ui.log.size(), 1u);
  EXPECT_NE(ui.log[0].find("Automatické uložení hry se nezdařilo"), std::string::npos);
}

}  // namespace
}  // namespace dux
