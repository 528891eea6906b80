// The keys that name a competition to the cup view (`pohledklic`, as the save stores it), the
// fixtures view, the match details and the news.
#pragma once

namespace dux {

inline constexpr const char* kNationalCupKey = "np";
inline constexpr const char* kSuperCupKey = "sp";
inline constexpr const char* kDuxCupKey = "pdux";
inline constexpr const char* kChampionsLeagueKey = "lm";
inline constexpr const char* kUefaCupKey = "pu";
inline constexpr const char* kTournamentKey = "rt";
inline constexpr const char* kFriendliesKey = "prat";
// The national team's matches, in the fixtures view and the match details.
inline constexpr const char* kNationalMatchesKey = "repr";

// A stored match of a cup opened in the match details names its cup by these.
inline constexpr const char* kNationalCupDetailsKey = "pohn";
inline constexpr const char* kSuperCupDetailsKey = "pohs";
inline constexpr const char* kChampionsLeagueDetailsKey = "pohc";
inline constexpr const char* kUefaCupDetailsKey = "pohu";
inline constexpr const char* kTournamentDetailsKey = "pohr";

}  // namespace dux
