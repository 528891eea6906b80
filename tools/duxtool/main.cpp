// duxtool: the command line over the game's data files.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "model/heap_reuse.h"
#include "tools/duxtool/commands.h"
#include "version.h"

int main(int argc, char** argv) {
  dux::ReuseLargeBlocks();
  CLI::App app{"The command line over DUX's data files", "duxtool"};
  app.set_version_flag("--version", std::string("duxtool ") + dux::kVersion);
  // The commands' callbacks write through these streams and leave their exit code in ctx.status.
  dux::tool::ToolContext ctx{std::cin, std::cout, std::cerr};
  // Registering only adds subcommands and their options; nothing runs until RunTool hands argv to
  // CLI11, which calls the chosen subcommand's callback after parsing.
  dux::tool::RegisterTextCommand(app, ctx);
  dux::tool::RegisterClubsCommand(app, ctx);
  dux::tool::RegisterLeagueCommand(app, ctx);
  dux::tool::RegisterNewGameCommand(app, ctx);
  dux::tool::RegisterWorldCommand(app, ctx);
  dux::tool::RegisterArchiveCommand(app, ctx);
  dux::tool::RegisterMatchCommand(app, ctx);
  dux::tool::RegisterSimulateCommand(app, ctx);
  dux::tool::RegisterStatsCommand(app, ctx);
  dux::tool::RegisterSaveCheckCommand(app, ctx);
  dux::tool::RegisterReplayBugCommand(app, ctx);
  dux::tool::RegisterOddsCommands(app, ctx);
  return dux::tool::RunTool(app, argc, argv, ctx);
}
