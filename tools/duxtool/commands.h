// duxtool's subcommands: each registers itself on the command line and does its work through
// functions that take streams and return an exit status, so tests run them without a process.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "model/club_file.h"

namespace CLI {
class App;
}

namespace dux::tool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;

// The streams a run reads and writes, and the status it ends with. Registered commands keep a
// reference to it, so it must outlive the parse.
struct ToolContext {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  int status = kExitOk;
};

// Parses the command line and runs the chosen subcommand. No arguments print the help; a bad
// argument or any failure reports to `err` and gives kExitFailure, never an exception.
int RunTool(CLI::App& app, int argc, const char* const* argv, ToolContext& ctx);

// One registration function per subcommand; main() calls each of them.
void RegisterTextCommand(CLI::App& app, ToolContext& ctx);
void RegisterClubsCommand(CLI::App& app, ToolContext& ctx);
void RegisterLeagueCommand(CLI::App& app, ToolContext& ctx);
void RegisterNewGameCommand(CLI::App& app, ToolContext& ctx);
void RegisterWorldCommand(CLI::App& app, ToolContext& ctx);
void RegisterArchiveCommand(CLI::App& app, ToolContext& ctx);
void RegisterMatchCommand(CLI::App& app, ToolContext& ctx);
void RegisterSimulateCommand(CLI::App& app, ToolContext& ctx);
void RegisterStatsCommand(CLI::App& app, ToolContext& ctx);
void RegisterSaveCheckCommand(CLI::App& app, ToolContext& ctx);
void RegisterReplayBugCommand(CLI::App& app, ToolContext& ctx);
void RegisterOddsCommands(CLI::App& app, ToolContext& ctx);

// text encode: the UTF-8 text as the game stores it (length character and scrambled
// characters), raw bytes without a line break.
int EncodeText(std::string_view utf8, std::ostream& out, std::ostream& err);
// text decode: one encoded text from `in`, printed as UTF-8 with a line break.
int DecodeText(std::istream& in, std::ostream& out, std::ostream& err);

// clubs: the club file as a JSON array. With `count`, exactly that many clubs are read from
// the start, as a caller holding the league registry's count reads them.
int PrintClubs(const std::filesystem::path& file, std::optional<int> count, ClubFileMode mode,
               std::ostream& out, std::ostream& err);
// clubs --write: a club file from the JSON array on `in`, written atomically.
int WriteClubs(const std::filesystem::path& file, ClubFileMode mode, std::istream& in,
               std::ostream& err);

// save-check: the league, club, season, week, money and archived files of a save, or why it is
// damaged (status 1).
int CheckSaveFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

// replay-bug: the bug report's last week played again; status 1 when a match ends otherwise than
// recorded or the report is damaged.
int ReplayBugReport(const std::filesystem::path& file, const std::filesystem::path& world,
                    std::ostream& out, std::ostream& err);
// league: the league definition file as a JSON object.
int PrintLeague(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

}  // namespace dux::tool
