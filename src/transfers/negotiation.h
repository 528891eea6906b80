// The negotiation every transfer goes through: the price, the player's decision, the contract
// and the completion, one step per transfer day.
#pragma once

#include "model/game.h"

namespace dux {

// Advances `tymy[club].nakupy[slot]` (slot 0..10) by one step.
void ProcessPurchase(Game& g, int club, int slot);

// Advances `tymy[club].prodeje[slot]` (state 2, 3 or 4) by one step, through the transient slot
// 0 of the buyer's purchase offers.
void ProcessListing(Game& g, int club, int slot);

// After the season's last round every open negotiation and exchange is driven to its end and
// every listing without a buyer is withdrawn.
void SettlePendingDeals(Game& g);

// The price a rejecting club quotes to the user: the threshold rounded up at the second digit
// of the player's value, so it always lies above the threshold.
int32_t QuotedPrice(int32_t threshold, int32_t cena);

// Whether `seller` keeps enough cover in the position of
// the player in `slot` to let him go.
bool KeepsCover(const Ttym& seller, int slot);

}  // namespace dux
