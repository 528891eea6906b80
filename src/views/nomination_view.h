// What the nominations window shows: a national squad of twenty-five, either the user's country's
// squad nominated for the coming national team week or a squad kept in output/repre.dux (the
// opponents' squads, and in a tournament summer every loaded country's).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

inline constexpr int kNominationColumns = 14;
// F and T are the two skills, as on the market; D the weeks a player cannot play; RG the
// rating the nomination ranks by (F + T).
inline constexpr std::array<const char*, kNominationColumns> kNominationHeaders = {
    "Jméno hráče", "P", "Stát", "V", "Cena", "F", "T", "Z", "G", "D", "Ž", "Č", "RG", "Z týmu"};
// What a header stands for, for its tooltip.
inline constexpr std::array<const char*, kNominationColumns> kNominationHeaderTips = {
    "Jméno hráče",
    "Post: B brankář, O obránce, Z záložník, U útočník",
    "Stát",
    "Věk",
    "Tržní cena hráče",
    "Schopnost 1",
    "Schopnost 2",
    "Odehrané zápasy v sezóně",
    "Góly v sezóně",
    "Kolik týdnů nemůže hrát (zranění nebo trest)",
    "Žluté karty",
    "Červené karty",
    "Hodnocení pro nominaci (F + T)",
    "Klub hráče"};
// The mark of a value the squad's source does not hold.
inline constexpr const char* kUnknownValue = "?";

struct NominationRow {
  std::array<std::string, kNominationColumns> cells;
  bool own_club = false;  // a player of the user's club
};

struct NominationView {
  std::string caption;
  std::vector<NominationRow> rows;
};

struct NominationCountry {
  Text<3> kod;
  std::string name;
};

// The user's country's squad while one is nominated, by squad number: a player of the user's
// league from his club, a player abroad from the nominees' list (which holds no price, form or
// season figures). No rows while no squad is nominated.
NominationView BuildNominatedSquad(const Game& g);

// The countries whose squads output/repre.dux holds, in the file's order; none while the game
// keeps no squads there. Throws FileError when the file cannot be read.
std::vector<NominationCountry> FiledSquadCountries(const Game& g);
// The squad the window opens at among `countries`: the user's coming national team opponent
// when the file holds his squad, else the first.
Text<3> OpeningSquadCountry(const Game& g, const std::vector<NominationCountry>& countries);
// The squad of `kod` from output/repre.dux: the file holds the players' skills, age, price and
// form, not their clubs or season figures. No rows when the file does not hold the country.
NominationView BuildFiledSquad(const Game& g, const Text<3>& kod);

}  // namespace dux
