// League definitions at the change of season: reading the user's league anew, and the services
// over the registry that job offers use.
#pragma once

#include <optional>
#include <string>

#include "model/game.h"

namespace dux {

// Fills `aktliga` from the definition file of the league with this key.
void ReadLeagueDefinition(Game& g, const Text<4>& klic);

// What the finished season means for club i of registry league L: "Postup", "Sestup",
// "Liga mistrů", "Pohár UEFA" or empty (a later rule wins), at most `length` characters.
std::string LeagueStatusLabel(const Game& g, int league, int club, int length);

struct RegistryClub {
  int league = 0;  // registry index
  int club = 0;    // index in that league's club list
};

// A club of another league of level t (12: the second league of a first-level country) from a
// window of places around place a of its final standings. Empty when no league fits.
std::optional<RegistryClub> PickClubNearPlace(Game& g, int place, int level);
// The same with a wider window reaching further down the table.
std::optional<RegistryClub> PickClubNearPlaceLow(Game& g, int place, int level);

// True when a league other than the current one fits level t, by the same rule as the picks.
bool LevelExistsElsewhere(const Game& g, int level);

}  // namespace dux
