// Helpers the engine's own files share: the limits of the match record, the competition's
// counters, and the lines and events every part of a match writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"
#include "model/text.h"

namespace dux {

struct Game;

inline constexpr int kMaxGoalsFromPlay = 10;  // the side block holds ten scorers
inline constexpr int kMaxFouls = 15;

// Goals count for the players' own tallies only in the league and the national tournament.
bool CountsPlayerGoals(const Game& g);

// Friendlies, the super cup, the DUX cup and national-team matches injure nobody.
bool InjuriesCount(const Game& g);

// Team t's block counts one more foul, never above kMaxFouls.
void AddFoul(Game& g, int t);

// A counter of the records one higher, held at the top of its range.
void Increment(int8_t& counter);

// The competition's yellow- and red-card counters of a player.
void YellowCardCounters(const Game& g, Thrac& p);
void RedCardCounters(const Game& g, Thrac& p);

// Home name, a dash, away name, three spaces, and the score.
std::string ScoreLine(const Game& g);

// Commentary furniture: a heading in the heading colour, the separator line, and the score line.
void Heading(Game& g, std::string_view text);
void Separator(Game& g);
void WriteScoreLine(Game& g);
// The score line after a goal of team t by the player in slot `scorer`: the reader always learns
// who scored and when, also when he missed the goal line itself.
void WriteGoalLine(Game& g, int t, int scorer);

// The live view's score display and event lists (nothing without a live view).
void ShowScore(Game& g);
void AddEvent(Game& g, int t, const Text<60>& jmeno, int minute, std::string_view icon);

// Players of team t standing in grid column c of the formation.
std::vector<int> PlayersInColumn(const Game& g, int t, int c);

// Highest combined skill first; equal players keep their order.
void SortBySkill(const Ttym& club, std::vector<int>& slots);

}  // namespace dux
