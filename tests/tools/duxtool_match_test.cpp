// duxtool match on a small world of two clubs.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "model/club_file.h"
#include "model/league_definition_file.h"
#include "model/value_encoding.h"
#include "support/club_factory.h"
#include "support/test_dir.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/match_command.h"

namespace dux::testing {
namespace {

class DuxtoolMatch : public ::testing::Test {
 protected:
  // Builds a minimal world on disk: a ligy folder with the TST1 club file and its league
  // definition, and a data folder with a commentary file.
  DuxtoolMatch() {
    std::filesystem::create_directories(dir / "ligy");
    std::filesystem::create_directories(dir / "data");
    Ttym home = MakeClub("DOM", "BOOOOZZZZUUBOZZU", 32);
    Ttym away = MakeClub("HOS", "BOOOOZZZZUUBOZZU", 30);
    for (Ttym* c : {&home, &away}) {
      // The first 16 players of both clubs get the same cena, so that field favours neither side.
      for (int i = 1; i <= 16; ++i) c->hraci[i].cena = 200000;
    }
    // The club file is named by the league key followed by tymy.dux, the same key the definition
    // below uses.
    WriteClubFile(dir / "ligy/TST1tymy.dux", {home, away});
    Tliga liga;
    liga.klic = "TST1";
    liga.nazevligy = "Testovací liga";
    liga.zeme = "TST";
    liga.pocettymu = 2;
    liga.uroven = 2;
    liga.opakovani = 26;  // two clubs need 26 meetings to fill the calendar's 13 weeks a half
    liga.koef1 = 1;
    liga.koef2 = 1;
    WriteLeagueDefinitionFile(dir / "ligy" / LeagueDefinitionFileName(liga.klic), liga);
    // The commentary file holds a text and a number, then for each of five event keys a template
    // with %s and a closing "end" text; the watch test sees a template filled in.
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
  // Registers only the match command and puts "duxtool match --world <dir>" before the test's
  // arguments, so each case lists only the options it varies.
  ToolResult Duxtool(std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    tool::ToolContext ctx{in, out, err};
    CLI::App app{"test", "duxtool"};
    tool::RegisterMatchCommand(app, ctx);
    args.insert(args.begin(), {"duxtool", "match", "--world", dir.path().string()});
    std::vector<const char*> argv;
    // The pointers come from args, which is not changed after this loop, so they stay valid
    // through RunTool.
    for (const std::string& a : args) argv.push_back(a.c_str());
    const int status = tool::RunTool(app, static_cast<int>(argv.size()), argv.data(), ctx);
    return {status, out.str(), err.str()};
  }

  TestDir dir;
};

TEST_F(DuxtoolMatch, OneMatchPrintsResultScorersStatisticsAndMarks) {
  const ToolResult run = Duxtool({"--home", "DOM", "--away", "HOS", "--seed", "5", "--round", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("FC DOM vs. FC HOS  "), std::string::npos);
  EXPECT_NE(run.out.find("Goals FC DOM:"), std::string::npos);
  EXPECT_NE(run.out.find("Statistics:"), std::string::npos);
  EXPECT_NE(run.out.find("Marks FC HOS:"), std::string::npos);
  // Without --watch the commentary, whose last line is this, is not printed.
  EXPECT_EQ(run.out.find("KONEC ZÁPASU"), std::string::npos);
  // The same seed plays the same match.
  EXPECT_EQ(Duxtool({"--home", "DOM", "--away", "HOS", "--seed", "5", "--round", "1"}).out,
            run.out);
}

TEST_F(DuxtoolMatch, WatchPrintsTheCommentary) {
  const ToolResult run =
      Duxtool({"--home", "DOM", "--away", "HOS", "--code", "n", "--round", "2", "--watch"});
  ASSERT_EQ(run.status, 0) << run.err;
  // A club without a spoken form is named as a team.
  EXPECT_NE(run.out.find("roz1pol tým FC "), std::string::npos);
  EXPECT_NE(run.out.find("KONEC ZÁPASU"), std::string::npos);
}

TEST_F(DuxtoolMatch, RepeatSummarisesIndependentMatches) {
  const ToolResult run =
      Duxtool({"--home", "DOM", "--away", "HOS", "--repeat", "50", "--seed", "3", "--round", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  int home = -1, draws = -1, away = -1;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // rfind(..., 0) tests for a prefix; the count starts two characters after the colon, past the
    // colon and its space.
    if (line.rfind("Home wins: ", 0) == 0) home = std::stoi(line.substr(line.find(':') + 2));
    if (line.rfind("Draws: ", 0) == 0) draws = std::stoi(line.substr(line.find(':') + 2));
    if (line.rfind("Away wins: ", 0) == 0) away = std::stoi(line.substr(line.find(':') + 2));
  }
  // Each of the 50 matches falls into exactly one of the three counts, so a match lost or counted
  // twice changes the sum.
  EXPECT_EQ(home + draws + away, 50);
  EXPECT_NE(run.out.find("Highest score: "), std::string::npos);
}

// Every argument the match cannot be played with is refused with status 1 and a message that
// names the argument and what would be accepted.
TEST_F(DuxtoolMatch, BadArgumentsAreRefusedWithTheirReason) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Round limits differ by competition: here the league allows 1..26, code n allows 1..6 and code
  // c allows 1..19. "dom" names the same club as DOM because keys ignore letter case.
  const Case cases[] = {
      {{"--home", "DOM", "--away", "XXX"}, "no club with the key \"XXX\""},
      {{"--home", "DOM", "--away", "HOX"}, "did you mean \"HOS\"?"},
      {{"--home", "DOM", "--away", "dom"}, "--home and --away name the same club"},
      {{"--home", "DOM", "--away", "HOS", "--code", "k"}, "unknown competition code \"k\""},
      {{"--home", "DOM", "--away", "HOS", "--seed", "-1"}, "--seed"},
      {{"--home", "DOM", "--away", "HOS", "--round", "27"}, "--round 27 is outside 1..26"},
      {{"--home", "DOM", "--away", "HOS", "--round", "0"}, "--round 0 is outside 1..26"},
      {{"--home", "DOM", "--away", "HOS", "--code", "n", "--round", "7"}, "outside 1..6"},
      {{"--home", "DOM", "--away", "HOS", "--code", "c", "--round", "20"}, "outside 1..19"},
      {{"--home", "DOM", "--away", "HOS", "--first-leg", "2-1"}, "--first-leg \"2-1\""},
      {{"--home", "DOM", "--away", "HOS", "--first-leg", "a:1"}, "is not a score"},
      {{"--home", "DOM", "--away", "HOS", "--repeat", "0"}, "--repeat"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const ToolResult run = Duxtool(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // PlayMatches is called directly, bypassing the command line, with a world path that does not
  // exist.
  tool::MatchOptions no_world;
  no_world.world = dir / "nothing";
  no_world.home = "DOM";
  no_world.away = "HOS";
  std::ostringstream out, err;
  EXPECT_EQ(tool::PlayMatches(no_world, out, err), 1);
  EXPECT_NE(err.str().find("is not a folder of the generated world"), std::string::npos);
}

TEST_F(DuxtoolMatch, ClubKeysIgnoreLetterCase) {
  const ToolResult run = Duxtool({"--home", "dom", "--away", "Hos", "--round", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("FC DOM vs. FC HOS  "), std::string::npos);
}

}  // namespace
}  // namespace dux::testing
