// Registry and league lookups.
#include "model/league_registry.h"

namespace dux {

// Searches 1..pocetlig, also capped at kMaxLeagues so a larger count cannot index past the
// registry. An empty key never matches and gives 0.
int LeagueIndex(const Game& g, const Text<4>& klic) {
  if (klic.empty()) return 0;
  for (int l = 1; l <= g.pocetlig && l <= kMaxLeagues; ++l) {
    if (g.ligy[l].klic == klic) return l;
  }
  return 0;
}

int FindTeam(const Game& g, const Text<8>& kod) {
  if (kod.empty()) return 0;
  // Only the user's league in `tymy` is searched; slot 0, the scratch slot, is skipped.
  for (int t = 1; t <= g.aktliga.pocettymu && t <= kMaxLeagueClubs; ++t) {
    if (g.tymy[t].kod == kod) return t;
  }
  return 0;
}

int ClubIndexInLeague(const Game& g, int league, const Text<40>& nazev) {
  if (league < 1 || league > g.pocetlig || league > kMaxLeagues || nazev.empty()) return 0;
  const Tligainfo& info = g.ligy[league];
  for (int i = 1; i <= info.pocettymu && i <= kMaxRegistryClubs; ++i) {
    if (info.kluby[i].nazev == nazev) return i;
  }
  return 0;
}

// Looks in the user's league first, then in each registry league in order, and the first key match
// wins. The key text itself is the last resort.
std::string ClubNameOfKey(const Game& g, const Text<8>& kod) {
  if (kod.empty()) return {};
  if (const int t = FindTeam(g, kod)) return g.tymy[t].nazev.str();
  for (int l = 1; l <= g.pocetlig && l <= kMaxLeagues; ++l) {
    const Tligainfo& info = g.ligy[l];
    for (int i = 1; i <= info.pocettymu && i <= kMaxRegistryClubs; ++i) {
      if (info.kluby[i].kod == kod) return info.kluby[i].nazev.str();
    }
  }
  return kod.str();
}

}  // namespace dux
