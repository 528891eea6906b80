// duxtool save-check: what a saved game holds, or why it cannot be loaded.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "engine/names.h"
#include "model/bug_report.h"
#include "model/save_game.h"
#include "model/season_snapshot.h"
#include "tools/duxtool/commands.h"

namespace dux::tool {

// Reads up to 64 bytes to recognise a season snapshot or a bug report, pulls the save image out of
// either, then summarises that image. A plain file goes to CheckSave directly. Only FileError is
// turned into a message and failure.
int CheckSaveFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  try {
    // A season snapshot and a bug report hold a save: it is checked as any save is.
    std::string head;
    {
      // If the file cannot be opened or is shorter than 64 bytes, gcount() is smaller. head
      // shrinks to what was read, possibly nothing, and the file then falls through to CheckSave.
      std::ifstream in(file, std::ios::binary);
      head.resize(64);
      in.read(head.data(), static_cast<std::streamsize>(head.size()));
      head.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    }
    std::string image;
    if (LooksPacked(kSnapshotKind, head)) {
      SnapshotInfo info;
      image = ReadSnapshotSave(file, &info);
      out << "Season snapshot: the first week of season " << info.season << '\n';
      std::string squad;
      for (const Thrac& p : SnapshotSquad(file))
        squad += (squad.empty() ? "" : ", ") + FullName(p.jmeno);
      out << "Squad: " << squad << '\n';
    } else if (LooksPacked(kBugReportKind, head)) {
      const BugReport report = ReadBugReport(file);
      image = report.save;
      out << "Bug report\n"
          << report.version
          << "Season snapshot: " << (report.snapshot.empty() ? "none" : "included") << '\n';
    }
    // An empty image means neither packed kind matched, so the file itself is checked as a plain
    // save.
    const SaveSummary s = image.empty() ? CheckSave(file) : CheckSaveImage(image, file);
    out << "League: " << s.league << '\n' << "Club: " << s.club << '\n' << "Season: " << s.season;
    // A year of 0 prints no span; otherwise 2003 prints as " (2003/2004)".
    if (s.year != 0) out << " (" << s.year << "/" << s.year + 1 << ")";
    out << '\n'
        << "Week: " << s.week << ", league round: " << s.round << '\n'
        << "Money: " << s.money << '\n'
        << "Generator state and settings: " << (s.extended ? "yes" : "no") << '\n'
        << "Career files (" << s.files.size() << "):\n";
    // Each career file prints as its name and size, separated by a tab.
    for (const SaveSummary::Entry& e : s.files) out << "  " << e.name << '\t' << e.size << '\n';
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

// The path lives in a shared_ptr captured by the callback, which writes the command's exit status
// into ctx.status.
void RegisterSaveCheckCommand(CLI::App& app, ToolContext& ctx) {
  auto file = std::make_shared<std::string>();
  CLI::App* cmd = app.add_subcommand(
      "save-check", "Check a saved game, season snapshot or bug report and print what it holds");
  cmd->add_option("file", *file, "The saved game, season snapshot or bug report")->required();
  cmd->callback([&ctx, file] { ctx.status = CheckSaveFile(*file, ctx.out, ctx.err); });
}

}  // namespace dux::tool
