// The career record `kariera`: per career season the final table, the course of the season,
// its statistics and the user's transfers, plus the transfer log shown on the market.
#pragma once

#include <cstdint>

#include "model/arr.h"
#include "model/records.h"
#include "model/text.h"

namespace dux {

// One entry of the transfer log, newest first.
struct Tprestup {
  Text<1> druh;    // "p" transfer, "v" exchange, "z" other ("Evropa:")
  Text<25> jmeno;  // player as shown
  Text<25> druhy;  // second player of an exchange
  Text<20> odkud;  // from club (short name)
  Text<20> kam;    // to club (short name)
  int32_t castka = 0;
};

struct Tudalost {
  int8_t kolo = 0;
  Text<35> text;
  Text<25> doplnek;
};

struct Tradektabulky {
  Text<40> nazev;
  int32_t body = 0;
  Text<7> skore;
};

// Three texts: a record or a ranking row (name, value, club).
struct Ttrojice {
  Arr<Text<25>, 1, 3> texty;
};

struct Tobchod {
  Text<25> hrac;
  Text<25> klub;
  int32_t castka = 0;
};

struct Tvymenaradek {
  Arr<Text<25>, 1, 3> texty;  // the player who left, the player who came, the other club
  int32_t castka = 0;
};

// One career season.
struct Trocnik {
  Arr<Tudalost, 1, 20> udalosti;
  Text<40> klub;
  int8_t liga = 0;
  Text<8> kod;
  int8_t uspesnost = 0;
  Text<20> fazenp;
  Text<20> fazepu;
  Text<20> fazelm;
  Arr<Tradektabulky, 1, kMaxLeagueClubs> tabulka;
  Arr<int8_t, 1, 48> prubeh;
  Arr<Ttrojice, 1, 5> rekordy;
  Arr<Ttrojice, 1, 3> strelci;
  Arr<Ttrojice, 1, 3> znamkari;
  Arr<Ttrojice, 1, 3> brankari;
  Arr<Tzapas, 1, 4> finale;
  Arr<Tobchod, 1, 20> koupe;
  Arr<Tobchod, 1, 20> prodej;
  Arr<Tvymenaradek, 1, 20> vymena;
};

struct Tkariera {
  Text<20> text;
  Arr<int8_t, 1, 6> pocitadla;  // per-season counters, cleared at the season change
  int8_t sezona = 0;
  int8_t uspesnostsezony = 0;
  int32_t rok = 0;
  Arr<Tprestup, 1, 25> prestupy;
  Arr<Trocnik, 1, kMaxSeasons> rocniky;
};

static_assert(std::is_trivially_copyable_v<Tkariera>);

// The career counter that keeps the user's pre-season rank through the season; the job offers
// read it when they judge the season.
inline constexpr int kPreSeasonRankCounter = 1;
// The career counter of the user's European season: the European competitions raise it to 1 when
// the club reaches the first goal round and to 2 when it reaches the second.
inline constexpr int kEuropeanRatingCounter = 2;

}  // namespace dux
