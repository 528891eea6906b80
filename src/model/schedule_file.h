// The season schedule `output\rozpis.dux`: one text per week, its first character the week code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/week_code.h"

namespace dux {

// Each half of the calendar holds 13 league weeks and a block of 10 optional ("*") weeks, which
// a league whose half-season has more than 13 rounds plays as league weeks.
inline constexpr int kFixedLeagueWeeksPerHalf = 13;
inline constexpr int kOptionalLeagueWeeksPerHalf = 10;

// The entries in calendar order (UTF-8). Throws FileError for a missing file, a count that does
// not fit it, or an entry without a code.
std::vector<std::string> ReadSchedule(const std::filesystem::path& path);
void WriteSchedule(const std::filesystem::path& path, const std::vector<std::string>& weeks);

}  // namespace dux
