// The week frame every cup handler follows: the cup view before and after play, the user's
// line-up check, the sides built into the match slots and written back, and the after-match
// upkeep with its variants.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"

namespace dux {

// The side that won a match that needed a winner: the home side when the visitors scored
// fewer, else the visitors (extra time and the shoot-out leave no draw).
int WinnerSide(const Tzapas& z);

// Plays cup match `z` between its two sides (slots filled by FillCupSlot, emptied afterwards)
// and writes the current league's sides back, their cards turned into the competition's bans
// (more than two yellow cards ban for two matches, a red card for two or three; the
// ban counts this match, which the end of the round takes off again). Returns the `tymy` slots
// written back.
std::vector<int> PlayCupMatchOfSides(Game& g, Tzapas& z, int8_t Thrac::*yellows,
                                     int8_t Thrac::*reds, int8_t Thrac::*ban);

// Slot in `tymy` of the current league's club with this name; 0 when none.
int FindTeamByName(const Game& g, const Text<40>& nazev);

// Slot in `tymy` of the club at this place of the current table. Before the first table every
// place is still unset and the slot of that number stands in for it.
int TeamAtPosition(const Game& g, int place);

// The European-income share of a prize: trunc(amount × 22 / 55).
int32_t ShareOfAmount(int32_t amount);

// Whether a cup side is a club of the current league, and whether it is the user's club.
bool IsCurrentLeagueSide(const Game& g, const Tstrana& side);

// The cup view of `key` at `round`, with the continue button: the hand-over values are set for
// the window and cleared afterwards. Nothing is shown in the automatic mode.
void ShowCupView(Game& g, std::string_view key, int round);

// Which ended youth trialists block the user's line-up: those of slots 1..16 (the cups), or
// any of the squad (a friendly).
enum class TrialistCheck { kMatchSquad, kWholeSquad };

// The user's line-up check before a cup match: the line-up screen, then a message for each player
// of slots 1..16 who cannot play, with the competition's caption and injury text. Asks again
// while anyone is reported and the line-up could be mended; the automatic manager mends it
// without asking.
void CupLineupCheck(Game& g, std::string_view caption, std::string_view injury_text,
                    TrialistCheck trialists = TrialistCheck::kMatchSquad);

// Builds match slot `slot` (1 home, 2 away) from a cup side: a club of the current league from
// `tymy`, a lower-division club or a foreign club generated from its file, any other club from
// its league's club file (a club its file does not hold plays as a generic side).
void FillCupSlot(Game& g, int slot, const Tstrana& side);

// Plays the match in `zapastymy` as the match record `match`: copies it into `aktzapas`, runs
// the computer line-ups and the match-day driver, and copies the result back into `match`.
void PlayCupMatch(Game& g, Tzapas& match);

// Writes match slot `slot` back into `tymy` when its side is a club of the current league (a
// side bound to its club has nothing to write).
void WriteBackSide(Game& g, int slot, const Tstrana& side);

// Clears the match record and both slots.
void ClearMatchSlots(Game& g);

enum class CupKind { kNational, kSuper, kDux, kFriendly, kChampionsLeague, kUefaCup };

// Condition recovery by the next week's code (a friendly week also heals three weeks of injury
// of every player but one on loan here), the messages and tiredness of the national and
// European cups and the friendlies, and the per-match reset of every player of the current
// league.
void AfterMatchUpkeep(Game& g, CupKind kind);

// How a knock-out match was decided, from its goal minutes: a goal after minute 90 means extra
// time, the shoot-out's credited goal (minute 121) a penalty shoot-out after it.
bool WentToExtraTime(const Tzapas& z);
bool DecidedOnPenalties(const Tzapas& z);

}  // namespace dux
