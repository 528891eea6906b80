// Checking a new career's league and club keys against the generated world.
#include "tools/duxtool/career_keys.h"

#include <iostream>
#include <vector>

#include "model/club_file.h"
#include "model/file_error.h"
#include "model/season_data_files.h"
#include "tools/duxtool/close_match.h"

namespace dux::tool {

// Returns true with the keys untouched when the league list cannot be read. The league loop does
// not stop at a match, so when two keys differ only in case the last one listed is taken; the club
// search takes the first.
bool ResolveCareerKeys(const std::filesystem::path& world, std::string& league, std::string& club,
                       std::ostream& err) {
  std::vector<std::string> leagues;
  try {
    for (const auto& key : ReadLeagueList(world / "ligy" / kLeagueListFile))
      leagues.emplace_back(key.raw());
  } catch (const FileError&) {
    return true;
  }
  bool found = false;
  for (const std::string& key : leagues) {
    if (UpperKey(key) == UpperKey(league)) {
      league = key;
      found = true;
    }
  }
  if (!found) {
    err << "error: no league with the key \"" << league << "\"" << DidYouMean(league, leagues)
        << "; the leagues are";
    for (const std::string& key : leagues) err << ' ' << key;
    err << '\n';
    return false;
  }
  std::vector<std::string> clubs;
  try {
    // The club file is named from the league key in the world's spelling, set above, e.g. CZE1
    // gives ligy/CZE1tymy.dux.
    for (const Ttym& c : ReadClubFile(world / "ligy" / (league + "tymy.dux")))
      clubs.push_back(c.kod.str());
  } catch (const FileError&) {
    return true;
  }
  for (const std::string& key : clubs) {
    if (UpperKey(key) == UpperKey(club)) {
      club = key;
      return true;
    }
  }
  err << "error: no club with the key \"" << club << "\" in " << league << DidYouMean(club, clubs)
      << " (duxtool world lists every club's key)\n";
  return false;
}

}  // namespace dux::tool
