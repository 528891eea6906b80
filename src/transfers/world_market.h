// The clubs' market of the leagues the user does not play in, under the setting "Živý svět": on
// the market days of the user's league, the computer clubs of every other league list, buy and
// sell within their league by the measures and strategies of the clubs' market. Nobody
// negotiates for them: a deal between two clubs of other leagues is done at once, as the outside
// buyers' deals are, and paid from the clubs' purses (model/world_leagues.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/game.h"
#include "transfers/league_files.h"

namespace dux {

// A club of another league: its registry league and its index in that league's file.
struct WorldClub {
  int league = 0;
  size_t index = 0;
};

// The market day of every other league: first every club's selling step, then every club's
// buying step, each in registry order and the file's order of clubs.
void WorldMarketDay(Game& g, LeagueFiles& files);

// The purse of a club of registry league l, opened with the cash of its season when it has none
// yet; null when every purse is taken.
Tpokladna* WorldPurse(Game& g, int l, const Ttym& club);

// The player in `slot` of `seller` goes to `buyer` for `price`: he joins the buyer's squad (which
// must have room) with a value of the seller's level, the seller's squad closes up, both clubs'
// line-ups are set by strength, the purses pay, the season's list records the deal as kind "z",
// and both clubs are written back to their files.
void CompleteWorldDeal(Game& g, LeagueFiles& files, WorldClub seller, int slot, WorldClub buyer,
                       int32_t price);

}  // namespace dux
