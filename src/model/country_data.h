// The country data of repre/zeme.dux: each country's name, national team, cup and national
// stadium, which the cups and the national team look up by country code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "model/game_paths.h"
#include "model/text.h"

namespace dux {

struct CountryData {
  Text<3> kod;
  Text<40> nazev;
  Text<25> reprezentace;
  Text<30> pohar;
  Text<40> stadion;
  int32_t kapacita = 0;
};

inline constexpr const char* kCountryDataFile = "zeme.dux";

// Writes the file as the world generator lays it out: a header, the count, six lines each.
void WriteCountryData(const std::filesystem::path& path, const std::vector<CountryData>& countries);

// The country with this code; nothing when the file lacks it. Throws FileError when the file
// is missing or malformed.
std::optional<CountryData> FindCountry(const GamePaths& paths, const Text<3>& kod);

// The national stadium of a country: from the country data, or a plain "Národní stadion" for a
// country the data do not list, so a match always has a ground.
CountryData NationalStadium(const GamePaths& paths, const Text<3>& kod);

}  // namespace dux
