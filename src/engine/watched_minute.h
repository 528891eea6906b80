// The watched match minute by minute: attacks, the pauses, penalties and the shoot-out.
#pragma once

#include "frontend/pitch_event.h"

namespace dux {

struct Game;

// Advances a watched match by one minute; called until `konec`.
void PlayMinute(Game& g);

// A penalty kick by team t's penalty taker; true when scored. `how` learns whether it went in,
// was saved or missed.
bool TakePenalty(Game& g, int t, PitchOutcome* how = nullptr);

// The penalty shoot-out (minute 121 of a watched match).
void PenaltyShootout(Game& g);

}  // namespace dux
