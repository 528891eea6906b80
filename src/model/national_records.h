// The national team's records: the phase of the two-year cycle, the qualification groups and
// their fixtures, the World or European Championship with its groups and match tables, the ten
// matches of the user's national team, holders, hosts and the national stadium.
#pragma once

#include <cstdint>
#include <type_traits>

#include "model/arr.h"
#include "model/records.h"
#include "model/text.h"

namespace dux {

inline constexpr int kNationalMatches = 10;      // the national team's matches of a season
inline constexpr int kQualificationGroups = 16;  // groups of a qualification draw
inline constexpr int kGroupPlaces = 6;           // countries of a full qualification group
inline constexpr int kGroupFixtures = 3;         // matches of a group's matchday
inline constexpr int kTournamentGroups = 8;      // groups of four at a World Cup
inline constexpr int kTournamentStages = 7;      // World Cup: 3 group matchdays and 4 knock-out
inline constexpr int kEuroStages = 6;            // European Championship: 3 and 3
inline constexpr int kStageMatches = 16;         // matches of the largest stage
inline constexpr int kHostMemory = 4;            // hosts remembered per tournament
inline constexpr int kTournamentsHeld = 4;       // hosts are drawn until this many were held

// A country of a qualification group: its table entry.
struct Tkvalifikant {
  int32_t body = 0;
  int32_t golydane = 0;
  int32_t golydostane = 0;
  Text<3> kod;
  Text<40> nazev;
};

struct Tkvalskupina {
  Arr<Tkvalifikant, 1, kGroupPlaces> zeme;
  int8_t pocet = 0;  // 5 or 6 countries
};

// One fixture of the current qualification matchday.
struct Tkvalzapas {
  Text<3> domaci;
  Text<3> hoste;
  int8_t golydomaci = 0;
  int8_t golyhoste = 0;
  int8_t odehran = 0;
};

// A side of a national team match: the country, its goals and who scored when.
struct Treprstrana {
  Text<3> zeme;
  int8_t goly = 0;
  Arr<Text<60>, 1, 10> strelci;
  Arr<int8_t, 1, 10> minuty;
};

// One of the user's national team matches of the season.
struct Treprzapas {
  int8_t tym = 0;  // the hosting club's slot in `tymy`; 0 the national stadium
  int8_t sledovat = 0;
  Text<40> stadion;
  int32_t kapacita = 0;
  int32_t divaci = 0;
  Arr<Tsestava, 1, 2> sestavy;
  Arr<Treprstrana, 1, 2> strany;  // 1 home, 2 away; an empty home country = no match
};

// A team of a World or European Championship group.
struct Tnarodniskupinatym {
  Text<40> nazev;
  Text<3> kod;
  Text<7> zdroj;  // "repre" when its country has a loaded league, else "narodni"
  int32_t body = 0;
  int32_t golydane = 0;
  int32_t golydostane = 0;
};

struct NationalState {
  Text<2> faze;           // "ks", "ms", "ke", "me"
  int8_t zapasrepre = 0;  // the next of the user's national matches, 1..10 (11 when all played)
  Arr<Treprzapas, 1, kNationalMatches> zapasy;

  int8_t pocetskupin = 0;  // qualification groups of the draw
  Arr<Tkvalskupina, 1, kQualificationGroups> kvalifikace;
  Arr<Arr<Tkvalzapas, 1, kGroupFixtures>, 1, kQualificationGroups> kvalzapasy;

  int8_t turnajkolo = 0;  // the stage to be played; past the final once the tournament is over
  Arr<int8_t, 1, kTournamentStages> turnajpocty;  // teams per stage
  Arr<Arr<Tnarodniskupinatym, 1, 4>, 1, kTournamentGroups> skupiny;
  Arr<Arr<Tzapas, 1, kStageMatches>, 1, kTournamentStages> turnaj;
  Arr<Text<40>, 1, kTournamentStages + 1> turnajstadiony;  // venues, the final's last
  Arr<int32_t, 1, kTournamentStages + 1> turnajkapacity;

  Text<40> mistrsveta;  // World Cup holder
  Text<3> mistrsvetazeme;
  Text<40> mistrevropy;  // European Championship holder
  Text<3> mistrevropyzeme;
  Arr<Text<3>, 1, kHostMemory> poradatelems;  // recent World Cup hosts, latest last
  Arr<Text<3>, 1, kHostMemory> poradatelemee;
  Arr<Text<3>, 1, kHostMemory> vitezovems;  // past winners, latest first, for the fixtures view
  Arr<Text<3>, 1, kHostMemory> vitezoveme;
  int8_t pocetms = 0;  // World Cups held in the career
  int8_t pocetme = 0;

  Text<3> stadionzeme;  // the country whose national stadium is held
  Text<40> narodnistadion;
  int32_t narodnikapacita = 0;
};

static_assert(std::is_trivially_copyable_v<NationalState>);

// The last stage of the tournament of phase "ms" or "me".
inline int LastStage(const Text<2>& faze) {
  return faze == "ms" ? kTournamentStages : kEuroStages;
}

}  // namespace dux
