// duxtool new-game and duxtool world: starting a career in the generated world, and a summary of
// that world a person can judge.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace dux::tool {

// The generated world beside duxtool (the build's gamedata folder, or an installed copy's under
// share/dux), or "." when there is none.
std::filesystem::path DefaultWorld();

struct NewGameOptions {
  std::string league;
  std::string club;
  uint64_t seed = 2001;
  std::filesystem::path game = ".";  // the career's folder: output is written below it
  std::filesystem::path world;       // the generated world; empty = DefaultWorld()
};

// Starts the career and prints what was set up. An unknown league or club, or a club of another
// league, is reported on `err` with kExitFailure.
int StartNewGame(const NewGameOptions& options, std::ostream& out, std::ostream& err);

// Leagues with their sizes and levels, skill averages by league and club, squad sizes, ages and
// positions.
int PrintWorld(const std::filesystem::path& world, std::ostream& out, std::ostream& err);

}  // namespace dux::tool
