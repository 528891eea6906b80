/*
 * Tests the squad changes between seasons: GeneratePlayer's youths, RenewSquad's retirements,
 * youth intake and cut, DevelopAndAge, contract expiry, ComputerClubCash, ResetSeason and
 * BoardRequirements. Each test builds its own LeagueFixture. The user's answers to contract talks
 * and dialogs come from policies set on the fixture's headless frontend, and the shown requests
 * and dialogs are read back from it.
 */
#include "season/squad_turnover.h"

#include <gtest/gtest.h>

#include "model/money_statement.h"
#include "model/squad.h"
#include "season/new_season.h"
#include "season/season_end.h"
#include "support/league_fixture.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

using testing::LeagueFixture;
using testing::MakeClub;

TEST(GeneratePlayer, YouthStartsAtTheLevelsFloorAndCarriesTheSeasonsMarks) {
  LeagueFixture f(16, 3);
  Game& g = *f.g;
  // With the season set to 4, every youth's name must end in exactly four '*', which the last two
  // checks test.
  g.kariera.sezona = 4;
  const PlayerNames names(g);
  Ttym club = MakeClub("X", "B");
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    for (int i = 0; i < 30; ++i) {
      // The player is written into slot 2 on every pass, so each pass checks a freshly made youth.
      GeneratePlayer(g, names, club, 2, Text<1>("Z"), 0, level);
      const Thrac& p = club.hraci[2];
      EXPECT_GE(p.schopnost1, ValueFloor(level));
      EXPECT_LE(p.schopnost1, ValueFloor(level) + 2);
      EXPECT_GE(p.schopnost2, ValueFloor(level));
      EXPECT_LE(p.schopnost2, ValueFloor(level) + 2);
      EXPECT_GE(p.vek, 17);
      EXPECT_LE(p.vek, 19);
      EXPECT_EQ(p.post, "Z");
      EXPECT_EQ(p.urovenceny, level);
      EXPECT_EQ(p.smlouva, 0);
      EXPECT_GE(p.cena, 51);
      const std::string name(p.jmeno.raw());
      EXPECT_EQ(name.substr(name.size() - 4), "****");
      EXPECT_NE(name[name.size() - 5], '*');
    }
  }
}

TEST(RenewSquad, EveryPlayerRetiringIsReplacedInPlaceByAYouthOfHisPosition) {
  LeagueFixture f(16, 4);
  Game& g = *f.g;
  // The setting `automat` = 1 is used here and in later tests to keep contract talks out of
  // RenewSquad.
  g.automat = 1;
  const PlayerNames names(g);
  Ttym& club = g.tymy[5];
  const int before = PlayerCount(club);
  for (Thrac& p : club.hraci) {
    // At 45 every player retires, so every occupied slot must be refilled.
    if (p.occupied()) p.vek = 45;
  }
  Ttym old = club;
  // The fixture's club 5 has 23 players, so replacing all of them gives 23, and one or two extra
  // youths give 24 or 25.
  ASSERT_EQ(before, 23);
  RenewSquad(g, names, club, 1, true);
  ASSERT_GE(PlayerCount(club), 24);  // the replacements, then one or two more youths
  ASSERT_LE(PlayerCount(club), 25);
  for (int s = 1; s <= PlayerCount(club); ++s) {
    SCOPED_TRACE(s);
    EXPECT_LE(club.hraci[s].vek, 19);
    EXPECT_GE(club.hraci[s].smlouva, 4);  // a computer club signs its youth itself
    EXPECT_GT(club.hraci[s].plat, 0);
  }
  // The goalkeepers' places are kept by goalkeepers.
  int keepers_before = 0, keepers_after = 0;
  // Slots 1..before are compared one by one, so a goalkeeper's slot must again hold a goalkeeper.
  for (int s = 1; s <= before; ++s) keepers_before += old.hraci[s].post == "B";
  for (int s = 1; s <= before; ++s) keepers_after += club.hraci[s].post == "B";
  EXPECT_EQ(keepers_after, keepers_before);
}

TEST(DevelopAndAge, GrowthStopsAt50DeclineAtTheFloorAndEveryoneAges) {
  LeagueFixture f(16, 5);
  Game& g = *f.g;
  struct Case {
    const char* post;
    int age;
    int skill;
    bool current;
    int min_skill;
    int max_skill;
  };
  // Each case bounds both skills after one season: growth is capped at 50, decline stops at the
  // level's floor of 30, and 38-year-old forwards at 31 may drop only to 30.
  const Case cases[] = {
      {"Z", 16, 50, false, 50, 50},  // nothing left to grow
      {"O", 31, 30, false, 30, 30},  // at the first level's floor: no decline
      {"U", 38, 31, false, 30, 31},
      {"Z", 17, 35, true, 35, 35},   // the user's league develops week by week instead
      {"B", 31, 40, false, 40, 41},  // a goalkeeper may still grow, never declines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.post) + std::to_string(c.age));
    // Forty runs let a random growth or decline show up if it breaks a bound; the age check holds
    // on every run.
    for (int run = 0; run < 40; ++run) {
      Ttym club = MakeClub("X", c.post, c.skill);
      club.hraci[1].vek = static_cast<int8_t>(c.age);
      DevelopAndAge(g, club, 1, c.current);
      const Thrac& p = club.hraci[1];
      EXPECT_EQ(p.vek, c.age + 1);
      for (int skill : {int{p.schopnost1}, int{p.schopnost2}}) {
        EXPECT_GE(skill, c.min_skill);
        EXPECT_LE(skill, c.max_skill);
      }
    }
  }
}

TEST(RenewSquad, RetirementAgesByPosition) {
  LeagueFixture f(16, 5);
  Game& g = *f.g;
  g.automat = 1;
  const PlayerNames names(g);
  struct Case {
    const char* post;
    int age;
    bool sometimes;  // whether he may stay
    bool always;     // whether he always goes
  };
  // For each position there are three ages: one where he always stays, one where he may stay and
  // one where he always goes. Goalkeepers stay up to 37, go sometimes at 39 and always at 40;
  // forwards stay at 33, go sometimes at 34 and always at 37.
  for (const Case& c :
       {Case{"B", 37, false, false}, Case{"B", 39, true, false}, Case{"B", 40, false, true},
        Case{"U", 33, false, false}, Case{"U", 34, true, false}, Case{"U", 37, false, true}}) {
    SCOPED_TRACE(std::string(c.post) + std::to_string(c.age));
    int retired = 0;
    constexpr int kRuns = 60;
    for (int run = 0; run < kRuns; ++run) {
      Ttym club = MakeClub("X", "BOOOOZZZZUUBOZUZBOOZZUU", 35);
      // In this position string, slot 12 is 'B' and slot 15 is 'U'.
      Thrac& p = club.hraci[c.post == std::string("B") ? 12 : 15];  // a goalkeeper, a forward
      p.jmeno = "Jan ,Veterán";
      p.vek = static_cast<int8_t>(c.age);
      RenewSquad(g, names, club, 1, false);
      // FindPlayer returns 0 when the name is missing, and the name is unique to the veteran, so a
      // 0 means he retired.
      retired += FindPlayer(club, "Jan ,Veterán") == 0;
    }
    if (c.always) {
      EXPECT_EQ(retired, kRuns);
    } else if (c.sometimes) {
      // With 60 runs, a "sometimes" case is expected to show both outcomes.
      EXPECT_GT(retired, 0);
      EXPECT_LT(retired, kRuns);
    } else {
      EXPECT_EQ(retired, 0);
    }
  }
}

struct SquadCase {
  const char* name;
  std::string posts;  // the squad by position, slot 1 first
  bool users;
  int min_after;
  int max_after;
};

class SquadSize : public ::testing::TestWithParam<SquadCase> {};

TEST_P(SquadSize, YouthIntakeAndCut) {
  const SquadCase& c = GetParam();
  LeagueFixture f(16, 9);
  Game& g = *f.g;
  g.automat = 1;  // no contract talks: this is about the squad's size
  const PlayerNames names(g);
  // The slot vastym is the user's club and slot 2 is a computer club, so the same squad can be
  // tested under both rules.
  const int slot = c.users ? g.vastym : 2;
  Ttym& club = g.tymy[slot];
  club = MakeClub("K2", c.posts, 35);
  for (Thrac& p : club.hraci) {
    if (!p.occupied()) continue;
    // At 24 nobody retires, so only the youth intake and the cut change the squad's size.
    p.vek = 24;
    p.cena = 100000;
    p.smlouva = 3;
  }
  RenewSquad(g, names, club, 1, true);
  const int n = PlayerCount(club);
  EXPECT_GE(n, c.min_after);
  EXPECT_LE(n, c.max_after);
  // The squad must stay packed: no occupied slot may follow the last counted player.
  for (int s = n + 1; s <= kMaxSquad; ++s) EXPECT_FALSE(club.hraci[s].occupied());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SquadSize,
    ::testing::Values(SquadCase{"ElevenGetElevenYouths", "BOOOOZZZZUU", false, 22, 22},
                      SquadCase{"TwentyOneGetOne", "BOOOOZZZZUUBOZUZBOOZZ", false, 22, 22},
                      SquadCase{"TwentyThreeGetOneOrTwo", "BOOOOZZZZUUBOZUZBOOZZUU", false, 24, 25},
                      SquadCase{"ComputerSquadOfThirtyIsCutTo26", "BOOOOZZZZUUBOZUZBOOOZZZZUUUBOZ",
                                false, 26, 26},
                      SquadCase{"UsersSquadOfThirtyStays", "BOOOOZZZZUUBOZUZBOOOZZZZUUUBOZ", true,
                                30, 30},
                      // Only goalkeepers among the reserves: the cut still ends.
                      SquadCase{"CutWithOnlyGoalkeepersInReserve", "BOOOOZZZZUUBOZUZBBBBBBBBBBBBBB",
                                false, 26, 26}),
    [](const auto& info) { return std::string(info.param.name); });

// The user's club of 21 gets one youth, making 22, and the user must keep offering until the youth
// signs.
TEST(Contracts, UsersYouthIsAskedUntilHeSigns) {
  LeagueFixture f(16, 6);
  Game& g = *f.g;
  const PlayerNames names(g);
  Ttym& user = g.tymy[g.vastym];
  user = MakeClub("K1", "BOOOOZZZZUUBOZUZBOOZZ", 35);
  for (Thrac& p : user.hraci) {
    if (!p.occupied()) continue;
    p.vek = 24;
    p.cena = 100000;
    p.smlouva = 3;
  }
  int asked = 0;
  f.ui.headless_screens().SetContractPolicy([&](Game&, const ContractRequest& r) {
    ++asked;
    EXPECT_TRUE(r.must_sign);
    EXPECT_GE(r.roky, 3);
    EXPECT_LE(r.roky, 5);
    // First a wage below 97 % of the demand, then a cancelled offer, then his terms.
    if (asked == 1) return ContractOffer{r.roky, static_cast<int32_t>(r.plat * 0.9)};
    if (asked == 2) return ContractOffer{0, 0};
    return ContractOffer{r.roky + 1, r.plat};
  });
  RenewSquad(g, names, user, 1, true);
  ASSERT_EQ(PlayerCount(user), 22);
  EXPECT_EQ(asked, 3);
  // The signed length is the roky + 1 of the last request shown, so the third offer is the one
  // that was kept.
  EXPECT_EQ(user.hraci[22].smlouva, f.ui.headless_screens().contracts_shown.back().roky + 1);
  std::vector<std::string> texts;
  for (const auto& d : f.ui.dialogs()) texts.push_back(d.caption + ": " + d.text);
  // The accepted offer adds no dialog, so there are three: the youth's arrival, the refusal and
  // the cancellation.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].rfind("Dorostenec: Z dorostu do týmu přišel ", 0), 0u);
  EXPECT_EQ(texts[1], "Smlouva: Hráč vaši nabídku nepřijal. Musíte mu nabídnout novou smlouvu.");
  EXPECT_EQ(texts[2],
            "Smlouva: Nabídka smlouvy byla zrušena. Musíte hráči nabídnout novou smlouvu.");
}

TEST(Contracts, APlayerTheUserLetsGoJoinsAClubOfTheLeagueForAFifthOfHisValue) {
  LeagueFixture f(16, 7);
  Game& g = *f.g;
  Ttym& user = g.tymy[g.vastym];
  for (Thrac& p : user.hraci) {
    if (p.occupied()) p.smlouva = 5;
  }
  // A forward among many forwards: the club can let him go.
  const int slot = 23;
  ASSERT_EQ(user.hraci[slot].post, "U");
  user.hraci[slot].smlouva = 1;
  user.hraci[slot].cena = 500000;
  user.hraci[slot].jmeno = "Jan ,Odcházející";
  const Text<60> name = user.hraci[slot].jmeno;
  const int before = PlayerCount(user);
  const int32_t cash = user.penize;
  f.ui.headless_screens().SetContractPolicy([](Game&, const ContractRequest&) {
    return ContractOffer{0, 0};
  });
  f.ui.SetPolicy([](const DialogRequest& r) {
    // Two-button questions are answered "Ne" and any other question with its first button.
    return r.buttons.size() == 2 ? std::string("Ne") : r.buttons.front();
  });
  ExpireContracts(g);
  EXPECT_EQ(FindPlayer(user, name), 0);
  EXPECT_EQ(PlayerCount(user), before - 1);
  // The user gets 100000, a fifth of the player's value of 500000.
  EXPECT_EQ(user.penize, cash + 100000);
  int joined = 0;
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    if (c == g.vastym) continue;
    if (const int s = FindPlayer(g.tymy[c], name)) {
      ++joined;
      EXPECT_GE(s, 12);
      EXPECT_GE(g.tymy[c].hraci[s].smlouva, 2);
      // The buying club pays the same 100000 out of the 5000000 the test expects each fixture club
      // to hold.
      EXPECT_EQ(g.tymy[c].penize, 5000000 - 100000);
    }
  }
  EXPECT_EQ(joined, 1);
}

TEST(Contracts, APlayerNoClubHasRoomForLeavesTheLeagueAndTheUserIsStillPaid) {
  LeagueFixture f(16, 7);
  Game& g = *f.g;
  Ttym& user = g.tymy[g.vastym];
  for (Thrac& p : user.hraci) {
    if (p.occupied()) p.smlouva = 5;
  }
  for (int c = 2; c <= 16; ++c) {
    Ttym& club = g.tymy[c];
    // Every computer club is filled up to kMaxSquad with copies of slot 1 under unique names, so
    // no club has a free slot.
    for (int s = PlayerCount(club) + 1; s <= kMaxSquad; ++s) {
      club.hraci[s] = club.hraci[1];
      club.hraci[s].jmeno = "Náhradník ," + std::to_string(c * 100 + s);
      club.hraci[s].smlouva = 5;
    }
  }
  user.hraci[23].smlouva = 1;
  user.hraci[23].cena = 500000;
  user.hraci[23].jmeno = "Jan ,Odcházející";
  const int32_t cash = user.penize;
  f.ui.headless_screens().SetContractPolicy([](Game&, const ContractRequest&) {
    return ContractOffer{0, 0};
  });
  f.ui.SetPolicy([](const DialogRequest& r) {
    return r.buttons.size() == 2 ? std::string("Ne") : r.buttons.front();
  });
  ExpireContracts(g);
  EXPECT_EQ(user.penize, cash + 100000);
  for (int c = 1; c <= 16; ++c) {
    EXPECT_EQ(FindPlayer(g.tymy[c], "Jan ,Odcházející"), 0);
    // The user is left with 22 players after losing one of 23, and every computer club stays full
    // at 30.
    EXPECT_EQ(PlayerCount(g.tymy[c]), c == g.vastym ? 22 : 30);
  }
}

TEST(Contracts, AGoalkeeperTheClubNeedsCannotBeLetGo) {
  LeagueFixture f(16, 8);
  Game& g = *f.g;
  Ttym& user = g.tymy[g.vastym];
  // One goalkeeper only; with no value level his demanded wage is 0, which an offer of 0 meets.
  user = MakeClub("K1", "BOOOOZZZZUUOZZUOOZZUU", 35);
  for (Thrac& p : user.hraci) {
    if (!p.occupied()) continue;
    p.cena = 100000;
    p.smlouva = 5;
  }
  user.hraci[1].smlouva = 1;
  int asked = 0;
  f.ui.headless_screens().SetContractPolicy([&](Game&, const ContractRequest& r) {
    EXPECT_TRUE(r.must_sign);
    EXPECT_EQ(r.mode, "prodl");
    // Two offers of zero years make the game ask again, because the club's only goalkeeper may not
    // leave; the third offer, on his terms, keeps him.
    return ++asked < 3 ? ContractOffer{0, 0} : ContractOffer{r.roky, r.plat};
  });
  ExpireContracts(g);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(user.hraci[1].post, "B");
  EXPECT_GE(user.hraci[1].smlouva, 2);
}

TEST(SeasonMoney, ComputerCashFollowsStrengthAndLevel) {
  LeagueFixture f(16, 1);
  Game& g = *f.g;
  Ttym weak = MakeClub("W", "BOOOOZZZZUU", 18);
  Ttym strong = MakeClub("S", "BOOOOZZZZUU", 40);
  g.aktliga.uroven = 2;
  // For a skill of 18, 9000000 × 18 is below 180000000, so the formula below gives a negative
  // amount.
  EXPECT_LT(ComputerClubCash(g, weak), 0);  // a weak club of a second-level league ends in debt
  // At level 2, (9000000 × 40 − 180000000) / 4 / 55 is 180000000 / 220, which truncates to 818181.
  EXPECT_EQ(ComputerClubCash(g, strong), (9000000LL * 40 - 180000000) / 4 / 55);
  g.aktliga.uroven = 1;
  g.aktliga.koef1 = 0;
  // At level 1, 8 × 40⁴ × 0.8 × 3 / 4 gives 20480000 × 0.8 × 0.75, which is 12288000.
  EXPECT_EQ(ComputerClubCash(g, strong),
            static_cast<int32_t>(8.0 * 40 * 40 * 40 * 40 * 0.8 * 3 / 4));
  EXPECT_EQ(g.aktliga.koef1, 1);  // a ratio with a 0 becomes 1 / 1 for good
  EXPECT_EQ(g.aktliga.koef2, 1);
}

TEST(ResetSeason, ClearsTheSeasonButKeepsBansContractsAndHistory) {
  LeagueFixture f(16, 2);
  Game& g = *f.g;
  Ttym& club = g.tymy[3];
  club.body = 40;
  club.evropskeprijmy = 5;
  club.prijmy[kGateReceipts] = 1000;
  Thrac& p = club.hraci[2];
  p.goly = 9;
  p.zraneni = 3;
  p.kondice = 40;
  p.trestliga = 2;
  p.historie[1].goly = 9;
  ResetSeason(g);
  EXPECT_EQ(club.body, 0);
  EXPECT_EQ(club.evropskeprijmy, 0);
  EXPECT_EQ(club.prijmy[kGateReceipts], 0);
  EXPECT_EQ(p.goly, 0);
  EXPECT_EQ(p.zraneni, 0);
  EXPECT_EQ(p.kondice, 100);
  EXPECT_EQ(p.trestliga, 2);
  // Contracts are left untouched, so this is the fixture player's 2.
  EXPECT_EQ(p.smlouva, 2);
  EXPECT_EQ(p.historie[1].goly, 9);
  for (const Tpratelsky& friendly : club.pratelske) EXPECT_TRUE(friendly.cekajici);
}

TEST(BoardRequirements, FollowThePreSeasonRankAndTheClub) {
  LeagueFixture f(16, 2);
  Game& g = *f.g;
  Ttym& user = g.tymy[g.vastym];
  user.kapacita = 30000;
  user.travnik = 9;
  user.vybaveni = 9;
  g.aktliga.nizsi = "CZE2";
  struct Case {
    int rank;
    int players;
    const char* text;
  };
  for (const Case& c :
       {Case{1, 21, "Mistr ligy"},
        Case{4, 21, "Umístění na špici ligové tabulky, úspěch v národním poháru"},
        Case{8, 20,
             "Střed ligové tabulky, rozšíření kádru, příchod posil do týmu, "
             "úspěch v národním poháru"},
        Case{14, 29, "Udržení se v lize, stabilizace kádru, příchod posil do týmu"}}) {
    SCOPED_TRACE(c.rank);
    // Each case rebuilds the user's club with that many players, so the stadium values are set
    // again.
    user = MakeClub("K1", std::string(static_cast<size_t>(c.players), 'Z'), 30);
    user.kapacita = 30000;
    user.travnik = 9;
    user.vybaveni = 9;
    user.cilporadi = static_cast<int8_t>(c.rank);
    // The text depends on the rank and on the squad's size: 20 players bring the squad-extension
    // demand and 29 bring the stabilisation one.
    EXPECT_EQ(BoardRequirements(g), c.text);
  }
}

}  // namespace
}  // namespace dux
