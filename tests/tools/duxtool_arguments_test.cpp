// duxtool's whole command line refuses what it cannot do: status 1 and a message naming the
// argument, never a half-done run or a note beside a success.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "model/club_file.h"
#include "support/test_dir.h"
#include "tools/duxtool/commands.h"

namespace dux::testing {
namespace {

struct ToolRun {
  int status;
  std::string out, err;
};

ToolRun Duxtool(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out, err;
  tool::ToolContext ctx{in, out, err};
  CLI::App app{"test", "duxtool"};
  tool::RegisterTextCommand(app, ctx);
  tool::RegisterClubsCommand(app, ctx);
  tool::RegisterLeagueCommand(app, ctx);
  tool::RegisterNewGameCommand(app, ctx);
  tool::RegisterWorldCommand(app, ctx);
  tool::RegisterMatchCommand(app, ctx);
  tool::RegisterSimulateCommand(app, ctx);
  tool::RegisterStatsCommand(app, ctx);
  args.insert(args.begin(), "duxtool");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const int status = tool::RunTool(app, static_cast<int>(argv.size()), argv.data(), ctx);
  return {status, out.str(), err.str()};
}

TEST(DuxtoolArguments, EveryBadArgumentIsRefusedWithItsReason) {
  const std::string world = DUX_GAMEDATA_DIR;
  const std::string club_file = world + "/ligy/CZE1tymy.dux";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"foo"}, "unknown command \"foo\"; the commands are text, clubs, league"},
      {{"leage", "x"}, "did you mean \"league\"?"},
      {{"league", club_file}, "is not a league definition file"},
      {{"match", "--world", world, "--home", "CZEHVEZD", "--away", "CZEHVZED"},
       "did you mean \"CZEHVEZD\"?"},
      {{"match", "--world", world, "--home", "CZEHVEZD", "--away", "czehvezd"}, "the same club"},
      {{"match", "--world", world, "--home", "CZEHVEZD", "--away", "CZEPERNI", "--round", "31"},
       "--round 31 is outside 1..30"},
      {{"new-game", "--world", world, "--league", "CZE1", "--club", "CZEHVEZD", "--seed", "-5"},
       "--seed"},
      {{"simulate", "--world", world, "--league", "CZE1", "--club", "CZEHVEZD", "--seasons", "17"},
       "--seasons must be 1..16"},
      {{"simulate", "--world", world, "--league", "CZE1", "--club", "CZEHVEZD", "--seed", "-1"},
       "--seed"},
      {{"simulate", "--world", world, "--league", "cze1", "--club", "CZEHVEZX"},
       "no club with the key \"CZEHVEZX\" in CZE1 (did you mean \"CZEHVEZD\"?)"},
      {{"simulate", "--world", world, "--league", "CZE3", "--club", "CZEHVEZD"},
       "no league with the key \"CZE3\""},
      {{"stats", "--world", world, "--league", "CZE1", "--seeds", "-1..3"},
       "--seeds must read A..B"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const ToolRun run = Duxtool(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The tool's own messages are English; the bytes of a data file never reach the terminal.
    for (const char* czech : {"chyba", "týmů", "Sezóna"}) {
      EXPECT_EQ(run.err.find(czech), std::string::npos) << run.err;
    }
  }
}

}  // namespace
}  // namespace dux::testing
