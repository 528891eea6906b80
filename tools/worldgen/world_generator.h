// worldgen's output: every fixed data file of the game, written from the world's sources.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/worldgen/world_sources.h"

namespace dux::worldgen {

// The season calendar: one week code per week, with the two blocks of ten optional league
// weeks after the first half's thirteen league weeks and before the second half's.
std::vector<std::string> SeasonCalendar();

// Writes the data folders (data, ligy, repre, jmena, help) below `root`. The same sources and
// seed give byte-identical files. Returns the files written, relative to `root`, in order.
std::vector<std::string> GenerateWorld(const WorldSources& world, const std::filesystem::path& root,
                                       uint64_t seed);

}  // namespace dux::worldgen
