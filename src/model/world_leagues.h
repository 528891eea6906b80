// What a living world ("Živý svět") keeps of the seasons of the leagues the user does not play
// in: their club files hold the clubs and players only, so their tables and scorers live here.
// Cleared with the rest of a season's data at every season's change.
#pragma once

#include <cstdint>

#include "model/arr.h"
#include "model/records.h"
#include "model/text.h"

namespace dux {

// Scorers kept for one league's season: a league of twenty clubs has some three hundred. A
// scorer beyond them is not kept (his goals still count in his club's table).
inline constexpr int kWorldScorers = 400;

// One club's line of a table. The numbers come first and a spare byte last, so that the record
// has no padding a copy could fill differently.
struct Tradeksveta {
  int16_t body = 0;
  int16_t vyhry = 0;
  int16_t remizy = 0;
  int16_t prohry = 0;
  int16_t golydane = 0;
  int16_t golydostane = 0;
  Text<8> kod;  // the club's key; empty: an unused line
  int8_t rezerva = 0;
};

struct Tstrelecsveta {
  int16_t goly = 0;
  Text<60> jmeno;  // as the player's record names him
  Text<8> klub;    // the key of his club when he scored
};

struct Tligasveta {
  Arr<Tradeksveta, 1, kMaxLeagueClubs> tabulka;  // in the order the clubs first played
  int16_t pocetstrelcu = 0;
  Arr<Tstrelecsveta, 1, kWorldScorers> strelci;  // 1..pocetstrelcu, in the order they first scored
};

// One club's money on a living world's market: the clubs of the other leagues keep no money in
// their files, so the market keeps it here. A purse opens with the season's cash the club's
// strength earns (as a computer club of the user's league gets it at each season's change) and
// moves only by the deals the club makes.
struct Tpokladna {
  int32_t penize = 0;
  Text<8> kod;  // the club's key
  int8_t rezerva[3] = {};
};

// Every club of the registry could hold one.
inline constexpr int kWorldPurses = kMaxLeagues * kMaxLeagueClubs;

struct WorldLeagues {
  Arr<Tligasveta, 1, kMaxLeagues> ligy;  // by registry league
  // The purses opened this season, 1..pocetpokladen; they close at the season's change.
  int16_t pocetpokladen = 0;
  Arr<Tpokladna, 1, kWorldPurses> pokladny;
};

// The line of club `kod` in the table of registry league l; a new line when the club has none
// yet, null when the table has no room or l is outside the registry's range.
Tradeksveta* WorldTableLine(WorldLeagues& w, int l, const Text<8>& kod);
// The club's line, or null when it has played no match of this season.
const Tradeksveta* FindWorldTableLine(const WorldLeagues& w, int l, const Text<8>& kod);
// One more goal of player `jmeno` of club `klub` in league l's scorers.
void AddWorldGoal(WorldLeagues& w, int l, const Text<60>& jmeno, const Text<8>& klub);

// The purse of club `kod`, null when it has none open this season.
Tpokladna* FindPurse(WorldLeagues& w, const Text<8>& kod);
const Tpokladna* FindPurse(const WorldLeagues& w, const Text<8>& kod);
// The club's purse, opened with `opening` when it has none yet; null when every purse is taken.
Tpokladna* OpenPurse(WorldLeagues& w, const Text<8>& kod, int32_t opening);

}  // namespace dux
