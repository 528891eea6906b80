// Player exchanges: two clubs swap one player each, with a payment on either side. The offer
// advances one step per transfer day: the partner decides, both players decide and agree their
// contracts, the deal is confirmed and paid, and the players change places.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/game.h"

namespace dux {

// Advances `tymy[club].vymeny[slot]` (slot 1..5) by one step.
void ProcessExchange(Game& g, int club, int slot);

// The exchange offer of computer club `club` in the buying pass, for its strategy key ("vl" a
// club short of money trades a valuable player for a cheaper one, "vh" a rich club trades a
// reserve for a better player). `strength` is the eleven's mean skill, `wages` the wage bill.
void OfferExchange(Game& g, int club, std::string_view key, int strength, int64_t wages);

// The user's exchange offers go to `partner`, a club of his league or of another as the line-up
// screen shows it (`sestavatym`, a copy), of the league with key `liga` (`sestavaliga`). Only
// the club's key, name and players are read; the offer names the club by its key.

// Why the user cannot offer an exchange for the player in `partner_slot` of `partner`, whichever
// player he offers: a sentence for the user, empty when he can.
std::string WantedPlayerRefusal(const Game& g, const Ttym& partner, const Text<10>& liga,
                                int partner_slot);

// Why the user cannot offer his player in `own_slot` (+ `doplatek1`) for the player in
// `partner_slot` of `partner` (+ `doplatek2`): a sentence for the user, empty when he can.
std::string ExchangeRefusal(const Game& g, int own_slot, const Ttym& partner, const Text<10>& liga,
                            int partner_slot, int32_t doplatek1, int32_t doplatek2);

// The user offers his player in `own_slot` (+ `doplatek1` he pays) for the player in
// `partner_slot` of `partner` (+ `doplatek2` that club pays), after confirming, and is told the
// offer stands. False when nothing was offered.
bool ProposeExchange(Game& g, int own_slot, const Ttym& partner, const Text<10>& liga,
                     int partner_slot, int32_t doplatek1, int32_t doplatek2);

}  // namespace dux
