// The picture manifest: every picture the game names, with how to draw it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dux::picturegen {

struct PictureEntry {
  std::string kind;
  std::string member;
  int width = 0;  // 0: the kind's own size
  int height = 0;
  std::string text;  // UTF-8
  int line = 0;      // in the manifest, for messages
};

struct ManifestSection {
  std::string name;    // archive name, or a folder for plain files
  bool files = false;  // plain files instead of an archive
  std::vector<PictureEntry> entries;
};

// Throws std::runtime_error naming the line of a malformed entry.
std::vector<ManifestSection> ReadManifest(const std::filesystem::path& path);

// The members a kind draws for one entry: the member and, for buttons, its "_over" form.
std::vector<std::string> MembersOf(const PictureEntry& entry);

}  // namespace dux::picturegen
