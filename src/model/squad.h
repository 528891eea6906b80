// Squad rules: counting and finding players, closing the gap a leaving player leaves.
#pragma once

#include "model/records.h"

namespace dux {

// Number of occupied squad slots; squads have no gaps, so the players are slots 1..count.
int PlayerCount(const Ttym& club);

// Squad slot (1..30) of the player with this full name, 0 when none.
int FindPlayer(const Ttym& club, const Text<60>& jmeno);

// The players of slots a and b change places; the club's set-piece takers (squad slots) go with
// their players.
void SwapPlayers(Ttym& club, int a, int b);

// Closes the gap at slot s: the last player of the squad moves into s and his slot is cleared.
void CloseSquadGap(Ttym& club, int s);

// The player in slot s leaves the club. A starter is replaced by the first substitute or reserve
// of his position, a substitute by the first reserve of his position; then the gap is closed.
// The set-piece takers stay with their players; his own set pieces go to the automatic choice.
void RemovePlayer(Ttym& club, int s);

// The mean skill (both skills, rounded) of the starting eleven: a club's strength at a glance.
int AverageStrength(const Ttym& club);

// Meaning of `cena` (decided by range).
inline bool IsOnTrial(const Thrac& p) {
  return p.cena >= 1 && p.cena <= 50;
}
inline bool IsTrialEnded(const Thrac& p) {
  return p.cena == 49;
}
inline bool IsOnLoan(const Thrac& p) {
  return p.cena < 0;
}
inline bool HasMarketValue(const Thrac& p) {
  return p.cena >= 51;
}
// The slot in `tymy` of the club that owns a loaned player (valid only when IsOnLoan).
inline int LoanOwnerSlot(const Thrac& p) {
  return -p.cena;
}
// The owning club's record of a player lent to another club: its `smlouva` keeps his real
// contract, where the borrower's record counts the loan weeks up to 0.
inline bool IsAwayOnLoan(const Thrac& p) {
  return IsOnLoan(p) && p.smlouva >= 1;
}

// Whether the player may be picked for the coming match: not injured, banned or tired
// (`nehraje`), not away on loan, and not at the end of a youth trial.
inline bool CanPlay(const Thrac& p) {
  return p.occupied() && p.nehraje <= 0 && !IsAwayOnLoan(p) && !IsTrialEnded(p);
}

// Whether a player of a side can still take part in the match being played: one who could play
// and has been neither sent off nor injured in it.
inline bool CanStillPlay(const Thrac& p) {
  return CanPlay(p) && p.vyloucen == 0 && p.zraneni < 1;
}

}  // namespace dux
