// "Is this the user's club?", asked of a club record and of a side of a match or a cup.
#pragma once

#include "model/game.h"

namespace dux {

// A club record is the user's club when it carries the key of the club in the user's slot.
inline bool IsUserClub(const Game& g, const Ttym& club) {
  return UserSlotValid(g) && !club.kod.empty() && club.kod == g.tymy[g.vastym].kod;
}

// A side of a match, a cup entrant or a European entrant (each a league key and a name) is the
// user's club when it is of the user's league and has his club's name, with or without the mark
// of the match it went through from.
template <typename Side>
bool IsUserSide(const Game& g, const Side& side) {
  if (!UserSlotValid(g) || side.nazev.empty() || !(side.liga == g.aktliga.klic)) return false;
  return WithoutWentThrough(side.nazev) == g.tymy[g.vastym].nazev.str();
}

}  // namespace dux
