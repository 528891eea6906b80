// What a career under the setting "Živý svět" takes from real football when it starts
// (data/zivysvet.dux): each league's mean skill, and the European places of the countries whose
// real entry differs from the game's. Both go into the career's own files (the club files and
// output/pohary.dux), so the seasons after keep them with nothing more in the game's state: the
// living world's ageing holds each league near its mean, and the places are read every season.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "competitions/european_data.h"
#include "model/records.h"

namespace dux {

struct LeagueStrength {
  Text<4> liga;
  double skill = 0;  // the players' mean of (skill 1 + skill 2) / 2
};

struct LivingWorldStart {
  std::vector<LeagueStrength> strength;
  std::vector<EuropeanCountry> places;  // only the countries that differ
};

// Throws FileError on a file that is missing or malformed: a strength outside 0..50, a league key
// or country code that is not one.
LivingWorldStart ReadLivingWorldStart(const std::filesystem::path& path);

// The players' mean of (skill 1 + skill 2) / 2 over the clubs' squads; 0 without players.
double MeanSkill(const std::vector<Ttym>& clubs);

// Moves every player's two skills so that the clubs' MeanSkill lands on `target` (to half a point
// of a skill over all of them), keeping the skills within floor..50. Every skill moves by the same
// whole number, and the remainder goes one point each to the highest skills (lowest when taking),
// so that of any two skills the higher never ends below the other: the order inside a club and a
// league stays. Skills held at floor or 50 pass their share on to the others.
void MoveMeanSkill(std::vector<Ttym>& clubs, double target, int floor);

// The game's places with the countries of `real` replaced, in the game's order.
std::vector<EuropeanCountry> WithPlaces(std::vector<EuropeanCountry> countries,
                                        const std::vector<EuropeanCountry>& real);

// The places as output/pohary.dux holds them.
std::string EuropeanPlacesBytes(const std::vector<EuropeanCountry>& countries);

}  // namespace dux
