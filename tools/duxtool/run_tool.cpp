// Parsing duxtool's command line and turning every failure into a message and exit status 1.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/duxtool/close_match.h"
#include "tools/duxtool/commands.h"

namespace dux::tool {

int RunTool(CLI::App& app, int argc, const char* const* argv, ToolContext& ctx) {
  try {
    if (argc <= 1) {
      ctx.out << app.help();
      return kExitOk;
    }
    app.require_subcommand(1);
    const std::string first = argv[1];
    if (!first.empty() && first[0] != '-') {
      std::vector<std::string> names;
      for (const CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; }))
        names.push_back(sub->get_name());
      if (std::find(names.begin(), names.end(), first) == names.end()) {
        std::string list;
        for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
        ctx.err << "error: unknown command \"" << first << "\"" << DidYouMean(first, names)
                << "; the commands are " << list << '\n';
        return kExitFailure;
      }
    }
    app.parse(argc, argv);
    return ctx.status;
  } catch (const CLI::ParseError& e) {
    // --help is a "parse error" that exits with 0; every real one exits with 1.
    return app.exit(e, ctx.out, ctx.err) == 0 ? kExitOk : kExitFailure;
  } catch (const std::exception& e) {
    ctx.err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace dux::tool
