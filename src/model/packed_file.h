// Packed files: several named members compressed together with zlib into one file, with a
// checksum, for the season snapshots and the bug reports.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dux {

struct PackedMember {
  std::string name;  // a plain name: letters, digits, '.', '-', '_'
  std::string bytes;
};

// What a packed file holds; `what` is the Czech name of its kind ("snímek sezóny"), which the
// messages about a damaged file begin with.
struct PackedKind {
  std::string_view tag;   // written into the file, so a snapshot is never read as a bug report
  std::string_view what;  // Czech
};

// The bytes of a packed file of the kind holding the members.
std::string PackImage(const PackedKind& kind, const std::vector<PackedMember>& members);

// The members of a packed image, checked: its tag, version, sizes, checksum and member names.
// Throws FileError (Czech, naming `file` and the kind) for anything else, and never allocates
// more than the sizes the image can hold.
std::vector<PackedMember> UnpackImage(const PackedKind& kind, std::string_view image,
                                      const std::filesystem::path& file);

// Written the durable way saves are (a temporary file renamed over the target).
void WritePackedFile(const std::filesystem::path& file, const PackedKind& kind,
                     const std::vector<PackedMember>& members);
std::vector<PackedMember> ReadPackedFile(const std::filesystem::path& file, const PackedKind& kind);

// Whether the bytes start as a packed file of the kind does (a cheap look, no check).
bool LooksPacked(const PackedKind& kind, std::string_view image);

// The member of that name, or nullptr.
const PackedMember* FindMember(const std::vector<PackedMember>& members, std::string_view name);

}  // namespace dux
