// The world's records: clubs with their squads, players, friendly slots, match records, offers
// and the current league. Plain, trivially copyable structs copied whole, as the game copies them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/arr.h"
#include "model/text.h"

namespace dux {

// Capacities of the records; a step that would need more is refused by the rule performing it.
inline constexpr int kMaxSquad = 30;          // players of a club
inline constexpr int kMaxLeagueClubs = 24;    // clubs of a league
inline constexpr int kMaxRounds = 46;         // league rounds of a season
inline constexpr int kMaxSeasons = 16;        // seasons of a career
inline constexpr int kMaxOffers = 10;         // purchase offers and sale listings of a club
inline constexpr int kMaxExchanges = 5;       // exchange offers of a club
inline constexpr int kMaxFriendlies = 10;     // friendly slots of a club
inline constexpr int kMaxLeagues = 25;        // leagues of the registry
inline constexpr int kMaxRegistryClubs = 50;  // clubs of one registry league
inline constexpr int kStarters = 11;          // squad slots 1..11 start
inline constexpr int kLastSubstitute = 16;    // squad slots 12..16 are the substitutes

// One season of a player's history: index 1 the snapshot at the start (or on joining a club
// that season), index 2 after the last league round.
struct Tsezona {
  Arr<Text<25>, 1, 2> klub;
  Arr<int8_t, 1, 2> schopnost1;
  Arr<int8_t, 1, 2> schopnost2;
  Arr<int32_t, 1, 2> cena;
  int8_t zapasy = 0;
  int8_t goly = 0;
};

// One player. `cena` is overloaded: >= 51 market value, 1..50 weeks left of a youth trial
// (49 also marks an ended trial), negative a loan (see squad.h).
struct Thrac {
  Text<60> jmeno;  // "given part,family part"; empty = free slot
  Text<1> post;    // "B" goalkeeper, "O" defender, "Z" midfielder, "U" forward
  Text<8> stat;
  int32_t cena = 0;
  int8_t schopnost1 = 0;
  int8_t schopnost2 = 0;
  int8_t nehraje = 0;
  int8_t zapasy = 0;
  int8_t goly = 0;
  int8_t vek = 0;
  int8_t cervene = 0;
  int8_t zlute = 0;
  int8_t cervenaliga = 0;
  int8_t zluteliga = 0;
  int8_t cervenapohar = 0;
  int8_t zlutepohar = 0;
  int8_t cervenaevropa = 0;
  int8_t zluteevropa = 0;
  int8_t zraneni = 0;
  int8_t trestliga = 0;
  int8_t trestpohar = 0;
  int8_t tresteuropa = 0;
  int32_t poradistrelcu = 0;
  int32_t poradiznamek = 0;
  int8_t reprezentace = 0;
  int8_t vyvoj = 0;
  int8_t urovenceny = 0;
  int8_t prechod = 0;
  int32_t prechodkrok = 0;
  int32_t smlouva = 0;
  int32_t plat = 0;
  int32_t hral = 0;
  Text<255> poznamka;
  Text<255> stridani;
  double kondice = 0;
  int8_t zlutakarta = 0;
  int8_t vyloucen = 0;
  int8_t nuly = 0;
  int8_t forma = 0;
  uint16_t znamky = 0;
  Arr<Tsezona, 1, kMaxSeasons> historie;

  bool occupied() const { return !jmeno.empty(); }
};

// One player's line of a match's line-up.
struct Tsestavahrac {
  Text<60> jmeno;
  Text<1> post;
  int8_t znamka = 0;  // mark 3..10
};

// Line-up and statistics block of one side of a match.
struct Tsestava {
  int8_t strely = 0;     // shots
  int8_t nabranu = 0;    // shots on target
  int8_t vedle = 0;      // shots wide
  int8_t zakroky = 0;    // goalkeeper saves
  int8_t rohy = 0;       // corners
  int8_t primekopy = 0;  // free kicks
  int8_t zlute = 0;
  int8_t cervene = 0;
  int8_t drzeni = 0;  // possession in percent
  int8_t fauly = 0;
  Arr<Tsestavahrac, 1, 16> hraci;
};

// Side block of a match: the club, its goals and who scored when. Minute 121 marks the goal
// credited to the winner of a penalty shoot-out; 95..115 an extra-time goal of a quick match.
struct Tstrana {
  Text<10> liga;
  int8_t uroven = 0;
  Text<40> nazev;
  int8_t goly = 0;
  Text<3> zeme;
  Arr<Text<60>, 0, 10> strelci;  // entry 0 stays empty
  Arr<int8_t, 0, 10> minuty;
};

// The mark a side's name carries in the match it went through from, and the name without it.
inline constexpr std::string_view kWentThrough = " (P)";
inline void MarkWentThrough(Tstrana& side) {
  side.nazev = side.nazev.str() + std::string(kWentThrough);
}
inline std::string WithoutWentThrough(const Text<40>& nazev) {
  std::string name = nazev.str();
  if (name.ends_with(kWentThrough)) name.resize(name.size() - kWentThrough.size());
  return name;
}

// The match record.
struct Tzapas {
  int32_t divaci = 0;
  int32_t kapacita = 0;
  Text<40> stadion;
  int8_t sledovat = 0;
  Arr<Tsestava, 0, 2> sestavy;  // 0 scratch, 1 home, 2 away
  Arr<Tstrana, 0, 2> strana;    // 0 unused, 1 home, 2 away
};

// A side of a played friendly, as copied from the match record's side block.
struct Tpratelskastrana {
  Text<40> nazev;
  Text<10> liga;
  int8_t goly = 0;
  Text<8> kod;
  Arr<Text<60>, 0, 10> strelci;
  Arr<int8_t, 0, 10> minuty;
};

// One friendly match slot of a club.
struct Tpratelsky {
  Text<8> souperkod;
  Text<40> soupernazev;
  Text<10> souperliga;
  bool cekajici = false;
  int32_t divaci = 0;
  int32_t kapacita = 0;
  Text<40> misto;
  Text<5> domavenku;  // "Doma" or "Venku"
  Text<3> souperzeme;
  int8_t sledovat = 0;
  Arr<Tsestava, 1, 2> sestavy;
  Arr<Tpratelskastrana, 1, 2> vysledky;
};

// A purchase offer or a sale listing.
struct Tnabidka {
  Text<40> tym;
  Text<10> liga;
  int32_t castka = 0;
  int8_t stav = 0;  // 0 = free slot
  Text<60> hrac;
  int32_t cekal = 0;
  int32_t roky = 0;
  int32_t plat = 0;
};

// An exchange offer, kept in the offering club.
struct Tvymena {
  Text<40> tym;
  Text<10> liga;
  int32_t doplatek1 = 0;
  int32_t doplatek2 = 0;
  int8_t stav = 0;  // 0 free, 1 offered, 2 accepted by the partner, 3 contracts agreed
  Text<60> hrac1;
  Text<60> hrac2;
  int32_t cekal = 0;
  int32_t roky1 = 0;
  int32_t plat1 = 0;
  int32_t roky2 = 0;
  int32_t plat2 = 0;
};

// One club with its squad. Squad slots 1..11 start, 12..16 are the substitutes, 17..30 the
// rest; slot 0 is always blank. Squads never have gaps.
struct Ttym {
  Text<8> kod;
  Text<40> nazev;
  Text<25> kratkynazev;
  int8_t uroven = 0;
  Text<40> stadion;
  int32_t kapacita = 0;
  Text<3> zeme;
  Arr<uint16_t, 1, 4> vstupne;  // hundredths: 1 league, 2 national cup, 3 CL, 4 UEFA cup
  int32_t body = 0;
  int32_t penize = 0;
  int8_t poradi = 0;
  int8_t vyhry = 0;
  int8_t remizy = 0;
  int8_t prohry = 0;
  int32_t stavba = 0;
  int32_t evropskeprijmy = 0;
  int8_t cilporadi = 0;
  int8_t poradipolovina = 0;
  int8_t vybaveni = 0;
  int8_t travnik = 0;
  int32_t uspesnost = 0;
  uint16_t golydane = 0;
  uint16_t golydostane = 0;
  // 1 prizes, 2 transfer spending, 3 transfer income, 4 gate receipts, 5 wages,
  // 6 sponsorship and European cash prizes, 7 stadium building
  Arr<int32_t, 1, 7> prijmy;
  int8_t kopacrohu = 0;
  int8_t kopacvolnych = 0;
  int8_t kopacpenalt = 0;
  Text<1> styl;  // "n", "p", "l" or "b"
  int8_t utok = 0;
  Arr<Tnabidka, 0, kMaxOffers> nakupy;
  Arr<Tnabidka, 0, kMaxOffers> prodeje;
  Arr<Tvymena, 0, kMaxExchanges> vymeny;
  Arr<Tpratelsky, 1, kMaxFriendlies> pratelske;
  Arr<Thrac, 0, kMaxSquad> hraci;
};

// The user's current league.
struct Tliga {
  Text<4> klic;
  Text<30> nazevligy;
  int8_t pocettymu = 0;
  Text<3> zeme;
  int8_t postupuje = 0;
  int8_t sestupuje = 0;
  Text<4> vyssi;
  Text<4> nizsi;
  Text<25> nazevreprezentace;
  Text<30> nazevpoharu;
  int8_t koef1 = 0;
  int8_t koef2 = 0;
  int8_t uroven = 0;
  // Two further texts of the league definition; kept and written back, not used by the rules.
  Text<20> text1;
  Text<20> text2;
  int8_t opakovani = 0;
};

// Number of rounds of a league's season: every club meets every other `opakovani` times.
inline int LeagueRounds(const Tliga& liga) {
  return (liga.pocettymu - 1) * liga.opakovani;
}

// Rounds of a league's half-season: the meetings of the first `opakovani` / 2 series.
inline int HalfSeasonRounds(const Tliga& liga) {
  return (liga.pocettymu - 1) * (liga.opakovani / 2);
}

// A club of a registry league.
struct Tligaklub {
  Text<40> nazev;
  Text<8> kod;
  int8_t uroven = 0;
};

// One league of the registry `ligy`.
struct Tligainfo {
  Text<30> nazev;
  Text<4> klic;  // country code followed by the level digit, e.g. "CZE1"
  Text<3> zeme;
  int8_t pocettymu = 0;
  int8_t uroven = 0;
  Arr<Tligaklub, 0, kMaxRegistryClubs> kluby;  // 0 is a temporary slot for swaps
};

static_assert(std::is_trivially_copyable_v<Ttym>);
static_assert(std::is_trivially_copyable_v<Tzapas>);
static_assert(std::is_trivially_copyable_v<Tliga>);
static_assert(std::is_trivially_copyable_v<Tligainfo>);

}  // namespace dux
