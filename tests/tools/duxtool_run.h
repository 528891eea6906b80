// Runs duxtool's command line in the test process, on strings instead of the standard streams.
#pragma once

#include <CLI/CLI.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/duxtool/commands.h"

namespace dux::testing {

struct ToolRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Builds the command line as duxtool's main() does and runs it with `args` (without the program
// name) and `input` on standard input.
inline ToolRun RunDuxtool(std::vector<std::string> args, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  tool::ToolContext ctx{in, out, err};
  CLI::App app{"test", "duxtool"};
  tool::RegisterTextCommand(app, ctx);
  tool::RegisterClubsCommand(app, ctx);
  tool::RegisterLeagueCommand(app, ctx);
  args.insert(args.begin(), "duxtool");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  ToolRun run;
  run.status = tool::RunTool(app, static_cast<int>(argv.size()), argv.data(), ctx);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace dux::testing
