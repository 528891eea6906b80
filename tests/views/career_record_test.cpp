/*
 * Checks the career record's views over a LeagueFixture career. CareerSeason builds one season's
 * panel (club, league, cups, table, place chart, records, transfers and finals); CareerExportText
 * and ExportCareer write the career as text, compared with a golden file; the value-encoded career
 * file is read back field by field with ValueReader; CareerFinal picks one final of a season. Each
 * test fills a season of g.kariera.rocniky by hand, as the hub records it, sometimes after playing
 * a few rounds with Continue. Seasons, and the record's arrays, are indexed from 1.
 */
#include "views/career_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "model/cp1250.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "support/league_fixture.h"
#include "views/programme.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::LeagueFixture;

TEST(CareerSeason, BeforeTheFirstRoundShowsClubAndCupsButNoTable) {
  LeagueFixture f(10);
  Game& g = *f.g;
  Trocnik& r = g.kariera.rocniky[1];
  r.klub = g.tymy[1].nazev;
  r.kod = g.tymy[1].kod;
  r.liga = 1;
  // fazenp is the stage reached in the first cup and is shown as it stands in cups[0].
  r.fazenp = "2. kolo";
  const CareerSeasonView v = CareerSeason(g, 1);
  EXPECT_EQ(v.klub, g.tymy[1].nazev.str());
  // The league is stored as its number, 1, and shown by its name.
  EXPECT_EQ(v.liga, "První liga");
  EXPECT_EQ(v.cups[0], "2. kolo");
  EXPECT_FALSE(v.details);
  EXPECT_TRUE(v.table.empty());
  EXPECT_TRUE(v.chart.empty());
  // A season without a super cup has an empty first final.
  EXPECT_TRUE(v.finals[0].home.empty());
  EXPECT_FALSE(v.finals[0].played);
}

TEST(CareerSeason, RecordsTransfersAndAPastSeason) {
  LeagueFixture f(10);
  Game& g = *f.g;
  // With the career in its second season, season 1 is a past one and its details are shown.
  g.kariera.sezona = 2;
  Trocnik& past = g.kariera.rocniky[1];
  past.liga = 1;
  // The place after each of 18 rounds: 11 - (i + 1) / 2 gives 10, 10, 9, 9 and ends at 11 - 9 = 2
  // for round 18, which is why the table's selected row and the chart's last point are 2.
  for (int i = 1; i <= 18; ++i) past.prubeh[i] = static_cast<int8_t>(11 - (i + 1) / 2);
  for (int i = 1; i <= 10; ++i) past.tabulka[i].nazev = "Klub " + std::to_string(i);
  past.rekordy[1].texty = {};
  past.rekordy[1].texty[1] = "Soupeř";
  past.rekordy[1].texty[2] = "5:0";
  past.rekordy[1].texty[3] = "liga";
  past.rekordy[3].texty[1] = "J. Novák";
  past.rekordy[3].texty[2] = "12";  // goals
  past.rekordy[3].texty[3] = "2";   // place
  for (int k = 1; k <= 3; ++k) {
    past.koupe[k].hrac = "Hráč " + std::to_string(k);
    // Amounts grow by 1 250 000, so the second purchase is 2 500 000 and is shown with spaced
    // thousands and the currency sign.
    past.koupe[k].castka = 1250000 * k;
  }
  past.koupe[5].hrac = "Za mezerou";  // entries end at the first empty one
  past.finale[3].strana[1].nazev = "Domácí";
  past.finale[3].strana[2].nazev = "Hosté";
  past.finale[3].strana[1].goly = 2;
  past.finale[3].strana[2].goly = 1;
  // The third final is shown at finals[2], and its score reads home goals, a colon, away goals.
  past.finale[3].kapacita = 20000;

  const CareerSeasonView v = CareerSeason(g, 1);
  ASSERT_TRUE(v.details);
  EXPECT_EQ(v.records[0], (std::array<std::string, 3>{"Soupeř", "5:0", "liga"}));
  // The user's best players read name, place, value.
  EXPECT_EQ(v.records[2], (std::array<std::string, 3>{"J. Novák", "2", "12"}));
  ASSERT_EQ(v.purchases.size(), 3u);
  EXPECT_EQ(v.purchases[1].cells[2], "2 500 000 Ł");
  EXPECT_EQ(v.finals[2].score, "2:1");
  ASSERT_EQ(v.table.size(), 10u);
  EXPECT_EQ(v.table_selected, 2);  // the last recorded place
  EXPECT_EQ(v.chart_rounds, 18);
  EXPECT_EQ(v.chart_places, 10);
  // One point per round plus the starting point (0, 0); each point is a round and a place.
  ASSERT_EQ(v.chart.size(), 19u);
  EXPECT_EQ(v.chart.front(), std::make_pair(0, 0));
  EXPECT_EQ(v.chart.back(), std::make_pair(18, 2));

  // The second season has not started: nothing of it is shown but what the hub recorded.
  const CareerSeasonView empty = CareerSeason(g, 2);
  EXPECT_FALSE(empty.details);
  EXPECT_TRUE(empty.purchases.empty());
  // Seasons beyond the current one are not shown.
  EXPECT_EQ(CareerSeason(g, 5).season, 2);
}

// A seeded career a few rounds in: the export names the club, league, place and finals of each
// season, and stays byte for byte the same.
TEST(CareerExport, SeededCareerMatchesTheGoldenFile) {
  LeagueFixture f(10, 3);
  Game& g = *f.g;
  g.kariera.rok = 2001;
  while (g.kolo < 6) Continue(g);
  Trocnik& r = g.kariera.rocniky[1];
  // What the hub's panel records of the season.
  r.klub = g.tymy[1].nazev;
  r.kod = g.tymy[1].kod;
  r.liga = 1;
  r.finale[1].strana[1].nazev = "Olympique Lyon";
  r.finale[1].strana[1].zeme = "FRA";
  r.finale[1].strana[2].nazev = g.tymy[1].nazev;
  r.finale[1].strana[2].zeme = "CZE";
  // The date is passed in, not read from the clock, so the text stays the same on every run.
  const std::string text = CareerExportText(g, "1. 1. 2002 12:00");
  EXPECT_NE(text.find("Klub: " + g.tymy[1].nazev.str()), std::string::npos);
  EXPECT_NE(text.find("Liga: První liga"), std::string::npos);
  EXPECT_NE(text.find("Umístění: " + std::to_string(g.tymy[1].poradi) + "."), std::string::npos);
  EXPECT_NE(text.find("Superpohár: Olympique Lyon (FRA)"), std::string::npos);

  const std::string path = std::string(DUX_VIEWS_GOLDEN_DIR) + "/career_export.txt";
  // With DUX_UPDATE_GOLDEN set, the golden file is rewritten from this text before it is compared;
  // without it, a missing file fails the assert.
  if (std::getenv("DUX_UPDATE_GOLDEN") != nullptr) std::ofstream(path, std::ios::binary) << text;
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << path;
  std::stringstream expected;
  // Both sides are read in binary mode, so line endings are compared byte for byte.
  expected << in.rdbuf();
  EXPECT_EQ(text, expected.str());

  // The file itself is the same text.
  ExportCareer(g, f.dir.path() / "kariera.txt", "1. 1. 2002 12:00", CareerExportFormat::kText);
  std::ifstream written(f.dir.path() / "kariera.txt", std::ios::binary);
  std::stringstream bytes;
  bytes << written.rdbuf();
  EXPECT_EQ(bytes.str(), text);
}

// The career file in the value encoding: read back value by value in its order, a first-season
// career holds exactly one season block and ends with the user's players.
TEST(CareerExport, TheCareerFileHoldsEveryValueInItsOrder) {
  LeagueFixture f(10, 5);
  Game& g = *f.g;
  g.kariera.rok = 2001;
  g.kariera.text = "Kariéra";
  while (g.kolo < 4) Continue(g);
  Trocnik& r = g.kariera.rocniky[1];
  r.klub = g.tymy[1].nazev;
  r.kod = g.tymy[1].kod;
  r.liga = 1;
  r.udalosti[1] = {2, "Postup do 3. kola", "Český pohár"};
  r.finale[3].strana[1].nazev = g.tymy[2].nazev;
  r.finale[3].strana[1].zeme = "CZE";
  r.finale[3].strana[1].goly = 3;
  r.koupe[1] = {"Jan Novák", "Slavia", 250000};
  r.vymena[1] = {{"Petr Dvořák", "Tomáš Svoboda", "Sparta"}, -40000};
  Ttym& club = g.tymy[g.vastym];
  // Form 17 must be written as the top of the three levels, and condition 86.6 as the text 87.
  club.hraci[1].forma = 17;
  club.hraci[1].kondice = 86.6;
  // Contracts are whole years; a count past a byte's reach is kept at its largest.
  club.hraci[2].smlouva = 400;

  const HubSummary hub = SummariseHub(g);
  // Ten clubs meeting twice play 80 weeks: fewer than a hundred, whose whole-number share would
  // divide by zero.
  ASSERT_EQ(SeasonGaugeMaximum(g), 80);
  // The percent is the gauge position over 80, rounded half away from zero by lround.
  EXPECT_EQ(hub.percent, static_cast<int>(std::lround(100.0 * SeasonGaugePosition(g) / 80)));
  EXPECT_EQ(hub.season, "Sezóna  2001 / 2002:");

  const std::filesystem::path file = f.dir.path() / "kariera.dux";
  ExportCareer(g, file, "1. 1. 2002 12:00", CareerExportFormat::kValues);
  const std::string bytes = ReadFileBytes(file);
  ValueReader in(bytes, file);
  // Texts are stored in CP1250, so each one is turned into UTF-8 before it is compared with the
  // game's strings.
  const auto text = [&in] { return Cp1250ToUtf8(in.ReadText()); };
  // From here on the reads must follow the writer's order exactly; one missing or extra read
  // shifts every later check.
  EXPECT_EQ(in.ReadByte(), g.kolo);
  EXPECT_EQ(in.ReadByte(), hub.percent);
  EXPECT_EQ(text(), hub.week);
  EXPECT_EQ(text(), hub.opponent);
  EXPECT_EQ(text(), hub.competition);
  EXPECT_EQ(text(), hub.season);
  EXPECT_EQ(text(), "Kariéra");
  EXPECT_EQ(text(), "1. 1. 2002 12:00");
  EXPECT_EQ(in.ReadNumber(), 18);
  EXPECT_EQ(in.ReadByte(), 1) << "a first-season career has one season";
  EXPECT_EQ(in.ReadByte(), 1) << "one event";
  EXPECT_EQ(in.ReadByte(), 2);
  EXPECT_EQ(text(), "Postup do 3. kola");
  EXPECT_EQ(text(), "Český pohár");
  EXPECT_EQ(text(), g.tymy[1].nazev.str());
  EXPECT_EQ(text(), "První liga");
  EXPECT_EQ(in.ReadByte(), 10);
  EXPECT_EQ(text(), g.tymy[1].kod.str());
  EXPECT_EQ(in.ReadByte(), r.uspesnost);
  // The three cup stages are read but not checked.
  for (int k = 0; k < 3; ++k) text();  // the cups reached
  // The table is written as 24 rows of name, points and score even with ten clubs, so the empty
  // rows are read too.
  for (int i = 1; i <= 24; ++i) {
    EXPECT_EQ(text(), r.tabulka[i].nazev.str());
    EXPECT_EQ(in.ReadNumber(), r.tabulka[i].body);
    EXPECT_EQ(text(), r.tabulka[i].skore.str());
  }
  // 48 round places follow, one byte each, whatever the season's length.
  for (int i = 1; i <= 48; ++i) EXPECT_EQ(in.ReadByte(), r.prubeh[i]) << i;
  // 5 records of 3 texts and 3 × 3 × 3 best-player texts: 15 + 27 = 42 texts skipped.
  for (int k = 0; k < 5 * 3 + 3 * 3 * 3; ++k) text();  // records and the best players
  for (int k = 1; k <= 4; ++k) {
    for (int side = 1; side <= 2; ++side) {
      EXPECT_EQ(text(), r.finale[k].strana[side].nazev.str());
      EXPECT_EQ(text(), r.finale[k].strana[side].zeme.str());
      EXPECT_EQ(in.ReadByte(), r.finale[k].strana[side].goly);
    }
  }
  // All 20 deal slots are written, used or not: purchase and sale as player, club and amount, then
  // the exchange's three texts and its amount.
  for (int k = 1; k <= 20; ++k) {
    for (const Tobchod* deal : {&r.koupe[k], &r.prodej[k]}) {
      EXPECT_EQ(text(), deal->hrac.str());
      EXPECT_EQ(text(), deal->klub.str());
      EXPECT_EQ(in.ReadNumber(), deal->castka);
    }
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(text(), r.vymena[k].texty[t].str());
    EXPECT_EQ(in.ReadNumber(), r.vymena[k].castka);
  }
  EXPECT_EQ(text(), club.nazev.str());
  EXPECT_EQ(text(), club.kratkynazev.str());
  EXPECT_EQ(text(), club.stadion.str());
  EXPECT_EQ(text(), club.zeme.str());
  EXPECT_EQ(in.ReadByte(), club.vybaveni);
  EXPECT_EQ(in.ReadByte(), club.travnik);
  EXPECT_EQ(in.ReadNumber(), club.penize);
  EXPECT_EQ(in.ReadNumber(), club.stavba);
  EXPECT_EQ(in.ReadNumber(), club.kapacita);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(in.ReadNumber(), club.prijmy[k]);
  // A byte with the player count comes first; it must equal the club's players.
  const int players = in.ReadByte();
  ASSERT_EQ(players, PlayerCount(club));
  for (int i = 1; i <= players; ++i) {
    SCOPED_TRACE(i);
    const Thrac& p = club.hraci[i];
    EXPECT_EQ(text(), p.jmeno.str());
    EXPECT_EQ(text(), p.post.str());
    EXPECT_EQ(text(), p.stat.str());
    EXPECT_EQ(in.ReadByte(), p.vek);
    EXPECT_EQ(in.ReadNumber(), p.cena);
    EXPECT_EQ(in.ReadByte(), p.schopnost1);
    EXPECT_EQ(in.ReadByte(), p.schopnost2);
    const int form = in.ReadByte();
    if (i == 1) {
      EXPECT_EQ(form, 3) << "form 17 is excellent";
    }
    EXPECT_GE(form, 1);
    EXPECT_LE(form, 3);
    const std::string condition = text();
    if (i == 1) {
      EXPECT_EQ(condition, "87");
    }
    EXPECT_EQ(in.ReadByte(), p.nehraje);
    EXPECT_EQ(in.ReadByte(), p.zlute);
    EXPECT_EQ(in.ReadByte(), p.cervene);
    EXPECT_EQ(in.ReadNumber(), p.znamky);
    EXPECT_EQ(in.ReadByte(), p.zapasy);
    EXPECT_EQ(in.ReadByte(), i == 2 ? 155 : p.smlouva);
    EXPECT_EQ(in.ReadNumber(), p.plat);
  }
  EXPECT_FALSE(in.eof());
  in.ReadText();
  EXPECT_TRUE(in.eof()) << "nothing follows the last player";
}

TEST(CareerFinal, AFinalWithItsSidesOpensAtItsCupsLastRound) {
  LeagueFixture f(10);
  Game& g = *f.g;
  g.kariera.sezona = 2;
  // Each final slot 1..4 and the key and round it opens at.
  const struct {
    int k;
    const char* key;
    int round;
  } cases[] = {{1, "pohs", 0}, {2, "pohu", 15}, {3, "pohn", 6}, {4, "pohc", 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_FALSE(CareerFinal(g, 1, c.k).has_value()) << "a season without the final";
    Tzapas& m = g.kariera.rocniky[1].finale[c.k];
    m.strana[1].nazev = "Domácí";
    m.strana[2].nazev = "Hosté";
    // Goals equal to the slot, so each case's final can be told from the others.
    m.strana[1].goly = static_cast<int8_t>(c.k);
    const auto shown = CareerFinal(g, 1, c.k);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->key, c.key);
    EXPECT_EQ(shown->round, c.round);
    EXPECT_EQ(shown->match.strana[1].goly, c.k);
    // Season 2 is the current one, but its final slots are empty.
    EXPECT_FALSE(CareerFinal(g, 2, c.k).has_value()) << "the other season's final";
  }
  EXPECT_FALSE(CareerFinal(g, 3, 1).has_value()) << "a season not yet played";
  // Slot 5 is outside 1..4 and gives no final.
  EXPECT_FALSE(CareerFinal(g, 1, 5).has_value());
}

}  // namespace
}  // namespace dux
