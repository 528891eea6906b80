// The cup week frame: the European share, the line-up check, the after-match upkeep.
#include "competitions/cup_week.h"

#include <gtest/gtest.h>

#include "support/league_fixture.h"

namespace dux {
namespace {

using testing::LeagueFixture;

// The share is amount × 22 / 55, truncated toward zero. For example, 54 × 22 = 1188 and 1188 / 55
// = 21.6, which gives 21, and −55 gives −22. The largest case checks that the result stays exact
// where amount × 22 would pass the int32 range.
TEST(CupWeek, ShareOfAmountIsTwentyTwoFiftyFifthsTruncated) {
  const struct {
    int32_t amount, share;
  } cases[] = {{2000000, 800000}, {0, 0}, {54, 21}, {55, 22}, {-55, -22}, {2000000000, 800000000}};
  for (const auto& c : cases) EXPECT_EQ(ShareOfAmount(c.amount), c.share) << c.amount;
}

// Condition after a cup match by the handler and the next week: +20 × m, at most 100 and
// 100 − 10 × injury weeks, at least 20.
TEST(CupWeek, ConditionRecoversByHandlerAndNextWeek) {
  // The cases fix the multiplier m. A national cup match before week 'l' gives m = 1 (65 → 85),
  // and before 'c' gives m = 2 (50 → 90). Three injury weeks cap recovery at 70. Nine injury weeks
  // would cap it at 10, but the floor raises it to 20.
  const struct {
    CupKind kind;
    char next;
    double kondice;
    int zraneni;
    double after;
  } cases[] = {
      {CupKind::kNational, 'l', 65, 0, 85}, {CupKind::kNational, 'p', 10, 0, 100},
      {CupKind::kNational, 'c', 50, 0, 90}, {CupKind::kNational, 'k', 10, 3, 70},
      {CupKind::kSuper, 'l', 10, 0, 100},   {CupKind::kSuper, 'u', 10, 0, 100},
      {CupKind::kDux, 'l', 5, 9, 20},       {CupKind::kNational, 'r', 61, 0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.next) + " " + std::to_string(c.kondice));
    LeagueFixture f;
    Thrac& p = f.g->tymy[2].hraci[3];
    p.kondice = c.kondice;
    p.zraneni = static_cast<int8_t>(c.zraneni);
    p.hral = 1;
    p.stridani = "60";
    // The current week is set to 'n', and the next week letter chooses the recovery.
    f.g->tyden = "n";
    f.g->dalsityden = std::string(1, c.next);
    AfterMatchUpkeep(*f.g, c.kind);
    EXPECT_DOUBLE_EQ(p.kondice, c.after);
    EXPECT_EQ(p.hral, 0);
    EXPECT_TRUE(p.stridani.empty());
  }
}

// After a national cup match a player below 60 is tired for a week; only the user hears of it.
TEST(CupWeek, NationalCupTirednessAndMessagesOnlyForTheUser) {
  for (CupKind kind : {CupKind::kNational, CupKind::kSuper}) {
    LeagueFixture f;
    Game& g = *f.g;
    g.tyden = "n";
    g.dalsityden = "l";
    // 20 + 20 = 40 after the recovery is below 60, so a national cup match makes this player tired
    // for a week. The super cup does not.
    g.tymy[g.vastym].hraci[4].kondice = 20;  // 40 after the recovery
    g.tymy[2].hraci[4].kondice = 20;
    Thrac& hurt = g.tymy[g.vastym].hraci[5];
    hurt.hral = 1;
    hurt.zraneni = 2;
    hurt.trestpohar = 2;
    AfterMatchUpkeep(g, kind);
    const bool national = kind == CupKind::kNational;
    EXPECT_EQ(g.tymy[g.vastym].hraci[4].zraneni, national ? 1 : 0);
    EXPECT_EQ(g.tymy[2].hraci[4].zraneni, national ? 1 : 0);
    const auto& log = f.ui.messages();
    const auto has = [&log](const std::string& text) {
      return std::any_of(log.begin(), log.end(), [&text](const std::string& m) {
        return m.find(text) != std::string::npos;
      });
    };
    EXPECT_EQ(has("je unaven a nebude moci nastoupit po dobu jednoho týdne."), national);
    EXPECT_EQ(has("se v zápase zranil. Nebude moci nastoupit po dobu 2 týdnů."), national);
    EXPECT_EQ(has("nesmí pro karty nastoupit v 2 zápasech národního poháru."), national);
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& m) { return m.find("unaven") != std::string::npos; }),
        national ? 1 : 0);
  }
}

TEST(CupWeek, LineupCheckNamesWhoCannotPlayAndEndsWhenNothingCanBeMended) {
  LeagueFixture f;
  Game& g = *f.g;
  Ttym& user = g.tymy[g.vastym];
  // Slot 2 yields the injury text passed in. Slot 3, with cena −4, yields the loan text, in slot
  // order.
  user.hraci[2].nehraje = 2;
  user.hraci[3].nehraje = 1;
  user.hraci[3].cena = -4;
  // Nobody fit behind them: the check reports once and lets the match be played.
  for (int s = kLastSubstitute + 1; s <= kMaxSquad; ++s) user.hraci[s].nehraje = 1;
  CupLineupCheck(g, "Superpohár", " nemůže do utkání nastoupit kvůli zranění.");
  EXPECT_EQ(f.ui.headless_screens().lineups_shown, 1);
  const auto& dialogs = f.ui.dialogs();
  ASSERT_GE(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].caption, "Superpohár");
  EXPECT_TRUE(dialogs[0].text.ends_with(" nemůže do utkání nastoupit kvůli zranění."));
  EXPECT_TRUE(dialogs[1].text.ends_with(" je na hostování v jiném týmu."));
}

TEST(CupWeek, TheAutomaticManagerMendsTheLineupWithoutAsking) {
  LeagueFixture f;
  Game& g = *f.g;
  g.automat = 1;
  g.tymy[g.vastym].hraci[2].nehraje = 2;
  // With the automatic manager on, the lineup is mended silently. After the check, every starter
  // and substitute is available.
  CupLineupCheck(g, "Pohár DUX", " nemůže do utkání nastoupit kvůli zranění.");
  EXPECT_TRUE(f.ui.dialogs().empty());
  EXPECT_EQ(f.ui.headless_screens().lineups_shown, 0);
  for (int s = 1; s <= kLastSubstitute; ++s) EXPECT_EQ(g.tymy[g.vastym].hraci[s].nehraje, 0);
}

}  // namespace
}  // namespace dux
