// duxtool match: one match, or many, between two clubs of the generated world.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace dux::tool {

struct MatchOptions {
  std::filesystem::path
      world;         // the generated world (data and ligy below it); empty: beside duxtool
  std::string home;  // club keys
  std::string away;
  std::string code = "l";  // the competition's week code
  int round = 10;          // league round, cup round or tournament stage
  std::string first_leg;   // a second leg: the first leg's score, its home goals first
  bool watch = false;      // played as watched, with the whole commentary
  bool realistic = false;  // the career's "Realistické výsledky" setting
  uint64_t seed = 1;
  int repeat = 0;  // 0: one match in full; N: N matches and a summary
  // A match kept in this saved game played again instead: the one at `index` (1 the oldest
  // kept, 0 the newest), checked against the result it had.
  std::filesystem::path replay;
  int index = 0;
  bool list = false;  // with `replay`: list the kept matches instead
};

// Plays as the options say and prints the result; a missing club or world is an error.
int PlayMatches(const MatchOptions& options, std::ostream& out, std::ostream& err);

}  // namespace dux::tool
