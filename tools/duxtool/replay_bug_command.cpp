// duxtool replay-bug: the last week of a bug report's career played again, match by match,
// against the results the report recorded.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "engine/kept_matches.h"
#include "frontend/headless_frontend.h"
#include "model/bug_report.h"
#include "model/game.h"
#include "model/save_game.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/world_commands.h"

namespace dux::tool {
namespace {

// Formats the recorded score as "home:away" from sides 1 and 2 of the match.
std::string Score(const Tzapas& z) {
  return std::to_string(z.strana[1].goly) + ":" + std::to_string(z.strana[2].goly);
}

}  // namespace

// Restores the report's save state into a fresh game, points it at the world, and replays the kept
// matches of its last week with a headless frontend. Each replayed score is compared against the
// recorded one. It exits with success only when every match replays the same; a FileError becomes
// a message and failure.
int ReplayBugReport(const std::filesystem::path& file, const std::filesystem::path& world,
                    std::ostream& out, std::ostream& err) {
  try {
    const BugReport report = ReadBugReport(file);
    // The version text is written as it stands, with no separator added here.
    out << report.version;
    auto g = NewGame();
    ReadSaveState(report.save, file, *g);
    g->paths = GamePaths(world.empty() ? DefaultWorld() : world);
    out << "Career: " << g->tymy[g->vastym].nazev.str() << ", season " << int{g->kariera.sezona}
        << ", week " << int{g->pozice} << '\n'
        << "Season snapshot: " << (report.snapshot.empty() ? "none" : "included") << '\n';
    HeadlessFrontend frontend;
    const std::vector<KeptMatchReplay> replays = ReplayLastWeek(*g, &frontend);
    // A report with no kept matches cannot be compared, so it is treated as failure rather than as
    // a match.
    if (replays.empty()) {
      err << "error: " << file.string() << " keeps no match of its last week to play again\n";
      return kExitFailure;
    }
    bool all_same = true;
    // Safe to take front() only because the empty case returned above; the header shows the first
    // record's season and week.
    const MatchReplayRecord& first = *replays.front().record;
    out << "Last week: season " << int{first.sezona} << ", week " << int{first.pozice} << " ("
        << first.tyden.str() << ")\n";
    for (const KeptMatchReplay& r : replays) {
      const Tzapas& z = r.record->po;
      out << "  " << z.strana[1].nazev.str() << " vs. " << z.strana[2].nazev.str() << "  recorded "
          << Score(z) << ", replayed " << Score(r.replayed) << "  "
          << (r.same ? "same" : "DIFFERENT") << '\n';
      // A single differing match is enough to make the whole command fail.
      all_same = all_same && r.same;
    }
    out << (all_same ? "The week replays as it was played.\n"
                     : "The week does not replay as it was played.\n");
    return all_same ? kExitOk : kExitFailure;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

// The strings live in shared_ptrs captured by the callback, so the fields CLI11 writes into stay
// valid after registration.
void RegisterReplayBugCommand(CLI::App& app, ToolContext& ctx) {
  auto file = std::make_shared<std::string>();
  auto world = std::make_shared<std::string>();
  CLI::App* cmd = app.add_subcommand(
      "replay-bug", "Play the last week of a bug report again and compare its results");
  cmd->add_option("file", *file, "The bug report (dux --bug-report)")->required();
  cmd->add_option("--world", *world, "Root of the generated world (default: beside duxtool)");
  cmd->callback(
      [&ctx, file, world] { ctx.status = ReplayBugReport(*file, *world, ctx.out, ctx.err); });
}

}  // namespace dux::tool
