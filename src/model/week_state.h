// The week dispatcher's own state: the handler's progress and the national nominations.
#pragma once

#include <cstdint>

#include "model/arr.h"
#include "model/text.h"

namespace dux {

// A candidate for the national squad: among the best available players of the user's country.
struct Tkandidat {
  Text<60> jmeno;
  int8_t hodnoceni = 0;  // schopnost1 + schopnost2
  Text<40> klub;         // the club's key
  Text<10> liga;         // the league's key
};

// A nominated player who plays in a league other than the user's.
struct Tnominovany {
  Text<60> jmeno;
  int8_t schopnost1 = 0;
  int8_t schopnost2 = 0;
  int8_t vek = 0;
  Text<8> klub;
  int8_t uroven = 0;
  int8_t cislo = 0;
  Text<1> post;
  Text<10> liga;
  Text<40> kratkynazev;
};

// Candidate pools by position, best first: sized for the draw among the best of each.
struct Tkandidati {
  Arr<Tkandidat, 1, 4> brankari;
  Arr<Tkandidat, 1, 13> obranci;
  Arr<Tkandidat, 1, 15> zaloznici;
  Arr<Tkandidat, 1, 8> utocnici;
};

// One player of the league's All-Stars squad.
struct Thvezda {
  Text<60> jmeno;
  Text<1> post;
  int8_t klub = 0;  // the club's slot in `tymy`
};

struct WeekState {
  int8_t tydenhotov = 0;     // 0 while a competition handler runs
  int8_t narodnivyber = 0;   // a national squad is nominated for the coming week
  int8_t narodnisoubor = 0;  // output/repre.dux holds national squads
  int8_t pohartyden = 0;     // cup matches played this week
  Tkandidati kandidati;
  Arr<Tnominovany, 1, 25> nominovani;
  Arr<Thvezda, 1, 16> hvezdy;  // the All-Stars squad shown by the league statistics
};

}  // namespace dux
