// The common formation shapes the tactics panel offers, and the rearrangement of a starting
// eleven into one of them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/records.h"

namespace dux {

struct FormationShape {
  std::string_view nazev;  // "4-4-2": defenders, midfielders, forwards, as FormationText says
  int obranci = 0;
  int zaloznici = 0;
  int utocnici = 0;
};

// Each keeps at least three defenders, three midfielders and one forward, so the match always
// has a player of every line it may send off or lose to injury.
inline constexpr std::array<FormationShape, 6> kFormationShapes = {{
    {"4-4-2", 4, 4, 2},
    {"4-3-3", 4, 3, 3},
    {"3-5-2", 3, 5, 2},
    {"5-3-2", 5, 3, 2},
    {"4-5-1", 4, 5, 1},
    {"3-4-3", 3, 4, 3},
}};

// Why the club cannot line up in the shape (a Czech sentence), or an empty text when it can.
std::string FormationShapeRefusal(const Ttym& club, std::string_view shape);

// Rearranges the outfield players of the starting eleven into the shape: starters of a line who
// can play keep their places, the strongest players of the squad who can play fill what a line
// lacks, and the players who make room go where their replacements stood. The goalkeeper stays,
// and a player who cannot play never comes in. Changes nothing and returns the refusal when
// FormationShapeRefusal gives one.
std::string ApplyFormationShape(Ttym& club, std::string_view shape);

}  // namespace dux
