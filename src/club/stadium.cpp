// The user's stadium.
#include "club/stadium.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/attendance.h"
#include "engine/match_details.h"
#include "frontend/frontend.h"
#include "model/display_text.h"
#include "model/file_error.h"
#include "model/numeric.h"
#include "model/value_encoding.h"
#include "model/world_rules.h"
#include "services/lineup.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

// Clamps before the cast, so a negative price becomes 0 and 70000 becomes 65535; the fraction is
// dropped.
uint16_t Price(double v) {
  return static_cast<uint16_t>(std::clamp(v, 0.0, 65535.0));
}

// Only kOverLimit leads to a message in PlanMoreSeats; kAtCeiling refuses silently.
enum class SeatCheck { kAllowed, kAtCeiling, kOverLimit };

// Whether 500 seats more may be planned on top of `planned`: the ceiling of every ground is
// checked first and silently, then the limit of this ground's quality.
SeatCheck CheckMoreSeats(const Ttym& club, const StadiumLimits& limits, int32_t planned) {
  // Widened to 64 bits so planned + capacity + kSeatStep cannot overflow.
  const int64_t capacity = club.kapacita;
  if (planned + capacity >= kMaxPlannedCapacity) return SeatCheck::kAtCeiling;
  // Example: limit 20000, capacity 19000, planned 500 gives 20000, which is allowed; planned 1000
  // gives 20500, which is over the limit.
  if (limits.For(QualityCoefficient(club)) < planned + capacity + kSeatStep)
    return SeatCheck::kOverLimit;
  return SeatCheck::kAllowed;
}

// Costs of one level more, by the current level 1..9.
constexpr int32_t kPitchCost[10] = {0,      10000,   30000,   80000,    200000,
                                    500000, 1000000, 3000000, 15000000, 50000000};
// Index 0 of both tables is never read, because ImprovementCost clamps the level to 1..9.
constexpr int32_t kEquipmentCost[10] = {0,      10000,  20000,   50000,   100000,
                                        300000, 600000, 2000000, 8000000, 30000000};

// Returns a reference so BuyImprovement can set the same field on every club sharing the ground.
int8_t& Level(Ttym& club, Improvement what) {
  return what == Improvement::kPitch ? club.travnik : club.vybaveni;
}

}  // namespace

// Coefficient 5 reads index 3; any k above 20 reads the last entry, index 18.
int32_t StadiumLimits::For(int k) const {
  if (k < kLowest) return 0;
  return capacity[static_cast<size_t>(std::min(k, kHighest) - kLowest)];
}

// The 19 values are read in order of coefficient, 2 first, and the end of file is checked after
// each read.
StadiumLimits ReadStadiumLimits(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  in.ReadNumber();  // a count the game never used: the table always has 19 rows
  StadiumLimits limits;
  for (int32_t& c : limits.capacity) {
    c = in.ReadNumber();
    if (in.eof()) in.Fail("the stadium limits end before coefficient 20");
    if (c < 0) in.Fail("a negative stadium limit");
  }
  return limits;
}

// Writes the row count first so the file keeps the layout the reader expects, even though the
// reader skips it.
void WriteStadiumLimits(const std::filesystem::path& path, const StadiumLimits& limits) {
  ValueWriter out;
  out.WriteHeader();
  out.WriteRaw("\n");
  out.WriteNumber(static_cast<int64_t>(limits.capacity.size()));
  out.WriteRaw("\n");
  for (int32_t c : limits.capacity) {
    out.WriteNumber(c);
    out.WriteRaw("\n");
  }
  WriteFileAtomic(path, out.bytes());
}

StadiumLimits ReadStadiumLimits(const Game& g) {
  return ReadStadiumLimits(g.paths.data(kStadiumLimitsFile));
}

int QualityCoefficient(const Ttym& club) {
  return club.travnik + club.vybaveni;
}

// The cost is computed in 64 bits and then saturated; 1500 seats cost 120000 and take 3 weeks, and
// a negative count plans nothing.
SeatPlan PlanOfSeats(int32_t seats) {
  seats = std::max(seats, 0);
  return {seats, BuildingMoney(SaturateI32(int64_t{seats} * kSeatPrice)), seats / kSeatStep};
}

// A fund of 100000 gives 1250 seats and 2 weeks, since both use integer division.
SeatPlan PlanUnderWay(const Ttym& club) {
  // A fund overspent by a week of building is no plan (and no debt the window could show).
  const int32_t fund = std::max(club.stavba, 0);
  return {fund / kSeatPrice, BuildingMoney(fund), fund / kStepCost};
}

Ttym& UsersClub(Game& g) {
  return g.tymy[g.vastym];
}
const Ttym& UsersClub(const Game& g) {
  return g.tymy[g.vastym];
}

bool PlanMoreSeats(Game& g, SeatPlan& plan) {
  const Ttym& club = UsersClub(g);
  // The ceiling is checked before the file is read, as the window always did.
  if (int64_t{plan.postavit} + club.kapacita >= kMaxPlannedCapacity) return false;
  // The file is read only once the silent ceiling check has passed.
  const StadiumLimits limits = ReadStadiumLimits(g);
  switch (CheckMoreSeats(club, limits, plan.postavit)) {
    case SeatCheck::kAtCeiling:
      return false;
    case SeatCheck::kOverLimit:
      g.frontend->MessageDialog(
          "Překročení limitu",
          "Se stávajícím koeficientem kvality nemůžete vybudovat stadion s kapacitou nad " +
              std::to_string(limits.For(QualityCoefficient(club))) + " míst.",
          "OK");
      return false;
    case SeatCheck::kAllowed:
      break;
  }
  // Rebuilt from the seat count so that the money and the weeks follow the seats.
  plan = PlanOfSeats(plan.postavit + kSeatStep);
  return true;
}

// At 0 seats nothing changes and false is returned; 500 seats go down to none.
bool PlanFewerSeats(SeatPlan& plan) {
  if (plan.postavit <= 0) return false;
  plan = PlanOfSeats(plan.postavit - kSeatStep);
  return true;
}

// Slots 1..4 of vstupne; slot 0 is not part of the prices.
TicketPrices CurrentTicketPrices(const Ttym& club) {
  return {club.vstupne[1], club.vstupne[2], club.vstupne[3], club.vstupne[4]};
}

// Works on a copy, so the user's prices change only when ConfirmStadium takes them.
TicketPrices ProposedTicketPrices(const Game& g) {
  Ttym priced = UsersClub(g);
  SetTicketPrices(g, priced);
  return CurrentTicketPrices(priced);
}

bool ConfirmStadium(Game& g, const SeatPlan& plan, const TicketPrices& prices) {
  Ttym& club = UsersClub(g);
  const int64_t reserved = BuildingMoney(std::max(club.stavba, 0));
  // The fund under way counts as money to spend: with fund 40000 and cash 20000, a 1000-seat plan
  // costing 80000 is refused.
  const int64_t available = reserved + club.penize;
  const SeatPlan paid = PlanOfSeats(plan.postavit);
  // A plan of no seats always confirms, even when cash is negative.
  if (available < paid.pospen && paid.pospen > 0) {
    g.frontend->MessageDialog("Potvrdit", "Nemáte dostatek peněz na postavení tolika míst.", "OK");
    return false;
  }
  // prices[0..3] go to vstupne[1..4].
  for (int k = 1; k <= 4; ++k) club.vstupne[k] = prices[static_cast<size_t>(k - 1)];
  club.penize = SaturateI32(available - paid.pospen);
  // The new fund is the full cost of the plan, which BuildStadiumStep spends one step each week.
  club.stavba = SaturateI32(int64_t{paid.postavit} * kSeatPrice);
  return true;
}

int ImprovementLevel(const Ttym& club, Improvement what) {
  return what == Improvement::kPitch ? club.travnik : club.vybaveni;
}

int32_t ImprovementCost(Improvement what, int level) {
  // Level 0 or below pays for level 1; levels above 9 pay the level-9 cost.
  const int l = std::clamp(level, 1, kBestGround - 1);
  return what == Improvement::kPitch ? kPitchCost[l] : kEquipmentCost[l];
}

bool BuyImprovement(Game& g, Improvement what) {
  Ttym& club = UsersClub(g);
  const int level = ImprovementLevel(club, what);
  if (level >= kBestGround) return false;
  const int32_t cost = ImprovementCost(what, level);
  if (cost > club.penize) return false;
  const Text<40> ground = club.stadion;
  // Every sharing club gets the user's level plus one, not its own level plus one; a negative
  // level counts as 0.
  const auto raised = static_cast<int8_t>(std::max(level, 0) + 1);
  club.penize -= cost;
  // Clubs sharing a ground share its quality.
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    // Clubs are matched by exact stadium name; the user's club is matched by index.
    if (c == g.vastym || g.tymy[c].stadion == ground) Level(g.tymy[c], what) = raised;
  }
  return true;
}

bool ImproveStadium(Game& g, Improvement what) {
  const Ttym& club = UsersClub(g);
  const int level = ImprovementLevel(club, what);
  if (level >= kBestGround) return false;
  const int32_t cost = ImprovementCost(what, level);
  const std::string next = std::to_string(std::max(level, 0) + 1);
  const bool pitch = what == Improvement::kPitch;
  const std::string caption = pitch ? "Kvalita trávníku" : "Vybavení stadionu";
  const std::string question =
      pitch ? "Zlepšení kvality na stupeň " + next + " bude stát " + FormatAmount(cost) +
                  ". Chcete tyto peníze na zlepšení kvality vynaložit?"
            : "Zlepšení na stupeň " + next + " by stál " + FormatAmount(cost) +
                  ". Chcete tyto peníze na zlepšení vybavení vynaložit?";
  // Any answer other than "Ano", including an empty one, cancels.
  if (g.frontend->MessageDialog(caption, question, "Ano", "", "Ne") != "Ano") return false;
  // The level has already been checked, so a false result here means there is not enough money.
  if (BuyImprovement(g, what)) return true;
  g.frontend->MessageDialog(
      caption,
      pitch ? "Na zvýšení kvality nemáte dost peněz." : "Na zlepšení vybavení nemáte dost peněz.",
      "OK");
  return false;
}

namespace {

// The seats the automatic manager would add: any the money allows in the game's own rules; in a
// living world only those its crowds would fill, the demand of an average visitor and a twentieth
// more, so that a ground grows with the club's following and no further.
int32_t SeatsWanted(const Game& g, const Ttym& club) {
  // Without demand-driven crowds only the ceiling bounds the wish, so the limit, the weeks and the
  // cash decide.
  if (!WorldRulesOf(g).crowds_by_demand) return kMaxPlannedCapacity;
  const double demand = ClubDemand(g, club) * 1.05;
  // Demand 20000 becomes 21000; with capacity 18000 that wants 3000 seats; a larger ground wants
  // 0.
  return std::max<int32_t>(0, static_cast<int32_t>(demand) - club.kapacita);
}

}  // namespace

void ManageStadiumAutomatically(Game& g) {
  Ttym& club = UsersClub(g);
  // A better ground first, while the next level costs at most a fifth of the cash: it raises
  // the limit the seats are planned against.
  for (;;) {
    std::optional<Improvement> next;
    for (const Improvement what : {Improvement::kPitch, Improvement::kEquipment}) {
      const int level = ImprovementLevel(club, what);
      if (level >= kBestGround) continue;
      if (!next ||
          ImprovementCost(what, level) < ImprovementCost(*next, ImprovementLevel(club, *next)))
        next = what;
    }
    if (!next || int64_t{ImprovementCost(*next, ImprovementLevel(club, *next))} * 5 > club.penize)
      break;
    BuyImprovement(g, *next);
  }
  // By default the building under way is kept; ConfirmStadium refunds its fund and pays the same
  // amount again.
  SeatPlan plan = PlanUnderWay(club);
  if (club.stavba <= 0) {
    const StadiumLimits limits = ReadStadiumLimits(g);
    // With 34 rounds and kolo 30, five weeks remain, counting the current one.
    const int rounds_left = std::max(0, LeagueRounds(g.aktliga) - g.kolo + 1);
    // Half of the cash in whole steps: cash 200000 gives 2 steps. Negative cash gives none.
    const int64_t affordable = std::max(club.penize, 0) / 2 / kStepCost;
    int32_t seats = 0;
    const int32_t wanted = SeatsWanted(g, club);
    // Each step is one week of building. Seats stop at the first multiple of 500 reaching wanted,
    // so they may exceed it by up to 499.
    while (seats / kSeatStep < std::min<int64_t>(rounds_left, affordable) && seats < wanted &&
           CheckMoreSeats(club, limits, seats) == SeatCheck::kAllowed) {
      seats += kSeatStep;
    }
    plan = PlanOfSeats(seats);
  }
  // The result is ignored; a refused plan leaves the club as it was.
  ConfirmStadium(g, plan, ProposedTicketPrices(g));
}

void SetTicketPrices(const Game& g, Ttym& club) {
  const int d = StartingStrength(club);
  // A league with a higher league above it is priced as a second league at level 1.
  const bool second_league = !g.aktliga.vyssi.empty();
  double league = 0;
  double champions = 0;
  switch (g.aktliga.uroven) {
    case 1:
      // For d=45: (2·100+660)·80 = 68800, /55 = 1250.9, truncated to 1250. Any d below 35 gives
      // 960.
      league = d < 35 ? 960 : std::trunc((2.0 * (d - 35) * (d - 35) + 660) * 80) / 55;
      league = std::trunc(league);
      // For a league price of 1250: √1250·66·1.3 ≈ 3033.
      champions = std::trunc(std::sqrt(league) * 66 * 1.3);
      if (second_league) {
        league = std::trunc(league / 3);
        champions = ToInteger(champions / 2.5);
      }
      break;
    case 2:
      // For d=40: (0.4·100+30)·100 = 7000, /55 = 127. The champions price is then √127·66 ≈ 743.
      league = d < 30 ? 54 : std::trunc(std::trunc((0.4 * (d - 30) * (d - 30) + 30) * 100) / 55);
      champions = std::trunc(std::sqrt(league) * 66);
      break;
    case 3:
      // For d=100: 100/165·200 ≈ 121.
      league = std::trunc(d / 165.0 * 200);
      champions = std::trunc(std::sqrt(league) * 66);
      break;
    // Any other level gives prices of 0.
    default:
      break;
  }
  club.vstupne[1] = Price(league);
  club.vstupne[2] = Price(league);
  club.vstupne[3] = Price(champions);
  // The UEFA cup price is half the Champions League price, rounded down by the shift.
  club.vstupne[4] = static_cast<uint16_t>(Price(champions) >> 1);
}

}  // namespace dux
