// The choice of a new career: the registry's leagues with their clubs as the generated world
// holds them, and the club a career starts with when nobody chooses.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/game.h"
#include "model/game_paths.h"
#include "model/records.h"
#include "model/scenario_file.h"

namespace dux {

struct ChoiceClub {
  Text<8> kod;
  std::string nazev;
  std::string stadion;
  int32_t kapacita = 0;
  int sila = 0;  // mean skill of the starting eleven
};

struct ChoiceLeague {
  Text<4> klic;
  std::string nazev;
  std::string zeme;
  int uroven = 0;
  std::vector<ChoiceClub> kluby;
};

// Every league of ligy/seznam.dux with its definition and its clubs. Throws FileError when a
// file of the world is missing or malformed.
std::vector<ChoiceLeague> ReadWorldChoice(const GamePaths& paths);

// (league, club) indexes, 0-based: the first club of the Czech first league, or the first club
// of the first league when there is none. {-1, -1} for an empty world.
std::pair<int, int> DefaultChoice(const std::vector<ChoiceLeague>& world);

// A scenario the new-career window offers, marked when it was completed on this installation.
struct ChoiceScenario {
  ScenarioDefinition definice;
  bool splnen = false;
};

// The world's scenarios (none when the world has no scenario file) with the completed ones
// marked from the list the game keeps in `g`'s career root. A malformed file throws FileError.
std::vector<ChoiceScenario> ReadScenarioChoice(const Game& g);

// The league and club indexes (0-based) of a scenario's club in the world, {-1, -1} when the
// world lacks it.
std::pair<int, int> ScenarioPlace(const std::vector<ChoiceLeague>& world,
                                  const ScenarioDefinition& scenario);

}  // namespace dux
