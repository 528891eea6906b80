// Writing and reading the one-file bug report.
#include "model/bug_report.h"

#include <cstdio>

#include "model/file_error.h"
#include "model/match_replay_record.h"
#include "model/save_game.h"
#include "model/season_snapshot.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

// Member names inside the packed report. `ReadBugReport` requires all of them except `kSnapshot`.
constexpr const char* kSave = "hra.sav";
constexpr const char* kSnapshot = "sezona.dxs";
constexpr const char* kVersion = "verze.txt";
constexpr const char* kSettings = "nastaveni.txt";
constexpr const char* kLog = "zpravy.txt";
constexpr const char* kSeeds = "seminka.txt";

// Sixteen zero-padded lowercase hex digits, e.g. 255 gives "00000000000000ff"; the buffer holds
// them plus the terminator.
std::string Hex(uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// One "key: value" line per setting, with each boolean written as "ano" or "ne".
std::string SettingsText(const Game& g) {
  const CareerSettings& n = g.nastaveni;
  std::string s;
  s += "automaticke_ukladani: " + std::string(n.autosave ? "ano" : "ne") + "\n";
  s += "realisticke_vysledky: " + std::string(n.realisticke_vysledky ? "ano" : "ne") + "\n";
  s += "zivy_svet: " + std::string(n.zivy_svet ? "ano" : "ne") + "\n";
  s += "rychlost_zapasu: " + std::to_string(n.rychlostzapasu) + "\n";
  s += "sledovat_zapasy: " + std::string(g.engine.sledovatzapasy ? "ano" : "ne") + "\n";
  s += "komentar: " + std::string(g.engine.popisovat ? "ano" : "ne") + "\n";
  s += "automat: " + std::to_string(g.automat) + "\n";
  return s;
}

std::string SeedsText(const Game& g) {
  const Random::State s = g.random.state();
  // Both words of the game's random generator state, so the report keeps where the generator
  // stood.
  std::string out = "generator: " + Hex(s.state) + " " + Hex(s.inc) + "\n";
  out += "vetev: " + Hex(g.archiv.vetev) + "\n";
  for (const std::string& bytes : g.archiv.zapasy) {
    // Each kept replay record is decoded to list its season, week, the two clubs' codes and that
    // match's own generator state.
    const auto r = ReadMatchReplayRecord(bytes, "zápasy kariéry");
    out += "zapas: sezona " + std::to_string(r->sezona) + ", tyden " + std::to_string(r->pozice) +
           ", " + r->tym1.kod.str() + "-" + r->tym2.kod.str() + ", " + Hex(r->generator.state) +
           " " + Hex(r->generator.inc) + "\n";
  }
  return out;
}

// The snapshot of the latest season of the game's branch, when there is one.
std::string LastSnapshot(const Game& g) {
  const auto list = ListSeasonSnapshots(g);
  // The list is walked from its end, so the last entry that has info is read. Entries without info
  // are skipped.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->info) return ReadFileBytes(it->file);
  }
  return {};
}

}  // namespace

void WriteBugReport(const Game& g, const fs::path& file, const BugReportSource& source) {
  std::string log;
  // The log holds the source's lines, then each non-empty news item prefixed "novinka: ".
  for (const std::string& line : source.log) log += line + "\n";
  for (const auto& news : g.novinky) {
    if (!news.empty()) log += "novinka: " + news.str() + "\n";
  }
  std::vector<PackedMember> members = {
      {kSave, SaveImage(g)},
      {kVersion, "verze: " + source.version + "\nsestaveni: " + source.build + "\n"},
      {kSettings, SettingsText(g)},
      {kLog, log},
      {kSeeds, SeedsText(g)},
  };
  // An empty result means there is no snapshot, and the member is left out.
  std::string snapshot = LastSnapshot(g);
  if (!snapshot.empty()) members.push_back({kSnapshot, std::move(snapshot)});
  WritePackedFile(file, kBugReportKind, members);
}

BugReport ReadBugReport(const fs::path& file) {
  const auto members = ReadPackedFile(file, kBugReportKind);
  // A missing member throws a `FileError` naming it. The returned reference points into `members`
  // and is copied into the report.
  const auto need = [&](const char* name) -> const std::string& {
    const PackedMember* m = FindMember(members, name);
    if (m == nullptr)
      throw FileError(file,
                      std::string(kBugReportKind.what) + ": soubor je neúplný, chybí " + name);
    return m->bytes;
  };
  BugReport r;
  r.save = need(kSave);
  r.version = need(kVersion);
  r.settings = need(kSettings);
  r.log = need(kLog);
  r.seeds = need(kSeeds);
  // A damaged save is reported as a `FileError` with the report's kind in front of the reason.
  try {
    CheckSaveImage(r.save, file);
  } catch (const SaveError& e) {
    throw FileError(file, std::string(kBugReportKind.what) + ": " + e.reason());
  }
  // The snapshot is optional. When present, it must unpack and its inner "hra.sav" must pass the
  // same check, or the reading fails.
  if (const PackedMember* s = FindMember(members, kSnapshot)) {
    try {
      const auto inner = UnpackImage(kSnapshotKind, s->bytes, file);
      const PackedMember* save = FindMember(inner, "hra.sav");
      if (save == nullptr) throw FileError(file, "snímek sezóny je neúplný");
      CheckSaveImage(save->bytes, file);
    } catch (const FileError& e) {
      throw FileError(file, std::string(kBugReportKind.what) + ": snímek sezóny: " + e.reason());
    }
    // The packed snapshot bytes are kept whole, not just its inner save.
    r.snapshot = s->bytes;
  }
  return r;
}

}  // namespace dux
