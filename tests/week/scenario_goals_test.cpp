// A scenario's goals: each kind's test, the messages, groups, completion with and without going
// on, failure at a goal's last season, and the list of completed scenarios.
#include "week/scenario_goals.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/scenario_file.h"
#include "model/week_code.h"
#include "support/league_fixture.h"
#include "week/week.h"

namespace dux {
namespace {

// Builds one scenario goal; od and az are the first and last season in which it counts, and a
// nonzero skupina puts it in a group whose members are reported together. The tests show a goal is
// not tested before season od, and that it fails at the end of season az if it is still open.
Tcil Goal(std::string druh, std::string relace, std::string hodnota, std::string nazev, int od = 1,
          int az = 3, int skupina = 0) {
  Tcil c;
  c.druh = druh;
  c.relace = relace;
  c.hodnota = hodnota;
  c.nazev = nazev;
  c.odsezony = static_cast<int8_t>(od);
  c.dosezony = static_cast<int8_t>(az);
  c.skupina = static_cast<int8_t>(skupina);
  return c;
}

// Fixture around one league game; Play installs an active scenario, and Captions lists the
// captions of every dialog the fixture's UI has recorded so far, in order.
class ScenarioGoals : public ::testing::Test {
 protected:
  void Play(std::vector<Tcil> goals, bool pokracovat = true) {
    Tscenar& s = g.scenar;
    // Resetting the whole scenario first clears the splnen flags of earlier goals, which matters
    // when one test calls Play several times.
    s = Tscenar{};
    s.aktivni = true;
    s.pokracovat = pokracovat;
    s.nazev = "Záchrana";
    s.klic = "zachrana";
    s.pocetcilu = static_cast<int8_t>(goals.size());
    // Goals are stored from slot 1 onward, and pocetcilu gives their count.
    for (size_t i = 0; i < goals.size(); ++i) s.cile[static_cast<int>(i) + 1] = goals[i];
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const auto& d : f.ui.dialogs()) out.push_back(d.caption);
    return out;
  }
  Ttym& club() { return g.tymy[g.vastym]; }

  // f is declared before g so that g's initializer reads an already built fixture; swapping the
  // two members would dereference an unset pointer.
  testing::LeagueFixture f;
  Game& g = *f.g;
};

TEST_F(ScenarioGoals, EachKindIsReachedOnlyWhenAndWhereItsTestHolds) {
  struct Case {
    const char* name;
    Tcil goal;
    std::function<void(Game&)> set;
    bool reached;
  };
  // Puts the league past its last round: kolo becomes (teams − 1) × repeats + 1, so 16 teams
  // meeting twice gives 31 after 30 rounds.
  const auto league_over = [](Game& g) {
    g.tyden = "l";
    g.kolo = static_cast<int8_t>((g.aktliga.pocettymu - 1) * g.aktliga.opakovani + 1);
  };
  const Case cases[] = {
      {"money enough", Goal("penize", ">=", "5000000", "Peníze"), [](Game&) {}, true},
      {"money short", Goal("penize", ">=", "5000001", "Peníze"), [](Game&) {}, false},
      {"capacity", Goal("kapacita", ">=", "20000", "Stadion"),
       [](Game& g) { g.tymy[g.vastym].kapacita = 20000; }, true},
      {"own player", Goal("hrac", "mit", "", "Hvězda"), [](Game& g) {},
       true},  // hodnota set below to the club's first player
      {"a player only borrowed", Goal("hrac", "mit", "", "Hvězda"),
       [](Game& g) {
         // A negative cena with no contract makes the first player borrowed, and the case expects
         // such a player not to count as owned.
         g.tymy[g.vastym].hraci[1].cena = -1;
         g.tymy[g.vastym].hraci[1].smlouva = 0;
       },
       false},
      {"player gone", Goal("hrac", "nemit", "Nikdo,Neznámý", "Pryč"), [](Game&) {}, true},
      {"third place after the last round", Goal("liga1", ">=", "3", "Medaile"),
       [&](Game& g) {
         league_over(g);
         g.tymy[g.vastym].poradi = 3;
       },
       true},
      {"fourth place after the last round", Goal("liga1", ">=", "3", "Medaile"),
       [&](Game& g) {
         league_over(g);
         g.tymy[g.vastym].poradi = 4;
       },
       false},
      {"third place with rounds to play", Goal("liga1", ">=", "3", "Medaile"),
       [](Game& g) {
         // First place does not count while rounds remain to be played, because kolo is left at
         // the fixture's value.
         g.tyden = "l";
         g.tymy[g.vastym].poradi = 1;
       },
       false},
      {"a top-league goal in a second league", Goal("liga1", "<=", "10", "Záchrana"),
       [&](Game& g) {
         league_over(g);
         // A league with a higher league above it is a second league, so a liga1 goal fails there
         // even at 12th place, while a liga2 goal with "=" needs the exact place.
         g.aktliga.vyssi = "CZE1";
         g.tymy[g.vastym].poradi = 12;
       },
       false},
      {"second league, place exact", Goal("liga2", "=", "1", "Postup"),
       [&](Game& g) {
         league_over(g);
         g.aktliga.vyssi = "CZE1";
         g.tymy[g.vastym].poradi = 1;
       },
       true},
      {"cup stage in a cup week", Goal("np", "", "Finále", "Finále poháru"),
       [](Game& g) {
         // A cup goal is matched against the current season's cup stage only in a cup week ("n");
         // the next case shows the same stage failing in a league week.
         g.tyden = "n";
         g.kariera.rocniky[1].fazenp = "Finále";
       },
       true},
      {"cup stage outside a cup week", Goal("np", "", "Finále", "Finále poháru"),
       [](Game& g) {
         g.tyden = "l";
         g.kariera.rocniky[1].fazenp = "Finále";
       },
       false},
      {"a club key at a season's first week", Goal("prestup", "klub", "K1", "Věrnost"),
       [](Game& g) { g.pozice = 1; }, true},
      {"a club key later in the season", Goal("prestup", "klub", "K1", "Věrnost"),
       [](Game& g) { g.pozice = 5; }, false},
      {"national players", Goal("repre", ">=", "2", "Reprezentanti"),
       [](Game& g) {
         // The two flagged players meet the ">= 2" count only with narodnivyber set.
         g.week.narodnivyber = 1;
         g.tymy[g.vastym].hraci[2].reprezentace = 1;
         g.tymy[g.vastym].hraci[5].reprezentace = 1;
       },
       true},
      {"an unknown kind", Goal("pohar", ">=", "1", "Cokoli"), [](Game&) {}, false},
  };
  // Each case gets a fresh fixture, so a change made by one case cannot leak into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::LeagueFixture fresh;
    Game& h = *fresh.g;
    Tcil goal = c.goal;
    // Player names are known only once the fixture is built, so the "own player" goal takes the
    // club's first player's name here.
    if (goal.druh.raw() == "hrac" && goal.relace.raw() == "mit")
      goal.hodnota = h.tymy[h.vastym].hraci[1].jmeno;
    h.scenar.aktivni = true;
    h.scenar.pokracovat = true;
    h.scenar.pocetcilu = 2;  // a second goal that stays open keeps the scenario running
    h.scenar.cile[1] = goal;
    h.scenar.cile[2] = Goal("penize", ">=", "999999999", "Nikdy");
    c.set(h);
    TestGoals(h);
    // Only the goal under test is checked; the second goal stays open by design.
    EXPECT_EQ(h.scenar.cile[1].splnen, c.reached);
  }
}

// The first group goal is reached at once and reported as a partial goal. When the stadium reaches
// 30000, the second goal brings another partial message followed by the message for the whole
// group.
TEST_F(ScenarioGoals, AGroupIsReportedPartByPartAndWholeAtItsLastPart) {
  Play({Goal("penize", ">=", "1", "Peníze", 1, 3, 1),
        Goal("kapacita", ">=", "30000", "Stadion", 1, 3, 1),
        Goal("kapacita", ">=", "99999", "Nikdy")});
  TestGoals(g);
  EXPECT_EQ(Captions(), std::vector<std::string>{"Splnění dílčího cíle"});
  club().kapacita = 30000;
  TestGoals(g);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Splnění dílčího cíle", "Splnění dílčího cíle",
                                                  "Splnění skupiny cílů"}));
  // Reached goals are not reported twice.
  TestGoals(g);
  // Three captions in all means that the third pass added none.
  EXPECT_EQ(Captions().size(), 3u);
}

// The goal belongs to season 2 while the game is in season 1, so TestGoals skips it, whereas
// TestStadiumGoals tests it whatever the season.
TEST_F(ScenarioGoals, AGoalOfALaterSeasonWaitsButTheStadiumWindowTestsItAtOnce) {
  Play({Goal("penize", ">=", "1", "Peníze", 2, 3), Goal("kapacita", ">=", "99999", "Nikdy")});
  TestGoals(g);
  EXPECT_FALSE(g.scenar.cile[1].splnen);
  TestStadiumGoals(g);
  EXPECT_TRUE(g.scenar.cile[1].splnen);
}

TEST_F(ScenarioGoals, APlayerSoldLosesHisGoalWithAMessage) {
  Play({Goal("hrac", "mit", club().hraci[3].jmeno.str(), "Kapitán"),
        Goal("kapacita", ">=", "99999", "Nikdy")});
  TestGoals(g);
  ASSERT_TRUE(g.scenar.cile[1].splnen);
  // Renaming the player makes him vanish from the club, which takes the goal back and shows the
  // "Zneplatnění cíle" message.
  club().hraci[3].jmeno = "Jiný,Hráč";
  TestGoals(g);
  EXPECT_FALSE(g.scenar.cile[1].splnen);
  EXPECT_EQ(Captions().back(), "Zneplatnění cíle");
}

// With pokracovat set, completion deactivates the scenario and the career goes on. Without it, the
// scenario stays active, scenario_over is set, and Continue then reports kScenarioOver.
TEST_F(ScenarioGoals, CompletionGoesOnOrEndsTheCareerAndIsRememberedOnce) {
  Play({Goal("penize", ">=", "1", "Peníze")}, /*pokracovat=*/true);
  TestGoals(g);
  EXPECT_FALSE(g.scenar.aktivni);
  EXPECT_FALSE(g.scenario_over);
  EXPECT_EQ(Captions().back(), "Splněn scénář");
  EXPECT_EQ(CompletedScenarios(g), std::vector<std::string>{"zachrana"});

  Play({Goal("penize", ">=", "1", "Peníze")}, /*pokracovat=*/false);
  TestGoals(g);
  EXPECT_TRUE(g.scenar.aktivni);
  EXPECT_TRUE(g.scenario_over);
  // Completing a scenario with the same key again does not add a second entry.
  EXPECT_EQ(CompletedScenarios(g), std::vector<std::string>{"zachrana"});  // listed once
  const size_t before = f.ui.dialogs().size();
  EXPECT_EQ(Continue(g), ContinueResult::kScenarioOver);
  TestGoals(g);  // nothing is tested once the career has ended
  EXPECT_EQ(f.ui.dialogs().size(), before);

  // A second scenario joins the list; one completed through the stadium window does not.
  g.scenario_over = false;
  Play({Goal("penize", ">=", "1", "Peníze")});
  g.scenar.klic = "pohar";
  TestGoals(g);
  Play({Goal("penize", ">=", "1", "Peníze")});
  g.scenar.klic = "stadion";
  // Completion through the stadium window ends the scenario but leaves its key out of the
  // completed list.
  TestStadiumGoals(g);
  EXPECT_FALSE(g.scenar.aktivni);
  EXPECT_EQ(CompletedScenarios(g), (std::vector<std::string>{"zachrana", "pohar"}));
}

TEST_F(ScenarioGoals, SeasonEndResetsOpenGroupsAndFailsAtADeadline) {
  Play({Goal("penize", ">=", "1", "Peníze", 1, 2, 1),
        Goal("kapacita", ">=", "99999", "Stadion", 1, 2, 1)});
  TestGoals(g);
  ASSERT_TRUE(g.scenar.cile[1].splnen);
  // Marks the next week as the season's end, which SeasonGoalCheck and Continue react to.
  g.dalsityden = std::string(1, kWeekSeasonEnd);
  // Both goals run over seasons 1 to 2, so after season 1 the partially reached group is reopened
  // instead of failing.
  EXPECT_TRUE(SeasonGoalCheck(g));  // season 1 of 2: the group opens again
  EXPECT_FALSE(g.scenar.cile[1].splnen);

  g.kariera.sezona = 2;
  const size_t before = f.ui.dialogs().size();
  EXPECT_EQ(Continue(g), ContinueResult::kScenarioOver);
  EXPECT_TRUE(g.scenario_over);
  const std::vector<std::string> all = Captions();
  // Keeps only the dialogs shown by this Continue call, skipping the earlier ones.
  const std::vector<std::string> captions(all.begin() + static_cast<long>(before), all.end());
  EXPECT_EQ(captions, (std::vector<std::string>{"Skupina cílů nesplněna", "Skupina cílů nesplněna",
                                                "Scénář nesplněn"}));
}

// With pocetcilu 0, even a season end at season 16 neither completes nor fails the scenario, and
// no dialog is shown.
TEST_F(ScenarioGoals, AScenarioWithoutGoalsNeitherCompletesNorFails) {
  Play({});
  TestGoals(g);
  g.dalsityden = std::string(1, kWeekSeasonEnd);
  g.kariera.sezona = 16;
  EXPECT_TRUE(SeasonGoalCheck(g));
  EXPECT_TRUE(g.scenar.aktivni);
  EXPECT_FALSE(g.scenario_over);
  EXPECT_TRUE(f.ui.dialogs().empty());
}

TEST_F(ScenarioGoals, AGoalReachedAtTheLastRefreshOfItsSeasonStandsWhileAnotherFailsThere) {
  Play({Goal("uspech", ">=", "50", "Úspěšnost", 1, 2),
        Goal("kapacita", ">=", "99999", "Stadion", 1, 2)});
  g.kariera.sezona = 2;
  g.dalsityden = std::string(1, kWeekSeasonEnd);
  // A success rate of 50 meets the ">= 50" goal during the last season's final week, before
  // Continue runs the deadline check.
  g.kariera.uspesnostsezony = 50;
  TestGoals(g);
  ASSERT_TRUE(g.scenar.cile[1].splnen);
  EXPECT_EQ(Continue(g), ContinueResult::kScenarioOver);
  EXPECT_TRUE(g.scenar.cile[1].splnen);
  EXPECT_EQ(Captions(),
            (std::vector<std::string>{"Splnění cíle", "Cíl nesplněn", "Scénář nesplněn"}));
  // The Stadion goal still fails, so the scenario fails and no key is recorded.
  EXPECT_TRUE(CompletedScenarios(g).empty());
}

TEST_F(ScenarioGoals, GoalsSetBeyondTheLastSeasonAreDueAtItsEnd) {
  // One goal whose deadline lies past the career, one that would only be tested after it.
  Play({Goal("kapacita", ">=", "99999", "Stadion", 10, 20),
        Goal("penize", ">=", "1", "Peníze", 17, 18)});
  // At the end of season 15 nothing has reached its deadline, so SeasonGoalCheck lets the game go
  // on; the Peníze goal starts only in season 17 and has not been tested.
  g.kariera.sezona = 15;
  g.dalsityden = std::string(1, kWeekSeasonEnd);
  TestGoals(g);
  EXPECT_FALSE(g.scenar.cile[2].splnen);
  EXPECT_TRUE(SeasonGoalCheck(g));
  g.kariera.sezona = 16;
  // At the end of season 16, both goals fail even though their seasons lie beyond 16; the messages
  // name season 16 as the deadline.
  EXPECT_EQ(Continue(g), ContinueResult::kScenarioOver);
  EXPECT_TRUE(g.scenario_over);
  ASSERT_EQ(f.ui.dialogs().size(), 3u);
  EXPECT_EQ(f.ui.dialogs()[0].text, "Cíl \"Stadion\" nebyl do konce 16. sezóny splněn.");
  EXPECT_EQ(f.ui.dialogs()[1].text, "Cíl \"Peníze\" nebyl do konce 16. sezóny splněn.");
}

}  // namespace
}  // namespace dux
