// The season's outlook: the rest of the league season played many times from the table as it
// stands, with quick matches of the clubs as they are now, counted into each club's chances.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/game.h"
#include "odds/match_replay.h"
#include "views/league_tables.h"
#include "week/league_round.h"

namespace dux {

inline constexpr int kOutlookRuns = 1000;
inline constexpr uint64_t kOutlookSeed = 20261;

struct ClubOutlook {
  int slot = 0;  // in `tymy`
  std::string nazev;
  int32_t body = 0;  // points now
  bool user = false;
  double expected_points = 0;
  // Chances 0..1 of the final place: first, a Champions League place, a UEFA cup place,
  // promotion, relegation (by the table's qualification marks).
  double title = 0;
  double champions_league = 0;
  double uefa_cup = 0;
  double promotion = 0;
  double relegation = 0;
};

struct SeasonOutlook {
  int runs = 0;
  int rounds_left = 0;
  // What the league's places can bring; a column without any is not worth showing.
  bool europe = false;
  bool promotion = false;
  bool relegation = false;
  std::vector<ClubOutlook> clubs;  // in the table's present order
};

// The rest of the season of the user's league, copied from the game on the thread that owns it;
// Run may then go on on any thread.
class SeasonOutlookJob {
 public:
  // `workers` threads share the runs; 0 takes one a core, up to four.
  explicit SeasonOutlookJob(const Game& g, int workers = 0);
  // `runs` seasons from `seed`. `progress` (may be empty) gets the figures so far every few
  // runs and stops the job by returning false; the result then holds the runs played.
  SeasonOutlook Run(int runs, uint64_t seed,
                    const std::function<bool(const SeasonOutlook& sofar)>& progress = nullptr);

 private:
  struct Fixture {
    int home = 0;
    int away = 0;
  };
  // What the runs so far counted: each club's final places and points.
  struct Tally {
    std::vector<std::array<int, 5>> counts;
    std::vector<int64_t> points;
  };
  SeasonOutlook Figures(const Tally& tally, int runs) const;
  // Runs first..last - 1, each from a seed of its own, into `tally`.
  void PlayRuns(MatchReplay& replay, int first, int last, uint64_t seed, Tally& tally) const;

  // One scratch game per worker: the runs share the machine's cores.
  std::vector<std::unique_ptr<MatchReplay>> replays_;
  int clubs_ = 0;
  std::vector<Ttym> tymy_;  // 1..clubs_, index 0 unused
  std::vector<TableStanding> start_;
  std::vector<Fixture> fixtures_;   // the remaining rounds in order
  std::vector<std::string> marks_;  // the qualification mark of every place
  SeasonOutlook base_;
};

SeasonOutlook PlaySeasonOutlook(const Game& g, int runs, uint64_t seed);

}  // namespace dux
