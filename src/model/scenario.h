// A career played as a scenario: a named task with goals the user's club must reach, each
// within a range of career seasons.
#pragma once

#include <cstdint>

#include "model/arr.h"
#include "model/text.h"

namespace dux {

inline constexpr int kMaxScenarioGoals = 20;
inline constexpr int kMaxScenarioTexts = 10;  // texts of each of the view's two memos

// One goal: `druh` and `relace` name the test, `hodnota` what it measures against.
struct Tcil {
  Text<15> druh;
  Text<5> relace;
  Text<25> hodnota;
  Text<50> nazev;       // the goal as the user reads it
  int8_t odsezony = 0;  // first career season in which the hub tests it
  int8_t dosezony = 0;  // the season by whose end it must be reached
  int8_t skupina = 0;   // 0 alone; goals sharing a number > 0 form one group
  bool splnen = false;
};

struct Tscenar {
  bool aktivni = false;     // a scenario is being played
  bool nabidky = false;     // job offers at a season's end are allowed meanwhile
  bool pokracovat = false;  // the career may go on once the scenario is completed
  Text<30> nazev;
  Text<10> klic;  // its picture, its own crests, and its entry in the completed list
  int8_t pocetpopisu = 0;
  Arr<Text<255>, 1, kMaxScenarioTexts> popis;
  int8_t pocetdoplnku = 0;
  Arr<Text<255>, 1, kMaxScenarioTexts> doplnek;
  int8_t pocetcilu = 0;
  Arr<Tcil, 1, kMaxScenarioGoals> cile;
};

}  // namespace dux
