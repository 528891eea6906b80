// Line-ups of the computer clubs, and of the user's club when the game manages it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

// A player's strength for line-up choices: form class twice, plus both skills.
int LineupStrength(const Thrac& p);

// Puts the strongest available player of each position into the starting eleven, then into the
// substitutes' bench (a starter's own availability is not looked at).
void OrderLineup(Ttym& club, bool by_skills_only = false);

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
// while the line-up could still be mended and the last screen changed something.
void CheckLineupUntilSettled(Game& g, const std::function<bool(Game&)>& report);

// Whether a player who can play stands behind one of slots 1..16 who cannot, so that the
// line-up could still be mended.
bool LineupCanImprove(const Ttym& club);

}  // namespace dux
