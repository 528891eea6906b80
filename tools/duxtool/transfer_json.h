// The transfer market of a simulated season as JSON: the completed transfers, and every club's
// wage bill and balance.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "frontend/frontend.h"
#include "model/game.h"

namespace dux::tool {

nlohmann::ordered_json TransfersJson(const std::vector<TransferNotice>& transfers);
nlohmann::ordered_json FinancesJson(const Game& g);

}  // namespace dux::tool
