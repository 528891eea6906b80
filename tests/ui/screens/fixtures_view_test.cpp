// The fixtures view over a new career: the round's fixtures, the watch marks, the round
// arrows and the results after a round.
#include "ui/screens/fixtures_view.h"

#include <gtest/gtest.h>

#include "career_fixture.h"
#include "views/hub.h"
#include "week/league_round.h"

namespace dux {
namespace {

class FixturesView : public testing::CareerFixture {};

TEST_F(FixturesView, WatchMarksOfTheComingRound) {
  Trozlosf view(source, *game, false, false, hub.get());
  view.show();
  const int round = view.rozloskolo();
  EXPECT_EQ(round, game->kolo);
  const auto rows = FixtureRows(*game, round);
  ASSERT_EQ(view.zapssg()->rowCount(), static_cast<int>(rows.size()));
  int user = -1;
  for (size_t k = 0; k < rows.size(); ++k) {
    if (rows[k].user) user = static_cast<int>(k);
  }
  ASSERT_GE(user, 0);
  // The button says what it will do; the label beside it says what is set.
  const int other = user == 0 ? 1 : 0;
  view.ChooseCell(other, 2);
  EXPECT_TRUE(view.ukazatb()->isVisible());
  EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Sledovat"));
  EXPECT_EQ(view.stavl()->text(), QStringLiteral("Tento zápas sledovat nebudete."));
  view.Show();
  EXPECT_EQ(game->ligovezapasy[rows[static_cast<size_t>(other)].home][round].sledovat, 1);
  EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Nesledovat"));
  EXPECT_EQ(view.stavl()->text(), QStringLiteral("Tento zápas budete sledovat."));
  view.Show();
  EXPECT_EQ(game->ligovezapasy[rows[static_cast<size_t>(other)].home][round].sledovat, 0);
  EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Sledovat"));
  // The user's own match can be marked as well.
  view.ChooseCell(user, 2);
  EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Sledovat"));
  view.Show();
  EXPECT_EQ(game->ligovezapasy[rows[static_cast<size_t>(user)].home][round].sledovat, 1);
  EXPECT_EQ(view.stavl()->text(), QStringLiteral("Tento zápas budete sledovat."));
  testing::SaveShot(view, "fixtures_view_watch.png");
  // When he watches all his matches, his row has no button, only the state.
  game->engine.sledovatzapasy = true;
  view.ChooseCell(user, 2);
  EXPECT_FALSE(view.ukazatb()->isVisible());
  EXPECT_EQ(view.stavl()->text(), QStringLiteral("Své zápasy sledujete vždy."));
}

TEST_F(FixturesView, RoundArrowsWrapAndAClubOpensItsSquad) {
  Trozlosf view(source, *game, false, false, hub.get());
  view.show();
  view.StepRound(-1);
  EXPECT_EQ(view.rozloskolo(), LeagueRounds(game->aktliga));
  view.StepRound(+1);
  EXPECT_EQ(view.rozloskolo(), 1);
  std::string mode;
  on_shown = [&](QWidget&, const QString& name) {
    if (name == "sestava") mode = game->sestavaklic.str();
  };
  const auto rows = FixtureRows(*game, 1);
  const int row = rows[0].user ? 1 : 0;
  view.ChooseCell(row, 0);
  EXPECT_EQ(view.ukazatb()->caption(), QStringLiteral("Ukázat"));
  view.Show();
  EXPECT_EQ(mode, "jinytymd");
}

TEST_F(FixturesView, ResultsOfTheRoundJustPlayed) {
  ContinueUntilRound(2);
  ASSERT_EQ(game->kolo, 2);
  Trozlosf view(source, *game, true, true, hub.get());
  view.show();
  EXPECT_EQ(view.rozloskolo(), 1);
  for (int r = 0; r < view.zapssg()->rowCount(); ++r) {
    EXPECT_NE(view.zapssg()->item(r, 2)->text(), QStringLiteral("-:-"));
  }
  // The week showed the round before and after play.
  int before = 0, after = 0;
  for (const auto& s : shown) {
    before += s == "rozlosovani";
    after += s == "vysledky";
  }
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace dux
