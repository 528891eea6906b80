// The national teams' fixed data in repre/: the countries with their team skills, the
// qualification pots, the candidate hosts, the qualification fixtures and the holders a career
// starts with; and the lookups by country code the rest of the game asks for.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "competitions/generic_team.h"
#include "model/game.h"

namespace dux {

// One country of repre/narodni.dux.
struct NationalTeamData {
  Text<3> kod;
  Text<40> nazev;
  GenericSkills skills;
  int AverageSkill() const {
    return (skills.brankar + skills.obrance + skills.zaloznik + skills.utocnik) / 4;
  }
};

// A pot of a qualification draw: its name (the file repre/<name>.dux) and its countries.
struct QualificationPot {
  std::string name;
  std::vector<Text<3>> countries;
};

// The holders and hosts a career starts with (repre/drzitele.dux).
struct TitleHolders {
  Text<3> mistrsveta;
  Text<3> mistrevropy;
  Text<3> hostitelms;
  Text<3> hostitelme;
};

inline constexpr const char* kNationalTeamsFile = "narodni.dux";
inline constexpr const char* kWorldCupPotsFile = "mskval.dux";
inline constexpr const char* kEuroPotsFile = "mekval.dux";
inline constexpr const char* kWorldCupHostsFile = "porms.dux";
inline constexpr const char* kEuroHostsFile = "porme.dux";
inline constexpr const char* kQualificationFixturesFile = "loskval.dux";
inline constexpr const char* kTitleHoldersFile = "drzitele.dux";
inline constexpr int kQualificationMatchdays = 10;

// Every reader throws FileError for a missing or malformed file.
std::vector<NationalTeamData> ReadNationalTeams(const GamePaths& paths);
// The pots in file order, each with the countries of its pot file; their counts are multiples
// of six and the groups they fill are at most 16 (checked).
std::vector<QualificationPot> ReadQualificationPots(const GamePaths& paths, const char* file);
std::vector<Text<3>> ReadHostCandidates(const GamePaths& paths, const char* file);
// Per matchday three pairs of group places 1..6 (home, away).
using MatchdayPairs = std::vector<std::pair<int, int>>;
std::vector<MatchdayPairs> ReadQualificationFixtures(const GamePaths& paths);
TitleHolders ReadTitleHolders(const GamePaths& paths);
// The group fixtures of a tournament's group stages 1..3 from data/lmtabs.dux: two pairs of
// group places per stage.
std::vector<MatchdayPairs> ReadTournamentGroupFixtures(const GamePaths& paths);

// Reads every national data file a career needs and checks that the draws can be made: enough
// countries for ten friendlies, hosts to draw from, ten qualification matchdays. Throws
// FileError naming the file otherwise.
void CheckNationalData(const GamePaths& paths);

// The data of one country, or nothing.
std::optional<NationalTeamData> FindNationalTeam(const GamePaths& paths, const Text<3>& kod);

// Country code → its name from repre/narodni.dux (the code itself when the file lacks it);
// name → code (empty when none).
Text<40> CountryName(const Game& g, const Text<3>& kod);
Text<3> CountryCode(const Game& g, const Text<40>& nazev);

// Whether a league of that country is in the registry.
bool HasLoadedLeague(const Game& g, const Text<3>& kod);

// The national stadium of a country as text: its name for 'n', its capacity in digits for 'k'.
// The user's country answers with the national stadium the game keeps (its capacity grows with
// the clubs' building); other countries from repre/zeme.dux.
std::string CountryInfo(const Game& g, const Text<3>& kod, char what);

}  // namespace dux
