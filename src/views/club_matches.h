// The league matches of one club over the season (the club-matches view) and the user's
// opponent and venue in each week of the season programme.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"
#include "views/programme.h"

namespace dux {

struct ClubMatchHalf {
  int round = 0;
  std::string venue;   // "Doma" or "Venku"
  std::string result;  // the club's goals first; "-:-" before the round is played
  bool played = false;
};

struct ClubMatchRow {
  std::string opponent;  // short name
  ClubMatchHalf first;
  ClubMatchHalf second;  // the same opponent's round in the second half
};

struct ClubMatches {
  std::string caption;  // "<club> - Soupeři"
  std::vector<ClubMatchRow> rows;
  int selected = 0;  // 1-based row of the current round or its mirror, 0 none
};

// `slot` is the club's slot in `tymy`.
ClubMatches ClubMatchRows(const Game& g, int slot);

struct ProgrammeMatch {
  std::string opponent;
  std::string venue;
};
// For every programme row, the user's opponent and venue where the season already knows them
// (the league rounds, and the friendlies once arranged); empty elsewhere.
std::vector<ProgrammeMatch> ProgrammeMatches(const Game& g, const SeasonProgramme& programme);

}  // namespace dux
