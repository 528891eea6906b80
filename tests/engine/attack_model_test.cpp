// The attack model: formation grids, set-piece takers, the grid searches, who can be spared,
// scorers, and attacks of sides that leave parts of the grid empty.
#include "engine/attack_model.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/match_setup.h"
#include "engine/simulation.h"
#include "engine_fixture.h"

namespace dux::testing {
namespace {

class AttackModelTest : public EngineTest {
 protected:
  void SetUp() override { WritePhraseFile(g->paths.data("komentar.dux"), AllKeysPhrases()); }

  // The formation of team 1 as "slot@row,column" in slot order of the cells, for one squad.
  std::string Layout(std::string_view posts) {
    SetClubs(Valued(MakeClub("DOM", posts)), Valued(MakeClub("HOS", kEleven)));
    BuildFormationGrid(*g);
    std::string out;
    for (int c = 0; c < kGridColumns; ++c) {
      for (int r = 0; r < kGridRows; ++r) {
        const int s = g->engine.rozestaveni[1].at(r, c);
        if (s == 0) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(s) + "@" + std::to_string(r) + "," + std::to_string(c);
      }
    }
    return out;
  }
};

TEST_F(AttackModelTest, FormationPlacesEachLineByItsSize) {
  EXPECT_EQ(Layout("BOOOOZZZZUU"), "10@3,1 11@5,1 6@1,3 7@3,3 8@5,3 9@7,3 2@1,5 3@3,5 4@5,5 5@7,5");
  EXPECT_EQ(Layout("BOOOZZZZZUU"), "10@3,1 11@5,1 5@1,3 6@3,3 7@4,3 8@5,3 9@7,3 2@3,5 3@4,5 4@5,5");
  // Six defenders are not placed at all.
  EXPECT_EQ(Layout("BOOOOOOZZUU"), "10@3,1 11@5,1 8@3,3 9@5,3");
  // Goalkeepers never stand on the grid.
  EXPECT_EQ(Layout("BBBBBBBBBBB"), "");
}

TEST_F(AttackModelTest, LoneStrikerGetsAMidfielderBesideHim) {
  for (int seed = 0; seed < 20; ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    SetClubs(Valued(MakeClub("DOM", "BOOOOOOZZZU")), Valued(MakeClub("HOS", kEleven)));
    BuildFormationGrid(*g);
    const Tmrizka& grid = g->engine.rozestaveni[1];
    int forwards = 0;
    for (int r = 0; r < kGridRows; ++r) forwards += grid.at(r, 1) != 0;
    EXPECT_EQ(forwards, 2);
    EXPECT_EQ(grid.at(3, 1) == 11 || grid.at(5, 1) == 11, true);
    // The squad itself is untouched, and no midfielder may leave while the layout needs him.
    for (int i = 8; i <= 10; ++i) {
      EXPECT_EQ(g->zapastymy[1].hraci[i].post, "Z");
      EXPECT_FALSE(CanBeSpared(*g, 1, i));
    }
  }
}

TEST_F(AttackModelTest, CanBeSparedKeepsEveryLineAlive) {
  struct Case {
    const char* posts;
    int slot;
    bool spare;
  };
  const Case cases[] = {
      {"BOOOOZZZZUU", 2, true},   {"BOOZZZZZZUU", 2, false}, {"BOOOOZZUUUU", 6, false},
      {"BOOOOZZZZZU", 11, false}, {"BOOOZZZZZZU", 6, true},  {"BOOOOZZZUUU", 6, true},
      {"BOOOOZZZUUU", 9, true},   {"BOOOOOZZUUU", 9, true},  {"BOOOOOOZZUU", 10, false},
      {"BOOOOZZZZUU", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.posts) + " slot " + std::to_string(c.slot));
    SetClubs(Valued(MakeClub("DOM", c.posts)), Valued(MakeClub("HOS", kEleven)));
    EXPECT_EQ(CanBeSpared(*g, 1, c.slot), c.spare);
  }
  // A player sent off no longer counts for his line.
  SetClubs(Valued(MakeClub("DOM", "BOOOZZZZUUU")), Valued(MakeClub("HOS", kEleven)));
  EXPECT_TRUE(CanBeSpared(*g, 1, 2));
  g->zapastymy[1].hraci[3].vyloucen = 1;
  EXPECT_FALSE(CanBeSpared(*g, 1, 2));
}

TEST_F(AttackModelTest, FindTeammatesHonoursRadiusAndLetters) {
  SetClubs(Valued(MakeClub("DOM", "BOOOOZZZZUU")), Valued(MakeClub("HOS", kEleven)));
  BuildFormationGrid(*g);
  ResetWorkingGrid(*g);
  auto found = [&](int radius, int row, const char* letters, int column) {
    FindTeammates(*g, 1, radius, row, letters, column);
    std::string out;
    for (int k = 1; k <= g->engine.pocetkandidatu; ++k) {
      out += std::to_string(g->engine.kandidati[k].row) +
             std::to_string(g->engine.kandidati[k].column) + " ";
    }
    return out;
  };
  // From the defender at (3,5): forward passes reach the midfield only.
  EXPECT_EQ(found(2, 3, "s", 5), "13 33 53 ");
  // Along the column only.
  EXPECT_EQ(found(8, 3, "y", 5), "15 55 75 ");
  // Same column or forward, within one.
  EXPECT_EQ(found(2, 3, "x", 3), "13 31 51 53 ");
  EXPECT_EQ(found(1, 4, "", 1), "31 51 ");
}

TEST_F(AttackModelTest, SetPieceTakersAreTheBestOfTheirLines) {
  Ttym home = Valued(MakeClub("DOM", "BOOOOZZZZUU"));
  home.hraci[3].schopnost2 = 40;  // best defender
  home.hraci[7].schopnost1 = 45;  // best midfielder by the tenth of the first skill
  home.hraci[11].schopnost2 = 31;
  Ttym away = Valued(MakeClub("HOS", "BOOOOZZZZUU"));
  away.kopacrohu = 5;
  away.kopacvolnych = 6;
  away.kopacpenalt = 10;
  SetClubs(home, away);
  MakeUserClub(g->zapastymy[2]);
  ChooseSetPieceTakers(*g);
  EXPECT_EQ(g->zapastymy[1].kopacrohu, 3);
  EXPECT_EQ(g->zapastymy[1].kopacvolnych, 7);
  EXPECT_EQ(g->zapastymy[1].kopacpenalt, 11);
  // The user's own choice stands.
  EXPECT_EQ(g->zapastymy[2].kopacrohu, 5);
  EXPECT_EQ(g->zapastymy[2].kopacpenalt, 10);
  // A line without anyone available leaves no taker.
  g->zapastymy[1].hraci[10].vyloucen = 1;
  g->zapastymy[1].hraci[11].zraneni = 2;
  ChooseSetPieceTakers(*g);
  EXPECT_EQ(g->zapastymy[1].kopacpenalt, 0);
}

TEST_F(AttackModelTest, ScorerComesFromTheGridOrFallsBackToWhoeverPlays) {
  struct Case {
    const char* posts;
    std::string allowed;  // positions a scorer may have
  };
  const Case cases[] = {
      {"BOOOOZZZZUU", "OZU"}, {"BOOOOOOZZUU", "ZU"}, {"BBBBBBBBBBB", "B"}, {"B", "B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.posts);
    SetClubs(Valued(MakeClub("DOM", c.posts)), Valued(MakeClub("HOS", kEleven)));
    BuildFormationGrid(*g);
    for (int n = 0; n < 200; ++n) {
      const int s = ChooseScorer(*g, 1);
      ASSERT_GE(s, 1);
      EXPECT_NE(c.allowed.find(g->zapastymy[1].hraci[s].post.str()), std::string::npos);
    }
  }
  SetClubs(Valued(MakeClub("DOM", "")), Valued(MakeClub("HOS", kEleven)));
  BuildFormationGrid(*g);
  EXPECT_EQ(ChooseScorer(*g, 1), 0);
}

TEST_F(AttackModelTest, SideWithNobodyOnTheGridHasNoAttack) {
  SetClubs(Valued(MakeClub("DOM", "BBBBBBBBBBB")), Valued(MakeClub("HOS", kEleven)));
  g->engine.rezim = 1;
  PrepareMatch(*g);
  ResetWorkingGrid(*g);
  PlayAttack(*g, 1);
  EXPECT_TRUE(frontend.recorded_match().lines.empty());
  EXPECT_EQ(g->aktzapas.sestavy[1].strely, 0);
}

// Whole attacks of sides that leave parts of the grid empty: every line names a player who
// exists, and every attack ends.
TEST_F(AttackModelTest, AttacksOfThinSidesNameRealPlayersAndEnd) {
  const char* squads[] = {"BOOOOZZZZUU", "BOOOZZZZZZU", "BOOOOOOZZZZ", "BUUUUUUUUUU", "BO", "BOZU"};
  for (const char* posts : squads) {
    for (int seed = 0; seed < 40; ++seed) {
      SCOPED_TRACE(std::string(posts) + " seed " + std::to_string(seed));
      g->random.Seed(static_cast<uint64_t>(seed));
      SetClubs(Valued(MakeClub("DOM", posts)), Valued(MakeClub("HOS", posts)));
      g->engine.rezim = 1;
      frontend.recorded_match().Clear();
      PrepareMatch(*g);
      for (int n = 0; n < 10; ++n) {
        ResetWorkingGrid(*g);
        PlayAttack(*g, 1 + n % 2);
        g->engine.golpadl = false;
      }
      for (const auto& line : frontend.recorded_match().lines) {
        const std::string key = line.text.substr(0, line.text.find('['));
        const bool named = key == "kmici1" || key == "kmici" || key == "primak" || key == "umice" ||
                           key == "chyta" || key == "naroh" || key == "roh" || key == "rohbran" ||
                           key == "rohobr" || key == "rohutok" || key == "micbere" ||
                           key == "ufaul" || key == "ofaul" || key == "ofaulsam" ||
                           key == "penkop1" || key == "zraneni";
        if (named) {
          EXPECT_EQ(line.text.find("[|"), std::string::npos) << line.text;
        }
      }
      for (int t = 1; t <= 2; ++t) {
        EXPECT_LE(g->aktzapas.sestavy[t].nabranu, g->aktzapas.sestavy[t].strely);
        for (int k = 1; k <= std::min<int>(g->aktzapas.strana[t].goly, 10); ++k) {
          EXPECT_FALSE(g->aktzapas.strana[t].strelci[k].empty());
        }
      }
    }
  }
}

// A defender's foul in the attacking third is a penalty one time in fifteen; further out it is
// always a free kick, taken by the free-kick taker.
TEST_F(AttackModelTest, DefendersFoulNearGoalMayBePenaltyElsewhereFreeKick) {
  SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
  PrepareMatch(*g);
  g->engine.rezim = 1;
  for (int column : {1, 5}) {
    int penalties = 0, free_kicks = 0;
    for (int n = 0; n < 20000; ++n) {
      for (int t = 1; t <= 2; ++t) {
        for (int i = 1; i <= 16; ++i) {
          g->zapastymy[t].hraci[i].zlutakarta = 0;
          g->zapastymy[t].hraci[i].vyloucen = 0;
          g->zapastymy[t].hraci[i].zraneni = 0;
        }
        g->engine.cervenatym[t] = false;
        g->engine.zranenytym[t] = false;
        g->aktzapas.strana[t].goly = 0;
      }
      BuildFormationGrid(*g);
      ResetWorkingGrid(*g);
      g->engine.volnykop = false;
      const Tzona zone{4, column};
      g->engine.hriste[1].at(4, column) = 10;
      g->engine.hriste[2].at(4, 6 - column) = 3;
      frontend.recorded_match().Clear();
      Duel(*g, 1, zone, 0, kPass, 0);
      for (const auto& line : frontend.recorded_match().lines) {
        if (line.text.rfind("penalta", 0) == 0) ++penalties;
      }
      if (g->engine.volnykop) {
        ++free_kicks;
        const int taker = g->zapastymy[1].kopacvolnych;
        EXPECT_EQ(g->engine.hriste[1].at(4, column), taker);
      }
    }
    SCOPED_TRACE(column);
    EXPECT_GT(free_kicks, 0);
    if (column == 5) {
      EXPECT_EQ(penalties, 0);
    }
    if (column == 1) {
      EXPECT_GT(penalties, 0);
      EXPECT_LT(penalties * 5, free_kicks);
    }
  }
}

// After a free kick is awarded, the taker's line comes next (cards and injuries may come first).
TEST_F(AttackModelTest, FreeKickIsTakenOnTheNextStep) {
  int free_kicks = 0;
  for (int seed = 0; seed < 300; ++seed) {
    g->random.Seed(static_cast<uint64_t>(seed));
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    g->engine.rezim = 1;
    frontend.recorded_match().Clear();
    PrepareMatch(*g);
    for (int n = 0; n < 10; ++n) {
      ResetWorkingGrid(*g);
      PlayAttack(*g, 1 + n % 2);
      g->engine.golpadl = false;
    }
    const auto& lines = frontend.recorded_match().lines;
    auto key = [&](size_t i) { return lines[i].text.substr(0, lines[i].text.find('[')); };
    for (size_t i = 0; i < lines.size(); ++i) {
      if (key(i) != "ofaul") continue;
      size_t j = i + 1;
      while (j < lines.size() && (key(j) == "zluta" || key(j) == "2zluta" || key(j) == "cervena" ||
                                  key(j) == "zraneni")) {
        ++j;
      }
      ASSERT_LT(j, lines.size());
      EXPECT_TRUE(key(j) == "primak" || key(j) == "penalta") << key(j);
      free_kicks += key(j) == "primak";
    }
  }
  EXPECT_GT(free_kicks, 0);
}

}  // namespace
}  // namespace dux::testing
