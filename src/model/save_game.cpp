// The save file: its header, the archived career files, the state sections and the blocks after
// them; saving it durably and loading it without ever leaving a half-loaded game.
#include "model/save_game.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "model/background_writes.h"
#include "model/career_files.h"
#include "model/cup_records.h"
#include "model/durable_file.h"
#include "model/europe_records.h"
#include "model/game_paths.h"
#include "model/league_definition_file.h"
#include "model/league_registry.h"
#include "model/offer_state.h"
#include "model/save_io.h"
#include "model/save_sections.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHeaderSection = "Hlavička";
constexpr const char* kFilesSection = "Soubory kariéry";
constexpr const char* kBlocksSection = "Doplňky";
constexpr const char* kChecksumSection = "Kontrolní součet";
constexpr const char* kChecksumKey = "kontrola";
// The version field of the header. A save of the specified layout says 0 and may end after the
// state sections. The game's own saves carry the version of their layout and must hold every
// block and the checksum. Raise the version whenever a section or block changes its layout.
constexpr int32_t kSpecifiedLayoutVersion = 0;
// The layouts of the game's own saves, one step each:
//   1: the state sections, the blocks and the checksum;
//   2: the settings block ends with the policy for offers for the user's players (a byte) and
//      whether the messages that only inform go to the news (a boolean);
//   3: the career archive block (the career's branch and the matches kept to be played again);
//   4: the block of the setting "Živý svět";
//   5: the block of the living world's purses.
constexpr int32_t kSaveVersion = 5;
// The oldest layout this game still reads: it lacks the blocks added since, and still loads.
constexpr int32_t kOldestReadVersion = 2;
constexpr int kChecksumDigits = 16;
constexpr std::string_view kOutputPrefix = "output\\";
constexpr std::string_view kOutputPrefixSlash = "output/";
// Far above any real save (a few megabytes): a larger file is refused before it is read.
constexpr uintmax_t kMaxSaveSize = uintmax_t{256} << 20;
// Four fixed files, the national squads and up to five per league.
constexpr int32_t kMaxEntries = 5 + 5 * kMaxLeagues;
constexpr const char* kFixedFiles[] = {"evropa.dux", "pohary.dux", "rozpis.dux", "vyblig.dux"};
constexpr const char* kNationalSquadsFile = "repre.dux";

struct ArchivedFile {
  std::string name;
  std::string_view bytes;
  size_t offset = 0;  // of the entry's path text
};

uint64_t Checksum(std::string_view bytes) {
  uint64_t h = 0xCBF29CE484222325ULL;  // FNV-1a, 64 bits
  for (char c : bytes) {
    h ^= static_cast<uint8_t>(c);
    h *= 0x100000001B3ULL;
  }
  return h;
}

std::string ChecksumText(std::string_view bytes) {
  char text[kChecksumDigits + 1];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Checksum(bytes)));
  return std::string(text, kChecksumDigits);
}

// The national squads file goes with the save while squads are nominated or a World or
// European Championship's squads are prepared: both set `narodnisoubor`.
bool ArchivesNationalSquads(const Game& g) {
  return g.week.narodnisoubor != 0;
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The bare name of an archived file entry, or an empty string when the entry may not be written:
// only "output\" (or "output/") and a plain name of a kind a save archives.
std::string EntryName(std::string_view path) {
  std::string_view name;
  if (path.substr(0, kOutputPrefix.size()) == kOutputPrefix) {
    name = path.substr(kOutputPrefix.size());
  } else if (path.substr(0, kOutputPrefixSlash.size()) == kOutputPrefixSlash) {
    name = path.substr(kOutputPrefixSlash.size());
  } else {
    return {};
  }
  if (!EndsWith(name, ".dux")) return {};
  const std::string_view stem = name.substr(0, name.size() - 4);
  if (!IsSafeNamePart(stem)) return {};
  for (const char* fixed : kFixedFiles) {
    if (name == fixed) return std::string(name);
  }
  if (name == kNationalSquadsFile) return std::string(name);
  for (std::string_view kind : {"info", "tymy", "pohar", "rtymy"}) {
    if (stem.size() > kind.size() && EndsWith(stem, kind)) return std::string(name);
  }
  return {};
}

template <typename T>
bool SafeOrEmpty(const T& key) {
  return key.empty() || IsSafeNamePart(key.raw());
}

// Section start offsets, so a check made after reading can name where its data stood.
struct SectionStarts {
  std::vector<std::pair<std::string, size_t>> starts;
  size_t at(const std::string& name) const {
    for (const auto& [n, o] : starts) {
      if (n == name) return o;
    }
    return 0;
  }
};

// The checks of the state as a whole: every key that later names a file is a plain name, and
// every index the rules use points into its table.
// The national team's counters and tables stay within their records.
template <typename Fail>
void CheckNationalState(const Game& g, const Fail& fail) {
  const NationalState& n = g.repre;
  if (!(n.faze == "ks" || n.faze == "ms" || n.faze == "ke" || n.faze == "me"))
    fail("Poháry a turnaje", "fáze reprezentace „" + n.faze.str() + "“");
  if (n.zapasrepre < 0 || n.zapasrepre > kNationalMatches + 1)
    fail("Počítadla", "zápas reprezentace " + std::to_string(n.zapasrepre));
  if (n.turnajkolo < 0 || n.turnajkolo > kTournamentStages + 1)
    fail("Počítadla", "kolo turnaje " + std::to_string(n.turnajkolo));
  for (const int8_t teams : n.turnajpocty) {
    if (teams < 0 || teams > 2 * kStageMatches || teams % 2 != 0)
      fail("Poháry a turnaje", "počet týmů kola turnaje " + std::to_string(teams));
  }
  if (n.pocetskupin < 0 || n.pocetskupin > kQualificationGroups)
    fail("Poháry a turnaje", "počet kvalifikačních skupin " + std::to_string(n.pocetskupin));
  for (const Tkvalskupina& group : n.kvalifikace) {
    if (group.pocet < 0 || group.pocet > kGroupPlaces)
      fail("Poháry a turnaje", "počet zemí skupiny " + std::to_string(group.pocet));
  }
  for (const Treprzapas& z : n.zapasy) {
    if (z.tym < 0 || z.tym > g.aktliga.pocettymu)
      fail("Zápasy reprezentace", "stadion klubu mimo ligu");
  }
}

// The registry, the current league and its clubs name files: every key must be a safe name.
template <typename Fail>
void CheckLeagueState(const Game& g, const Fail& fail) {
  if (g.pocetlig < 1 || g.pocetlig > kMaxLeagues)
    fail("Počítadla", "počet lig " + std::to_string(g.pocetlig));
  for (int k = 1; k <= kMaxLeagues; ++k) {
    const Tligainfo& l = g.ligy[k];
    const bool used = k <= g.pocetlig;
    if ((used && !IsSafeNamePart(l.klic.raw())) || !SafeOrEmpty(l.klic))
      fail("Seznam lig", "klíč ligy „" + l.klic.str() + "“ není platný název souboru");
    if ((used && !IsSafeNamePart(l.zeme.raw())) || !SafeOrEmpty(l.zeme))
      fail("Seznam lig", "kód země „" + l.zeme.str() + "“ není platný název souboru");
    if (l.pocettymu < 0 || l.pocettymu > kMaxRegistryClubs)
      fail("Seznam lig", "počet klubů ligy " + std::to_string(l.pocettymu));
    for (const Tligaklub& c : l.kluby) {
      if (!SafeOrEmpty(c.kod)) fail("Seznam lig", "klíč klubu „" + c.kod.str() + "“ není platný");
    }
  }
  const Tliga& a = g.aktliga;
  if (!IsSafeNamePart(a.klic.raw()) || LeagueIndex(g, a.klic) == 0)
    fail("Aktuální liga", "liga „" + a.klic.str() + "“ není v seznamu lig");
  if (!IsSafeNamePart(a.zeme.raw()) || !SafeOrEmpty(a.vyssi) || !SafeOrEmpty(a.nizsi))
    fail("Aktuální liga", "klíč ligy nebo země není platný název souboru");
  // The same bounds as a league definition file: a league of more rounds than its records hold
  // would index past them, or play on without end.
  if (!LeagueFitsRecords(a)) {
    fail("Aktuální liga", "liga o " + std::to_string(a.pocettymu) + " klubech s " +
                              std::to_string(a.opakovani) + " vzájemnými zápasy, postupem " +
                              std::to_string(a.postupuje) + ", sestupem " +
                              std::to_string(a.sestupuje) + " a úrovní " +
                              std::to_string(a.uroven) + " se do záznamů sezóny nevejde");
  }
  for (int c = 1; c <= kMaxLeagueClubs; ++c) {
    const Text<8>& kod = g.tymy[c].kod;
    if ((c <= a.pocettymu && !IsSafeNamePart(kod.raw())) || !SafeOrEmpty(kod))
      fail("Kluby",
           "klíč klubu „" + kod.str() + "“ v pozici " + std::to_string(c) + " není platný");
  }
  if (g.vastym < 1 || g.vastym > a.pocettymu)
    fail("Počítadla", "klub hráče v pozici " + std::to_string(g.vastym));
}

// The cups' and the European competitions' rounds and entrants.
template <typename Fail>
void CheckCupState(const Game& g, const Fail& fail) {
  const CupState& cups = g.cups;
  if (cups.poharkolo < 0 || cups.poharkolo > kCupRounds + 1)
    fail("Počítadla", "kolo národního poháru " + std::to_string(cups.poharkolo));
  for (const int8_t n : cups.poharpocty) {
    if (n < 0 || n > kCupEntrants)
      fail("Poháry a turnaje", "počet klubů kola " + std::to_string(n));
  }
  for (const auto& block : cups.poharucast) {
    for (const Tucastnik& u : block) {
      if (!SafeOrEmpty(u.liga))
        fail("Poháry a turnaje", "soutěž „" + u.liga.str() + "“ není platný název souboru");
    }
  }
  const EuropeState& e = g.europe;
  if (e.lmkolo < 0 || e.lmkolo > kChampionsLeagueRounds + 1)
    fail("Počítadla", "kolo Ligy mistrů " + std::to_string(e.lmkolo));
  if (e.pukolo < 0 || e.pukolo > kUefaCupRounds + 1)
    fail("Počítadla", "kolo poháru UEFA " + std::to_string(e.pukolo));
  for (const int8_t n : e.lmpocty) {
    if (n < 0 || n > 2 * kChampionsLeagueMatches)
      fail("Evropské poháry", "počet klubů kola Ligy mistrů " + std::to_string(n));
  }
  for (const int8_t n : e.pupocty) {
    if (n < 0 || n > 2 * kUefaCupMatches)
      fail("Evropské poháry", "počet klubů kola poháru UEFA " + std::to_string(n));
  }
  const auto check_entrants = [&](const auto& blocks) {
    for (const auto& block : blocks) {
      for (const Teuro& t : block) {
        if (!SafeOrEmpty(t.liga))
          fail("Poháry a turnaje", "soutěž „" + t.liga.str() + "“ není platný název souboru");
      }
    }
  };
  check_entrants(e.lmucast);
  check_entrants(e.puucast);
}

// The season's calendar: the position, the round, the draw and the friendlies' dates.
template <typename Fail>
void CheckCalendarState(const Game& g, const Fail& fail) {
  const Tliga& a = g.aktliga;
  if (g.nastaveni.rychlostzapasu < 0 || g.nastaveni.rychlostzapasu > kSlowestMatchSpeed)
    fail("Sledování zápasů",
         "rychlost zápasu " + std::to_string(g.nastaveni.rychlostzapasu) + " ms za minutu");
  if (g.pozice < 1) fail("Počítadla", "pozice v programu " + std::to_string(g.pozice));
  // The round after the league's last is the highest a season reaches.
  if (g.kolo < 1 || g.kolo > LeagueRounds(a) + 1)
    fail("Počítadla", "kolo " + std::to_string(g.kolo));
  if (g.kariera.sezona < 1 || g.kariera.sezona > kMaxSeasons)
    fail("Kariéra", "sezóna " + std::to_string(g.kariera.sezona));
  for (const auto& round : g.rozlosovani) {
    for (const Tdvojice& p : round) {
      if (p.domaci < 0 || p.domaci > a.pocettymu || p.hoste < 0 || p.hoste > a.pocettymu)
        fail("Rozlosování", "zápas klubů mimo ligu");
    }
  }
  for (const auto& club : g.souperi) {
    for (const Tsouper& s : club) {
      if (s.souper < 0 || s.souper > a.pocettymu) fail("Program klubů", "soupeř mimo ligu");
    }
  }
  if (g.pratelskekolo < 1 || g.pratelskekolo > kMaxFriendlies + 1)
    fail("Počítadla", "termín přátelských zápasů " + std::to_string(g.pratelskekolo));
}

// The offers for players and the European market's picks point at real leagues and clubs.
template <typename Fail>
void CheckMarketState(const Game& g, const Fail& fail) {
  const Tliga& a = g.aktliga;
  // An offer's league key names the club file the negotiation reads ("*" marks another league).
  for (int c = 1; c <= a.pocettymu; ++c) {
    for (const auto* list : {&g.tymy[c].nakupy, &g.tymy[c].prodeje}) {
      for (int i = 1; i <= kMaxOffers; ++i) {
        const Tnabidka& o = (*list)[i];
        std::string key(o.liga.raw());
        if (!key.empty() && key.back() == '*') key.pop_back();
        if (o.stav < kFreeOffer || o.stav > kListingContractAgreed ||
            (!key.empty() && !IsSafeNamePart(key)))
          fail("Kluby", "nabídka na hráče „" + o.hrac.str() + "“ není platná");
      }
    }
  }
  for (const Tvyber& r : g.trh.evropskytrh) {
    if (r.occupied() &&
        (r.liga < 1 || r.liga > g.pocetlig || r.pozice < 1 || r.pozice > g.ligy[r.liga].pocettymu))
      fail("Evropský trh hráčů", "hráč „" + r.jmeno.str() + "“ nehraje v žádné lize seznamu");
  }
}

void CheckState(const Game& g, const fs::path& file, const SectionStarts& starts) {
  const auto fail = [&](const char* section, const std::string& reason) {
    throw SaveError(file, section, starts.at(section), reason);
  };
  CheckLeagueState(g, fail);
  CheckCupState(g, fail);
  CheckCalendarState(g, fail);
  CheckNationalState(g, fail);
  CheckMarketState(g, fail);
}

// One state section, read where `in` stands.
void ReadSection(SaveIn& in, const SaveSection& section, Game& g) {
  in.Section(section.name);
  section.read(in, g);
}

// A block's values (without its key and length), which stand at byte `base` of the file.
void ReadBlockValues(std::string_view values, const fs::path& file, size_t base,
                     const SaveSection& block, Game& g) {
  SaveIn sub(values, file, base);
  sub.Section(block.name);
  block.read(sub, g);
  if (!sub.AtEnd()) sub.Fail("blok obsahuje víc dat, než hra čte");
}

// Reads the blocks and the checksum that end a save; returns the keys of the blocks read.
// A save's blocks end with its checksum; a state image's (`sealed` false) with the image.
std::vector<std::string> ReadBlocks(SaveIn& in, std::string_view image, Game& g,
                                    bool sealed = true) {
  std::vector<std::string> read;
  while (sealed || !in.AtEnd()) {
    in.Section(kBlocksSection);
    const size_t start = in.position();
    const std::string key = in.ReadText();
    if (key == kChecksumKey) {
      in.Section(kChecksumSection);
      const int32_t n = in.Count("délka kontrolního součtu", kChecksumDigits);
      const std::string_view digits = in.Raw(static_cast<size_t>(n));
      if (!in.AtEnd()) in.Fail("za kontrolním součtem následují další data");
      if (digits != ChecksumText(image.substr(0, start)))
        in.FailAt(start, "kontrolní součet nesouhlasí, soubor byl změněn nebo poškozen");
      return read;
    }
    const int32_t n = in.Count("délka bloku", std::numeric_limits<int32_t>::max());
    const size_t base = in.offset();
    const std::string_view bytes = in.Raw(static_cast<size_t>(n));
    const auto blocks = ExtensionBlocks();
    const auto block = std::find_if(blocks.begin(), blocks.end(),
                                    [&](const SaveSection& b) { return key == b.key; });
    if (std::find(read.begin(), read.end(), key) != read.end())
      in.FailAt(start, "blok „" + Cp1250ToUtf8(key) + "“ je v souboru dvakrát");
    // A block of a later version of the game is passed over.
    if (block != blocks.end()) ReadBlockValues(bytes, in.file(), base, *block, g);
    read.push_back(key);
    if (sealed && in.AtEnd()) in.Fail("soubor končí předčasně, chybí kontrolní součet");
  }
  return read;
}

// Whether the image ends as the game's own saves end: the checksum key, its length and digits.
bool EndsWithChecksumBlock(std::string_view image) {
  ValueWriter tail;
  tail.WriteText(kChecksumKey);
  tail.WriteNumber(kChecksumDigits);
  const size_t size = tail.bytes().size() + kChecksumDigits;
  return image.size() >= size &&
         image.substr(image.size() - size, tail.bytes().size()) == tail.bytes();
}

// The checks of a state read whole: its values, then the career files the save archives, which
// must be the ones the state names, in their order.
void CheckLoadedState(const Game& g, const fs::path& file, const SectionStarts& starts,
                      const std::vector<ArchivedFile>& entries) {
  CheckState(g, file, starts);
  const std::vector<std::string> expected = ArchivedFileNames(g);
  for (size_t i = 0; i < std::max(expected.size(), entries.size()); ++i) {
    if (i >= entries.size())
      throw SaveError(file, kFilesSection, starts.at(kFilesSection),
                      "chybí soubor kariéry " + expected[i]);
    if (i >= expected.size() || entries[i].name != expected[i])
      throw SaveError(file, kFilesSection, entries[i].offset,
                      "soubor " + entries[i].name + " do uložené hry na tomto místě nepatří");
  }
}

// The save after its version: the archived files, the state sections, the blocks and the
// checksum, then the checks of the state as a whole.
bool ParseSaveBody(SaveIn& in, std::string_view image, const fs::path& file, Game& g,
                   std::vector<ArchivedFile>* files, int32_t version) {
  SectionStarts starts;
  const int32_t count = in.Count("počet souborů", kMaxEntries);

  in.Section(kFilesSection);
  starts.starts.emplace_back(kFilesSection, in.offset());
  std::vector<ArchivedFile> entries;
  for (int32_t i = 0; i < count; ++i) {
    const size_t at = in.position();
    const std::string path = in.ReadText();
    const std::string name = EntryName(path);
    if (name.empty())
      in.FailAt(at,
                "položka „" + Cp1250ToUtf8(path) + "“ nemíří na soubor kariéry ve složce output");
    const int32_t size = in.Count("velikost souboru", std::numeric_limits<int32_t>::max());
    entries.push_back({name, in.Raw(static_cast<size_t>(size)), at});
  }

  for (const SaveSection& section : StateSections()) {
    starts.starts.emplace_back(section.name, in.offset());
    ReadSection(in, section, g);
  }
  const bool extended = !in.AtEnd();
  std::vector<std::string> blocks;
  if (extended) blocks = ReadBlocks(in, image, g);
  // A save of this version that lost its blocks, or some of them, would load with the generator,
  // the settings or the week's state of a fresh game, and without its checksum.
  if (version >= kOldestReadVersion) {
    in.Section(kBlocksSection);
    if (!extended) in.Fail("soubor končí předčasně, chybí doplňky a kontrolní součet");
    for (const SaveSection& block : ExtensionBlocks()) {
      if (block.since <= version &&
          std::find(blocks.begin(), blocks.end(), block.key) == blocks.end())
        in.Fail(std::string("chybí blok „") + block.name + "“");
    }
  }

  CheckLoadedState(g, file, starts, entries);
  if (files != nullptr) *files = std::move(entries);
  return extended;
}

// Reads a whole save into `g` (a fresh game) and checks it. `files` receives the archived files.
bool ParseSave(std::string_view image, const fs::path& file, Game& g,
               std::vector<ArchivedFile>* files) {
  SaveIn in(image, file);
  in.Section(kHeaderSection);
  if (in.ReadText() != ".") in.FailAt(0, "soubor nezačíná hlavičkou uložené hry");
  const size_t version_at = in.position();
  const int32_t version = in.Number();
  const auto other_version = [&](const std::string& which) {
    throw SaveError(file, kHeaderSection, version_at,
                    which + ", tato hra čte verzi " + std::to_string(kSaveVersion),
                    SaveFault::kOtherVersion);
  };
  if ((version < kOldestReadVersion || version > kSaveVersion) &&
      version != kSpecifiedLayoutVersion)
    other_version("verze " + std::to_string(version));
  try {
    return ParseSaveBody(in, image, file, g, files, version);
  } catch (const SaveError&) {
    // Saves of the game's own layouts before their version was counted say 0 but end with the
    // checksum; one that does not read is from another layout rather than damaged.
    if (version == kSpecifiedLayoutVersion && EndsWithChecksumBlock(image))
      other_version("starší verze, která číslo verze ještě neuváděla");
    throw;
  }
}

std::string ReadSaveFile(const fs::path& file) {
  WaitForBackgroundWrites();
  std::error_code ec;
  const uintmax_t size = fs::file_size(file, ec);
  if (ec) throw FileError(file, "uloženou hru nelze otevřít: " + ec.message());
  if (size > kMaxSaveSize) throw SaveError(file, kHeaderSection, 0, "soubor je příliš velký");
  try {
    return ReadFileBytes(file);
  } catch (const FileError&) {
    throw FileError(file, "uloženou hru nelze přečíst");
  }
}

SaveSummary Summarize(const Game& g, const std::vector<ArchivedFile>& files, bool extended) {
  SaveSummary s;
  s.league = g.aktliga.nazevligy.str();
  s.club = g.tymy[g.vastym].nazev.str();
  s.season = g.kariera.sezona;
  s.year = g.kariera.rok == 0 ? 0 : g.kariera.rok + g.kariera.sezona - 1;
  s.week = g.pozice;
  s.round = g.kolo;
  s.money = g.tymy[g.vastym].penize;
  for (const ArchivedFile& f : files) s.files.push_back({f.name, f.bytes.size()});
  s.extended = extended;
  return s;
}

// Builds the running game anew in place (windows hold references to it) from `args`, keeping
// what belongs to the program rather than to the career. Game has constant members, so it is
// built rather than assigned.
template <typename... Args>
void RebuildGame(Game& g, Args&&... args) {
  static_assert(std::is_nothrow_constructible_v<Game, Args...>);
  GamePaths paths = g.paths;
  Frontend* frontend = g.frontend;
  const int8_t automat = g.automat;
  g.~Game();
  new (&g) Game(std::forward<Args>(args)...);
  g.paths = std::move(paths);
  g.frontend = frontend;
  g.automat = automat;
}

void ResetGame(Game& g) {
  RebuildGame(g);
}

// The game's state and its blocks.
void WriteState(SaveOut& out, const Game& g) {
  ValueWriter& w = out.writer();
  for (const SaveSection& section : StateSections()) section.write(out, g);
  for (const SaveSection& block : ExtensionBlocks()) {
    SaveOut values;
    block.write(values, g);
    w.WriteText(block.key);
    w.WriteNumber(static_cast<int64_t>(values.bytes().size()));
    w.WriteRaw(values.bytes());
  }
}

}  // namespace

std::vector<std::string> ArchivedFileNames(const Game& g) {
  std::vector<std::string> names(std::begin(kFixedFiles), std::end(kFixedFiles));
  if (ArchivesNationalSquads(g)) names.emplace_back(kNationalSquadsFile);
  for (int k = 1; k <= g.pocetlig; ++k) {
    const Tligainfo& league = g.ligy[k];
    const std::string key(league.klic.raw());
    const std::string country(league.zeme.raw());
    names.push_back(key + "info.dux");
    // A country's cup and lower-division files go with each of its leagues but the last one of
    // the registry; when that last league is its country's only one they go with it too, or
    // they would be lost.
    bool country_archived = false;
    for (int j = 1; j < k; ++j) country_archived |= g.ligy[j].zeme == league.zeme;
    if (k != g.pocetlig || !country_archived) {
      names.push_back(country + "pohar.dux");
      names.push_back(country + "rtymy.dux");
    }
    if (!(league.klic == g.aktliga.klic)) names.push_back(key + "tymy.dux");
  }
  return names;
}

void SealSaveImage(std::string& image) {
  ValueWriter tail;
  tail.WriteText(kChecksumKey);
  tail.WriteNumber(kChecksumDigits);
  tail.WriteRaw(ChecksumText(image));
  image += tail.bytes();
}

std::string SaveImage(const Game& g) {
  std::string image = UnsealedSaveImage(g);
  SealSaveImage(image);
  return image;
}

std::string UnsealedSaveImage(const Game& g) {
  SaveOut out;
  ValueWriter& w = out.writer();
  w.WriteHeader();
  w.WriteNumber(kSaveVersion);
  const std::vector<std::string> names = ArchivedFileNames(g);
  w.WriteNumber(static_cast<int64_t>(names.size()));
  for (const std::string& name : names) {
    const fs::path path = g.paths.output(name);
    if (EntryName(std::string(kOutputPrefix) + name) != name)
      throw FileError(path, "název souboru kariéry není platný");
    std::string bytes;
    try {
      bytes = ReadFileBytes(path);
    } catch (const FileError&) {
      throw FileError(path, "soubor kariéry chybí nebo jej nelze přečíst");
    }
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
      throw FileError(path, "soubor kariéry je příliš velký");
    w.WriteText(std::string(kOutputPrefix) + name);
    w.WriteNumber(static_cast<int64_t>(bytes.size()));
    w.WriteRaw(bytes);
  }
  WriteState(out, g);
  return std::move(out.bytes());
}

// Every week makes one and hardly ever reads it back: it goes without the checksum, which would
// cost as much as the rest, since it never leaves the running game.
std::string StateImage(const Game& g) {
  SaveOut out;
  WriteState(out, g);
  return std::move(out.bytes());
}

void RestoreStateImage(Game& g, std::string_view image) {
  const fs::path name = g.paths.output();
  ResetGame(g);
  SaveIn in(image, name);
  for (const SaveSection& section : StateSections()) ReadSection(in, section, g);
  ReadBlocks(in, image, g, /*sealed=*/false);
}

size_t SavePartCount() {
  return StateSections().size() + ExtensionBlocks().size();
}

namespace {

// The sections first, then the blocks; `part` is below SavePartCount().
const SaveSection& SavePart(size_t part) {
  const size_t sections = StateSections().size();
  return part < sections ? StateSections()[part] : ExtensionBlocks()[part - sections];
}

}  // namespace

std::string SavePartName(size_t part) {
  return SavePart(part).name;
}

std::string SavePartValues(const Game& g, size_t part) {
  SaveOut out;
  SavePart(part).write(out, g);
  return std::move(out.bytes());
}

void ReadSavePart(Game& g, size_t part, std::string_view values,
                  const std::vector<std::string>& archived, const fs::path& file) {
  const SaveSection& read = SavePart(part);
  if (part < StateSections().size()) {
    SaveIn in(values, file);
    ReadSection(in, read, g);
    // In a whole save the bytes after a section are the next section's.
    if (!in.AtEnd()) in.Fail("oddíl obsahuje víc dat, než hra čte");
  } else {
    ReadBlockValues(values, file, 0, read, g);
  }
  SectionStarts starts;
  std::vector<ArchivedFile> entries;
  for (const std::string& name : archived) entries.push_back({name, {}, 0});
  CheckLoadedState(g, file, starts, entries);
}

namespace {

void WriteSaveFile(const fs::path& file, const std::string& image) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) throw FileError(file.parent_path(), "složku pro uložené hry nelze vytvořit");
  // Saves killed before their rename leave their temporary files here; they go before a new one.
  RemoveAbandonedTemporaries(file.has_parent_path() ? file.parent_path() : fs::path("."),
                             file.extension().string());
  WriteFileDurable(file, image);
}

}  // namespace

void SaveGame(const Game& g, const fs::path& file) {
  const std::string image = SaveImage(g);
  // A career kept in memory has its folder brought up to date with every save, so that the
  // folder is never older than the newest save.
  FlushCareerFiles(g.paths.output());
  // A background write may have its temporary file in the save's folder (the flush waited for
  // it only when memory holds the career).
  WaitForBackgroundWrites();
  WriteSaveFile(file, image);
}

void SaveGameInBackground(const Game& g, const fs::path& file, std::string failure) {
  std::string image = UnsealedSaveImage(g);
  // The folder's files first, and the save only when they are written.
  WriteInBackground(
      std::move(failure),
      [file, image = std::move(image), flush = DeferCareerFilesFlush(g.paths.output())]() mutable {
        SealSaveImage(image);
        flush();
        WriteSaveFile(file, image);
      });
}

bool ResealSaveImage(std::string& image) {
  if (!EndsWithChecksumBlock(image)) return false;
  ValueWriter tail;
  tail.WriteText(kChecksumKey);
  tail.WriteNumber(kChecksumDigits);
  const size_t key_at = image.size() - kChecksumDigits - tail.bytes().size();
  image.replace(image.size() - kChecksumDigits, kChecksumDigits,
                ChecksumText(std::string_view(image).substr(0, key_at)));
  return true;
}

SaveSummary CheckSaveImage(std::string_view image, const fs::path& file) {
  auto g = NewGame();
  std::vector<ArchivedFile> files;
  const bool extended = ParseSave(image, file, *g, &files);
  return Summarize(*g, files, extended);
}

SaveSummary CheckSave(const fs::path& file) {
  const std::string image = ReadSaveFile(file);
  return CheckSaveImage(image, file);
}

void ReadSaveState(std::string_view image, const fs::path& file, Game& fresh) {
  ParseSave(image, file, fresh, nullptr);
}

void LoadGame(Game& g, const fs::path& file) {
  LoadGameImage(g, ReadSaveFile(file), file);
}

void LoadGameImage(Game& g, std::string_view image, const fs::path& file) {
  std::vector<ArchivedFile> files;
  // Every field of the game has its initialiser: the default initialisation sets the 19 MB
  // once, where NewGame's clears them first.
  const auto staged = std::make_unique_for_overwrite<Game>();
  ParseSave(image, file, *staged, &files);

  // The files go to a fresh folder beside `output`, then the two folders swap in one step, once
  // no background write is left to write into either.
  WaitForBackgroundWrites();
  const fs::path output = g.paths.output();
  fs::path staging = output;
  staging += ".nahravani";
  std::error_code ec;
  fs::remove_all(staging, ec);
  try {
    fs::create_directories(staging);
    std::vector<std::pair<std::string, std::string_view>> named;
    for (const ArchivedFile& f : files) named.emplace_back(f.name, f.bytes);
    WriteNewFilesDurable(staging, named);
    if (fs::exists(output)) {
      ExchangeFolders(staging, output);
    } else {
      fs::rename(staging, output);
    }
  } catch (const fs::filesystem_error& e) {
    fs::remove_all(staging, ec);
    throw FileError(e.path1(), "soubory kariéry nelze zapsat");
  } catch (const FileError&) {
    fs::remove_all(staging, ec);
    throw;
  }
  fs::remove_all(staging, ec);  // the previous career's files
  SyncFolder(output.parent_path());
  // A career kept in memory goes on from the loaded files, not from those it had.
  ReloadCareerFiles(output);

  // The staged game has passed every check: it becomes the running game.
  RebuildGame(g, std::move(*staged));
}

}  // namespace dux
