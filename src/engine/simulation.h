// What every part of a match shares: whether a goal may fall (the goal governor and its
// overrules), who scores it and what it records, and whether the match needs a winner.
#pragma once

namespace dux {

struct Game;

// The goal governor: may attacking team a (1 home, 2 away) score at this score and strength
// difference? Without the overrules.
bool GoalAllowed(const Game& g, int a);

// The governor with its two overrules: a home side leading by 3 or more is given a forced goal
// with probability 1/forced_chance, then any goal is allowed with the calibration's free-goal
// chance.
bool GoalPermission(Game& g, int a, int forced_chance, bool& forced);
// The stronger side presses at its sixth and ninth attack (entries k of its attack minutes): when
// it is not ahead by as much as its strength class says, such an attack that reaches a goal test
// the governor permits ends in a goal. The quick match's rule; a calibration may leave it out.
bool StrongerSidePresses(const Game& g, int t, int k);

// Whether attack entry k of side t is played at its minute: an entry beyond the side's attack
// minutes (`sance`) is a late push (engine/match_character.h), played only while the score is
// level.
bool AttackPlays(const Game& g, int t, int k);

// The attack entries a quick match plays.
inline constexpr int kQuickMatchAttacks = 20;

// Squad slot of the scorer of a goal of team t, 0 only when the team has nobody at all.
int ChooseScorer(Game& g, int t);

// The score requires extra time: a level match that must be decided, or a second leg that
// stands level on aggregate and away goals.
bool WinnerRequired(const Game& g);

// Team t's goal by the player in `slot` (0: nobody) at `minute`, with the scorer entries and the
// player counters of the competition.
void RecordGoal(Game& g, int t, int slot, int minute, bool player_counters = true);

}  // namespace dux
