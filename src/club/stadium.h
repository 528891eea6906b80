// The user's stadium: planning seats within the limit of the ground's quality, confirming the
// plan and the ticket prices, the proposed prices, and buying a better pitch or equipment. The
// stadium window shows what these return and asks nothing itself.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "club/stadium_building.h"
#include "model/game.h"

namespace dux {

// The largest capacity allowed for each quality coefficient 2..20 ("data\stlimity.dux").
struct StadiumLimits {
  static constexpr int kLowest = 2;
  static constexpr int kHighest = 20;
  std::array<int32_t, kHighest - kLowest + 1> capacity{};

  // The limit of coefficient k; below 2 nothing may be built (0), above 20 the best limit holds.
  int32_t For(int k) const;
};
inline constexpr const char* kStadiumLimitsFile = "stlimity.dux";
// Throws FileError for a file without its 19 limits, or with a negative one.
StadiumLimits ReadStadiumLimits(const std::filesystem::path& path);
void WriteStadiumLimits(const std::filesystem::path& path, const StadiumLimits& limits);
StadiumLimits ReadStadiumLimits(const Game& g);

// The pitch level plus the equipment level.
int QualityCoefficient(const Ttym& club);

// The seats of a plan with what they cost and how many league weeks they take to build.
struct SeatPlan {
  int32_t postavit = 0;  // seats
  int32_t pospen = 0;    // money
  int32_t postyd = 0;    // weeks
};
SeatPlan PlanOfSeats(int32_t seats);
// The plan under way, as the window opens: what the club's fund still pays for.
SeatPlan PlanUnderWay(const Ttym& club);

// The club whose stadium the window manages: the user's.
Ttym& UsersClub(Game& g);
const Ttym& UsersClub(const Game& g);

// 500 seats more in `plan`. Nothing happens once capacity and plan reach the ceiling; a plan
// beyond the limit of the ground's quality is refused with a message ("Překročení limitu").
// True when the plan grew. Reads the limits file (FileError).
bool PlanMoreSeats(Game& g, SeatPlan& plan);
// 500 seats fewer, down to none.
bool PlanFewerSeats(SeatPlan& plan);

// League, national cup, Champions League, UEFA cup; hundredths.
using TicketPrices = std::array<uint16_t, 4>;
TicketPrices CurrentTicketPrices(const Ttym& club);
// The prices the game proposes for the user's club: from its starting eleven and the league, as
// the computer clubs price their tickets.
TicketPrices ProposedTicketPrices(const Game& g);

// Confirms the window: the money set aside for the plan under way comes back and the whole new
// plan is paid at once; the prices take effect. With too little money (the fund under way counts
// as available) a message says so and nothing changes. True when confirmed.
bool ConfirmStadium(Game& g, const SeatPlan& plan, const TicketPrices& prices);

enum class Improvement { kPitch, kEquipment };
inline constexpr int kBestGround = 10;
// The level of the pitch or the equipment.
int ImprovementLevel(const Ttym& club, Improvement what);
// The cost of one level above `level` (0..9): from level 0 the cost of level 1 applies.
int32_t ImprovementCost(Improvement what, int level);
// Asks whether to pay for the next level and buys it at once when the money is there; clubs
// sharing the ground get the same level. True when bought.
bool ImproveStadium(Game& g, Improvement what);
// Buys the next level without asking; false (and nothing changes) without the money or at the
// best level.
bool BuyImprovement(Game& g, Improvement what);

// "Máte na kontě …Ł."
std::string MoneyText(const Game& g);

// The automatic manager's stadium between two weeks: the proposed prices, a better ground when
// the cash easily pays for it, and, with no building under way, as many seats as the limit, the
// rest of the league season and half of the cash allow.
void ManageStadiumAutomatically(Game& g);

// Ticket prices of a computer club for the coming season (league, national cup, Champions League,
// UEFA cup), from its starting eleven and the league.
void SetTicketPrices(const Game& g, Ttym& club);

}  // namespace dux
