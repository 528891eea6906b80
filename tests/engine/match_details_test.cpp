// The match details rows: derbies, motifs, names, scores and event lists by mode key, and the
// statistics rows.
#include "engine/match_details.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "model/picture_archive.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

using testing::EngineTest;
using testing::MakeClub;

// A derby file in the value encoding: header, number, then the texts as given.
void WriteDerbyFile(const std::filesystem::path& file, const std::vector<std::string>& texts) {
  // The header text and number come first, then each text in the order given, so a section name,
  // its pair texts and its "end" marker must be listed in that order.
  ValueWriter w;
  w.WriteText(".");
  w.WriteNumber(2);
  for (const std::string& t : texts) w.WriteText(t);
  // The fixture's data directory may not exist yet, and the write needs its parent directory.
  std::filesystem::create_directories(file.parent_path());
  WriteFileAtomic(file, w.bytes());
}

// Three clubs fill slots 1 to 3 of a league whose country is CZE, and slot 1 is the user's. The
// derby file pairs CZEAAA with CZEBBB only in the svk section and CZECCC with CZEBBB only in the
// cze section, so which slots meet decides whether the league's own country makes it a derby.
class MatchDetailsTest : public EngineTest {
 protected:
  void SetUp() override {
    g->aktliga.klic = "CZE1";
    g->aktliga.zeme = "CZE";
    g->aktliga.pocettymu = 3;
    g->tymy[1] = MakeClub("CZEAAA", testing::kEleven);
    g->tymy[2] = MakeClub("CZEBBB", testing::kEleven);
    g->tymy[3] = MakeClub("CZECCC", testing::kEleven);
    g->vastym = 1;
    WriteDerbyFile(g->paths.data("derby.dux"),
                   {"svk", "*czeaaa**czebbb*", "end", "cze", "*czeccc**czebbb*", "end", "end."});
  }
  // A stored league match of round 3 between slots h and a.
  Tzapas& Archived(int h, int a, int home_goals, int away_goals) {
    // The record is kept under the home slot and round 3, and detailtym and detailkolo point at
    // it, so an empty mode key makes BuildMatchDetails read this record.
    Tzapas& m = g->ligovezapasy[h][3];
    m.strana[1].nazev = g->tymy[h].kod;
    m.strana[2].nazev = g->tymy[a].kod;
    m.strana[1].goly = static_cast<int8_t>(home_goals);
    m.strana[2].goly = static_cast<int8_t>(away_goals);
    m.stadion = g->tymy[h].stadion;
    // These values give the expected "8 000 diváků (12 000)", with thousands split by a space.
    m.divaci = 8000;
    m.kapacita = 12000;
    g->engine.detailtym = h;
    g->engine.detailkolo = 3;
    return m;
  }
};

// The country and the keys are matched without regard to case, and either key order counts. A pair
// counts only inside its own country's section: A and B are a pair under svk but not under cze or
// an unknown country, and C with F is no pair although each appears in the cze section.
TEST(Derby, PairsAreFoundOnlyInTheirCountrysSection) {
  testing::TestDir dir;
  const auto file = dir.path() / "derby.dux";
  WriteDerbyFile(file, {"svk", "*a**b*", "end", "cze", "*c**d*", "*e**f*", "end", "end."});
  struct Case {
    const char* country;
    const char* k1;
    const char* k2;
    bool derby;
  } cases[] = {
      {"CZE", "C", "D", true},  {"cze", "d", "c", true},  {"CZE", "E", "F", true},
      {"CZE", "C", "F", false}, {"CZE", "A", "B", false}, {"SVK", "A", "B", true},
      {"POL", "A", "B", false}, {"CZE", "", "D", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.k1 + " " + c.k2);
    EXPECT_EQ(IsDerby(file, c.country, c.k1, c.k2), c.derby);
  }
}

// With no "end" or "end." the reader stops where the data runs out. A pair it already read is
// still found, and anything else, or any other country, is false.
TEST(Derby, AFileWithoutItsEndMarkersEndsTheSearch) {
  testing::TestDir dir;
  const auto file = dir.path() / "derby.dux";
  WriteDerbyFile(file, {"cze", "*c**d*"});
  EXPECT_TRUE(IsDerby(file, "CZE", "c", "d"));
  EXPECT_FALSE(IsDerby(file, "CZE", "c", "x"));
  EXPECT_FALSE(IsDerby(file, "SVK", "c", "d"));
}

TEST_F(MatchDetailsTest, StoredLeagueMatchShowsNamesScoreAndGoals) {
  // Home slot 3 (CZECCC) beats slot 2 (CZEBBB) 12 to 1. The loop stores ten scorers at minutes 8,
  // 16 … 80.
  Tzapas& m = Archived(3, 2, 12, 1);
  for (int k = 1; k <= 10; ++k) {
    m.strana[1].strelci[k] = "Jan ,Novák";
    m.strana[1].minuty[k] = static_cast<int8_t>(k * 8);
  }
  m.strana[2].strelci[1] = "Petr ,Svoboda";
  m.strana[2].minuty[1] = 121;
  const MatchDetails d = BuildMatchDetails(*g, "");
  EXPECT_FALSE(d.live);
  // The heading is "FC CZECCC" although the record holds only the code.
  EXPECT_EQ(d.sides[1].name, "FC CZECCC");
  EXPECT_EQ(d.sides[2].name, "FC CZEBBB");
  // The score is the two goal counts joined by " : ", with no padding for two digits.
  EXPECT_EQ(d.score, "12 : 1");
  EXPECT_EQ(d.home_goals, "12");
  EXPECT_EQ(d.attendance, "8 000 diváků (12 000)");
  EXPECT_TRUE(d.attendance_shown);
  // The side block holds ten scorers: the goals beyond them have nothing to show.
  ASSERT_EQ(d.sides[1].events.size(), 10u);
  // "Jan ,Novák" is shown as an initial and the family name, and the icon marks a goal.
  EXPECT_EQ(d.sides[1].events[0].player, "J. Novák");
  EXPECT_EQ(d.sides[1].events[0].icon, "mic.gif");
  ASSERT_EQ(d.sides[2].events.size(), 1u);
  // Minute 121 is shown as stored, with no cap at 90.
  EXPECT_EQ(d.sides[2].events[0].minute, 121);
  // CZECCC against CZEBBB is a Czech derby.
  EXPECT_TRUE(d.derby);
  // A derby switches the picture prefix to "d_" and the background to derby.jpg.
  EXPECT_EQ(d.prefix, "d_");
  EXPECT_EQ(d.background, "derby.jpg");
}

TEST_F(MatchDetailsTest, DerbyOnlyInTheLeagueAndItsOwnCountry) {
  // The AAA and BBB pair is listed only under svk while the league is CZE, so the normal
  // background zapas.jpg is kept.
  Archived(1, 2, 0, 0);  // a Slovak pair, not a Czech one
  EXPECT_FALSE(BuildMatchDetails(*g, "").derby);
  EXPECT_EQ(BuildMatchDetails(*g, "").background, "zapas.jpg");
  // The same pair in the national cup is no derby.
  g->engine.prohlizenyzapas = g->ligovezapasy[3][3];
  Archived(3, 2, 1, 0);
  // This copy comes after Archived, so the viewed match holds CCC against BBB, a Czech pair. Under
  // "pohn" it is still not a derby.
  g->engine.prohlizenyzapas = g->ligovezapasy[3][3];
  EXPECT_FALSE(BuildMatchDetails(*g, "pohn").derby);
  // A missing derby file costs the pictures, not the dialog.
  std::filesystem::remove(g->paths.data("derby.dux"));
  EXPECT_FALSE(BuildMatchDetails(*g, "").derby);
}

// The mode key picks the motif archive and member. For "pohr" the turnaj value picks between it_ms
// and it_me, and "repr" adds the league's country code, CZE, to the member name. No cup, friendly
// or national match is a derby.
TEST_F(MatchDetailsTest, MotifByKindOfMatch) {
  struct Case {
    const char* key;
    int round;
    const char* turnaj;
    const char* archive;
    const char* member;
  } cases[] = {
      {"prat", 0, "", "data/motivy/cupmots", "it_friendly.jpg"},
      {"pohs", 0, "", "data/motivy/cupmots", "it_supercup.jpg"},
      {"pdux", 0, "", "data/motivy/cupmots", "it_dux.jpg"},
      {"pohc", 19, "", "data/motivy/cupmots", "it_lm.jpg"},
      {"pohu", 15, "", "data/motivy/cupmots", "it_uefa.jpg"},
      {"pohr", 4, "ms", "data/motivy/cupmots", "it_ms.jpg"},
      {"pohr", 4, "me", "data/motivy/cupmots", "it_me.jpg"},
      {"repr", 1, "", "data/motivy/repmots", "ir_CZE.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.round));
    // Round and turnaj are set before each build because they feed the motif choice.
    g->engine.detailkolo = c.round;
    g->engine.turnaj = c.turnaj;
    const MatchDetails d = BuildMatchDetails(*g, c.key);
    EXPECT_EQ(d.motif.archive, c.archive);
    EXPECT_EQ(d.motif.member, c.member);
    EXPECT_FALSE(d.derby);
  }
  // Friendlies hide the attendance.
  EXPECT_FALSE(BuildMatchDetails(*g, "prat").attendance_shown);
  EXPECT_TRUE(BuildMatchDetails(*g, "pohs").attendance_shown);
}

// Another club's home game always shows its stadium picture. At the user's own ground the stadium
// is picked about one time in five, and otherwise the country motif from CZEmots is used.
TEST_F(MatchDetailsTest, HomeStadiumShownForOthersAlwaysAndForTheUserOneTimeInFive) {
  std::filesystem::create_directories(g->paths.root / "data/motivy");
  ArchiveWriter stadiums;
  stadiums.Add("is_CZEAAA.jpg", "JPEG");
  stadiums.Add("is_CZECCC.jpg", "JPEG");
  stadiums.Write(g->paths.root / "data/motivy/stmots");
  ArchiveWriter country;
  country.Add("cze_1.jpg", "JPEG");
  country.Write(g->paths.root / "data/motivy/CZEmots");

  Archived(3, 1, 0, 0);
  // Slot 3 is not the user's club, so all 20 builds show its stadium.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(BuildMatchDetails(*g, "").motif.member, "is_CZECCC.jpg");
  Archived(1, 2, 0, 0);  // the user's own ground
  int own = 0;
  const int n = 1000;
  for (int i = 0; i < n; ++i) {
    const MatchDetails d = BuildMatchDetails(*g, "");
    if (d.motif.member == "is_CZEAAA.jpg") {
      ++own;
    } else {
      EXPECT_EQ(d.motif.member, "cze_1.jpg");
    }
  }
  // Expected 200 of 1000, allowing 60 either way, so the test accepts 141 to 259 stadium pictures.
  EXPECT_GT(own, n / 5 - 60);
  EXPECT_LT(own, n / 5 + 60);
  // A club without a stadium picture gets the country's motif.
  Archived(2, 1, 0, 0);
  EXPECT_EQ(BuildMatchDetails(*g, "").motif.member, "cze_1.jpg");
}

// A side that went through carries " (P)" in the cup's record; its crest, ground and heading are
// still its club's.
TEST_F(MatchDetailsTest, ASideThatWentThroughKeepsItsCrestGroundAndName) {
  std::filesystem::create_directories(g->paths.root / "data/motivy");
  ArchiveWriter stadiums;
  stadiums.Add("is_CZECCC.jpg", "JPEG");
  stadiums.Write(g->paths.root / "data/motivy/stmots");
  ArchiveWriter crests;
  crests.Add("CZECCC.gif", "GIF89a");
  const std::filesystem::path crest_archive = g->paths.root / archives::CrestArchive("CZE1");
  std::filesystem::create_directories(crest_archive.parent_path());
  crests.Write(crest_archive);
  // The single registered league lists the three clubs, so a cup record naming a club by its full
  // name can be traced back to its code for the crest and stadium.
  g->pocetlig = 1;
  g->ligy[1].klic = "CZE1";
  g->ligy[1].pocettymu = 3;
  for (int c = 1; c <= 3; ++c) g->ligy[1].kluby[c] = {g->tymy[c].nazev, g->tymy[c].kod, 1};
  // "pohn" reads the viewed match in prohlizenyzapas, not the league archive.
  Tzapas& m = g->engine.prohlizenyzapas;
  for (int t = 1; t <= 2; ++t) {
    m.strana[t].liga = "CZE1";
    m.strana[t].nazev = g->tymy[t == 1 ? 3 : 2].nazev;
    // After this the record's names carry the suffix, yet every expectation below uses the plain
    // club.
    MarkWentThrough(m.strana[t]);
  }
  g->engine.detailkolo = 2;
  const MatchDetails d = BuildMatchDetails(*g, "pohn");
  EXPECT_EQ(d.motif.member, "is_CZECCC.jpg");
  EXPECT_EQ(d.sides[1].name, "FC CZECCC");
  EXPECT_EQ(d.sides[2].name, "FC CZEBBB");
  EXPECT_EQ(d.sides[1].crest.member, "CZECCC.gif");
}

TEST_F(MatchDetailsTest, WatchedMatchBeforeAndAfterKickOff) {
  SetClubs(EngineTest::Valued(MakeClub("CZEAAA", testing::kEleven)),
           EngineTest::Valued(MakeClub("CZEBBB", testing::kEleven)));
  // The heading is taken from the live record and shown in capitals: "Žižkov" becomes "ŽIŽKOV".
  g->aktzapas.strana[1].nazev = "Žižkov";
  g->aktzapas.strana[2].nazev = "Baník";
  // Before kick-off the score is "- : -" and the home goal text is empty.
  g->engine.faze = WatchStage::kNone;
  MatchDetails d = BuildMatchDetails(*g, "zap");
  EXPECT_TRUE(d.live);
  EXPECT_EQ(d.score, "- : -");
  EXPECT_EQ(d.home_goals, "");
  EXPECT_EQ(d.sides[1].name, "ŽIŽKOV");
  // With tyden set to "p", a watched match hides its attendance.
  g->tyden = "p";
  EXPECT_FALSE(BuildMatchDetails(*g, "zap").attendance_shown);
  g->aktzapas.strana[1].goly = 2;
  // Once the match is finished the real score shows; the away side still has 0.
  g->engine.faze = WatchStage::kFinished;
  d = BuildMatchDetails(*g, "zap");
  EXPECT_EQ(d.score, "2 : 0");
  EXPECT_EQ(d.home_goals, "2");
  // The watched match's events come from the engine as it plays, not from the record.
  EXPECT_TRUE(d.sides[1].events.empty());
}

TEST(MatchStatistics, RowsInTheirOrderWithPossessionInPercent) {
  // Index 0 is unused and sides are 1 and 2.
  Arr<Tsestava, 0, 2> b{};
  b[1].strely = 12;
  b[2].strely = 7;
  b[1].drzeni = 55;
  b[2].drzeni = 45;
  b[2].cervene = 1;
  const std::vector<StatisticsRow> rows = StatisticsRows(b);
  // The rows are a heading row with no values, then ten figures, ending with red cards and
  // possession.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0].label, "          STATISTIKY");
  EXPECT_EQ(rows[1].label, "Střely");
  EXPECT_EQ(rows[1].home, "12");
  EXPECT_EQ(rows[1].away, "7");
  EXPECT_EQ(rows[9].label, "Červené karty");
  EXPECT_EQ(rows[9].away, "1");
  EXPECT_EQ(rows[10].label, "Držení míče");
  EXPECT_EQ(rows[10].home, "55%");
  b[1].hraci[1].jmeno = "Jan ,Novák";
  b[1].hraci[1].post = "B";
  b[1].hraci[1].znamka = 7;
  const auto players = StatisticsPlayerRows(b[1]);
  // Each side gives 16 player rows numbered from 1. A player with no mark shows an empty string,
  // not "0".
  ASSERT_EQ(players.size(), 16u);
  EXPECT_EQ(players[0].number, 1);
  EXPECT_EQ(players[0].post, "B");
  EXPECT_EQ(players[0].mark, "7");
  EXPECT_EQ(players[1].mark, "");
}

}  // namespace
}  // namespace dux
