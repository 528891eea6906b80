// The modes of the line-up screen, as `sestavaklic` holds them and the save stores them.
#pragma once

namespace dux {

// The user's own club: he orders the squad, sells and lends.
inline constexpr const char* kLineupOwnClub = "vastym";
// The user's side in a watched match: only substitutions.
inline constexpr const char* kLineupMatch = "zapas";
// The other side of a watched match: looked at only.
inline constexpr const char* kLineupMatchOpponent = "zapasjiny";
// Another club of the user's league, looked at; it is also the beginning of the two modes below.
inline constexpr const char* kLineupLeagueClub = "jinytym";
// A club of the user's league opened from a table or the fixtures: written back afterwards.
inline constexpr const char* kLineupLeagueClubInPlace = "jinytymd";
// A club of another league, read from its file and valued at its level.
inline constexpr const char* kLineupOtherLeagueClub = "jinytymv";

}  // namespace dux
