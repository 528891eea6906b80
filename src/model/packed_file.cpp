// The packed file: a small binary header, then the members compressed together with zlib.
#include "model/packed_file.h"

#include <zlib.h>

#include <cstdint>
#include <limits>

#include "model/durable_file.h"
#include "model/file_error.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

// Every packed file starts with these bytes. LooksPacked and UnpackImage both compare the start of
// an image against them.
constexpr std::string_view kMagic = "DUXPACK\n";
// A file carrying any other number is rejected by UnpackImage with its own message, not as a
// damaged file.
constexpr uint32_t kPackedVersion = 1;
// Far above a snapshot or a bug report (a few megabytes unpacked); a larger claim is damage.
constexpr uint64_t kMaxUnpacked = uint64_t{512} << 20;
// zlib cannot shrink data by more than about 1:1032, so a larger claimed size is a lie.
constexpr uint64_t kMaxRatio = 1100;
// Member names are limited both when packing and when unpacking. The 2-byte length field written
// for a name could hold far more.
constexpr size_t kMaxMemberName = 64;

// Writes the low `bytes` bytes of v, lowest first, and drops any higher bytes. For example, v =
// 0x0102 with bytes = 2 writes 0x02, then 0x01.
void PutInt(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A name passes only if it is 1 to 64 characters long, does not start with '.', and uses only
// ASCII letters, digits, '.', '-' and '_'.
bool PlainMemberName(std::string_view name) {
  if (name.empty() || name.size() > kMaxMemberName || name.front() == '.') return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// Reads little-endian numbers from an image, failing with the kind's Czech message.
class Cursor {
 public:
  // The cursor keeps references to `file` and `kind`, and a view of `data`, so all three must
  // outlive it.
  Cursor(std::string_view data, const fs::path& file, const PackedKind& kind)
      : data_(data), file_(file), kind_(kind) {}
  [[noreturn]] void Fail(const std::string& reason) const {
    throw FileError(file_, std::string(kind_.what) + ": soubor je poškozený: " + reason);
  }
  // The remaining length is computed as size minus position, and the position never passes the
  // size, so this check cannot wrap. The value is assembled lowest byte first, mirroring PutInt.
  uint64_t Int(int bytes, const char* what) {
    if (data_.size() - pos_ < static_cast<size_t>(bytes))
      Fail(std::string("soubor končí předčasně (") + what + ")");
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint64_t{static_cast<uint8_t>(data_[pos_ + i])} << (8 * i);
    pos_ += static_cast<size_t>(bytes);
    return v;
  }
  // The check runs in 64 bits before the cast to size_t, so a huge claimed size fails here instead
  // of being truncated. The returned view points into the image.
  std::string_view Bytes(uint64_t n, const char* what) {
    if (n > data_.size() - pos_) Fail(std::string("soubor končí předčasně (") + what + ")");
    const std::string_view s = data_.substr(pos_, static_cast<size_t>(n));
    pos_ += static_cast<size_t>(n);
    return s;
  }
  bool AtEnd() const { return pos_ == data_.size(); }

 private:
  std::string_view data_;
  const fs::path& file_;
  const PackedKind& kind_;
  size_t pos_ = 0;
};

// zlib's crc32 takes its length as uInt, so the bytes are fed in chunks of at most 2^30. Chaining
// the running value gives the same sum as a single call over all the bytes.
uint32_t Crc(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  size_t at = 0;
  while (at < bytes.size()) {
    const uInt n = static_cast<uInt>(std::min<size_t>(bytes.size() - at, 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), n);
    at += n;
  }
  return static_cast<uint32_t>(crc);
}

}  // namespace

// The payload is a 4-byte member count, then for each member a 2-byte name length, the name, an
// 8-byte size and the bytes. Every length is little-endian.
std::string PackImage(const PackedKind& kind, const std::vector<PackedMember>& members) {
  std::string payload;
  PutInt(payload, members.size(), 4);
  for (size_t i = 0; i < members.size(); ++i) {
    const PackedMember& m = members[i];
    if (!PlainMemberName(m.name)) throw FileError(m.name, "název části souboru není platný");
    // Duplicate names are found by exact, case-sensitive comparison with every earlier member, the
    // same test FindMember applies when unpacking.
    for (size_t j = 0; j < i; ++j) {
      if (members[j].name == m.name) throw FileError(m.name, "část souboru je uvedena dvakrát");
    }
    PutInt(payload, m.name.size(), 2);
    payload += m.name;
    PutInt(payload, m.bytes.size(), 8);
    payload += m.bytes;
  }
  // compressBound gives zlib's worst-case output size, so compress2 always has room. It then sets
  // packed_size to the real size, which the resize keeps.
  uLongf packed_size = compressBound(static_cast<uLong>(payload.size()));
  std::string packed(packed_size, '\0');
  // Level 6 packs a save about as small as 9 does, in half the time.
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
                reinterpret_cast<const Bytef*>(payload.data()), static_cast<uLong>(payload.size()),
                6) != Z_OK)
    throw FileError(std::string(kind.what), "data nelze zkomprimovat");
  packed.resize(packed_size);

  // The header is: magic, a 1-byte tag length, the tag, a 4-byte version, the 8-byte unpacked
  // size, the 8-byte packed size and the 4-byte CRC of the unpacked payload. The compressed bytes
  // follow it.
  std::string out(kMagic);
  PutInt(out, kind.tag.size(), 1);
  out += kind.tag;
  PutInt(out, kPackedVersion, 4);
  PutInt(out, payload.size(), 8);
  PutInt(out, packed.size(), 8);
  PutInt(out, Crc(payload), 4);
  out += packed;
  return out;
}

// There must be at least one byte after the tag. With a 3-byte tag, tag_at is 9 and the image
// needs more than 12 bytes.
bool LooksPacked(const PackedKind& kind, std::string_view image) {
  const size_t tag_at = kMagic.size() + 1;
  return image.size() > tag_at + kind.tag.size() && image.substr(0, kMagic.size()) == kMagic &&
         static_cast<uint8_t>(image[kMagic.size()]) == kind.tag.size() &&
         image.substr(tag_at, kind.tag.size()) == kind.tag;
}

std::vector<PackedMember> UnpackImage(const PackedKind& kind, std::string_view image,
                                      const fs::path& file) {
  Cursor in(image, file, kind);
  // The tag is checked before the version, so a file of another kind is never reported as coming
  // from another version of the game.
  if (in.Bytes(kMagic.size(), "hlavička") != kMagic) in.Fail("soubor nezačíná hlavičkou hry DUX");
  const uint64_t tag_size = in.Int(1, "druh souboru");
  if (in.Bytes(tag_size, "druh souboru") != kind.tag)
    in.Fail("soubor je jiného druhu, než se čekalo");
  const uint64_t version = in.Int(4, "verze");
  if (version != kPackedVersion)
    throw FileError(file, std::string(kind.what) + ": soubor zapsala jiná verze hry (verze " +
                              std::to_string(version) + ")");
  const uint64_t raw_size = in.Int(8, "velikost dat");
  const uint64_t packed_size = in.Int(8, "velikost komprimovaných dat");
  const uint32_t crc = static_cast<uint32_t>(in.Int(4, "kontrolní součet"));
  const std::string_view packed = in.Bytes(packed_size, "komprimovaná data");
  // The compressed data must end exactly where the image ends. A file with trailing bytes is
  // treated as damaged.
  if (!in.AtEnd()) in.Fail("za daty následují další bajty");
  // These limits are checked before anything is allocated. For example, 1000 packed bytes may
  // claim at most 1,100,064 unpacked bytes. The +64 allows very small payloads, which compress
  // poorly.
  if (raw_size > kMaxUnpacked || raw_size > packed_size * kMaxRatio + 64)
    in.Fail("uvedená velikost dat není možná");

  std::string payload(static_cast<size_t>(raw_size), '\0');
  uLongf got = static_cast<uLongf>(raw_size);
  const int rc =
      uncompress(reinterpret_cast<Bytef*>(payload.data()), &got,
                 reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size()));
  // The output buffer is exactly the claimed size. Data that unpacks to more or to less than that
  // is rejected either way.
  if (rc != Z_OK || got != raw_size) in.Fail("komprimovaná data nelze rozbalit");
  if (Crc(payload) != crc) in.Fail("kontrolní součet nesouhlasí, soubor byl změněn nebo poškozen");

  Cursor body(payload, file, kind);
  // Each member takes at least 11 payload bytes (2 for the name length, 1 name byte, 8 for the
  // size), so a count above raw_size / 10 + 1 cannot be real and fails at once.
  const uint64_t count = body.Int(4, "počet částí");
  if (count > raw_size / 10 + 1) body.Fail("počet částí není možný");
  std::vector<PackedMember> members;
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t name_size = body.Int(2, "název části");
    std::string name(body.Bytes(name_size, "název části"));
    if (!PlainMemberName(name)) body.Fail("název části „" + name + "“ není platný");
    if (FindMember(members, name) != nullptr) body.Fail("část „" + name + "“ je v souboru dvakrát");
    const uint64_t size = body.Int(8, "velikost části");
    // The member's bytes are copied out of `payload`, because the views into it end with this
    // function.
    members.push_back({std::move(name), std::string(body.Bytes(size, "část"))});
  }
  if (!body.AtEnd()) body.Fail("za poslední částí následují další data");
  return members;
}

// The image is built before the disk is touched, so an invalid or duplicate member name throws
// with nothing written. Missing folders are created first.
void WritePackedFile(const fs::path& file, const PackedKind& kind,
                     const std::vector<PackedMember>& members) {
  const std::string image = PackImage(kind, members);
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) throw FileError(file.parent_path(), "složku nelze vytvořit");
  WriteFileDurable(file, image);
}

// The file's size on disk is checked against the unpacked limit before the whole file is read into
// memory.
std::vector<PackedMember> ReadPackedFile(const fs::path& file, const PackedKind& kind) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(file, ec);
  if (ec) throw FileError(file, std::string(kind.what) + ": soubor nelze otevřít: " + ec.message());
  if (size > kMaxUnpacked)
    throw FileError(file, std::string(kind.what) + ": soubor je příliš velký");
  return UnpackImage(kind, ReadFileBytes(file), file);
}

// Comparison is exact and case-sensitive, and the first match wins. The pointer is valid only
// until `members` changes.
const PackedMember* FindMember(const std::vector<PackedMember>& members, std::string_view name) {
  for (const PackedMember& m : members) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

}  // namespace dux
