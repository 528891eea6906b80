// The game's message log: what the weekly processing reports to the user.
#pragma once

#include <string_view>

#include "model/game.h"

namespace dux {

// Keeps `text` among the week's news (`novinky`, the first free place; the rest are dropped)
// and in the frontend's message log. True when the pop-up for it is not to be shown.
bool RecordMessage(Game& g, std::string_view text);

// Adds `text` to the week's news only.
void AddNews(Game& g, std::string_view text);

}  // namespace dux
