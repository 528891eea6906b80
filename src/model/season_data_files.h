// Small fixed data files of the season set-up: the national cup definition (C `pohar.dux`), the
// neutral venues (`data\stadiony.dux`) and the list of the world's leagues (`ligy\seznam.dux`).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/records.h"

namespace dux {

// One block of the national cup definition: the clubs of a round, given as (league or file code,
// number of clubs) pairs. A code of a loaded league takes the first clubs of its registry list;
// any other code names a lower-division file "output\" + code + ".dux".
struct CupEntrantGroup {
  std::string code;
  int count = 0;
};
struct CupBlock {
  int clubs = 0;
  std::vector<CupEntrantGroup> groups;
};
struct CupDefinition {
  CupBlock round1;
  CupBlock round2;
};

inline constexpr int kCupBlockSize = 64;

std::string CupDefinitionFileName(std::string_view country);
void WriteCupDefinition(const std::filesystem::path& path, const CupDefinition& cup);
// Stops a block at "end", at the block's size and at the end of the file.
CupDefinition ReadCupDefinition(const std::filesystem::path& path);
// Throws FileError (naming `path`) unless the cup's first round lists its clubs and sends enough
// of them on to give the second round its 32 clubs.
void CheckCupDefinition(const std::filesystem::path& path, const CupDefinition& cup);

inline constexpr const char* kNeutralVenuesFile = "stadiony.dux";

struct Venue {
  std::string name;  // Windows-1250
  int32_t capacity = 0;
};
void WriteNeutralVenues(const std::filesystem::path& path, const std::vector<Venue>& venues);
std::vector<Venue> ReadNeutralVenues(const std::filesystem::path& path);
// Throws FileError (naming `path`) unless the venues can host the super cup and both finals: the
// draws repeat until they find a large stadium and two different ones.
void CheckNeutralVenues(const std::filesystem::path& path, const std::vector<Venue>& venues);

// The leagues of the world in registry order.
inline constexpr const char* kLeagueListFile = "seznam.dux";
void WriteLeagueList(const std::filesystem::path& path, const std::vector<Text<4>>& keys);
// Throws FileError for a key unfit for a file name, more leagues than the registry holds, or none.
std::vector<Text<4>> ReadLeagueList(const std::filesystem::path& path);

// The files a new career copies from the fixed world into `output`, besides the per-league and
// per-country files: the season calendar, the European places and the foreign clubs.
inline constexpr const char* kCalendarFile = "rozpis.dux";
inline constexpr const char* kEuropeanPlacesFile = "pohary.dux";
inline constexpr const char* kForeignClubsFile = "evropa.dux";
// The setting "Živý svět": each listed league's mean skill in tenths, and the European places of
// the countries whose real entry differs from kEuropeanPlacesFile's (season/living_world_start.h).
inline constexpr const char* kLivingWorldFile = "zivysvet.dux";
inline constexpr const char* kChoiceFile = "vyblig.dux";

}  // namespace dux
