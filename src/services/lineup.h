// Line-ups of the computer clubs, and of the user's club when the game manages it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"

namespace dux {

// A player's strength for line-up choices: form class twice, plus both skills.
int LineupStrength(const Thrac& p);

// Puts the strongest available player of each position into the starting eleven, then into the
// substitutes' bench (a starter's own availability is not looked at).
void OrderLineup(Ttym& club, bool by_skills_only = false);

// A player who has just joined the club in slot `s` behind the bench takes his place where a
// manager would put him: into the eleven in place of the weakest starter of his position when the
// automatic line-up would pick him (the starter goes to the bench when he is better than its man
// of his position, else behind it), else onto the bench
// in place of its weakest player of his position, or of its last player when it has none.
void PlaceNewSigning(Ttym& club, int s);

// A trialist whose trial has ended becomes an ordinary player of the club's league: a value, a
// one-year contract and the wage of his skills.
void MakeOrdinaryPlayer(Game& g, Thrac& p);

// The user's youth trialist in `slot` whose trial has ended: the message itself asks whether he
// leaves ("Propustit", Enter) or stays as an ordinary player on a one-year contract at the wage
// it names ("Ponechat", Escape). True when he left the squad.
bool SettleEndedTrialist(Game& g, Ttym& club, int slot, std::string_view caption);

// Every ended trialist of the user's club settled so, first to last (not in the automatic
// career, whose manager releases them with the line-up).
void SettleEndedTrialists(Game& g, std::string_view caption);

// A random full name for a new player of this country, from its name lists.
Text<60> GeneratePlayerName(Game& g, const Text<3>& country);

// Prepares the computer sides of `zapastymy` for the match: unavailable players of slots 1..16
// give way to fit reserves (or to a generated youngster on trial), then the line-up is ordered.
void PrepareComputerTeams(Game& g);

// The automatic manager of the user's club, working on `sestavatym` as the line-up screen
// would: ended trialists are released, and every unavailable starter or substitute is replaced
// by the best available player of the same position (or of any position when none is left).
void AutoManageLineup(Game& g);

// True when a player in slots 1..16 cannot play, or an ended trialist is still in the squad.
bool LineupHasProblems(const Ttym& club);

// The squad's names in slot order, to tell whether the line-up screen changed anything.
std::vector<std::string> SquadOrder(const Ttym& club);

// The user's line-up before a match: managed automatically in the automatic mode; otherwise the
// line-up screen, then `report` of who cannot play (true when it reported anyone), repeated
// while anyone is reported and the line-up could still be mended. A screen that keeps changing
// nothing is answered at last by the assistant's mending (`MendUserLineup`).
void CheckLineupUntilSettled(Game& g, const std::function<bool(Game&)>& report);

// The user's club put right as the automatic manager would: ended trialists released, every
// unavailable player of slots 1..16 replaced by the best available reserve.
void MendUserLineup(Game& g);

// Whether the line-up could still be mended: a player who can play stands behind one of slots
// 1..16 who cannot, or a trialist whose trial has ended is still in the squad.
bool LineupCanImprove(const Ttym& club);

// Both skills summed over the starting eleven: the season rules rank clubs by it.
int StartingSkillSum(const Ttym& club);
// The average of both skills over the starting eleven, as the money rules rate a club.
int StartingStrength(const Ttym& club);

// A youngster of the club's country on trial for `weeks` weeks: 17 or 18 years old, his skills
// ten below the starting eleven's mean with a little luck, fresh, in middling form, without a
// contract. Reads the country's name lists (FileError).
Thrac NewTrialist(Game& g, const Ttym& club, const Text<1>& post, int32_t weeks);

}  // namespace dux
