// The hub's information panel.
#include "week/info_panel.h"

#include <algorithm>

#include "model/cp1250.h"
#include "model/display_text.h"
#include "model/league_registry.h"
#include "model/numeric.h"
#include "valuation/valuation.h"

namespace dux {

// If either factor is 0, both become 1, so for example koef1 3 with koef2 0 ends as 1 and 1.
void RepairAttendanceFactors(Game& g) {
  if (g.aktliga.koef1 == 0 || g.aktliga.koef2 == 0) {
    g.aktliga.koef1 = 1;
    g.aktliga.koef2 = 1;
  }
}

void SetCareerYear(Game& g, int today_year, int today_month) {
  // Runs only while rok is 0. July 2010 gives 2009, September 2010 gives 2010, and the result is
  // never below 2001.
  if (g.kariera.rok != 0) return;
  const int year = today_month < 8 ? today_year - 1 : today_year;
  g.kariera.rok = std::max(2001, year);
}

void RefreshInfoState(Game& g) {
  const int season = std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons);
  const int n = g.aktliga.pocettymu;
  if (UserSlotValid(g)) {
    Trocnik& entry = g.kariera.rocniky[season];
    entry.klub = g.tymy[g.vastym].nazev;
    entry.kod = g.tymy[g.vastym].kod;
    entry.liga = static_cast<int8_t>(LeagueIndex(g, g.aktliga.klic));
  }
  for (int c = 1; c <= n; ++c) {
    Ttym& club = g.tymy[c];
    club.uspesnost =
        g.kolo < 2 ? 0 : ToInteger(static_cast<double>(club.body) / (3.0 * (g.kolo - 1)) * 100.0);
  }
  if (UserSlotValid(g)) {
    g.kariera.uspesnostsezony =
        static_cast<int8_t>(std::clamp<int32_t>(g.tymy[g.vastym].uspesnost, 0, 100));
    g.kariera.rocniky[season].uspesnost = g.kariera.uspesnostsezony;
  }
  if (g.kolo >= 2) {
    // A club with no place yet takes its slot number, so the table excerpt finds a club for each
    // place.
    for (int c = 1; c <= n; ++c) {
      if (g.tymy[c].poradi == 0) g.tymy[c].poradi = static_cast<int8_t>(c);
    }
  }
}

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
    // 20 blanks lead the first news item and 60 each later one. Empty slots are skipped.
    out += std::string(first ? 20 : 60, ' ') + news.str();
    first = false;
  }
  return out;
}

}  // namespace dux
