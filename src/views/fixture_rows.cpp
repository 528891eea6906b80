// The rows of the league's fixtures view.
#include "views/fixture_rows.h"

#include <algorithm>

namespace dux {

// Results open at `kolo - 1`, the round just played. The clamp keeps the opening round inside
// 1..rounds, so before the first round the results view opens at round 1. `rounds` is at least 1
// even for an empty league.
int FixturesOpeningRound(const Game& g, bool results) {
  const int rounds = std::max(1, LeagueRounds(g.aktliga));
  return std::clamp(results ? g.kolo - 1 : static_cast<int>(g.kolo), 1, rounds);
}

std::vector<FixtureRow> FixtureRows(const Game& g, int round) {
  std::vector<FixtureRow> rows;
  const int n = g.aktliga.pocettymu;
  if (round < 1 || round > std::min(LeagueRounds(g.aktliga), kMaxRounds)) return rows;
  // A round has n/2 matches, and no more than 12 are read. Entries whose slots fall outside 1..n
  // are skipped.
  for (int k = 1; k <= n / 2 && k <= 12; ++k) {
    const int h = g.rozlosovani[round][k].domaci;
    const int a = g.rozlosovani[round][k].hoste;
    if (h < 1 || h > n || a < 1 || a > n) continue;
    FixtureRow row;
    row.home = h;
    row.away = a;
    row.home_name = g.tymy[h].nazev.str();
    row.away_name = g.tymy[a].nazev.str();
    const Tzapas& match = g.ligovezapasy[h][round];
    // Only rounds before `kolo` show a score; the match is read from the home club's record.
    row.score = round < g.kolo ? std::to_string(match.strana[1].goly) + ":" +
                                     std::to_string(match.strana[2].goly)
                               : std::string("-:-");
    row.user = h == g.vastym || a == g.vastym;
    // The match day watches the user's matches when the hub's option says so.
    row.always_watched = row.user && g.engine.sledovatzapasy;
    row.watched = match.sledovat == 1 || row.always_watched;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string FixturesCaption(const Game& g, int round) {
  return g.aktliga.nazevligy.str() + " – " + std::to_string(round) + ". kolo";
}

// For example, with 30 rounds, stepping up from round 30 gives 1, and stepping down from round 1
// gives 30.
int StepRound(const Game& g, int round, int step) {
  const int rounds = std::max(1, LeagueRounds(g.aktliga));
  int next = round + step;
  if (next < 1) next = rounds;
  if (next > rounds) next = 1;
  return next;
}

// The rows are rebuilt so that k is counted among the valid rows exactly as the view shows them.
// Played rounds are refused. The mark is stored on the home club's record of the match.
bool ToggleWatch(Game& g, int round, int k) {
  const std::vector<FixtureRow> rows = FixtureRows(g, round);
  if (k < 1 || k > static_cast<int>(rows.size()) || round < g.kolo) return false;
  const FixtureRow& row = rows[static_cast<size_t>(k - 1)];
  if (row.always_watched) return false;
  int8_t& mark = g.ligovezapasy[row.home][round].sledovat;
  mark = mark == 1 ? 0 : 1;
  return true;
}

}  // namespace dux
