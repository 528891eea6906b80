// The super cup: its set-up by the season change and its week.
#include "competitions/super_cup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/money_statement.h"
#include "model/season_data_files.h"
#include "model/value_encoding.h"
#include "support/career.h"
#include "views/cup_views.h"

namespace dux {
namespace {

using testing::Career;

// The first foreign club of output/evropa.dux: its country and name.
EuropeanHolder FirstForeignClub(const Game& g) {
  // Reads the first entry of output/evropa.dux: after the header it skips one number, then reads a
  // 3-letter country and a 40-character club name.
  ValueFile file(g.paths.output("evropa.dux"));
  file->SkipHeader();
  file->ReadNumber();
  EuropeanHolder holder;
  holder.zeme = file->ReadTextField<3>();
  holder.nazev = file->ReadTextField<40>();
  return holder;
}

TEST(SuperCup, WithoutHoldersTheWeekPassesOver) {
  Career c(1, "CZE1", "CZEHVEZD");
  c.SetWeek('s', 'p');
  // With no holders set, the super cup week only moves `pozice` on by one; it shows no cup view
  // and leaves the round at 0.
  const int pozice = c.g->pozice;
  PlaySuperCup(*c.g);
  EXPECT_EQ(c.g->pozice, pozice + 1);
  EXPECT_TRUE(c.ui.headless_screens().cup_views.empty());
  EXPECT_EQ(c.g->cups.superpoharkolo, 0);
}

TEST(SuperCup, TheHoldersMeetOnANeutralGroundAndTheLeagueClubIsPaid) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Career c(seed, "CZE1", "CZEHVEZD");
    Game& g = *c.g;
    Ttym& user = g.tymy[g.vastym];
    const EuropeanHolder foreign = FirstForeignClub(g);
    // The user's club stands in as the league holder under the code CZE, facing the first foreign
    // club as the European holder.
    SetUpSuperCup(g, {user.nazev, "CZE"}, foreign);
    const Tzapas& z = g.cups.superpohar;
    EXPECT_EQ(z.strana[1].liga, "CZE1");
    EXPECT_EQ(z.strana[1].zeme, "CZE");
    EXPECT_EQ(z.strana[2].liga, "evropa");
    EXPECT_EQ(z.strana[2].zeme, foreign.zeme);
    // The neutral ground holds at least 50,000 and is not the user's ground.
    EXPECT_GE(z.kapacita, 50000);
    EXPECT_NE(z.stadion, user.stadion);
    EXPECT_EQ(g.cups.superpoharkolo, 1);
    EXPECT_EQ(g.cups.pohardukolo, 1);

    // The club's money is taken before the match so the prize can be read as a difference.
    const int32_t cash = user.penize;
    const int32_t prizes = user.prijmy[kSponsorsAndCupCash];
    const int32_t european = user.evropskeprijmy;
    c.SetWeek('s', 'p');
    PlaySuperCup(g);
    EXPECT_NE(z.strana[1].goly, z.strana[2].goly);
    const bool won = z.strana[1].goly > z.strana[2].goly;
    // The winner earns 5,000,000 and the loser 3,000,000 in both cash and cup income. European
    // income grows by 800,000 either way, which the cash difference does not include.
    EXPECT_EQ(user.prijmy[kSponsorsAndCupCash] - prizes, won ? 5000000 : 3000000);
    EXPECT_EQ(user.penize - cash, won ? 5000000 : 3000000);
    EXPECT_EQ(user.evropskeprijmy - european, 800000);
    EXPECT_EQ(g.cups.superpoharkolo, 2);
    const std::vector<std::pair<std::string, int>> views = {{"sp", 1}, {"sp", 1}};
    EXPECT_EQ(c.ui.headless_screens().cup_views, views);
    const CupView view = BuildCupView(g, "sp", 1);
    ASSERT_EQ(view.rows.size(), 1u);
    EXPECT_TRUE(view.rows[0].played);
    EXPECT_TRUE(view.rows[0].user);
  }
}

// The neutral ground is never one of the clubs' grounds, nor part of one, nor one of them part of
// it; a venue the draw would favour is refused every time.
TEST(SuperCup, TheVenueIsNeverAnyPartOfAHomeGround) {
  Career c(4, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  const std::vector<Venue> venues = ReadNeutralVenues(g.paths.data("stadiony.dux"));
  // Only the first half of the venue file is counted as the draw's entries, and the largest ground
  // is looked for there.
  const int drawn = static_cast<int>(venues.size()) / 2;  // the draw's entries
  const auto big = std::find_if(venues.begin(), venues.begin() + drawn,
                                [](const Venue& v) { return v.capacity >= 50000; });
  ASSERT_NE(big, venues.begin() + drawn);
  Ttym& user = g.tymy[g.vastym];
  const EuropeanHolder foreign = FirstForeignClub(g);
  // Dropping the last character gives a name contained in the venue's; " B" gives one that
  // contains it; the third home is the exact name.
  const std::string shortened = big->name.substr(0, big->name.size() - 1);
  for (const std::string& home : {big->name + " B", shortened, big->name}) {
    SCOPED_TRACE(home);
    user.stadion = Text<40>::FromRaw(home);
    std::set<std::string> chosen;
    // Over 60 draws the matching venue must never be chosen, and more than one venue must appear,
    // so the draw is not stuck on one choice.
    for (int draw = 0; draw < 60; ++draw) {
      SetUpSuperCup(g, {user.nazev, "CZE"}, foreign);
      chosen.insert(std::string(g.cups.superpohar.stadion.raw()));
      EXPECT_GE(g.cups.superpohar.kapacita, 50000);
    }
    EXPECT_EQ(chosen.count(big->name), 0u);
    EXPECT_GT(chosen.size(), 1u);
  }
}

}  // namespace
}  // namespace dux
