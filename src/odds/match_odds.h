// The odds of a match: the coming match played many times through the engine with the career's
// setting and copies of the two clubs, counted as wins, draws, defeats and scores.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/game.h"
#include "odds/match_replay.h"

namespace dux {

// Enough quick matches that a chance moves by less than a point and a half between two seeds.
inline constexpr int kOddsRuns = 5000;
// The odds of a window are the same each time it opens on the same match.
inline constexpr uint64_t kOddsSeed = 20260;

struct ScoreCount {
  int home = 0;
  int away = 0;
  int count = 0;
};

struct MatchOdds {
  int runs = 0;
  int home_wins = 0;
  int draws = 0;
  int away_wins = 0;
  std::vector<ScoreCount> scores;  // every score that came up, the likeliest first

  // The share of the runs that ended h:a, 0..1.
  double ScoreChance(int h, int a) const;
  // Home win, draw and away win in whole percent that add up to 100 (the largest remainders
  // get the rounding), so a caption never shows 101 %.
  std::array<int, 3> Percents() const;
};

// A match to be played many times: what the scratch game copies from the career. Built on the
// thread that owns the game; Run may then go on on any thread.
class MatchOddsJob {
 public:
  // `code` is the competition's week code; 0 takes the week's own (`tyden`).
  MatchOddsJob(const Game& g, const Ttym& home, const Ttym& away, char code = 0);
  // `runs` matches from `seed`; `progress` (may be empty) is told the runs done every so often
  // and may stop the job by returning false (the odds then hold the runs played).
  MatchOdds Run(int runs, uint64_t seed, const std::function<bool(int done)>& progress = nullptr);

 private:
  MatchReplay replay_;
  Ttym home_;
  Ttym away_;
};

MatchOdds PlayMatchOdds(const Game& g, const Ttym& home, const Ttym& away, int runs, uint64_t seed,
                        char code = 0);

// "Šance: výhra 46 %, remíza 27 %, prohra 27 %" as the side `own` (1 home, 2 away) sees it;
// with `own` 0 "Šance: domácí 46 %, remíza 27 %, hosté 27 %".
std::string OddsCaption(const MatchOdds& odds, int own);
// "Nejčastější výsledky: 1:0 (12 %), 1:1 (11 %), 2:1 (9 %)": the `count` likeliest scores.
std::string LikeliestScoresText(const MatchOdds& odds, int count = 3);

// The user's coming match as the line-up screen shows it: his club with the line-up `own` (the
// edited copy), the opponent as he stands, at the right ground, with the week code of the
// competition. None when the next match is not against a club of his league (a club of another
// league or a national team is not in memory) or there is none.
struct ComingMatch {
  Ttym home;
  Ttym away;
  int own = 0;  // 1 the user plays at home, 2 away
  char code = 0;
};
std::optional<ComingMatch> UserComingMatch(const Game& g, const Ttym& own);

}  // namespace dux
