// duxtool match: one match, or many, between two clubs of the generated world.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "model/records.h"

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
  // The home club plays as the user's club with these tactics (empty / 0: the user's defaults)
  // instead of drawing them as a computer club does.
  std::string home_style;
  int home_attack = 0;
};

struct WorldClub {
  Ttym club;
  std::string league;  // the key of the league whose club file holds it
  int league_size = 0;
};

// The club of the key (letter case ignored) among the league club files of the world. When there
// is none, `keys` holds every club key of the world so that the caller can name the closest.
bool FindWorldClub(const std::filesystem::path& world, const std::string& key, WorldClub& found,
                   std::vector<std::string>& keys);

// The two clubs of a match by their keys: false, with the error printed (the same club twice, or
// a key the world does not hold, with the closest key named), when they cannot play each other.
bool FindMatchClubs(const std::filesystem::path& world, const std::string& home_key,
                    const std::string& away_key, WorldClub& home, WorldClub& away,
                    std::ostream& err);

// Plays as the options say and prints the result; a missing club or world is an error.
int PlayMatches(const MatchOptions& options, std::ostream& out, std::ostream& err);

}  // namespace dux::tool
