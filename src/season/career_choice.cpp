// Reading the world for the new-career window.
#include "season/career_choice.h"

#include <algorithm>

#include "model/club_file.h"
#include "model/file_error.h"
#include "model/league_definition_file.h"
#include "model/scenario_file.h"
#include "model/season_data_files.h"
#include "model/squad.h"

namespace dux {

// The result is returned only after every league has been read, so a throw from any file leaves
// the caller with no partial world. Leagues keep the order of the league list.
std::vector<ChoiceLeague> ReadWorldChoice(const GamePaths& paths) {
  std::vector<ChoiceLeague> world;
  for (const Text<4>& key : ReadLeagueList(paths.ligy(kLeagueListFile))) {
    const Tliga definition = ReadLeagueDefinitionFile(paths.ligy(LeagueDefinitionFileName(key)));
    ChoiceLeague league;
    league.klic = key;
    league.nazev = definition.nazevligy.str();
    league.zeme = definition.zeme.str();
    league.uroven = definition.uroven;
    // Each league's clubs file is named by its key followed by "tymy.dux" in the leagues folder.
    const auto clubs_path = paths.ligy(std::string(key.raw()) + "tymy.dux");
    const std::vector<Ttym> clubs = ReadClubFile(clubs_path);
    // A league whose file lacks clubs could never start a career: the window would wait for a
    // club that cannot be chosen.
    if (static_cast<int>(clubs.size()) != definition.pocettymu) {
      throw FileError(clubs_path, "holds " + std::to_string(clubs.size()) +
                                      " clubs, the league has " +
                                      std::to_string(definition.pocettymu));
    }
    // A club's strength for the window comes from AverageStrength on the club as read.
    for (const Ttym& club : clubs) {
      league.kluby.push_back(
          {club.kod, club.nazev.str(), club.stadion.str(), club.kapacita, AverageStrength(club)});
    }
    world.push_back(std::move(league));
  }
  return world;
}

// The first pass prefers a first-level league whose country code is "CZE"; the second takes any
// league with clubs. The club index is always 0 when a league is found.
std::pair<int, int> DefaultChoice(const std::vector<ChoiceLeague>& world) {
  for (size_t l = 0; l < world.size(); ++l) {
    if (world[l].zeme == "CZE" && world[l].uroven == 1 && !world[l].kluby.empty())
      return {static_cast<int>(l), 0};
  }
  for (size_t l = 0; l < world.size(); ++l) {
    if (!world[l].kluby.empty()) return {static_cast<int>(l), 0};
  }
  return {-1, -1};
}

std::vector<ChoiceScenario> ReadScenarioChoice(const Game& g) {
  std::vector<ChoiceScenario> choice;
  const std::filesystem::path file = g.paths.data(kScenarioFile);
  std::error_code ec;
  // A missing file gives an empty list rather than an error; an error while checking existence is
  // held in `ec` and also gives an empty list.
  if (!std::filesystem::exists(file, ec)) return choice;
  const std::vector<std::string> completed = CompletedScenarios(g);
  for (ScenarioDefinition& d : ReadScenarioFile(file)) {
    const std::string key(d.scenar.klic.raw());
    // Completion is matched by the scenario key as a string, one linear search per scenario.
    const bool done = std::find(completed.begin(), completed.end(), key) != completed.end();
    choice.push_back({std::move(d), done});
  }
  return choice;
}

std::pair<int, int> ScenarioPlace(const std::vector<ChoiceLeague>& world,
                                  const ScenarioDefinition& scenario) {
  for (size_t l = 0; l < world.size(); ++l) {
    if (!(world[l].klic == scenario.liga)) continue;
    for (size_t c = 0; c < world[l].kluby.size(); ++c) {
      // The first club of the matching league with the scenario's club code wins. When the league
      // is absent, or lacks the club, the search goes on to the end.
      if (world[l].kluby[c].kod == scenario.klub) return {static_cast<int>(l), static_cast<int>(c)};
    }
  }
  return {-1, -1};
}

}  // namespace dux
