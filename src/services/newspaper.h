// The newspaper the hub shows now and then after a league round: a front page about the user's
// match of the round.
#pragma once

#include <optional>
#include <string>

#include "model/game.h"

namespace dux {

// The league round's last step: one round in five the page changes, shown two times in three,
// taken away otherwise.
void ChangeNewspaper(Game& g);

struct NewspaperPage {
  std::string kicker;    // "15. kolo, 1. česká liga"
  std::string headline;  // "Hvězda Praha – Lázně Teplice"
  std::string score;     // "3:1"; empty in a round without a match
  std::string verdict;   // "Hvězda porazila Lázně", the clubs named as the commentary names them
};

// The page the hub shows, written about the last league round; nothing while no page is shown
// or before the first round.
std::optional<NewspaperPage> HubNewspaper(const Game& g);

}  // namespace dux
