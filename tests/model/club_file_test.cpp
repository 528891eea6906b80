/*
 * Checks how clubs are encoded as blocks in a club file, and how files of such blocks are read and
 * rewritten. Single clubs are written by a ValueWriter after its header and come back through a
 * ValueReader that skips the header, in either ClubFileMode. A fixture file of four clubs lets
 * LoadClub, ReplaceClub, AppendClub and RemoveClub be checked byte for byte, with Block giving
 * each club's bytes as they are written alone. Broken files must raise a FileError, and keys held
 * twice must raise one that leaves the file's bytes as they were. The last test repeats the
 * readers and writers on a folder held by CareerFilesInMemory and checks that they answer as the
 * disk does.
 */
#include "model/club_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <utility>

#include "model/career_files.h"
#include "model/file_error.h"
#include "model/game.h"
#include "model/save_game.h"
#include "model/squad.h"
#include "support/club_factory.h"
#include "support/test_dir.h"

namespace dux {
namespace {

using testing::MakeClub;
using testing::TestDir;

// The fields a club file holds, compared one by one so a failure names the field.
void ExpectSameFileFields(const Ttym& a, const Ttym& b, ClubFileMode mode) {
  EXPECT_EQ(a.kod, b.kod);
  EXPECT_EQ(a.nazev, b.nazev);
  EXPECT_EQ(a.kratkynazev, b.kratkynazev);
  EXPECT_EQ(a.stadion, b.stadion);
  EXPECT_EQ(a.kapacita, b.kapacita);
  EXPECT_EQ(a.zeme, b.zeme);
  EXPECT_EQ(a.uroven, b.uroven);
  // ASSERT, not EXPECT: the loop below reads b.hraci up to a's count, so differing counts would
  // compare players that b does not hold.
  ASSERT_EQ(PlayerCount(a), PlayerCount(b));
  // Players sit in hraci from index 1, so slot 0 is never compared.
  for (int s = 1; s <= PlayerCount(a); ++s) {
    SCOPED_TRACE(s);
    const Thrac& p = a.hraci[s];
    const Thrac& q = b.hraci[s];
    EXPECT_EQ(p.jmeno, q.jmeno);
    EXPECT_EQ(p.post, q.post);
    EXPECT_EQ(p.stat, q.stat);
    EXPECT_EQ(p.vek, q.vek);
    EXPECT_EQ(p.schopnost1, q.schopnost1);
    EXPECT_EQ(p.schopnost2, q.schopnost2);
    // Prices, notes, form, injuries, cards and match statistics are compared only in kRepr mode; a
    // kPlain file reads them back blank, so comparing them there would fail.
    if (mode == ClubFileMode::kRepr) {
      EXPECT_EQ(p.cena, q.cena);
      EXPECT_EQ(p.urovenceny, q.urovenceny);
      EXPECT_EQ(p.poznamka, q.poznamka);
      EXPECT_EQ(p.forma, q.forma);
      EXPECT_EQ(p.zraneni, q.zraneni);
      EXPECT_EQ(p.cervenaliga, q.cervenaliga);
      EXPECT_EQ(p.zluteliga, q.zluteliga);
      EXPECT_EQ(p.trestliga, q.trestliga);
      EXPECT_EQ(p.nehraje, q.nehraje);
      EXPECT_EQ(p.cervene, q.cervene);
      EXPECT_EQ(p.zlute, q.zlute);
      EXPECT_EQ(p.zapasy, q.zapasy);
      EXPECT_EQ(p.goly, q.goly);
      EXPECT_EQ(p.znamky, q.znamky);
    }
  }
}

// A club that uses every character 32..255 in its texts and extreme values in its numbers.
Ttym OddClub(int players) {
  // One 'U' per player gives a squad of the requested size, and the loop below fills it from index
  // 1.
  Ttym club = MakeClub("ŽĚŘ+ab", std::string(players, 'U'));
  std::string all;
  // all holds the 224 characters 32..255 in order, so offset i picks character 32 + i: substr(0,
  // 40) is 32..71, and substr(200, 25) yields only the 24 characters 232..255.
  for (int c = 32; c < 256; ++c) all += static_cast<char>(c);
  club.nazev.SetRaw(all.substr(0, 40));
  club.kratkynazev.SetRaw(all.substr(200, 25));
  club.stadion = "Stadion Na Žižkově";
  // The int minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit an
  // int.
  club.kapacita = -2147483647 - 1;
  club.uroven = -100;
  for (int s = 1; s <= players; ++s) {
    Thrac& p = club.hraci[s];
    // The start (s * 7) % 160 never passes 159, so the 60 characters always fit inside all: s = 23
    // starts at 161 % 160 = 1.
    p.jmeno.SetRaw(all.substr((s * 7) % 160, 60));
    // Odd players get the int8_t maximum 127 and even ones a negative age, so both signs are
    // encoded.
    p.vek = static_cast<int8_t>(s % 2 ? 127 : -100);
    p.schopnost1 = 50;
    p.schopnost2 = 0;
    // The price alternates in the same way, between the largest 32-bit int and a negative value.
    p.cena = s % 2 ? 2147483647 : -3;
    p.urovenceny = 3;
    // From s = 25 on, fewer than 200 characters remain after the start, so the note is shorter: s
    // = 25 gives 199 characters and s = 30 gives 194.
    p.poznamka.SetRaw(all.substr(s, 200));
    p.forma = 20;
    p.zraneni = -5;
    p.cervenaliga = 1;
    p.zluteliga = 4;
    p.trestliga = 2;
    p.nehraje = 3;
    p.cervene = 2;
    p.zlute = 9;
    p.zapasy = 46;
    p.goly = 127;
    p.znamky = 65535;
  }
  return club;
}

// Encodes one club after a header and decodes it in the same mode. The reader must stop exactly at
// the last byte, with AtEnd true and eof still false, so a decode that reads too few or too many
// bytes fails here.
Ttym RoundTrip(const Ttym& club, ClubFileMode mode) {
  ValueWriter w;
  w.WriteHeader();
  WriteClub(w, club, mode);
  ValueReader r(w.bytes(), "mem");
  r.SkipHeader();
  Ttym back = ReadClub(r, mode);
  EXPECT_FALSE(r.eof());
  EXPECT_TRUE(r.AtEnd());
  return back;
}

// Both modes are run over squads of 0, 1, 11, 29 and 30 players; 30 is the largest count, since a
// file with 31 is refused below.
TEST(ClubFile, AnyClubRoundTrips) {
  for (ClubFileMode mode : {ClubFileMode::kPlain, ClubFileMode::kRepr}) {
    for (int players : {0, 1, 11, 29, 30}) {
      SCOPED_TRACE(players);
      const Ttym club = OddClub(players);
      ExpectSameFileFields(club, RoundTrip(club, mode), mode);
    }
  }
}

TEST(ClubFile, FieldsOutsideTheFileStayBlank) {
  Ttym club = MakeClub("A", "BOZU");
  // Money and a player's price are set only to show that a kPlain file drops them: both must come
  // back as 0.
  club.penize = 1000;
  club.hraci[1].cena = 5000;
  const Ttym back = RoundTrip(club, ClubFileMode::kPlain);
  EXPECT_EQ(back.penize, 0);
  EXPECT_EQ(back.hraci[1].cena, 0);
  // A new game's clubs are saved in kPlain mode, so these fields are blank in its club files.
  EXPECT_EQ(ClubFileModeOf(*NewGame()), ClubFileMode::kPlain);
}

// The decode builds its clubs default-initialised: every field of a club record needs its
// initialiser, or a decoded club would hold whatever its memory held before.
TEST(ClubFile, ADefaultInitialisedClubHasEveryFieldTheSaveHoldsSet) {
  std::string values[2];
  for (int k = 0; k < 2; ++k) {
    // Static storage shared by both passes, aligned for a Ttym so that one can be placed in it.
    alignas(Ttym) static unsigned char memory[sizeof(Ttym)];
    // Pass 0 fills the storage with 0x5A and pass 1 with 0xA5, so a field that
    // default-initialisation leaves unset keeps the fill and makes the two saves differ.
    std::memset(memory, k == 0 ? 0x5A : 0xA5, sizeof memory);
    // Placement new without parentheses default-initialises, so only members with initialisers or
    // constructors are set.
    Ttym* club = new (memory) Ttym;
    auto g = NewGame();
    g->aktliga.pocettymu = 1;
    // The club is copied into the game before the placed object is destroyed on the next line.
    g->tymy[1] = *club;
    club->~Ttym();
    // The values of every save part are joined into one string per pass, and the two strings are
    // compared after the loop.
    for (size_t part = 0; part < SavePartCount(); ++part) values[k] += SavePartValues(*g, part);
  }
  EXPECT_EQ(values[0], values[1]);
}

// Each test gets a fresh folder holding four clubs with the same 15-player squad, written to
// CZE1tymy.dux in the order SPA, SLA, BAN, PLZ, so index 1 is SLA and index 2 is BAN.
class ClubFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* key : {"SPA", "SLA", "BAN", "PLZ"})
      clubs_.push_back(MakeClub(key, "BOOOOZZZZUUBOZU"));
    WriteClubFile(path_, clubs_);
  }
  // Returns the bytes WriteClub gives for clubs_[index] alone, so a test can find that club's
  // block inside a file.
  std::string Block(const std::string& bytes, int index) {
    // Block boundaries are found by writing the clubs one by one.
    ValueWriter w;
    w.WriteHeader();
    size_t begin = w.bytes().size();
    for (int i = 0; i <= index; ++i) {
      // begin is moved before each write, so after the loop it marks where clubs_[index] starts,
      // and substr yields just its block.
      begin = w.bytes().size();
      WriteClub(w, clubs_[i]);
    }
    return w.bytes().substr(begin);
  }

  TestDir dir_;
  std::filesystem::path path_ = dir_ / "CZE1tymy.dux";
  std::vector<Ttym> clubs_;
};

TEST_F(ClubFileOnDisk, LoadClubFindsTheBlockByKey) {
  Ttym club;
  // BAN is the third block, so the search has to pass two others first.
  ASSERT_TRUE(LoadClub(path_, "BAN", club));
  ExpectSameFileFields(club, clubs_[2], ClubFileMode::kPlain);
  ASSERT_TRUE(LoadClub(path_, "PLZ", club));  // the last block
  EXPECT_EQ(club.kod, Text<8>("PLZ"));
}

TEST_F(ClubFileOnDisk, LoadClubMatchesKeysNotNames) {
  // A club whose name equals another club's key must not be found by that key.
  clubs_[0].nazev = "BAN";
  clubs_[0].kratkynazev = "BAN";
  // The first block now holds BAN as text, so a search that stopped at any bytes spelling the key
  // would stop there.
  WriteClubFile(path_, clubs_);
  Ttym club;
  ASSERT_TRUE(LoadClub(path_, "BAN", club));
  EXPECT_EQ(club.kod, Text<8>("BAN"));
}

TEST_F(ClubFileOnDisk, LoadClubIgnoresAMarkerAndKeyInsideAnEarlierBlock) {
  // A name whose last stored character is the marker, followed by a short name equal to a later
  // club's key, holds the bytes a search for that key looks for.
  std::string name;
  // Tries up to 10000 names: k % 1000 gives the number and k / 1000 % 7 picks one of seven closing
  // characters, so k = 1234 tries "Dukla (234#".
  for (int k = 0; k < 10000 && name.empty(); ++k) {
    const std::string candidate =
        "Dukla (" + std::to_string(k % 1000) + std::string(1, "!#%&()*"[k / 1000 % 7]);
    // A candidate is kept only when the last character of its stored form, as ScrambleText gives
    // it, equals kClubMarker.
    if (ScrambleText(candidate).back() == kClubMarker) name = candidate;
  }
  // The test fails, rather than passing without the trap, when no candidate qualifies.
  ASSERT_FALSE(name.empty());
  clubs_[0].nazev = name;
  // The short name BAN, placed right after that name, puts the marker and the key next to each
  // other inside SPA's block.
  clubs_[0].kratkynazev = "BAN";
  WriteClubFile(path_, clubs_);
  Ttym club;
  ASSERT_TRUE(LoadClub(path_, "BAN", club));
  // The block found must be BAN's own, holding clubs_[2]'s fields.
  ExpectSameFileFields(club, clubs_[2], ClubFileMode::kPlain);
}

TEST_F(ClubFileOnDisk, LoadClubOfAMissingKeyGivesABlankClub) {
  // The club starts full, so a blank result shows that LoadClub cleared it rather than leaving it
  // untouched.
  Ttym club = clubs_[0];
  EXPECT_FALSE(LoadClub(path_, "XXX", club));
  EXPECT_TRUE(club.kod.empty());
  EXPECT_EQ(PlayerCount(club), 0);
  // An empty key finds no club either.
  EXPECT_FALSE(LoadClub(path_, "", club));
}

TEST_F(ClubFileOnDisk, ReplaceWritesTheNewSquadAndKeepsOtherClubsByteIdentical) {
  const std::string before = ReadFileBytes(path_);
  // SLA is replaced first by a full squad of 30 and then by 3 players, so its block first grows
  // and then shrinks.
  for (int players : {30, 3}) {
    SCOPED_TRACE(players);
    Ttym changed = MakeClub("SLA", std::string(players, 'Z'), 44);
    ASSERT_TRUE(ReplaceClub(path_, changed));
    const auto clubs = ReadClubFile(path_);
    ASSERT_EQ(clubs.size(), 4u);
    ExpectSameFileFields(clubs[1], changed, ClubFileMode::kPlain);
    const std::string after = ReadFileBytes(path_);
    // Everything before SLA's original block is unchanged; the prefix ends where that block began
    // in the original bytes.
    EXPECT_EQ(after.substr(0, before.find(Block(before, 1))),
              before.substr(0, before.find(Block(before, 1))));
    // The other three blocks are still in the file whole, wherever they now lie.
    for (int i : {0, 2, 3}) EXPECT_NE(after.find(Block(before, i)), std::string::npos) << i;
  }
  // No pomocny.sbr may be left in the folder after the replacements.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "pomocny.sbr"));
}

TEST_F(ClubFileOnDisk, ReplaceOfAMissingKeyChangesNothing) {
  const std::string before = ReadFileBytes(path_);
  // An unknown key returns false, and the file keeps every byte.
  EXPECT_FALSE(ReplaceClub(path_, MakeClub("XXX", "B")));
  EXPECT_EQ(ReadFileBytes(path_), before);
}

TEST_F(ClubFileOnDisk, AppendAndRemoveKeepOtherClubsByteIdentical) {
  const std::string before = ReadFileBytes(path_);
  AppendClub(path_, MakeClub("OLO", "BOZU"));
  std::string after = ReadFileBytes(path_);
  // Appending keeps all earlier bytes as a prefix, and the new club reads back last.
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_EQ(ReadClubFile(path_).back().kod, Text<8>("OLO"));

  ASSERT_TRUE(RemoveClub(path_, "OLO"));
  // Removing the club just appended restores the original bytes exactly.
  EXPECT_EQ(ReadFileBytes(path_), before);

  ASSERT_TRUE(RemoveClub(path_, "SLA"));
  after = ReadFileBytes(path_);
  for (int i : {0, 2, 3}) EXPECT_NE(after.find(Block(before, i)), std::string::npos) << i;
  // Removing SLA shrinks the file by exactly its block, and a second removal of SLA finds nothing.
  EXPECT_EQ(after.size(), before.size() - Block(before, 1).size());
  EXPECT_FALSE(RemoveClub(path_, "SLA"));
}

TEST_F(ClubFileOnDisk, RewritesNeverLoseClubsBeyondACount) {
  // The rewrites read to the end of the file: no count can drop or invent a club.
  AppendClub(path_, MakeClub("OLO", "B"));
  // The four clubs plus the appended one make five.
  EXPECT_EQ(ReadClubFile(path_).size(), 5u);
}

TEST_F(ClubFileOnDisk, EveryReaderRefusesAKeyHeldByTwoClubs) {
  // Written block by block: the file writer itself refuses such a list.
  ValueWriter w;
  w.WriteHeader();
  // SLÓ is the second and the fourth block, so a reader that stopped at the first match would not
  // see the repeat.
  for (const Ttym& club : {MakeClub("SPA", "BOZ"), MakeClub("SLÓ", "BOOZ"), MakeClub("BAN", "B"),
                           MakeClub("SLÓ", "BZU")})
    WriteClub(w, club);
  WriteFileAtomic(path_, w.bytes());
  const std::string before = ReadFileBytes(path_);

  Ttym club;
  // Every function that reads the file, the writers included, must refuse it, whatever key it asks
  // for.
  const std::pair<const char*, std::function<void()>> readers[] = {
      {"ReadClubFile", [&] { ReadClubFile(path_); }},
      {"LoadClub of the repeated key", [&] { LoadClub(path_, "SLÓ", club); }},
      {"LoadClub of another key", [&] { LoadClub(path_, "SPA", club); }},
      {"LoadClub of a missing key", [&] { LoadClub(path_, "XXX", club); }},
      {"ReplaceClub", [&] { ReplaceClub(path_, MakeClub("SPA", "B")); }},
      {"RemoveClub", [&] { RemoveClub(path_, "BAN"); }},
      {"AppendClub", [&] { AppendClub(path_, MakeClub("OLO", "B")); }},
  };
  for (const auto& [name, read] : readers) {
    SCOPED_TRACE(name);
    try {
      read();
      ADD_FAILURE() << "accepted";
    } catch (const FileError& e) {
      EXPECT_EQ(e.path(), path_);
      // The error names both the file and the repeated key.
      EXPECT_NE(e.reason().find("SLÓ"), std::string::npos) << e.reason();
    }
    // club is passed only to the LoadClub cases; it must stay blank after each, and no function
    // may change the file.
    EXPECT_TRUE(club.kod.empty());
    EXPECT_EQ(ReadFileBytes(path_), before);
  }
}

TEST_F(ClubFileOnDisk, WritersRefuseASecondClubWithAKey) {
  const std::string before = ReadFileBytes(path_);
  // A key already in the file, or a list holding SLA twice, is refused before anything is written.
  EXPECT_THROW(AppendClub(path_, MakeClub("BAN", "B")), FileError);
  auto twice = clubs_;
  twice.push_back(clubs_[1]);
  EXPECT_THROW(WriteClubFile(path_, twice), FileError);
  EXPECT_EQ(ReadFileBytes(path_), before);
}

TEST(ClubFile, BadFilesGiveFileErrorOrEmptyValues) {
  TestDir dir;
  ValueWriter good;
  good.WriteHeader();
  WriteClub(good, MakeClub("SPA", "BOOZU"));
  const std::string bytes = good.bytes();

  // Each case holds a file's bytes and whether ReadClubFile must throw on them; only the two
  // header bytes alone read as an empty list.
  struct Case {
    const char* name;
    std::string bytes;
    bool throws;
  } cases[] = {
      {"header only: no clubs", bytes.substr(0, 2), false},
      {"cut in the middle of a player", bytes.substr(0, bytes.size() - 3), true},
      {"cut inside the key", bytes.substr(0, 4), true},
      {"no marker", "\x11." + bytes.substr(3), true},
      {"player count above 30",
       [&] {
         ValueWriter w;
         w.WriteHeader();
         // After the marker come four texts, a number, the text CZE and two bytes; the second
         // byte, 31, is one past the 30 players a squad may hold.
         w.WriteMarker('+');
         for (const char* t : {"K", "N", "S", "St"}) w.WriteText(t);
         w.WriteNumber(1);
         w.WriteText("CZE");
         w.WriteByte(1);
         w.WriteByte(31);
         return w.bytes();
       }(),
       true},
      {"number that is not a number",
       [&] {
         ValueWriter w;
         w.WriteHeader();
         w.WriteMarker('+');
         for (const char* t : {"K", "N", "S", "St"}) w.WriteText(t);
         // A text stands where a number is expected, and it must not be read as one.
         w.WriteText("12x");
         return w.bytes();
       }(),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir / "bad.dux";
    WriteFileAtomic(path, c.bytes);
    if (c.throws) {
      EXPECT_THROW(ReadClubFile(path), FileError);
    } else {
      EXPECT_TRUE(ReadClubFile(path).empty());
    }
  }
  // A file that does not exist throws for both a whole-file read and a single load.
  EXPECT_THROW(ReadClubFile(dir / "missing.dux"), FileError);
  Ttym club;
  EXPECT_THROW(LoadClub(dir / "missing.dux", "SPA", club), FileError);
}

TEST(ClubFile, ReadingMoreClubsThanTheFileHoldsGivesBlankClubs) {
  ValueWriter w;
  w.WriteHeader();
  WriteClub(w, MakeClub("SPA", "BO"));
  ValueReader r(w.bytes(), "mem");
  r.SkipHeader();
  EXPECT_EQ(ReadClub(r).kod, Text<8>("SPA"));
  // A read past the last club sets eof and returns a blank club instead of throwing.
  const Ttym past = ReadClub(r);
  EXPECT_TRUE(r.eof());
  EXPECT_TRUE(past.kod.empty());
}

// The club files of a career kept in memory answer every reader and writer as the disk does,
// however often a file is searched between its rewrites; a visit of every club sees what a
// read of the whole file gives, even after a larger squad.
TEST(ClubFile, AFileInMemoryAnswersAsTheSameFileOnTheDisk) {
  TestDir dir;
  // The same four clubs go into two folders: disk is read from the disk, and held is read through
  // the CareerFilesInMemory created below.
  const std::filesystem::path disk = dir / "disk" / "SVK1tymy.dux";
  const std::filesystem::path held = dir / "held" / "SVK1tymy.dux";
  std::filesystem::create_directories(disk.parent_path());
  std::filesystem::create_directories(held.parent_path());
  const std::vector<Ttym> clubs = {MakeClub("SPA", std::string(30, 'Z')), MakeClub("SLA", "BOZU"),
                                   MakeClub("BAN", std::string(12, 'O')), MakeClub("PLZ", "B")};
  WriteClubFile(disk, clubs);
  WriteClubFile(held, clubs);
  CareerFilesInMemory memory(held.parent_path());
  // After each step, same compares the bytes of the two files, each key's load including absent
  // ones, a ForEachClub visit against ReadClubFile in order, and ReadSharedClubs.
  const auto same = [&](const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(ReadFileBytes(disk), ReadFileBytes(held));
    for (const char* key : {"SPA", "SLA", "BAN", "PLZ", "OLO", "XXX"}) {
      Ttym a;
      Ttym b;
      EXPECT_EQ(LoadClub(disk, key, a), LoadClub(held, key, b)) << key;
      ExpectSameFileFields(a, b, ClubFileMode::kPlain);
      // What the file does not hold is blank, however the club was written.
      EXPECT_EQ(a.penize, b.penize) << key;
      EXPECT_EQ(a.hraci[1].cena, b.hraci[1].cena) << key;
    }
    const std::vector<Ttym> read = ReadClubFile(held);
    size_t visited = 0;
    ForEachClub(held, [&](const Ttym& club) {
      // An ASSERT inside the callback leaves only the callback, so visited is still checked after
      // the visit.
      ASSERT_LT(visited, read.size());
      ExpectSameFileFields(club, read[visited++], ClubFileMode::kPlain);
    });
    EXPECT_EQ(visited, read.size());
    const std::vector<SharedClub> shared = ReadSharedClubs(held);
    ASSERT_EQ(shared.size(), read.size());
    for (size_t i = 0; i < read.size(); ++i)
      ExpectSameFileFields(*shared[i], read[i], ClubFileMode::kPlain);
  };
  same("as written");
  // Each step is applied first to the disk file and then to the held one, and the two are then
  // compared.
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> steps[] = {
      {"replace",
       [](const auto& f) {
         Ttym club = MakeClub("BAN", "BOOZZU", 70);
         // The money and price set here must not reach either file, as same checks.
         club.penize = 1000;
         club.hraci[1].cena = 5000;
         ReplaceClub(f, club);
       }},
      {"append", [](const auto& f) { AppendClub(f, MakeClub("OLO", std::string(29, 'U'))); }},
      {"remove", [](const auto& f) { RemoveClub(f, "SPA"); }},
      {"replace the last", [](const auto& f) { ReplaceClub(f, MakeClub("OLO", "B")); }},
  };
  for (const auto& [name, step] : steps) {
    step(disk);
    step(held);
    same(name);
  }
  // A rewrite leaves the clubs it did not change as they were decoded, and a week's undo brings
  // back the clubs of the bytes it kept.
  const std::vector<SharedClub> before = ReadSharedClubs(held);
  CareerFilesUndo undo(held.parent_path());
  ReplaceClub(held, MakeClub("PLZ", "BOZUU"));
  const std::vector<SharedClub> after = ReadSharedClubs(held);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    // Each shared club equals its earlier one exactly when it is not PLZ, the club the rewrite
    // changed.
    EXPECT_EQ(after[i] == before[i], before[i]->kod != Text<8>("PLZ"));
  }
  // The undo, opened before the rewrite, brings PLZ back with the single player it was written
  // with.
  undo.Restore();
  for (const SharedClub& club : ReadSharedClubs(held)) {
    if (club->kod == Text<8>("PLZ")) {
      EXPECT_EQ(PlayerCount(*club), 1);
    }
  }

  // A club written back with nothing changed that the file holds (its money, an injury) leaves
  // the bytes and their decoded clubs as they were; one changed player rewrites them.
  const FileBytes kept = HeldFileBytes(held);
  const std::vector<SharedClub> decoded = ReadSharedClubs(held);
  Ttym back;
  ASSERT_TRUE(LoadClub(held, "SLA", back));
  // Money and an injury are not held in a kPlain file, so this replace still returns true but
  // changes neither the bytes nor the decoded clubs.
  back.penize = 77;
  back.hraci[1].zraneni = 3;
  EXPECT_TRUE(ReplaceClub(held, back));
  EXPECT_EQ(HeldFileBytes(held), kept);
  EXPECT_EQ(ReadSharedClubs(held), decoded);
  // An age is held in the file, so changing it rewrites the bytes.
  back.hraci[1].vek = static_cast<int8_t>(back.hraci[1].vek + 1);
  EXPECT_TRUE(ReplaceClub(held, back));
  EXPECT_NE(HeldFileBytes(held), kept);
  Ttym reread;
  ASSERT_TRUE(LoadClub(held, "SLA", reread));
  EXPECT_EQ(reread.hraci[1].vek, back.hraci[1].vek);

  // Nothing reached the folder: the disk under the memory holds the file as written.
  EXPECT_NE(ReadFileBytesFromDisk(held), ReadFileBytes(held));

  // A key held twice is refused in memory as on the disk.
  ValueWriter w;
  w.WriteHeader();
  // SPA is held twice, and the file is written through the memory, so the refusals below come from
  // the held copy.
  for (const Ttym& club : {MakeClub("SPA", "BOZ"), MakeClub("SLA", "BO"), MakeClub("SPA", "B")})
    WriteClub(w, club);
  WriteFileAtomic(held, w.bytes());
  Ttym club;
  EXPECT_THROW(LoadClub(held, "SLA", club), FileError);
  EXPECT_TRUE(club.kod.empty());
  EXPECT_THROW(ReplaceClub(held, MakeClub("SLA", "B")), FileError);
  EXPECT_THROW(ForEachClub(held, [](const Ttym&) {}), FileError);
}

}  // namespace
}  // namespace dux
