// The state every week keeps up to date for the hub and the career record.
#include "week/career_state.h"

#include <algorithm>

#include "model/league_registry.h"
#include "model/numeric.h"
#include "valuation/valuation.h"

namespace dux {

void RepairAttendanceFactors(Game& g) {
  // If either factor is zero, both are reset.
  if (g.aktliga.koef1 == 0 || g.aktliga.koef2 == 0) {
    g.aktliga.koef1 = 1;
    g.aktliga.koef2 = 1;
  }
}

void SetCareerYear(Game& g, int today_year, int today_month) {
  if (g.kariera.rok != 0) return;
  // Months before August belong to the season that began the year before: March 2024 gives 2023,
  // and September 2024 gives 2024.
  const int year = today_month < 8 ? today_year - 1 : today_year;
  g.kariera.rok = std::max(2001, year);
}

void RefreshInfoState(Game& g) {
  // The clamp keeps the rocniky index within 1..kMaxSeasons.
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
    for (int c = 1; c <= n; ++c) {
      // From round 2 on, a club with no place yet takes its slot number as its place.
      if (g.tymy[c].poradi == 0) g.tymy[c].poradi = static_cast<int8_t>(c);
    }
  }
}

}  // namespace dux
