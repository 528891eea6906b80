// The Champions League and the UEFA cup during the season: a round of either competition, the
// two-legged ties and the groups it settles, the prizes, the draws of the next rounds and the
// finals with their holders.
#pragma once

#include <string>

#include "model/career.h"
#include "model/game.h"

namespace dux {

// Week code "c" and "u": plays the competition's current round (every match of it), settles the
// ties or the groups, pays the prizes, draws what comes next and runs the after-match upkeep. A
// week without a round to play (the competition over, or never set up) passes.
void PlayChampionsLeagueRound(Game& g);
void PlayUefaCupRound(Game& g);

// The draws of block 1 into `round` (a first leg, whose return leg is written at once, or a
// final), by the rules of that round; the drawn block is cleared. A draw that cannot meet its
// rules within its attempts takes the last shuffle. The user's opponent is announced.
void DrawChampionsLeagueRound(Game& g, int round);
void DrawUefaCupRound(Game& g, int round);

// The group stage's draw of the 32 clubs of block 1: no two clubs of one country in a group
// while 1000 shuffles can find such a draw, else the last shuffle. Writes all six matchdays.
void DrawChampionsLeagueGroups(Game& g);

// The order of a group after a matchday: four passes of neighbour swaps by points, goal
// difference and goals scored; clubs level on all three keep their order.
void SortGroup(Arr<Tskupinatym, 1, kGroupClubs>& group);

// How a two-legged tie ended: the first leg (A at home) and the second (B at home).
struct TieResult {
  int winner = 0;  // 1 club A, 2 club B
  bool away_goals = false;
  bool extra_time = false;
  bool penalties = false;
};
TieResult DecideTie(const Tzapas& first_leg, const Tzapas& second_leg);

// Whether a round of the competition is a two-legged tie's second leg.
bool IsChampionsLeagueSecondLeg(int round);
bool IsUefaCupSecondLeg(int round);

// The names of the rounds as the cup view shows them: "1. předkolo" .. "Finále".
std::string ChampionsLeagueRoundName(int round);
std::string UefaCupRoundName(int round);

// The matches of a round of the competition's table that the draw has filled.
int ChampionsLeagueMatches(const Game& g, int round);
int UefaCupMatches(const Game& g, int round);

}  // namespace dux
