// Conversion between the game's Windows-1250 bytes and the UTF-8 used everywhere else.
#pragma once

#include <string>
#include <string_view>

namespace dux {

// UTF-8 → Windows-1250. A character the code page cannot hold becomes '?'; broken UTF-8
// sequences become '?' too, one per bad byte.
std::string Utf8ToCp1250(std::string_view utf8);

// Windows-1250 → UTF-8. The five bytes the code page leaves undefined map to the C1 control
// characters of the same number, so every byte sequence survives a round trip.
std::string Cp1250ToUtf8(std::string_view cp1250);

// UTF-8 upper case of a Czech (or other Windows-1250) text.
std::string CzechUpper(const std::string& text);

}  // namespace dux
