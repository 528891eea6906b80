// The clubs' market: money in and out on the calendar's rounds, and the computer clubs' listings,
// applications and offers, run by the transfer day.
#pragma once

#include "model/game.h"
#include "model/market_calendar.h"

namespace dux {

// One club's part of the current pass (`g.trh.faze`: "t" selling, "o" buying) of a transfer
// day, for the league round just played.
void ClubMarket(Game& g, int club, const MarketCalendars& calendars);

// Sponsors pay a club by its place against the place expected of it; after club 1 is paid every
// club's expected place is set by the strength of its eleven.
void PaySponsorship(Game& g, int club);

// The transfer day: the two market passes in a league week, then one step of every pending
// negotiation. Reads its calendars before it changes anything (a missing one throws FileError).
void TransferDay(Game& g);

}  // namespace dux
