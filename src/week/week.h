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

// The hub's continue command.
ContinueResult Continue(Game& g);

// The career is over (quit, or the last season ended): its output folder is deleted.
void EndCareer(Game& g);

// Plays the week at `pozice` and the weekly upkeep after it.
void PlayWeek(Game& g);

// Weekly upkeep steps, in the order the week runs them.
void SetAvailability(Game& g);
void OrderComputerLineups(Game& g);
void UpdateWeeklyValues(Game& g);
void TakeSeasonSnapshot(Game& g);
void EndNationalWeek(Game& g);
void NominateNationalSquad(Game& g);
void EndYouthTrials(Game& g);

}  // namespace dux
