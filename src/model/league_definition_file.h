// A league's definition file: one value per line, giving the fields of Tliga.
#pragma once

#include <filesystem>

#include "model/records.h"

namespace dux {

// Throws FileError when the file is missing, malformed, or defines a league the records cannot
// hold (more than 24 clubs, more than 46 rounds, a level outside 1..3, a key unfit for a file
// name), so a bad definition is refused before a career starts rather than in the middle of one.
Tliga ReadLeagueDefinitionFile(const std::filesystem::path& path);

// Whether a league fits the records that hold its season: 2..24 clubs, at most 46 rounds, the
// promoted and relegated clubs within the league, a level 1..3. A definition file is held to
// these bounds when it is read, and a saved league when it is loaded.
bool LeagueFitsRecords(const Tliga& liga);
void WriteLeagueDefinitionFile(const std::filesystem::path& path, const Tliga& liga);

// The file name of league K's definition: K + "info.dux".
std::string LeagueDefinitionFileName(const Text<4>& klic);

}  // namespace dux
