// The scenarios a career can be played as (data/scseznam.dux): each with the league and club it
// starts at and its record as a career takes it over.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/scenario.h"

namespace dux {

inline constexpr const char* kScenarioFile = "scseznam.dux";
// A scenario is known across careers by the first characters of its key.
inline constexpr int kScenarioKeyLength = 10;

struct ScenarioDefinition {
  Text<4> liga;  // the league the career starts in
  Text<8> klub;  // the club it starts at
  // Everything but the goals' `splnen` (false) and `aktivni` (true once a career takes it).
  Tscenar scenar;
};

// Header, count, then per scenario: key, name, league, club, job offers allowed (0/1), going on
// allowed (0/1), the count and texts of the story, the count and texts of its supplement, the
// count of goals and per goal kind, relation, value, name, first season, last season, group.
std::string ScenarioFileBytes(const std::vector<ScenarioDefinition>& scenarios);

// Every scenario of the file. A file that is cut off, has counts out of range, a goal whose
// seasons are not 1 ≤ first ≤ last, or a key that is not letters, digits and "_" throws
// FileError: a scenario that cannot be played as written is never offered. A last season beyond
// the career's end counts as its last season, so every goal can still fail.
std::vector<ScenarioDefinition> ReadScenarioFile(const std::filesystem::path& path);

// True for a key of 1..10 characters of a-z, 0-9 and "_": it names pictures and list entries.
bool ValidScenarioKey(std::string_view key);

// The completed-scenario list (data/scid.dux of the seed; kept in the career root, which is
// writable where an installed game's data are not): the keys in order.
std::filesystem::path CompletedScenarioFile(const Game& g);
std::vector<std::string> CompletedScenarios(const Game& g);

}  // namespace dux
