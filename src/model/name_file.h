// Name lists of a country (`jmena\` C `jmena.dux`): first names and surnames for new players.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/random.h"
#include "model/text.h"

namespace dux {

struct NameLists {
  std::vector<std::string> krestni;   // first names, Windows-1250
  std::vector<std::string> prijmeni;  // surnames, Windows-1250
};

// Throws FileError when the file is missing, a section is missing or never ended by "end",
// or a section holds no name.
NameLists ReadNameLists(const std::filesystem::path& path);
void WriteNameLists(const std::filesystem::path& path, const NameLists& lists);

// The file name of country C's lists: C + "jmena.dux".
std::string NameFileName(std::string_view country);

// A stored full name: first name + " ," + surname, so the given part keeps the blank that
// separates it from the family part when the two are printed together.
Text<60> DrawPlayerName(const NameLists& lists, Random& random);

}  // namespace dux
