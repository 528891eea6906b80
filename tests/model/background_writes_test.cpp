// Writes in the background: done in order, a failure kept for the game to report, and without
// the setting every write done at once with its failure reaching the caller.
#include "model/background_writes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "model/file_error.h"

namespace dux {
namespace {

TEST(BackgroundWrites, WritesRunInOrderOffTheCallersThreadAndKeepTheirFailures) {
  BackgroundWrites on;
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<int> order;
  std::atomic<bool> release{false};
  bool elsewhere = false;
  WriteInBackground("první: ", [&] {
    elsewhere = std::this_thread::get_id() != caller;
    // The caller is not held up by a write that takes its time.
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    order.push_back(1);
  });
  release = true;
  WriteInBackground("druhý: ", [&] {
    order.push_back(2);
    throw FileError(std::filesystem::path("x.sav"), "disk je plný");
  });
  WriteInBackground("třetí: ", [&] { order.push_back(3); });
  WaitForBackgroundWrites();
  EXPECT_TRUE(elsewhere);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  const std::vector<std::string> failures = TakeBackgroundFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].rfind("druhý: ", 0), 0u);
  EXPECT_NE(failures[0].find("disk je plný"), std::string::npos);
  EXPECT_TRUE(TakeBackgroundFailures().empty());
}

TEST(BackgroundWrites, WithoutTheSettingAWriteIsDoneAtOnceAndItsFailureThrown) {
  const std::thread::id caller = std::this_thread::get_id();
  bool here = false;
  WriteInBackground("", [&] { here = std::this_thread::get_id() == caller; });
  EXPECT_TRUE(here);
  EXPECT_THROW(WriteInBackground("", [] { throw FileError(std::filesystem::path("x"), "chyba"); }),
               FileError);
  EXPECT_TRUE(TakeBackgroundFailures().empty());
}

TEST(BackgroundWrites, TheSettingsEndWaitsForThePendingWrite) {
  std::atomic<bool> done{false};
  {
    BackgroundWrites on;
    WriteInBackground("", [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done = true;
    });
  }
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace dux
