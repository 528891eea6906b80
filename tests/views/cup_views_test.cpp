// The cup view's rows, its round arrows, the watch marks and the scorer list.
#include "views/cup_views.h"

#include <gtest/gtest.h>

#include "competitions/cup_week.h"
#include "competitions/national_cup.h"
#include "engine/match_details.h"
#include "model/cp1250.h"
#include "support/career.h"
#include "support/league_fixture.h"

namespace dux {
namespace {

using testing::Career;

TEST(CupViews, TheNationalCupBeforeAndAfterItsFirstRound) {
  Career c(1, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  // View round 1 of the national cup is captioned "2. kolo", so the caption is one ahead of the
  // view round. Round 2 later reads "3. kolo".
  CupView view = BuildCupView(g, "np", 1);
  EXPECT_EQ(view.caption, g.aktliga.nazevpoharu.str() + " – 2. kolo");
  const std::array<std::string, 5> headers = {"Domácí tým", "Liga", "Hostující tým", "Liga", "V"};
  EXPECT_EQ(view.headers, headers);
  ASSERT_EQ(view.rows.size(), 16u);
  for (const CupViewRow& r : view.rows) {
    EXPECT_EQ(r.score, "-:-");
    EXPECT_TRUE(r.home_info == "2. liga" || r.home_info == "3. liga") << r.home_info;
  }
  EXPECT_FALSE(view.scorers_button);
  bool refused = false;
  // Before the round is played, stepping up is refused and stays at 1. Stepping down from 1 is not
  // refused and also stays at 1.
  EXPECT_EQ(StepCupRound(g, "np", 1, +1, refused), 1);
  EXPECT_TRUE(refused);
  EXPECT_EQ(StepCupRound(g, "np", 1, -1, refused), 1);
  EXPECT_FALSE(refused);
  EXPECT_EQ(CupViewOpeningRound(g, "np"), 1);

  // The week is set to the national cup's code before the round is played.
  c.SetWeek('n');
  PlayNationalCupRound(g);
  view = BuildCupView(g, "np", 1);
  EXPECT_TRUE(view.scorers_button);
  for (const CupViewRow& r : view.rows) {
    EXPECT_TRUE(r.played);
    EXPECT_NE(r.score, "-:-");
    // Comparing the two ends_with results with != means exactly one side of each played match
    // carries the " (P)" mark.
    EXPECT_TRUE(r.home.ends_with(" (P)") != r.away.ends_with(" (P)")) << r.home << " " << r.away;
  }
  // Once round 1 is played, stepping up reaches round 2 without refusal.
  EXPECT_EQ(StepCupRound(g, "np", 1, +1, refused), 2);
  EXPECT_FALSE(refused);
  view = BuildCupView(g, "np", 2);
  EXPECT_EQ(view.caption, g.aktliga.nazevpoharu.str() + " – 3. kolo");
  ASSERT_EQ(view.rows.size(), 16u);
  // selected indexes the user's row; rows are ordered by match number, so row k is match k+1.
  const CupViewRow& mine = view.rows[static_cast<size_t>(view.selected)];
  EXPECT_TRUE(mine.user);
  EXPECT_FALSE(mine.played);

  // Watch marks: another match to be played flips; the user's match and played ones do not.
  const int other = view.selected == 0 ? 2 : 1;
  // ToggleCupWatch returns whether a mark flipped. It does not flip for the user's own match.
  EXPECT_FALSE(ToggleCupWatch(g, "np", 2, mine.match));
  EXPECT_TRUE(ToggleCupWatch(g, "np", 2, other));
  EXPECT_TRUE(BuildCupView(g, "np", 2).rows[static_cast<size_t>(other - 1)].watched);
  // A second toggle flips the mark back, clearing it.
  EXPECT_TRUE(ToggleCupWatch(g, "np", 2, other));
  EXPECT_FALSE(BuildCupView(g, "np", 2).rows[static_cast<size_t>(other - 1)].watched);
  // Round 1 is already played, so its match cannot be marked.
  EXPECT_FALSE(ToggleCupWatch(g, "np", 1, 1));
  // CupMatch gives null for a round not yet played and a match for a played one.
  EXPECT_EQ(CupMatch(g, "np", 2, 1), nullptr);
  ASSERT_NE(CupMatch(g, "np", 1, 1), nullptr);
  // The match details show a played cup match under the competition's own key.
  // Every competition of the cup views has its own key there.
  const std::pair<std::string_view, std::string_view> keys[] = {
      {"np", "pohn"}, {"sp", "pohs"}, {"pdux", "pdux"}, {"lm", "pohc"},
      {"pu", "pohu"}, {"rt", "pohr"}, {"prat", "prat"}};
  // Each cup view's key must map to a key that the match details accept.
  for (const auto& [view, details] : keys) {
    EXPECT_EQ(CupDetailsKey(view), details) << view;
    EXPECT_TRUE(IsMatchDetailsKey(CupDetailsKey(view))) << view;
  }
  // The played match is placed in engine.prohlizenyzapas, which is what the details built under
  // "pohn" are checked against.
  g.engine.prohlizenyzapas = *CupMatch(g, "np", 1, 1);
  const Tzapas& shown = g.engine.prohlizenyzapas;
  const MatchDetails details = BuildMatchDetails(g, "pohn");
  EXPECT_EQ(details.score, ScoreText(shown.strana[1].goly, shown.strana[2].goly));
  EXPECT_EQ(details.sides[1].name, CzechUpper(shown.strana[1].nazev.str()));
  // Events listed per side are capped at ten: a side with 12 goals shows 10.
  EXPECT_EQ(details.sides[1].events.size(),
            static_cast<size_t>(std::min<int>(shown.strana[1].goly, 10)));
}

TEST(CupViews, SingleMatchCupsShowNothingBeforeTheirSetUp) {
  Career c(1, "CZE1", "CZEHVEZD");
  for (const char* key : {"sp", "pdux"}) {
    // The single-match cups are built at their own opening round, before any set-up has happened.
    const CupView view = BuildCupView(*c.g, key, CupViewOpeningRound(*c.g, key));
    EXPECT_TRUE(view.rows.empty());
    EXPECT_FALSE(view.scorers_button);
    bool refused = false;
    // With no match set up, stepping up is refused.
    StepCupRound(*c.g, key, 1, +1, refused);
    EXPECT_TRUE(refused);
  }
  // Even with no rows, the captions still name the cups.
  EXPECT_EQ(BuildCupView(*c.g, "sp", 1).caption, "Evropský superpohár");
  EXPECT_EQ(BuildCupView(*c.g, "pdux", 1).caption, "Pohár DUX");
}

// The DUX cup's single match has no extra time and no shoot-out: the view says a draw stands.
TEST(CupViews, TheDuxCupSaysADrawStands) {
  testing::LeagueFixture f;
  Game& g = *f.g;
  g.cups.pohardux.strana[1].nazev = "Leader";
  g.cups.pohardux.strana[2].nazev = "Výběr ligy";
  // pohardukolo is set to 2, and each case changes only the goals. The single row's score is
  // checked each time.
  g.cups.pohardukolo = 2;
  const struct {
    int home, away;
    bool draw;
  } cases[] = {{1, 1, true}, {0, 0, true}, {2, 1, false}, {0, 3, false}};
  for (const auto& c : cases) {
    g.cups.pohardux.strana[1].goly = static_cast<int8_t>(c.home);
    g.cups.pohardux.strana[2].goly = static_cast<int8_t>(c.away);
    const CupView view = BuildCupView(g, "pdux", 1);
    // The caption mentions that the draw stands exactly when the goals are level, 0:0 included.
    EXPECT_EQ(view.caption.find("remíza platí") != std::string::npos, c.draw) << c.home << c.away;
    ASSERT_EQ(view.rows.size(), 1u);
    EXPECT_EQ(view.rows[0].score, std::to_string(c.home) + ":" + std::to_string(c.away));
  }
}

// The scorers of the played rounds: the shoot-out's credited goal does not count, and a club
// that went through is one club with or without its mark.
TEST(CupViews, ScorersCountEveryGoalButTheShootOutsCredit) {
  testing::LeagueFixture f;
  Game& g = *f.g;
  // The counter is at round 3 with two matches in each of rounds 1 and 2, so both earlier rounds
  // count as played.
  g.cups.poharkolo = 3;
  g.cups.poharpocty[1] = 2;
  g.cups.poharpocty[2] = 2;
  // Appends goals to a side: goly counts up and indexes the 1-based scorer and minute arrays.
  // Names use the "first ,last" form, which the list shows as "Jan Kos".
  const auto side = [](Tstrana& s, const char* club,
                       std::initializer_list<std::pair<const char*, int>> goals) {
    s.nazev = club;
    for (const auto& [name, minute] : goals) {
      ++s.goly;
      s.strelci[s.goly] = name;
      s.minuty[s.goly] = static_cast<int8_t>(minute);
    }
  };
  // Minute 121 is Alfa's shoot-out credit and is not counted. Jan Kos has 10' here plus 30' and
  // 95' in round 2, which makes 3 goals for one club "FC Alfa", with the " (P)" mark dropped.
  side(g.cups.pohar[1][1].strana[1], "FC Alfa (P)", {{"Jan ,Kos", 10}, {"Petr ,Had", 121}});
  side(g.cups.pohar[1][1].strana[2], "FC Beta", {{"Ivo ,Lis", 50}});
  side(g.cups.pohar[2][1].strana[1], "FC Gama", {{"Ota ,Rys", 3}});
  side(g.cups.pohar[2][1].strana[2], "FC Alfa", {{"Jan ,Kos", 30}, {"Jan ,Kos", 95}});
  const std::vector<CupScorerRow> rows = CupScorers(g, "np");
  // Ivo Lis and Ota Rys tie on one goal each, yet they still get places 2 and 3.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "Jan Kos");
  EXPECT_EQ(rows[0].club, "FC Alfa");
  EXPECT_EQ(rows[0].goals, 3);
  EXPECT_EQ(rows[1].name, "Ivo Lis");
  EXPECT_EQ(rows[2].name, "Ota Rys");
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].place, static_cast<int>(i) + 1);
  // The 121st-minute goal marks the first match as decided on penalties. The 95th-minute goal
  // marks extra time in the second match, without penalties.
  EXPECT_TRUE(DecidedOnPenalties(g.cups.pohar[1][1]));
  EXPECT_TRUE(WentToExtraTime(g.cups.pohar[2][1]));
  EXPECT_FALSE(DecidedOnPenalties(g.cups.pohar[2][1]));
}

// The European cups' up arrow: to a round already drawn, else refused; silent at the final.
TEST(CupViews, TheEuropeanRoundArrows) {
  struct Case {
    const char* key;
    // counter is written to both lmkolo and pukolo; round is the round shown when the arrow is
    // pressed.
    int counter;
    int round;
    int expected;
    bool refused;
  };
  // Example: with the Liga mistrů counter at 1, round 1 steps to 2, but round 2 is refused. At the
  // final (19 for lm, 15 for pu) the up arrow stays put without refusal.
  const Case cases[] = {
      {"lm", 1, 1, 2, false},    {"lm", 1, 2, 2, true},    {"lm", 5, 4, 5, false},
      {"lm", 7, 7, 8, false},    {"lm", 7, 11, 12, false}, {"lm", 7, 12, 12, true},
      {"lm", 13, 13, 14, false}, {"lm", 13, 14, 14, true}, {"lm", 19, 19, 19, false},
      {"pu", 1, 1, 2, false},    {"pu", 1, 2, 2, true},    {"pu", 5, 4, 5, false},
      {"pu", 5, 5, 6, false},    {"pu", 5, 6, 6, true},    {"pu", 16, 15, 15, false},
  };
  auto g = NewGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.counter) + " " +
                 std::to_string(c.round));
    // Both counters get the same value, so each case only exercises its own key's counter.
    g->europe.lmkolo = static_cast<int8_t>(c.counter);
    g->europe.pukolo = static_cast<int8_t>(c.counter);
    bool refused = false;
    EXPECT_EQ(StepCupRound(*g, c.key, c.round, +1, refused), c.expected);
    EXPECT_EQ(refused, c.refused);
    // The down arrow always goes one round back, but never below 1.
    EXPECT_EQ(StepCupRound(*g, c.key, c.round, -1, refused), std::max(1, c.round - 1));
  }
  EXPECT_EQ(CupName(*g, "lm"), "Liga mistrů");
  EXPECT_EQ(CupName(*g, "pu"), "Pohár UEFA");
}

// The tournament's stages: the three group matchdays are drawn at once, a knock-out stage once
// the tournament has reached it, and nothing lies past the final.
TEST(CupViews, TheTournamentStageArrows) {
  struct Case {
    const char* faze;
    // shown is the stage currently displayed.
    int stage;  // the tournament's stage to be played
    int shown;
    int expected;
    bool refused;
  };
  // Example: at stage 1, shown 1 and 2 step up to the next group matchday, while 3 is refused
  // until stage 4. The final stays silent, at 7 for "ms" and 6 for "me".
  const Case cases[] = {
      {"ms", 1, 1, 2, false}, {"ms", 1, 2, 3, false}, {"ms", 1, 3, 3, true},
      {"ms", 4, 3, 4, false}, {"ms", 4, 4, 4, true},  {"ms", 7, 6, 7, false},
      {"ms", 8, 7, 7, false}, {"me", 6, 5, 6, false}, {"me", 7, 6, 6, false},
  };
  auto g = NewGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.faze) + " " + std::to_string(c.stage) + " " +
                 std::to_string(c.shown));
    // faze selects the tournament and turnajkolo its stage to be played.
    g->repre.faze = c.faze;
    g->repre.turnajkolo = static_cast<int8_t>(c.stage);
    bool refused = false;
    EXPECT_EQ(StepCupRound(*g, "rt", c.shown, +1, refused), c.expected);
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(StepCupRound(*g, "rt", c.shown, -1, refused), std::max(1, c.shown - 1));
  }
}

}  // namespace
}  // namespace dux
