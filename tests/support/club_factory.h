// Small clubs for tests: a squad from a string of position letters.
#pragma once

#include <string>
#include <string_view>

#include "model/records.h"

namespace dux::testing {

// A club whose squad has one player per letter of `posts` ("BOOOOZZZZUU…"), named
// "Hráč,<key><slot>", both skills `skill`, aged 25, of the club's country.
inline Ttym MakeClub(std::string_view kod, std::string_view posts, int skill = 30) {
  Ttym club{};  // value-initialised: padding zero, so records compare byte for byte
  club.kod = kod;
  club.nazev = std::string("FC ") + std::string(kod);
  club.kratkynazev = kod;
  club.stadion = std::string("Stadion ") + std::string(kod);
  club.kapacita = 12000;
  club.zeme = "CZE";
  club.uroven = 1;
  for (size_t i = 0; i < posts.size() && i < kMaxSquad; ++i) {
    Thrac& p = club.hraci[static_cast<int>(i) + 1];
    p.jmeno = "Hráč," + std::string(kod) + std::to_string(i + 1);
    p.post = std::string(1, posts[i]);
    p.stat = "CZE";
    p.vek = 25;
    p.schopnost1 = static_cast<int8_t>(skill);
    p.schopnost2 = static_cast<int8_t>(skill);
    p.kondice = 100;
    p.forma = 10;
  }
  return club;
}

// The players' names in slot order, for compact expectations.
inline std::string SquadNames(const Ttym& club) {
  std::string out;
  for (int s = 1; s <= kMaxSquad && club.hraci[s].occupied(); ++s) {
    if (!out.empty()) out += ' ';
    const std::string name = club.hraci[s].jmeno.str();
    out += name.substr(name.find(',') + 1);
  }
  return out;
}

}  // namespace dux::testing
