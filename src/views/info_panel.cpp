// The hub's information panel.
#include "views/info_panel.h"

#include <algorithm>

#include "model/cp1250.h"
#include "model/display_text.h"
#include "model/league_registry.h"
#include "model/numeric.h"
#include "valuation/valuation.h"

namespace dux {

// The season counter is 1-based and anything below 1 counts as the first season: with rok 2001 and
// sezona 3 the label reads "Sezóna  2003 / 2004:", and sezona 0 or 1 both give 2001 / 2002.
std::string SeasonLabel(const Game& g) {
  const int year = g.kariera.rok + std::max(0, g.kariera.sezona - 1);
  return "Sezóna  " + std::to_string(year) + " / " + std::to_string(year + 1) + ":";
}

std::vector<TableExcerptRow> TableExcerpt(const Game& g) {
  std::vector<TableExcerptRow> rows;
  const int n = g.aktliga.pocettymu;
  if (g.kolo < 2 || !UserSlotValid(g)) return rows;
  // Fewer than five clubs show them all.
  const int start = std::max(1, std::min(g.tymy[g.vastym].poradi - 2, n - 4));
  for (int place = start; place < start + 5 && place <= n; ++place) {
    // Each place takes the first club that holds it. A place that no club holds adds no row, so
    // the excerpt can be shorter than five.
    for (int c = 1; c <= n; ++c) {
      if (g.tymy[c].poradi != place) continue;
      rows.push_back(
          {place, CzechUpper(g.tymy[c].kratkynazev.str()), g.tymy[c].body, c == g.vastym});
      break;
    }
  }
  return rows;
}

std::string StandingText(const Game& g) {
  if (g.kolo < 2 || !UserSlotValid(g)) return {};
  const Ttym& club = g.tymy[g.vastym];
  return std::to_string(club.poradi) + ". místo, " + std::to_string(club.body) +
         PointsUnit(club.body);
}

std::string NewsTickerText(const Game& g) {
  std::string out;
  bool first = true;
  for (const auto& news : g.novinky) {
    if (news.empty()) continue;
    out += std::string(first ? 20 : 60, ' ') + news.str();
    first = false;
  }
  return out;
}

}  // namespace dux
