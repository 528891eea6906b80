// The transfer market's own state: the other-league shortlist that survives from one transfer
// day to the next, and the working values of the transfer day itself.
#pragma once

#include <cstdint>

#include "model/arr.h"
#include "model/text.h"

namespace dux {

inline constexpr int kShortlistSize = 10;
// Transfers kept for the season's report: the game's own world completes about 120 a season, a
// living world, whose every league trades, some 500.
inline constexpr int kSeasonTransfers = 1500;

// One player of the other-league shortlist (the European market): where he plays and his price.
struct Tvyber {
  int8_t pozice = 0;  // his club's place in its league's registry list, 1-based
  int8_t liga = 0;    // the league's registry index
  Text<60> jmeno;
  int32_t cena = 0;

  bool occupied() const { return !jmeno.empty(); }
};

// What the user is being asked about: the automatic manager answers from it.
struct Tdotaz {
  Text<60> hrac;        // the player concerned (in an exchange: the user's player who leaves)
  int32_t castka = 0;   // the amount on the table (in an exchange: what the user gains in value)
  bool prodej = false;  // true when the user's club is the seller
  bool vymena = false;  // an exchange
  int32_t platba = 0;   // what the user pays in an exchange, 0 when he is paid
};

// One transfer completed this season, anywhere in the world.
struct Tobchodsezony {
  int32_t castka = 0;
  int32_t cena = 0;  // the player's market value when he was sold
  Text<1> druh;      // "p" a negotiated transfer, "z" between two clubs of other leagues
  Text<60> hrac;
  Text<40> odkud;  // the selling club's name, key and league key
  Text<8> odkudkod;
  Text<10> odkudliga;
  Text<40> kam;  // the buying club's; a league of "rtymy" is a lower-division club
  Text<8> kamkod;
  Text<10> kamliga;
};

struct TransferState {
  Arr<Tvyber, 0, kShortlistSize> evropskytrh;  // 0 is the blank record used to clear entries
  // Working values of one transfer day; blank between two days.
  Text<1> faze;           // the market pass: "t" selling, "o" buying, empty while deals advance
  Text<1> duvod;          // why a price was asked: " ", "v" young, "h" a mainstay
  bool jinaliga = false;  // a listing's buyer comes from another league ("*")
  Text<10> kupujiciliga;  // the league of a listing's buyer held in `tymy` slot 0
  Tdotaz dotaz;
  // The season's completed transfers, cleared on its first transfer day.
  int32_t pocetobchodu = 0;
  Arr<Tobchodsezony, 1, kSeasonTransfers> obchody;
};

}  // namespace dux
