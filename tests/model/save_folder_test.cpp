// The save folder: typed names, the list of saves and the autosave rotation.
#include "model/save_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "support/save_fixture.h"

namespace dux {
namespace {

namespace fs = std::filesystem;
using testing::SaveFixture;

TEST(SaveFolder, ATypedNameStaysInTheSaveFolder) {
  const GamePaths paths("/data", "/home/hrac/.local/share/dux");
  std::string sixty_czech;  // sixty characters, a hundred and twenty bytes
  for (int i = 0; i < 60; ++i) sixty_czech += "ř";
  const struct {
    std::string name;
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
      {sixty_czech, true},
      {std::string(61, 'x'), false},
      {"Žluťoučký kůň úpěl ďábelské ódy, ba i sedmdesát šest dalších koní tam", false},
      {"autosave-1", false},  // the autosave rotation would overwrite it
      {"autosave-3", false},
      {"autosave-4", true},
      {"Autosave-1", true},
      {"autosave-1 kopie", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The length limit counts characters, not bytes. Sixty ř (120 bytes) pass, while 61 x and the
    // 69-character Czech sentence fail. Rotation names are refused only on an exact,
    // case-sensitive match, so Autosave-1, autosave-1 kopie and autosave-4 pass.
    const auto path = SavePathForName(paths, c.name);
    ASSERT_EQ(path.has_value(), c.accepted);
    if (path) {
      // In every accepted case, the path lies directly in the save folder, with .sav appended to
      // the name as typed.
      EXPECT_EQ(path->parent_path(), paths.save());
      EXPECT_EQ(path->filename().string(), c.name + ".sav");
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
  // A missing file or a regular .sav file may be written over. A folder named .sav may not, nor a
  // symbolic link named .sav even when it points at a regular file, nor a file with another
  // extension.
  EXPECT_TRUE(IsFreeOrSave(saves / "nova.sav"));
  EXPECT_TRUE(IsFreeOrSave(saves / "hra.sav"));
  EXPECT_FALSE(IsFreeOrSave(saves / "slozka.sav"));
  EXPECT_FALSE(IsFreeOrSave(saves / "odkaz.sav"));
  EXPECT_FALSE(IsFreeOrSave(saves / "jiny.txt"));
}

TEST(SaveFolder, TheListShowsEverySaveNewestFirstAndWhatIsDamaged) {
  SaveFixture f;
  const fs::path saves = f.g->paths.save();
  // The first save keeps the fixture's week, 7; the second is written after pozice is set to 12.
  SaveGame(*f.g, saves / "starší.sav");
  f.g->pozice = 12;
  SaveGame(*f.g, saves / "novější.sav");
  testing::WriteBytes(saves / "rozbitá.sav", "nesmysl");
  testing::WriteBytes(saves / "poznámka.txt", "x");
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(saves / "starší.sav", now - std::chrono::hours(2));
  fs::last_write_time(saves / "novější.sav", now - std::chrono::hours(1));
  // The times are set after writing, so the order does not depend on how quickly the saves were
  // written. The damaged file is made the oldest.
  fs::last_write_time(saves / "rozbitá.sav", now - std::chrono::hours(3));

  // Only .sav files are listed, by name without the extension and newest first. An unreadable save
  // stays in the list, with no summary and a non-empty error.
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

TEST(SaveFolder, TidyingRemovesOnlyTheTemporaryFilesNobodyWrites) {
  SaveFixture f;
  const fs::path folder = f.g->paths.save();
  const auto put = [&](const char* name) { testing::WriteBytes(folder / name, "x"); };
  for (const char* name : {"hra.sav", "hra.sav.tmp", "autosave-1.sav.tmp", "poznamky.txt.tmp",
                           "jina.tmp", "hra.sav.tmp.bak"})
    put(name);
  fs::create_directories(folder / "slozka.sav.tmp");
  // A temporary file being written right now is locked by its writer.
  put("pise.sav.tmp");
  // flock takes the exclusive lock on a read-only descriptor. LOCK_NB makes the assert fail at
  // once, instead of waiting, if the lock is already held.
  const int writer = ::open((folder / "pise.sav.tmp").c_str(), O_RDONLY);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);

  // Only unlocked regular files named exactly something.sav.tmp are removed. Another kind of .tmp
  // file, a .bak copy, a folder named .sav.tmp and the locked file all stay.
  TidySaveFolder(f.g->paths);
  const struct {
    const char* name;
    bool kept;
  } expected[] = {
      {"hra.sav", true},          {"hra.sav.tmp", false}, {"autosave-1.sav.tmp", false},
      {"poznamky.txt.tmp", true}, {"jina.tmp", true},     {"hra.sav.tmp.bak", true},
      {"slozka.sav.tmp", true},   {"pise.sav.tmp", true},
  };
  for (const auto& e : expected) EXPECT_EQ(fs::exists(folder / e.name), e.kept) << e.name;

  ::close(writer);
  // Closing the descriptor releases the lock, so this second tidy removes the file.
  TidySaveFolder(f.g->paths);
  EXPECT_FALSE(fs::exists(folder / "pise.sav.tmp"));
  // A game without a save folder yet has nothing to tidy.
  fs::remove_all(folder);
  EXPECT_NO_THROW(TidySaveFolder(f.g->paths));
}

TEST(SaveFolder, AnAutosaveIsDueEveryTenWeeks) {
  // In these cases the answer follows the first week. Weeks 10 and 20 give true whatever the
  // second week is, while 1, 9 and 11 give false.
  EXPECT_FALSE(AutosaveDue(1, 2));
  EXPECT_FALSE(AutosaveDue(9, 10));
  EXPECT_TRUE(AutosaveDue(10, 11));
  EXPECT_TRUE(AutosaveDue(10, 12));  // a week that skips a counted week
  EXPECT_FALSE(AutosaveDue(11, 12));
  EXPECT_TRUE(AutosaveDue(20, 21));
}

}  // namespace
}  // namespace dux
