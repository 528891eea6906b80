// Settings a career is started with, beside the game's own rules; kept for the whole career.
#pragma once

namespace dux {

struct CareerSettings {
  // "Realistické výsledky": the match engine plays with the realistic calibration instead of
  // the game's own constants (engine/match_calibration.h).
  bool realisticke_vysledky = false;
};

}  // namespace dux
