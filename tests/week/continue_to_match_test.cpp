// "Pokračovat do dalšího zápasu": the same weeks as "Pokračovat" pressed again and again, stopped
// where the user's club plays or he is needed.
#include "week/continue_to_match.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "competitions/friendlies.h"
#include "frontend/headless_frontend.h"
#include "model/save_game.h"
#include "season/job_offers.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "transfers/auto_manager.h"
#include "week/week.h"

namespace dux {
namespace {

constexpr int kStartYear = 2026;
constexpr int kStartMonth = 8;

// A career of the generated world whose user answers as the automatic manager does and sees
// every message as the window shows it.
struct Career {
  explicit Career(const CareerSettings& settings) {
    g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
    g->frontend = &ui;
    ui.SetShowMessages(true);
    ui.SetPolicy([this](const DialogRequest& r) { return AutoTransferAnswer(*g, r.buttons); });
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    ui.headless_screens().SetJobOffersPolicy(AutomaticJobChoice);
    ui.headless_screens().SetFriendliesPolicy(AutoBookFriendlies);
    NewCareer(*g, "CZE1", "CZEHVEZD", 2001, settings);
    AfterCareerStart(*g, kStartYear, kStartMonth);
    g->nastaveni.autosave = false;
  }
  testing::TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
};

// The save without the week's news, which the step keeps across its weeks.
std::string WithoutNews(Game& g) {
  const auto news = g.novinky;
  for (auto& line : g.novinky) line.clear();
  std::string image = SaveImage(g);
  g.novinky = news;
  return image;
}

// A season pressed through "Pokračovat do dalšího zápasu" against a twin pressing "Pokračovat":
// both play the same weeks; the step never passes a week of the user's match or a week that
// needed him, and it stops only where it says.
TEST(ContinueToMatch, PlaysTheSameWeeksAsContinueAndStopsWhereTheUserIsNeeded) {
  const CareerSettings settings{.nabidky = OfferPolicy::kAssistant, .zpravydonovinek = true};
  Career step(settings);
  Career twin(settings);
  int presses = 0;
  ContinueToMatchResult r;
  do {
    SCOPED_TRACE("press " + std::to_string(presses + 1) + ", week " +
                 std::to_string(step.g->pozice));
    const size_t dialogs_before = step.ui.dialogs().size();
    r = ContinueToNextMatch(*step.g);
    ++presses;
    ASSERT_GE(r.weeks, 1);
    for (int w = 1; w <= r.weeks; ++w) {
      // Between the weeks the step played, the user had no match to prepare for.
      if (w > 1) EXPECT_FALSE(UserPlaysNextWeek(*twin.g)) << "week " << int{twin.g->pozice};
      const size_t twin_dialogs = twin.ui.dialogs().size();
      const ContinueResult result = Continue(*twin.g);
      EXPECT_EQ(result, w == r.weeks ? r.result : ContinueResult::kWeekPlayed);
      // Only the first and the last week may have asked the user something.
      if (w > 1 && w < r.weeks) EXPECT_EQ(twin.ui.dialogs().size(), twin_dialogs);
    }
    EXPECT_EQ(WithoutNews(*step.g), WithoutNews(*twin.g));
    switch (r.stop) {
      case ContinueStop::kUserMatch:
        EXPECT_TRUE(UserPlaysNextWeek(*step.g));
        break;
      case ContinueStop::kAttention:
        EXPECT_GT(step.ui.dialogs().size(), dialogs_before);
        break;
      case ContinueStop::kNoWeek:
        EXPECT_NE(r.result, ContinueResult::kWeekPlayed);
        break;
      case ContinueStop::kWeekLimit:
        ADD_FAILURE() << "a season's weeks without a stop";
        break;
    }
  } while (r.result == ContinueResult::kWeekPlayed && !HasFatalFailure());
  EXPECT_EQ(r.result, ContinueResult::kSeasonOver);
  // What the user had to close besides: every dialog and window of the season.
  const HeadlessScreens& screens = step.ui.headless_screens();
  const int windows = static_cast<int>(step.ui.dialogs().size()) + screens.fixtures_shown +
                      screens.results_shown + screens.lineups_shown +
                      static_cast<int>(screens.contracts_shown.size()) +
                      static_cast<int>(screens.cup_views.size()) +
                      static_cast<int>(screens.job_offers_shown.size());
  std::cout << "A season of CZE1: " << presses << " presses of the step, " << windows
            << " windows (" << step.ui.dialogs().size() << " dialogs, " << screens.lineups_shown
            << " line-ups, " << screens.cup_views.size() << " cup views, "
            << screens.fixtures_shown + screens.results_shown << " fixtures views)\n";
  for (const DialogRequest& d : step.ui.dialogs())
    std::cout << "  " << d.caption << ": " << d.text << "\n";
  EXPECT_LE(presses + windows, 100);
}

// The news of the weeks passed over are kept, the latest when they are too many.
TEST(ContinueToMatch, KeepsTheNewsOfEveryWeekItPlayed) {
  Career c(CareerSettings{.nabidky = OfferPolicy::kRejectAll, .zpravydonovinek = true});
  ContinueToMatchResult r;
  for (int press = 0; press < 40 && r.weeks < 2; ++press) r = ContinueToNextMatch(*c.g);
  ASSERT_GE(r.weeks, 2) << "no press played more than a week";
  int lines = 0;
  for (const auto& line : c.g->novinky) lines += !line.empty();
  EXPECT_GT(lines, 0);
  // The kept lines fill the news from the first place on, without gaps.
  bool gap = false;
  for (const auto& line : c.g->novinky) {
    if (line.empty()) gap = true;
    EXPECT_FALSE(gap && !line.empty());
  }
}

}  // namespace
}  // namespace dux
