// Reading and writing picture archives, and the game's rules for naming their members.
#include "model/picture_archive.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>

#include "model/cp1250.h"
#include "model/file_error.h"
#include "model/value_encoding.h"

namespace dux {

namespace archives {
// For example, league code "cz" gives kCrestFolder + "czznk". PictureLookups recognises crest
// archives by that "znk".
std::string CrestArchive(std::string_view league_code) {
  return std::string(kCrestFolder) + std::string(league_code) + "znk";
}
std::string MotifArchive(std::string_view motif) {
  return std::string(kMotifFolder) + std::string(motif);
}
}  // namespace archives

namespace {

// Only A to Z are lowered. Windows-1250 letters beyond ASCII keep their case, so member names
// match case-insensitively only in their ASCII letters.
char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Length prefix of a member in the data file: 4 bytes, little-endian, signed.
constexpr size_t kLengthSize = 4;

// Four bytes, lowest first. For example, 300 gives 0x2C, 0x01, 0x00, 0x00.
std::string EncodeLength(uint32_t n) {
  std::string out(kLengthSize, '\0');
  for (size_t i = 0; i < kLengthSize; ++i) out[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
  return out;
}

// Reads the index header and the declared count, leaving the reader at the first pair.
int32_t ReadIndexCount(ValueReader& r) {
  // The count read here counts index values, names and offsets alike, so it is twice the number of
  // members, as ArchiveWriter::Write writes it.
  r.SkipHeader();
  return r.ReadNumber();
}

}  // namespace

// Only the last three characters are compared, ignoring ASCII case. So "A.JPG" and even a bare
// "jpg" give kJpeg, while "x.jpeg" gives kNone.
PictureType PictureTypeOf(std::string_view name) {
  if (name.size() < 3) return PictureType::kNone;
  std::string ext(name.substr(name.size() - 3));
  for (char& c : ext) c = LowerAscii(c);
  if (ext == "jpg") return PictureType::kJpeg;
  if (ext == "gif") return PictureType::kGif;
  if (ext == "bmp") return PictureType::kBmp;
  return PictureType::kNone;
}

bool SameMemberName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

// The key is split at the first '*'. For example, "arch*pic.jpg" gives archive "arch" and member
// "pic.jpg". A key with no '*' names a plain file.
PictureKey ParsePictureKey(std::string_view key) {
  PictureKey k;
  const size_t star = key.find('*');
  if (star == std::string_view::npos) {
    k.file = std::string(key);
  } else {
    k.archive = std::string(key.substr(0, star));
    k.member = std::string(key.substr(star + 1));
  }
  return k;
}

std::string MakePictureKey(std::string_view archive, std::string_view member) {
  return std::string(archive) + "*" + std::string(member);
}

// The suffix goes before the last dot. "btn.gif" gives "btn_over.gif", "a.b.gif" gives
// "a.b_over.gif", and a name without a dot just gets "_over" appended.
std::string OverName(std::string_view member) {
  const size_t dot = member.rfind('.');
  if (dot == std::string_view::npos) return std::string(member) + "_over";
  return std::string(member.substr(0, dot)) + "_over" + std::string(member.substr(dot));
}

// Backslashes become '/' so names written with Windows separators split into parts on any
// platform, and "obr\x.jpg" gives root/obr/x.jpg. Empty names, rooted names and any ".." part
// throw.
std::filesystem::path ResolvePictureFile(const std::filesystem::path& root, std::string_view name) {
  std::string text(name);
  std::replace(text.begin(), text.end(), '\\', '/');
  const std::filesystem::path relative(text);
  if (text.empty() || relative.has_root_path() || relative.has_root_name())
    throw FileError(text, "a picture must be named relative to the game folder");
  for (const auto& part : relative) {
    if (part == "..") throw FileError(text, "a picture name may not leave the game folder");
  }
  return root / relative;
}

std::filesystem::path ResolveArchive(const std::filesystem::path& root, std::string_view name) {
  return ResolvePictureFile(root, name);
}

// The suffix is appended, not swapped for an extension, so "a/b.v2" gives "a/b.v2.dux".
std::filesystem::path ArchiveDataFile(const std::filesystem::path& archive) {
  std::filesystem::path p = archive;
  p += ".dux";
  return p;
}

std::filesystem::path ArchiveIndexFile(const std::filesystem::path& archive) {
  std::filesystem::path p = archive;
  p += ".ind";
  return p;
}

// Pairs are read while two values remain in the count, so a count of 5 yields at most 2 entries. A
// short index ends the list without an error.
std::vector<ArchiveIndexEntry> ReadArchiveIndex(const std::filesystem::path& index_file) {
  ValueFile file(index_file);
  ValueReader& r = file.reader();
  const int32_t count = ReadIndexCount(r);
  std::vector<ArchiveIndexEntry> entries;
  for (int32_t i = 0; i + 1 < count; i += 2) {
    std::string name = r.ReadText();
    const int32_t offset = r.ReadNumber();
    if (r.eof()) break;
    entries.push_back({Cp1250ToUtf8(name), offset});
  }
  return entries;
}

// At `offset` the data file holds a 4-byte signed length followed by that many bytes. An offset or
// length that does not fit the file gives nullopt. Only an unreadable size or a file that cannot
// be opened throws.
std::optional<std::string> ReadMemberAt(const std::filesystem::path& data_file, int64_t offset) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(data_file, ec);
  if (ec) throw FileError(data_file, "cannot read the archive's data file");
  const int64_t file_size = static_cast<int64_t>(size);
  if (offset < 0 || offset + static_cast<int64_t>(kLengthSize) > file_size) return std::nullopt;

  std::ifstream in(data_file, std::ios::binary);
  if (!in) throw FileError(data_file, "cannot open the archive's data file");
  std::array<unsigned char, kLengthSize> prefix{};
  in.seekg(offset);
  in.read(reinterpret_cast<char*>(prefix.data()), kLengthSize);
  if (!in) return std::nullopt;
  const uint32_t raw =
      prefix[0] | (prefix[1] << 8) | (prefix[2] << 16) | (uint32_t{prefix[3]} << 24);
  // The prefix is read as a signed 32-bit value, so one with the top bit set becomes negative and
  // is rejected before any allocation.
  const int64_t length = static_cast<int32_t>(raw);
  if (length < 0 || length > kMaxMemberSize ||
      offset + static_cast<int64_t>(kLengthSize) + length > file_size)
    return std::nullopt;

  std::string bytes(static_cast<size_t>(length), '\0');
  in.read(bytes.data(), length);
  if (in.gcount() != length) return std::nullopt;
  return bytes;
}

// A missing data file throws before the index is read. Names are compared in Windows-1250, the
// encoding the index stores them in. The result carries the index's spelling of the name, not the
// one asked for.
std::optional<ArchiveMember> FindArchiveMember(const std::filesystem::path& archive,
                                               std::string_view member) {
  const std::filesystem::path data_file = ArchiveDataFile(archive);
  if (!std::filesystem::exists(data_file)) throw FileError(data_file, "the archive is missing");
  ValueFile index(ArchiveIndexFile(archive));
  ValueReader& r = index.reader();
  const int32_t count = ReadIndexCount(r);
  const std::string wanted = Utf8ToCp1250(member);

  // Names stand at the even places of the pairs; the last value of the index is always an offset,
  // so a name is only taken when its offset follows it.
  for (int32_t i = 0; i + 1 < count; i += 2) {
    const std::string name = r.ReadText();
    if (r.eof()) return std::nullopt;
    if (SameMemberName(name, wanted)) {
      const int32_t offset = r.ReadNumber();
      if (r.eof()) return std::nullopt;
      std::optional<std::string> bytes = ReadMemberAt(data_file, offset);
      if (!bytes) return std::nullopt;
      return ArchiveMember{Cp1250ToUtf8(name), std::move(*bytes)};
    }
    // The offset of a name that did not match is read only to step over it.
    r.ReadNumber();
    if (r.eof()) return std::nullopt;
  }
  return std::nullopt;
}

// Note the argument order: the member comes first, then the index file. Every value is read as
// text, and only those at even places are compared as names. The data file is never opened.
bool ArchiveHasMember(std::string_view member, const std::filesystem::path& index_file) {
  const std::string wanted = Utf8ToCp1250(member);
  ValueFile index(index_file);
  ValueReader& r = index.reader();
  const int32_t count = ReadIndexCount(r);
  for (int32_t i = 0; i < count; ++i) {
    const std::string value = r.ReadText();
    if (r.eof()) return false;
    // Only names count: an offset is a number and never a picture's name.
    if (i % 2 == 0 && SameMemberName(value, wanted)) return true;
  }
  return false;
}

// For example, a count of 6 calls random(3). If that returns 2, four values are skipped and the
// fifth is taken as the name, provided a sixth follows it.
std::optional<std::string> RandomArchiveMemberName(const std::filesystem::path& archive,
                                                   const std::function<int32_t(int32_t)>& random) {
  ValueFile index(ArchiveIndexFile(archive));
  ValueReader& r = index.reader();
  const int32_t count = ReadIndexCount(r);
  if (count < 2) return std::nullopt;
  const int32_t n = random(count / 2);
  // The count is the index's own word: a damaged one may promise far more pairs than it holds.
  for (int32_t i = 0; i < 2 * n; ++i) {
    r.ReadText();
    if (r.eof()) return std::nullopt;
  }
  const std::string name = r.ReadText();
  // As in every lookup, a name counts only when its offset follows it.
  r.ReadText();
  if (r.eof()) return std::nullopt;
  return Cp1250ToUtf8(name);
}

// The asked lookup always comes first. A scenario adds at most one more: for a "znk" archive the
// member becomes key + "_" + member, so key "k1" and "spa.gif" give "k1_spa.gif", and for a
// "small" archive it becomes key + "_s_" + member.
std::vector<std::pair<std::string, std::string>> PictureLookups(std::string_view archive,
                                                                std::string_view member,
                                                                const ScenarioPictures& scenario) {
  std::vector<std::pair<std::string, std::string>> lookups{
      {std::string(archive), std::string(member)}};
  if (scenario.key.empty() || archive == scenario.archive) return lookups;
  if (Contains(archive, "znk")) {
    lookups.emplace_back(scenario.archive, scenario.key + "_" + std::string(member));
  } else if (Contains(archive, "small")) {
    lookups.emplace_back(scenario.archive, scenario.key + "_s_" + std::string(member));
  }
  return lookups;
}

// Every lookup is tried, and the last one found wins, so a scenario's picture replaces the base
// one, which remains only as the fallback. A lookup whose archive data file is missing throws
// instead of being skipped.
std::optional<ArchiveMember> LoadArchiveMember(const std::filesystem::path& root,
                                               std::string_view archive, std::string_view member,
                                               const ScenarioPictures& scenario) {
  std::optional<ArchiveMember> result;
  for (const auto& [name, wanted] : PictureLookups(archive, member, scenario)) {
    if (auto found = FindArchiveMember(ResolveArchive(root, name), wanted))
      result = std::move(found);
  }
  return result;
}

// A name that matches ignoring ASCII case replaces the member's bytes in place. The member keeps
// its position and its first spelling.
void ArchiveWriter::Add(std::string name, std::string bytes) {
  for (ArchiveMember& m : members_) {
    if (SameMemberName(m.name, name)) {
      m.bytes = std::move(bytes);
      return;
    }
  }
  members_.push_back({std::move(name), std::move(bytes)});
}

// Only the first match is removed. Add never keeps two members whose names match.
bool ArchiveWriter::Remove(std::string_view name) {
  const auto it = std::find_if(members_.begin(), members_.end(), [&](const ArchiveMember& m) {
    return SameMemberName(m.name, name);
  });
  if (it == members_.end()) return false;
  members_.erase(it);
  return true;
}

// Each member's offset is the data size before its length prefix. Limiting the data size to int32
// max minus kMaxMemberSize keeps every offset and the following member within the 32-bit range the
// index is read with. The data file is written before the index.
void ArchiveWriter::Write(const std::filesystem::path& archive) const {
  std::string data;
  ValueWriter index;
  index.WriteHeader();
  index.WriteNumber(2 * static_cast<int64_t>(members_.size()));
  for (const ArchiveMember& m : members_) {
    if (static_cast<int64_t>(m.bytes.size()) > kMaxMemberSize)
      throw FileError(archive, "member " + m.name + " is too large for an archive");
    if (data.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() - kMaxMemberSize))
      throw FileError(archive, "the archive grows beyond its offset range");
    index.WriteText(Utf8ToCp1250(m.name));
    index.WriteNumber(static_cast<int64_t>(data.size()));
    data += EncodeLength(static_cast<uint32_t>(m.bytes.size()));
    data += m.bytes;
  }
  WriteFileAtomic(ArchiveDataFile(archive), data);
  WriteFileAtomic(ArchiveIndexFile(archive), index.bytes());
}

// Members whose offset does not lead to a readable member are left out without an error.
std::vector<ArchiveMember> ReadWholeArchive(const std::filesystem::path& archive) {
  const std::filesystem::path data_file = ArchiveDataFile(archive);
  std::vector<ArchiveMember> members;
  for (const ArchiveIndexEntry& e : ReadArchiveIndex(ArchiveIndexFile(archive))) {
    if (auto bytes = ReadMemberAt(data_file, e.offset))
      members.push_back({e.name, std::move(*bytes)});
  }
  return members;
}

}  // namespace dux
