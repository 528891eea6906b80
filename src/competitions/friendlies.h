// The friendlies: ten dates a season for every club, arranged at the season's start for the
// computer clubs, booked or cancelled by the user, and played in the friendly weeks.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

// The season set-up: the computer clubs' dates 1..5; the user's dates 1..5 open for booking and
// 6..10 closed until the half of the season.
void ArrangeFriendlies(Game& g);

// The friendlies of the current date for every club of the league; the week's handler
// (PlayFriendlyWeek) adds the friendly week's transfer day, healing and stadium building.
void PlayFriendlies(Game& g);

// What the friendlies screen offers for a date of the user's club.
enum class FriendlyAction { kNone, kArrange, kCancel, kShow };

struct FriendlyRow {
  std::string opponent;  // "Žádný soupeř" for a free date
  std::string venue;     // "Doma", "Venku"
  std::string score;     // the club's goals first; "-:-" while open
  FriendlyAction action = FriendlyAction::kNone;
};

// Dates 1..10 of the user's club as the friendlies screen shows them.
std::vector<FriendlyRow> FriendlyRows(const Game& g);
// The date the screen selects: the current one, at most 10.
int CurrentFriendlyDate(const Game& g);

// Books club `club` of registry league `league` for the user's open free date: refused (with
// the reason, nothing changed) when the date is not open or taken, the club is the user's own,
// or, in the user's league, its same date is taken. An opponent of the user's league gets the
// mirror date. Empty on success.
std::string BookFriendly(Game& g, int date, int league, int club, bool home);
// Clears the user's booked open date, and the opponent's mirror date in the user's league.
bool CancelFriendly(Game& g, int date);

// The automatic manager's rule: every open free date of the user's club is booked with a club
// of a league within one level, at home or away at random.
void AutoBookFriendlies(Game& g);

}  // namespace dux
