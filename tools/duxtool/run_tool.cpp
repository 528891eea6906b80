// Parsing duxtool's command line and turning every failure into a message and exit status 1.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "tools/duxtool/commands.h"

namespace dux::tool {

int RunTool(CLI::App& app, int argc, const char* const* argv, ToolContext& ctx) {
  try {
    if (argc <= 1) {
      ctx.out << app.help();
      return kExitOk;
    }
    app.require_subcommand(1);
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
