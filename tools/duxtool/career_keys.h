// The league and club keys a new career is started with, checked against the generated world
// before the career is set up, so that a mistyped key is named with its closest match.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace dux::tool {

// Puts `league` and `club` into the world's spelling (letter case ignored). When either is not
// in the world, writes "error: …" with the closest key to `err` and returns false. A world that
// cannot be read is left to the career set-up to report.
bool ResolveCareerKeys(const std::filesystem::path& world, std::string& league, std::string& club,
                       std::ostream& err);

}  // namespace dux::tool
