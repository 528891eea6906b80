// A living world's players: growth while young, a peak in the late twenties, decline after 30,
// retirement mostly between 33 and 36.
#include "season/player_ageing.h"

#include <gtest/gtest.h>

#include <string>

#include "model/squad.h"
#include "season/squad_turnover.h"
#include "support/league_fixture.h"

namespace dux {
namespace {

using testing::LeagueFixture;
using testing::MakeClub;

// The mean change of a skill in one season at `age`, over many players of 35 in a first league.
double MeanChange(Game& g, const char* post, int age) {
  // The mean is taken over 2000 players so that random growth or decline averages out and the
  // checks below can use tight margins.
  constexpr int kPlayers = 2000;
  int total = 0;
  for (int i = 0; i < kPlayers; ++i) {
    // A fresh club is made on each pass, so every player starts at skill 35 in both skills
    // whatever the previous one became.
    Thrac p = MakeClub("X", post, 35).hraci[1];
    p.vek = static_cast<int8_t>(age);
    AgeLikeFootballer(g, p);
    // Both skills start at 35, so s1 + s2 − 70 is the combined change; for example, a gain of one
    // in each skill adds 2, and dividing by 2 × kPlayers gives the mean change per skill.
    total += p.schopnost1 + p.schopnost2 - 70;
  }
  return double(total) / (2 * kPlayers);
}

TEST(AgeLikeFootballer, GrowsYoungPeaksInTheLateTwentiesAndDeclinesAfterThirty) {
  LeagueFixture f(16, 7);
  Game& g = *f.g;
  EXPECT_GT(MeanChange(g, "Z", 18), 1.4);
  EXPECT_GT(MeanChange(g, "Z", 20), MeanChange(g, "Z", 23));
  EXPECT_GT(MeanChange(g, "Z", 23), 0.5);
  // At 28 growth and decline balance, so the mean change stays within 0.1 of zero.
  EXPECT_NEAR(MeanChange(g, "Z", 28), 0, 0.1);
  EXPECT_LT(MeanChange(g, "Z", 31), -0.3);
  // Decline steepens with age, so 34 loses more than 32.
  EXPECT_LT(MeanChange(g, "Z", 34), MeanChange(g, "Z", 32));
  // A goalkeeper declines two years later than an outfield player.
  EXPECT_NEAR(MeanChange(g, "B", 33), MeanChange(g, "Z", 31), 0.1);
}

TEST(AgeLikeFootballer, SkillsStayBetweenTenAndFifty) {
  LeagueFixture f(16, 8);
  Game& g = *f.g;
  struct Case {
    int age;
    int skill;
  };
  // The cases sit at the edges: young players already at or next to 50, and old players at or next
  // to 10, where a change would leave the 10..50 range.
  for (const Case& c :
       {Case{17, 50}, Case{18, 49}, Case{36, 10}, Case{36, 11}, Case{38, 12}, Case{29, 50}}) {
    SCOPED_TRACE(::testing::Message() << c.age << " " << c.skill);
    for (int run = 0; run < 200; ++run) {
      Thrac p = MakeClub("X", "U", c.skill).hraci[1];
      p.vek = static_cast<int8_t>(c.age);
      AgeLikeFootballer(g, p);
      for (int skill : {int{p.schopnost1}, int{p.schopnost2}}) {
        EXPECT_LE(skill, 50);
        EXPECT_GE(skill, 10);
      }
    }
  }
}

TEST(RetiresLikeFootballer, FewBeforeThirtyTwoMostByThirtyFiveAllAtThirtySix) {
  LeagueFixture f(16, 9);
  Game& g = *f.g;
  // This returns the percentage of 1000 draws in which the player retires; for example, 350
  // retirements give 35.0.
  const auto share = [&g](const char* post, int age) {
    Thrac p = MakeClub("X", post, 35).hraci[1];
    p.vek = static_cast<int8_t>(age);
    int retired = 0;
    for (int i = 0; i < 1000; ++i) retired += RetiresLikeFootballer(g, p);
    return retired / 10.0;
  };
  EXPECT_EQ(share("U", 30), 0);
  EXPECT_EQ(share("B", 32), 0);
  double previous = 0;
  // From 31 to 35 the share must rise strictly each year yet stay below 100, so some players
  // always remain.
  for (int age = 31; age <= 35; ++age) {
    const double s = share("O", age);
    EXPECT_GT(s, previous) << age;
    EXPECT_LT(s, 100) << age;
    previous = s;
  }
  EXPECT_EQ(share("Z", 36), 100);
  EXPECT_EQ(share("B", 38), 100);
}

TEST(RenewSquad, ALivingWorldsYouthComesUpAtEighteenToTwentyOne) {
  LeagueFixture f(16, 10);
  Game& g = *f.g;
  // With the living world on, youths come up at 18..21 rather than the 17..19 that GeneratePlayer
  // gives otherwise.
  g.nastaveni.zivy_svet = true;
  const PlayerNames names(g);
  Ttym club = MakeClub("X", "B", 35);
  for (int i = 0; i < 100; ++i) {
    GeneratePlayer(g, names, club, 2, Text<1>("Z"), 0, 1);
    EXPECT_GE(club.hraci[2].vek, 18);
    EXPECT_LE(club.hraci[2].vek, 21);
  }
}

}  // namespace
}  // namespace dux
