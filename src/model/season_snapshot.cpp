// Writing, listing, checking and loading the season snapshots.
#include "model/season_snapshot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "model/background_writes.h"
#include "model/cp1250.h"
#include "model/file_error.h"
#include "model/save_game.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveMember = "hra.sav";
constexpr const char* kInfoMember = "popis";

uint64_t Mix(uint64_t x) {  // splitmix64's finaliser
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// A career's first branch: from the game's state, without drawing from its generator, so the
// career's draws stay as they were, and a career of a given seed (the window seeds a new one
// from the clock) has the same branch whether a window or a headless run plays it.
uint64_t FirstBranch(const Game& g) {
  const Random::State s = g.random.state();
  const uint64_t id = Mix(Mix(s.state) ^ s.inc);
  return id == 0 ? 1 : id;
}

// A branch played again from a snapshot: also from the clock, since it may start from the very
// state of the branch it leaves.
uint64_t NewBranch(const Game& g) {
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  const Random::State s = g.random.state();
  uint64_t id = Mix(static_cast<uint64_t>(now) ^ Mix(s.state) ^ Mix(g.archiv.vetev + 1));
  return id == 0 ? 1 : id;
}

std::string InfoBytes(const Game& g) {
  ValueWriter w;
  w.WriteNumber(g.kariera.sezona);
  w.WriteNumber(g.kariera.rok == 0 ? 0 : g.kariera.rok + g.kariera.sezona - 1);
  w.WriteText(std::string(g.tymy[g.vastym].nazev.raw()));
  w.WriteText(std::string(g.aktliga.nazevligy.raw()));
  return std::move(w.bytes());
}

SnapshotInfo ReadInfo(const PackedMember& m, const fs::path& file) {
  ValueReader r(m.bytes, file);
  SnapshotInfo info;
  info.season = r.ReadNumber();
  info.year = r.ReadNumber();
  info.club = Cp1250ToUtf8(r.ReadText());
  info.league = Cp1250ToUtf8(r.ReadText());
  if (r.eof() || info.season < 1 || info.season > kMaxSeasons)
    throw FileError(file, std::string(kSnapshotKind.what) + ": soubor je poškozený: popis sezóny");
  return info;
}

// The place the user's club finished a completed season in, 0 when it is not in that table.
int FinalPlace(const Game& g, int season) {
  if (season < 1 || season >= g.kariera.sezona) return 0;
  const Trocnik& r = g.kariera.rocniky[season];
  for (int i = 1; i <= kMaxLeagueClubs; ++i) {
    if (!r.klub.empty() && r.tabulka[i].nazev == r.klub) return i;
  }
  return 0;
}

}  // namespace

fs::path SnapshotFolder(const GamePaths& paths, uint64_t branch) {
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(branch));
  return paths.career / "sezony" / name;
}

fs::path SnapshotPath(const GamePaths& paths, uint64_t branch, int season) {
  char name[32];
  std::snprintf(name, sizeof name, "sezona-%02d%s", season, kSnapshotExtension);
  return SnapshotFolder(paths, branch) / name;
}

void WriteSeasonSnapshot(Game& g, bool background) {
  // Before the branch: a failure changes nothing. The write seals it.
  std::string image = UnsealedSaveImage(g);
  const uint64_t branch = g.archiv.vetev != 0 ? g.archiv.vetev : FirstBranch(g);
  // The snapshot's own save names its branch, so a season played again knows where it came from.
  const uint64_t before = g.archiv.vetev;
  g.archiv.vetev = branch;
  try {
    std::string named = before == branch ? std::move(image) : UnsealedSaveImage(g);
    std::vector<PackedMember> members = {{kInfoMember, InfoBytes(g)},
                                         {kSaveMember, std::move(named)}};
    // Sealing and packing are most of a snapshot's time: they go with the write.
    auto write = [file = SnapshotPath(g.paths, branch, g.kariera.sezona),
                  members = std::move(members)]() mutable {
      SealSaveImage(members.back().bytes);
      WritePackedFile(file, kSnapshotKind, members);
    };
    if (background)
      WriteInBackground("Snímek sezóny se nepodařilo uložit: ", std::move(write));
    else
      write();
  } catch (...) {
    g.archiv.vetev = before;
    throw;
  }
}

std::vector<SnapshotEntry> ListSeasonSnapshots(const Game& g) {
  WaitForBackgroundWrites();
  std::vector<SnapshotEntry> out;
  if (g.archiv.vetev == 0) return out;
  for (int s = 1; s <= kMaxSeasons; ++s) {
    const fs::path file = SnapshotPath(g.paths, g.archiv.vetev, s);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    SnapshotEntry e;
    e.file = file;
    e.season = s;
    try {
      const auto members = ReadPackedFile(file, kSnapshotKind);
      const PackedMember* info = FindMember(members, kInfoMember);
      if (info == nullptr || FindMember(members, kSaveMember) == nullptr)
        throw FileError(file, std::string(kSnapshotKind.what) + ": soubor je neúplný");
      e.info = ReadInfo(*info, file);
      if (e.info->season != s)
        throw FileError(file, std::string(kSnapshotKind.what) + ": soubor patří jiné sezóně");
      e.place = FinalPlace(g, s);
    } catch (const FileError& err) {
      e.info.reset();
      e.error = err.what();
    }
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<SnapshotEntry> ListAllSeasonSnapshots(const GamePaths& paths) {
  WaitForBackgroundWrites();
  std::vector<std::pair<fs::file_time_type, SnapshotEntry>> found;
  std::error_code ec;
  const fs::path root = paths.career / "sezony";
  for (const auto& branch : fs::directory_iterator(root, ec)) {
    std::error_code inner;
    for (const auto& f : fs::directory_iterator(branch.path(), inner)) {
      const std::string name = f.path().filename().string();
      int season = 0;
      if (f.path().extension() != kSnapshotExtension ||
          std::sscanf(name.c_str(), "sezona-%d", &season) != 1)
        continue;
      SnapshotEntry e;
      e.file = f.path();
      e.season = season;
      try {
        const auto members = ReadPackedFile(f.path(), kSnapshotKind);
        const PackedMember* info = FindMember(members, kInfoMember);
        if (info == nullptr || FindMember(members, kSaveMember) == nullptr)
          throw FileError(f.path(), std::string(kSnapshotKind.what) + ": soubor je neúplný");
        e.info = ReadInfo(*info, f.path());
      } catch (const FileError& err) {
        e.error = err.what();
      }
      std::error_code time_ec;
      found.emplace_back(fs::last_write_time(f.path(), time_ec), std::move(e));
    }
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<SnapshotEntry> out;
  for (auto& [time, e] : found) out.push_back(std::move(e));
  return out;
}

std::string ReadSnapshotSave(const fs::path& file, SnapshotInfo* info) {
  WaitForBackgroundWrites();
  const auto members = ReadPackedFile(file, kSnapshotKind);
  const PackedMember* save = FindMember(members, kSaveMember);
  const PackedMember* about = FindMember(members, kInfoMember);
  if (save == nullptr || about == nullptr)
    throw FileError(file, std::string(kSnapshotKind.what) + ": soubor je neúplný");
  const SnapshotInfo read = ReadInfo(*about, file);
  try {
    const SaveSummary summary = CheckSaveImage(save->bytes, file);
    if (summary.season != read.season)
      throw FileError(file, std::string(kSnapshotKind.what) + ": soubor patří jiné sezóně");
  } catch (const SaveError& e) {
    throw FileError(file, std::string(kSnapshotKind.what) + ": " + e.reason());
  }
  if (info != nullptr) *info = read;
  return save->bytes;
}

std::vector<Thrac> SnapshotSquad(const fs::path& snapshot) {
  WaitForBackgroundWrites();
  const std::string image = ReadSnapshotSave(snapshot);
  auto g = NewGame();
  ReadSaveState(image, snapshot, *g);
  std::vector<Thrac> squad;
  for (const Thrac& p : g->tymy[g->vastym].hraci) {
    if (p.occupied()) squad.push_back(p);
  }
  return squad;
}

void PlaySeasonAgain(Game& g, const fs::path& snapshot, std::optional<uint64_t> seed) {
  SnapshotInfo info;
  const std::string image = ReadSnapshotSave(snapshot, &info);
  // The snapshot's branch, read from its save without touching the game.
  uint64_t original = 0;
  {
    auto staged = NewGame();
    ReadSaveState(image, snapshot, *staged);
    original = staged->archiv.vetev;
  }
  const uint64_t branch = NewBranch(g);
  const fs::path folder = SnapshotFolder(g.paths, branch);
  std::error_code ec;
  try {
    fs::create_directories(folder);
    // The seasons before it belong to the new branch's history as well.
    for (int s = 1; s < info.season && original != 0; ++s) {
      const fs::path from = SnapshotPath(g.paths, original, s);
      if (fs::is_regular_file(from, ec)) fs::copy_file(from, SnapshotPath(g.paths, branch, s));
    }
  } catch (const fs::filesystem_error& e) {
    fs::remove_all(folder, ec);
    throw FileError(e.path1(), "snímky sezón nelze zkopírovat");
  }
  try {
    LoadGameImage(g, image, snapshot);
  } catch (...) {
    fs::remove_all(folder, ec);
    throw;
  }
  g.archiv.vetev = branch;
  if (seed) g.random.Seed(*seed);
  // The branch's own start of the season: with a new seed it starts differently.
  WriteSeasonSnapshot(g);
}

}  // namespace dux
