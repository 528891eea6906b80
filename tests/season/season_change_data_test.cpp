// The season change reads every set-up file it needs before it changes anything: a damaged one
// stops it with an error naming the file, and the career stays exactly as it was.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "frontend/headless_frontend.h"
#include "model/file_error.h"
#include "model/save_game.h"
#include "model/value_encoding.h"
#include "season/career_choice.h"
#include "season/new_career.h"
#include "season/season_end.h"
#include "services/lineup.h"
#include "support/test_dir.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

enum class Damage { kGarbage, kEmpty, kFolder };

void Spoil(const fs::path& file, Damage damage) {
  fs::remove(file);
  switch (damage) {
    case Damage::kGarbage:
      WriteFileAtomic(file, std::string("\x05garbage\x01\xff\x7f", 12));
      break;
    case Damage::kEmpty:
      WriteFileAtomic(file, "");
      break;
    case Damage::kFolder:
      fs::create_directories(file);
      break;
  }
}

// The generated world seen through links, with a `folder` of its own whose files can be spoiled
// one by one.
void LinkWorld(const fs::path& root, const std::string& folder = "data") {
  const fs::path world = DUX_GAMEDATA_DIR;
  fs::create_directories(root / folder);
  for (const auto& entry : fs::directory_iterator(world)) {
    if (entry.path().filename() == folder) continue;
    fs::create_symlink(entry.path(), root / entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(world / folder))
    fs::create_symlink(entry.path(), root / folder / entry.path().filename());
}

TEST(SeasonChangeData, ADamagedSetUpFileStopsTheChangeBeforeAnythingChanged) {
  struct Case {
    bool fixed;  // a file of the fixed data, else of the career's folder
    const char* name;
  };
  const Case files[] = {
      {true, "stadiony.dux"},  {true, "epkola.dux"},  {true, "lmtabs.dux"},
      {false, "CZEpohar.dux"}, {false, "evropa.dux"}, {false, "pohary.dux"},
  };
  for (const Case& c : files) {
    for (const Damage damage : {Damage::kGarbage, Damage::kEmpty, Damage::kFolder}) {
      SCOPED_TRACE(std::string(c.name) + " damage " + std::to_string(static_cast<int>(damage)));
      testing::TestDir dir;
      LinkWorld(dir / "world");
      HeadlessFrontend ui;
      ui.headless_screens().SetLineupPolicy(AutoManageLineup);
      auto g = NewGame();
      g->paths = GamePaths(dir / "world", dir / "career");
      g->frontend = &ui;
      NewCareer(*g, Text<4>("CZE1"), Text<8>("CZEHVEZD"), 17);
      const fs::path file = c.fixed ? g->paths.data(c.name) : g->paths.output(c.name);
      const std::string before = SaveImage(*g);
      const std::string original = ReadFileBytes(file);
      Spoil(file, damage);
      try {
        EndSeason(*g);
        ADD_FAILURE() << "the season changed";
      } catch (const FileError& e) {
        EXPECT_EQ(e.path(), file) << e.what();
      }
      // With the career's file put back, the save holds the same bytes as before.
      if (!c.fixed) {
        fs::remove_all(file);
        WriteFileAtomic(file, original);
      }
      EXPECT_EQ(SaveImage(*g), before);
    }
  }
}

TEST(SeasonChangeData, AWorldFileThatIsEmptyOrUnreadableStopsTheCareersStart) {
  // An empty list of the European cups' countries or foreign clubs would silently leave the
  // Champions League and the UEFA cup out; an empty league would leave the new-career window
  // without a club to choose.
  const std::pair<const char*, const char*> files[] = {
      {"data", "evropa.dux"}, {"data", "pohary.dux"}, {"ligy", "CZE2tymy.dux"}};
  for (const auto& [folder, name] : files) {
    for (const Damage damage : {Damage::kEmpty, Damage::kFolder}) {
      SCOPED_TRACE(std::string(name) + " damage " + std::to_string(static_cast<int>(damage)));
      testing::TestDir dir;
      LinkWorld(dir / "world", folder);
      const fs::path file = dir / "world" / folder / name;
      Spoil(file, damage);
      HeadlessFrontend ui;
      auto g = NewGame();
      g->paths = GamePaths(dir / "world", dir / "career");
      g->frontend = &ui;
      try {
        ReadWorldChoice(g->paths);
        NewCareer(*g, Text<4>("CZE1"), Text<8>("CZEHVEZD"), 17);
        ADD_FAILURE() << "the career started";
      } catch (const FileError& e) {
        EXPECT_EQ(e.path(), file) << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace dux
