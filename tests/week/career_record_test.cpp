#include "week/career_record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/league_fixture.h"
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
  r.fazenp = "2. kolo";
  const CareerSeasonView v = CareerSeason(g, 1);
  EXPECT_EQ(v.klub, g.tymy[1].nazev.str());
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
  g.kariera.sezona = 2;
  Trocnik& past = g.kariera.rocniky[1];
  past.liga = 1;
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
    past.koupe[k].castka = 1250000 * k;
  }
  past.koupe[5].hrac = "Za mezerou";  // entries end at the first empty one
  past.finale[3].strana[1].nazev = "Domácí";
  past.finale[3].strana[2].nazev = "Hosté";
  past.finale[3].strana[1].goly = 2;
  past.finale[3].strana[2].goly = 1;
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
  const std::string text = CareerExportText(g, "1. 1. 2002 12:00");
  EXPECT_NE(text.find("Klub: " + g.tymy[1].nazev.str()), std::string::npos);
  EXPECT_NE(text.find("Liga: První liga"), std::string::npos);
  EXPECT_NE(text.find("Umístění: " + std::to_string(g.tymy[1].poradi) + "."), std::string::npos);
  EXPECT_NE(text.find("Superpohár: Olympique Lyon (FRA)"), std::string::npos);

  const std::string path = std::string(DUX_WEEK_GOLDEN_DIR) + "/career_export.txt";
  if (std::getenv("DUX_UPDATE_GOLDEN") != nullptr) std::ofstream(path, std::ios::binary) << text;
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(text, expected.str());

  // The file itself is the same text.
  ExportCareer(g, f.dir.path() / "kariera.txt", "1. 1. 2002 12:00");
  std::ifstream written(f.dir.path() / "kariera.txt", std::ios::binary);
  std::stringstream bytes;
  bytes << written.rdbuf();
  EXPECT_EQ(bytes.str(), text);
}

}  // namespace
}  // namespace dux
