// Fuzzes the club-file reader and the rewrites: any bytes as a club file are read club by
// club, searched with LoadClub and rewritten with ReplaceClub, AppendClub and RemoveClub.
// Each gives clubs or a FileError, every one of them refuses the files that are not whole (a
// block that does not read, a key of two clubs), and a rewrite either changes exactly what it
// says or leaves the file as it was.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "model/club_file.h"
#include "model/file_error.h"
#include "model/squad.h"
#include "model/value_encoding.h"

namespace {

namespace fs = std::filesystem;
using dux::ClubFileMode;
using dux::fuzz::Check;

const fs::path& ClubPath() {
  static const dux::fuzz::FuzzDir dir("club", dux::fuzz::Storage::kMemory);
  static const fs::path file = dir.path() / "XXX1tymy.dux";
  return file;
}

// Every club of the image, and whether it is a whole club file: every block reads, and no key
// names two clubs (a blank key names none).
bool ReadAll(std::string_view data, ClubFileMode mode, std::vector<dux::Ttym>& clubs) {
  dux::ValueReader in(data, "fuzz.dux");
  try {
    in.SkipHeader();
    while (true) {
      const size_t before = in.position();
      dux::Ttym club = dux::ReadClub(in, mode);
      if (in.eof()) break;
      Check(in.position() > before && in.position() <= data.size());
      Check(dux::PlayerCount(club) <= dux::kMaxSquad);
      clubs.push_back(std::move(club));
    }
    for (size_t i = 0; i < clubs.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        if (!clubs[i].kod.empty() && clubs[i].kod == clubs[j].kod) return false;
      }
    }
    return true;
  } catch (const dux::FileError& e) {
    Check(e.path() == "fuzz.dux");
    return false;
  }
}

bool SameFileFields(const dux::Ttym& a, const dux::Ttym& b) {
  if (!(a.kod == b.kod && a.nazev == b.nazev && a.kratkynazev == b.kratkynazev &&
        a.stadion == b.stadion && a.kapacita == b.kapacita && a.zeme == b.zeme &&
        a.uroven == b.uroven && dux::PlayerCount(a) == dux::PlayerCount(b))) {
    return false;
  }
  for (int s = 1; s <= dux::PlayerCount(a); ++s) {
    const dux::Thrac& p = a.hraci[s];
    const dux::Thrac& q = b.hraci[s];
    if (!(p.jmeno == q.jmeno && p.post == q.post && p.stat == q.stat && p.vek == q.vek &&
          p.schopnost1 == q.schopnost1 && p.schopnost2 == q.schopnost2)) {
      return false;
    }
  }
  return true;
}

void Put(std::string_view data) {
  dux::WriteFileAtomic(ClubPath(), data);
}

void Run(std::string_view input) {
  if (input.empty()) return;
  const ClubFileMode mode = (input[0] & 1) ? ClubFileMode::kRepr : ClubFileMode::kPlain;
  const std::string data(input.substr(1));
  const fs::path& path = ClubPath();

  std::vector<dux::Ttym> clubs;
  const bool whole = ReadAll(data, mode, clubs);

  // LoadClub of every key read, and of a key that is not there.
  Put(data);
  std::vector<dux::Text<8>> keys;
  for (const dux::Ttym& c : clubs) keys.push_back(c.kod);
  keys.push_back("ZZZZZZZZ");
  // One club for every search: each must leave it blank or holding exactly the club found.
  static dux::Ttym found;
  for (const auto& kod : keys) {
    try {
      const bool loaded = dux::LoadClub(path, kod, found, mode);
      // The search reads the whole file too, so it refuses what the other readers refuse.
      Check(whole || kod.empty());
      if (loaded) {
        Check(found.kod == kod);
        // In a file that reads whole, the club found is the first block with that key.
        if (whole) {
          bool held = false;
          for (const dux::Ttym& c : clubs) {
            if (c.kod == kod) {
              Check(SameFileFields(found, c));
              held = true;
              break;
            }
          }
          Check(held);
        }
      } else {
        Check(found.kod.empty());
      }
    } catch (const dux::FileError&) {
    }
  }

  // The rewrites refuse a file they cannot read whole, and change nothing then.
  static const dux::Ttym extra = [] {
    dux::Ttym club;
    club.kod = "NEW";
    club.nazev = "Nový klub";
    club.hraci[1].jmeno = "Jan,Novák";
    club.hraci[1].post = "B";
    return club;
  }();
  const auto expect_unchanged_on_error = [&](auto&& rewrite) {
    Put(data);
    try {
      rewrite();
      return true;
    } catch (const dux::FileError&) {
      Check(dux::ReadFileBytes(path) == data);
      return false;
    }
  };

  const bool appended = expect_unchanged_on_error([&] { dux::AppendClub(path, extra, mode); });
  Check(appended == whole);
  if (appended) {
    const auto after = dux::ReadClubFile(path, mode);
    Check(after.size() == clubs.size() + 1 && SameFileFields(after.back(), extra));
  }

  if (!clubs.empty()) {
    dux::Ttym changed = clubs.front();
    changed.kapacita = 777;
    if (dux::PlayerCount(changed) > 0) dux::RemovePlayer(changed, 1);
    bool replaced = false;
    Check(expect_unchanged_on_error([&] { replaced = dux::ReplaceClub(path, changed, mode); }) ==
          whole);
    if (whole) {
      Check(replaced);
      const auto after = dux::ReadClubFile(path, mode);
      Check(after.size() == clubs.size() && SameFileFields(after.front(), changed));
    }

    bool removed = false;
    Check(expect_unchanged_on_error(
              [&] { removed = dux::RemoveClub(path, clubs.back().kod, mode); }) == whole);
    if (whole) {
      Check(removed);
      Check(dux::ReadClubFile(path, mode).size() == clubs.size() - 1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
