// Autosaves: the career saved into the next autosave slot, every ten weeks and before each
// change of season, unless the player turned it off.
#pragma once

#include "model/game.h"

namespace dux {

// Saves the career into the next autosave slot when its setting allows it. A failure does not
// stop the game: it is entered in the message log.
void Autosave(Game& g);

}  // namespace dux
