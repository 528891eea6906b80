// Whole careers in the generated world: sixteen seasons with their season changes, checked for
// the invariants that must hold over every change.
#include "support/career.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "frontend/headless_frontend.h"
#include "model/club_file.h"
#include "model/squad.h"
#include "season/new_career.h"
#include "season/season_end.h"
#include "season/squad_turnover.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "week/league_round.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::Career;

// Every league's clubs as they stand: the user's from `tymy`, the others from their files.
std::map<std::string, std::vector<Ttym>> World(const Game& g) {
  std::map<std::string, std::vector<Ttym>> world;
  for (int l = 1; l <= g.pocetlig; ++l) {
    const std::string key(g.ligy[l].klic.raw());
    if (g.ligy[l].klic == g.aktliga.klic) {
      world[key].assign(&g.tymy[1], &g.tymy[1] + g.aktliga.pocettymu);
    } else {
      world[key] = ReadClubFile(g.paths.output(key + "tymy.dux"));
    }
  }
  return world;
}

double MeanSkill(const std::vector<Ttym>& clubs) {
  double sum = 0;
  int n = 0;
  for (const Ttym& club : clubs) {
    for (const Thrac& p : club.hraci) {
      if (!p.occupied()) continue;
      sum += p.schopnost1 + p.schopnost2;
      n += 2;
    }
  }
  return n == 0 ? 0 : sum / n;
}

class SixteenSeasonCareer : public ::testing::TestWithParam<uint64_t> {};

TEST_P(SixteenSeasonCareer, KeepsTheWorldsInvariants) {
  Career career(GetParam());
  Game& g = *career.g;
  const auto first = World(g);
  std::map<std::string, double> first_skill;
  for (const auto& [key, clubs] : first) first_skill[key] = MeanSkill(clubs);

  for (int season = 1; season < kMaxSeasons; ++season) {
    SCOPED_TRACE("season " + std::to_string(season));
    career.PlaySeason();
    const auto before = World(g);
    std::map<std::string, int> age;  // players by name, -1 for a name worn twice
    for (const auto& [key, clubs] : before) {
      for (const Ttym& club : clubs) {
        for (const Thrac& p : club.hraci) {
          if (!p.occupied()) continue;
          const std::string name(p.jmeno.raw());
          age[name] = age.count(name) != 0 ? -1 : p.vek;
        }
      }
    }
    EndSeason(g);
    career.ui.ClearLog();
    ASSERT_EQ(g.kariera.sezona, season + 1);
    const auto after = World(g);

    // Every league keeps its size, in the registry and in its clubs.
    for (int l = 1; l <= g.pocetlig; ++l) {
      const std::string key(g.ligy[l].klic.raw());
      ASSERT_EQ(static_cast<int>(after.at(key).size()), g.ligy[l].pocettymu) << key;
      for (int i = 1; i <= g.ligy[l].pocettymu; ++i)
        EXPECT_EQ(g.ligy[l].kluby[i].kod.str(), after.at(key)[static_cast<size_t>(i) - 1].kod.str())
            << key;
    }
    // The first and second league exchange exactly the clubs the standings send up and down.
    for (const PromotionExchange& x : PromotionExchanges(g)) {
      for (int l : {x.upper, x.lower}) {
        const std::string key(g.ligy[l].klic.raw());
        std::set<std::string> expected;
        for (const Ttym& club : before.at(key)) expected.insert(club.nazev.str());
        const auto& leaving = l == x.upper ? x.down : x.up;
        const auto& coming = l == x.upper ? x.up : x.down;
        ASSERT_FALSE(leaving.empty());
        for (const auto& name : leaving) EXPECT_EQ(expected.erase(name.str()), 1u) << name.str();
        for (const auto& name : coming) expected.insert(name.str());
        std::set<std::string> actual;
        for (const Ttym& club : after.at(key)) actual.insert(club.nazev.str());
        EXPECT_EQ(actual, expected) << key;
      }
    }
    // Squads: computer clubs 16..30 players without gaps; players a year older; nobody who was
    // in one squad is now in two.
    std::map<std::string, int> worn;
    for (const auto& [key, clubs] : after) {
      for (const Ttym& club : clubs) {
        const int n = PlayerCount(club);
        for (int s = n + 1; s <= kMaxSquad; ++s) EXPECT_FALSE(club.hraci[s].occupied());
        if (!(club.kod == g.tymy[g.vastym].kod)) {
          EXPECT_GE(n, 16) << club.kod.str();
          EXPECT_LE(n, 30) << club.kod.str();
        }
        for (int s = 1; s <= n; ++s) {
          const Thrac& p = club.hraci[s];
          const std::string name(p.jmeno.raw());
          ++worn[name];
          const auto old = age.find(name);
          if (old != age.end() && old->second >= 0) {
            EXPECT_EQ(int{p.vek}, old->second + 1) << name;
          }
        }
      }
    }
    for (const auto& [name, count] : worn) {
      const auto old = age.find(name);
      if (old != age.end() && old->second >= 0) {
        EXPECT_EQ(count, 1) << name;
      }
    }
    // Money stays inside 32 bits without ever reaching the clamp.
    for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
      EXPECT_GT(g.tymy[c].penize, INT32_MIN);
      EXPECT_LT(g.tymy[c].penize, INT32_MAX);
    }
    // The new season is ready: its first week, its fixtures, every player's first snapshot.
    EXPECT_EQ(g.kolo, 1);
    EXPECT_EQ(g.pozice, 1);
    EXPECT_NE(g.rozlosovani[1][1].domaci, 0);
    const Thrac& p = g.tymy[g.vastym].hraci[1];
    EXPECT_EQ(p.historie[g.kariera.sezona].klub[1], g.tymy[g.vastym].kratkynazev);
    EXPECT_EQ(g.kariera.rocniky[g.kariera.sezona].kod, g.tymy[g.vastym].kod);
  }
  // No inflation or collapse: every league's mean skill stays within five points of where it
  // started (the leagues lie 13 points apart from weakest to strongest).
  for (const auto& [key, clubs] : World(g)) {
    EXPECT_NEAR(MeanSkill(clubs), first_skill[key], 5.0) << key;
  }
  // A player's career can be followed season by season.
  const Thrac& p = g.tymy[g.vastym].hraci[1];
  EXPECT_FALSE(p.historie[kMaxSeasons].klub[1].empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SixteenSeasonCareer, ::testing::Values(1, 2, 3, 4, 5));

// The user's club leaves its league with the standings: relegated from the first league, then
// promoted back from the second.
TEST(SeasonChange, TheUsersClubIsRelegatedAndPromoted) {
  Career career(7);
  Game& g = *career.g;
  const Text<8> key = g.tymy[g.vastym].kod;
  g.automat = 0;
  g.dalsityden = "k";
  const auto place_user = [&](bool last) {
    const int n = g.aktliga.pocettymu;
    int place = last ? 1 : 2;
    for (int c = 1; c <= n; ++c) {
      if (c == g.vastym) {
        g.tymy[c].poradi = static_cast<int8_t>(last ? n : 1);
      } else {
        g.tymy[c].poradi = static_cast<int8_t>(place++);
      }
    }
  };
  // The user's players keep their contracts through the change of league, as they would if the
  // club stayed: a year less to run, the same wage.
  using Contracts = std::map<std::string, std::pair<int, int32_t>>;
  const auto running_contracts = [&g] {
    Contracts contracts;
    for (const Thrac& p : g.tymy[g.vastym].hraci) {
      if (p.occupied() && p.smlouva >= 2) contracts[p.jmeno.str()] = {p.smlouva, p.plat};
    }
    return contracts;
  };
  const auto expect_contracts_kept = [&g](const Contracts& before) {
    int kept = 0;
    for (const Thrac& p : g.tymy[g.vastym].hraci) {
      const auto it = before.find(p.jmeno.str());
      if (!p.occupied() || it == before.end()) continue;
      ++kept;
      EXPECT_EQ(p.smlouva, it->second.first - 1) << p.jmeno.str();
      EXPECT_EQ(p.plat, it->second.second) << p.jmeno.str();
    }
    EXPECT_GE(kept, 10);
  };
  place_user(true);
  Contracts contracts = running_contracts();
  EXPECT_EQ(Continue(g), ContinueResult::kNewSeason);
  expect_contracts_kept(contracts);
  // The wait window went through the change and closed at its end.
  EXPECT_FALSE(career.ui.wait_open());
  EXPECT_EQ(career.ui.wait_progress(), 100);
  const auto& steps = career.ui.steps();
  EXPECT_EQ(steps.back(), "21%");
  EXPECT_NE(std::find(steps.begin(), steps.end(), "00%"), steps.end());
  EXPECT_EQ(g.aktliga.klic, "CZE2");
  ASSERT_GE(g.vastym, 1);
  EXPECT_EQ(g.tymy[g.vastym].kod, key);
  EXPECT_EQ(g.tymy[g.vastym].uroven, 2);
  EXPECT_TRUE(std::filesystem::exists(g.paths.output("CZE1tymy.dux")));
  EXPECT_FALSE(std::filesystem::exists(g.paths.output("CZE2tymy.dux")));
  bool told = false;
  for (const auto& d : career.ui.dialogs())
    told = told || d.text == "Váš tým sestoupil do druhé ligy.";
  EXPECT_TRUE(told);
  career.ui.ClearLog();

  g.dalsityden = "k";
  g.repre.turnajkolo = 0;  // no World Cup match day is left before the change
  place_user(false);
  contracts = running_contracts();
  Continue(g);
  expect_contracts_kept(contracts);
  EXPECT_EQ(g.aktliga.klic, "CZE1");
  EXPECT_EQ(g.tymy[g.vastym].kod, key);
  EXPECT_EQ(g.tymy[g.vastym].uroven, 1);
  told = false;
  for (const auto& d : career.ui.dialogs())
    told = told || d.text == "Váš tým postoupil do první ligy.";
  EXPECT_TRUE(told);
  EXPECT_EQ(g.kariera.sezona, 3);
  EXPECT_EQ(g.kariera.rocniky[2].kod, key);
  EXPECT_EQ(g.kariera.rocniky[3].liga, g.kariera.rocniky[1].liga);
}

}  // namespace
}  // namespace dux
