// Name lists `jmena\` C `jmena.dux`: the first names and surnames new players of country C get.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dux {

struct NameList {
  std::vector<std::string> first;  // Windows-1250
  std::vector<std::string> last;
};

std::string NameListFileName(std::string_view country);

// A header, a number, then the section "krestni" with one first name per line up to "end", and
// the section "prijmeni" with the surnames up to "end".
void WriteNameList(const std::filesystem::path& path, const NameList& names);
// Stops at the end of the file even without "end"; throws FileError when a section is missing
// or empty, so a player is never named "end" or left nameless.
NameList ReadNameList(const std::filesystem::path& path);

}  // namespace dux
