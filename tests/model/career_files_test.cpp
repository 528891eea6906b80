// A career folder's files in memory: what the career reads and writes, what reaches the disk and
// when, and what an undo puts back.
#include "model/career_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/disk_files.h"
#include "support/test_dir.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

using testing::DiskFiles;

using Files = std::map<std::string, std::string>;

// A test folder holding a.dux and b.dux written straight to disk; each test compares the disk
// against these two.
struct HeldFolder {
  HeldFolder() {
    fs::create_directories(folder);
    WriteFileAtomicToDisk(folder / "a.dux", "first");
    WriteFileAtomicToDisk(folder / "b.dux", "second");
  }
  testing::TestDir dir;
  fs::path folder = dir / "output";
};

TEST(CareerFiles, ReadsAndWritesStayInMemoryUntilTheFlush) {
  HeldFolder f;
  const fs::path beside = f.dir / "beside.dux";
  {
    // While the image is held, reads and writes under the folder go to memory; the folder with a
    // trailing slash is the same folder.
    CareerFilesInMemory held(f.folder);
    EXPECT_TRUE(CareerFilesHeld(f.folder));
    EXPECT_TRUE(CareerFilesHeld(f.folder.string() + "/"));
    WriteFileAtomic(f.folder / "a.dux", "changed");
    WriteFileAtomic(f.folder / "c.dux", "new");
    RemoveCareerFile(f.folder / "b.dux");
    // A file outside the folder is the disk's as ever.
    WriteFileAtomic(beside, "disk");
    // ReadFileBytesFromDisk reads past the image, so the write really reached the disk.
    EXPECT_EQ(ReadFileBytesFromDisk(beside), "disk");

    EXPECT_EQ(ReadFileBytes(f.folder / "a.dux"), "changed");
    EXPECT_EQ(ReadFileBytes(f.folder / "c.dux"), "new");
    EXPECT_TRUE(CareerFileExists(f.folder / "c.dux"));
    EXPECT_FALSE(CareerFileExists(f.folder / "b.dux"));
    // None of the three changes has reached the disk yet.
    EXPECT_EQ(DiskFiles(f.folder), (Files{{"a.dux", "first"}, {"b.dux", "second"}}));

    FlushCareerFiles(f.folder);
    // The flush writes the changed and new files and deletes the removed one from disk.
    EXPECT_EQ(DiskFiles(f.folder), (Files{{"a.dux", "changed"}, {"c.dux", "new"}}));
    // A second flush has nothing to write.
    fs::remove(f.folder / "c.dux");
    // c.dux was deleted behind the image, and since nothing changed after the first flush, this
    // one does not write it again.
    FlushCareerFiles(f.folder);
    EXPECT_FALSE(fs::exists(f.folder / "c.dux"));
  }
  // Without the image the disk answers again.
  EXPECT_FALSE(CareerFilesHeld(f.folder));
  // c.dux left the disk above, so without the image it is gone; a.dux keeps the flushed bytes.
  EXPECT_FALSE(CareerFileExists(f.folder / "c.dux"));
  EXPECT_EQ(ReadFileBytes(f.folder / "a.dux"), "changed");
}

TEST(CareerFiles, AMissingFileFailsAsOnTheDisk) {
  HeldFolder f;
  std::string on_disk;
  try {
    ReadFileBytes(f.folder / "missing.dux");
  } catch (const FileError& e) {
    // The disk's message for a missing file, to compare with the image's below.
    on_disk = e.what();
  }
  CareerFilesInMemory held(f.folder);
  RemoveCareerFile(f.folder / "a.dux");
  for (const char* name : {"missing.dux", "a.dux"}) {
    SCOPED_TRACE(name);
    try {
      ReadFileBytes(f.folder / name);
      ADD_FAILURE() << "read a file the career does not have";
    } catch (const FileError& e) {
      EXPECT_EQ(e.path(), f.folder / name);
      // Only a file the career never had is checked against the disk's message.
      if (std::string(name) == "missing.dux") EXPECT_EQ(std::string(e.what()), on_disk);
    }
  }
}

TEST(CareerFiles, TheUndoPutsBackWrittenAddedAndRemovedFiles) {
  HeldFolder f;
  CareerFilesInMemory held(f.folder);
  WriteFileAtomic(f.folder / "a.dux", "kept");
  // The undo is taken after the "kept" write, so it goes back to "kept", not to "first".
  CareerFilesUndo undo(f.folder);
  ASSERT_TRUE(undo.held());
  WriteFileAtomic(f.folder / "a.dux", "changed");
  WriteFileAtomic(f.folder / "c.dux", "new");
  RemoveCareerFile(f.folder / "b.dux");
  undo.Restore();
  EXPECT_EQ(ReadFileBytes(f.folder / "a.dux"), "kept");
  EXPECT_EQ(ReadFileBytes(f.folder / "b.dux"), "second");
  EXPECT_FALSE(CareerFileExists(f.folder / "c.dux"));
  // Nothing reached the disk, so the undo writes nothing there.
  EXPECT_EQ(DiskFiles(f.folder), (Files{{"a.dux", "first"}, {"b.dux", "second"}}));
}

TEST(CareerFiles, AnUndoAfterAFlushPutsTheDiskBackToo) {
  HeldFolder f;
  CareerFilesInMemory held(f.folder);
  CareerFilesUndo undo(f.folder);
  WriteFileAtomic(f.folder / "a.dux", "changed");
  WriteFileAtomic(f.folder / "c.dux", "new");
  RemoveCareerFile(f.folder / "b.dux");
  FlushCareerFiles(f.folder);  // a save in the middle of the step
  undo.Restore();
  // The flush wrote the changes, so the undo also puts the disk back as it was when the undo
  // began.
  EXPECT_EQ(DiskFiles(f.folder), (Files{{"a.dux", "first"}, {"b.dux", "second"}}));
  EXPECT_EQ(ReadFileBytes(f.folder / "a.dux"), "first");
}

TEST(CareerFiles, AFailedFlushLeavesTheRestForTheNextOne) {
  HeldFolder f;
  CareerFilesInMemory held(f.folder);
  WriteFileAtomic(f.folder / "a.dux", "changed");
  WriteFileAtomic(f.folder / "b.dux", "changed too");
  // A folder in place of the temporary file fails the write as a full disk would.
  fs::create_directory(f.folder / "b.dux.tmp");
  EXPECT_THROW(FlushCareerFiles(f.folder), FileError);
  EXPECT_EQ(ReadFileBytesFromDisk(f.folder / "b.dux"), "second");
  // After the failure the disk still has the old b.dux, but the image keeps the new bytes for the
  // next flush.
  EXPECT_EQ(ReadFileBytes(f.folder / "b.dux"), "changed too");
  fs::remove(f.folder / "b.dux.tmp");
  FlushCareerFiles(f.folder);
  EXPECT_EQ(DiskFiles(f.folder), (Files{{"a.dux", "changed"}, {"b.dux", "changed too"}}));
}

TEST(CareerFiles, ADeferredFlushWritesTheBytesOfItsTimeAndLeavesAFailureToTheNextFlush) {
  HeldFolder f;
  CareerFilesInMemory held(f.folder);
  CareerFilesUndo undo(f.folder);
  WriteFileAtomic(f.folder / "a.dux", "changed");
  RemoveCareerFile(f.folder / "b.dux");
  // The deferred flush takes the image as it is now; the "later" write below is not part of it.
  const auto flush = DeferCareerFilesFlush(f.folder);
  WriteFileAtomic(f.folder / "a.dux", "later");
  EXPECT_EQ(DiskFiles(f.folder), (Files{{"a.dux", "first"}, {"b.dux", "second"}}));
  flush();
  // The deferred flush also carries out the removal of b.dux.
  EXPECT_EQ(DiskFiles(f.folder), (Files{{"a.dux", "changed"}}));
  FlushCareerFiles(f.folder);
  EXPECT_EQ(DiskFiles(f.folder), (Files{{"a.dux", "later"}}));

  WriteFileAtomic(f.folder / "c.dux", "new");
  fs::create_directory(f.folder / "c.dux.tmp");
  const auto failing = DeferCareerFilesFlush(f.folder);
  // The failure comes from calling the deferred flush, not from deferring it; the next flush still
  // writes c.dux.
  EXPECT_THROW(failing(), FileError);
  fs::remove(f.folder / "c.dux.tmp");
  FlushCareerFiles(f.folder);
  EXPECT_EQ(DiskFiles(f.folder), (Files{{"a.dux", "later"}, {"c.dux", "new"}}));

  // The deferred flushes count as flushes: an undo puts the disk back after them too.
  undo.Restore();
  // The undo began before every write, so the disk goes back to the two first files.
  EXPECT_EQ(DiskFiles(f.folder), (Files{{"a.dux", "first"}, {"b.dux", "second"}}));
}

TEST(CareerFiles, TheFolderCanBeClearedRemovedAndReadAnew) {
  HeldFolder f;
  CareerFilesInMemory held(f.folder);
  // Clearing empties only the image; the disk keeps its two files until the next flush.
  ClearCareerFolder(f.folder);
  EXPECT_FALSE(CareerFileExists(f.folder / "a.dux"));
  EXPECT_EQ(DiskFiles(f.folder).size(), 2u);
  WriteFileAtomic(f.folder / "c.dux", "new");
  FlushCareerFiles(f.folder);
  // The flush deletes a.dux and b.dux from disk and writes c.dux.
  EXPECT_EQ(DiskFiles(f.folder), (Files{{"c.dux", "new"}}));

  // Files another program put into the folder (a loaded save) replace the image.
  WriteFileAtomicToDisk(f.folder / "d.dux", "loaded");
  EXPECT_FALSE(CareerFileExists(f.folder / "d.dux"));
  // Reloading reads the folder from disk into the image, replacing what it held.
  ReloadCareerFiles(f.folder);
  EXPECT_EQ(ReadFileBytes(f.folder / "d.dux"), "loaded");

  RemoveCareerFolder(f.folder);
  EXPECT_FALSE(fs::exists(f.folder));
  EXPECT_FALSE(CareerFileExists(f.folder / "d.dux"));
  // The folder is gone from disk, but the image is still held.
  EXPECT_TRUE(CareerFilesHeld(f.folder));
}

TEST(CareerFiles, OneFolderHasOneImage) {
  HeldFolder f;
  CareerFilesInMemory held(f.folder);
  // The same folder written with "/./" still has an image, so a second one throws.
  EXPECT_THROW(CareerFilesInMemory(f.folder / "." / ""), std::logic_error);
  CareerFilesUndo none(f.dir / "other");
  // An undo for a folder with no image holds nothing.
  EXPECT_FALSE(none.held());
}

}  // namespace
}  // namespace dux
