// The season's outlook: every remaining round of the league's fixtures played through the
// engine's quick match, the final table ranked as the league round ranks it.
#include "odds/season_outlook.h"

#include <algorithm>
#include <numeric>

#include "model/file_error.h"
#include "model/week_code.h"

namespace dux {
namespace {

enum Tally { kTitle, kChampions, kUefa, kPromotion, kRelegation, kTallies };

}  // namespace

SeasonOutlookJob::SeasonOutlookJob(const Game& g) : replay_(g, kWeekLeague) {
  clubs_ = std::clamp<int>(g.aktliga.pocettymu, 0, kMaxLeagueClubs);
  tymy_.resize(static_cast<size_t>(clubs_) + 1);
  start_.resize(static_cast<size_t>(clubs_) + 1);
  for (int c = 1; c <= clubs_; ++c) {
    tymy_[static_cast<size_t>(c)] = g.tymy[c];
    start_[static_cast<size_t>(c)] = {g.tymy[c].body, g.tymy[c].golydane, g.tymy[c].golydostane};
  }
  const int rounds = std::min(LeagueRounds(g.aktliga), kMaxRounds);
  const int first = std::max<int>(1, g.kolo);
  for (int r = first; r <= rounds; ++r) {
    for (int k = 1; k <= clubs_ / 2 && k <= 12; ++k) {
      const int h = g.rozlosovani[r][k].domaci;
      const int a = g.rozlosovani[r][k].hoste;
      if (h < 1 || h > clubs_ || a < 1 || a > clubs_ || h == a) continue;
      fixtures_.push_back({h, a});
    }
  }
  std::optional<EuropeanPlaceCounts> places;
  try {
    places = ReadEuropeanPlaceCounts(g, g.aktliga.zeme.str());
  } catch (const FileError&) {
    places.reset();  // no European places known: the outlook shows none
  }
  marks_ = QualificationMarks(g.aktliga, places);

  base_.rounds_left = std::max(0, rounds - first + 1);
  for (const std::string& m : marks_) {
    base_.europe = base_.europe || m == "LM" || m == "PU";
    base_.promotion = base_.promotion || m == "1L";
    base_.relegation = base_.relegation || m == "2L";
  }
  // The clubs in the table's present order; a club without a place yet keeps its slot's.
  std::vector<int> order(static_cast<size_t>(clubs_));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&g](int a, int b) {
    const int pa = g.tymy[a].poradi >= 1 ? g.tymy[a].poradi : kMaxLeagueClubs + a;
    const int pb = g.tymy[b].poradi >= 1 ? g.tymy[b].poradi : kMaxLeagueClubs + b;
    return pa < pb;
  });
  for (int c : order) {
    ClubOutlook o;
    o.slot = c;
    o.nazev = g.tymy[c].nazev.str();
    o.body = g.tymy[c].body;
    o.user = c == g.vastym;
    o.expected_points = o.body;
    base_.clubs.push_back(o);
  }
}

SeasonOutlook SeasonOutlookJob::Figures(const std::vector<std::array<int, kTallies>>& counts,
                                        const std::vector<int64_t>& points, int runs) const {
  SeasonOutlook out = base_;
  out.runs = runs;
  if (runs <= 0) return out;
  for (ClubOutlook& o : out.clubs) {
    const auto& n = counts[static_cast<size_t>(o.slot)];
    const double r = runs;
    o.expected_points = static_cast<double>(points[static_cast<size_t>(o.slot)]) / r;
    o.title = n[kTitle] / r;
    o.champions_league = n[kChampions] / r;
    o.uefa_cup = n[kUefa] / r;
    o.promotion = n[kPromotion] / r;
    o.relegation = n[kRelegation] / r;
  }
  return out;
}

SeasonOutlook SeasonOutlookJob::Run(int runs, uint64_t seed,
                                    const std::function<bool(const SeasonOutlook&)>& progress) {
  replay_.Seed(seed);
  const size_t n = static_cast<size_t>(clubs_) + 1;
  std::vector<std::array<int, kTallies>> counts(n, std::array<int, kTallies>{});
  std::vector<int64_t> points(n, 0);
  std::vector<TableStanding> table(n);
  std::vector<int> order(static_cast<size_t>(clubs_));
  // The first figures come soon, then less often: a window shows them while the rest is played.
  int next_report = 25;
  int done = 0;
  for (int run = 1; run <= runs; ++run) {
    table = start_;
    for (const Fixture& f : fixtures_) {
      const ReplayScore s =
          replay_.Play(tymy_[static_cast<size_t>(f.home)], tymy_[static_cast<size_t>(f.away)]);
      TableStanding& home = table[static_cast<size_t>(f.home)];
      TableStanding& away = table[static_cast<size_t>(f.away)];
      home.body += s.home > s.away ? 3 : s.home == s.away ? 1 : 0;
      away.body += s.away > s.home ? 3 : s.home == s.away ? 1 : 0;
      home.scored += s.home;
      home.conceded += s.away;
      away.scored += s.away;
      away.conceded += s.home;
    }
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&table](int a, int b) {
      return RanksAbove(table[static_cast<size_t>(a)], table[static_cast<size_t>(b)]);
    });
    for (int place = 1; place <= clubs_; ++place) {
      const size_t c = static_cast<size_t>(order[static_cast<size_t>(place - 1)]);
      points[c] += table[c].body;
      const std::string& mark = marks_[static_cast<size_t>(place)];
      counts[c][kTitle] += place == 1;
      counts[c][kChampions] += mark == "LM";
      counts[c][kUefa] += mark == "PU";
      counts[c][kPromotion] += mark == "1L";
      counts[c][kRelegation] += mark == "2L";
    }
    done = run;
    if (progress && (run == next_report || run == runs)) {
      next_report += std::max(25, run / 4);
      if (!progress(Figures(counts, points, done))) break;
    }
  }
  return Figures(counts, points, done);
}

SeasonOutlook PlaySeasonOutlook(const Game& g, int runs, uint64_t seed) {
  SeasonOutlookJob job(g);
  return job.Run(runs, seed);
}

}  // namespace dux
