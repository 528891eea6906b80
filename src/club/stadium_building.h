// Building new seats: the price of a seat, the weekly pace, the ceiling of any ground, and the
// conversion every amount of building money passes through between `stavba` and `penize`.
// The stadium window, the league round, the friendlies, the computer clubs' extensions and the
// season change all build by these rules.
#pragma once

#include <cstdint>

#include "model/game.h"

namespace dux {

inline constexpr int32_t kSeatStep = 500;  // seats are planned and built 500 at a time
inline constexpr int32_t kSeatPrice = 80;  // money per seat
inline constexpr int32_t kStepCost = kSeatStep * kSeatPrice;  // 40 000: one step, one week
// No seat is planned once the capacity with the seats under way has reached this.
inline constexpr int32_t kMaxPlannedCapacity = 150000;

// The conversion of building money. The game knows no other than the identity: an amount set
// aside for building is worth as much when it comes back.
inline int32_t BuildingMoney(int32_t amount) {
  return amount;
}

// One week of building at club `c` of the league (`tymy`): while its fund lasts, the fund and the
// season's building expenses fall by one step's cost and every club of the league playing at the
// same ground gains one step of seats. True when it built.
bool BuildStadiumStep(Game& g, int c);

// A computer club sets `amount` aside for new seats: paid at once, built by the league weeks.
void FundStadiumBuilding(Ttym& club, int32_t amount);

// A club's stadium of the national stadium's name grew: the national stadium takes its capacity.
void FollowNationalStadium(Game& g, const Text<40>& stadion, int32_t kapacita);

}  // namespace dux
