// The generic opponents: a squad of sixteen placeholders built from four skill values, and the
// lower-division and foreign clubs built from their text files.
#pragma once

#include "model/game.h"

namespace dux {

// Four skill values of a generic side: goalkeeper, defender, midfielder, forward.
struct GenericSkills {
  int8_t brankar = 0;
  int8_t obrance = 0;
  int8_t zaloznik = 0;
  int8_t utocnik = 0;
};

// Skills given to a club its file does not hold, so that the match can still be played.
inline constexpr GenericSkills kFallbackSkills{30, 30, 30, 30};

// Sixteen placeholder players named after their roles ("Brankář", "1. obránce", …), of the
// country `zeme`, aged 22..34; everything else of the squad is cleared.
void BuildGenericTeam(Game& g, Ttym& club, GenericSkills skills, const Text<3>& zeme);

// A club of a lower-division file (output/<liga>.dux): name, level, four skills per club.
// A name the file does not hold gets kFallbackSkills and a line in the message log.
void BuildLowerDivisionClub(Game& g, const Text<10>& liga, const Text<40>& nazev, Ttym& club);

// A club of the foreign clubs' file (output/evropa.dux): country, name, stadium, four skills.
// A name the file does not hold gets kFallbackSkills and a line in the message log.
void BuildForeignClub(Game& g, const Text<40>& nazev, const Text<3>& zeme, Ttym& club);

// Whether a cup side's league code names a lower-division file: the country code followed by
// "rtymy", in any letter case.
bool IsLowerDivisionCode(const Text<10>& liga, const Text<3>& zeme);

}  // namespace dux
