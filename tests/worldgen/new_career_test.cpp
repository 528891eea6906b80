// Starting careers in the generated world.
#include "season/new_career.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "frontend/headless_frontend.h"
#include "model/club_file.h"
#include "model/file_error.h"
#include "model/league_definition_file.h"
#include "model/league_registry.h"
#include "model/season_data_files.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "tests/worldgen/generated_world.h"

namespace dux {
namespace {

using worldgen::testing::World;

// Each call builds a fresh game that reads the shared generated world and writes into the given
// career directory. The frontend is a function-level static, so the pointer stored in the game
// stays valid after return, and every game built here shares that one frontend.
std::unique_ptr<Game> CareerGame(const std::filesystem::path& career) {
  static HeadlessFrontend ui;  // hears the national cup's draw
  auto g = NewGame();
  g->paths = GamePaths(World().dir.path(), career);
  g->frontend = &ui;
  return g;
}

// Every file the rest of the game starts from.
void ExpectCompleteOutput(const Game& g) {
  // The career's output directory, which NewCareer fills. The four fixed files below are checked
  // only for existence; their contents are not read.
  const auto out = g.paths.output();
  for (const char* name : {"rozpis.dux", "vyblig.dux", "pohary.dux", "evropa.dux"}) {
    EXPECT_TRUE(std::filesystem::exists(out / name)) << name;
  }
  // Leagues are indexed from 1 to pocetlig, so this loop never reads slot 0.
  for (int k = 1; k <= g.pocetlig; ++k) {
    const Tligainfo& info = g.ligy[k];
    const std::string key(info.klic.raw());
    SCOPED_TRACE(key);
    // Reading the definition back must give the same klic as the registry entry. A read that
    // throws fails the test.
    EXPECT_EQ(ReadLeagueDefinitionFile(out / (key + "info.dux")).klic, info.klic);
    // The cup and rtymy files are named by country, so leagues of one country check the same two
    // files.
    EXPECT_TRUE(std::filesystem::exists(out / (std::string(info.zeme.raw()) + "pohar.dux")));
    EXPECT_TRUE(std::filesystem::exists(out / (std::string(info.zeme.raw()) + "rtymy.dux")));
    // The league the career plays in must have no tymy file in the output; StartsInEveryLeague
    // checks its clubs in g.tymy instead.
    if (info.klic == g.aktliga.klic) {
      EXPECT_FALSE(std::filesystem::exists(out / (key + "tymy.dux")));
      continue;
    }
    // Other leagues: their clubs in their file, in registry order.
    const auto clubs = ReadClubFile(out / (key + "tymy.dux"));
    // ASSERT ends this helper before clubs is indexed past its size.
    ASSERT_EQ(static_cast<int>(clubs.size()), info.pocettymu);
    // The vector read from the file counts from 0 and the registry counts from 1, so clubs[i - 1]
    // is matched with kluby[i].
    for (int i = 1; i <= info.pocettymu; ++i) EXPECT_EQ(clubs[i - 1].kod, info.kluby[i].kod);
  }
}

// Starts one career with seed 7 in each listed league. It checks the output files, the starting
// counters, every club's squad and finances, and the fixture list.
TEST(NewCareer, StartsInEveryLeague) {
  const char* choices[][2] = {{"CZE1", "CZEHAVIR"},
                              {"CZE2", "CZEJORDA"},
                              {"SVK1", "SVKZOBOR"},
                              {"ENG1", "ENGMANAL"},
                              {"SCO1", "SCOPERTH"}};
  // Each pair is a league key and a club expected to play in that league.
  for (const auto& [league, club] : choices) {
    SCOPED_TRACE(league);
    // Each choice gets its own career directory, so files left by an earlier career cannot pass
    // the output checks of a later one.
    testing::TestDir career;
    auto g = CareerGame(career.path());
    NewCareer(*g, league, club, 7);
    ExpectCompleteOutput(*g);
    EXPECT_EQ(g->aktliga.klic, league);
    EXPECT_EQ(g->tymy[g->vastym].kod, club);
    // A new career starts at round 1, position 1 and season 1.
    EXPECT_EQ(g->kolo, 1);
    EXPECT_EQ(g->pozice, 1);
    EXPECT_EQ(g->kariera.sezona, 1);
    const int n = g->aktliga.pocettymu;
    // A positive index means the career's league was found in the registry.
    const int w = LeagueIndex(*g, g->aktliga.klic);
    ASSERT_GT(w, 0);
    std::set<int> ranks;
    for (int t = 1; t <= n; ++t) {
      const Ttym& c = g->tymy[t];
      // The registry follows the shuffled club order.
      EXPECT_EQ(g->ligy[w].kluby[t].kod, c.kod);
      // FindTeam must return t itself. This also fails if an earlier slot repeats the code.
      EXPECT_EQ(FindTeam(*g, c.kod), t);
      EXPECT_GE(PlayerCount(c), 20);
      EXPECT_EQ(c.styl, "n");
      EXPECT_GT(c.vstupne[1], 0);
      EXPECT_GT(c.travnik, 0);
      ranks.insert(c.cilporadi);
      // Each player's cena, smlouva and plat are bounded, and urovenceny must equal the uroven of
      // the career's league.
      for (int i = 1; i <= PlayerCount(c); ++i) {
        EXPECT_GE(c.hraci[i].cena, 51);
        EXPECT_GE(c.hraci[i].smlouva, 2);
        EXPECT_GT(c.hraci[i].plat, 0);
        EXPECT_EQ(c.hraci[i].urovenceny, g->aktliga.uroven);
      }
      // Every club plays once a round, against the club that lists it back.
      for (int r = 1; r <= (n - 1) * g->aktliga.opakovani; ++r) {
        const Tsouper& s = g->souperi[t][r];
        // Checked with ASSERT, so the lookup of the opponent's row below stays in range.
        ASSERT_TRUE(s.souper >= 1 && s.souper <= n);
        // The pairing must be symmetric, and the two sides must hold different misto values for
        // the same round.
        EXPECT_EQ(g->souperi[s.souper][r].souper, t);
        EXPECT_NE(g->souperi[s.souper][r].misto, s.misto);
      }
    }
    // The n cilporadi values must all differ, and the smallest must be 1.
    EXPECT_EQ(static_cast<int>(ranks.size()), n);
    EXPECT_EQ(*ranks.begin(), 1);
    // Slots 0 and n+1 lie just outside the used range 1..n and must keep an empty code, so the
    // career writes no club past its own.
    EXPECT_EQ(g->tymy[0].kod, "");
    EXPECT_EQ(g->tymy[n + 1].kod, "");
  }
}

// Two careers with the same league, club and seed 42 are built in separate directories. They must
// agree on club order, money, each club's first player price, the chosen club's slot, and the
// bytes of every output file.
TEST(NewCareer, TheSameSeedStartsTheSameCareer) {
  testing::TestDir a, b;
  auto ga = CareerGame(a.path());
  auto gb = CareerGame(b.path());
  NewCareer(*ga, "GER1", "GERISARM", 42);
  NewCareer(*gb, "GER1", "GERISARM", 42);
  for (int t = 1; t <= ga->aktliga.pocettymu; ++t) {
    EXPECT_EQ(ga->tymy[t].kod, gb->tymy[t].kod);
    EXPECT_EQ(ga->tymy[t].penize, gb->tymy[t].penize);
    EXPECT_EQ(ga->tymy[t].hraci[1].cena, gb->tymy[t].hraci[1].cena);
  }
  EXPECT_EQ(ga->vastym, gb->vastym);
  // Every file in a's output is compared with the file of the same name in b's output.
  for (const auto& entry : std::filesystem::directory_iterator(a.path() / "output")) {
    EXPECT_EQ(ReadFileBytes(entry.path()),
              ReadFileBytes(b.path() / "output" / entry.path().filename()))
        << entry.path().filename();
  }
}

// Both values of the flag are tried, so a default that happens to match one of them cannot pass
// alone.
TEST(NewCareer, KeepsTheChosenSettings) {
  for (const bool realistic : {false, true}) {
    testing::TestDir dir;
    auto g = CareerGame(dir.path());
    // The designated initializer leaves every other CareerSettings field at its default.
    NewCareer(*g, "GER1", "GERISARM", 42, CareerSettings{.realisticke_vysledky = realistic});
    EXPECT_EQ(g->nastaveni.realisticke_vysledky, realistic);
  }
}

// Each bad choice must throw NewCareerError with exactly the listed message and leave both the
// game and the career directory as they were. The cases cover an unknown league, a club of another
// league, an unknown club and a path-like league key.
TEST(NewCareer, ABadChoiceChangesNothing) {
  struct Case {
    const char* league;
    const char* club;
    const char* message;
  };
  const Case cases[] = {
      {"XYZ1", "CZEHAVIR", "Liga \"XYZ1\" neexistuje."},
      {"CZE1", "ENGMANAL",
       "Klub Manchester Albion nehraje v lize 1. česká liga, ale v lize Anglická první liga."},
      {"CZE1", "NIKDO", "Klub \"NIKDO\" neexistuje."},
      {"..", "CZEHAVIR", "Liga \"..\" neexistuje."},
  };
  // All cases share one career directory. It is seeded with a marker file, so any clearing of the
  // output directory would show.
  testing::TestDir career;
  std::filesystem::create_directories(career.path() / "output");
  std::ofstream(career.path() / "output" / "stary.dux") << "x";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.league);
    auto g = CareerGame(career.path());
    try {
      NewCareer(*g, c.league, c.club, 1);
      // Reached only when NewCareer returned without throwing.
      ADD_FAILURE() << "no error";
    } catch (const NewCareerError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_TRUE(std::filesystem::exists(career.path() / "output" / "stary.dux"));
    // After the refusal the game must show no loaded leagues and no chosen club.
    EXPECT_EQ(g->pocetlig, 0);
    EXPECT_EQ(g->vastym, 0);
  }
}

// A copy of the generated world with one file replaced or removed.
class DamagedWorld : public ::testing::Test {
 protected:
  // The whole generated world is copied into this fixture's own directory. Each test damages only
  // its copy and leaves the shared World intact for the other tests.
  void SetUp() override {
    std::filesystem::copy(World().dir.path(), world.path(),
                          std::filesystem::copy_options::recursive);
  }
  // Starting a CZE1 career must throw FileError before the output directory is even created, and
  // with no league loaded. Several tests damage another country's file (the ENG cup, the BRA
  // names), so the refusal covers the whole world, not only the chosen league.
  void ExpectRefusedBeforeWriting() {
    auto g = NewGame();
    g->paths = GamePaths(world.path(), career.path());
    EXPECT_THROW(NewCareer(*g, "CZE1", "CZEHAVIR", 1), FileError);
    EXPECT_FALSE(std::filesystem::exists(career.path() / "output"));
    EXPECT_EQ(g->pocetlig, 0);
  }
  testing::TestDir world;
  testing::TestDir career;
};

TEST_F(DamagedWorld, AMissingFixturePattern) {
  std::filesystem::remove(world.path() / "data" / "los16.dux");
  ExpectRefusedBeforeWriting();
}

TEST_F(DamagedWorld, ACupThatDoesNotFillItsSecondRound) {
  CupDefinition cup = ReadCupDefinition(world.path() / "ligy" / "ENGpohar.dux");
  // Two fewer second-round entrants break the sum of half the first round plus the second round
  // equalling 32, which CountryFilesServeTheNationalCup requires.
  cup.round2.clubs -= 2;
  WriteCupDefinition(world.path() / "ligy" / "ENGpohar.dux", cup);
  ExpectRefusedBeforeWriting();
}

TEST_F(DamagedWorld, StadiumLimitsShortOfTheBestCoefficients) {
  // The file is rewritten with only a few values, far fewer than the 20 the intact file holds.
  std::ofstream(world.path() / "data" / "stlimity.dux", std::ios::trunc) << ".\n19\n3000\n5000\n";
  ExpectRefusedBeforeWriting();
}

TEST_F(DamagedWorld, AClubCountryWithoutNames) {
  std::filesystem::remove(world.path() / "jmena" / "BRAjmena.dux");
  ExpectRefusedBeforeWriting();
}

TEST_F(DamagedWorld, TooFewNeutralVenues) {
  // Only two venues are written, while the intact file holds at least four.
  WriteNeutralVenues(world.path() / "data" / "stadiony.dux",
                     {{"Stadion", 60000}, {"Stadion 2", 20000}});
  ExpectRefusedBeforeWriting();
}

TEST_F(DamagedWorld, ANationalSquadThePoolsCannotFill) {
  // A formation file is built by hand: a header, a leading 0, then 25 post codes. Slots 0-3 take
  // post 1 and the other 21 cycle through posts 3, 4 and 2, seven each. That gives four of post 1
  // against the limit of 3 in NationalTeamFilesAgree, and seven of post 4 against its limit of 5.
  ValueWriter out;
  out.WriteHeader();
  out.WriteNumber(0);
  for (int i = 0; i < 25; ++i) out.WriteNumber(i < 4 ? 1 : 2 + i % 3);
  WriteFileAtomic(world.path() / "data" / "repsest.dux", out.bytes());
  ExpectRefusedBeforeWriting();
}

}  // namespace
}  // namespace dux
