// The choice of a new career: the registry's leagues with their clubs as the generated world
// holds them, and the club a career starts with when nobody chooses.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/game_paths.h"
#include "model/records.h"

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

}  // namespace dux
