// duxtool stats: a batch of seeded Czech first league seasons lands in the ranges of real first
// leagues: the table's spread under both settings, every figure under the realistic one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/match_character.h"
#include "tools/duxtool/career_stats.h"
#include "tools/duxtool/real_figures.h"
#include "tools/duxtool/stats_command.h"

namespace dux::tool {
namespace {

StatsOptions Batch(bool realistic) {
  StatsOptions o;
  o.world = DUX_GAMEDATA_DIR;
  o.league = "CZE1";
  o.first_seed = 1;
  o.last_seed = 40;
  o.automatic = true;
  o.realistic = realistic;
  return o;
}

void ExpectRealTableSpread(const LeagueStats& s) {
  EXPECT_GE(s.champion_points, 2.2);
  EXPECT_LE(s.champion_points, 2.6);
  EXPECT_GE(s.last_points, 0.4);
  EXPECT_LE(s.last_points, 0.8);
  EXPECT_GT(s.distinct_champions, 1);
}

TEST(DuxtoolStats, RealisticSeasonsLandInTheRealRanges) {
  const LeagueStats s = PlayLeagueSeasons(Batch(true));
  EXPECT_EQ(s.seasons, 40);
  EXPECT_EQ(s.matches, 40 * 240);
  // The shape of the scores too. Real leagues have 0-0 in 6-8 % of their matches and score 44-45 %
  // of their goals before half-time; the batch's figures carry about 0.25 and 0.3 points of
  // noise, so their ranges here are half a point wider where the batch lands near an edge. The
  // away side is booked more often, by about a quarter of a card.
  const struct {
    const char* figure;
    double value, low, high;
  } ranges[] = {
      {"goals a match", s.goals_per_match, 2.5, 3.0},
      {"home wins %", s.home_wins, 40, 48},
      {"draws %", s.draws, 22, 30},
      {"a side scoring five or more %", s.five_or_more, 2, 6},
      {"yellow cards a side", s.yellow_per_side, 1.5, 2.5},
      {"0-0 %", s.total_goals[0], 5.5, 8},
      {"seven goals or more %", s.total_goals[7], 2, 3},
      {"goals before half-time %", s.first_half, 43.5, 45.5},
      {"shots a side", s.shots_per_side, 11.6, 13.6},
      {"shots on target a side", s.on_target_per_side, 3.9, 4.9},
      {"the away side's extra yellow cards", s.yellow_away - s.yellow_home, 0.1, 0.45},
  };
  for (const auto& r : ranges) {
    EXPECT_GE(r.value, r.low) << r.figure;
    EXPECT_LE(r.value, r.high) << r.figure;
  }
  ExpectRealTableSpread(s);
}

// The game's own constants stay the default, with their home-heavy, low-scoring results; the
// world's spread still gives a real table.
TEST(DuxtoolStats, TheGamesOwnSettingKeepsItsResultsWithARealTable) {
  const LeagueStats s = PlayLeagueSeasons(Batch(false));
  EXPECT_LT(s.goals_per_match, 2.2);
  EXPECT_GT(s.home_wins, 55);
  ExpectRealTableSpread(s);
}

// The shape of the scores adds up: the distribution of total goals covers every match, the
// commonest scores come first, the goals split into home and away, and the national cup's
// matches (played outside the automatic mode) are counted by the divisions that met.
TEST(DuxtoolStats, TheShapeOfTheScoresAddsUp) {
  StatsOptions o = Batch(true);
  o.last_seed = 2;
  o.automatic = false;
  const LeagueStats s = PlayLeagueSeasons(o);
  double total = 0;
  for (double share : s.total_goals) total += share;
  EXPECT_NEAR(total, 100, 1e-9);
  ASSERT_EQ(s.commonest_scores.size(), 10u);
  for (size_t i = 1; i < s.commonest_scores.size(); ++i) {
    EXPECT_GE(s.commonest_scores[i - 1].second, s.commonest_scores[i].second);
  }
  EXPECT_NEAR(s.home_goals + s.away_goals, s.goals_per_match, 1e-9);
  EXPECT_NEAR(s.total_goals[0], 100 - s.over_2_5 - s.total_goals[1] - s.total_goals[2], 1e-9);
  EXPECT_LE(s.both_scored, 100 - s.total_goals[0] - s.total_goals[1]);
  EXPECT_GT(s.first_half, 20);
  EXPECT_LT(s.first_half, 80);
  EXPECT_GT(s.top_bottom_matches, 0);
  EXPECT_NEAR(s.top_won + s.top_drawn + s.top_lost, 100, 1e-9);
  EXPECT_NEAR(s.yellow_home + s.yellow_away, 2 * s.yellow_per_side, 1e-9);
  EXPECT_GT(s.cup_matches, 0);
  EXPECT_FALSE(s.cup_pairs.empty());
  for (const LeagueStats::CupPair& p : s.cup_pairs) {
    EXPECT_GT(p.matches, 0);
    EXPECT_GE(p.lower_through, 0);
    EXPECT_LE(p.lower_through, 100);
  }
  EXPECT_GE(s.cup_extra_time, s.cup_penalties);
}

// Under the realistic results each league plays toward its own country's real figures: goals a
// match within 0.12, the home-win share within 2.5 points and yellow cards a side within 0.15,
// where the real figure is known. Twenty seasons of a league carry about 0.025 goals, 0.7 points
// and 0.01 cards of noise, so no figure lands on an edge by chance.
TEST(DuxtoolStats, EachLeaguePlaysItsCountrysCharacter) {
  for (const RealLeague& real : kRealLeagues) {
    SCOPED_TRACE(real.key);
    StatsOptions o = Batch(true);
    o.league = std::string(real.key);
    o.last_seed = 20;
    const LeagueStats s = PlayLeagueSeasons(o);
    ASSERT_GT(s.matches, 0);
    EXPECT_NEAR(s.goals_per_match, real.goals_per_match, 0.12);
    if (!std::isnan(real.home_wins)) EXPECT_NEAR(s.home_wins, real.home_wins, 2.5);
    if (!std::isnan(real.yellow_per_side))
      EXPECT_NEAR(s.yellow_per_side, real.yellow_per_side, 0.15);
  }
}

// The world's character file holds the same real figures as the report prints beside the
// game's, for the first league of every country it names.
TEST(RealFigures, TheWorldsCharactersAreTheReportsRealFigures) {
  const auto countries =
      ReadCountryCharacters(std::filesystem::path(DUX_GAMEDATA_DIR) / "data" / kCharacterFile);
  ASSERT_FALSE(countries.empty());
  for (const CountryCharacter& c : countries) {
    SCOPED_TRACE(c.zeme.str());
    const RealLeague* real = FindRealLeague(c.zeme.str() + "1");
    ASSERT_NE(real, nullptr);
    auto same = [](double file, double table) {
      return std::isnan(table) ? file == 0 : std::abs(file - table) < 1e-9;
    };
    EXPECT_TRUE(same(c.goals, real->goals_per_match));
    EXPECT_TRUE(same(c.home_wins, real->home_wins));
    EXPECT_TRUE(same(c.yellows, real->yellow_per_side));
  }
  for (const RealLeague& real : kRealLeagues) {
    EXPECT_TRUE(std::any_of(countries.begin(), countries.end(), [&](const CountryCharacter& c) {
      return c.zeme.str() + "1" == real.key;
    })) << real.key;
  }
}

// Cups under the realistic results: a side of the division below goes through in a quarter of
// the ties or fewer, national cup matches go beyond 90 minutes about as often as real ones (17 %)
// and European ties go to extra time about as often (18 %). Thirty Czech seasons hold some 300
// ties of each pair of divisions (2.5 points of noise), 1400 cup matches (1 point) and 5600
// European ties (0.5 points). Under the game's own set the lower side, at home with the rules'
// home advantage, goes through far more often.
TEST(DuxtoolStats, CupsUnderTheRealisticResultsFeelLikeRealCups) {
  StatsOptions o = Batch(true);
  o.last_seed = 30;
  o.automatic = false;
  const LeagueStats s = PlayLeagueSeasons(o);
  ASSERT_FALSE(s.cup_pairs.empty());
  for (const LeagueStats::CupPair& p : s.cup_pairs) {
    SCOPED_TRACE(p.label);
    if (p.matches >= 100) EXPECT_LE(p.lower_through, kRealShape.cup_lower_division_through);
  }
  EXPECT_NEAR(s.cup_extra_time, kRealShape.cup_beyond_90, 3);
  EXPECT_GT(s.europe_ties, 1000);
  EXPECT_NEAR(s.europe_extra_time, kRealShape.europe_extra_time, 3);
  EXPECT_GE(s.europe_extra_time, s.europe_penalties);

  o.realistic = false;
  o.last_seed = 10;
  const LeagueStats own = PlayLeagueSeasons(o);
  ASSERT_FALSE(own.cup_pairs.empty());
  EXPECT_EQ(own.cup_pairs.front().label, "1 v 2");
  EXPECT_GT(own.cup_pairs.front().lower_through, 35);
}

TEST(DuxtoolStats, ReportsBesideTheRealRangesAndRefusesABadLeague) {
  StatsOptions o = Batch(true);
  o.last_seed = 1;
  std::ostringstream out, err;
  EXPECT_EQ(PrintLeagueStats(o, out, err), 0);
  EXPECT_NE(out.str().find("Goals per match"), std::string::npos);
  EXPECT_NE(out.str().find("real 2.5-3.0"), std::string::npos);
  EXPECT_NE(out.str().find("Matches of 0 goals %"), std::string::npos);
  EXPECT_NE(out.str().find("real CZE1 2.70"), std::string::npos);
  EXPECT_NE(out.str().find("European two-legged ties"), std::string::npos);
  o.league = "../x";
  EXPECT_ANY_THROW(PlayLeagueSeasons(o));
}

TEST(DuxtoolStats, CareersReportTheWorldSeasonBySeason) {
  for (const bool living : {false, true}) {
    SCOPED_TRACE(living);
    CareerStatsOptions o;
    o.world = DUX_GAMEDATA_DIR;
    o.league = "CZE1";
    o.club = "CZEHVEZD";
    o.seasons = 2;
    o.automatic = true;
    o.living_world = living;
    o.json = true;
    std::ostringstream out, err;
    ASSERT_EQ(PrintCareerStats(o, out, err), 0) << err.str();
    const auto report = nlohmann::json::parse(out.str());
    ASSERT_EQ(report["seasons"].size(), 2u);
    for (const auto& season : report["seasons"]) {
      EXPECT_GT(season["champion_ppg"].get<double>(), season["last_ppg"].get<double>());
      EXPECT_GT(season["spread_ppg"].get<double>(), 0);
      EXPECT_GT(season["mean_age"].get<double>(), 20);
      EXPECT_LT(season["mean_age"].get<double>(), 32);
    }
    // Only the user's league plays in the game's own world (two, when the change moved him);
    // every league in a living one.
    int played = 0;
    for (const auto& league : report["leagues"]) played += league["played"].get<bool>();
    if (living) {
      EXPECT_EQ(played, static_cast<int>(report["leagues"].size()));
    } else {
      EXPECT_GE(played, 1);
      EXPECT_LE(played, 2);
    }
  }
}

// Whole careers of a living world with its European cups: the Champions League goes to the big
// leagues' best clubs, Spain's and England's more often than Italy's and Germany's together, and
// the Czech champion has to win its qualifying tie to reach the groups.
TEST(DuxtoolStats, ALivingWorldsChampionsLeagueFollowsRealFootball) {
  CareerStatsOptions o;
  o.world = DUX_GAMEDATA_DIR;
  o.league = "CZE1";
  o.club = "CZEHVEZD";
  o.seasons = 16;
  o.first_seed = 4;
  o.last_seed = 6;
  o.living_world = true;
  o.json = true;
  std::ostringstream out, err;
  ASSERT_EQ(PrintCareerStats(o, out, err), 0) << err.str();
  const auto report = nlohmann::json::parse(out.str());
  std::map<std::string, int> winners = report["champions_league_by_country"];
  int finals = 0;
  for (const auto& [country, n] : winners) finals += n;
  ASSERT_GE(finals, 40);
  const auto won = [&winners](const char* country) {
    return winners.count(country) != 0 ? winners.at(country) : 0;
  };
  const int big_five = won("ESP") + won("ENG") + won("GER") + won("ITA") + won("FRA");
  EXPECT_GE(big_five * 10, finals * 8);
  EXPECT_GT(won("ESP") + won("ENG"), won("ITA") + won("GER"));
  EXPECT_LE(won("ITA") * 100, finals * 35);
  const auto& groups = report["champions_league_groups_by_users_country"];
  ASSERT_TRUE(groups.contains("CZE"));
  const int seasons = groups["CZE"]["seasons"];
  const int reached = groups["CZE"]["seasons_in_groups"];
  ASSERT_GE(seasons, 6);
  EXPECT_GE(reached * 100, seasons * 20);
  EXPECT_LE(reached * 100, seasons * 85);
}

}  // namespace
}  // namespace dux::tool
