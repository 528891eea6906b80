// Generating a league club with its squad from its source and the squad rules.
#pragma once

#include "model/random.h"
#include "model/records.h"
#include "tools/worldgen/world_sources.h"

namespace dux::worldgen {

// The club block as its league's club file holds it: identity, ground and a squad of
// `SquadRules` size with slots 1..16 set for the rules' line-up, the best players of each
// position first, and skills spread around the club's strength within the level's floor.
Ttym GenerateClub(const WorldSources& world, const LeagueSource& league, const ClubSource& source,
                  Random& random);

}  // namespace dux::worldgen
