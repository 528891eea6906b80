// The lines of a club's season money statement `prijmy`, each booked together with the change
// of its cash `penize`. The files keep the lines by their numbers.
#pragma once

namespace dux {

enum MoneyLine : int {
  kPrizeMoney = 1,        // league results and domestic cups
  kTransferSpending = 2,  // lowered by each purchase price
  kTransferIncome = 3,    // raised by each sale to a club of the current league
  kGateReceipts = 4,
  kWages = 5,               // lowered by each wage payment
  kSponsorsAndCupCash = 6,  // sponsorship, the super cup and the European cash prizes
  kStadiumBuilding = 7,     // lowered by the building's weekly cost
};

}  // namespace dux
