// The pitch's steps the window tests tell it.
#pragma once

#include "ui/screens/match_pitch.h"

namespace dux::testing {

// 4-4-2 for both sides, each in its own view, as the engine's formation grid places them.
inline MatchPitch::Step FourFourTwo() {
  MatchPitch::Step s;
  s.event.kind = PitchEventKind::kShape;
  for (size_t t = 0; t < 2; ++t) {
    auto& c = s.shape.cells[t];
    c[3][1] = 10;
    c[5][1] = 11;
    c[1][3] = 6;
    c[3][3] = 7;
    c[5][3] = 8;
    c[7][3] = 9;
    c[1][5] = 2;
    c[3][5] = 3;
    c[5][5] = 4;
    c[7][5] = 5;
  }
  return s;
}

}  // namespace dux::testing
