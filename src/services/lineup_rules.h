// The line-up screen's rules: who may change places in which mode, what a row shows, and the
// hand-over of a club to the screen and back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/game.h"

namespace dux {

// The two slots hold players of the club and may change places in this mode: the user's club
// ("vastym") everywhere in the squad; in a watched match ("zapas") a player on the pitch only
// with a substitute; other clubs are shown only.
bool CanSwapSlots(const Ttym& club, const std::string& mode, int a, int b);
// Swaps two players when CanSwapSlots allows it; the squad keeps no gaps.
bool SwapSquadSlots(Ttym& club, const std::string& mode, int a, int b);
// True when the mode lets the user change the line-up.
bool LineupEditable(const std::string& mode);
// "4-4-2": defenders, midfielders and forwards of the starting eleven.
std::string FormationText(const Ttym& club);
// What keeps a player out: "Zraněn (2)", "Trest (1)", "Hostování", "Zkouška (4 t.)", "Konec
// zkoušky".
std::string PlayerStatusText(const Thrac& p);
// Releases an ended trialist of the user's club; false when the slot holds none.
bool ReleaseEndedTrialist(Ttym& club, int slot);

// Hands `club` to the line-up screen in `mode` (`sestavatym`, `sestavaklic`, `sestavaliga`),
// runs `show`, and clears the hand-over values again. Only a mode in which the user may edit
// the line-up writes the screen's result back into `club`.
void HandOverToLineupScreen(Game& g, Ttym& club, const std::string& mode, std::string_view league,
                            const std::function<void()>& show);

// The deals of the club the line-up screen shows (its slot `slot` in `tymy`), opened over that
// screen: a copy the user may edit goes back to its slot first and every copy is taken again
// afterwards, so that an offer made or cancelled in either screen stands in both.
void HandOverToDealsScreen(Game& g, int slot, const std::function<void()>& show);

}  // namespace dux
