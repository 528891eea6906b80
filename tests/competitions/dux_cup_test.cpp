// The DUX cup and the national selection it plays against.
#include "competitions/dux_cup.h"

#include <gtest/gtest.h>

#include <set>

#include "competitions/cup_week.h"
#include "competitions/national_selection.h"
#include "model/career_files.h"
#include "model/club_file.h"
#include "model/league_registry.h"
#include "model/money_statement.h"
#include "model/squad.h"
#include "support/career.h"
#include "support/league_fixture.h"

namespace dux {
namespace {

using testing::Career;

std::set<std::string> Players(const Ttym& club) {
  std::set<std::string> names;
  for (const Thrac& p : club.hraci) {
    if (p.occupied()) names.insert(std::string(p.jmeno.raw()));
  }
  return names;
}

TEST(NationalSelection, TwentyFiveFitPlayersOfTheCountryFromEveryLeague) {
  Career c(1, "CZE2", "CZEJORDA");
  Game& g = *c.g;
  // Players of the user's league who are injured are passed over. They get names of their own:
  // the generated world may give a player of another league the same name.
  std::set<std::string> injured;
  for (int t = 1; t <= g.aktliga.pocettymu; ++t) {
    for (Thrac& p : g.tymy[t].hraci) {
      if (p.occupied() && p.stat == "CZE" && p.schopnost1 + p.schopnost2 > 60) {
        p.zraneni = 1;
        p.jmeno = Text<60>("Zraneny,Hrac" + std::to_string(injured.size() + 1));
        injured.insert(std::string(p.jmeno.raw()));
      }
    }
  }
  const Ttym team = BuildNationalSelection(g, "CZE");
  EXPECT_EQ(team.kod, "CZE");
  EXPECT_EQ(team.zeme, "CZE");
  EXPECT_FALSE(team.nazev.empty());
  EXPECT_GE(team.kapacita, 1);
  int players = 0;
  for (int s = 1; s <= kMaxSquad; ++s) {
    const Thrac& p = team.hraci[s];
    if (!p.occupied()) continue;
    ++players;
    EXPECT_EQ(p.stat, "CZE");
    EXPECT_FALSE(injured.count(std::string(p.jmeno.raw())));
    EXPECT_GE(p.forma, 1);
  }
  EXPECT_EQ(players, 25);
}

// The pool of a career that keeps its files in memory reads every other league as its file
// stands now: a transfer that has just rewritten a file is seen by the next national week.
TEST(NationalSelection, ThePoolSeesTheOtherLeaguesFilesAsTheyStandNow) {
  Career c(1, "CZE2", "CZEJORDA");
  Game& g = *c.g;
  CareerFilesInMemory held(g.paths.output());
  const auto has = [&g](const char* name) {
    const NationalPool pool = ReadNationalPool(g);
    for (const NationalCandidate& p : pool.countries.at("CZE")) {
      if (p.jmeno == Text<60>(name)) return true;
    }
    return false;
  };
  EXPECT_FALSE(has("Nový,Reprezentant"));
  const std::filesystem::path file = LeagueClubFile(g, LeagueIndex(g, "CZE1"));
  Ttym club = ReadClubFile(file).front();
  Thrac& p = club.hraci[PlayerCount(club)];
  p.jmeno = "Nový,Reprezentant";
  p.stat = "CZE";
  ASSERT_TRUE(ReplaceClub(file, club));
  EXPECT_TRUE(has("Nový,Reprezentant"));
  // And he is gone with the club's next rewrite.
  p.jmeno = "Jiný,Hráč";
  ASSERT_TRUE(ReplaceClub(file, club));
  EXPECT_FALSE(has("Nový,Reprezentant"));
}

// Fewer fit players than squad slots: the squad stays shorter, without gaps.
TEST(NationalSelection, AShortPoolGivesAShorterSquad) {
  testing::LeagueFixture f(16);
  int left = 0;
  for (int t = 1; t <= 16; ++t) {
    for (Thrac& p : f.g->tymy[t].hraci) {
      if (!p.occupied()) continue;
      if (t > 1 || left >= 7) p.zraneni = 1;
      if (t == 1 && p.zraneni == 0) ++left;
    }
  }
  const Ttym team = BuildNationalSelection(*f.g, "CZE");
  for (int s = 1; s <= 7; ++s) EXPECT_TRUE(team.hraci[s].occupied()) << s;
  EXPECT_FALSE(team.hraci[8].occupied());
}

// The leader plays the selection without its own players and is paid by the result: a win
// pays the win amount, any other result the participation.
TEST(DuxCup, TheLeaderIsPaidByTheResult) {
  for (uint64_t seed : {1, 2, 3, 4}) {
    for (int level : {1, 2}) {
      SCOPED_TRACE(std::to_string(seed) + " level " + std::to_string(level));
      Career c(seed, "CZE1", "CZEHVEZD");
      Game& g = *c.g;
      g.aktliga.uroven = static_cast<int8_t>(level);
      // The user's club leads in half of the cases.
      const int leader = seed % 2 == 0 ? g.vastym : (g.vastym % g.aktliga.pocettymu) + 1;
      int place = 2;
      for (int t = 1; t <= g.aktliga.pocettymu; ++t)
        g.tymy[t].poradi = static_cast<int8_t>(t == leader ? 1 : place++);
      const std::set<std::string> own = Players(g.tymy[leader]);
      const int32_t cash = g.tymy[leader].penize;
      const int32_t prizes = g.tymy[leader].prijmy[kPrizeMoney];
      c.SetWeek('o', 'k');
      PlayDuxCup(g);
      const Tzapas& z = g.cups.pohardux;
      EXPECT_EQ(z.strana[2].nazev, g.tymy[leader].nazev);
      EXPECT_EQ(z.strana[1].liga, "CZE");
      for (int k = 1; k <= std::min<int>(z.strana[1].goly, 10); ++k)
        EXPECT_FALSE(own.count(std::string(z.strana[1].strelci[k].raw())));
      const bool won = z.strana[2].goly > z.strana[1].goly;
      const int prize = level == 1 ? (won ? 8000000 : 4000000) : (won ? 800000 : 400000);
      EXPECT_EQ(g.tymy[leader].prijmy[kPrizeMoney] - prizes, prize);
      EXPECT_EQ(g.tymy[leader].penize - cash, prize);
      const auto& log = c.ui.messages();
      const bool told = std::any_of(log.begin(), log.end(), [](const std::string& m) {
        return m.starts_with("Váš tým obdržel za");
      });
      EXPECT_EQ(told, leader == g.vastym);
      EXPECT_EQ(g.cups.pohardukolo, 2);
      for (const Thrac& p : g.tymy[leader].hraci) EXPECT_EQ(p.hral, 0);
    }
  }
}

}  // namespace
}  // namespace dux
