// Attendance of a match and the ticket price's effect on it.
#pragma once

namespace dux {

struct Game;

// Attendance of a league or national cup match before the ticket price is applied.
int LeagueAttendance(Game& g, int round, int level, int rating1, int capacity, int position2,
                     int position1, int rating2);
int CupAttendance(Game& g, int round, int level, int rating1, int capacity, int rating2);

// The reference ticket price of a home side rated F for the competition code at the level.
int ReferencePrice(const Game& g, int level, int rating, char code);

// Attendance after the price P against the reference price R.
int PriceAdjustedAttendance(int divaci, int price, int reference);

}  // namespace dux
