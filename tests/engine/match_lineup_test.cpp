// The line-up screen during a watched match: who may be substituted, how a substitution is
// recorded, announced and timed, and the squad restored after the match.
#include "engine/match_lineup.h"

#include <gtest/gtest.h>

#include "engine/match_day.h"
#include "engine/watched_minute.h"
#include "engine_fixture.h"

namespace dux {
namespace {

using testing::EngineTest;
using testing::MakeClub;
using testing::SquadNames;

// Every commentary key has a phrase, so each announcement leaves a recorded line. Slot 1 is the
// user's club, and maxstridani limits each side to three substitutions.
class MatchLineupTest : public EngineTest {
 protected:
  void SetUp() override {
    testing::WritePhraseFile(g->paths.data("komentar.dux"), testing::AllKeysPhrases());
    Ttym home = Valued(MakeClub("DOMA", testing::kEleven));
    Ttym away = Valued(MakeClub("HOST", testing::kEleven));
    MakeUserClub(home);
    SetClubs(home, away);
    g->engine.popisovat = true;
    g->engine.pauzy = true;
    g->engine.maxstridani = 3;
  }
  // The screen of the match as the line-up screen sees it.
  void OpenAsScreen(std::string_view mode, int side) {
    // The screen works on the sestavatym copy of the chosen side, not on zapastymy itself.
    g->sestavaklic = mode;
    g->engine.stridanitym = side;
    g->sestavatym = g->zapastymy[side];
  }
  // The line-up screen makes these exchanges, whatever it is allowed.
  void ScreenMakes(std::vector<std::pair<int, int>> swaps, bool as_substitutions = true) {
    // The policy stands in for the player's choices on the screen. When as_substitutions is false
    // it swaps slots directly and skips every check MakeSubstitution makes.
    frontend.headless_screens().SetLineupPolicy([swaps, as_substitutions](Game& game) {
      for (const auto& [a, b] : swaps) {
        if (as_substitutions) {
          MakeSubstitution(game, a, b);
        } else {
          std::swap(game.sestavatym.hraci[a], game.sestavatym.hraci[b]);
        }
      }
    });
  }
  int Lines(std::string_view text) {
    int n = 0;
    // Only lines whose whole text equals the argument are counted.
    for (const auto& line : frontend.recorded_match().lines) n += line.text == text;
    return n;
  }
};

// Slots 1 to 11 are starters and 12 to 16 are substitutes; slot 17 is an empty bench place. An
// exchange is allowed only between one starter and one substitute, in either order.
TEST_F(MatchLineupTest, WhoMayBeSubstituted) {
  OpenAsScreen("zapas", 1);
  struct Case {
    const char* what;
    int a;
    int b;
    bool allowed;
  } cases[] = {
      {"a starter for a substitute", 5, 12, true},
      {"either order", 12, 5, true},
      {"the goalkeeper", 1, 16, true},
      {"two starters", 5, 6, false},
      {"two substitutes", 12, 13, false},
      {"an empty bench place", 5, 17, false},
      {"slot zero", 0, 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CanSubstitute(*g, c.a, c.b), c.allowed);
  }
  Ttym& club = g->sestavatym;
  // hral marks a player who has already been on the pitch, and such a substitute cannot come back
  // on.
  club.hraci[13].hral = 1;
  EXPECT_FALSE(CanSubstitute(*g, 5, 13)) << "a substitute who has played";
  club.hraci[14].zraneni = 2;
  EXPECT_FALSE(CanSubstitute(*g, 5, 14)) << "an injured substitute";
  club.hraci[6].vyloucen = 1;
  EXPECT_FALSE(CanSubstitute(*g, 6, 12)) << "nobody takes a sent-off player's place";
  club.hraci[7].zraneni = 3;
  EXPECT_TRUE(CanSubstitute(*g, 7, 12)) << "an injured player goes off";
  // Three substitutions already made equals maxstridani, so none are left.
  g->engine.pocetstridani[1] = 3;
  EXPECT_EQ(SubstitutionsLeft(*g), 0);
  EXPECT_FALSE(CanSubstitute(*g, 5, 12)) << "no substitutions left";
  g->engine.pocetstridani[1] = 0;
  // In "zapasjiny" mode nothing may change: MakeSubstitution refuses and leaves the count
  // untouched.
  g->sestavaklic = "zapasjiny";
  EXPECT_FALSE(CanSubstitute(*g, 5, 12)) << "the other side is only shown";
  EXPECT_FALSE(MakeSubstitution(*g, 5, 12));
  EXPECT_EQ(g->engine.pocetstridani[1], 0);
}

TEST_F(MatchLineupTest, SubstitutionsAreTimedAnnouncedAndUndoneAfterTheMatch) {
  const std::string before = SquadNames(g->zapastymy[1]);
  StartWatchedMatch(*g);
  // Before kick-off: 5 off, 12 on.
  ScreenMakes({{5, 12}});
  // ShowMatchLineup runs the screen and copies the squad back. The players swap slots: the one
  // coming on gets "90" minutes and the one going off "0", and one STŘÍDÁNÍ line plus its phrase
  // is written.
  ShowMatchLineup(*g, 1);
  const Ttym& club = g->zapastymy[1];
  EXPECT_EQ(club.hraci[5].jmeno, "Hráč,DOMA12");
  EXPECT_EQ(club.hraci[12].jmeno, "Hráč,DOMA5");
  EXPECT_EQ(club.hraci[5].stridani, "90");
  EXPECT_EQ(club.hraci[12].stridani, "0");
  EXPECT_EQ(club.hraci[5].hral, 1);
  EXPECT_EQ(Lines("STŘÍDÁNÍ"), 1);
  EXPECT_EQ(Lines("stridaon[HráčDOMA12|]"), 1);
  // The screen's mode key and side are cleared after it closes.
  EXPECT_EQ(g->sestavaklic, "");
  EXPECT_EQ(g->engine.stridanitym, 0);

  KickOff(*g);
  while (g->engine.minuta < 60) PlayMinute(*g);
  // The substitute comes off again in minute 60 for 13: a substitute of a substitute.
  ScreenMakes({{5, 13}});
  ShowMatchLineup(*g, 1);
  EXPECT_EQ(club.hraci[5].jmeno, "Hráč,DOMA13");
  EXPECT_EQ(club.hraci[13].stridani, "60");
  EXPECT_EQ(club.hraci[5].stridani, "30");
  EXPECT_EQ(g->engine.pocetstridani[1], 2);
  EXPECT_EQ(Lines("STŘÍDÁNÍ"), 2);

  // Minutes are played until konec, with 200 ticks as a cap so a stuck match cannot loop forever.
  for (int tick = 0; tick < 200 && !g->engine.konec; ++tick) PlayMinute(*g);
  // Finishing undoes the substitutions last first: 5↔13, then 5↔12. This restores the starting
  // order and clears the stridacky records.
  FinishWatchedMatch(*g);
  // Last first: every player is back in his own slot.
  EXPECT_EQ(SquadNames(g->zapastymy[1]), before);
  EXPECT_EQ(g->engine.stridacky[1][1].odchazi, "");
  // The statistics keep who played.
  EXPECT_EQ(g->zapastymy[1].hraci[12].hral, 1);
  EXPECT_EQ(g->zapastymy[1].hraci[13].hral, 1);
}

TEST_F(MatchLineupTest, TheOtherSideIsOnlyShownAndNothingComesBack) {
  StartWatchedMatch(*g);
  const std::string before = SquadNames(g->zapastymy[2]);
  ScreenMakes({{5, 12}}, false);
  std::string mode_seen;
  std::string league_seen;
  frontend.headless_screens().SetLineupPolicy([&](Game& game) {
    // The other side is opened in "zapasjiny" mode with league "jine". The swap the screen makes
    // is not copied back, and no substitution line is written.
    mode_seen = game.sestavaklic.str();
    league_seen = game.sestavaliga.str();
    std::swap(game.sestavatym.hraci[5], game.sestavatym.hraci[12]);
  });
  ShowMatchLineup(*g, 2);
  EXPECT_EQ(mode_seen, "zapasjiny");
  EXPECT_EQ(league_seen, "jine");
  EXPECT_EQ(SquadNames(g->zapastymy[2]), before);
  EXPECT_EQ(Lines("STŘÍDÁNÍ"), 0);
}

TEST_F(MatchLineupTest, NoMoreSubstitutionsThanTheCompetitionAllows) {
  StartWatchedMatch(*g);
  // Of four exchanges only the first three fit under maxstridani 3; the fourth (5↔15) is refused,
  // so slot 5 keeps DOMA5.
  ScreenMakes({{2, 12}, {3, 13}, {4, 14}, {5, 15}});
  ShowMatchLineup(*g, 1);
  EXPECT_EQ(g->engine.pocetstridani[1], 3);
  EXPECT_EQ(g->zapastymy[1].hraci[5].jmeno, "Hráč,DOMA5");
  EXPECT_EQ(Lines("STŘÍDÁNÍ"), 3);
}

}  // namespace
}  // namespace dux
