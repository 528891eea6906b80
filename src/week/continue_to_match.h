// "Pokračovat do dalšího zápasu": the weeks in which the user has nothing to do, played one after
// another until his club has a match or something needs him.
#pragma once

#include "model/game.h"
#include "week/week.h"

namespace dux {

// Why the weeks stopped.
enum class ContinueStop {
  kUserMatch,  // the next week gives the user's club a match
  kAttention,  // a week asked the user something or showed him a message or a window of his
  kNoWeek,     // the season or the career ended, or a new season waits for its first week
  kWeekLimit,  // a whole season's weeks were played without any of the above
};

struct ContinueToMatchResult {
  ContinueResult result = ContinueResult::kWeekPlayed;
  ContinueStop stop = ContinueStop::kUserMatch;
  int weeks = 0;  // the weeks `Continue` played
};

// Plays the week as `Continue` does, then goes on week after week until the next week gives the
// user's club a match, a week has asked him a question (a dialog with a choice, an amount, the
// contract form, the job offers, the line-up screen) or shown him a message
// that the news did not take, or `Continue` stops on its own (the season's end, a new season,
// the career's end). The news of every week played are kept, the latest when they are too many.
ContinueToMatchResult ContinueToNextMatch(Game& g);

// Whether the week at `pozice` gives the user's club a match (the hub's next match is in it).
bool UserPlaysNextWeek(const Game& g);

}  // namespace dux
