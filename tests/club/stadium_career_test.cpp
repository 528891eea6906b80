// A season of a career in the generated world with the stadium managed automatically: every
// league week builds exactly what the building money paid for, and the money of a plan left
// unbuilt comes back at the season's end, once. The money counters (`prijmy`) start anew with
// each market period, so a week that closes a period is measured by the fund alone.
#include <gtest/gtest.h>

#include "club/stadium.h"
#include "frontend/headless_frontend.h"
#include "model/market_calendar.h"
#include "model/money_statement.h"
#include "model/save_game.h"
#include "season/new_career.h"
#include "season/season_end.h"
#include "services/lineup.h"
#include "support/career.h"
#include "support/test_dir.h"
#include "week/week.h"

namespace dux {
namespace {

namespace fs = std::filesystem;
using testing::Career;

struct Start {
  uint64_t seed;
  const char* league;
  const char* club;
};

class StadiumCareer : public ::testing::TestWithParam<Start> {};

TEST_P(StadiumCareer, SeatsFollowTheBuildingMoneyAndAnUnbuiltPlanReturnsOnce) {
  const Start start = GetParam();
  testing::TestDir dir;
  Career played(dir / "played");
  Game& g = *played.g;
  NewCareer(g, start.league, start.club, start.seed);
  g.automat = 1;  // league rounds only: every week builds
  const auto at_ground = [&](const Game& game, auto&& f) {
    for (int c = 1; c <= game.aktliga.pocettymu; ++c) {
      if (game.tymy[c].stadion == UsersClub(game).stadion) f(game.tymy[c]);
    }
  };
  const MarketCalendars calendars = ReadMarketCalendars(g);
  int64_t seats_built = 0;
  int rounds = 0;  // since the counters were last cleared
  while (g.kolo <= LeagueRounds(g.aktliga)) {
    SCOPED_TRACE("round " + std::to_string(g.kolo));
    const bool planning = UsersClub(g).stavba <= 0;
    ManageStadiumAutomatically(g);
    const Ttym before = UsersClub(g);
    if (planning && before.stavba > 0) {
      // A new plan stays within the limit of the ground's quality.
      EXPECT_LE(before.kapacita + PlanUnderWay(before).postavit,
                ReadStadiumLimits(g).For(QualityCoefficient(before)));
    }
    int64_t spent_before = 0;
    at_ground(g, [&](const Ttym& club) { spent_before -= club.prijmy[kStadiumBuilding]; });
    Continue(g);
    played.ui.ClearLog();
    ++rounds;
    const Ttym& after = UsersClub(g);
    // The user's fund pays for one step a week while it lasts.
    const int32_t step = before.stavba >= 1 ? kStepCost : 0;
    EXPECT_EQ(after.stavba, before.stavba - step);
    seats_built += step / kSeatPrice;
    if (calendars.period.Fires(g.kolo - 1)) {
      rounds = 0;
      continue;
    }
    int64_t spent_after = 0;
    at_ground(g, [&](const Ttym& club) { spent_after -= club.prijmy[kStadiumBuilding]; });
    // Seats come only from the building money of the clubs at the ground, 80 a seat.
    EXPECT_EQ((after.kapacita - before.kapacita) * int64_t{kSeatPrice}, spent_after - spent_before);
    EXPECT_EQ(after.prijmy[kStadiumBuilding], before.prijmy[kStadiumBuilding] - step);
    EXPECT_LE(-int64_t{after.prijmy[kStadiumBuilding]}, int64_t{kStepCost} * rounds);
  }
  EXPECT_GT(seats_built, 0) << "the automatic manager never built";

  // The twin: the same career from a save, where nothing is left to build.
  const fs::path file = dir / "konec.sav";
  SaveGame(g, file);
  Career twin(dir / "twin");
  LoadGame(*twin.g, file);
  twin.g->automat = 1;
  // Here a plan is paid the week the league has ended: none of it can be built.
  Ttym& user = UsersClub(g);
  user.penize = std::max(user.penize, 400000);
  UsersClub(*twin.g).penize = user.penize;
  const int32_t fund = user.stavba + 5 * kStepCost;
  ASSERT_TRUE(ConfirmStadium(g, PlanOfSeats(fund / kSeatPrice), CurrentTicketPrices(user)));
  ASSERT_EQ(user.stavba, fund);
  ASSERT_EQ(user.penize + fund, UsersClub(*twin.g).penize + UsersClub(*twin.g).stavba);

  EndSeason(g);
  EndSeason(*twin.g);
  played.ui.ClearLog();
  twin.ui.ClearLog();
  EXPECT_EQ(UsersClub(g).stavba, 0);
  EXPECT_EQ(UsersClub(g).penize, UsersClub(*twin.g).penize);
  EXPECT_EQ(UsersClub(g).kapacita, UsersClub(*twin.g).kapacita);
  // The next season's first week returns nothing more.
  Continue(g);
  Continue(*twin.g);
  EXPECT_EQ(UsersClub(g).penize, UsersClub(*twin.g).penize);
  EXPECT_EQ(UsersClub(g).stavba, 0);
}

INSTANTIATE_TEST_SUITE_P(Careers, StadiumCareer,
                         ::testing::Values(Start{3, "CZE1", "CZEHVEZD"},
                                           Start{29, "ENG1", "ENGMANAL"}),
                         [](const ::testing::TestParamInfo<Start>& info) {
                           return std::string(info.param.club) + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace dux
