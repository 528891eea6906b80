// Match set-up: team strength, attack and incident minutes, the attacking shares, and the
// players' starting condition and form classes.
#pragma once

namespace dux {

struct Game;

// Set-up shared by the quick and the watched match: player values of clubs without them,
// styles, counters, team strength, attack and incident minutes, grids and attacking shares.
void PrepareMatch(Game& g);

// Extra time of a watched match: every team's attack minutes are drawn anew in 93..120.
void DrawExtraTimeAttacks(Game& g);

// A player's condition at his first match, estimated from a simulated match at his age.
double EstimateCondition(Game& g, int age, int slot);

// Form 1..20 as a class: 1 poor, 2 normal, 3 excellent.
int FormClass(int forma);

// (Σ over the starters of both skills) div 22.
int TeamRating(const Game& g, int t);

}  // namespace dux
