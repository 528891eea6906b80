// Helpers the engine's own files share: the limits of the match record, the competition's
// counters, and the lines and events every part of a match writes.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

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

// The squad slots of a few players of one side (a line of the grid, the penalty takers), held
// inline: the engine gathers such lists several times in every hard foul and goal.
class SlotList {
 public:
  static constexpr int kCapacity = kLastSubstitute;

  void push_back(int slot) {
    if (size_ < kCapacity) slots_[static_cast<size_t>(size_++)] = slot;
  }
  bool empty() const { return size_ == 0; }
  size_t size() const { return static_cast<size_t>(size_); }
  int operator[](size_t i) const { return slots_[i]; }
  int* begin() { return slots_.data(); }
  int* end() { return slots_.data() + size_; }
  const int* begin() const { return slots_.data(); }
  const int* end() const { return slots_.data() + size_; }

 private:
  std::array<int, kCapacity> slots_{};
  int size_ = 0;
};

// Players of team t standing in grid column c of the formation.
SlotList PlayersInColumn(const Game& g, int t, int c);

// Highest combined skill first; equal players keep their order.
void SortBySkill(const Ttym& club, std::span<int> slots);

}  // namespace dux
