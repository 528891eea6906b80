// Job offers and dismissal in the generated world: the verdict, the offers a verdict brings, the
// move to an accepted club, and careers in which the automatic manager changes clubs.
#include "season/job_offers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "frontend/headless_frontend.h"
#include "model/career.h"
#include "model/club_file.h"
#include "model/league_registry.h"
#include "season/new_career.h"
#include "season/new_season.h"
#include "season/season_end.h"
#include "season/squad_turnover.h"
#include "services/lineup.h"
#include "support/career.h"
#include "support/test_dir.h"
#include "week/league_round.h"
#include "week/week.h"

namespace dux {
namespace {

struct Career : testing::Career {
  using testing::Career::Career;
  // The user's club finishes at `place`; the others fill the table in slot order.
  void PlaceUser(int place) {
    int next = 1;
    for (int c = 1; c <= g->aktliga.pocettymu; ++c) {
      if (next == place) ++next;
      g->tymy[c].poradi = static_cast<int8_t>(c == g->vastym ? place : next++);
    }
  }
};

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

// The world's club keys with the league each is in; every key must be in exactly one league.
std::map<std::string, std::string> ClubLeagues(const Game& g) {
  std::map<std::string, std::string> leagues;
  for (const auto& [key, clubs] : World(g)) {
    for (const Ttym& club : clubs) {
      EXPECT_TRUE(leagues.emplace(club.kod.str(), key).second) << club.kod.str() << " twice";
    }
  }
  return leagues;
}

TEST(SeasonVerdict, FollowsTheRulesInTheirOrder) {
  auto g = NewGame();
  g->aktliga.pocettymu = 16;
  g->aktliga.uroven = 2;
  g->vastym = 1;
  g->tymy[1].nazev = "FC Test";
  const struct {
    int place;
    int rank;
    bool cup;
    int verdict;
  } cases[] = {
      {8, 8, false, 1},    // nothing special
      {15, 12, false, 0},  // the two last places after a rank of N - 4 or better
      {15, 13, false, 1},  // ... but not after a worse rank
      {6, 2, false, 0},    // a favourite outside the first five
      {13, 4, false, 0},   // nine places below the rank
      {12, 4, false, 1},   // eight places below it
      {14, 12, true, 2},   // the national cup makes up for the league
      {16, 1, true, 2},    // ... even for the worst of seasons
      {1, 1, false, 2},    // first always gets 2
      {3, 1, false, 1},    // third as the favourite
      {3, 2, false, 2},    // third otherwise
      {5, 11, false, 2},   // six places above the rank
      {5, 10, false, 1},   // five places above it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.place) + " from " + std::to_string(c.rank));
    g->tymy[1].poradi = static_cast<int8_t>(c.place);
    g->kariera.pocitadla[kPreSeasonRankCounter] = static_cast<int8_t>(c.rank);
    g->cups.drzitelpoharu.nazev = c.cup ? "FC Test" : "FC Jiný";
    const SeasonVerdict v = JudgeSeason(*g);
    EXPECT_EQ(v.verdict, c.verdict);
    EXPECT_EQ(v.grade, c.verdict);
  }
}

TEST(SeasonVerdict, DismissesOnlyAfterTheSecondSeasonWithoutEurope) {
  auto g = NewGame();
  g->aktliga.pocettymu = 16;
  g->aktliga.uroven = 1;
  g->vastym = 1;
  g->tymy[1].poradi = 16;
  g->kariera.pocitadla[kPreSeasonRankCounter] = 1;
  const struct {
    int sezona;
    int europe;
    bool dismissed;
  } cases[] = {{2, 0, false}, {3, 0, true}, {3, 1, false}, {9, 0, true}};
  for (const auto& c : cases) {
    g->kariera.sezona = static_cast<int8_t>(c.sezona);
    g->kariera.pocitadla[kEuropeanRatingCounter] = static_cast<int8_t>(c.europe);
    const SeasonVerdict v = JudgeSeason(*g);
    EXPECT_EQ(v.seasons, c.sezona - 1);
    EXPECT_EQ(v.grade, c.europe);
    EXPECT_EQ(v.dismissed, c.dismissed) << c.sezona << " " << c.europe;
  }
  // The hidden overrides replace the inputs.
  const SeasonVerdict v = JudgeSeason(*g, {.verdict = 2, .europe = 1, .seasons = 0});
  EXPECT_EQ(v.grade, 3);
  EXPECT_EQ(v.seasons, 0);
  // A second league of a first-level country counts as level 12.
  g->aktliga.vyssi = "ENG1";
  EXPECT_EQ(JudgeSeason(*g).level, 12);
}

TEST(SeasonVerdict, InALivingWorldASeasonEndingInDebtIsAGradeWorse) {
  auto g = NewGame();
  g->aktliga.pocettymu = 16;
  g->aktliga.uroven = 1;
  g->vastym = 1;
  const struct {
    bool living;
    int32_t cash;
    int place;
    int verdict;
  } cases[] = {
      {false, -5000000, 1, 2},  // the game's own board does not look at the money
      {true, 0, 1, 2},          // no debt
      {true, -1, 1, 1},         // a champion in debt
      {true, -1, 8, 0},         // a middling season in debt
      {true, -1, 16, 0},        // never below the worst
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.living) + " " + std::to_string(c.cash) + " " +
                 std::to_string(c.place));
    g->nastaveni.zivy_svet = c.living;
    g->tymy[1].penize = c.cash;
    g->tymy[1].poradi = static_cast<int8_t>(c.place);
    g->kariera.pocitadla[kPreSeasonRankCounter] = 8;
    EXPECT_EQ(JudgeSeason(*g).verdict, c.verdict);
  }
}

class Offers : public ::testing::Test {
 protected:
  Offers() : career(3) {
    career.PlaySeason();
    WorldClubs world(*career.g);
    RecordFinalStandings(*career.g, world);
  }
  Career career;
};

TEST_F(Offers, NeverTheUsersOwnClubNorOneClubTwice) {
  Game& g = *career.g;
  const int own = LeagueIndex(g, g.aktliga.klic);
  for (int grade = 0; grade <= 4; ++grade) {
    for (int place : {1, 8, int{g.aktliga.pocettymu}}) {
      career.PlaceUser(place);
      const SeasonVerdict v = JudgeSeason(
          g, {.verdict = std::min(grade, 2), .europe = grade - std::min(grade, 2), .seasons = 10});
      for (int draw = 0; draw < 30; ++draw) {
        const std::vector<JobOffer> offers = DrawJobOffers(g, v);
        ASSERT_FALSE(offers.empty());
        std::set<std::pair<int, int>> seen;
        for (const JobOffer& o : offers) {
          EXPECT_TRUE(seen.insert({o.league, o.club}).second);
          EXPECT_FALSE(o.league == own && o.club == g.vastym);
          EXPECT_FALSE(o.tym.empty());
          EXPECT_FALSE(o.liga.empty());
        }
      }
    }
  }
}

TEST_F(Offers, AfterABadSeasonComeOnlyFromBelow) {
  Game& g = *career.g;
  const int n = g.aktliga.pocettymu;
  const int own = LeagueIndex(g, g.aktliga.klic);
  const int lower = LeagueIndex(g, g.aktliga.nizsi);
  ASSERT_NE(lower, 0);
  career.PlaceUser(n);
  const SeasonVerdict v = JudgeSeason(g, {.verdict = 0, .europe = 0, .seasons = 5});
  ASSERT_TRUE(v.dismissed);
  bool lower_offered = false;
  for (int draw = 0; draw < 40; ++draw) {
    for (const JobOffer& o : DrawJobOffers(g, v)) {
      if (o.league == own) {
        // The window below the last place turns up to the four places above it.
        EXPECT_GE(g.tymy[o.club].poradi, n - 4);
        EXPECT_LT(g.tymy[o.club].poradi, n);
      } else {
        ASSERT_EQ(o.league, lower);
        const std::string place = o.tabulka;
        EXPECT_TRUE(place == "1. místo" || place == "2. místo" || place == "3. místo" ||
                    place == "4. místo")
            << place;
        lower_offered = true;
      }
    }
  }
  EXPECT_TRUE(lower_offered);
}

// The user is dismissed after a bad season and must take the offer of a lower league's club.
TEST_F(Offers, DismissalMovesTheUserToTheLowerLeague) {
  Game& g = *career.g;
  const std::string old_key = g.tymy[g.vastym].kod.str();
  const std::string lower_key = g.aktliga.nizsi.str();
  const int lower = LeagueIndex(g, g.aktliga.nizsi);
  std::string chosen;
  career.ui.headless_screens().SetJobOffersPolicy(
      [&](Game&, const JobOffersRequest& r) -> std::optional<int> {
        EXPECT_TRUE(r.dismissed);
        for (size_t i = 0; i < r.offers.size(); ++i) {
          if (r.offers[i].league == lower) {
            chosen = g.ligy[lower].kluby[r.offers[i].club].kod.str();
            return static_cast<int>(i);
          }
        }
        return std::nullopt;
      });
  // A favourite finishes last in his third season, with the lower league's clubs on offer.
  career.PlaceUser(g.aktliga.pocettymu);
  g.kariera.pocitadla[kPreSeasonRankCounter] = 1;
  g.kariera.sezona = 3;
  if (g.cups.drzitelpoharu.nazev == g.tymy[g.vastym].nazev) g.cups.drzitelpoharu.nazev.clear();
  g.automat = 0;
  g.dalsityden = "k";
  Continue(g);
  const auto& shown = career.ui.headless_screens().job_offers_shown;
  ASSERT_EQ(shown.size(), 1u);
  bool told = false;
  for (const auto& d : career.ui.dialogs())
    told = told || d.text.find("ukončilo Vaše působení") != std::string::npos;
  EXPECT_TRUE(told);
  // Near the bottom with the lowest grade, the lower league's top clubs are always on offer.
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(g.tymy[g.vastym].kod.str(), chosen);
  const auto leagues = ClubLeagues(g);
  EXPECT_EQ(leagues.at(chosen), g.aktliga.klic.str());
  // The old club, last, went down, as a computer club; the user's new club may have gone up.
  EXPECT_EQ(leagues.at(old_key), lower_key);
  EXPECT_NE(FindTeam(g, Text<8>(old_key)), g.vastym);
  EXPECT_EQ(g.kariera.rocniky[g.kariera.sezona].kod.str(), chosen);
  EXPECT_EQ(g.kariera.rocniky[g.kariera.sezona].liga, LeagueIndex(g, g.aktliga.klic));
}

// A successful coach takes a club of another country: its league becomes the user's, read from
// its definition, and the club he left stays behind as a computer club.
TEST_F(Offers, AcceptingAClubAbroadMovesTheCareerThere) {
  Game& g = *career.g;
  const std::string old_key = g.tymy[g.vastym].kod.str();
  const std::string old_league = g.aktliga.klic.str();
  std::string chosen;
  std::string chosen_league;
  career.ui.headless_screens().SetJobOffersPolicy(
      [&](Game& game, const JobOffersRequest& r) -> std::optional<int> {
        for (size_t i = 0; i < r.offers.size(); ++i) {
          const Tligainfo& info = game.ligy[r.offers[i].league];
          if (!(info.zeme == game.aktliga.zeme)) {
            chosen = info.kluby[r.offers[i].club].kod.str();
            chosen_league = info.klic.str();
            return static_cast<int>(i);
          }
        }
        return std::nullopt;
      });
  // First place with a European season behind: the offers from abroad are certain.
  career.PlaceUser(1);
  g.kariera.pocitadla[kPreSeasonRankCounter] = 1;
  g.kariera.pocitadla[kEuropeanRatingCounter] = 2;
  g.kariera.sezona = 5;
  g.automat = 0;
  g.dalsityden = "k";
  Continue(g);
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(g.aktliga.klic.str(), chosen_league);
  ASSERT_GE(g.vastym, 1);
  EXPECT_EQ(g.tymy[g.vastym].kod.str(), chosen);
  // The new league's clubs are in memory and its file is gone; the old league is on file.
  EXPECT_FALSE(std::filesystem::exists(g.paths.output(chosen_league + "tymy.dux")));
  EXPECT_TRUE(std::filesystem::exists(g.paths.output(old_league + "tymy.dux")));
  const auto leagues = ClubLeagues(g);
  EXPECT_EQ(leagues.at(chosen), chosen_league);
  EXPECT_EQ(leagues.at(old_key), old_league);
  for (int l = 1; l <= g.pocetlig; ++l) {
    const auto world = World(g);
    EXPECT_EQ(static_cast<int>(world.at(g.ligy[l].klic.str()).size()), g.ligy[l].pocettymu);
  }
  const Trocnik& season = g.kariera.rocniky[g.kariera.sezona];
  EXPECT_EQ(season.kod.str(), chosen);
  EXPECT_EQ(season.liga, LeagueIndex(g, g.aktliga.klic));
  // The new club's bench holds its positions.
  const Ttym& club = g.tymy[g.vastym];
  EXPECT_EQ(club.hraci[13].post, "O");
  EXPECT_EQ(club.hraci[14].post, "Z");
  EXPECT_EQ(club.hraci[16].post, "U");
  // And the season goes on there.
  EXPECT_EQ(g.kolo, 1);
  EXPECT_NE(g.rozlosovani[1][1].domaci, 0);
}

// Sixteen seasons in which the automatic manager takes better clubs' offers: every change
// leaves each club in exactly one league, the user's club his and his old one the computer's.
class MovingCareer : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MovingCareer, KeepsTheWorldWholeThroughEveryMove) {
  Career career(GetParam());
  Game& g = *career.g;
  career.ui.headless_screens().SetJobOffersPolicy(AutomaticJobChoice);
  int moves = 0;
  for (int season = 1; season < kMaxSeasons; ++season) {
    SCOPED_TRACE("season " + std::to_string(season));
    career.PlaySeason();
    const std::string before = g.tymy[g.vastym].kod.str();
    const size_t keys_before = ClubLeagues(g).size();
    g.automat = 0;
    EndSeason(g);
    career.ui.ClearLog();
    ASSERT_TRUE(UserSlotValid(g));
    const std::string after = g.tymy[g.vastym].kod.str();
    const auto leagues = ClubLeagues(g);
    EXPECT_EQ(leagues.size(), keys_before);
    EXPECT_EQ(leagues.at(after), g.aktliga.klic.str());
    for (int l = 1; l <= g.pocetlig; ++l) {
      const auto world = World(g);
      const auto& clubs = world.at(g.ligy[l].klic.str());
      ASSERT_EQ(static_cast<int>(clubs.size()), g.ligy[l].pocettymu);
      for (int i = 1; i <= g.ligy[l].pocettymu; ++i)
        EXPECT_EQ(g.ligy[l].kluby[i].kod, clubs[static_cast<size_t>(i) - 1].kod);
    }
    EXPECT_EQ(g.kariera.rocniky[g.kariera.sezona].kod.str(), after);
    EXPECT_EQ(g.kolo, 1);
    const auto& shown = career.ui.headless_screens().job_offers_shown;
    ASSERT_EQ(shown.size(), 1u);
    if (shown.back().accepted) {
      ++moves;
      EXPECT_NE(after, before);
      EXPECT_EQ(shown.back().request.offers[static_cast<size_t>(*shown.back().accepted)].tym,
                g.tymy[g.vastym].nazev.str());
      // The old club is a computer club now: wherever it is, it is not the user's.
      const std::string old_league = leagues.at(before);
      if (old_league == g.aktliga.klic.str()) {
        EXPECT_NE(FindTeam(g, Text<8>(before)), g.vastym);
      }
    } else {
      // Without a move the club changes only with promotion or relegation.
      EXPECT_EQ(after, before);
    }
    career.ui.headless_screens().job_offers_shown.clear();
  }
  RecordProperty("moves", moves);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MovingCareer, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace dux
