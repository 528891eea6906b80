// The character of a country's football under the realistic results: each league scores, wins at
// home and books as its real league does, where the real figure is known (data/povaha.dux, from
// assets/world/character.json). The realistic set is tuned to real first leagues together; a
// match of a country with its own figures moves its attack minutes and hard fouls toward them.
// The game's own set never reads any of this.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/text.h"

namespace dux {

struct Game;

inline constexpr const char* kCharacterFile = "povaha.dux";

// One country's real figures beside what the plain realistic set gives in its first league; 0
// where nobody has counted the real figure (the plain set's stands).
struct CountryCharacter {
  Text<3> zeme;
  double goals = 0;      // goals a match
  double home_wins = 0;  // percent of the matches
  double yellows = 0;    // yellow cards a side
  double plain_goals = 0, plain_home_wins = 0, plain_yellows = 0;
};

// Throws FileError on a malformed file: a code that is not three letters, a figure outside its
// range (goals 1..5, home wins 30..60 %, yellows 0.5..4), or a real figure without its plain one.
std::vector<CountryCharacter> ReadCountryCharacters(const std::filesystem::path& path);

// How a match moves from the plain realistic set: the attack minutes of each side (1 home,
// 2 away) are multiplied by attack_scale, rounded at random to whole minutes; the hard fouls a
// side suffers (its incident minutes) move by one with probability |incident_shift|, up or down
// by its sign, within the game's at most three.
struct MatchCharacter {
  double attack_scale[3] = {1, 1, 1};
  double incident_shift[3] = {0, 0, 0};
  // Attack minutes each side gets more in minutes 76..90, played only while the score is level
  // (AttackPlays): a tie that must be decided is pushed for before extra time.
  int late_push = 0;
  bool plain() const;
};

// The character that a country's figures give a match of its league.
MatchCharacter CharacterOf(const CountryCharacter& c);

// The character of the match being set up in `g`: neutral under the game's own set and for a
// match without figures. League matches (also of the other leagues of the living world) and
// national cup ties take the home club's country's character: both sides are of one country. A
// national cup tie between divisions gives the side from the division below fewer attacks and the
// other more, and every national cup tie a late push; the second leg of a European tie gives the
// side behind on aggregate more attacks and the side ahead fewer. European matches otherwise,
// friendlies and the super and DUX cups play the plain realistic set: two football cultures meet
// there, and the real figures are those of the leagues.
MatchCharacter CharacterOfMatch(const Game& g);

// The figures of country `zeme` in the world `g` plays (read once per world), nullopt without.
std::optional<CountryCharacter> FindCountryCharacter(const Game& g, const Text<3>& zeme);

}  // namespace dux
