// Attendance of a match and the ticket price's effect on it.
#pragma once

namespace dux {

struct Game;
struct Ttym;

// Attendance of a league or national cup match before the ticket price is applied.
int LeagueAttendance(Game& g, int round, int level, int rating1, int capacity, int position2,
                     int position1, int rating2);
int CupAttendance(Game& g, int round, int level, int rating1, int capacity, int rating2);

// The reference ticket price of a home side rated F for the competition code at the level.
int ReferencePrice(const Game& g, int level, int rating, char code);

// The crowds of a living world follow demand: the club's following (its own ground and the
// league's median ground, its strength against the league's mean), its season so far and the
// visitor. The demand is at the reference price, before the day's noise and the price.
struct CrowdScale {
  double median_capacity = 0;
  double mean_strength = 0;
};
// The scale of the user's league as it stands (`tymy`).
CrowdScale LeagueCrowdScale(const Game& g);
// `success` is the share of the points won so far (0..100, `uspesnost`); 50 before the season.
double LeagueDemand(const CrowdScale& scale, int home_capacity, int home_strength, int success,
                    int visitor_strength);
// The demand of a club of the user's league against a visitor of the league's mean strength.
double ClubDemand(const Game& g, const Ttym& club);
// A league or national cup match's crowd by demand before the price, capped at the ground.
int DemandAttendance(Game& g, char code, int round, int capacity);

// Attendance after the price P against the reference price R.
int PriceAdjustedAttendance(int divaci, int price, int reference);

}  // namespace dux
