// The European competitions' records: the Champions League and UEFA cup tables, their entrant
// lists, the Champions League groups, the holders, the venues of the finals and the user's goals.
#pragma once

#include <cstdint>
#include <type_traits>

#include "model/arr.h"
#include "model/records.h"
#include "model/text.h"

namespace dux {

inline constexpr int kChampionsLeagueRounds = 19;  // 3 qualifying ties, 6 group days, 3 ties, final
inline constexpr int kChampionsLeagueMatches = 16;
inline constexpr int kUefaCupRounds = 15;  // 7 two-legged rounds and the final
inline constexpr int kUefaCupMatches = 48;
inline constexpr int kChampionsLeagueBlock = 32;  // entrants a Champions League block holds
inline constexpr int kUefaCupBlock = 96;
inline constexpr int kGroups = 8;
inline constexpr int kGroupClubs = 4;
inline constexpr int kFirstGroupRound = 7;
inline constexpr int kLastGroupRound = 12;
// The season's tables are declared as large as the season reset clears them, so that no index a
// part of the game uses can fall outside.
inline constexpr int kChampionsLeagueTableRounds = 23;

// A club entered in a European draw.
struct Teuro {
  Text<40> nazev;
  Text<10> liga;  // a loaded league's key, "evropa" for a club of the foreign clubs' file
  Text<3> zeme;

  bool empty() const { return nazev.empty(); }
};

// One club's line of a Champions League group.
struct Tskupinatym {
  int8_t body = 0;
  int8_t golydane = 0;
  int8_t golydostane = 0;
  int8_t zapasy = 0;
  Text<10> liga;
  Text<3> zeme;
  Text<40> nazev;
};

struct Tevropskydrzitel {
  Text<40> nazev;
  Text<3> zeme;
};

struct Tfinalovystadion {
  Text<40> stadion;
  int32_t kapacita = 0;
};

struct EuropeState {
  Arr<Arr<Tzapas, 0, kChampionsLeagueMatches>, 0, kChampionsLeagueTableRounds> lm;
  Arr<Arr<Tzapas, 0, kUefaCupMatches>, 0, kUefaCupRounds> pu;
  int8_t lmkolo = 0;  // the round to be played next; past the final once it is played
  int8_t pukolo = 0;
  Arr<int8_t, 1, kChampionsLeagueTableRounds> lmpocty;  // clubs per round
  Arr<int8_t, 1, kUefaCupRounds> pupocty;
  // Block 0 stays empty. Blocks 1..4 enter at the three qualifying rounds and at the groups;
  // during the season block 1 collects the clubs of the next draw.
  Arr<Arr<Teuro, 0, kChampionsLeagueBlock>, 0, 4> lmucast;
  // Block 1 enters at the first round and collects the next draw; block 2 enters one round later.
  Arr<Arr<Teuro, 0, kUefaCupBlock>, 0, 2> puucast;
  Arr<Arr<Tskupinatym, 1, kGroupClubs>, 1, kGroups> lmtabs;
  Tevropskydrzitel drzitellm;
  Tevropskydrzitel drzitelpu;
  Tfinalovystadion finalelm;
  Tfinalovystadion finalepu;
  // The rounds the user's club must reach for the board's first and second European goal.
  Arr<int8_t, 1, 2> cilkolalm;
  Arr<int8_t, 1, 2> cilkolapu;
};

static_assert(std::is_trivially_copyable_v<EuropeState>);

}  // namespace dux
