#include "services/lineup.h"

#include <gtest/gtest.h>

#include "competitions/cup_week.h"
#include "frontend/headless_frontend.h"
#include "model/display_text.h"
#include "model/squad.h"
#include "services/notify.h"
#include "support/league_fixture.h"
#include "week/league_round.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::MakeClub;
using testing::SquadNames;

TEST(Lineup, StrongerFitPlayersOfThePositionStart) {
  Ttym club = MakeClub("A", "BOOOOZZZZUUBOZUZBOOZZUU", 30);
  club.hraci[18].schopnost1 = 40;  // a strong defender among the reserves
  club.hraci[17].schopnost1 = 45;  // a strong goalkeeper, but injured
  club.hraci[17].nehraje = 2;
  club.hraci[2].nehraje = 3;  // an injured starter is not looked at himself
  OrderLineup(club);
  EXPECT_EQ(club.hraci[2].jmeno, Text<60>("Hráč,A18"));
  EXPECT_EQ(club.hraci[1].jmeno, Text<60>("Hráč,A1"));
}

// A new signing joins behind the squad and takes the place a manager would give him.
TEST(Lineup, ANewSigningGoesIntoTheElevenOrOntoTheBench) {
  const struct {
    const char* why;
    const char* bench;  // slots 12..16
    char post;
    int skill;
    int injured;
    int bench_defender_skill;  // slot 13's, when a defender stands there
    int signing_slot;
    const char* behind;  // who ends in the signing's old slot
  } cases[] = {
      {"a better defender starts", "BOZUZ", 'O', 40, 0, 30, 2, "Hráč,A2"},
      {"the starter he replaced takes the weaker bench man's place", "BOZUZ", 'O', 40, 0, 20, 2,
       "Hráč,A13"},
      {"a weaker defender sits on the bench", "BOZUZ", 'O', 20, 0, 30, 13, "Hráč,A13"},
      {"an injured better defender sits on the bench", "BOZUZ", 'O', 40, 2, 30, 13, "Hráč,A13"},
      {"a forward the bench lacks takes its last place", "BOZZO", 'U', 20, 0, 30, 16, "Hráč,A16"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Ttym club = MakeClub("A", std::string("BOOOOZZZZUU") + c.bench + "B", 30);
    club.hraci[13].schopnost1 = club.hraci[13].schopnost2 =
        static_cast<int8_t>(c.bench_defender_skill);
    Thrac signing = club.hraci[1];
    signing.jmeno = "Hráč,NOVY";
    signing.post = std::string(1, c.post);
    signing.schopnost1 = signing.schopnost2 = static_cast<int8_t>(c.skill);
    signing.nehraje = static_cast<int8_t>(c.injured);
    club.hraci[18] = signing;
    PlaceNewSigning(club, 18);
    EXPECT_EQ(club.hraci[c.signing_slot].jmeno, Text<60>("Hráč,NOVY"));
    EXPECT_EQ(club.hraci[18].jmeno, Text<60>(c.behind));
    EXPECT_EQ(PlayerCount(club), 18);
  }
}

TEST(Lineup, InjuredComputerStarterWithoutReserveGetsAGeneratedYoungster) {
  testing::LeagueFixture f(16);
  Game& g = *f.g;
  g.zapastymy[1] = g.tymy[2];
  g.zapastymy[2] = g.tymy[1];  // the user's club is left alone
  Ttym& club = g.zapastymy[1];
  for (int s = 1; s <= kMaxSquad; ++s) {
    if (club.hraci[s].post == "B") club.hraci[s].nehraje = 3;
  }
  g.zapastymy[2].hraci[1].nehraje = 4;
  const int before = PlayerCount(club);
  PrepareComputerTeams(g);
  // Both the starting goalkeeper and the substitute one (slots 1 and 12) needed a youngster.
  EXPECT_EQ(PlayerCount(club), before + 2);
  EXPECT_EQ(club.hraci[12].nehraje, 0);
  const Thrac& keeper = club.hraci[1];
  EXPECT_EQ(keeper.post, Text<1>("B"));
  EXPECT_EQ(keeper.nehraje, 0);
  EXPECT_EQ(keeper.cena, 3);  // on trial for as long as the injury lasts
  EXPECT_TRUE(keeper.vek == 17 || keeper.vek == 18);
  EXPECT_NE(keeper.jmeno.str().find(" ,"), std::string::npos);
  EXPECT_EQ(g.zapastymy[2].hraci[1].nehraje, 4);
}

TEST(Lineup, FullSquadGetsNoYoungster) {
  testing::LeagueFixture f(16);
  Game& g = *f.g;
  g.zapastymy[1] = MakeClub("X", "BBOOOOOOOOOOZZZZZZZZZZUUUUUUUU");
  g.zapastymy[1].hraci[1].nehraje = 1;
  g.zapastymy[1].hraci[2].nehraje = 1;
  PrepareComputerTeams(g);
  EXPECT_EQ(PlayerCount(g.zapastymy[1]), 30);
}

TEST(Lineup, AutomaticManagerMakesTheLineupValid) {
  testing::LeagueFixture f(16);
  Game& g = *f.g;
  g.sestavatym = MakeClub("A", "BOOOOZZZZUUBOZUZBOOZZUU");
  g.sestavatym.hraci[3].nehraje = 2;     // injured defender
  g.sestavatym.hraci[12].trestliga = 1;  // a ban only counts through nehraje
  g.sestavatym.hraci[12].nehraje = 1;
  g.sestavatym.hraci[20].cena = 49;  // ended trialist
  g.sestavatym.hraci[7].cena = -4;   // away on loan
  AutoManageLineup(g);
  EXPECT_FALSE(LineupHasProblems(g.sestavatym));
  EXPECT_EQ(PlayerCount(g.sestavatym), 22);
  EXPECT_EQ(FindPlayer(g.sestavatym, "Hráč,A20"), 0);
}

// The user's line-up check of every competition: a screen that changes nothing is opened again
// while someone who cannot play stands in slots 1..16 and a fit reserve could take his place.
struct UserCheck {
  const char* name;
  void (*run)(Game&);
  int trialist_slot;  // an ended trialist here blocks the line-up
};

const UserCheck kUserChecks[] = {
    {"league", [](Game& g) { CheckUserLineup(g); }, 20},
    {"cup",
     [](Game& g) { CupLineupCheck(g, "Superpohár", " nemůže do utkání nastoupit kvůli zranění."); },
     14},
    {"friendly",
     [](Game& g) {
       CupLineupCheck(g, "Přátelský zápas", " je zraněn a nemůže nastoupit do utkání.",
                      TrialistCheck::kWholeSquad);
     },
     20},
};

bool MatchSquadCanPlay(const Ttym& club) {
  for (int s = 1; s <= kLastSubstitute; ++s) {
    if (club.hraci[s].occupied() && !CanPlay(club.hraci[s])) return false;
  }
  return true;
}

TEST(UserLineupCheck, AScreenThatChangedNothingOpensAgainUntilTheLineupIsMended) {
  for (const UserCheck& check : kUserChecks) {
    SCOPED_TRACE(check.name);
    testing::LeagueFixture f(16, 3);
    Game& g = *f.g;
    g.tymy[g.vastym].hraci[2].nehraje = 2;  // a fit defender waits in slot 18
    int shown = 0;
    f.ui.headless_screens().SetLineupPolicy([&](Game& game) {
      if (++shown == 3) AutoManageLineup(game);
    });
    check.run(g);
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(MatchSquadCanPlay(g.tymy[g.vastym]));
    EXPECT_FALSE(LineupHasProblems(g.tymy[g.vastym]));
  }
}

TEST(UserLineupCheck, AScreenThatNeverChangesAnythingEndsWithTheLineupMended) {
  for (const UserCheck& check : kUserChecks) {
    SCOPED_TRACE(check.name);
    testing::LeagueFixture f(16, 3);
    Game& g = *f.g;
    g.tymy[g.vastym].hraci[5].nehraje = 1;
    check.run(g);
    EXPECT_GT(f.ui.headless_screens().lineups_shown, 1);
    EXPECT_TRUE(MatchSquadCanPlay(g.tymy[g.vastym]));
  }
}

// An ended trial is settled in its own question before any line-up screen, wherever the
// trialist stands: "Propustit" releases him, "Ponechat" keeps him as an ordinary
// player on the one-year contract the question names. Nothing then blocks the line-up.
TEST(UserLineupCheck, AnEndedTrialIsSettledInItsOwnQuestion) {
  for (const UserCheck& check : kUserChecks) {
    for (const int slot : {check.trialist_slot, 21}) {
      for (const bool release : {true, false}) {
        SCOPED_TRACE(std::string(check.name) + " slot " + std::to_string(slot) +
                     (release ? " released" : " kept"));
        testing::LeagueFixture f(16, 3);
        Game& g = *f.g;
        Ttym& club = g.tymy[g.vastym];
        club.hraci[slot].cena = 49;
        const std::string name = club.hraci[slot].jmeno.str();
        const std::string shown_name = PlayerDisplayName(club.hraci[slot]);
        const int before = PlayerCount(club);
        f.ui.ScriptAnswer(release ? "Propustit" : "Ponechat");
        check.run(g);
        ASSERT_FALSE(f.ui.dialogs().empty());
        const DialogRequest& question = f.ui.dialogs().front();
        EXPECT_EQ(question.buttons, (std::vector<std::string>{"Propustit", "Ponechat"}));
        EXPECT_NE(question.text.find(shown_name), std::string::npos) << question.text;
        EXPECT_EQ(f.ui.headless_screens().lineups_shown, 1);
        const int s = FindPlayer(club, Text<60>(name));
        if (release) {
          EXPECT_EQ(s, 0);
          EXPECT_EQ(PlayerCount(club), before - 1);
        } else {
          ASSERT_NE(s, 0);
          const Thrac& kept = club.hraci[s];
          EXPECT_FALSE(IsOnTrial(kept));
          EXPECT_EQ(kept.smlouva, 1);
          EXPECT_GT(kept.plat, 0);
          EXPECT_NE(question.text.find("za plat " + FormatAmount(kept.plat) + "?"),
                    std::string::npos)
              << question.text;
        }
        EXPECT_FALSE(LineupHasProblems(club));
      }
    }
  }
}

// The match itself: a starter who cannot play is never fielded and never credited.
TEST(UserLineupCheck, TheLeagueRoundNeverFieldsAnInjuredStarter) {
  testing::LeagueFixture f(16, 3);
  Game& g = *f.g;
  while (g.dalsityden != "l") Continue(g);
  Thrac& hurt = g.tymy[g.vastym].hraci[2];
  hurt.nehraje = 2;
  hurt.zraneni = 2;
  const std::string name = hurt.jmeno.str();
  int shown = 0;
  f.ui.headless_screens().SetLineupPolicy([&](Game& game) {
    if (++shown == 2) AutoManageLineup(game);
  });
  Continue(g);
  EXPECT_EQ(g.kolo, 2);
  EXPECT_EQ(shown, 2);
  const int s = FindPlayer(g.tymy[g.vastym], Text<60>(name));
  ASSERT_NE(s, 0);
  EXPECT_GT(s, kLastSubstitute);
  EXPECT_EQ(g.tymy[g.vastym].hraci[s].zapasy, 0);
}

}  // namespace
}  // namespace dux
