// PitchEvent: one step of an attack on the 9 x 7 pitch grid as the engine plays it, told to the
// live view so that a pitch can be drawn in step with the commentary.
#pragma once

#include <array>
#include <cstdint>

namespace dux {

enum class PitchEventKind : uint8_t {
  kShape,      // the players stand in their formation again (the working grid is reset)
  kFormation,  // the formation changed (a player came on or left); it shows at the next kShape
  kAttack,     // an attack begins: the carrier has the ball in `from`
  kPass,       // `slot` passes from `from` to `other` in `to`
  kCross,      // `slot` crosses from `from` towards `other` in `to` (kFailed: nobody to cross to)
  kRun,        // `slot` runs with the ball from `from` to `to`
  kMove,       // `slot` of `team` moves without the ball from `from` to `to` (his cell is left)
  kSwap,       // `slot` of `team` changes places with whoever stands in `to`
  kDuel,       // marker `other` challenges the carrier `slot` in `from`; outcome says who won
  kFreeKick,   // `slot` takes a free kick from `from`
  kPenalty,    // `slot` takes a penalty against the keeper `other`
  kShot,       // `slot` shoots from `from` (outcome: off target, saved, corner, goal)
  kCorner,     // `slot` takes a corner (outcome: failed, caught, taken)
  kHeader,     // `slot` heads the corner; `other` the defender or keeper (cleared, saved, goal)
  kAttackEnd,  // over, told as the commentary says how (kNone: it fizzled out)
};

enum class PitchOutcome : uint8_t {
  kNone,
  kKept,          // the carrier keeps the ball
  kTackled,       // the marker wins the ball
  kAttackerFoul,  // the carrier fouls the marker
  kDefenderFoul,  // the marker fouls the carrier
  kReached,       // a corner reaches the box
  kFailed,        // a cross or a corner goes astray
  kOffTarget,     // a shot misses the goal
  kSaved,         // the keeper saves
  kCornerKick,    // the keeper turns the shot into a corner
  kCaught,        // the keeper catches the corner
  kCleared,       // a defender clears the corner
  kGoal,          // a goal
  kMissed,        // a penalty misses
};

// A zone of the grid in the acting team's view: row 0..8 across, column 0..6 along the pitch,
// column 0 the goal the team attacks.
struct PitchZone {
  int8_t row = 0;
  int8_t column = 0;
  bool operator==(const PitchZone&) const = default;
};

struct PitchEvent {
  PitchEventKind kind = PitchEventKind::kShape;
  int8_t team = 0;   // 1 home, 2 away: the side acting (the attacker in a duel)
  int8_t slot = 0;   // squad slot of the acting player, 0 none
  int8_t other = 0;  // squad slot of the other player concerned (receiver, marker, keeper)
  PitchZone from;
  PitchZone to;
  PitchOutcome outcome = PitchOutcome::kNone;
  int16_t minute = 0;
};

// Both sides' formation: cells[team - 1][row][column] holds a squad slot or 0, each side in its
// own view.
struct PitchShape {
  std::array<std::array<std::array<int8_t, 7>, 9>, 2> cells{};
};

}  // namespace dux
