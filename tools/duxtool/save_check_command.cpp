// duxtool save-check: what a saved game holds, or why it cannot be loaded.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "model/save_game.h"
#include "tools/duxtool/commands.h"

namespace dux::tool {

int CheckSaveFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  try {
    const SaveSummary s = CheckSave(file);
    out << "League: " << s.league << '\n' << "Club: " << s.club << '\n' << "Season: " << s.season;
    if (s.year != 0) out << " (" << s.year << "/" << s.year + 1 << ")";
    out << '\n'
        << "Week: " << s.week << ", league round: " << s.round << '\n'
        << "Money: " << s.money << '\n'
        << "Generator state and settings: " << (s.extended ? "yes" : "no") << '\n'
        << "Career files (" << s.files.size() << "):\n";
    for (const SaveSummary::Entry& e : s.files) out << "  " << e.name << '\t' << e.size << '\n';
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

void RegisterSaveCheckCommand(CLI::App& app, ToolContext& ctx) {
  auto file = std::make_shared<std::string>();
  CLI::App* cmd = app.add_subcommand("save-check", "Check a saved game and print what it holds");
  cmd->add_option("file", *file, "The saved game")->required();
  cmd->callback([&ctx, file] { ctx.status = CheckSaveFile(*file, ctx.out, ctx.err); });
}

}  // namespace dux::tool
