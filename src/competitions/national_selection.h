// The national selection of a country: twenty-five of its best fit players from every loaded
// league, as the DUX cup and the national team's opponents field it.
#pragma once

#include <vector>

#include "model/game.h"

namespace dux {

// Picks the squad by position from the best available players (`zraneni` = 0, `stat` = the
// country) of every loaded league: each squad slot of data/repsest.dux draws among the best of
// its position, then the best left of that position, then the best left of any position; when
// nobody is left the squad stays shorter. The club gets the country's name, national stadium,
// `kod` = the country code and an ordered line-up. Players of the user's club are announced in
// the message log.
Ttym BuildNationalSelection(Game& g, const Text<3>& zeme);

// Every club of every loaded league, read once when several selections are built together.
struct NationalPool {
  std::vector<Ttym> clubs;
  std::vector<bool> current;  // the club plays in the user's league
};
NationalPool ReadNationalPool(Game& g);
Ttym BuildNationalSelection(Game& g, const NationalPool& pool, const Text<3>& zeme);

}  // namespace dux
