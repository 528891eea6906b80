// The season schedule `output\rozpis.dux`: one text per week, its first character the week code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dux {

// Week codes of the schedule; "k" and "m" exist only in memory.
inline constexpr char kWeekLeague = 'l';
inline constexpr char kWeekOptionalLeague = '*';
inline constexpr char kWeekFriendly = 'p';
inline constexpr char kWeekChampionsLeague = 'c';
inline constexpr char kWeekUefaCup = 'u';
inline constexpr char kWeekNationalCup = 'n';
inline constexpr char kWeekNationalTeam = 'r';
inline constexpr char kWeekSuperCup = 's';
inline constexpr char kWeekDuxCup = 'o';
inline constexpr char kWeekSeasonEnd = 'k';
inline constexpr char kWeekTournament = 'm';

// The entries in calendar order (UTF-8). Throws FileError for a missing file, a count that does
// not fit it, or an entry without a code.
std::vector<std::string> ReadSchedule(const std::filesystem::path& path);
void WriteSchedule(const std::filesystem::path& path, const std::vector<std::string>& weeks);

}  // namespace dux
