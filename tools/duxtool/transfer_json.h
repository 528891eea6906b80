// The transfer market of a simulated season as JSON: the completed transfers and exchanges, and
// every club's wage bill and balance.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "model/game.h"

namespace dux::tool {

// Transfers of the season (exchanges are listed apart, by ExchangesJson).
nlohmann::ordered_json TransfersJson(const Game& g);
// The season's exchanges: the two clubs, the two players and what each club paid.
nlohmann::ordered_json ExchangesJson(const Game& g);
nlohmann::ordered_json FinancesJson(const Game& g);

}  // namespace dux::tool
