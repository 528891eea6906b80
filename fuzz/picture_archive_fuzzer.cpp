// Fuzzes the picture archive readers. The input holds an index and a data file; every lookup
// gives members that lie within the data file, or nothing, or a FileError naming the file. An
// index that reads whole agrees with each lookup, and its members, written as a new archive,
// read back as the same members.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "model/picture_archive.h"

namespace {

using dux::fuzz::Check;

// The bytes a member at an offset must have: its length prefix and the bytes after it.
std::optional<std::string> Expected(std::string_view data, int64_t offset) {
  if (offset < 0 || static_cast<size_t>(offset) + 4 > data.size()) return std::nullopt;
  const auto* p = reinterpret_cast<const unsigned char*>(data.data() + offset);
  const auto length =
      static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
  if (length < 0 || static_cast<size_t>(length) > data.size() - offset - 4) return std::nullopt;
  return std::string(data.substr(static_cast<size_t>(offset) + 4, static_cast<size_t>(length)));
}

void Run(std::string_view input) {
  static const dux::fuzz::FuzzDir dir("archive");
  dux::fuzz::InputCursor cursor(input);
  const uint8_t choice = cursor.Byte();
  const std::string_view index = cursor.Take(cursor.Word());
  const std::string_view data = cursor.Rest();
  const auto archive = dir.path() / "fuzz";
  const auto index_file = dir.Put("fuzz.ind", index);
  const auto data_file = dir.Put("fuzz.dux", data);

  std::vector<dux::ArchiveIndexEntry> entries;
  try {
    entries = dux::ReadArchiveIndex(index_file);
  } catch (const dux::FileError& e) {
    dux::fuzz::CheckRefusal(e, index_file);
    // The other readers refuse the same index, or stop before the value it fails at.
    try {
      dux::ArchiveHasMember("x.gif", index_file);
    } catch (const dux::FileError& again) {
      dux::fuzz::CheckRefusal(again, index_file);
    }
    return;
  }
  Check(entries.size() <= index.size());

  for (size_t i = 0; i < entries.size(); ++i) {
    const dux::ArchiveIndexEntry& entry = entries[i];
    const std::optional<std::string> at = dux::ReadMemberAt(data_file, entry.offset);
    Check(at == Expected(data, entry.offset));
    // A lookup by name takes the first entry of that name, in any letter case.
    size_t first = 0;
    while (!dux::SameMemberName(entries[first].name, entry.name)) ++first;
    const std::optional<dux::ArchiveMember> found = dux::FindArchiveMember(archive, entry.name);
    const std::optional<std::string> wanted = Expected(data, entries[first].offset);
    Check(found.has_value() == wanted.has_value());
    if (found) Check(found->bytes == *wanted && dux::SameMemberName(found->name, entry.name));
    Check(dux::ArchiveHasMember(entry.name, index_file));
  }
  Check(!dux::FindArchiveMember(archive, "\x01missing"));

  // A random draw names one of the listed members; the draw itself comes from the input.
  const auto pick = [&](int32_t n) {
    Check(n > 0);
    return static_cast<int32_t>((choice & 1) ? n - 1 : choice % n);
  };
  try {
    if (const auto name = dux::RandomArchiveMemberName(archive, pick)) {
      bool listed = false;
      for (const auto& e : entries) listed = listed || e.name == *name;
      Check(listed || entries.size() < index.size());
    }
  } catch (const dux::FileError& e) {
    dux::fuzz::CheckRefusal(e, index_file);
  }

  // The members that read, written as an archive, read back as the writer holds them.
  const std::vector<dux::ArchiveMember> members = dux::ReadWholeArchive(archive);
  dux::ArchiveWriter writer;
  for (const dux::ArchiveMember& m : members) {
    Check(m.bytes.size() + 4 <= data.size());
    writer.Add(m.name, m.bytes);
  }
  const auto copy = dir.path() / "copy";
  writer.Write(copy);
  const std::vector<dux::ArchiveMember> back = dux::ReadWholeArchive(copy);
  Check(back.size() == writer.members().size());
  for (size_t i = 0; i < back.size(); ++i) {
    Check(back[i].name == writer.members()[i].name && back[i].bytes == writer.members()[i].bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
