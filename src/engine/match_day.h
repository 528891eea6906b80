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

// For a score text "a:b": k = 1 gives a, k = 2 gives b; 0 for a part that is not a number.
int ScorePart(int k, std::string_view text);

}  // namespace dux
