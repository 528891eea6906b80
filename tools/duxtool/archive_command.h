// duxtool archive: listing, extracting and adding the members of a picture archive.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace dux::tool {

// The archive is named with or without its ".dux" or ".ind" ending.
std::filesystem::path ArchiveBase(const std::filesystem::path& named);

// list: one line per member of the index: name, offset and size in bytes (or "damaged" when the
// offset and length do not lie within the data file).
int ListArchive(const std::filesystem::path& archive, std::ostream& out, std::ostream& err);
// extract: the member's bytes into a file, or onto `out` when no file is given.
int ExtractMember(const std::filesystem::path& archive, std::string_view member,
                  const std::filesystem::path& file, std::ostream& out, std::ostream& err);
// add: the file as a member, replacing a member of that name; a missing archive is created.
int AddMember(const std::filesystem::path& archive, std::string_view member,
              const std::filesystem::path& file, std::ostream& err);

}  // namespace dux::tool
