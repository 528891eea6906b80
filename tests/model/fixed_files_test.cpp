// The fixed data kept in memory while a career is played: each file read once, what the game
// writes reaching the disk, and the disk answering again once nothing holds the folders.
#include "model/fixed_files.h"

#include <gtest/gtest.h>

#include <optional>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

struct FixedFolder {
  FixedFolder() {
    fs::create_directories(paths.data());
    fs::create_directories(paths.repre());
    WriteFileAtomicToDisk(paths.data("kalendar.dux"), "first");
  }
  testing::TestDir dir;
  GamePaths paths{dir.path(), dir / "kariera"};
};

TEST(FixedFiles, AFileIsReadOnceAndWhatTheGameWritesReachesTheDisk) {
  FixedFolder f;
  const fs::path file = f.paths.data("kalendar.dux");
  std::optional<FixedFilesInMemory> held(std::in_place, f.paths);
  EXPECT_EQ(ReadFileBytes(file), "first");
  // Changed behind the game's back, the file reads as memory holds it.
  WriteFileAtomicToDisk(file, "behind");
  EXPECT_EQ(ReadFileBytes(file), "first");
  // Written by the game, it is on the disk and read anew.
  WriteFileAtomic(file, "written");
  EXPECT_EQ(ReadFileBytesFromDisk(file), "written");
  EXPECT_EQ(ReadFileBytes(file), "written");

  // A file of a folder beside the fixed ones is the disk's.
  const fs::path beside = f.dir / "jinde.dux";
  WriteFileAtomicToDisk(beside, "one");
  EXPECT_EQ(ReadFileBytes(beside), "one");
  WriteFileAtomicToDisk(beside, "two");
  EXPECT_EQ(ReadFileBytes(beside), "two");

  held.reset();
  WriteFileAtomicToDisk(file, "after");
  EXPECT_EQ(ReadFileBytes(file), "after");
}

TEST(FixedFiles, AMissingFileFailsAsOnTheDiskUntilItIsThere) {
  FixedFolder f;
  const fs::path file = f.paths.repre("narodni.dux");
  FixedFilesInMemory held(f.paths);
  EXPECT_THROW(ReadFileBytes(file), FileError);
  WriteFileAtomicToDisk(file, "now");
  EXPECT_EQ(ReadFileBytes(file), "now");
}

TEST(FixedFiles, TheMemoryGoesWithTheLastHolder) {
  FixedFolder f;
  const fs::path file = f.paths.data("kalendar.dux");
  std::optional<FixedFilesInMemory> first(std::in_place, f.paths);
  {
    FixedFilesInMemory second(f.paths);
    EXPECT_EQ(ReadFileBytes(file), "first");
  }
  WriteFileAtomicToDisk(file, "behind");
  EXPECT_EQ(ReadFileBytes(file), "first");
  first.reset();
  EXPECT_EQ(ReadFileBytes(file), "behind");
}

}  // namespace
}  // namespace dux
