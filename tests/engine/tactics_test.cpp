// A club's tactics: the styles' shares of the attack model's actions, the attacking share, the
// set-piece takers in the match, and who picks the style and the share.
#include "engine/tactics.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/attack_model.h"
#include "engine/match_day.h"
#include "engine/match_lineup.h"
#include "engine_fixture.h"

namespace dux {
namespace {

using testing::EngineTest;
using testing::MakeClub;

// The attack model's action table, row by row: draws of x = 1..20 that pass, cross, shoot, run.
struct TableRow {
  // band picks the part of the table; pass, cross, shot and run are counts out of 20 draws of x,
  // and every row sums to 20.
  int band;
  const char* styl;
  int pass, cross, shot, run;
};
// A count over 20 is a share in 5 % steps, e.g. band 3 "p" passes 11/20 = 55 %; the four band 1
// rows are the same for every style.
constexpr TableRow kActionTable[] = {
    {3, "n", 7, 7, 0, 6},  {3, "p", 11, 5, 0, 4}, {3, "l", 5, 11, 0, 4}, {3, "b", 5, 4, 0, 11},
    {2, "n", 7, 5, 3, 5},  {2, "p", 11, 4, 2, 3}, {2, "l", 5, 9, 2, 4},  {2, "b", 5, 3, 3, 9},
    {1, "n", 4, 4, 12, 0}, {1, "p", 4, 4, 12, 0}, {1, "l", 4, 4, 12, 0}, {1, "b", 4, 4, 12, 0},
};

TEST(Tactics, EachStyleGivesTheActionSharesOfItsRow) {
  auto g = NewGame();
  // A fixed seed makes the 480000 draws the same on every run.
  g->random.Seed(7);
  constexpr int kDraws = 40000;
  for (const TableRow& row : kActionTable) {
    SCOPED_TRACE(std::string("band ") + std::to_string(row.band) + " style " + row.styl);
    std::map<int, int> seen;
    // The map reads a never-chosen action as 0, which the rows with a zero count need, e.g. no
    // shots in band 3.
    for (int i = 0; i < kDraws; ++i) ++seen[ChooseAction(*g, row.band, row.styl)];
    const std::pair<int, int> expected[] = {
        {kPass, row.pass}, {kCross, row.cross}, {kShot, row.shot}, {kRun, row.run}};
    for (const auto& [action, draws] : expected) {
      // 40000 draws: a share is within 1.2 points of its 5 % steps far beyond chance.
      EXPECT_NEAR(seen[action] / double(kDraws), draws / 20.0, 0.012) << "action " << action;
    }
  }
}

TEST(Tactics, AnUnknownStylePlaysAsTheDefaultOne) {
  // An empty or unknown style gets the "n" row; each line compares one field only.
  EXPECT_EQ(StyleSplit(2, "").pass, StyleSplit(2, "n").pass);
  EXPECT_EQ(StyleSplit(3, "x").cross, StyleSplit(3, "n").cross);
  // Band 2 "p" is 11, 4, 2, 3 of 20, which the text gives as 55, 20, 10 and 15 %.
  EXPECT_EQ(ActionSharesText(StyleSplit(2, "p")),
            "přihrávka 55 %, centr 20 %, střela 10 %, průnik 15 %");
}

TEST(Tactics, SettersRefuseWhatTheClubCannotPlayAndChangeNothing) {
  Ttym club = MakeClub("KLUB", testing::kEleven);
  club.styl = "n";
  club.utok = 50;
  // Shares from 10 to 90 are accepted; the cases sit on both sides of each bound.
  struct Case {
    const char* what;
    int utok;
    bool refused;
  } shares[] = {{"below", 9, true},
                {"lowest", 10, false},
                {"highest", 90, false},
                {"above", 91, true},
                {"negative", -20, true}};
  for (const Case& c : shares) {
    SCOPED_TRACE(c.what);
    // Resetting to 50 before each case shows that a refused share leaves the earlier value, not
    // that of the case before.
    club.utok = 50;
    const std::string refusal = SetAttackShare(club, c.utok);
    // An empty string means accepted; any other string is the refusal shown to the user.
    EXPECT_EQ(!refusal.empty(), c.refused);
    EXPECT_EQ(club.utok, c.refused ? 50 : c.utok);
  }
  // Only exact style codes are accepted: a wrong case ("N") or two codes together ("np") are
  // refused as well.
  for (const char* styl : {"x", "", "np", "N"}) {
    SCOPED_TRACE(styl);
    EXPECT_EQ(SetPlayingStyle(club, styl), "Takový styl hry tým neumí.");
    EXPECT_EQ(club.styl, "n");
  }
  // Every listed style is accepted and stored unchanged.
  for (const PlayingStyle& s : kPlayingStyles) {
    EXPECT_EQ(SetPlayingStyle(club, s.styl), "");
    EXPECT_EQ(club.styl.raw(), s.styl);
  }
}

TEST(Tactics, TakersComeFromTheElevenWhoCanPlay) {
  Ttym club = MakeClub("KLUB", testing::kEleven);
  club.hraci[8].nehraje = 2;  // banned
  struct Case {
    const char* what;
    int slot;
    std::string refusal;
  } cases[] = {
      {"automatic", 0, ""},
      {"a defender", 2, ""},
      {"a forward", 11, ""},
      {"the goalkeeper", 1, "Brankář standardní situace nezahrává."},
      {"a substitute", 12, "Standardní situace zahrává jen hráč základní sestavy."},
      {"outside the squad", 31, "Standardní situace zahrává jen hráč základní sestavy."},
      {"a banned player", 8, "HráčKLUB8 teď hrát nemůže."},
  };
  // Each case is tried for every set piece; slot 0 leaves the choice to the automatic rule.
  for (SetPiece which : kSetPieces) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(SetPieceName(which)) + ": " + c.what);
      // TakerField gives a reference, so the taker is 5 before each case and a refused call must
      // leave it at 5.
      TakerField(club, which) = 5;
      EXPECT_EQ(SetSetPieceTaker(club, which, c.slot), c.refusal);
      EXPECT_EQ(TakerOf(club, which), c.refusal.empty() ? c.slot : 5);
    }
  }
}

TEST(Tactics, AClubTakenOverPlaysAsANewCareersClub) {
  Ttym club = MakeClub("KLUB", testing::kEleven);
  club.styl = "b";
  club.utok = 80;
  club.kopacrohu = 3;
  club.kopacvolnych = 7;
  club.kopacpenalt = 10;
  TakeOverTactics(club);
  EXPECT_EQ(club.styl, "n");
  EXPECT_EQ(club.utok, 50);
  for (SetPiece which : kSetPieces) EXPECT_EQ(TakerOf(club, which), 0);
}

class TacticsMatchTest : public EngineTest {
 protected:
  void SetUp() override {
    // A phrase file with every key makes each match event write a commentary line the tests can
    // read.
    testing::WritePhraseFile(g->paths.data("komentar.dux"), testing::AllKeysPhrases());
    home = Valued(MakeClub("DOMA", testing::kEleven));
    // The defender of slot 2 is the best: the automatic choice takes the corners with him.
    home.hraci[2].schopnost2 = 45;
    home.styl = "n";
    home.utok = 50;
    away = Valued(MakeClub("HOST", testing::kEleven));
    g->tyden = "p";  // a friendly injures nobody
  }
  // Watching the match and clearing the record beforehand makes the commentary hold this match
  // only.
  void Play(const Ttym& user_club, uint64_t seed) {
    MakeUserClub(user_club);
    SetClubs(user_club, away);
    g->random.Seed(seed);
    g->aktzapas.sledovat = 1;
    frontend.recorded_match().Clear();
    PlayMatch(*g);
  }
  // The names of the home side's corner takers in the commentary.
  std::map<std::string, int> HomeCornerTakers() {
    std::map<std::string, int> takers;
    for (const auto& line : frontend.recorded_match().lines) {
      // A home corner line names the taker's slot, e.g. "roh[DOMA7|]"; equal lines are counted
      // together.
      if (line.text.starts_with("roh[DOMA")) ++takers[line.text];
    }
    return takers;
  }
  Ttym home;
  Ttym away;
};

TEST_F(TacticsMatchTest, AChosenTakerTakesTheCorners) {
  Ttym club = home;
  ASSERT_EQ(SetSetPieceTaker(club, SetPiece::kCorner, 7), "");
  int corners = 0;
  // Thirty seeds; the corner count checked at the end shows that the taker checks actually ran.
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    Play(club, seed);
    for (const auto& [line, n] : HomeCornerTakers()) {
      // A taker sent off leaves the corners to the automatic choice.
      if (g->zapastymy[1].hraci[7].vyloucen == 0) {
        EXPECT_EQ(line, "roh[DOMA7|]");
      }
      corners += n;
    }
    // zapastymy[1] is the home side as it played; the chosen taker is still 7 when the match is
    // over.
    EXPECT_EQ(g->zapastymy[1].kopacrohu, 7) << "the choice stays with the club";
  }
  EXPECT_GT(corners, 5);
}

TEST_F(TacticsMatchTest, TakersLeftToTheAutomaticChoiceStaySo) {
  int corners = 0;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    Play(home, seed);
    for (const auto& [line, n] : HomeCornerTakers()) {
      // Slot 2 has the raised schopnost2 from SetUp, so the automatic rule picks him.
      if (g->zapastymy[1].hraci[2].vyloucen == 0) {
        EXPECT_EQ(line, "roh[DOMA2|]");
      }
      corners += n;
    }
    // The match leaves the takers at 0 instead of writing in the slots it picked.
    for (SetPiece which : kSetPieces) EXPECT_EQ(TakerOf(g->zapastymy[1], which), 0);
  }
  EXPECT_GT(corners, 5);
}

TEST_F(TacticsMatchTest, ASubstitutionThatTakesOffATakerFallsBackToTheAutomaticChoice) {
  Ttym club = home;
  ASSERT_EQ(SetSetPieceTaker(club, SetPiece::kCorner, 3), "");
  ASSERT_EQ(SetSetPieceTaker(club, SetPiece::kPenalty, 10), "");
  MakeUserClub(club);
  SetClubs(club, away);
  g->engine.maxstridani = 3;
  StartWatchedMatch(*g);
  // Before the substitution the chosen corner taker is still slot 3.
  EXPECT_EQ(g->zapastymy[1].kopacrohu, 3);
  // The policy runs when the lineup screen opens and sends on player 13 for slot 3.
  frontend.headless_screens().SetLineupPolicy([](Game& game) { MakeSubstitution(game, 3, 13); });
  ShowMatchLineup(*g, 1);
  // Slot 3 now holds the substitute: the corners go to the best defender on the pitch.
  EXPECT_EQ(g->zapastymy[1].hraci[3].jmeno, "Hráč,DOMA13");
  EXPECT_EQ(g->zapastymy[1].kopacrohu, 2);
  EXPECT_EQ(g->zapastymy[1].kopacpenalt, 10) << "the other taker stays";
}

TEST_F(TacticsMatchTest, TheUsersStyleAndShareStandUnlessTheAutomaticManagerPicks) {
  Ttym club = home;
  ASSERT_EQ(SetPlayingStyle(club, "l"), "");
  ASSERT_EQ(SetAttackShare(club, 80), "");
  Play(club, 3);
  EXPECT_EQ(g->zapastymy[1].styl, "l");
  EXPECT_EQ(g->zapastymy[1].utok, 80);

  // The automatic manager picks by the computer clubs' rule: equal sides at home share 50.
  frontend.headless_screens().SetPicksTactics(true);
  // Styles are counted by code; four keys show that all of them came up in 40 matches.
  std::map<std::string, int> styles;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // Unwatched matches, unlike those of Play.
    g->aktzapas.sledovat = 0;
    MakeUserClub(club);
    SetClubs(club, away);
    g->random.Seed(seed);
    PlayMatch(*g);
    ++styles[g->zapastymy[1].styl.str()];
    // The two sides' shares always make 100.
    EXPECT_EQ(g->zapastymy[1].utok + g->zapastymy[2].utok, 100);
    EXPECT_EQ(g->zapastymy[1].utok, 50);
  }
  EXPECT_EQ(styles.size(), 4u) << "every style is drawn";
}

}  // namespace
}  // namespace dux
