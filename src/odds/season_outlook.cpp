// The season's outlook: every remaining round of the league's fixtures played through the
// engine's quick match, the final table ranked as the league round ranks it.
#include "odds/season_outlook.h"

#include <algorithm>
#include <numeric>
#include <thread>

#include "model/file_error.h"
#include "model/week_code.h"

namespace dux {
namespace {

enum Counted { kTitle, kChampions, kUefa, kPromotion, kRelegation, kTallies };

// More workers than this gain nothing on the machines the game runs on.
constexpr int kMaxOutlookWorkers = 4;
// The seeds of successive runs lie this far apart (an odd number, so every run has its own).
constexpr uint64_t kRunSeedStep = 0x9E3779B97F4A7C15ull;

}  // namespace

SeasonOutlookJob::SeasonOutlookJob(const Game& g, int workers) {
  if (workers <= 0)
    workers = std::clamp<int>(static_cast<int>(std::thread::hardware_concurrency()), 1,
                              kMaxOutlookWorkers);
  for (int w = 0; w < workers; ++w)
    replays_.push_back(std::make_unique<MatchReplay>(g, kWeekLeague));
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

SeasonOutlook SeasonOutlookJob::Figures(const Tally& tally, int runs) const {
  SeasonOutlook out = base_;
  out.runs = runs;
  if (runs <= 0) return out;
  for (ClubOutlook& o : out.clubs) {
    const auto& n = tally.counts[static_cast<size_t>(o.slot)];
    const double r = runs;
    o.expected_points = static_cast<double>(tally.points[static_cast<size_t>(o.slot)]) / r;
    o.title = n[kTitle] / r;
    o.champions_league = n[kChampions] / r;
    o.uefa_cup = n[kUefa] / r;
    o.promotion = n[kPromotion] / r;
    o.relegation = n[kRelegation] / r;
  }
  return out;
}

void SeasonOutlookJob::PlayRuns(MatchReplay& replay, int first, int last, uint64_t seed,
                                Tally& tally) const {
  std::vector<TableStanding> table;
  std::vector<int> order(static_cast<size_t>(clubs_));
  for (int run = first; run < last; ++run) {
    // Each season from a seed of its own: the figures are the same however many workers
    // share the runs.
    replay.Seed(seed + static_cast<uint64_t>(run) * kRunSeedStep);
    table = start_;
    for (const Fixture& f : fixtures_) {
      const ReplayScore s =
          replay.Play(tymy_[static_cast<size_t>(f.home)], tymy_[static_cast<size_t>(f.away)]);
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
      tally.points[c] += table[c].body;
      const std::string& mark = marks_[static_cast<size_t>(place)];
      auto& n = tally.counts[c];
      n[kTitle] += place == 1;
      n[kChampions] += mark == "LM";
      n[kUefa] += mark == "PU";
      n[kPromotion] += mark == "1L";
      n[kRelegation] += mark == "2L";
    }
  }
}

SeasonOutlook SeasonOutlookJob::Run(int runs, uint64_t seed,
                                    const std::function<bool(const SeasonOutlook&)>& progress) {
  const size_t n = static_cast<size_t>(clubs_) + 1;
  const auto empty = [n] {
    return Tally{std::vector<std::array<int, kTallies>>(n, std::array<int, kTallies>{}),
                 std::vector<int64_t>(n, 0)};
  };
  Tally total = empty();
  std::vector<Tally> parts(replays_.size(), empty());
  // The first figures come soon, then less often: a window shows them while the rest is played.
  int next_report = 25;
  int done = 0;
  while (done < runs) {
    const int until = progress ? std::min(runs, next_report) : runs;
    // The batch's runs in one share per worker; the last share is played on this thread.
    const int workers = static_cast<int>(replays_.size());
    const int share = (until - done + workers - 1) / workers;
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
      const int first = std::min(until, done + w * share);
      const int last = std::min(until, first + share);
      parts[static_cast<size_t>(w)] = empty();
      if (first >= last) continue;
      const auto play = [this, w, first, last, seed, &parts] {
        PlayRuns(*replays_[static_cast<size_t>(w)], first, last, seed,
                 parts[static_cast<size_t>(w)]);
      };
      if (w + 1 < workers) {
        threads.emplace_back(play);
      } else {
        play();
      }
    }
    for (std::thread& t : threads) t.join();
    for (const Tally& part : parts) {
      for (size_t c = 0; c < n; ++c) {
        total.points[c] += part.points[c];
        for (int k = 0; k < kTallies; ++k) total.counts[c][k] += part.counts[c][k];
      }
    }
    done = until;
    if (progress) {
      next_report += std::max(25, done / 4);
      if (!progress(Figures(total, done))) break;
    }
  }
  return Figures(total, done);
}

SeasonOutlook PlaySeasonOutlook(const Game& g, int runs, uint64_t seed) {
  SeasonOutlookJob job(g);
  return job.Run(runs, seed);
}

}  // namespace dux
