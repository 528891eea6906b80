// The summary of what decided a match, from the engine's own variables of the match.
#include "odds/match_verdict.h"

#include <cmath>

#include "engine/match_calibration.h"

namespace dux {
namespace {

// The name the match record gives the side, or the club's name in its match slot when that is
// empty.
std::string Name(const Game& g, int t) {
  const std::string side = g.aktzapas.strana[t].nazev.str();
  return side.empty() ? g.zapastymy[t].nazev.str() : side;
}

std::string Pair(int a, int b) {
  return std::to_string(a) + ":" + std::to_string(b);
}

}  // namespace

// The share is rounded to whole percent, so a chance below half a percent, or a score never seen,
// reads "méně než 1 %". For example, 20 of 5000 runs gives 0.4, which rounds to 0.
std::string ResultChanceText(const MatchOdds& before, int home_goals, int away_goals) {
  const double chance = before.ScoreChance(home_goals, away_goals) * 100;
  const int whole = static_cast<int>(std::lround(chance));
  const std::string text = whole < 1 ? "méně než 1 %" : std::to_string(whole) + " %";
  return "Takový výsledek měl před zápasem šanci " + text + ".";
}

std::vector<std::string> MatchVerdict(const Game& g, const MatchOdds* before) {
  const EngineState& e = g.engine;
  const Tzapas& z = g.aktzapas;
  std::vector<std::string> lines;
  const std::string home = Name(g, 1);
  const std::string away = Name(g, 2);

  std::string strength = "Síla základních sestav: " + home + " " + std::to_string(e.sila[1]) +
                         ", " + away + " " + std::to_string(e.sila[2]) + ".";
  // The home advantage is shown only when the engine played with one. The figure shown is the
  // calibration's bonus multiplied by its weight.
  if (e.domaci) {
    const MatchCalibration& cal = Calibration(g);
    strength += " Výhoda domácího prostředí pro tým " + home + ": +" +
                std::to_string(cal.home_bonus * cal.home_bonus_weight) + " v každé šanci na gól.";
  } else {
    strength += " Hrálo se na neutrální půdě, bez výhody domácích.";
  }
  lines.push_back(strength);

  const Tsestava& a = z.sestavy[1];
  const Tsestava& b = z.sestavy[2];
  // Attacks come from the engine's `sance`; shots and shots on target come from each side's
  // line-up block.
  lines.push_back("Útoky " + Pair(e.sance[1], e.sance[2]) + ", střely " + Pair(a.strely, b.strely) +
                  ", na bránu " + Pair(a.nabranu, b.nabranu) + ".");

  std::string changes;
  for (int t = 1; t <= 2; ++t) {
    const Tsestava& block = z.sestavy[t];
    // A red card counts when the engine marked the side or its block records one, and is reported
    // once per side either way.
    if (e.cervenatym[t] || block.cervene > 0) {
      changes += "Červená karta oslabila tým " + Name(g, t) + ". ";
    }
    if (e.zranenytym[t]) changes += "Zranění oslabilo tým " + Name(g, t) + ". ";
  }
  // Without cards or injuries, the line gives the yellow cards instead. Otherwise pop_back drops
  // the space left after the last sentence.
  if (changes.empty()) {
    changes = "Karty ani zranění sílu týmů nezměnily (žluté karty " + Pair(a.zlute, b.zlute) + ").";
  } else {
    changes.pop_back();
  }
  lines.push_back(changes);

  // The odds line is added only when odds were given and hold at least one run; Percents makes the
  // three shares add up to 100.
  if (before != nullptr && before->runs > 0) {
    const std::array<int, 3> p = before->Percents();
    lines.push_back("Před zápasem: výhra domácích " + std::to_string(p[0]) + " %, remíza " +
                    std::to_string(p[1]) + " %, výhra hostů " + std::to_string(p[2]) + " %. " +
                    ResultChanceText(*before, z.strana[1].goly, z.strana[2].goly));
  }
  return lines;
}

}  // namespace dux
