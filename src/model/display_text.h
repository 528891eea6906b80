// Numbers as the game's texts show them: money with blanks between thousands, points with
// their Czech unit.
#pragma once

#include <cstdint>
#include <string>

namespace dux {

// Money with blanks between thousands ("-1 250 000").
std::string FormatMoney(int64_t amount);

// " bod", " body" or " bodů" after a number of points.
std::string PointsUnit(int points);

}  // namespace dux
