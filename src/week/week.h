// The week: the continue command, the dispatcher of the week's competition, and the upkeep
// that every week needs.
#pragma once

#include "model/game.h"

namespace dux {

enum class ContinueResult {
  kWeekPlayed,
  kSeasonOver,  // the next week is the season change
  kNewSeason,   // the season change has run: the new season waits for its first week
  kCareerOver,  // the sixteenth season has ended: the game quits
  // A scenario has ended the career (failed, or completed without going on): no week is
  // played; the career can still be saved or quit.
  kScenarioOver,
};

// What a week does when a file cannot be read or written in the middle of it.
enum class WeekFailure {
  // The player's week is all or nothing: the game and the career's files are put back as the
  // week found them, and the FileError says so (in Czech).
  kUndo,
  // A batch career, which ends at its first failure and throws its folder away, gets the
  // FileError as it is and spares every week the state image the undo needs.
  kStop,
};

// The hub's continue command; a week that was played ends with `AfterWeek`. A career whose files
// cannot be read throws before anything changes.
ContinueResult Continue(Game& g, WeekFailure on_failure = WeekFailure::kUndo);

// The steps that follow a command, whether a window shows their outcome or not.
// After a week: every club's success and the season's career entry are brought up to date, and
// the scenario's goals are tested.
void AfterWeek(Game& g);
// When a career is started, loaded or recovered: a league without attendance factors gets 1 for
// both, the career's first year is taken from today's year and month (a new career's), and the
// state is brought up to date as after a week.
void AfterCareerStart(Game& g, int today_year, int today_month);
// After the stadium window: the scenario's goals that the stadium can reach.
void AfterStadiumWindow(Game& g);

// The career is over (quit, or the last season ended): its output folder is deleted.
void EndCareer(Game& g);

// Plays the week at `pozice` and the weekly upkeep after it.
void PlayWeek(Game& g);

// "p": the friendlies, then what a friendly week keeps of the league's weekly life: no market,
// but the pending deals advance one step; faster healing; three weeks' worth of seats built.
void PlayFriendlyWeek(Game& g);

// Weekly upkeep steps, in the order the week runs them.
void SetAvailability(Game& g);
void OrderComputerLineups(Game& g);
void UpdateWeeklyValues(Game& g);
void TakeSeasonSnapshot(Game& g);
void EndNationalWeek(Game& g);
void NominateNationalSquad(Game& g);
void EndYouthTrials(Game& g);

}  // namespace dux
