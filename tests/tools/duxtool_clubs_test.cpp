/*
 * Drives duxtool's clubs command through RunDuxtool on club files written into a per-test TestDir.
 * It prints a file as JSON, writes JSON from standard input back to a file with --write, limits
 * the read with --count, and switches between the plain and --repr layouts. Files are prepared
 * with WriteClubFile or with raw ValueWriter bytes and compared byte for byte through
 * ReadFileBytes, so a round trip must reproduce the file exactly. Failures are checked by status
 * 1, an empty standard output and an error that names both the path and the reason.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/club_file.h"
#include "model/squad.h"
#include "support/club_factory.h"
#include "support/test_dir.h"
#include "tools/duxtool_run.h"

namespace dux {
namespace {

using nlohmann::json;
using testing::MakeClub;
using testing::RunDuxtool;
using testing::TestDir;

// Clubs with every character 32..255 in their texts, extreme numbers and 0, 11 and 30 players.
std::vector<Ttym> OddClubs() {
  // Holds the 224 characters 32..255 once each; the windows cut from it below overlap so that
  // every one of them reaches some text.
  std::string all;
  for (int c = 32; c < 256; ++c) all += static_cast<char>(c);
  std::vector<Ttym> clubs;
  for (int players : {0, 11, 30}) {
    Ttym club = MakeClub("K" + std::to_string(players), std::string(players, 'Z'));
    // Offsets 0, 66 and 180 with 40 characters each all stay inside the 224-character string.
    club.nazev.SetRaw(all.substr(static_cast<size_t>(players) * 6, 40));
    club.kratkynazev = "Sparta Žižkov";
    // Only the 30-player club gets the largest int; the others get the smallest, written as
    // -2147483647 - 1 because 2147483648 alone does not fit an int.
    club.kapacita = players == 30 ? 2147483647 : -2147483647 - 1;
    // Both values are near the limits of int8_t, which range from -128 to 127.
    club.uroven = static_cast<int8_t>(players == 0 ? -100 : 127);
    for (int s = 1; s <= players; ++s) {
      // Players are indexed from 1, so the loop fills hraci[1] through hraci[players].
      Thrac& p = club.hraci[s];
      p.jmeno.SetRaw(all.substr(static_cast<size_t>(s) * 5, 60));
      p.vek = static_cast<int8_t>(s % 2 ? 127 : -100);
      p.cena = s % 2 ? 2147483647 : -3;
      p.urovenceny = 3;
      // At s = 30 the window would end at 230, past the 224 characters; substr stops at the end
      // and gives 194 characters.
      p.poznamka.SetRaw(all.substr(static_cast<size_t>(s), 200));
      p.zraneni = -5;
      p.goly = 127;
      p.znamky = 65535;
    }
    clubs.push_back(club);
  }
  return clubs;
}

class DuxtoolClubs : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  TestDir dir_;
};

TEST_F(DuxtoolClubs, JsonWrittenBackGivesTheSameFileAndTheSameJson) {
  for (const bool repr : {false, true}) {
    SCOPED_TRACE(repr);
    const ClubFileMode mode = repr ? ClubFileMode::kRepr : ClubFileMode::kPlain;
    const std::vector<std::string> flag =
        repr ? std::vector<std::string>{"--repr"} : std::vector<std::string>{};
    // The same clubs are written in the layout the flag selects, so the JSON printed next comes
    // from that layout.
    WriteClubFile(Path("a.dux"), OddClubs(), mode);

    std::vector<std::string> print = {"clubs", Path("a.dux")};
    print.insert(print.end(), flag.begin(), flag.end());
    const auto first = RunDuxtool(print);
    ASSERT_EQ(first.status, 0) << first.err;

    std::vector<std::string> write = {"clubs", "--write", Path("b.dux")};
    write.insert(write.end(), flag.begin(), flag.end());
    // The JSON printed from a.dux becomes the standard input of the write, so any field lost or
    // altered by printing shows up as differing bytes.
    const auto written = RunDuxtool(write, first.out);
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(ReadFileBytes(Path("b.dux")), ReadFileBytes(Path("a.dux")));

    // Reprinting the written file must match as well, so neither direction can drop a field that
    // the other then fills back in.
    print[1] = Path("b.dux");
    EXPECT_EQ(RunDuxtool(print).out, first.out);
  }
}

TEST_F(DuxtoolClubs, JsonHoldsTheFileFieldsInUtf8) {
  Ttym club = MakeClub("SPA", "BOZ");
  club.nazev = "AC Sparta Praha";
  club.stadion = "Letná";
  club.hraci[2].jmeno = "Tomáš,Řezníček";
  club.hraci[2].cena = 123456;  // not held by a plain club file
  WriteClubFile(Path("a.dux"), {club, MakeClub("SLA", "")});

  const auto run = RunDuxtool({"clubs", Path("a.dux")});
  ASSERT_EQ(run.status, 0) << run.err;
  const json j = json::parse(run.out);
  ASSERT_EQ(j.size(), 2u);
  EXPECT_EQ(j[0]["kod"], "SPA");
  EXPECT_EQ(j[0]["stadion"], "Letná");
  // 12000 and 1 are what MakeClub leaves in kapacita and uroven when the test does not set them.
  EXPECT_EQ(j[0]["kapacita"], 12000);
  EXPECT_EQ(j[0]["uroven"], 1);
  ASSERT_EQ(j[0]["hraci"].size(), 3u);
  // hraci[2] is element 1 of the JSON array, which is zero-based while hraci starts at 1; its post
  // "O" is the second letter of "BOZ".
  EXPECT_EQ(j[0]["hraci"][1]["jmeno"], "Tomáš,Řezníček");
  EXPECT_EQ(j[0]["hraci"][1]["post"], "O");
  EXPECT_EQ(j[0]["hraci"][1]["vek"], 25);
  // In plain mode cena is left out of the JSON altogether rather than printed as zero.
  EXPECT_FALSE(j[0]["hraci"][1].contains("cena"));
  EXPECT_TRUE(j[1]["hraci"].empty());

  const auto repr = RunDuxtool({"clubs", Path("a.dux"), "--repr"});
  // A plain file read as a national squad file runs out of data: the mode must match the file.
  EXPECT_EQ(repr.status, 1);
}

TEST_F(DuxtoolClubs, CountReadsOnlyTheFirstClubs) {
  WriteClubFile(Path("a.dux"), {MakeClub("A", "B"), MakeClub("B", "BO"), MakeClub("C", "BOZ")});
  const struct {
    std::string count;
    std::vector<std::string> keys;
  } cases[] = {{"0", {}}, {"2", {"A", "B"}}, {"3", {"A", "B", "C"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    const auto run = RunDuxtool({"clubs", Path("a.dux"), "--count", c.count});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> keys;
    for (const json& club : json::parse(run.out)) keys.push_back(club["kod"]);
    EXPECT_EQ(keys, c.keys);
  }
  // Asking for more clubs than the file holds is an error, not a shorter list: status 1, nothing
  // on standard output, and a message naming the file and its real count.
  const auto more = RunDuxtool({"clubs", Path("a.dux"), "--count", "4"});
  EXPECT_EQ(more.status, 1);
  EXPECT_EQ(more.out, "");
  EXPECT_NE(more.err.find(Path("a.dux")), std::string::npos);
  EXPECT_NE(more.err.find("holds 3 clubs"), std::string::npos) << more.err;
}

TEST_F(DuxtoolClubs, BadFilesAreReportedWithTheirName) {
  WriteClubFile(Path("good.dux"), {MakeClub("A", "BOZU")});
  // The bytes of a valid one-club file; dropping its last 3 bytes gives the cut-off case.
  const std::string good = ReadFileBytes(Path("good.dux"));
  // A header followed by one raw byte "x" where a club block should open, so reading fails at the
  // club marker.
  ValueWriter garbage;
  garbage.WriteHeader();
  garbage.WriteRaw("x");
  // A club block up to its player count, with `texts` texts where the block has four.
  const auto club_head = [](int texts, int players) {
    ValueWriter w;
    w.WriteHeader();
    w.WriteMarker('+');
    for (int i = 0; i < texts; ++i) w.WriteText("A");
    w.WriteNumber(1);
    w.WriteText("CZE");
    w.WriteByte(1);
    w.WriteByte(players);
    return w.bytes();
  };
  // With four texts and 31 players the block is well formed up to the count, so the only fault is
  // one player over the limit; with five texts, the fifth "A" is read where the number should be.
  const struct {
    std::string name;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"truncated.dux", good.substr(0, good.size() - 3), "cut off"},
      {"marker.dux", garbage.bytes(), "club marker"},
      {"squad.dux", club_head(4, 31), "31 players"},
      {"number.dux", club_head(5, 0), "\"A\" is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileAtomic(Path(c.name.c_str()), c.bytes);
    const auto run = RunDuxtool({"clubs", Path(c.name.c_str())});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(Path(c.name.c_str())), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
  // A path with no file behind it is also reported by name.
  const auto missing = RunDuxtool({"clubs", Path("missing.dux")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find(Path("missing.dux")), std::string::npos);
}

TEST_F(DuxtoolClubs, BadJsonIsRefusedAndLeavesTheFileAsItWas) {
  WriteClubFile(Path("a.dux"), {MakeClub("A", "BOZU")});
  const std::string before = ReadFileBytes(Path("a.dux"));
  // Builds 31 players, one more than a club may hold.
  const std::string players30 = [] {
    json squad = json::array();
    for (int i = 0; i < 31; ++i) squad.push_back({{"jmeno", "X" + std::to_string(i)}});
    return json::array({{{"kod", "A"}, {"hraci", squad}}}).dump();
  }();
  const struct {
    std::string json;
    std::string reason;
  } cases[] = {
      {"[{\"kod\": \"A\",", "not valid JSON"},
      {"{\"kod\": \"A\"}", "expected an array"},
      {"[1]", "[0]: expected an object"},
      {R"([{"kod": "A", "kapacita": "velká"}])", "[0].kapacita: expected a whole number"},
      {R"([{"kod": "A", "kapacita": 1.5}])", "[0].kapacita: expected a whole number"},
      {R"([{"kod": "A", "kapacita": 2147483648}])", "[0].kapacita: 2147483648 is outside"},
      {R"([{"kod": "A", "uroven": -101}])", "[0].uroven: -101 is outside"},
      {R"([{"kod": 7}])", "[0].kod: expected a text"},
      {R"([{"kod": "ABCDEFGHI"}])", "[0].kod: \"ABCDEFGHI\" is longer than 8"},
      {R"([{"kod": "A", "nazev": "東京"}])",
       "[0].nazev: \"東京\" holds a character Windows-1250 cannot store"},
      {R"([{"kod": "A", "mesto": "Praha"}])", "[0].mesto: unknown field"},
      {R"([{"kod": "A", "hraci": {}}])", "[0].hraci: expected an array"},
      {R"([{"kod": "A", "hraci": [{"post": "B"}]}])", "[0].hraci[0].jmeno: a player needs a name"},
      {R"([{"kod": "A", "hraci": [{"jmeno": "A,B", "vek": 200}]}])",
       "[0].hraci[0].vek: 200 is outside"},
      {R"([{"kod": "A", "hraci": [{"jmeno": "A,B", "cena": 5}]}])",
       "[0].hraci[0].cena: unknown field"},
      {players30, "[0].hraci: a club holds at most 30 players"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Each run feeds one broken document to --write on the existing file; each error starts with a
    // JSON path such as [0].hraci[0].vek before the reason.
    const auto run = RunDuxtool({"clubs", "--write", Path("a.dux")}, c.json);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(Path("a.dux")), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    // A refused document must leave the target file exactly as it was, not partly written or
    // emptied.
    EXPECT_EQ(ReadFileBytes(Path("a.dux")), before);
  }
}

TEST_F(DuxtoolClubs, WriteFillsMissingFieldsWithBlanksAndReportsAnUnwritableFile) {
  // In --repr mode cena is accepted and stored, unlike the plain case refused above, and fields
  // absent from the JSON come back blank, such as kapacita 0.
  const auto run =
      RunDuxtool({"clubs", "--write", Path("new.dux"), "--repr"},
                 R"([{"kod": "ČR", "hraci": [{"jmeno": "Pavel,Nedvěd", "cena": 5000}]}])");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto clubs = ReadClubFile(Path("new.dux"), ClubFileMode::kRepr);
  ASSERT_EQ(clubs.size(), 1u);
  EXPECT_EQ(clubs[0].kod, "ČR");
  EXPECT_EQ(clubs[0].kapacita, 0);
  ASSERT_EQ(PlayerCount(clubs[0]), 1);
  EXPECT_EQ(clubs[0].hraci[1].jmeno, "Pavel,Nedvěd");
  EXPECT_EQ(clubs[0].hraci[1].cena, 5000);

  const std::string nowhere = Path("no/such/folder/x.dux");
  // An empty array is valid input, so the only fault is the path whose folders do not exist.
  const auto failed = RunDuxtool({"clubs", "--write", nowhere}, "[]");
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("no/such/folder"), std::string::npos) << failed.err;
}

}  // namespace
}  // namespace dux
