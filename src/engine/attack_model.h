// The attack model of a watched match: the formation grids, set-piece takers, and one attack
// as a chain of passes, crosses, runs, duels, fouls, set pieces and shots.
#pragma once

#include <string_view>

#include "frontend/pitch_event.h"
#include "model/engine_state.h"

namespace dux {

struct Game;
struct Thrac;

// A player who can take part: in the squad, not sent off, not injured.
bool IsAvailable(const Thrac& p);

// Column band of a column: 1 attacking third (0-1), 2 middle (2-3), 3 own third (4-6).
int ColumnBand(int column);

// The same zone seen from the other team.
inline Tzona MirrorZone(Tzona z) {
  return {8 - z.row, 6 - z.column};
}

void BuildFormationGrid(Game& g);
void ChooseSetPieceTakers(Game& g);
// The working grids start again from the formation.
void ResetWorkingGrid(Game& g);

// Fills `kandidati` with the zones of team's working grid within `radius` of (row, column)
// holding a player and allowed by every letter: "s" forward, "j" backward, "v" row >= row,
// "z" row <= row, "y" same column, "x" same column or forward.
void FindTeammates(Game& g, int team, int radius, int row, std::string_view letters, int column);

// Squad slot of team's player standing at the mirrored zone, 0 if none.
int MarkerAt(const Game& g, int team, int row, int column);

// Team's player in `slot` may leave the pitch without breaking his line.
bool CanBeSpared(const Game& g, int team, int slot);

// The best available player of team in squad slots 1..11 of position `post` (any outfield
// position when post is empty), 0 if none.
int BestAvailable(const Game& g, int team, std::string_view post);

// `entry` is the attack's entry among the side's attack minutes (0 when it has none), for the
// stronger side's pressing at its sixth and ninth attack.
void PlayAttack(Game& g, int a, int entry = 0);

// The action of an attack step in a column band for the style, by the attack model's table.
int ChooseAction(Game& g, int band, std::string_view style);

// The marker of the ball zone challenges the carrier; true ends the attack.
bool Duel(Game& g, int a, Tzona zone, int h, int action, int w);

// Tells the live view a step on the pitch (zones in the acting team's view); nothing without a
// live view, and nothing is drawn at random.
void TellPitch(Game& g, PitchEventKind kind, int team, int slot, int other, Tzona from, Tzona to,
               PitchOutcome outcome = PitchOutcome::kNone);
// Tells the live view the formation: kShape when the working grid has just been reset to it,
// kFormation when it was rebuilt.
void TellShape(Game& g, PitchEventKind kind);

// Actions of an attack step (Duel's `action`).
enum AttackAction { kNoAction = 0, kPass = 1, kCross = 2, kShot = 3, kRun = 4 };

}  // namespace dux
