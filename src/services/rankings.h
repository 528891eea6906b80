// The season's rankings of the league: scorers, marks, goalkeepers, the All-Stars, and the
// career record's table.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

// A club's line in the table, as far as the table's order reads it.
struct TableStanding {
  int32_t body = 0;
  int scored = 0;
  int conceded = 0;
};
// The table's order: points, then goal difference, then goals scored; clubs equal in all three
// keep their order.
bool RanksAbove(const TableStanding& a, const TableStanding& b);
// The places of the clubs of registry league l by a living world's table of it (indexes into
// `clubs`, best first); a club without a line comes after those with one, clubs otherwise equal
// keep their order.
std::vector<int> WorldTableOrder(const Game& g, int l, std::span<const Ttym> clubs);

void RecordCareerTable(Game& g, int round);
void RankScorers(Game& g);
void RankMarks(Game& g);
void RankGoalkeepers(Game& g);
void AllStars(Game& g);

// An average as the rankings compare it: the first four characters of its decimal text.
double FourCharacterValue(double average);
// The same first four characters as a text ("1.33", "0.5").
std::string FourCharacterText(double value);

}  // namespace dux
