// What a folder holds on the disk, whatever a career keeps of it in memory.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "model/value_encoding.h"

namespace dux::testing {

// Each entry's bytes by its name; a folder in it shows as "<folder>".
inline std::map<std::string, std::string> DiskFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(folder)) {
    files[e.path().filename().string()] =
        e.is_regular_file() ? ReadFileBytesFromDisk(e.path()) : "<folder>";
  }
  return files;
}

}  // namespace dux::testing
