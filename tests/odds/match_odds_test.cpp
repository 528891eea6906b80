// The odds of a match: they agree with the engine played match by match over many seeds, a
// copy played by the odds equals the same match played in full, and the career is untouched.
#include "odds/match_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/match_day.h"
#include "model/save_game.h"
#include "odds/match_verdict.h"
#include "support/club_factory.h"
#include "support/league_fixture.h"
#include "support/save_fixture.h"

namespace dux {
namespace {

constexpr const char* kPosts = "BOOOOZZZZUUBOZZUOZ";

Ttym Club(const char* key, int skill) {
  Ttym club = testing::MakeClub(key, kPosts, skill);
  for (int i = 1; i <= 18; ++i) {
    club.hraci[i].cena = 100000;
    club.hraci[i].vek = static_cast<int8_t>(19 + i);
  }
  return club;
}

std::unique_ptr<Game> MatchGame(const std::string& code, bool realistic) {
  auto g = NewGame();
  g->tyden = code;
  g->kolo = 10;
  g->engine.kolosouteze = 2;
  g->aktliga.uroven = 1;
  g->aktliga.pocettymu = 16;
  g->kariera.sezona = 1;
  g->nastaveni.realisticke_vysledky = realistic;
  return g;
}

struct OddsCase {
  const char* name;
  int home_skill;
  int away_skill;
  bool realistic;
  const char* code;
};

const OddsCase kCases[] = {
    {"equal", 30, 30, false, "l"},
    {"strong home", 38, 27, false, "l"},
    {"strong away", 26, 37, false, "l"},
    {"equal realistic", 31, 31, true, "l"},
    {"strong away realistic", 27, 36, true, "l"},
    {"cup tie decided on the day", 30, 32, false, "n"},
};

// The odds are the engine's own frequencies: the career's match-day driver, played seed after
// seed as the career plays an unwatched match, ends within a few points of them.
TEST(MatchOdds, AgreeWithTheEnginePlayedOverManySeeds) {
  for (const OddsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const Ttym home = Club("DOM", c.home_skill);
    const Ttym away = Club("HOS", c.away_skill);
    auto g = MatchGame(c.code, c.realistic);
    const MatchOdds odds = PlayMatchOdds(*g, home, away, kOddsRuns, kOddsSeed);
    ASSERT_EQ(odds.runs, kOddsRuns);

    constexpr int kSeeds = 4000;
    int wins = 0, draws = 0, losses = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      g->random.Seed(static_cast<uint64_t>(seed));
      g->aktzapas = g->prazdnyzapas;
      g->zapastymy[1] = home;
      g->zapastymy[2] = away;
      PlayMatch(*g);
      const int h = g->aktzapas.strana[1].goly;
      const int a = g->aktzapas.strana[2].goly;
      wins += h > a;
      draws += h == a;
      losses += h < a;
    }
    // About three standard errors of the difference of two such estimates.
    constexpr double kPoints = 3.5;
    EXPECT_NEAR(100.0 * odds.home_wins / odds.runs, 100.0 * wins / kSeeds, kPoints);
    EXPECT_NEAR(100.0 * odds.draws / odds.runs, 100.0 * draws / kSeeds, kPoints);
    EXPECT_NEAR(100.0 * odds.away_wins / odds.runs, 100.0 * losses / kSeeds, kPoints);
    if (std::string(c.code) == "n") {
      EXPECT_EQ(odds.draws, 0) << "a cup tie is decided on the day";
    }
    int counted = 0;
    for (const ScoreCount& s : odds.scores) counted += s.count;
    EXPECT_EQ(counted, odds.runs);
  }
}

// The copy the odds play holds only what the engine reads of a club: the same seed gives the
// same match as the whole clubs played through the driver's own steps, goal by goal. Players
// without condition or form, a cup tie's extra time and the cards and injuries of many seeds
// are all met on the way.
TEST(MatchReplay, PlaysTheSameMatchAsTheWholeClubs) {
  for (const char* code : {"l", "n", "p"}) {
    SCOPED_TRACE(code);
    Ttym home = Club("DOM", 31);
    Ttym away = Club("HOS", 29);
    home.hraci[4].kondice = 0;
    home.hraci[5].forma = 0;
    away.hraci[7].forma = 0;
    away.hraci[2].stridani = "12";
    auto g = MatchGame(code, true);
    MatchReplay replay(*g);
    replay.set_score_only(false);
    for (uint64_t seed = 1; seed <= 300; ++seed) {
      replay.Seed(seed);
      const ReplayScore s = replay.Play(home, away);
      g->random.Seed(seed);
      g->aktzapas = g->prazdnyzapas;
      g->zapastymy[1] = home;
      g->zapastymy[2] = away;
      SetMatchStart(*g);
      g->engine.rezim = 2;
      QuickMatch(*g);
      ASSERT_EQ(s.home, g->aktzapas.strana[1].goly) << "seed " << seed;
      ASSERT_EQ(s.away, g->aktzapas.strana[2].goly) << "seed " << seed;
      const Tzapas& copy = replay.game().aktzapas;
      for (int t = 1; t <= 2; ++t) {
        for (int k = 1; k <= std::min<int>(g->aktzapas.strana[t].goly, 10); ++k) {
          ASSERT_EQ(copy.strana[t].minuty[k], g->aktzapas.strana[t].minuty[k]) << "seed " << seed;
          ASSERT_EQ(copy.strana[t].strelci[k], g->aktzapas.strana[t].strelci[k]) << "seed " << seed;
        }
        ASSERT_EQ(copy.sestavy[t].zlute, g->aktzapas.sestavy[t].zlute) << "seed " << seed;
        ASSERT_EQ(copy.sestavy[t].cervene, g->aktzapas.sestavy[t].cervene) << "seed " << seed;
      }
      ASSERT_EQ(replay.game().random.state().state, g->random.state().state) << "seed " << seed;
    }
  }
}

// Weighing a match changes nothing of the career: neither a byte of its save nor the next draw
// of its generator.
TEST(MatchOdds, LeaveTheCareerAndItsRandomStreamAsTheyWere) {
  testing::SaveFixture f;
  Game& g = *f.g;
  testing::MakeRoundRobin(g);
  g.random.Seed(77);
  const std::string before = SaveImage(g);
  const Random::State state = g.random.state();
  const MatchOdds odds = PlayMatchOdds(g, g.tymy[1], g.tymy[2], 500, kOddsSeed);
  EXPECT_EQ(odds.runs, 500);
  EXPECT_EQ(SaveImage(g), before);
  EXPECT_EQ(g.random.state().state, state.state);
  EXPECT_EQ(g.random.state().inc, state.inc);
}

TEST(MatchOdds, SameSeedSameOddsAndAWeakerElevenLosesMore) {
  auto g = MatchGame("l", false);
  const Ttym home = Club("DOM", 32);
  Ttym away = Club("HOS", 32);
  const MatchOdds a = PlayMatchOdds(*g, home, away, 2000, 5);
  const MatchOdds b = PlayMatchOdds(*g, home, away, 2000, 5);
  EXPECT_EQ(a.home_wins, b.home_wins);
  EXPECT_EQ(a.draws, b.draws);
  // A striker swapped for a reserve of skill 5: the home side's chance grows.
  away.hraci[10].schopnost1 = away.hraci[10].schopnost2 = 5;
  away.hraci[11].schopnost1 = away.hraci[11].schopnost2 = 5;
  const MatchOdds weaker = PlayMatchOdds(*g, home, away, 2000, 5);
  EXPECT_GT(weaker.home_wins, a.home_wins + 100);
}

TEST(MatchOdds, CaptionsAddUpToAHundredFromEitherSide) {
  MatchOdds odds;
  odds.runs = 3;
  odds.home_wins = odds.draws = odds.away_wins = 1;  // 33.3 % each: one gets the rounding
  odds.scores = {{1, 0, 1}, {1, 1, 1}, {0, 2, 1}};
  EXPECT_EQ(OddsCaption(odds, 1), "Šance: výhra 34 %, remíza 33 %, prohra 33 %");
  EXPECT_EQ(OddsCaption(odds, 2), "Šance: výhra 33 %, remíza 33 %, prohra 34 %");
  EXPECT_EQ(OddsCaption(odds, 0), "Šance: domácí 34 %, remíza 33 %, hosté 33 %");
  EXPECT_EQ(LikeliestScoresText(odds, 2), "Nejčastější výsledky: 1:0 (33 %), 1:1 (33 %)");
  odds.runs = 1000;
  odds.home_wins = 455;
  odds.draws = 275;
  odds.away_wins = 270;
  odds.scores = {{1, 0, 90}, {3, 3, 4}};
  EXPECT_EQ(OddsCaption(odds, 1), "Šance: výhra 46 %, remíza 27 %, prohra 27 %");
  EXPECT_EQ(ResultChanceText(odds, 1, 0), "Takový výsledek měl před zápasem šanci 9 %.");
  EXPECT_EQ(ResultChanceText(odds, 3, 3), "Takový výsledek měl před zápasem šanci méně než 1 %.");
  EXPECT_EQ(ResultChanceText(odds, 7, 0), "Takový výsledek měl před zápasem šanci méně než 1 %.");
  EXPECT_EQ(OddsCaption(MatchOdds{}, 1), "Šance: výhra 0 %, remíza 0 %, prohra 0 %");
}

// The summary of a played match names both strengths, the home advantage, the attacks and
// shots, a red card that weakened a side, and how likely the result was.
TEST(MatchVerdict, SaysWhatTheEngineWeighed) {
  auto g = MatchGame("l", false);
  g->zapastymy[1] = Club("DOM", 34);
  g->zapastymy[2] = Club("HOS", 30);
  g->aktzapas = g->prazdnyzapas;
  g->random.Seed(3);
  PlayMatch(*g);
  g->engine.cervenatym[2] = true;
  MatchOdds odds;
  odds.runs = 100;
  odds.home_wins = 50;
  odds.draws = 30;
  odds.away_wins = 20;
  odds.scores = {{g->aktzapas.strana[1].goly, g->aktzapas.strana[2].goly, 9}};
  const std::vector<std::string> lines = MatchVerdict(*g, &odds);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("FC DOM " + std::to_string(g->engine.sila[1])), std::string::npos);
  EXPECT_NE(lines[0].find("FC HOS " + std::to_string(g->engine.sila[2])), std::string::npos);
  EXPECT_NE(lines[0].find("Výhoda domácího prostředí pro tým FC DOM: +20 v každé šanci na gól."),
            std::string::npos);
  EXPECT_NE(lines[1].find("Útoky " + std::to_string(g->engine.sance[1]) + ":"), std::string::npos);
  EXPECT_NE(lines[2].find("Červená karta oslabila tým FC HOS"), std::string::npos);
  EXPECT_NE(lines[3].find("šanci 9 %"), std::string::npos);
  EXPECT_EQ(MatchVerdict(*g, nullptr).size(), 3u);
}

}  // namespace
}  // namespace dux
