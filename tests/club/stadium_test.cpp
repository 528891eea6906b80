// The stadium's rules: the limits of a ground's quality, planning and confirming seats, ticket
// prices, better pitch and equipment, and the weeks that build the seats.
#include "club/stadium.h"

#include <gtest/gtest.h>

#include <fstream>

#include "club/league_upkeep.h"
#include "engine/attendance.h"
#include "model/file_error.h"
#include "model/money_statement.h"
#include "season/new_season.h"
#include "support/league_fixture.h"

namespace dux {
namespace {

using testing::LeagueFixture;

// Limits 1000, 2000, … for the coefficients 2..20: coefficient k allows (k − 1) × 1000 seats,
// except the best two, which allow 150 000.
StadiumLimits TestLimits() {
  StadiumLimits limits;
  for (int k = StadiumLimits::kLowest; k <= StadiumLimits::kHighest; ++k)
    limits.capacity[static_cast<size_t>(k - StadiumLimits::kLowest)] = (k - 1) * 1000;
  limits.capacity[17] = limits.capacity[18] = 150000;
  return limits;
}

class Stadium : public ::testing::Test {
 protected:
  void SetUp() override {
    // The limits file is written before each test, so every reader of it in these tests sees
    // TestLimits rather than whatever the fixture's data folder held.
    WriteStadiumLimits(g.paths.data(kStadiumLimitsFile), TestLimits());
    Ttym& club = UsersClub(g);
    club.kapacita = 10000;
    club.travnik = 6;
    // The cases below treat the coefficient as pitch plus equipment: 6 + 6 = 12 gives (12 − 1) ×
    // 1000 = 11 000, and 1 + 0 = 1 gives For(1) = 0.
    club.vybaveni = 6;  // coefficient 12: at most 11 000 seats
    // The league-week test starts from this million: it expects 1 000 000 − 120 000 after paying
    // for 1500 seats.
    club.penize = 1000000;
    club.stavba = 0;
  }
  LeagueFixture f;
  Game& g = *f.g;
};

TEST_F(Stadium, LimitsFileRoundTripsAndBrokenFilesAreRefused) {
  const StadiumLimits limits = ReadStadiumLimits(g);
  EXPECT_EQ(limits.capacity, TestLimits().capacity);
  // A coefficient below the table's lowest allows no seats at all, rather than failing.
  EXPECT_EQ(limits.For(1), 0);
  EXPECT_EQ(limits.For(2), 1000);
  EXPECT_EQ(limits.For(20), 150000);

  const auto path = g.paths.data("kratke.dux");
  // A file that ends after two capacities must be refused, not read with the rest left at zero.
  std::ofstream(path) << ".\n19\n1000\n2000\n";
  EXPECT_THROW(ReadStadiumLimits(path), FileError);
  StadiumLimits negative = TestLimits();
  // A negative capacity is refused on reading even though WriteStadiumLimits accepted and wrote
  // it.
  negative.capacity[4] = -5;
  WriteStadiumLimits(path, negative);
  EXPECT_THROW(ReadStadiumLimits(path), FileError);
}

TEST_F(Stadium, PlanningSeatsStopsAtTheLimitOfTheGroundAndAtTheCeiling) {
  struct Case {
    const char* what;
    int32_t kapacita;
    int travnik, vybaveni;
    int32_t planned;
    bool grows;
    const char* message;  // the limit's message, or nothing
  };
  // Worked example: 10 000 seats + 500 planned + one step makes 11 000, the limit for coefficient
  // 12, so it grows. From 1000 planned the step would reach 11 500, so it is refused with the
  // limit dialog. At coefficient 20 the limit is also 150 000. Yet 149 500 + 500 + 500 is refused
  // with no dialog, while 149 000 + 500 + 500 reaches exactly 150 000 and grows.
  const Case cases[] = {
      {"within the limit", 10000, 6, 6, 0, true, nullptr},
      {"exactly up to the limit", 10000, 6, 6, 500, true, nullptr},
      {"one step past the limit", 10000, 6, 6, 1000, false,
       "Se stávajícím koeficientem kvality nemůžete vybudovat stadion s kapacitou nad 11000 "
       "míst."},
      {"a coefficient below 2 builds nothing", 2000, 1, 0, 0, false,
       "Se stávajícím koeficientem kvality nemůžete vybudovat stadion s kapacitou nad 0 míst."},
      {"the ceiling, silently", 149500, 10, 10, 500, false, nullptr},
      {"just below the ceiling", 149000, 10, 10, 500, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log is cleared per case, so each case counts only its own dialogs.
    f.ui.ClearLog();
    Ttym& club = UsersClub(g);
    club.kapacita = c.kapacita;
    club.travnik = static_cast<int8_t>(c.travnik);
    club.vybaveni = static_cast<int8_t>(c.vybaveni);
    SeatPlan plan = PlanOfSeats(c.planned);
    EXPECT_EQ(PlanMoreSeats(g, plan), c.grows);
    const int32_t seats = c.planned + (c.grows ? kSeatStep : 0);
    EXPECT_EQ(plan.postavit, seats);
    // A plan prices every seat at 80 and needs one week per 500 seats. For example, 1000 seats
    // cost 80 000 and take 2 weeks; a refused plan keeps its old numbers.
    EXPECT_EQ(plan.pospen, seats * 80);
    EXPECT_EQ(plan.postyd, seats / 500);
    if (c.message == nullptr) {
      EXPECT_TRUE(f.ui.dialogs().empty());
    } else {
      ASSERT_EQ(f.ui.dialogs().size(), 1u);
      EXPECT_EQ(f.ui.dialogs()[0].caption, "Překročení limitu");
      EXPECT_EQ(f.ui.dialogs()[0].text, c.message);
    }
  }
  SeatPlan plan = PlanOfSeats(500);
  // Removing a step from 500 seats reaches 0. A second removal reports false and leaves 0, so a
  // plan never goes negative.
  EXPECT_TRUE(PlanFewerSeats(plan));
  EXPECT_EQ(plan.postavit, 0);
  EXPECT_FALSE(PlanFewerSeats(plan));
  EXPECT_EQ(plan.postavit, 0);
}

TEST_F(Stadium, ConfirmingReplacesThePlanUnderWayAndPaysTheWholeNewPlan) {
  struct Case {
    const char* what;
    int32_t penize, stavba, seats;
    bool confirmed;
    int32_t penize_after, stavba_after;
  };
  // The fund under way is 400 000, which is 5000 seats at 80. A 2000-seat plan costs 160 000, so
  // 240 000 comes back: 100 000 + 240 000 = 340 000. A 6250-seat plan costs 500 000 and takes the
  // last 100 000. A 6750-seat plan needs 140 000 more and is refused. An empty plan is confirmed
  // even in debt, because it costs nothing.
  const Case cases[] = {
      {"an unchanged plan changes nothing", 100000, 400000, 5000, true, 100000, 400000},
      {"a smaller plan returns the difference", 100000, 400000, 2000, true, 340000, 160000},
      {"the fund under way pays for a larger plan", 100000, 400000, 6250, true, 0, 500000},
      {"one step more than the money", 100000, 400000, 6750, false, 100000, 400000},
      {"a plan without money", 30000, 0, 500, false, 30000, 0},
      {"no plan in debt", -50000, 0, 0, true, -50000, 0},
      {"dropping the plan returns it all", 0, 800000, 0, true, 800000, 0},
  };
  // Confirming stores these prices. A refused confirmation must leave the prices captured in
  // before.
  const TicketPrices prices{0, 123, 4567, 65535};  // the spin edits' bounds
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.ui.ClearLog();
    Ttym& club = UsersClub(g);
    club.penize = c.penize;
    club.stavba = c.stavba;
    const TicketPrices before = CurrentTicketPrices(club);
    EXPECT_EQ(ConfirmStadium(g, PlanOfSeats(c.seats), prices), c.confirmed);
    EXPECT_EQ(club.penize, c.penize_after);
    EXPECT_EQ(club.stavba, c.stavba_after);
    EXPECT_EQ(CurrentTicketPrices(club), c.confirmed ? prices : before);
    if (c.confirmed) {
      EXPECT_TRUE(f.ui.dialogs().empty());
      // The plan read back from the club's fund equals the confirmed seat count, so the fund alone
      // carries the plan between calls.
      EXPECT_EQ(PlanUnderWay(club).postavit, c.seats);
    } else {
      ASSERT_EQ(f.ui.dialogs().size(), 1u);
      EXPECT_EQ(f.ui.dialogs()[0].caption, "Potvrdit");
      EXPECT_EQ(f.ui.dialogs()[0].text, "Nemáte dostatek peněz na postavení tolika míst.");
    }
  }
}

TEST_F(Stadium, ThePlanUnderWayOpensTheWindow) {
  Ttym& club = UsersClub(g);
  club.stavba = 120000;
  const SeatPlan plan = PlanUnderWay(club);
  // 120 000 / 80 = 1500 seats, and 1500 / 500 = 3 weeks.
  EXPECT_EQ(plan.postavit, 1500);
  EXPECT_EQ(plan.pospen, 120000);
  EXPECT_EQ(plan.postyd, 3);
  club.stavba = -40000;  // a week built more than the fund held
  // A negative fund reads as an empty plan rather than a negative seat count.
  EXPECT_EQ(PlanUnderWay(club).postavit, 0);
}

TEST_F(Stadium, ProposedPricesFollowTheStartingElevenAndTheLeague) {
  struct Case {
    const char* what;
    int level;
    const char* vyssi;
    int skill;
    TicketPrices expected;
  };
  // In every case the fourth price is half the third, truncated (2658 → 1329, 743 → 371), and the
  // first two are equal. Skill 30 and skill 35 in the top league give the same prices.
  const Case cases[] = {
      {"top league, weak eleven", 1, "", 30, {960, 960, 2658, 1329}},
      {"top league at 35", 1, "", 35, {960, 960, 2658, 1329}},
      {"top league, strong eleven", 1, "", 45, {1250, 1250, 3033, 1516}},
      {"second league of a rich country", 1, "CZE1", 30, {320, 320, 1063, 531}},
      {"middle league, weak eleven", 2, "", 25, {54, 54, 484, 242}},
      {"middle league, strong eleven", 2, "", 40, {127, 127, 743, 371}},
      {"small league", 3, "", 33, {40, 40, 417, 208}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.aktliga.uroven = static_cast<int8_t>(c.level);
    g.aktliga.vyssi = c.vyssi;
    for (int s = 1; s <= kStarters; ++s) {
      UsersClub(g).hraci[s].schopnost1 = static_cast<int8_t>(c.skill);
      UsersClub(g).hraci[s].schopnost2 = static_cast<int8_t>(c.skill);
    }
    const TicketPrices before = CurrentTicketPrices(UsersClub(g));
    EXPECT_EQ(ProposedTicketPrices(g), c.expected);
    // Proposing prices must leave the club's current prices untouched.
    EXPECT_EQ(CurrentTicketPrices(UsersClub(g)), before) << "a proposal is not a decision";
  }
}

TEST_F(Stadium, ImprovementsAreAskedPaidAndSharedWithTheGround) {
  struct Case {
    const char* what;
    Improvement improvement;
    int level;
    int32_t penize;
    const char* answer;
    bool bought;
    const char* question;
    const char* refusal;
  };
  // The cost is looked up by the current level: level 3 of the pitch costs 80 000 and leads to
  // level 4, and 80 000 exactly is enough. Level 9 of the equipment costs 30 000 000, so 29 999
  // 999 is one coin short. Level 0 is charged the level-1 price of 10 000.
  const Case cases[] = {
      {"pitch paid to the last coin", Improvement::kPitch, 3, 80000, "Ano", true,
       "Zlepšení kvality na stupeň 4 bude stát 80 000 Ł. Chcete tyto peníze na zlepšení kvality "
       "vynaložit?",
       nullptr},
      {"pitch without the money", Improvement::kPitch, 3, 79999, "Ano", false, nullptr,
       "Na zvýšení kvality nemáte dost peněz."},
      {"equipment", Improvement::kEquipment, 8, 9000000, "Ano", true,
       "Zlepšení na stupeň 9 by stál 8 000 000 Ł. Chcete tyto peníze na zlepšení vybavení "
       "vynaložit?",
       nullptr},
      {"equipment without the money", Improvement::kEquipment, 9, 29999999, "Ano", false, nullptr,
       "Na zlepšení vybavení nemáte dost peněz."},
      {"declined", Improvement::kPitch, 5, 9000000, "Ne", false, nullptr, nullptr},
      {"from level 0 at the price of level 1", Improvement::kEquipment, 0, 10000, "Ano", true,
       "Zlepšení na stupeň 1 by stál 10 000 Ł. Chcete tyto peníze na zlepšení vybavení "
       "vynaložit?",
       nullptr},
  };
  // Club 2 plays at the user's ground.
  g.tymy[2].stadion = UsersClub(g).stadion;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.ui.ClearLog();
    // The scripted answer replies to the confirmation question. "Ne" declines, so only the
    // question dialog is logged.
    f.ui.ScriptAnswer(c.answer);
    Ttym& club = UsersClub(g);
    const bool pitch = c.improvement == Improvement::kPitch;
    int8_t& level = pitch ? club.travnik : club.vybaveni;
    int8_t& shared = pitch ? g.tymy[2].travnik : g.tymy[2].vybaveni;
    int8_t& other = pitch ? g.tymy[3].travnik : g.tymy[3].vybaveni;
    // All three clubs start at the same level. Club 2 shares the user's ground and must follow the
    // purchase; club 3 has its own ground and must keep its level.
    level = shared = other = static_cast<int8_t>(c.level);
    club.penize = c.penize;
    EXPECT_EQ(ImproveStadium(g, c.improvement), c.bought);
    const int now = c.level + (c.bought ? 1 : 0);
    EXPECT_EQ(level, now);
    EXPECT_EQ(shared, now);
    EXPECT_EQ(other, c.level);
    EXPECT_EQ(club.penize, c.penize - (c.bought ? ImprovementCost(c.improvement, c.level) : 0));
    // The first dialog is the question, or the refusal when money is short. A refusal follows the
    // question as a second dialog; only the refusal's text is checked.
    ASSERT_GE(f.ui.dialogs().size(), 1u);
    EXPECT_EQ(f.ui.dialogs()[0].caption, pitch ? "Kvalita trávníku" : "Vybavení stadionu");
    if (c.question != nullptr) {
      EXPECT_EQ(f.ui.dialogs()[0].text, c.question);
    }
    if (c.refusal != nullptr) {
      ASSERT_EQ(f.ui.dialogs().size(), 2u);
      EXPECT_EQ(f.ui.dialogs()[1].text, c.refusal);
    } else {
      EXPECT_EQ(f.ui.dialogs().size(), 1u);
    }
  }
  // The best ground has nothing left to buy.
  f.ui.ClearLog();
  UsersClub(g).travnik = kBestGround;
  // At kBestGround there is nothing to buy, so the call returns false without asking anything.
  EXPECT_FALSE(ImproveStadium(g, Improvement::kPitch));
  EXPECT_TRUE(f.ui.dialogs().empty());
}

TEST_F(Stadium, TheSeasonsSetUpGivesAGroundItsMissingLevels) {
  g.tymy[1].travnik = 0;
  g.tymy[1].vybaveni = 0;
  g.tymy[2].travnik = 5;
  g.tymy[2].vybaveni = 0;
  g.tymy[3].travnik = 4;
  g.tymy[3].vybaveni = 6;
  // SetGrounds lifts only levels of 0 to at least 1; a level that is already set is kept as it
  // was.
  SetGrounds(g);
  for (int c = 1; c <= 2; ++c) {
    EXPECT_GE(g.tymy[c].travnik, 1) << c;
    EXPECT_GE(g.tymy[c].vybaveni, 1) << c;
  }
  EXPECT_EQ(g.tymy[2].travnik, 5);  // only the equipment was missing
  EXPECT_EQ(g.tymy[3].travnik, 4);
  EXPECT_EQ(g.tymy[3].vybaveni, 6);
}

TEST_F(Stadium, TheCostTableOfImprovements) {
  const int32_t pitch[] = {10000,   30000,   80000,    200000,  500000,
                           1000000, 3000000, 15000000, 50000000};
  const int32_t equipment[] = {10000,  20000,   50000,   100000,  300000,
                               600000, 2000000, 8000000, 30000000};
  // The table is indexed by the current level from 1 to 9. For example, pitch level 8 costs 15 000
  // 000 to raise.
  for (int level = 1; level <= 9; ++level) {
    EXPECT_EQ(ImprovementCost(Improvement::kPitch, level), pitch[level - 1]) << level;
    EXPECT_EQ(ImprovementCost(Improvement::kEquipment, level), equipment[level - 1]) << level;
  }
}

// The league weeks build 500 seats each while the fund lasts, at every club of the same ground,
// and book the cost among the season's building expenses.
TEST_F(Stadium, LeagueWeeksBuildWhatThePlanPaidFor) {
  Ttym& club = UsersClub(g);
  g.tymy[2].stadion = club.stadion;
  g.tymy[2].kapacita = club.kapacita;
  // 1500 seats at 80 each are paid up front: 120 000 moves from money into the fund.
  ASSERT_TRUE(ConfirmStadium(g, PlanOfSeats(1500), CurrentTicketPrices(club)));
  EXPECT_EQ(club.penize, 1000000 - 120000);
  for (int week = 1; week <= 5; ++week) {
    BuildStadiums(g);
    // Worked example: in week 2, 1000 seats are built, 80 000 is booked as an expense and 40 000
    // is left in the fund. From week 4 on, the empty fund builds nothing.
    const int built = std::min(week, 3) * 500;
    EXPECT_EQ(club.kapacita, 10000 + built) << week;
    EXPECT_EQ(g.tymy[2].kapacita, 10000 + built) << week;
    EXPECT_EQ(-club.prijmy[kStadiumBuilding], built * 80) << week;
    EXPECT_EQ(club.stavba, 120000 - built * 80) << week;
  }
  // Club 2 gains the seats of the shared ground, but the expense is booked only at the club that
  // paid for it.
  EXPECT_EQ(g.tymy[2].prijmy[kStadiumBuilding], 0);
}

TEST_F(Stadium, TheAutomaticManagerPricesBuildsWithinTheLimitAndKeepsHalfTheCash) {
  Ttym& club = UsersClub(g);
  club.travnik = club.vybaveni = 10;  // nothing left to improve; the limit is 150 000
  club.kapacita = 20000;
  club.penize = 400000;  // half of it pays five steps
  g.kolo = 1;
  ManageStadiumAutomatically(g);
  // The automatic manager sets the club's prices to the proposal.
  EXPECT_EQ(CurrentTicketPrices(club), ProposedTicketPrices(g));
  EXPECT_EQ(club.stavba, 5 * kStepCost);
  EXPECT_EQ(club.penize, 400000 - 5 * kStepCost);
  // With building under way the plan stays.
  club.penize = 10000000;
  ManageStadiumAutomatically(g);
  // While a fund is under way, no new plan is made, however much money the club has.
  EXPECT_EQ(club.stavba, 5 * kStepCost);
  // No more seats than the league weeks left can build, nor past the limit.
  club.stavba = 0;
  g.kolo = static_cast<int8_t>(LeagueRounds(g.aktliga));  // one round left
  ManageStadiumAutomatically(g);
  // With one round left, at most one step can still be built, so only one step is paid for.
  EXPECT_EQ(club.stavba, kStepCost);
  club.stavba = 0;
  club.penize = 100000000;
  g.kolo = 1;
  club.kapacita = 149000;
  ManageStadiumAutomatically(g);
  // From 149 000 seats, two 500-seat steps reach the 150 000 limit exactly.
  EXPECT_EQ(club.stavba, 2 * kStepCost);
  // The automatic manager never asks the user anything.
  EXPECT_TRUE(f.ui.dialogs().empty());
}

TEST_F(Stadium, TheAutomaticManagerImprovesTheGroundWhenTheCashEasilyPays) {
  Ttym& club = UsersClub(g);
  club.travnik = 3;      // next: 80 000
  club.vybaveni = 3;     // next: 50 000
  club.penize = 300000;  // pays the equipment five times over, the pitch not
  // At 150 000 seats the ground is full, so money goes only to improvements. 300 000 buys the 50
  // 000 equipment step but not the 80 000 pitch step, leaving 250 000.
  club.kapacita = 150000;
  ManageStadiumAutomatically(g);
  EXPECT_EQ(club.vybaveni, 4);
  EXPECT_EQ(club.travnik, 3);
  EXPECT_EQ(club.penize, 250000);
}

}  // namespace
TEST_F(Stadium, InALivingWorldTheAutomaticManagerBuildsOnlyTheSeatsItsCrowdsFill) {
  g.nastaveni.zivy_svet = 1;
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) g.tymy[c].kapacita = 40000;
  Ttym& club = UsersClub(g);
  club.travnik = club.vybaveni = 10;
  club.penize = 100000000;  // money is no bound here
  g.kolo = 1;
  // The wanted growth is 5% above the club's demand, truncated, minus the current capacity. A
  // negative value means the crowds do not fill the ground.
  const auto wanted = [&] {
    return static_cast<int32_t>(ClubDemand(g, club) * 1.05) - club.kapacita;
  };
  // A ground its crowds do not fill gains no seat; a small one grows to its crowds.
  club.kapacita = 30000;
  ASSERT_LT(wanted(), 0);
  ManageStadiumAutomatically(g);
  EXPECT_EQ(club.stavba, 0);
  club.kapacita = 3000;
  // The step count rounds up, so a partly needed step is still built.
  const int32_t steps = (wanted() + kSeatStep - 1) / kSeatStep;
  ASSERT_GT(steps, 1);
  // More than one step but fewer than the rounds left ensures that the expected fund comes from
  // demand, not from the weeks-left cap or a single step.
  ASSERT_LT(steps, LeagueRounds(g.aktliga));
  ManageStadiumAutomatically(g);
  EXPECT_EQ(club.stavba, steps * kStepCost);
}

}  // namespace dux
