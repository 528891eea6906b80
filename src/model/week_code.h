// The week codes of the season schedule, and the code of a week held in the game state.
#pragma once

#include "model/text.h"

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

// The code of `tyden` or `dalsityden`; '\0' for a week without one.
inline char WeekCode(const Text<1>& week) {
  return week.empty() ? '\0' : week.raw()[0];
}

}  // namespace dux
