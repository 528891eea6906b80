// Numbers as the game's texts show them: money with blanks between thousands, points with
// their Czech unit.
#pragma once

#include <cstdint>
#include <string>

namespace dux {

// A number with blanks between thousands ("-1 250 000"): counts, seats, spectators.
std::string FormatMoney(int64_t amount);

// An amount of money as every text of the game writes it: "1 110 000 Ł".
std::string FormatAmount(int64_t amount);

// A decimal number with a decimal comma and `places` digits after it ("8,66", "0,7").
std::string FormatDecimal(double value, int places);

// A name made of parts ("Skupiny - 1. kolo") with the windows' separator between them:
// "Skupiny – 1. kolo". The competitions keep their own names for the files and the tools.
std::string WithTitleSeparator(std::string name);

// " bod", " body" or " bodů" after a number of points.
std::string PointsUnit(int points);

}  // namespace dux
