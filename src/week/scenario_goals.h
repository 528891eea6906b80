// A scenario's goals: tested as the hub refreshes, after the stadium window and at a season's
// end; reached goals reported, the scenario completed or failed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

// The hub refresh's test of every goal in its seasons, then completion when all are reached
// (which also records the scenario as completed on this installation).
void TestGoals(Game& g);
// After the stadium window: the money, equipment and pitch goals, whatever their seasons.
void TestStadiumGoals(Game& g);
// The first step of Continue at a season's end: false when a goal's last season has passed
// unreached, which fails the scenario and ends the career. Open groups are reset otherwise.
bool SeasonGoalCheck(Game& g);

// A goal as the scenario view shows it. Failed: open when the scenario ended the career and its
// last season is over.
enum class GoalState { kOpen, kReached, kFailed };
struct GoalRow {
  std::string nazev;
  std::string sezony;   // "2. sezóna", or "1. - 3. sezóna"
  std::string skupina;  // its group's letter, "A" for group 1; empty alone
  GoalState stav = GoalState::kOpen;
};
std::vector<GoalRow> ScenarioGoalRows(const Game& g);

}  // namespace dux
