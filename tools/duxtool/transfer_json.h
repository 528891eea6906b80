// The transfer market of a simulated season as JSON: the completed transfers, and every club's
// wage bill and balance.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "model/game.h"

namespace dux::tool {

nlohmann::ordered_json TransfersJson(const Game& g);
nlohmann::ordered_json FinancesJson(const Game& g);

}  // namespace dux::tool
