// duxtool stats: the balance report. Plays league seasons headless for a range of seeds and sets
// what the league's matches and tables show beside the ranges of real first leagues.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace dux::tool {

// Bounds of one report: a season takes about a second, so these already run for hours; the
// seeds stay small enough that seed * 1000 + season never overflows.
inline constexpr int kMaxStatsSeasons = 100;
inline constexpr uint64_t kMaxStatsRuns = 10000;  // seeds × seasons
inline constexpr uint64_t kMaxStatsSeed = 1000000000000000;

struct StatsOptions {
  std::string league;
  int seasons = 1;
  uint64_t first_seed = 1;
  uint64_t last_seed = 10;
  bool realistic = false;       // the career's "Realistické výsledky" setting
  bool watched = false;         // every league match played through the attack model
  bool automatic = false;       // the automatic mode: only league rounds, everyone fit
  bool json = false;            // one JSON document instead of the text report
  std::filesystem::path world;  // the generated world; empty = the one beside duxtool
};

// Figures over every league match of the seasons played.
struct LeagueStats {
  int seasons = 0;
  int matches = 0;
  double goals_per_match = 0;
  double home_wins = 0, draws = 0, away_wins = 0;  // shares of the matches, in percent
  double five_or_more = 0;                         // matches with a side scoring 5+, percent
  double champion_points = 0;                      // points a game, averaged over the seasons
  double last_points = 0;
  double yellow_per_side = 0, red_per_side = 0, shots_per_side = 0;
  int distinct_champions = 0;

  // The shape of the scores.
  std::array<double, 8> total_goals{};  // percent of the matches with 0..6 goals, and 7 or more
  std::vector<std::pair<std::string, double>> commonest_scores;  // "home:away", percent; ten
  double both_scored = 0, over_2_5 = 0;                          // percent of the matches
  double home_goals = 0, away_goals = 0;                         // a match
  double first_half = 0;  // percent of the goals (from play) scored in minutes 1..45
  double on_target_per_side = 0;
  double yellow_home = 0, yellow_away = 0;  // a side
  // Matches between a club that ended in the table's top four and one that ended in its bottom
  // four: percent the top club won, drew, lost.
  int top_bottom_matches = 0;
  double top_won = 0, top_drawn = 0, top_lost = 0;

  // National cup matches of the seasons played (the automatic mode plays none).
  struct CupPair {
    std::string label;  // "1 v 2": the divisions of the higher and the lower side
    int matches = 0;
    double lower_through = 0;  // percent of the matches the lower division's side won
  };
  std::vector<CupPair> cup_pairs;
  int cup_matches = 0;
  double cup_extra_time = 0, cup_penalties = 0;  // percent of the cup matches
  // Two-legged European ties of the seasons played (all clubs', both cups).
  int europe_ties = 0;
  double europe_extra_time = 0, europe_penalties = 0;  // percent of the ties
};

// Plays the seasons: each season of each seed is the first season of a new career in the league
// (its first club as the user's), seeded with the seed itself for the first season and with
// seed * 1000 + season - 1 for the others. Throws NewCareerError or FileError for a bad league
// or world.
LeagueStats PlayLeagueSeasons(const StatsOptions& options);

// The command: the report on `out`, progress on `err`.
int PrintLeagueStats(const StatsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace dux::tool
