// Reading, searching and rewriting club files.
#include "model/club_file.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>

#include "model/career_files.h"
#include "model/file_error.h"
#include "model/game.h"
#include "model/squad.h"

namespace dux {
namespace {

// The temporary file of a rewrite; it lives beside the club file only while it is rewritten.
constexpr std::string_view kRewriteTemp = "pomocny.sbr";

void ReadNationalFields(ValueReader& in, Thrac& p) {
  p.cena = in.ReadNumber();
  p.urovenceny = in.ReadByteI8();
  p.poznamka = in.ReadTextField<255>();
  p.forma = in.ReadByteI8();
  p.zraneni = in.ReadByteI8();
  p.cervenaliga = in.ReadByteI8();
  p.zluteliga = in.ReadByteI8();
  p.trestliga = in.ReadByteI8();
  p.nehraje = in.ReadByteI8();
  p.cervene = in.ReadByteI8();
  p.zlute = in.ReadByteI8();
  p.zapasy = in.ReadByteI8();
  p.goly = in.ReadByteI8();
  const int32_t znamky = in.ReadNumber();
  p.znamky = static_cast<uint16_t>(std::clamp<int32_t>(znamky, 0, 0xFFFF));
}

void WriteNationalFields(ValueWriter& out, const Thrac& p) {
  out.WriteNumber(p.cena);
  out.WriteByte(p.urovenceny);
  out.WriteText(p.poznamka);
  out.WriteByte(p.forma);
  out.WriteByte(p.zraneni);
  out.WriteByte(p.cervenaliga);
  out.WriteByte(p.zluteliga);
  out.WriteByte(p.trestliga);
  out.WriteByte(p.nehraje);
  out.WriteByte(p.cervene);
  out.WriteByte(p.zlute);
  out.WriteByte(p.zapasy);
  out.WriteByte(p.goly);
  out.WriteNumber(p.znamky);
}

// Reads the rest of a club block once its marker has been consumed into `club`, which should be
// blank: only the fields the file holds are set.
void ReadClubBodyInto(ValueReader& in, ClubFileMode mode, Ttym& club) {
  club.kod = in.ReadTextField<8>();
  club.nazev = in.ReadTextField<40>();
  club.kratkynazev = in.ReadTextField<25>();
  club.stadion = in.ReadTextField<40>();
  club.kapacita = in.ReadNumber();
  club.zeme = in.ReadTextField<3>();
  club.uroven = in.ReadByteI8();
  const int players = in.ReadByte();
  if (players < 0 || players > kMaxSquad)
    in.Fail("a club cannot have " + std::to_string(players) + " players");
  for (int s = 1; s <= players && !in.eof(); ++s) {
    Thrac& p = club.hraci[s];
    p.jmeno = in.ReadTextField<60>();
    p.post = in.ReadTextField<1>();
    p.stat = in.ReadTextField<8>();
    p.vek = in.ReadByteI8();
    p.schopnost1 = in.ReadByteI8();
    p.schopnost2 = in.ReadByteI8();
    if (mode == ClubFileMode::kRepr) ReadNationalFields(in, p);
  }
  if (in.eof()) in.Fail("club block of \"" + std::string(club.kod.str()) + "\" is cut off");
  // A squad read from a file is kept without gaps even when a name was empty.
  for (int s = PlayerCount(club) + 1; s <= kMaxSquad; ++s) club.hraci[s] = Thrac{};
}

// The next club block into `club` (blank); false, and nothing read, at the end of the data.
bool ReadClubInto(ValueReader& in, ClubFileMode mode, Ttym& club) {
  const char marker = in.ReadMarker();
  if (in.eof()) return false;
  if (marker != kClubMarker) {
    in.Seek(in.position() - 1);
    in.Fail("expected the club marker \"+\"");
  }
  ReadClubBodyInto(in, mode, club);
  return true;
}

// A club record is large (the friendlies' line-ups, thirty players): a blank one to assign from
// clears it once, where a temporary would clear it and copy it again.
const Ttym& BlankClub() {
  static const Ttym blank{};
  return blank;
}

// The blocks a reader passes over keep only their keys, so one club per thread serves them all.
Ttym& ScratchClub() {
  thread_local const auto scratch = std::make_unique<Ttym>();
  return *scratch;
}

std::string EncodedKey(const Text<8>& kod) {
  ValueWriter w;
  w.WriteMarker(kClubMarker);
  w.WriteText(kod);
  return w.bytes();
}

// Two clubs of one file with the same key would make a search by key and a read of the whole file
// disagree about which club the key means, so such a file is refused by every reader. A blank key
// names no club (LoadClub never finds it), so blank keys may repeat.
void RefuseRepeatedKey(const ValueReader& in, std::vector<Text<8>>& keys, const Text<8>& kod,
                       size_t block_begin) {
  if (kod.empty()) return;
  if (std::find(keys.begin(), keys.end(), kod) != keys.end()) {
    throw FileError(in.path(), "two clubs share the key \"" + kod.str() +
                                   "\" (the second at byte " + std::to_string(block_begin) + ")");
  }
  keys.push_back(kod);
}

// One club block of a file image: its key and where its bytes lie.
struct ClubBlock {
  Text<8> kod;
  size_t begin = 0;
  size_t end = 0;
};

// A club file's blocks and, where they were decoded, their clubs (in the same order).
struct ClubFileImage {
  std::vector<ClubBlock> blocks;
  std::vector<SharedClub> clubs;
};

// The blocks of a club file, read to its end whatever count the caller believes in. With
// `decode` every club is kept; without, one scratch club serves every block.
ClubFileImage ScanClubFile(const std::string& bytes, const std::filesystem::path& path,
                           ClubFileMode mode, bool decode) {
  ValueReader in(bytes, path);
  in.SkipHeader();
  ClubFileImage image;
  std::vector<Text<8>> keys;
  while (!in.AtEnd()) {
    const size_t begin = in.position();
    if (in.ReadMarker() != kClubMarker) {
      in.Seek(begin);
      in.Fail("expected the club marker \"+\"");
    }
    std::shared_ptr<Ttym> club;
    // Every field has its initialiser, so the default initialisation sets the whole record;
    // a value initialisation would clear its 95 KB once more before that.
    if (decode) club = std::make_shared_for_overwrite<Ttym>();
    Ttym& target = decode ? *club : ScratchClub();
    ReadClubBodyInto(in, mode, target);
    RefuseRepeatedKey(in, keys, target.kod, begin);
    image.blocks.push_back({target.kod, begin, in.position()});
    if (decode) image.clubs.push_back(std::move(club));
  }
  return image;
}

// The club files a career keeps in memory, decoded once for the bytes they were read from: the
// week, the market and the national team read the same leagues again and again, and a rewrite
// by ReplaceClub, AppendClub or RemoveClub passes the clubs it did not change on to the new
// bytes. Bytes held in memory never change, and an entry whose bytes are gone is never taken for
// new bytes at its address. Shared by every thread: a cache a thread would hold each league once
// more.
struct DecodedFile {
  std::string path;
  std::weak_ptr<const std::string> bytes;
  const std::string* address = nullptr;
  ClubFileMode mode = ClubFileMode::kPlain;
  std::shared_ptr<const ClubFileImage> image;
};

// More than the files of every league and country. A file keeps the clubs of its newest bytes
// only: the bytes a week's undo keeps are seldom read again, and a whole file written anew (the
// season's change) shares no club with them.
constexpr size_t kDecodedFiles = 96;

std::mutex& DecodedLock() {
  static std::mutex lock;
  return lock;
}

std::deque<DecodedFile>& DecodedFiles() {
  static std::deque<DecodedFile> files;
  return files;
}

std::shared_ptr<const ClubFileImage> FindDecoded(const FileBytes& bytes, ClubFileMode mode) {
  std::lock_guard<std::mutex> guard(DecodedLock());
  for (const DecodedFile& f : DecodedFiles()) {
    if (f.address == bytes.get() && f.mode == mode && !f.bytes.expired()) return f.image;
  }
  return nullptr;
}

void KeepDecoded(const std::filesystem::path& path, const FileBytes& bytes, ClubFileMode mode,
                 std::shared_ptr<const ClubFileImage> image) {
  std::lock_guard<std::mutex> guard(DecodedLock());
  auto& files = DecodedFiles();
  std::erase_if(files, [&](const DecodedFile& f) {
    return f.bytes.expired() || (f.path == path.native() && f.mode == mode);
  });
  if (files.size() >= kDecodedFiles) files.pop_front();
  files.push_back({path.native(), bytes, bytes.get(), mode, std::move(image)});
}

std::shared_ptr<const ClubFileImage> DecodedHeldFile(const FileBytes& bytes,
                                                     const std::filesystem::path& path,
                                                     ClubFileMode mode) {
  if (auto image = FindDecoded(bytes, mode)) return image;
  // Decoded without the lock; a file that does not decode throws and leaves nothing behind.
  auto image = std::make_shared<const ClubFileImage>(ScanClubFile(*bytes, path, mode, true));
  KeepDecoded(path, bytes, mode, image);
  return image;
}

// The bytes of a club file and its blocks, for a rewrite: the decoded image of the bytes memory
// holds, or the blocks scanned again from the disk.
struct ScannedBytes {
  FileBytes held;
  std::string read;
  std::shared_ptr<const ClubFileImage> image;
  const std::string& bytes() const { return held ? *held : read; }
  const std::vector<ClubBlock>& blocks() const { return image->blocks; }
};

void Scan(const std::filesystem::path& path, ClubFileMode mode, ScannedBytes& out) {
  out.held = HeldFileBytes(path);
  if (out.held) {
    out.image = DecodedHeldFile(out.held, path, mode);
    return;
  }
  out.read = ReadFileBytes(path);
  out.image = std::make_shared<const ClubFileImage>(ScanClubFile(out.read, path, mode, false));
}

const ClubBlock* FindBlock(const std::vector<ClubBlock>& blocks, const Text<8>& kod) {
  for (const ClubBlock& b : blocks) {
    if (b.kod == kod) return &b;
  }
  return nullptr;
}

// The club a rewrite wrote, as a reader of the new bytes will find it: decoded from them, so the
// fields a file does not hold are blank.
SharedClub DecodeWrittenBlock(const std::string& bytes, const std::filesystem::path& path,
                              ClubFileMode mode, ClubBlock& block) {
  ValueReader in(bytes, path);
  in.Seek(block.begin);
  auto club = std::make_shared<Ttym>();
  ReadClubInto(in, mode, *club);
  block.kod = club->kod;
  return club;
}

// Writes the file anew from its blocks: `target` is replaced by `replacement` (dropped when
// that is null), every other block keeps its bytes, and `appended` follows the last block. When
// memory holds the file, the clubs decoded from the old bytes go on with the new ones.
void RewriteClubFile(const std::filesystem::path& path, const ScannedBytes& file, ClubFileMode mode,
                     const ClubBlock* target, const Ttym* replacement, const Ttym* appended) {
  const std::vector<ClubBlock>& blocks = file.blocks();
  const bool decoded = file.held != nullptr;
  ClubFileImage next;
  std::vector<size_t> written;  // blocks of `next` whose clubs are decoded from the new bytes
  ValueWriter out;
  out.WriteHeader();
  const auto write = [&](const Ttym& club) {
    const size_t begin = out.bytes().size();
    WriteClub(out, club, mode);
    written.push_back(next.blocks.size());
    next.blocks.push_back({club.kod, begin, out.bytes().size()});
    next.clubs.emplace_back();
  };
  for (size_t b = 0; b < blocks.size(); ++b) {
    const ClubBlock& block = blocks[b];
    if (&block != target) {
      const size_t begin = out.bytes().size();
      out.WriteRaw(std::string_view(file.bytes()).substr(block.begin, block.end - block.begin));
      next.blocks.push_back({block.kod, begin, out.bytes().size()});
      next.clubs.push_back(decoded ? file.image->clubs[b] : nullptr);
    } else if (replacement != nullptr) {
      write(*replacement);
    }
  }
  if (appended != nullptr) write(*appended);
  WriteFileAtomic(path, out.bytes(), kRewriteTemp);
  if (!decoded) return;
  const FileBytes held = HeldFileBytes(path);
  for (const size_t b : written)
    next.clubs[b] = DecodeWrittenBlock(*held, path, mode, next.blocks[b]);
  KeepDecoded(path, held, mode, std::make_shared<const ClubFileImage>(std::move(next)));
}

}  // namespace

std::filesystem::path LeagueClubFile(const Game& g, int l) {
  return g.paths.output(std::string(g.ligy[l].klic.raw()) + "tymy.dux");
}

ClubFileMode ClubFileModeOf(const Game& g) {
  return g.rezimsouboru == "repr" ? ClubFileMode::kRepr : ClubFileMode::kPlain;
}

Ttym ReadClub(ValueReader& in, ClubFileMode mode) {
  Ttym club;
  ReadClubInto(in, mode, club);
  return club;
}

void WriteClub(ValueWriter& out, const Ttym& club, ClubFileMode mode) {
  out.WriteMarker(kClubMarker);
  out.WriteText(club.kod);
  out.WriteText(club.nazev);
  out.WriteText(club.kratkynazev);
  out.WriteText(club.stadion);
  out.WriteNumber(club.kapacita);
  out.WriteText(club.zeme);
  out.WriteByte(club.uroven);
  const int players = PlayerCount(club);
  out.WriteByte(players);
  for (int s = 1; s <= players; ++s) {
    const Thrac& p = club.hraci[s];
    out.WriteText(p.jmeno);
    out.WriteText(p.post);
    out.WriteText(p.stat);
    out.WriteByte(p.vek);
    out.WriteByte(p.schopnost1);
    out.WriteByte(p.schopnost2);
    if (mode == ClubFileMode::kRepr) WriteNationalFields(out, p);
  }
}

std::vector<Ttym> ReadClubFile(const std::filesystem::path& path, ClubFileMode mode) {
  std::vector<Ttym> clubs;
  if (const FileBytes held = HeldFileBytes(path)) {
    const auto image = DecodedHeldFile(held, path, mode);
    clubs.reserve(image->clubs.size());
    for (const SharedClub& club : image->clubs) clubs.push_back(*club);
    return clubs;
  }
  // A club record is large: growing the list club by club would copy every club read so far.
  clubs.reserve(kMaxLeagueClubs);
  const std::string bytes = ReadFileBytes(path);
  ValueReader in(bytes, path);
  in.SkipHeader();
  std::vector<Text<8>> keys;
  while (true) {
    const size_t begin = in.position();
    // Read in its place in the list, so the club is not copied once more.
    Ttym& club = clubs.emplace_back();
    if (!ReadClubInto(in, mode, club)) {
      clubs.pop_back();
      break;
    }
    RefuseRepeatedKey(in, keys, club.kod, begin);
  }
  return clubs;
}

std::vector<SharedClub> ReadSharedClubs(const std::filesystem::path& path, ClubFileMode mode) {
  if (const FileBytes held = HeldFileBytes(path)) return DecodedHeldFile(held, path, mode)->clubs;
  const std::string bytes = ReadFileBytes(path);
  return ScanClubFile(bytes, path, mode, true).clubs;
}

void ForEachClub(const std::filesystem::path& path, const std::function<void(const Ttym&)>& visit,
                 ClubFileMode mode) {
  if (const FileBytes held = HeldFileBytes(path)) {
    const auto image = DecodedHeldFile(held, path, mode);
    for (const SharedClub& club : image->clubs) visit(*club);
    return;
  }
  const std::string bytes = ReadFileBytes(path);
  ValueReader in(bytes, path);
  in.SkipHeader();
  std::vector<Text<8>> keys;
  // A block sets every field of the club the file holds, and its players' slots are blanked
  // after it, so one record serves every block as a blank one would.
  const auto club = std::make_unique<Ttym>();
  while (true) {
    const size_t begin = in.position();
    if (!ReadClubInto(in, mode, *club)) break;
    RefuseRepeatedKey(in, keys, club->kod, begin);
    visit(*club);
    for (int s = 1; s <= kMaxSquad && club->hraci[s].occupied(); ++s) club->hraci[s] = Thrac{};
  }
}

void WriteClubFile(const std::filesystem::path& path, const std::vector<Ttym>& clubs,
                   ClubFileMode mode) {
  std::vector<Text<8>> keys;
  for (const Ttym& club : clubs) {
    if (!club.kod.empty() && std::find(keys.begin(), keys.end(), club.kod) != keys.end())
      throw FileError(path, "two clubs share the key \"" + club.kod.str() + "\"");
    keys.push_back(club.kod);
  }
  ValueWriter out;
  out.WriteHeader();
  for (const Ttym& club : clubs) WriteClub(out, club, mode);
  WriteFileAtomic(path, out.bytes(), kRewriteTemp);
}

namespace {

// The club its decoded clubs hold under the key, from a file held in memory, or null. Decoding
// refuses what a search of the whole file refuses.
SharedClub FindHeldClub(const FileBytes& held, const std::filesystem::path& path,
                        const Text<8>& kod, ClubFileMode mode) {
  if (kod.empty()) {
    ValueReader in(*held, path);
    in.SkipHeader();
    return nullptr;
  }
  for (const SharedClub& club : DecodedHeldFile(held, path, mode)->clubs) {
    if (club->kod == kod) return club;
  }
  return nullptr;
}

}  // namespace

SharedClub FindSharedClub(const std::filesystem::path& path, const Text<8>& kod,
                          ClubFileMode mode) {
  if (const FileBytes held = HeldFileBytes(path)) return FindHeldClub(held, path, kod, mode);
  auto club = std::make_shared<Ttym>();
  if (!LoadClub(path, kod, *club, mode)) return nullptr;
  return club;
}

bool LoadClub(const std::filesystem::path& path, const Text<8>& kod, Ttym& out, ClubFileMode mode) {
  if (const FileBytes held = HeldFileBytes(path)) {
    SharedClub club;
    try {
      club = FindHeldClub(held, path, kod, mode);
    } catch (const FileError&) {
      out = BlankClub();
      throw;
    }
    out = club ? *club : BlankClub();
    return club != nullptr;
  }
  out = BlankClub();
  const std::string bytes = ReadFileBytes(path);
  ValueReader in(bytes, path);
  in.SkipHeader();
  if (kod.empty()) return false;
  // The marker and the encoded key are compared only where a club block starts. Searching the
  // whole buffer for them could also match inside an earlier block (a text whose last stored
  // character is "+" followed by a text equal to the key) and read a club from the wrong place.
  // The search goes on to the end of the file: a key held twice is refused as every reader of
  // the whole file refuses it.
  const std::string pattern = EncodedKey(kod);
  const std::string_view view(bytes);
  Ttym& skipped = ScratchClub();
  std::vector<Text<8>> keys;
  bool found = false;
  try {
    while (!in.AtEnd()) {
      const size_t begin = in.position();
      const bool match = !found && view.substr(begin, pattern.size()) == pattern;
      if (in.ReadMarker() != kClubMarker) {
        in.Seek(begin);
        in.Fail("expected the club marker \"+\"");
      }
      Ttym& club = match ? out : skipped;
      ReadClubBodyInto(in, mode, club);
      RefuseRepeatedKey(in, keys, club.kod, begin);
      found |= match;
    }
  } catch (const FileError&) {
    out = BlankClub();
    throw;
  }
  return found;
}

bool ReplaceClub(const std::filesystem::path& path, const Ttym& club, ClubFileMode mode) {
  ScannedBytes file;
  Scan(path, mode, file);
  const ClubBlock* target = FindBlock(file.blocks(), club.kod);
  if (target == nullptr) return false;
  // A club written back as the file holds it (a match or a look at a club changes nothing the
  // file keeps) leaves the file, and the clubs decoded from it, as they are.
  ValueWriter block;
  WriteClub(block, club, mode);
  if (std::string_view(file.bytes()).substr(target->begin, target->end - target->begin) ==
      block.bytes())
    return true;
  RewriteClubFile(path, file, mode, target, &club, nullptr);
  return true;
}

void AppendClub(const std::filesystem::path& path, const Ttym& club, ClubFileMode mode) {
  ScannedBytes file;
  Scan(path, mode, file);
  if (!club.kod.empty() && FindBlock(file.blocks(), club.kod) != nullptr)
    throw FileError(path, "already holds a club with the key \"" + club.kod.str() + "\"");
  RewriteClubFile(path, file, mode, nullptr, nullptr, &club);
}

bool RemoveClub(const std::filesystem::path& path, const Text<8>& kod, ClubFileMode mode) {
  ScannedBytes file;
  Scan(path, mode, file);
  const ClubBlock* target = FindBlock(file.blocks(), kod);
  if (target == nullptr) return false;
  RewriteClubFile(path, file, mode, target, nullptr, nullptr);
  return true;
}

}  // namespace dux
