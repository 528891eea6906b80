// Temporary career folders: a run killed in the middle leaves its folder, and the next run
// removes it, but never the folder of a run that is still playing.
#include "tools/duxtool/temporary_career.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "support/test_dir.h"

namespace dux::tool {
namespace {

namespace fs = std::filesystem;

// Points the system's temporary folder at a test folder while it lives.
class TemporaryRoot {
 public:
  TemporaryRoot() {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    setenv("TMPDIR", dir_.path().c_str(), 1);
  }
  ~TemporaryRoot() {
    if (old_.empty()) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", old_.c_str(), 1);
    }
  }
  const fs::path& path() const { return dir_.path(); }

 private:
  dux::testing::TestDir dir_;
  std::string old_;
};

TEST(TemporaryCareer, TheNextRunRemovesTheFolderOfAKilledOne) {
  TemporaryRoot root;
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    TemporaryCareer career("dux-simulate", 7);
    std::FILE* f = std::fopen((career.path() / "hra.dux").c_str(), "w");
    if (f != nullptr) std::fclose(f);
    (void)!write(pipe_fds[1], "r", 1);
    pause();
    _exit(0);
  }
  char ready = 0;
  ASSERT_EQ(read(pipe_fds[0], &ready, 1), 1);
  const fs::path killed = root.path() / ("dux-simulate-" + std::to_string(child) + "-7");
  ASSERT_TRUE(fs::exists(killed / "hra.dux"));

  {
    // While the other run plays, its folder stays.
    TemporaryCareer running("dux-simulate", 8);
    EXPECT_TRUE(fs::exists(killed));
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipe_fds[0]);
  close(pipe_fds[1]);
  EXPECT_TRUE(fs::exists(killed));

  fs::create_directories(root.path() / "dux-stats-1-1");  // another command's, without a lock
  fs::create_directories(root.path() / "jiny-1-1");
  fs::path mine;
  {
    TemporaryCareer next("dux-simulate", 9);
    mine = next.path();
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(root.path() / "dux-stats-1-1"));
    EXPECT_TRUE(fs::exists(root.path() / "jiny-1-1"));
    EXPECT_TRUE(fs::is_directory(mine));
  }
  EXPECT_FALSE(fs::exists(mine));
}

}  // namespace
}  // namespace dux::tool
