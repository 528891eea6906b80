// The pictures made from the world's sources: crests, flags, league and cup captions, and the
// stadium and country motifs of the match details.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/picture_archive.h"

namespace dux::picturegen {

// Archive name → its writer; every generator adds to the same set.
using ArchiveSet = std::map<std::string, ArchiveWriter>;

struct WorldPictureCount {
  int countries = 0;
  int leagues = 0;
  int clubs = 0;
};

// True when the folder holds the world's countries and leagues.
bool HasWorld(const std::filesystem::path& world);

// Draws every world picture into the set. Throws std::runtime_error for sources it cannot read.
WorldPictureCount AddWorldPictures(const std::filesystem::path& world, ArchiveSet& archives);

// Draws the hub's menu items of menu.json (each picture and its "_over" form) into the menu
// archive and returns the member names drawn. Nothing when the world has no menu.
std::vector<std::string> AddMenuPictures(const std::filesystem::path& world, ArchiveSet& archives);

// Draws each scenario's picture of scenarios.json (key + ".gif") into the scenario archive and
// returns the member names drawn. Nothing when the world has no scenarios.
std::vector<std::string> AddScenarioPictures(const std::filesystem::path& world,
                                             ArchiveSet& archives);

}  // namespace dux::picturegen
