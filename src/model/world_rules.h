// The rules of the setting "Živý svět" where they differ from the game's own. Every step that
// plays by them asks WorldRulesOf, the only place the setting is read.
#pragma once

#include "model/game.h"

namespace dux {

struct WorldRules {
  // Every league plays its fixtures with the quick match, week by week beside the user's, and
  // its final standings are its table; in the game's own rules only the user's league plays and
  // the others are ranked by their clubs' ratings at the season's end.
  bool leagues_play;
  // Players develop and age like footballers, by one rule for every league applied at the
  // season's change (season/player_ageing.h); in the game's own rules the user's league develops
  // week by week and the others at the change, by rules that leave the world old and strong.
  bool footballer_ageing;
  // A player who comes up from the youth is youth_age + random(youth_ages) years old: a living
  // world's come at 18..21, as players reach a first team, so that its squads are not as young
  // as the game's.
  int youth_age;
  int youth_ages;
  // The youth's skills: from the floor of the league's level (the game's), or from the club's
  // players' mean skill + youth_edge less 7..4 (GeneratePlayer's base), so that a league keeps
  // its level and a strong club its edge.
  bool youth_from_club;
  int youth_edge;
  // A league or national cup crowd: the game's share of the ground by level, strength and place,
  // which leaves the giants' grounds half empty while small grounds sell out; or the demand of
  // the club's size, its season and the visitor (engine/attendance.h), which no ground bounds
  // but its own, and which the clubs' building follows.
  bool crowds_by_demand;
  // Debt has consequences: a user's club in debt may not buy players (a transfer embargo) and
  // the board judges a season that ends in debt a grade lower. In the game's own rules debt
  // costs nothing.
  bool debt_counts;
  // A new career's world takes each league's mean skill and the European places of real football
  // (data/zivysvet.dux, season/living_world_start.h) instead of the generated world's, so that
  // Europe's big clubs and its entry are those of real football; the game's own keep the world's.
  bool real_football_start;
  // The computer clubs of every league trade within their league: besides the user's league,
  // whose market the rules run, the other leagues' clubs list, buy and sell among themselves on
  // the same market days (transfers/world_market.h), and the user's league's clubs buy no more
  // from the other leagues of its level; in the game's own rules the other leagues trade only
  // now and then, with outside buyers, and the user's league buys from them all season.
  bool market_everywhere;
};

inline constexpr WorldRules kGameWorld = {.leagues_play = false,
                                          .footballer_ageing = false,
                                          .youth_age = 17,
                                          .youth_ages = 3,
                                          .youth_from_club = false,
                                          .youth_edge = 0,
                                          .crowds_by_demand = false,
                                          .debt_counts = false,
                                          .real_football_start = false,
                                          .market_everywhere = false};
inline constexpr WorldRules kLivingWorld = {.leagues_play = true,
                                            .footballer_ageing = true,
                                            .youth_age = 18,
                                            .youth_ages = 4,
                                            .youth_from_club = true,
                                            .youth_edge = 1,
                                            .crowds_by_demand = true,
                                            .debt_counts = true,
                                            .real_football_start = true,
                                            .market_everywhere = true};

inline const WorldRules& WorldRulesOf(const CareerSettings& settings) {
  return settings.zivy_svet ? kLivingWorld : kGameWorld;
}

inline const WorldRules& WorldRulesOf(const Game& g) {
  return WorldRulesOf(g.nastaveni);
}

}  // namespace dux
