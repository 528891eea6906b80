// Settings a career keeps beside the game's own rules: chosen by the player, kept for the whole
// career and in its saves.
#pragma once

namespace dux {

struct CareerSettings {
  // "Realistické výsledky": the match engine plays with the realistic calibration instead of
  // the game's own constants (engine/match_calibration.h).
  bool realisticke_vysledky = false;
  bool autosave = true;  // autosaves every ten weeks and before each change of season
};

}  // namespace dux
