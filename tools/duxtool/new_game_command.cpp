// duxtool new-game: starts a career in the generated world.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "frontend/headless_frontend.h"
#include "model/file_error.h"
#include "model/game.h"
#include "model/squad.h"
#include "season/new_career.h"
#include "tools/duxtool/career_keys.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/seed_option.h"
#include "tools/duxtool/world_commands.h"

namespace dux::tool {

// Finds the game's data from the running executable's path through /proc/self/exe; when that link
// cannot be read or neither candidate holds a ligy folder, the current directory is used.
std::filesystem::path DefaultWorld() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // The build tree's (build/tools/duxtool/duxtool beside build/gamedata), then an installed
    // copy's, where the game's data lies under share/ beside bin/.
    const auto dir = exe.parent_path();
    // E.g. build/tools/duxtool/duxtool tries build/gamedata first; DUX_INSTALLED_GAMEDATA is
    // joined to the executable's folder and normalized.
    for (const std::filesystem::path& beside :
         {dir.parent_path().parent_path() / "gamedata",
          (dir / DUX_INSTALLED_GAMEDATA).lexically_normal()}) {
      // The error_code overload makes an unreadable candidate fail the test instead of throwing.
      if (std::filesystem::is_directory(beside / "ligy", ec)) return beside;
    }
  }
  return ".";
}

int StartNewGame(const NewGameOptions& o, std::ostream& out, std::ostream& err) {
  // A league key may hold at most 4 bytes and a club key 8, the sizes of the Text<4> and Text<8>
  // that NewCareer is given.
  if (o.league.empty() || o.league.size() > 4) {
    err << "error: \"" << o.league << "\" is not a league key\n";
    return kExitFailure;
  }
  if (o.club.empty() || o.club.size() > 8) {
    err << "error: \"" << o.club << "\" is not a club key\n";
    return kExitFailure;
  }
  const std::filesystem::path world = o.world.empty() ? DefaultWorld() : o.world;
  std::string league = o.league;
  std::string club_key = o.club;
  // ResolveCareerKeys may rewrite both keys and prints its own error when it fails.
  if (!ResolveCareerKeys(world, league, club_key, err)) return kExitFailure;
  try {
    HeadlessFrontend ui;  // the national cup's draw tells the user his opponent
    auto g = NewGame();
    g->paths = GamePaths(world, o.game);
    g->frontend = &ui;
    NewCareer(*g, Text<4>::FromRaw(league), Text<8>::FromRaw(club_key), o.seed);
    const Ttym& club = g->tymy[g->vastym];
    out << "New career: " << club.nazev.str() << " (" << g->aktliga.nazevligy.str() << ")\n"
        << "Career folder: " << g->paths.output().string() << '\n'
        << "Leagues: " << int{g->pocetlig} << ", clubs in the league: " << int{g->aktliga.pocettymu}
        << ", rounds: " << LeagueRounds(g->aktliga) << '\n'
        << "Expected place: " << int{club.cilporadi} << ", money: " << club.penize
        << ", players: " << PlayerCount(club) << '\n'
        << "Round 1:\n";
    // Round 1 has pocettymu / 2 pairings, e.g. 16 clubs give 8; rozlosovani is indexed from 1 by
    // round and then by pairing.
    for (int m = 1; m <= g->aktliga.pocettymu / 2; ++m) {
      const Tdvojice& d = g->rozlosovani[1][m];
      out << "  " << g->tymy[d.domaci].nazev.str() << " - " << g->tymy[d.hoste].nazev.str() << '\n';
    }
    return kExitOk;
  } catch (const NewCareerError& e) {
    err << "error: " << e.what() << '\n';
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
  } catch (const std::filesystem::filesystem_error& e) {
    err << "error: " << e.what() << '\n';
  }
  return kExitFailure;
}

// Only --league and --club are required; the other options keep the defaults NewGameOptions gives
// them.
void RegisterNewGameCommand(CLI::App& app, ToolContext& ctx) {
  auto o = std::make_shared<NewGameOptions>();  // kept alive by the callback
  CLI::App* cmd = app.add_subcommand(
      "new-game", "Start a career: write the output folder for a league and a club");
  cmd->add_option("--league", o->league, "Key of the league, e.g. CZE1")->required();
  cmd->add_option("--club", o->club, "Key of a club of that league")->required();
  cmd->add_option("--seed", o->seed, "Seed of the random generator")->check(SeedText());
  cmd->add_option("--game", o->game, "Folder of the career (output is written below it)");
  cmd->add_option("--world", o->world, "Root of the generated world (data and ligy below it)");
  cmd->callback([&ctx, o] { ctx.status = StartNewGame(*o, ctx.out, ctx.err); });
}

}  // namespace dux::tool
