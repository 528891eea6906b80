// The domestic cups' records: the national cup's rounds, entrants and holder, the super cup and
// the DUX cup.
#pragma once

#include <cstdint>
#include <type_traits>

#include "model/arr.h"
#include "model/records.h"
#include "model/text.h"

namespace dux {

inline constexpr int kCupRounds = 6;     // "2. kolo" .. "Finále"
inline constexpr int kCupMatches = 32;   // matches of the largest round
inline constexpr int kCupEntrants = 64;  // entrants a block of the draw holds

// A club entered in a draw.
struct Tucastnik {
  Text<40> nazev;
  Text<10> liga;  // a league key, or a lower-division file code ("CZErtymy")
  int8_t uroven = 0;

  bool empty() const { return nazev.empty(); }
};

struct Tdrzitel {
  Text<40> nazev;
  int8_t uroven = 0;
};

struct CupState {
  // Rounds 1..6 are played; round 0 and round 7 stay blank (the save writes round 7).
  Arr<Arr<Tzapas, 0, kCupMatches>, 0, kCupRounds + 1> pohar;
  int8_t poharkolo = 0;  // the round to be played next; 7 once the final is played
  Arr<int8_t, 1, kCupRounds> poharpocty;
  // Block 0 stays empty, block 1 collects the next draw, block 2 enters one round later.
  Arr<Arr<Tucastnik, 0, kCupEntrants>, 0, 2> poharucast;
  Tdrzitel drzitelpoharu;

  Tzapas superpohar;
  int8_t superpoharkolo = 0;
  Tzapas pohardux;
  int8_t pohardukolo = 0;
};

static_assert(std::is_trivially_copyable_v<CupState>);

}  // namespace dux
