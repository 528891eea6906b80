// Sixteen seasons of a living world, in two leagues and over several seeds: the world keeps the
// ages of real football, its best players in their late twenties, and each league its level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "competitions/european_data.h"
#include "model/club_file.h"
#include "model/season_data_files.h"
#include "season/living_world_start.h"
#include "season/season_end.h"
#include "support/career.h"

namespace dux {
namespace {

struct Figures {
  int players = 0;
  double mean_age = 0;
  double old_share = 0;                        // aged 33 or more, percent
  std::map<std::string, double> skill;         // each league's mean skill
  std::map<int, std::vector<double>> by_band;  // 3-year bands from 18 (18-20, 21-23, ...)
};

int Band(int age) {
  return age < 18 ? 0 : (age - 18) / 3;
}

Figures WorldFigures(const Game& g) {
  Figures f;
  int ages = 0;
  int old = 0;
  for (int l = 1; l <= g.pocetlig; ++l) {
    const bool current = g.ligy[l].klic == g.aktliga.klic;
    const std::vector<Ttym> clubs =
        current ? std::vector<Ttym>(&g.tymy[1], &g.tymy[1] + g.aktliga.pocettymu)
                : ReadClubFile(g.paths.output(std::string(g.ligy[l].klic.raw()) + "tymy.dux"));
    int players = 0;
    double skill = 0;
    for (const Ttym& club : clubs) {
      for (const Thrac& p : club.hraci) {
        if (!p.occupied()) continue;
        ++players;
        const double s = (p.schopnost1 + p.schopnost2) / 2.0;
        skill += s;
        ages += p.vek;
        old += p.vek >= 33;
        f.by_band[Band(p.vek)].push_back(s);
      }
    }
    f.players += players;
    f.skill[g.ligy[l].klic.str()] = skill / players;
  }
  f.mean_age = double(ages) / f.players;
  f.old_share = 100.0 * old / f.players;
  return f;
}

// The first age of the band whose players are the strongest, among the bands that hold at least
// one player in fifty.
int BestBandStart(const Figures& f) {
  int best = -1;
  double best_skill = 0;
  for (const auto& [band, skills] : f.by_band) {
    if (skills.size() * 50 < static_cast<size_t>(f.players)) continue;
    double sum = 0;
    for (double s : skills) sum += s;
    if (best < 0 || sum / skills.size() > best_skill) {
      best = band;
      best_skill = sum / skills.size();
    }
  }
  return 18 + 3 * best;
}

// A career started under the setting takes each league's mean skill and the countries' European
// places from real football (data/zivysvet.dux); one started without it keeps the world's.
TEST(LivingWorldStart, ANewCareerTakesTheLeaguesStrengthsAndPlacesOfRealFootball) {
  const std::filesystem::path data(DUX_GAMEDATA_DIR);
  const LivingWorldStart real = ReadLivingWorldStart(data / "data" / kLivingWorldFile);
  ASSERT_FALSE(real.strength.empty());
  ASSERT_FALSE(real.places.empty());
  for (const bool living : {false, true}) {
    SCOPED_TRACE(living);
    testing::TestDir folder;
    testing::Career career(folder.path());
    Game& g = *career.g;
    NewCareer(g, Text<4>("CZE1"), Text<8>("CZEHVEZD"), 7, CareerSettings{.zivy_svet = living});
    for (const LeagueStrength& s : real.strength) {
      SCOPED_TRACE(s.liga.str());
      const std::vector<Ttym> world = ReadClubFile(data / "ligy" / (s.liga.str() + "tymy.dux"));
      const std::vector<Ttym> clubs =
          s.liga == g.aktliga.klic ? std::vector<Ttym>(&g.tymy[1], &g.tymy[1] + g.aktliga.pocettymu)
                                   : ReadClubFile(g.paths.output(s.liga.str() + "tymy.dux"));
      EXPECT_NEAR(MeanSkill(clubs), living ? s.skill : MeanSkill(world), 0.01);
    }
    const std::vector<EuropeanCountry> places = ReadEuropeanCountries(g);
    const std::vector<EuropeanCountry> own =
        ReadEuropeanCountries(data / "data" / kEuropeanPlacesFile);
    ASSERT_EQ(places.size(), own.size());
    for (size_t k = 0; k < own.size(); ++k) {
      const EuropeanCountry* changed = nullptr;
      for (const EuropeanCountry& r : real.places) {
        if (r.kod == own[k].kod) changed = &r;
      }
      const EuropeanCountry& expected = living && changed != nullptr ? *changed : own[k];
      EXPECT_EQ(places[k].kod, expected.kod);
      EXPECT_EQ(places[k].lm, expected.lm);
      EXPECT_EQ(places[k].pu, expected.pu);
    }
  }
}

struct CareerCase {
  const char* league;
  const char* club;
  uint64_t seed;
};

class LivingWorldCareer : public ::testing::TestWithParam<CareerCase> {};

TEST_P(LivingWorldCareer, KeepsTheAgesAndLevelsOfRealFootball) {
  const CareerCase& c = GetParam();
  testing::Career career(c.seed, c.league, c.club);
  career.g->nastaveni.zivy_svet = true;
  Figures first;
  std::vector<std::string> users_leagues;
  for (int season = 1; season <= kMaxSeasons; ++season) {
    SCOPED_TRACE(season);
    career.PlaySeason();
    users_leagues.push_back(career.g->aktliga.klic.str());
    const Figures f = WorldFigures(*career.g);
    if (season == 1) first = f;
    EXPECT_GE(f.mean_age, 24.5);
    EXPECT_LE(f.mean_age, 27.5);
    EXPECT_LT(f.old_share, 8.0);
    if (season == kMaxSeasons) {
      const int best = BestBandStart(f);
      EXPECT_GE(best, 24);
      EXPECT_LE(best, 27);  // the band 27-29
      for (const auto& [league, skill] : f.skill) {
        SCOPED_TRACE(league);
        // The user's league's clubs fill their grounds and spend the receipts on the market,
        // where the buyers from below and above also trade with the other leagues: a league
        // the user played in may gain a little more.
        const bool users =
            std::find(users_leagues.begin(), users_leagues.end(), league) != users_leagues.end();
        const double bound = users ? 3.5 : 2.0;
        EXPECT_NEAR(skill, first.skill.at(league), bound);
      }
      break;
    }
    EndSeason(*career.g);
    career.ui.ClearLog();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LivingWorldCareer,
                         ::testing::Values(CareerCase{"CZE1", "CZEHVEZD", 1},
                                           CareerCase{"CZE1", "CZEHVEZD", 2},
                                           CareerCase{"ENG1", "ENGMERSE", 3},
                                           CareerCase{"ENG1", "ENGMERSE", 4}));

}  // namespace
}  // namespace dux
