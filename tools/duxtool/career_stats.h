// duxtool stats --career: whole careers played headless for a range of seeds, and how the world
// looks season by season: the tables, the champions, the players' ages and skills, the market
// and Europe, beside the real figures where they are known.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace dux {
struct Game;
}

namespace dux::tool {

struct CareerStatsOptions {
  std::string league;
  std::string club;
  int seasons = 16;
  uint64_t first_seed = 1;
  uint64_t last_seed = 1;
  bool realistic = false;     // "Realistické výsledky"
  bool living_world = false;  // "Živý svět"
  bool automatic = false;     // the automatic mode: only league rounds
  bool json = false;
  std::filesystem::path world;  // the generated world; empty = the one beside duxtool
};

// One league at one season's end.
struct LeagueSeasonFigures {
  bool played = false;  // its clubs have a table (the user's league; every league when alive)
  double champion_ppg = 0, median_ppg = 0, last_ppg = 0, spread_ppg = 0;
  int players = 0;
  double mean_skill = 0;
  double mean_age = 0;
  std::vector<int> ages;    // players by age band (AgeBandLabel)
  double transfers_in = 0;  // deals of the season into the league's clubs, a club
};

// The world at one season's end.
struct SeasonFigures {
  std::string user_league;
  std::map<std::string, LeagueSeasonFigures> leagues;
  std::vector<double> skill_by_band;  // the world's mean skill of each age band
  std::vector<int> players_by_band;
  std::string champions_league_country;  // empty when no final was played
  // The user's league's home league matches by the size of the ground (GroundBand): the crowds'
  // share of the seats, summed, the matches and the sold-out matches.
  std::vector<double> fill_by_ground;
  std::vector<int> matches_by_ground, sold_out_by_ground;
  // The cash of the user's league's computer clubs at the season's end, least first, and the
  // user's.
  std::vector<int64_t> balances;
  int64_t user_balance = 0;
  // The country of the user's league, and whether a club of it played the Champions League's
  // groups; groups_drawn is false when the season had none (the automatic mode plays no Europe).
  std::string user_country;
  bool groups_drawn = false;
  bool user_country_in_groups = false;
};

// The ground bands of the report: under 10 000 seats, to 25 000, to 50 000, 50 000 and more.
int GroundBand(int capacity);
std::string GroundBandLabel(int band);
inline constexpr int kGroundBands = 4;

// The age bands of the report: 17-20, 21-23, 24-26, 27-29, 30-32, 33-35, 36+.
int AgeBand(int age);
std::string AgeBandLabel(int band);
inline constexpr int kAgeBands = 7;

// The figures of the world as it stands (before the season's change).
SeasonFigures WorldFigures(const Game& g);

// The command: every seed's career, then the report on `out`; progress on `err`.
int PrintCareerStats(const CareerStatsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace dux::tool
