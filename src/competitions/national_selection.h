// The national selection of a country: twenty-five of its best fit players from every loaded
// league, as the DUX cup and the national team's opponents field it.
#pragma once

#include <map>
#include <string>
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

// A fit player of a loaded league, with what a selection takes of him and of his club.
struct NationalCandidate {
  Text<60> jmeno;
  Text<1> post;
  Text<8> stat;
  int32_t cena = 0;
  int8_t schopnost1 = 0;
  int8_t schopnost2 = 0;
  int8_t vek = 0;
  int8_t forma = 0;
  Text<8> club;          // the key of his club
  bool current = false;  // his club plays in the user's league
};

// The fit players of every loaded league by their country (`stat`), read once when several
// selections are built together. Each country's players keep the order of the leagues, their
// clubs and the squad slots, which decides between players of one rating.
struct NationalPool {
  std::map<std::string, std::vector<NationalCandidate>> countries;  // by Text<3>(stat).raw()
};
NationalPool ReadNationalPool(Game& g);
Ttym BuildNationalSelection(Game& g, const NationalPool& pool, const Text<3>& zeme);

}  // namespace dux
