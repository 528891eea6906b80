// Figures of real football that `duxtool stats` prints beside the game's: rounded averages of
// recent seasons, to be checked against and replaced by better counts when someone makes them. A
// figure nobody has counted for a league is left out (NaN) rather than guessed. Where they came
// from:
//  - goals per match of each league: the leagues' published season totals (goals / matches);
//  - the Czech league's results and table: its seasons 2021/22 to 2025/26;
//  - yellow cards per side (ENG, ESP) and by venue, shots and shots on target a side: the match
//    statistics that the top five leagues publish for every match;
//  - the shape of the scores (0-0, seven goals or more, the first-half share of goals): the
//    results of the top five leagues together;
//  - cups: the national cups of England, Germany, Spain and Italy (ties of sides a division apart,
//    matches beyond 90 minutes) and the European cups' knock-out ties.
// A league's own figures (goals, the home-win share, yellow cards a side) are also the targets its
// country's leagues play toward under the realistic results: assets/world/character.json holds the
// same numbers, and a test keeps the two alike.
#pragma once

#include <limits>
#include <string_view>

namespace dux::tool {

inline constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// One league's own figures.
struct RealLeague {
  std::string_view key;
  double goals_per_match;
  double home_wins, draws, away_wins;  // percent of the matches
  double yellow_per_side;
};

inline constexpr RealLeague kRealLeagues[] = {
    {"CZE1", 2.70, 44.9, 23.9, 31.2, kUnknown},
    {"ENG1", 2.93, kUnknown, kUnknown, kUnknown, 1.90},
    {"GER1", 3.18, kUnknown, kUnknown, kUnknown, kUnknown},
    {"ESP1", 2.60, kUnknown, kUnknown, kUnknown, 2.38},
    {"ITA1", 2.60, kUnknown, kUnknown, kUnknown, kUnknown},
};

// Figures of the top first leagues together, for every league that has none of its own.
struct RealShape {
  double nil_nil_low, nil_nil_high;        // percent of the matches
  double seven_or_more;                    // percent of the matches with seven goals or more
  double first_half_low, first_half_high;  // percent of the goals scored before half-time
  double shots_per_side, on_target_per_side;
  double yellow_home, yellow_away;    // per side
  double cup_lower_division_through;  // percent of ties a side of the division below wins, at most
  double cup_beyond_90;               // percent of national cup matches
  double europe_extra_time;           // percent of European knock-out ties
};

inline constexpr RealShape kRealShape{6, 8, 2.5, 44, 45, 12.6, 4.4, 1.96, 2.22, 25, 17, 18};

// Seasons 2011/12 to 2024/25 (the 14 seasons of the finals' figure) in which a club of the country
// played the Champions League's group stage (its league phase in 2024/25): the Czech league's
// Plzeň 2011, 2013, 2018, 2022, Slavia 2019 and Sparta 2024; the big five every season.
struct RealGroupStage {
  std::string_view country;
  int seasons, of;
};

inline constexpr RealGroupStage kRealGroupStage[] = {
    {"CZE", 6, 14},  {"ENG", 14, 14}, {"ESP", 14, 14},
    {"GER", 14, 14}, {"ITA", 14, 14}, {"FRA", 14, 14},
};

inline const RealGroupStage* FindRealGroupStage(std::string_view country) {
  for (const RealGroupStage& r : kRealGroupStage) {
    if (r.country == country) return &r;
  }
  return nullptr;
}

// The real league of that key, nullptr when the table has none.
inline const RealLeague* FindRealLeague(std::string_view key) {
  for (const RealLeague& r : kRealLeagues) {
    if (r.key == key) return &r;
  }
  return nullptr;
}

}  // namespace dux::tool
