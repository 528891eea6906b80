// Lookups by key in the league registry `ligy` and in the user's league `tymy`.
#pragma once

#include <string>
#include <string_view>

#include "model/game.h"

namespace dux {

// Registry index (1..pocetlig) of the league with this key, 0 when none.
int LeagueIndex(const Game& g, const Text<4>& klic);

// Slot (1..pocettymu) in `tymy` of the club with this key, 0 when it is not in the user's league.
int FindTeam(const Game& g, const Text<8>& kod);

// Index (1..pocettymu) of the club with this name in registry league `league`, 0 when none.
int ClubIndexInLeague(const Game& g, int league, const Text<40>& nazev);

// The name of the club with this key, from `tymy` or the registry; the key itself when no league
// of the world holds it.
std::string ClubNameOfKey(const Game& g, const Text<8>& kod);

}  // namespace dux
