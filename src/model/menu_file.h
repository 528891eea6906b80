// The hub's picture menu `data\items.dat`: main items with their sub-items.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dux {

struct MenuItem {
  std::string picture;       // member name of the picture
  std::string picture_over;  // the picture while the mouse is over the item
  std::vector<MenuItem> sub;
};

// Throws FileError for a missing file or counts that do not fit it.
std::vector<MenuItem> ReadMenuFile(const std::filesystem::path& path);
void WriteMenuFile(const std::filesystem::path& path, const std::vector<MenuItem>& items);

}  // namespace dux
