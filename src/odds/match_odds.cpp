// The odds of a match, counted over many quick matches of copies of the two clubs.
#include "odds/match_odds.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "model/week_code.h"
#include "views/programme.h"

namespace dux {
namespace {

// Rounds to the nearest whole percent, so shares of different scores need not add up to 100. For
// example, 600 of 5000 runs gives "12 %". With no runs it gives 0.
std::string Percent(int count, int runs) {
  const int p = runs > 0 ? static_cast<int>(std::lround(100.0 * count / runs)) : 0;
  return std::to_string(p) + " %";
}

}  // namespace

// Linear search over the counted scores. A score that never came up, like any score with no runs,
// has chance 0.
double MatchOdds::ScoreChance(int h, int a) const {
  if (runs <= 0) return 0;
  for (const ScoreCount& s : scores) {
    if (s.home == h && s.away == a) return static_cast<double>(s.count) / runs;
  }
  return 0;
}

std::array<int, 3> MatchOdds::Percents() const {
  std::array<int, 3> out{};
  if (runs <= 0) return out;
  const std::array<int, 3> counts{home_wins, draws, away_wins};
  std::array<double, 3> rest{};
  int sum = 0;
  for (size_t i = 0; i < 3; ++i) {
    const double exact = 100.0 * counts[i] / runs;
    out[i] = static_cast<int>(std::floor(exact));
    rest[i] = exact - out[i];
    sum += out[i];
  }
  while (sum < 100) {
    const size_t i = static_cast<size_t>(std::max_element(rest.begin(), rest.end()) - rest.begin());
    ++out[i];
    // Each share gets at most one extra point. The three remainders are each below 1 and sum to a
    // whole number, so the loop runs at most twice.
    rest[i] = -1;
    ++sum;
  }
  return out;
}

// A code of 0 takes the MatchReplay constructor that reads the week's code from `tyden`.
MatchOddsJob::MatchOddsJob(const Game& g, const Ttym& home, const Ttym& away, char code)
    : replay_(code == 0 ? MatchReplay(g) : MatchReplay(g, code)), home_(home), away_(away) {}

// The generator is reseeded first, so the same seed always gives the same odds. When `progress`
// returns false, the loop stops after that run, and `runs` counts only the matches played.
MatchOdds MatchOddsJob::Run(int runs, uint64_t seed, const std::function<bool(int)>& progress) {
  MatchOdds odds;
  replay_.Seed(seed);
  std::map<std::pair<int, int>, int> scores;
  constexpr int kReport = 250;
  for (int n = 1; n <= runs; ++n) {
    const ReplayScore s = replay_.Play(home_, away_);
    ++odds.runs;
    odds.home_wins += s.home > s.away;
    odds.draws += s.home == s.away;
    odds.away_wins += s.home < s.away;
    ++scores[{s.home, s.away}];
    if (progress && (n % kReport == 0 || n == runs) && !progress(n)) break;
  }
  // std::map visits scores in ascending (home, away) order, and that is the order the stable sort
  // keeps among equal counts.
  for (const auto& [score, count] : scores)
    odds.scores.push_back({score.first, score.second, count});
  // The likeliest first; equally likely scores in the order of their goals.
  std::stable_sort(odds.scores.begin(), odds.scores.end(),
                   [](const ScoreCount& a, const ScoreCount& b) { return a.count > b.count; });
  return odds;
}

MatchOdds PlayMatchOdds(const Game& g, const Ttym& home, const Ttym& away, int runs, uint64_t seed,
                        char code) {
  MatchOddsJob job(g, home, away, code);
  return job.Run(runs, seed);
}

// Percents holds home win, draw and away win, so for an away user (`own` 2) his win is p[2] and
// his defeat p[0].
std::string OddsCaption(const MatchOdds& odds, int own) {
  const std::array<int, 3> p = odds.Percents();
  const auto pc = [](int v) { return std::to_string(v) + " %"; };
  if (own == 1) return "Šance: výhra " + pc(p[0]) + ", remíza " + pc(p[1]) + ", prohra " + pc(p[2]);
  if (own == 2) return "Šance: výhra " + pc(p[2]) + ", remíza " + pc(p[1]) + ", prohra " + pc(p[0]);
  return "Šance: domácí " + pc(p[0]) + ", remíza " + pc(p[1]) + ", hosté " + pc(p[2]);
}

std::string LikeliestScoresText(const MatchOdds& odds, int count) {
  std::string out = "Nejčastější výsledky:";
  // Never more scores than came up; with none, only the heading is returned.
  const int n = std::min<int>(count, static_cast<int>(odds.scores.size()));
  for (int i = 0; i < n; ++i) {
    const ScoreCount& s = odds.scores[static_cast<size_t>(i)];
    out += (i == 0 ? " " : ", ") + std::to_string(s.home) + ":" + std::to_string(s.away) + " (" +
           Percent(s.count, odds.runs) + ")";
  }
  return out;
}

// No match is returned when the user's slot is invalid, the schedule cannot be read, there is no
// next match, or the opponent's slot is outside the league's clubs or is the user's own.
std::optional<ComingMatch> UserComingMatch(const Game& g, const Ttym& own) {
  if (!UserSlotValid(g)) return std::nullopt;
  std::optional<NextMatchInfo> next;
  try {
    next = NextMatch(g, ReadSeasonProgramme(g));
  } catch (const std::exception&) {
    return std::nullopt;  // no schedule to read: no coming match to weigh
  }
  if (!next || next->opponent_slot < 1 || next->opponent_slot > g.aktliga.pocettymu ||
      next->opponent_slot == g.vastym)
    return std::nullopt;
  ComingMatch m;
  const Ttym& other = g.tymy[next->opponent_slot];
  // Only the venue "Venku" puts the user away; any other venue counts as his home.
  const bool away = next->venue == "Venku";
  m.home = away ? other : own;
  m.away = away ? own : other;
  m.own = away ? 2 : 1;
  m.code = next->code;
  return m;
}

}  // namespace dux
