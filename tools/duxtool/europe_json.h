// The European competitions of a season as JSON: every round with its matches, every two-legged
// tie with both legs and how it was decided, the group tables and both winners.
#pragma once

#include <nlohmann/json.hpp>

#include "model/game.h"

namespace dux::tool {

nlohmann::ordered_json EuropeJson(const Game& g);

}  // namespace dux::tool
