// The formation view's picture: where each player of a starting eleven stands on the 640 × 480
// pitch, and the league's All-Stars eleven as a club to draw.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

inline constexpr int kPitchWidth = 640;
inline constexpr int kPitchHeight = 480;

struct FormationSpot {
  int slot = 0;  // squad slot 1..11
  int x = 0;     // anchor on the pitch picture
  int y = 0;
  std::string name;  // "J. Novák", or the family name alone
  int club = 0;      // All-Stars: the player's club slot in `tymy`
};

// The players of slots 1..11 who can stand on the pitch (not sent off, not injured), placed by
// their position's row.
std::vector<FormationSpot> FormationSpots(const Ttym& team);
// The same for the All-Stars, whose club slots come with the spots.
std::vector<FormationSpot> AllStarsSpots(const Game& g);
// The All-Stars eleven in squad slots 1..16 of a blank club.
Ttym AllStarsTeam(const Game& g);

}  // namespace dux
