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

// Exit status and everything the tool wrote to its two output streams during one run.
struct ToolRun {
  int status;
  std::string out, err;
};

// Registers every command that the shown cases use and runs the tool in process, with "duxtool"
// put in front as the program name.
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
  // The world folder of the game data; the club file of CZE1 serves as a file that is not a league
  // definition.
  const std::string world = DUX_GAMEDATA_DIR;
  const std::string club_file = world + "/ligy/CZE1tymy.dux";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Each case pairs a command line with a piece of text its error message must contain, so a case
  // may match only part of the message.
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
      // Bounds that keep a command from running until it is killed or from taking another value.
      {{"stats", "--world", world, "--league", "CZE1", "--seasons", "2000000000"},
       "--seasons must be 1..100"},
      {{"stats", "--world", world, "--league", "CZE1", "--seasons", "0"},
       "--seasons must be 1..100"},
      {{"stats", "--world", world, "--league", "CZE1", "--seeds", "1..18446744073709551615"},
       "--seeds A..B must have A <= B <= 1000000000000000"},
      {{"stats", "--world", world, "--league", "CZE1", "--seeds", "1..99999999999999999999"},
       "--seeds must read A..B"},
      {{"stats", "--world", world, "--league", "CZE1", "--seeds", "1..5000", "--seasons", "3"},
       "ask for more than 10000 seasons"},
      {{"stats", "--world", world, "--league", "CZE1", "--seeds", "5..4"}, "A <= B"},
      {{"new-game", "--world", world, "--league", "CZE1", "--club", "CZEHVEZD", "--seed",
        "99999999999999999999999"},
       "a seed is a whole number 0..18446744073709551615"},
      {{"simulate", "--world", world, "--league", "CZE1", "--club", "CZEHVEZD", "--seed", "1e3"},
       "a seed is a whole number"},
      {{"match", "--world", world, "--home", "CZEHVEZD", "--away", "CZEPERNI", "--seed", "+4"},
       "a seed is a whole number"},
      {{"simulate", "--world", world, "--load", "x.sav", "--league", "CZE1"},
       "--load continues a saved career"},
      {{"simulate", "--world", world, "--load", "x.sav", "--club", "CZEHVEZD"},
       "--load continues a saved career"},
      {{"simulate", "--world", world, "--load", "x.sav", "--realistic"},
       "--load continues a saved career"},
      {{"simulate", "--world", world, "--load", "x.sav", "--living-world"},
       "--load continues a saved career"},
      {{"stats", "--world", world, "--league", "CZE1", "--career"},
       "--league and --club name the user's club"},
      {{"stats", "--world", world, "--league", "CZE1", "--living-world"},
       "--club and --living-world go with --career"},
      {{"stats", "--world", world, "--league", "CZE1", "--club", "CZEHVEZD", "--career",
        "--seasons", "17"},
       "--seasons must be 1..16"},
      {{"league", world + "/ligy"}, "is a folder, not a league definition file"},
  };
  for (const Case& c : cases) {
    std::string line;
    // The whole command line is joined with spaces and shown in the trace of any failing
    // expectation.
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const ToolRun run = Duxtool(c.args);
    // Every case must fail with status 1.
    EXPECT_EQ(run.status, 1);
    // Nothing may reach standard output, so a refused run prints no partial result.
    EXPECT_EQ(run.out, "");
    // The message is searched for as a substring of the error stream, and the stream is printed
    // when the text is missing.
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The tool's own messages are English; the bytes of a data file never reach the terminal.
    for (const char* czech : {"chyba", "týmů", "Sezóna"}) {
      EXPECT_EQ(run.err.find(czech), std::string::npos) << run.err;
    }
  }
}

}  // namespace
}  // namespace dux::testing
