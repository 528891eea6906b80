// The other clubs' view.
#include "views/other_clubs.h"

#include <algorithm>

#include "model/club_file.h"
#include "model/game_paths.h"
#include "model/league_registry.h"
#include "model/lineup_mode.h"
#include "model/squad.h"
#include "valuation/valuation.h"

namespace dux {

int ValuationLevel(const Game& g, int league, const Ttym& club) {
  // Example: with pocetlig 5, a club of league 5 is valued at its own uroven, and a club of league
  // 3 at ligy[3].uroven.
  return league == g.pocetlig ? club.uroven : g.ligy[league].uroven;
}

std::string LoadClubForView(Game& g, int league, int club, Ttym& out) {
  // `out` is blanked first, so every failed return leaves an empty club.
  out = g.BlankClub;
  if (league < 1 || league > g.pocetlig) return {};
  const Tligainfo& info = g.ligy[league];
  if (club < 1 || club > std::min<int>(info.pocettymu, kMaxRegistryClubs)) return {};
  const Text<8>& kod = info.kluby[club].kod;
  // sestavaliga is set before the club is found, so it changes even when the load then fails.
  g.sestavaliga = info.klic;
  if (info.klic == g.aktliga.klic) {
    const int slot = FindTeam(g, kod);
    if (slot == 0) return {};
    out = g.tymy[slot];
    return slot == g.vastym ? kLineupOwnClub : kLineupLeagueClub;
  }
  // The key becomes part of a file name, so a key that IsSafeNamePart rejects loads nothing.
  if (!IsSafeNamePart(info.klic.raw())) return {};
  if (!LoadClub(g.paths.output(std::string(info.klic.raw()) + "tymy.dux"), kod, out)) return {};
  // A club file keeps no values: each player is valued at his league's level.
  const int level = ValuationLevel(g, league, out);
  for (Thrac& p : out.hraci) {
    // Each revaluation draws from g.random, so loading the same club twice can give different
    // prices.
    if (p.occupied() && (p.cena == 0 || HasMarketValue(p))) {
      p.cena = PlayerValue(p.schopnost1, p.schopnost2, level, g.random);
    }
  }
  return kLineupOtherLeagueClub;
}

std::string LoadOpponentForView(Game& g, const NextMatchInfo& next, Ttym& out) {
  out = g.BlankClub;
  if (next.league.empty()) return {};
  const int league = LeagueIndex(g, Text<4>(next.league));
  if (league < 1 || league > g.pocetlig) return {};
  const Tligainfo& info = g.ligy[league];
  for (int c = 1; c <= std::min<int>(info.pocettymu, kMaxRegistryClubs); ++c) {
    const Tligaklub& club = info.kluby[c];
    // When a club key is given, it alone decides the match; the name is compared only without one,
    // and the first registry club that matches is loaded.
    const bool same = next.club_key.empty() ? club.nazev.str() == next.club_name
                                            : club.kod.str() == next.club_key;
    if (same) return LoadClubForView(g, league, c, out);
  }
  return {};
}

}  // namespace dux
