// The European competitions at the change of season: the places the finished season earned,
// the seeding of the clubs into the entry stages with the board's European goal, the first
// draws, and the venues of the two finals.
#pragma once

#include <vector>

#include "model/game.h"

namespace dux {

// The places every first league earned: the Champions League list (its holder first when it
// is of the country, with one extra place, then the final standings) and the UEFA cup list (its
// holder, the national cup's winner or the other finalist, then the standings). A list stops at
// its capacity and at the end of the standings.
void AllocateEuropeanPlaces(Game& g);

// The first season of a career has no finished season: the places follow the leagues' ranking
// before the season (the user's league by `cilporadi`, the others by their starting elevens).
void AllocateFirstSeasonPlaces(Game& g);

// Seeds every country's clubs into the entry stages (the loaded leagues by their places, the
// other countries from the foreign clubs' file by rating), tells the user where the club enters
// and what the board expects, and makes the first draw of both competitions. Every stage holds
// exactly the clubs its rounds need: a surplus moves one stage earlier (and out after the first),
// a gap is filled by the best foreign clubs not yet entered. Throws FileError on bad data.
void SetUpEuropeanCompetitions(Game& g);

// The venues of the two finals: two different neutral grounds of data/stadiony.dux, neither the
// home ground of a club of the current league when the list allows it.
void DrawFinalVenues(Game& g);

// The board's European goal for a starting eleven of average skill d.
struct EuropeanGoal {
  const char* text;
  int champions_rounds[2];
  int uefa_rounds[2];
};
EuropeanGoal ChampionsLeagueGoal(int d, bool qualifying);
const char* UefaCupGoal(int d);

}  // namespace dux
