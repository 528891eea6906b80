// Matches played again exactly: the match-day driver keeps the user's and the watched matches
// (the generator's state, the two clubs, the match as set up), and a replay plays one of them in
// a game of its own, so the career's generator and state never move.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/match_replay_record.h"

namespace dux {

struct Game;
class Frontend;

// Whether the driver keeps the match of `zapastymy` to be played again: the user's club plays
// in it, or the user watches it.
bool KeepsMatchForReplay(const Game& g);

// Called by the driver where the simulation begins (the quick match, or the watched match's
// set-up): the state the match starts from. Does nothing unless the driver marked the match.
void CaptureMatchStart(Game& g);

// Called by the driver once the match is played: its result completes the record, which joins
// the last kReplayMatches kept in the game.
void KeepPlayedMatch(Game& g);

struct KeptMatchReplay {
  std::unique_ptr<MatchReplayRecord> record;
  Tzapas replayed;    // the match record the replay ended with
  bool same = false;  // every goal, scorer, minute, statistic and mark as recorded
};

// The kept match at `index` (0 = the oldest kept) played again. `frontend` receives a watched
// match's commentary through its live view (nullptr: played silently). Throws std::out_of_range
// for an index outside the kept matches and SaveError for a damaged record.
KeptMatchReplay ReplayKeptMatch(const Game& g, int index, Frontend* frontend);

// The index of the kept match that ended as `z` did (the one a details window shows), or -1.
int FindKeptMatch(const Game& g, const Tzapas& z);

// The indexes of the kept matches of the last week the game kept any from, in their order.
std::vector<int> LastWeekKeptMatches(const Game& g);

// Every kept match of that last week played again, in their order.
std::vector<KeptMatchReplay> ReplayLastWeek(const Game& g, Frontend* frontend);

}  // namespace dux
