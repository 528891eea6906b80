// Saved games: the round trip, the layout, and every way a damaged or hostile save is refused
// without touching the running game.
#include "model/save_game.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <random>
#include <tuple>

#include "model/save_folder.h"
#include "model/save_io.h"
#include "model/save_sections.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "support/save_fixture.h"
#include "support/saved_state.h"

namespace dux {
namespace {

using testing::SaveFixture;
namespace fs = std::filesystem;

std::string Encoded(std::string_view text) {
  ValueWriter w;
  w.WriteText(text);
  return w.bytes();
}

std::string Number(int64_t n) {
  return Encoded(std::to_string(n));
}

std::string Sign(const std::string& body) {
  uint64_t h = 0xCBF29CE484222325ULL;
  for (char c : body) {
    h ^= static_cast<uint8_t>(c);
    h *= 0x100000001B3ULL;
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(h));
  return body + Encoded("kontrola") + Number(16) + digits;
}

// The position of a block among the blocks after the sections.
size_t BlockIndex(std::string_view key) {
  const auto blocks = ExtensionBlocks();
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i].key == key) return i;
  }
  ADD_FAILURE() << "no block " << key;
  return blocks.size();
}

struct Entry {
  std::string path;
  std::string size;  // as written, so a test can put any number there
  std::string bytes;
};

// The save laid out piece by piece as the game writes it, so a test can change one piece.
struct Layout {
  // The layout version the game writes; 0 is the specified layout, which may end after the
  // state sections.
  std::string version = Number(5);
  std::string count;
  std::vector<Entry> entries;
  std::vector<std::string> sections;
  std::vector<std::string> blocks;

  explicit Layout(const Game& g) {
    const auto names = ArchivedFileNames(g);
    count = Number(static_cast<int64_t>(names.size()));
    for (const auto& name : names) {
      std::error_code missing;  // a name the game refuses to read stays empty
      const std::string bytes = fs::exists(g.paths.output(name), missing)
                                    ? ReadFileBytes(g.paths.output(name))
                                    : std::string();
      entries.push_back({"output\\" + name, Number(static_cast<int64_t>(bytes.size())), bytes});
    }
    for (const SaveSection& s : StateSections()) {
      SaveOut out;
      s.write(out, g);
      sections.push_back(out.bytes());
    }
    for (const SaveSection& b : ExtensionBlocks()) {
      SaveOut out;
      b.write(out, g);
      blocks.push_back(Encoded(b.key) + Number(static_cast<int64_t>(out.bytes().size())) +
                       out.bytes());
    }
  }
  std::string Head() const {
    std::string head = Encoded(".") + version + count;
    for (const Entry& e : entries) head += Encoded(e.path) + e.size + e.bytes;
    return head;
  }
  std::string Body() const {
    std::string body = Head();
    for (const auto& s : sections) body += s;
    for (const auto& b : blocks) body += b;
    return body;
  }
  std::string Image() const { return Sign(Body()); }
  // Offsets where an entry, a section or a block begins or the save ends.
  std::vector<size_t> Boundaries() const {
    std::vector<size_t> at;
    size_t pos = (Encoded(".") + version + count).size();
    at.push_back(pos);
    for (const Entry& e : entries) at.push_back(pos += (Encoded(e.path) + e.size + e.bytes).size());
    for (const auto& s : sections) at.push_back(pos += s.size());
    for (const auto& b : blocks) at.push_back(pos += b.size());
    return at;
  }
  size_t EndOfSections() const {
    return Head().size() + [&] {
      size_t n = 0;
      for (const auto& s : sections) n += s.size();
      return n;
    }();
  }
};

std::map<std::string, std::string> OutputFiles(const Game& g) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(g.paths.output()))
    files[e.path().filename().string()] = ReadFileBytes(e.path());
  return files;
}

TEST(SaveGame, TheGameWritesTheLayoutPieceByPiece) {
  SaveFixture f;
  EXPECT_EQ(SaveImage(*f.g), Layout(*f.g).Image());
}

TEST(SaveGame, SaveLoadSaveKeepsEveryByteAndEveryField) {
  SaveFixture f;
  const fs::path file = f.g->paths.save() / "kariéra.sav";
  SaveGame(*f.g, file);
  const auto files = OutputFiles(*f.g);

  // Loaded into a game of another career, whose folder is replaced.
  auto loaded = NewGame();
  loaded->paths = GamePaths(f.dir.path() / "data", f.dir.path() / "other");
  testing::WriteBytes(loaded->paths.output("stary.dux"), "previous career");
  LoadGame(*loaded, file);

  if (testing::kGameBytesComparable) {
    EXPECT_EQ(testing::SavedStateDifference(*f.g, *loaded), "");
  }
  EXPECT_TRUE(loaded->engine.sledovatzapasy);
  EXPECT_EQ(loaded->nastaveni.rychlostzapasu, 600);
  EXPECT_EQ(loaded->nastaveni.nabidky, OfferPolicy::kAssistant);
  EXPECT_TRUE(loaded->nastaveni.zpravydonovinek);
  EXPECT_TRUE(loaded->nastaveni.zivy_svet);
  EXPECT_FALSE(loaded->engine.popisovat);
  EXPECT_EQ(loaded->novinky[1].size(), 250);
  EXPECT_EQ(OutputFiles(*loaded), files);
  EXPECT_FALSE(fs::exists(loaded->paths.output().string() + ".nahravani"));
  EXPECT_EQ(SaveImage(*loaded), ReadFileBytes(file));
  EXPECT_EQ(loaded->random.Next(), f.g->random.Next());
}

size_t PartNamed(std::string_view name) {
  for (size_t part = 0; part < SavePartCount(); ++part) {
    if (SavePartName(part) == name) return part;
  }
  ADD_FAILURE() << "no part " << name;
  return 0;
}

// A load reads its save into a game default-initialised: every field of the game needs its
// initialiser, or a part the save does not hold would keep whatever its memory held.
TEST(SaveGame, ADefaultInitialisedGameHasEveryFieldTheSaveHoldsSet) {
  std::string values[2];
  for (int k = 0; k < 2; ++k) {
    void* memory = ::operator new(sizeof(Game));
    std::memset(memory, k == 0 ? 0x5A : 0xA5, sizeof(Game));
    Game* g = new (memory) Game;
    for (size_t part = 0; part < SavePartCount(); ++part) values[k] += SavePartValues(*g, part);
    g->~Game();
    ::operator delete(memory);
  }
  EXPECT_EQ(values[0], values[1]);
}

TEST(SaveGame, PartsReadIntoAnotherCareerLeaveItAsTheLoadOfTheirSave) {
  SaveFixture f;
  const auto archived = ArchivedFileNames(*f.g);
  // A career that holds other values and more of everything a count limits.
  SaveFixture other;
  Game& o = *other.g;
  Ttym& club = o.tymy[1];
  const int players = PlayerCount(club);
  club.hraci[players + 1] = club.hraci[1];
  club.hraci[players + 1].jmeno = "Navíc,Hráč";
  o.tymy[2].penize = 5;
  o.scenar.pocetpopisu = kMaxScenarioTexts;
  o.scenar.popis[kMaxScenarioTexts] = "Navíc";
  o.scenar.pocetcilu = kMaxScenarioGoals;
  o.scenar.cile[kMaxScenarioGoals].nazev = "Navíc";
  o.trh.pocetobchodu = 3;
  o.trh.obchody[3].hrac = "Navíc,Hráč";
  o.kolo = 2;
  o.ligovezapasy[1][1].divaci = 5;
  o.random.Next();
  ASSERT_FALSE(StateImage(o) == StateImage(*f.g));

  for (size_t part = 0; part < SavePartCount(); ++part) {
    SCOPED_TRACE(SavePartName(part));
    ReadSavePart(o, part, SavePartValues(*f.g, part), archived, "x.sav");
    EXPECT_TRUE(SavePartValues(o, part) == SavePartValues(*f.g, part));
  }
  EXPECT_TRUE(StateImage(o) == StateImage(*f.g));
  EXPECT_EQ(PlayerCount(club), players);
  EXPECT_TRUE(o.scenar.popis[kMaxScenarioTexts].empty());
  EXPECT_TRUE(o.scenar.cile[kMaxScenarioGoals].nazev.empty());
  EXPECT_TRUE(o.trh.obchody[3].hrac.empty());
  if (testing::kGameBytesComparable) {
    EXPECT_EQ(testing::SavedStateDifference(o, *f.g), "");
  }
}

TEST(SaveGame, APartIsRefusedAsALoadRefusesIt) {
  SaveFixture f;
  const auto archived = ArchivedFileNames(*f.g);
  const auto expect_refused = [&](size_t part, const std::string& values, const char* section,
                                  const std::string& why) {
    SCOPED_TRACE(why);
    SaveFixture target;
    try {
      ReadSavePart(*target.g, part, values, archived, "pokus.sav");
      ADD_FAILURE() << "accepted";
    } catch (const SaveError& e) {
      EXPECT_EQ(e.section(), section);
      EXPECT_LE(e.offset(), values.size());
      EXPECT_NE(std::string(e.what()).find("pokus.sav"), std::string::npos);
    }
  };
  for (size_t part = 0; part < SavePartCount(); ++part) {
    const std::string name = SavePartName(part);
    const std::string values = SavePartValues(*f.g, part);
    expect_refused(part, values.substr(0, values.size() - 1), name.c_str(), name + " cut short");
    expect_refused(part, values + values.back(), name.c_str(), name + " and a byte more");
  }
  // Whole parts that the checks of the state as a whole refuse.
  const std::tuple<const char*, void (*)(Game&), const char*> cases[] = {
      {"Počítadla", [](Game& g) { g.vastym = 9; }, "Počítadla"},
      {"Sledování zápasů", [](Game& g) { g.nastaveni.rychlostzapasu = -1; }, "Sledování zápasů"},
      // Another league key names career files the save does not hold.
      {"Seznam lig", [](Game& g) { g.ligy[2].klic = "SVK2"; }, "Soubory kariéry"},
  };
  for (const auto& [name, change, section] : cases) {
    SaveFixture changed;
    change(*changed.g);
    const size_t part = PartNamed(name);
    expect_refused(part, SavePartValues(*changed.g, part), section, name);
  }
}

TEST(SaveGame, ASummaryNamesTheCareerAndItsFiles) {
  SaveFixture f;
  const SaveSummary s = CheckSaveImage(SaveImage(*f.g), "x.sav");
  EXPECT_EQ(s.league, "První liga");
  EXPECT_EQ(s.club, "FC CZEPLZEN");
  EXPECT_EQ(s.season, 1);
  EXPECT_EQ(s.year, 2026);
  EXPECT_EQ(s.week, 7);
  EXPECT_EQ(s.money, 2000000 - 7);
  EXPECT_TRUE(s.extended);
  ASSERT_EQ(s.files.size(), ArchivedFileNames(*f.g).size());
  EXPECT_EQ(s.files[0].name, "evropa.dux");
  EXPECT_EQ(s.files[0].size, ReadFileBytes(f.g->paths.output("evropa.dux")).size());
}

TEST(SaveGame, FileEntriesFollowTheRegistry) {
  SaveFixture f;
  Game& g = *f.g;
  g.pocetlig = 5;
  const char* keys[] = {"CZE1", "SVK1", "AUT1", "POL1", "CZE2"};
  for (int k = 1; k <= 5; ++k) {
    g.ligy[k].klic = keys[k - 1];
    g.ligy[k].zeme = std::string(keys[k - 1], 3);
  }
  // Five leagues whose last shares its country with the first: 4 fixed files, 5 league files,
  // 4 x 2 cup and lower-division files, 4 club files.
  auto names = ArchivedFileNames(g);
  EXPECT_EQ(names.size(), 21u);
  EXPECT_EQ(names[4], "CZE1info.dux");
  EXPECT_EQ(names.back(), "CZE2tymy.dux");
  // A last league alone in its country keeps its country's files too.
  g.ligy[5].klic = "HUN1";
  g.ligy[5].zeme = "HUN";
  names = ArchivedFileNames(g);
  EXPECT_EQ(names.size(), 23u);
  EXPECT_EQ(std::count(names.begin(), names.end(), "HUNpohar.dux"), 1);
  // Nominated national squads travel with the save.
  g.week.narodnisoubor = 1;
  EXPECT_EQ(ArchivedFileNames(g)[4], "repre.dux");
}

TEST(SaveGame, ValuesAreWrittenAsTheFormatSays) {
  SaveOut out;
  out.Double(100.0);
  out.Double(87.25);
  ValueReader r(out.bytes(), "x");
  EXPECT_EQ(r.ReadText(), "100");
  EXPECT_EQ(r.ReadText(), "87.25");

  // A decimal comma from another locale reads alike.
  const std::string comma = Encoded("87,25");
  SaveIn in(comma, "x");
  double d = 0;
  in.Double(d);
  EXPECT_EQ(d, 87.25);
}

void ExpectRefused(const std::string& image, const std::string& why) {
  SCOPED_TRACE(why);
  try {
    CheckSaveImage(image, "pokus.sav");
    ADD_FAILURE() << "accepted";
  } catch (const SaveError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("pokus.sav"), std::string::npos) << message;
    EXPECT_NE(message.find("uložená hra je poškozená (část „"), std::string::npos) << message;
    EXPECT_NE(message.find("bajt " + std::to_string(e.offset())), std::string::npos) << message;
    EXPECT_LE(e.offset(), image.size());
  }
}

TEST(SaveGame, ACutSaveIsRefusedAtEveryBoundaryAndAnywhere) {
  SaveFixture f;
  const Layout layout(*f.g);
  const std::string image = layout.Image();
  for (size_t at : layout.Boundaries()) {
    ExpectRefused(image.substr(0, at), "cut at " + std::to_string(at));
  }
  std::mt19937 rng(5);
  for (int i = 0; i < 100; ++i) {
    const size_t at = rng() % image.size();
    ExpectRefused(image.substr(0, at), "cut at " + std::to_string(at));
  }
}

TEST(SaveGame, OnlyASaveOfTheSpecifiedLayoutMayEndAfterTheSections) {
  SaveFixture f;
  Layout layout(*f.g);
  // The game's own save, cut where its blocks begin, would lose its generator and settings and
  // its checksum; it is refused.
  ExpectRefused(layout.Image().substr(0, layout.EndOfSections()), "cut before the blocks");
  // Without any one of its blocks it is refused too.
  for (size_t b = 0; b < layout.blocks.size(); ++b) {
    Layout without = layout;
    without.blocks.erase(without.blocks.begin() + static_cast<std::ptrdiff_t>(b));
    ExpectRefused(without.Image(), std::string("without block ") + ExtensionBlocks()[b].key);
  }
  // A save of the specified layout (version 0) ends after the sections and loads with the
  // generator and the settings of a fresh game.
  layout.version = Number(0);
  const SaveSummary s = CheckSaveImage(layout.Image().substr(0, layout.EndOfSections()), "x.sav");
  EXPECT_FALSE(s.extended);
  EXPECT_EQ(s.week, 7);
}

TEST(SaveGame, ASaveOfAnotherVersionIsRefusedAsSuch) {
  SaveFixture f;
  EXPECT_EQ(SaveImage(*f.g).substr(0, (Encoded(".") + Number(5)).size()), Encoded(".") + Number(5));
  const auto expect_other_version = [](const std::string& image, const std::string& why) {
    SCOPED_TRACE(why);
    try {
      CheckSaveImage(image, "jina.sav");
      ADD_FAILURE() << "accepted";
    } catch (const SaveError& e) {
      EXPECT_EQ(e.fault(), SaveFault::kOtherVersion);
      EXPECT_NE(std::string(e.what()).find("uložena jinou verzí hry"), std::string::npos)
          << e.what();
    }
  };
  for (int64_t version : {1, 6, 99, -1}) {
    Layout layout(*f.g);
    layout.version = Number(version);
    expect_other_version(layout.Image(), "version " + std::to_string(version));
  }
  // A save of the game's own blocks and checksum that says 0, written before the version was
  // counted, whose sections have another layout since.
  Layout older(*f.g);
  older.version = Number(0);
  older.sections.back() += Encoded("pole, které dnešní hra nezná");
  expect_other_version(older.Image(), "an older layout");
  // Damage in a save of this version is damage.
  Layout damaged(*f.g);
  damaged.sections.back() += Encoded("navíc");
  ExpectRefused(damaged.Image(), "a section longer than it is");
}

TEST(SaveGame, AResealedSaveIsAcceptedOnlyWithItsChecksumRight) {
  SaveFixture f;
  const std::string image = SaveImage(*f.g);
  std::string changed = image;
  changed[changed.size() / 2] ^= 0x01;
  const std::string before_seal = changed;
  ASSERT_TRUE(ResealSaveImage(changed));
  EXPECT_EQ(changed.substr(0, changed.size() - 16), before_seal.substr(0, changed.size() - 16));
  std::string same = image;
  ASSERT_TRUE(ResealSaveImage(same));
  EXPECT_EQ(same, image);
  std::string no_checksum = image.substr(0, image.size() - 20);
  EXPECT_FALSE(ResealSaveImage(no_checksum));
  EXPECT_EQ(no_checksum, image.substr(0, image.size() - 20));
}

TEST(SaveGame, AnyChangedByteIsRefused) {
  SaveFixture f;
  const std::string image = SaveImage(*f.g);
  std::mt19937 rng(11);
  for (int i = 0; i < 120; ++i) {
    std::string damaged = image;
    const size_t at = i == 0 ? image.size() - 1 : rng() % image.size();
    damaged[at] = static_cast<char>(damaged[at] ^ (1 + rng() % 255));
    ExpectRefused(damaged, "byte " + std::to_string(at));
  }
}

// A player who edits a save and seals it again gets a refusal or a game that saves and loads
// again, never a fault (the sanitizer build checks every index on the way).
TEST(SaveGame, ResealedEditsAreRefusedOrLoadWhole) {
  SaveFixture f;
  const std::string image = SaveImage(*f.g);
  std::mt19937 rng(23);
  int accepted = 0;
  for (int i = 0; i < 300; ++i) {
    std::string edited = image;
    const int bytes = 1 + static_cast<int>(rng() % 3);
    for (int b = 0; b < bytes; ++b) {
      const size_t at = rng() % (image.size() - 16);
      edited[at] = static_cast<char>(rng() % 256);
    }
    ASSERT_TRUE(ResealSaveImage(edited));
    auto loaded = NewGame();
    loaded->paths = GamePaths(f.dir.path() / "data", f.dir.path() / "edited");
    try {
      LoadGameImage(*loaded, edited, "upravena.sav");
    } catch (const SaveError& e) {
      EXPECT_LE(e.offset(), edited.size());
      continue;
    }
    ++accepted;
    EXPECT_NO_THROW(CheckSaveImage(SaveImage(*loaded), "znovu.sav")) << "edit " << i;
  }
  EXPECT_GT(accepted, 0);
}

TEST(SaveGame, EntriesMayOnlyNameTheCareerFiles) {
  SaveFixture f;
  struct Case {
    const char* path;
    const char* why;
  };
  const Case cases[] = {
      {"../x", "a parent folder"},
      {"output\\..\\x.dux", "a parent folder inside output"},
      {"/etc/passwd", "an absolute path"},
      {"output\\/etc/x.dux", "an absolute path after the folder"},
      {"C:\\x.dux", "a drive"},
      {"output\\sub\\CZE1info.dux", "another folder"},
      {"output\\neznamy.dux", "an unknown name"},
      {"output\\CZE1info.txt", "another extension"},
      {"output\\.dux", "no name"},
      {"output\\SVK1tymy.dux", "a career file out of its place"},
  };
  for (const Case& c : cases) {
    Layout layout(*f.g);
    layout.entries[0].path = c.path;
    ExpectRefused(layout.Image(), c.why);
  }
  // A well-formed save whose first file is missing or doubled.
  Layout missing(*f.g);
  missing.entries.erase(missing.entries.begin());
  missing.count = Number(static_cast<int64_t>(missing.entries.size()));
  ExpectRefused(missing.Image(), "a missing file");
}

TEST(SaveGame, CountsAndSizesMustFitTheDataLeft) {
  SaveFixture f;
  const std::pair<std::string, std::string> cases[] = {
      {"2147483648", "2^31"}, {"2147483647", "2^31 - 1"}, {"-1", "negative"}, {"1e3", "not whole"}};
  for (const auto& [number, why] : cases) {
    Layout count(*f.g);
    count.count = Encoded(number);
    ExpectRefused(count.Image(), "file count " + why);
    Layout size(*f.g);
    size.entries[3].size = Encoded(number);
    ExpectRefused(size.Image(), "file size " + why);
  }
}

TEST(SaveGame, KeysThatWouldNameFilesMustBePlainNames) {
  SaveFixture f;
  const auto check = [&](auto change, const char* why) {
    SaveFixture copy;
    change(*copy.g);
    ExpectRefused(Layout(*copy.g).Image(), why);
  };
  check([](Game& g) { g.ligy[2].klic = "../x"; }, "a league key");
  check([](Game& g) { g.ligy[1].zeme = "C/Z"; }, "a country code");
  check([](Game& g) { g.aktliga.nizsi = ".."; }, "the league below");
  check([](Game& g) { g.tymy[3].kod = "a/b"; }, "a club key");
  check([](Game& g) { g.vastym = 9; }, "the user's club outside the league");
  check([](Game& g) { g.rozlosovani[3][2].hoste = 20; }, "a fixture outside the league");
  check([](Game& g) { g.tymy[1].nakupy[2].liga = "../x*"; }, "an offer's league");
  check([](Game& g) { g.tymy[1].prodeje[1].stav = 9; }, "an offer's state");
  check([](Game& g) { g.trh.evropskytrh[1].liga = 9; }, "a shortlisted player's league");
  check([](Game& g) { g.nastaveni.rychlostzapasu = -1; }, "a negative match speed");
  check([](Game& g) { g.nastaveni.rychlostzapasu = 30000; }, "half a minute per match minute");
  check([](Game& g) { g.nastaveni.nabidky = static_cast<OfferPolicy>(3); },
        "an unknown offer policy");
}

TEST(SaveGame, TheCurrentLeagueMustFitItsRecords) {
  // The bounds of a league definition: no accepted save plays more rounds than its records hold.
  const std::pair<void (*)(Tliga&), const char*> cases[] = {
      {[](Tliga& l) { l.opakovani = 23; }, "69 rounds"},
      {[](Tliga& l) { l.opakovani = 0; }, "no meetings"},
      {[](Tliga& l) { l.opakovani = -2; }, "negative meetings"},
      {[](Tliga& l) { l.pocettymu = 25; }, "25 clubs"},
      {[](Tliga& l) { l.postupuje = 5; }, "more promoted than clubs"},
      {[](Tliga& l) { l.sestupuje = -1; }, "negative relegation"},
      {[](Tliga& l) { l.uroven = 4; }, "a level the season does not know"},
      {[](Tliga& l) { l.koef2 = -3; }, "a negative ratio"},
  };
  for (const auto& [change, why] : cases) {
    SaveFixture copy;
    change(copy.g->aktliga);
    ExpectRefused(Layout(*copy.g).Image(), why);
  }
  // The fixture's league plays 6 rounds: round 7 is the season's end, round 8 lies beyond it.
  SaveFixture beyond;
  beyond.g->kolo = 8;
  ExpectRefused(Layout(*beyond.g).Image(), "a round beyond the season");
  beyond.g->kolo = 7;
  EXPECT_NO_THROW(CheckSaveImage(Layout(*beyond.g).Image(), "x.sav"));
  SaveFixture longest;
  longest.g->aktliga.opakovani = kMaxRounds / (longest.g->aktliga.pocettymu - 1);
  EXPECT_NO_THROW(CheckSaveImage(Layout(*longest.g).Image(), "x.sav"));
}

TEST(SaveGame, ASaveWithoutTheWatchingBlockKeepsTheDefaults) {
  SaveFixture f;
  Layout layout(*f.g);
  // A save of an earlier version, written before saves gave their version, lacks the block of
  // how matches are watched and the blocks after it.
  layout.version = Number(0);
  layout.blocks.resize(BlockIndex("sledovani"));
  const fs::path file = f.dir.path() / "starsi.sav";
  testing::WriteBytes(file, layout.Image());
  auto loaded = NewGame();
  loaded->paths = GamePaths(f.dir.path() / "data", f.dir.path() / "other");
  LoadGame(*loaded, file);
  EXPECT_EQ(loaded->nastaveni.rychlostzapasu, kDefaultMatchSpeed);
  EXPECT_TRUE(loaded->engine.popisovat);
}

// The fixture's save laid out as an older version without the block added since, loaded into a
// game of another career (whose setting "Živý svět" was on).
std::unique_ptr<Game> LoadOlderLayout(SaveFixture& f, Layout& layout, int version,
                                      const char* block) {
  layout.version = Number(version);
  layout.blocks.erase(layout.blocks.begin() + static_cast<std::ptrdiff_t>(BlockIndex(block)));
  const fs::path file = f.dir.path() / ("verze" + std::to_string(version) + ".sav");
  testing::WriteBytes(file, layout.Image());
  auto loaded = NewGame();
  loaded->paths = GamePaths(f.dir.path() / "data", f.dir.path() / "other");
  loaded->nastaveni.zivy_svet = true;
  LoadGame(*loaded, file);
  return loaded;
}

TEST(SaveGame, ASaveOfTheOldestReadVersionLoadsWithoutTheCareersArchive) {
  SaveFixture f;
  f.g->archiv.vetev = 77;
  Layout layout(*f.g);
  const auto loaded = LoadOlderLayout(f, layout, 2, "archiv");
  EXPECT_EQ(loaded->archiv.vetev, 0u);
  EXPECT_TRUE(loaded->archiv.zapasy.empty());
  // The same save saying it is of this version lacks a block.
  layout.version = Number(3);
  ExpectRefused(layout.Image(), "version 3 without its archive");
}

TEST(SaveGame, ASaveOfVersionThreeLoadsWithTheGameOwnWorld) {
  SaveFixture f;
  Layout layout(*f.g);
  const auto loaded = LoadOlderLayout(f, layout, 3, "svet");
  EXPECT_FALSE(loaded->nastaveni.zivy_svet);
  EXPECT_EQ(loaded->archiv.vetev, f.g->archiv.vetev);
  layout.version = Number(4);
  ExpectRefused(layout.Image(), "version 4 without its world");
}

TEST(SaveGame, ASaveOfVersionFourLoadsWithTheLivingWorldsPursesClosed) {
  SaveFixture f;
  ASSERT_GT(f.g->svet.pocetpokladen, 0);
  Layout layout(*f.g);
  const auto loaded = LoadOlderLayout(f, layout, 4, "pokladny");
  EXPECT_TRUE(loaded->nastaveni.zivy_svet);
  EXPECT_EQ(loaded->svet.pocetpokladen, 0);
  EXPECT_EQ(FindPurse(loaded->svet, Text<8>("GERISARM")), nullptr);
  layout.version = Number(5);
  ExpectRefused(layout.Image(), "version 5 without its purses");
}

TEST(SaveGame, ADamagedSaveLeavesTheRunningGameAndItsFilesAlone) {
  SaveFixture f;
  const std::string before = SaveImage(*f.g);
  const auto files = OutputFiles(*f.g);
  const fs::path file = f.dir.path() / "poskozena.sav";
  std::string damaged = before;
  damaged[damaged.size() / 2] ^= 0x20;
  testing::WriteBytes(file, damaged);
  EXPECT_THROW(LoadGame(*f.g, file), SaveError);
  testing::WriteBytes(file, before.substr(0, before.size() / 3));
  EXPECT_THROW(LoadGame(*f.g, file), SaveError);
  EXPECT_THROW(LoadGame(*f.g, f.dir.path() / "neni.sav"), FileError);
  EXPECT_EQ(SaveImage(*f.g), before);
  EXPECT_EQ(OutputFiles(*f.g), files);
}

TEST(SaveGame, AFailedSaveKeepsThePreviousSaveOfThatName) {
  SaveFixture f;
  const fs::path file = f.g->paths.save() / "hra.sav";
  SaveGame(*f.g, file);
  const std::string first = ReadFileBytes(file);
  fs::remove(f.g->paths.output("rozpis.dux"));  // a career file went missing
  f.g->pozice = 9;
  EXPECT_THROW(SaveGame(*f.g, file), FileError);
  EXPECT_EQ(ReadFileBytes(file), first);
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

// A process saving over and over is killed at random moments; the save of that name is always
// whole: the old one or the new one, and the next start leaves no temporary file behind.
TEST(SaveGame, AKilledSaveNeverDamagesTheSaveOfThatName) {
  SaveFixture f;
  const fs::path file = f.g->paths.save() / "kill.sav";
  SaveGame(*f.g, file);
  std::mt19937 rng(3);
  for (int round = 0; round < 25; ++round) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      for (int32_t i = 0;; ++i) {
        f.g->tymy[1].penize = i;
        f.g->novinky[2] = std::string(static_cast<size_t>(i % 200), 'n');
        SaveGame(*f.g, file);
      }
    }
    usleep(static_cast<useconds_t>(rng() % 40000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    SCOPED_TRACE("round " + std::to_string(round));
    TidySaveFolder(f.g->paths);
    for (const auto& e : fs::directory_iterator(file.parent_path()))
      EXPECT_EQ(e.path(), file) << "left behind";
    EXPECT_NO_THROW(CheckSave(file));
  }
}

}  // namespace
}  // namespace dux
