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
    out << "Liga: " << s.league << '\n' << "Klub: " << s.club << '\n' << "Sezóna: " << s.season;
    if (s.year != 0) out << " (" << s.year << "/" << s.year + 1 << ")";
    out << '\n'
        << "Týden: " << s.week << ", kolo ligy: " << s.round << '\n'
        << "Peníze: " << s.money << '\n'
        << "Stav generátoru a nastavení: " << (s.extended ? "ano" : "ne") << '\n'
        << "Soubory kariéry (" << s.files.size() << "):\n";
    for (const SaveSummary::Entry& e : s.files) out << "  " << e.name << '\t' << e.size << '\n';
    return kExitOk;
  } catch (const FileError& e) {
    err << "chyba: " << e.what() << '\n';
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
