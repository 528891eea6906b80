// duxtool match on a small world of two clubs.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "model/club_file.h"
#include "model/value_encoding.h"
#include "support/club_factory.h"
#include "support/test_dir.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/match_command.h"

namespace dux::testing {
namespace {

class DuxtoolMatch : public ::testing::Test {
 protected:
  DuxtoolMatch() {
    std::filesystem::create_directories(dir / "ligy");
    std::filesystem::create_directories(dir / "data");
    Ttym home = MakeClub("DOM", "BOOOOZZZZUUBOZZU", 32);
    Ttym away = MakeClub("HOS", "BOOOOZZZZUUBOZZU", 30);
    for (Ttym* c : {&home, &away}) {
      for (int i = 1; i <= 16; ++i) c->hraci[i].cena = 200000;
    }
    WriteClubFile(dir / "ligy/TST1tymy.dux", {home, away});
    ValueWriter w;
    w.WriteText("k");
    w.WriteNumber(0);
    for (const char* key : {"roz1pol", "utok", "kmici1", "strili", "gol"}) {
      w.WriteText(key);
      w.WriteText(std::string(key) + " %s");
      w.WriteText("end");
    }
    WriteFileAtomic(dir / "data/komentar.dux", w.bytes());
  }

  struct ToolResult {
    int status;
    std::string out, err;
  };
  ToolResult Duxtool(std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    tool::ToolContext ctx{in, out, err};
    CLI::App app{"test", "duxtool"};
    tool::RegisterMatchCommand(app, ctx);
    args.insert(args.begin(), {"duxtool", "match", "--world", dir.path().string()});
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    const int status = tool::RunTool(app, static_cast<int>(argv.size()), argv.data(), ctx);
    return {status, out.str(), err.str()};
  }

  TestDir dir;
};

TEST_F(DuxtoolMatch, OneMatchPrintsResultScorersStatisticsAndMarks) {
  const ToolResult run = Duxtool({"--home", "DOM", "--away", "HOS", "--seed", "5"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("FC DOM vs. FC HOS  "), std::string::npos);
  EXPECT_NE(run.out.find("Góly FC DOM:"), std::string::npos);
  EXPECT_NE(run.out.find("Statistika:"), std::string::npos);
  EXPECT_NE(run.out.find("Známky FC HOS:"), std::string::npos);
  EXPECT_EQ(run.out.find("KONEC ZÁPASU"), std::string::npos);
  // The same seed plays the same match.
  EXPECT_EQ(Duxtool({"--home", "DOM", "--away", "HOS", "--seed", "5"}).out, run.out);
}

TEST_F(DuxtoolMatch, WatchPrintsTheCommentary) {
  const ToolResult run =
      Duxtool({"--home", "DOM", "--away", "HOS", "--code", "n", "--round", "2", "--watch"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("roz1pol FC "), std::string::npos);
  EXPECT_NE(run.out.find("KONEC ZÁPASU"), std::string::npos);
}

TEST_F(DuxtoolMatch, RepeatSummarisesIndependentMatches) {
  const ToolResult run =
      Duxtool({"--home", "DOM", "--away", "HOS", "--repeat", "50", "--seed", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  int home = -1, draws = -1, away = -1;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Výhry domácích: ", 0) == 0) home = std::stoi(line.substr(line.find(':') + 2));
    if (line.rfind("Remízy: ", 0) == 0) draws = std::stoi(line.substr(line.find(':') + 2));
    if (line.rfind("Výhry hostů: ", 0) == 0) away = std::stoi(line.substr(line.find(':') + 2));
  }
  EXPECT_EQ(home + draws + away, 50);
  EXPECT_NE(run.out.find("Nejvyšší skóre: "), std::string::npos);
}

TEST_F(DuxtoolMatch, UnknownClubOrCodeIsAnError) {
  const ToolResult missing = Duxtool({"--home", "DOM", "--away", "XXX"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("XXX"), std::string::npos);
  EXPECT_EQ(Duxtool({"--home", "DOM", "--away", "HOS", "--code", "k"}).status, 1);
  tool::MatchOptions no_world;
  no_world.world = dir / "nothing";
  no_world.home = "DOM";
  no_world.away = "HOS";
  std::ostringstream out, err;
  EXPECT_EQ(tool::PlayMatches(no_world, out, err), 1);
}

}  // namespace
}  // namespace dux::testing
