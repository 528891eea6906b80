// The match-day driver: every competition plays its matches through PlayMatch, which sets the
// players' starting state, the venue, the attendance and the receipts, plays the match quick or
// watched, and keeps the statistics, marks, finals and the user's biggest win and defeat.
#pragma once

#include <string_view>

namespace dux {

struct Game;

// Plays the match of `zapastymy` (1 home, 2 away) into `aktzapas`, by the week code `tyden`.
void PlayMatch(Game& g);

// The quick match: PrepareMatch, the starters marked as playing, SimulateQuick.
void QuickMatch(Game& g);

// What PlayMatch settles before a match that changes how it is played, for the week code
// `tyden` and its round: the players' starting condition and form, whether a winner is required
// and whether home advantage applies. Venue, attendance and receipts do not change the play.
void SetMatchStart(Game& g);

// The steps of a watched match as the live view takes them: the set-up when the view opens
// (PrepareMatch, the title line), the kick-off on the start button (the starters marked as
// playing), PlayMinute on every tick until `konec`, and the end on the continue button (the
// substitution swaps undone, statistics and marks, `statistiky`).
void StartWatchedMatch(Game& g);
void KickOff(Game& g);
void FinishWatchedMatch(Game& g);

// The steps of the watched match that `engine.faze` says are still to come, up to the end.
void CompleteWatchedMatch(Game& g);

// A watched match from kick-off to the final whistle as the match details dialog and the live
// view play it, reporting to the Frontend's live view: set-up, the minutes until the end, the
// substitution swaps undone, statistics and marks.
void PlayWatchedMatch(Game& g);

// Set-up shared by the quick and the watched match: player values of clubs without them,
// styles, counters, team strength, attack and incident minutes, grids and attacking shares.
void PrepareMatch(Game& g);

// Statistics and marks after the match.
void FillMatchStatistics(Game& g);

// A player's condition at his first match, estimated from a simulated match at his age.
double EstimateCondition(Game& g, int age, int slot);

// Form 1..20 as a class: 1 poor, 2 normal, 3 excellent.
int FormClass(int forma);

// (Σ over the starters of both skills) div 22.
int TeamRating(const Game& g, int t);

// For a score text "a:b": k = 1 gives a, k = 2 gives b; 0 for a part that is not a number.
int ScorePart(int k, std::string_view text);

// Attendance of a league or national cup match before the ticket price is applied.
int LeagueAttendance(Game& g, int round, int level, int rating1, int capacity, int position2,
                     int position1, int rating2);
int CupAttendance(Game& g, int round, int level, int rating1, int capacity, int rating2);

// The reference ticket price of a home side rated F for the competition code at the level.
int ReferencePrice(const Game& g, int level, int rating, char code);

// Attendance after the price P against the reference price R.
int PriceAdjustedAttendance(int divaci, int price, int reference);

}  // namespace dux
