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
  bool released = false;
  WriteInBackground("první: ", [&] {
    elsewhere = std::this_thread::get_id() != caller;
    // Neither this write nor the two queued behind it hold the caller up: it releases this one
    // after queueing them.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!release && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    released = release;
    order.push_back(1);
  });
  WriteInBackground("druhý: ", [&] {
    order.push_back(2);
    throw FileError(std::filesystem::path("x.sav"), "disk je plný");
  });
  WriteInBackground("třetí: ", [&] { order.push_back(3); });
  release = true;
  WaitForBackgroundWrites();
  EXPECT_TRUE(elsewhere);
  EXPECT_TRUE(released);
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
