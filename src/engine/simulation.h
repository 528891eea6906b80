// The match simulation: the quick match in one call, the watched match minute by minute, the
// goal governor, scorers, hard fouls, penalties, cards, injuries, substitutions and fatigue.
#pragma once

#include "frontend/pitch_event.h"

namespace dux {

struct Game;

// Extra time of a watched match: every team's attack minutes are drawn anew in 93..120.
void DrawExtraTimeAttacks(Game& g);

// `rezim` of a quick match played only for its score (the odds play thousands of them): the
// players do not tire, since condition decides nothing in a quick match; all else is as quick.
inline constexpr int kScoreOnly = 3;

// Plays a whole match without display (after PrepareMatch, with the starters marked as playing).
void SimulateQuick(Game& g);

// Advances a watched match by one minute; called until `konec`.
void PlayMinute(Game& g);

// The goal governor: may attacking team a (1 home, 2 away) score at this score and strength
// difference? Without the overrules.
bool GoalAllowed(const Game& g, int a);

// The governor with its two overrules: a home side leading by 3 or more is given a forced goal
// with probability 1/forced_chance, then any goal is allowed with the calibration's free-goal
// chance.
bool GoalPermission(Game& g, int a, int forced_chance, bool& forced);

// Squad slot of the scorer of a goal of team t, 0 only when the team has nobody at all.
int ChooseScorer(Game& g, int t);

// A hard-foul incident against team a, which has the ball.
void HardFoul(Game& g, int a);

// A penalty kick by team t's penalty taker; true when scored. `how` learns whether it went in,
// was saved or missed.
bool TakePenalty(Game& g, int t, PitchOutcome* how = nullptr);

// The penalty shoot-out (minute 121 of a watched match).
void PenaltyShootout(Game& g);

// Computer clubs replace an injured starter by a substitute of his position.
void InjurySubstitution(Game& g);

// Each watched minute: fatigue of the players on the pitch and late substitutions.
void MinuteUpkeep(Game& g);

// One fatigue step of the player in squad slot `slot` of team t.
void FatigueStep(Game& g, int t, int slot);

// The score requires extra time: a level match that must be decided, or a second leg that
// stands level on aggregate and away goals.
bool WinnerRequired(const Game& g);

// Team t's goal by the player in `slot` (0: nobody) at `minute`, with the scorer entries and the
// player counters of the competition.
void RecordGoal(Game& g, int t, int slot, int minute, bool player_counters = true);

// Cards and injuries of player `slot` of team t, with their counters, lines and events.
void YellowCard(Game& g, int t, int slot);
void RedCard(Game& g, int t, int slot);
void Injure(Game& g, int t, int slot);

// The player in `slot` of team t takes the place of substitute `substitute` (watched match).
void Substitute(Game& g, int t, int slot, int substitute);

// Undoes the substitution swaps of a watched match, last first, and clears the records.
void UndoSubstitutions(Game& g);

}  // namespace dux
