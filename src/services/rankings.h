// The season's rankings of the league: scorers, marks, goalkeepers, the All-Stars, and the
// career record's table.
#pragma once

#include <string>

#include "model/game.h"

namespace dux {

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
