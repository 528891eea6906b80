// The countries' characters under the realistic results: the file, the moves a country's figures
// give its matches, which matches take them, and the late push of a level cup tie.
#include "engine/match_character.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/match_setup.h"
#include "engine/simulation.h"
#include "engine_fixture.h"
#include "model/file_error.h"

namespace dux {
namespace {

using testing::EngineTest;
using testing::MakeClub;

// A character file of the given countries, each a code and six numbers (goals, home wins,
// yellows, then the plain set's, in thousandths, hundredths of a percent, thousandths).
void WriteCharacters(const std::filesystem::path& file,
                     const std::vector<std::pair<std::string, std::array<int, 6>>>& countries) {
  ValueWriter w;
  w.WriteText(".");
  w.WriteNumber(static_cast<int64_t>(countries.size()));
  for (const auto& [code, n] : countries) {
    w.WriteText(code);
    for (int v : n) w.WriteNumber(v);
  }
  std::filesystem::create_directories(file.parent_path());
  WriteFileAtomic(file, w.bytes());
}

class MatchCharacterTest : public EngineTest {
 protected:
  MatchCharacterTest() {
    WriteCharacters(g->paths.data(kCharacterFile), {{"GER", {3180, 0, 0, 2800, 4500, 2100}},
                                                    {"ESP", {2600, 0, 2380, 2800, 4500, 2100}},
                                                    {"CZE", {0, 4300, 1900, 2800, 4500, 2100}}});
    g->nastaveni.realisticke_vysledky = true;
  }

  void Clubs(const char* home_country, const char* home_league, const char* away_league) {
    Ttym home = Valued(MakeClub("HOME", testing::kEleven, 30));
    Ttym away = Valued(MakeClub("AWAY", testing::kEleven, 30));
    home.zeme = home_country;
    away.zeme = home_country;
    SetClubs(home, away);
    g->aktzapas.strana[1].liga = home_league;
    g->aktzapas.strana[2].liga = away_league;
    g->engine.domaci = true;
  }
};

TEST_F(MatchCharacterTest, TheFileGivesEachCountryItsFiguresAndRefusesBadOnes) {
  const auto ger = FindCountryCharacter(*g, Text<3>("GER"));
  ASSERT_TRUE(ger.has_value());
  EXPECT_DOUBLE_EQ(ger->goals, 3.18);
  EXPECT_DOUBLE_EQ(ger->home_wins, 0);
  EXPECT_DOUBLE_EQ(ger->plain_home_wins, 45);
  EXPECT_FALSE(FindCountryCharacter(*g, Text<3>("FRA")).has_value());

  const struct {
    const char* why;
    std::string code;
    std::array<int, 6> n;
  } bad[] = {
      {"goals out of range", "GER", {9000, 0, 0, 2800, 4500, 2100}},
      {"home wins out of range", "GER", {0, 9000, 0, 2800, 4500, 2100}},
      {"a real figure without the plain one", "GER", {3000, 0, 0, 0, 4500, 2100}},
      {"not a country code", "G1R", {3000, 0, 0, 2800, 4500, 2100}},
  };
  for (const auto& b : bad) {
    const auto file = dir.path() / "bad" / kCharacterFile;
    WriteCharacters(file, {{b.code, b.n}});
    EXPECT_THROW(ReadCountryCharacters(file), FileError) << b.why;
  }
}

TEST_F(MatchCharacterTest, ACountrysFiguresMoveAttacksAndFoulsTowardThem) {
  CountryCharacter none;
  EXPECT_TRUE(CharacterOf(none).plain());

  // More goals: both sides attack more, by the same share.
  const MatchCharacter ger = CharacterOf(*FindCountryCharacter(*g, Text<3>("GER")));
  EXPECT_GT(ger.attack_scale[1], 1.1);
  EXPECT_DOUBLE_EQ(ger.attack_scale[1], ger.attack_scale[2]);
  EXPECT_EQ(ger.incident_shift[1], 0);
  // Fewer goals and more cards.
  const MatchCharacter esp = CharacterOf(*FindCountryCharacter(*g, Text<3>("ESP")));
  EXPECT_LT(esp.attack_scale[1], 0.95);
  EXPECT_GT(esp.incident_shift[1], 0.5);
  EXPECT_LE(esp.incident_shift[1], 1);
  // Fewer home wins: the home side attacks less and the away side more; fewer cards.
  const MatchCharacter cze = CharacterOf(*FindCountryCharacter(*g, Text<3>("CZE")));
  EXPECT_LT(cze.attack_scale[1], 1);
  EXPECT_GT(cze.attack_scale[2], 1);
  EXPECT_NEAR(cze.attack_scale[1] + cze.attack_scale[2], 2, 1e-9);
  EXPECT_LT(cze.incident_shift[1], 0);
  // A gap beyond what a foul more can give stops at a foul more in every match.
  CountryCharacter wild = *FindCountryCharacter(*g, Text<3>("ESP"));
  wild.yellows = 3.9;
  EXPECT_EQ(CharacterOf(wild).incident_shift[2], 1);
}

TEST_F(MatchCharacterTest, LeagueAndCupMatchesTakeTheHomeCountrysCharacterOthersThePlainSet) {
  const struct {
    const char* tyden;
    const char* country;
    bool realistic;
    bool plain;
  } cases[] = {
      {"l", "GER", true, false}, {"*", "GER", true, false}, {"n", "GER", true, false},
      {"l", "GER", false, true}, {"n", "GER", false, true}, {"l", "FRA", true, true},
      {"p", "GER", true, true},  {"s", "GER", true, true},  {"o", "GER", true, true},
      {"c", "GER", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tyden) + " " + c.country + (c.realistic ? " realistic" : ""));
    Clubs(c.country, "GER1", "GER1");
    g->tyden = c.tyden;
    g->nastaveni.realisticke_vysledky = c.realistic;
    MatchCharacter m = CharacterOfMatch(*g);
    // A national cup tie's late push belongs to the cup, not to the country.
    if (std::string(c.tyden) == "n" && c.realistic) {
      EXPECT_GT(m.late_push, 0);
      m.late_push = 0;
    }
    EXPECT_EQ(m.plain(), c.plain);
  }
}

TEST_F(MatchCharacterTest, ACupTieFavoursTheDivisionAboveAndASecondLegTheSideBehind) {
  g->tyden = "n";
  for (const auto& [home, away, lower] :
       {std::tuple{"CZE2", "CZE1", 1}, std::tuple{"CZErtymy", "CZE2", 1},
        std::tuple{"CZE1", "CZE2", 2}}) {
    SCOPED_TRACE(std::string(home) + " v " + away);
    Clubs("FRA", home, away);
    const MatchCharacter m = CharacterOfMatch(*g);
    EXPECT_LT(m.attack_scale[lower], 1);
    EXPECT_GT(m.attack_scale[3 - lower], 1);
  }
  Clubs("FRA", "CZE1", "CZE1");
  EXPECT_EQ(CharacterOfMatch(*g).attack_scale[1], 1);

  // The first leg's home side is team 2 now; the margin counts up to three goals.
  g->tyden = "c";
  Clubs("FRA", "evropa", "evropa");
  g->engine.druhzapasu = "n";
  const struct {
    const char* first_leg;
    int behind;  // 0 level
  } legs[] = {{"4:0", 1}, {"2:1", 1}, {"1:1", 0}, {"0:3", 2}};
  double two_goals = 0;
  for (const auto& leg : legs) {
    SCOPED_TRACE(leg.first_leg);
    g->engine.prvnizapas = leg.first_leg;
    const MatchCharacter m = CharacterOfMatch(*g);
    if (leg.behind == 0) {
      EXPECT_TRUE(m.plain());
      continue;
    }
    EXPECT_GT(m.attack_scale[leg.behind], 1);
    EXPECT_LT(m.attack_scale[3 - leg.behind], 1);
    if (std::string(leg.first_leg) == "4:0") two_goals = m.attack_scale[1];
    if (std::string(leg.first_leg) == "0:3") EXPECT_DOUBLE_EQ(m.attack_scale[2], two_goals);
  }
  // A first leg is played as it comes.
  g->engine.druhzapasu.clear();
  g->engine.prvnizapas = "3:0";
  EXPECT_TRUE(CharacterOfMatch(*g).plain());
}

// The late push's attacks follow the side's own and play only while the score is level; a match
// without a push never has an entry beyond its attack minutes.
TEST_F(MatchCharacterTest, ALevelCupTiesLatePushPlaysOnlyWhileLevel) {
  for (const char* tyden : {"n", "l"}) {
    SCOPED_TRACE(tyden);
    // Two clubs of one division: one push more than a tie between divisions.
    const int push = std::string(tyden) == "n" ? 2 : 0;
    int pushes = 0;
    for (int match = 0; match < 20; ++match) {
      g->tyden = tyden;
      Clubs("FRA", "CZE1", "CZE1");
      PrepareMatch(*g);
      const EngineState& e = g->engine;
      for (int t = 1; t <= 2; ++t) {
        int entries = 0;
        for (int k = 1; k <= kMaxAttacks; ++k) entries += e.utoky[t][k] != 0;
        // Minutes 76..90 may have no room left (the entries keep two minutes apart).
        EXPECT_GE(entries, e.sance[t]);
        EXPECT_LE(entries, std::max(e.sance[t], std::min(e.sance[t] + push, kQuickMatchAttacks)));
        for (int k = e.sance[t] + 1; k <= entries; ++k) {
          ++pushes;
          EXPECT_GE(e.utoky[t][k], 76);
          EXPECT_LE(e.utoky[t][k], 90);
          g->aktzapas.strana[1].goly = 1;
          g->aktzapas.strana[2].goly = 1;
          EXPECT_TRUE(AttackPlays(*g, t, k));
          g->aktzapas.strana[t].goly = 2;
          EXPECT_FALSE(AttackPlays(*g, t, k));
          EXPECT_TRUE(AttackPlays(*g, t, e.sance[t]));
        }
      }
    }
    if (push == 0) EXPECT_EQ(pushes, 0);
    if (push > 0) EXPECT_GT(pushes, 10);
  }
}

}  // namespace
}  // namespace dux
