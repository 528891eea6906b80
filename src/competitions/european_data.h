// The European competitions' data files: the clubs per round (data/epkola.dux), the group
// fixtures (data/lmtabs.dux), the countries' places (output/pohary.dux) and the foreign clubs
// (output/evropa.dux). Each reader checks what the competitions rely on, so that bad data stop
// the set-up before anything changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "competitions/generic_team.h"
#include "model/europe_records.h"
#include "model/game.h"

namespace dux {

inline constexpr const char* kEuropeanRoundsFile = "epkola.dux";
inline constexpr const char* kGroupFixturesFile = "lmtabs.dux";

// Clubs per round of both competitions, checked to fit together: every tie round has two legs
// of one size, the groups hold 32, each knock-out round holds the winners of the one before,
// and the UEFA cup's rounds make room for the clubs the Champions League passes on.
struct EuropeanRounds {
  Arr<int8_t, 1, kChampionsLeagueRounds> lm;
  Arr<int8_t, 1, kUefaCupRounds> pu;
};
EuropeanRounds ReadEuropeanRounds(const Game& g);

// How many clubs enter each Champions League stage (three qualifying rounds, the groups) and each
// UEFA cup stage (its first round, its second round) beside the winners of the round before.
std::array<int, 4> ChampionsLeagueEntries(const EuropeanRounds& r);
std::array<int, 2> UefaCupEntries(const EuropeanRounds& r);

// Group fixtures: for matchday d (1..6) the home and away positions of the group's two matches.
using GroupFixtures = std::array<std::array<int, 4>, 6>;
GroupFixtures ReadGroupFixtures(const Game& g);

// A country's places: the Champions League's four entry stages, the UEFA cup's two.
struct EuropeanCountry {
  Text<3> kod;
  std::array<int, 4> lm{};
  std::array<int, 2> pu{};
};
// Every country of output/pohary.dux in file order (strongest first). A file without any
// country is refused: the European cups would silently not take place.
std::vector<EuropeanCountry> ReadEuropeanCountries(const Game& g);
std::vector<EuropeanCountry> ReadEuropeanCountries(const std::filesystem::path& path);

struct ForeignClub {
  Text<3> zeme;
  Text<40> nazev;
  GenericSkills skills;
};
// Every club of output/evropa.dux in file order; a file without any club is refused.
std::vector<ForeignClub> ReadForeignClubs(const Game& g);
std::vector<ForeignClub> ReadForeignClubs(const std::filesystem::path& path);

}  // namespace dux
