// Youth trials: a youngster joins a squad for a number of weeks, his `cena` counting the weeks
// left. The user takes one on through the trial dialog; computer clubs take one when nobody of a
// position is fit.
#pragma once

#include <array>
#include <string_view>

#include "model/game.h"

namespace dux {

// The positions the trial dialog offers, with the letter of `post`.
struct TrialPosition {
  const char* name;
  const char* post;
};
inline constexpr std::array<TrialPosition, 4> kTrialPositions{
    {{"Brankář", "B"}, {"Obránce", "O"}, {"Záložník", "Z"}, {"Útočník", "U"}}};

// The longest trial. 49 weeks left also marks an ended trial, and a trial of 49 or 50 weeks would
// pass through that mark while it runs, so no trial is longer than 48 weeks.
inline constexpr int kLongestTrial = 48;

// True when the squad has a free slot; otherwise the user is told so.
bool CheckRoomForTrialist(Game& g, const Ttym& club);

enum class TrialResult { kTaken, kSquadFull, kNotChosen };
// The user's trial dialog was confirmed with `position` (one of kTrialPositions' names) and
// `weeks` (1..kLongestTrial): the youngster joins `club` in its first free slot. A full squad
// is refused with a message; an unknown position or a length out of range takes nobody.
TrialResult TakeOnTrial(Game& g, Ttym& club, std::string_view position, int weeks);

// Weeks left of a running trial, 0 for a player not on trial or at the end of his trial.
int TrialWeeksLeft(const Thrac& p);

}  // namespace dux
