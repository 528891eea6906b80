// Statistics and marks after a match: estimates where the quick match counts nothing, then a
// mark for every player who took part.
#include "engine/match_statistics.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/match_calibration.h"
#include "engine/match_setup.h"
#include "engine/simulation_internal.h"
#include "model/game.h"

namespace dux {
namespace {

// The goal difference from one side's view as a class -3..3: 2 and 3 both give 2, -2 and -3 both
// give -2, and four or more either way gives the extreme class.
int StatisticsClass(int diff) {
  if (diff >= 4) return 3;
  if (diff >= 2) return 2;
  if (diff == 1) return 1;
  if (diff == 0) return 0;
  if (diff == -1) return -1;
  if (diff >= -3) return -2;
  return -3;
}

// Unlike StatisticsClass, the mark class is not symmetric: a 2-0 home win gives 1, while a 0-2
// home defeat gives -2.
int MarkClass(int diff) {
  if (diff >= 5) return 3;
  if (diff >= 3) return 2;
  if (diff >= 1) return 1;
  if (diff == 0) return 0;
  if (diff == -1) return -1;
  if (diff >= -3) return -2;
  return -3;
}

// Counts are stored in signed bytes, so values are clamped to 0..127, and a negative result such
// as saves becomes 0.
int8_t ToStat(int v) {
  return static_cast<int8_t>(std::clamp(v, 0, 127));
}

void EstimateCounts(Game& g) {
  Tzapas& z = g.aktzapas;
  const int diff = z.strana[1].goly - z.strana[2].goly;
  // Slot 0 of the line-ups holds each side's estimates before they are merged into its own record.
  Tsestava& scratch = z.sestavy[0];
  const MatchCalibration& cal = Calibration(g);
  for (int t = 1; t <= 2; ++t) {
    const int c = StatisticsClass(t == 1 ? diff : -diff);
    int shots = 0, fouls = 0, corners = 0, share = 0;
    switch (c) {
      case 3:
        shots = 10 + g.random(10), fouls = 2 + g.random(6), corners = 6 + g.random(13),
        share = 35 + g.random(61);
        break;
      case 2:
        shots = 10 + g.random(10), fouls = 3 + g.random(6), corners = 5 + g.random(10),
        share = 35 + g.random(61);
        break;
      case 1:
        shots = 9 + g.random(6), fouls = 4 + g.random(6), corners = 4 + g.random(9),
        share = 40 + g.random(51);
        break;
      case 0:
        shots = 8 + g.random(6), fouls = 4 + g.random(6), corners = 3 + g.random(8),
        share = 40 + g.random(41);
        break;
      case -1:
        shots = 5 + g.random(5), fouls = 5 + g.random(6), corners = 3 + g.random(6),
        share = 40 + g.random(31);
        break;
      case -2:
        shots = 3 + g.random(6), fouls = 5 + g.random(8), corners = 1 + g.random(6),
        share = 40 + g.random(21);
        break;
      default:
        shots = 2 + g.random(4), fouls = 5 + g.random(10), corners = g.random(3),
        share = 30 + g.random(21);
        break;
    }
    // share is the percent of shots on target, truncated: 13 shots at share 50 give 6.
    int on_target = static_cast<int>(share / 100.0 * shots);
    // With a calibrated spread, the class's shots and on-target count are replaced, while its
    // fouls and corners stay.
    if (cal.shots_spread > 0) {
      // The attacks a side had, not the score, make its shots: a side that lost 0-1 may have
      // shot twice as often as the winner.
      const int goals = z.strana[t].goly;
      shots = std::max(cal.shots_base + g.engine.sance[t] + g.random(cal.shots_spread), goals);
      on_target = goals;
      // Every goal is a shot on target, and each further shot is on target with probability
      // saved_shot_percent out of 100.
      for (int k = goals; k < shots; ++k) on_target += g.random(100) < cal.saved_shot_percent;
    }
    scratch.strely = ToStat(shots);
    scratch.fauly = ToStat(fouls);
    scratch.rohy = ToStat(corners);
    scratch.nabranu = ToStat(on_target);
    Tsestava& b = z.sestavy[t];
    // The larger value wins, so an estimate can raise a count the match already recorded but never
    // lower it.
    b.strely = std::max(b.strely, scratch.strely);
    b.fauly = std::max(b.fauly, scratch.fauly);
    b.rohy = std::max(b.rohy, scratch.rohy);
    b.nabranu = std::max(b.nabranu, scratch.nabranu);
  }
  for (int t = 1; t <= 2; ++t) {
    Tsestava& b = z.sestavy[t];
    // Without the calibrated shots, shots on target must exceed the goals: 2 goals with 1 on
    // target become 4.
    if (cal.shots_spread == 0 && b.nabranu <= z.strana[t].goly)
      b.nabranu = ToStat(z.strana[t].goly + 2);
  }
  const int home_class = StatisticsClass(diff);
  static constexpr int kPossession[] = {26, 32, 39, 46, 51, 58, 66};  // home classes -3..3
  // Possession follows the home side's class: a 1-0 home win takes 51 plus the draw, and the away
  // side gets the rest of 100.
  const int possession = kPossession[home_class + 3] + g.random(10);
  z.sestavy[1].drzeni = ToStat(possession);
  z.sestavy[2].drzeni = ToStat(100 - possession);
  for (int t = 1; t <= 2; ++t) {
    Tsestava& b = z.sestavy[t];
    const Tsestava& o = z.sestavy[3 - t];
    // Shots are raised to at least the shots on target first, so the +2 correction above cannot
    // make wide negative.
    b.strely = std::max(b.strely, b.nabranu);
    b.vedle = ToStat(b.strely - b.nabranu);
    // Free kicks are the opponent's fouls plus 30 to 60 percent of them: 10 fouls give 13 to 16.
    b.primekopy = ToStat(static_cast<int>((30 + g.random(31)) / 100.0 * o.fauly) + o.fauly);
    // Saves are the opponent's shots on target that did not become goals.
    b.zakroky = ToStat(o.nabranu - z.strana[3 - t].goly);
  }
}

// known is true only when the whole text parses as a number, such as "15", so other text leaves
// the mark uncapped.
int MinutesOnPitch(const Text<255>& stridani, bool& known) {
  const std::string_view raw = stridani.raw();
  int value = 0;
  const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
  known = ec == std::errc() && end == raw.data() + raw.size();
  return value;
}

}  // namespace

// EstimateCounts must run first, because the keeper's bonus below reads the opponent's shots on
// target.
void FillMatchStatistics(Game& g) {
  EstimateCounts(g);
  Tzapas& z = g.aktzapas;
  const bool counts_marks = CountsPlayerGoals(g);
  const int diff = z.strana[1].goly - z.strana[2].goly;
  const int mark_class = MarkClass(diff);
  // Both tables are indexed by mark_class + 3 from the home view, and the away table is reversed:
  // a 5-0 home win adds 5 to home marks and 1 to away marks.
  static constexpr int kHomeMark[] = {1, 2, 2, 3, 4, 4, 5};
  static constexpr int kAwayMark[] = {5, 5, 4, 3, 3, 2, 1};
  const int bonus = g.engine.brankarbonus;

  // The marks draw from a copy of the generator, handed back afterwards (the same draws in the
  // same order): the stores into the records between the draws would otherwise make the compiler
  // reload the generator's state from memory at every draw.
  Random random = g.random;
  for (int t = 1; t <= 2; ++t) {
    const int rating = TeamRating(g, t);
    const int opponent_goals = z.strana[3 - t].goly;
    const int scorers = std::min<int>(z.strana[t].goly, 10);
    for (int i = 1; i <= kLastSubstitute; ++i) {
      Thrac& p = g.zapastymy[t].hraci[i];
      Tsestavahrac& entry = z.sestavy[t].hraci[i];
      // The name and position are copied for every slot, bench included, but only a player who
      // played gets a mark.
      entry.jmeno = p.jmeno;
      entry.post = p.post;
      if (p.hral == 0 || !p.occupied()) continue;
      const double average = (p.schopnost1 + p.schopnost2) / 2.0;
      const int form = FormClass(p.forma);
      // Each term draws whatever its condition; summed without branches, since nothing can
      // predict the draws.
      int mark = 3;
      // With a team rating of 20, skills 22 and 20 give an average of 21, so this term adds 1 on a
      // coin flip; an average below 17.5 risks the next term's -1.
      mark += static_cast<int>(random(2) == 1) & static_cast<int>(average >= rating + 1);
      mark -= static_cast<int>(random(2) == 1) & static_cast<int>(rating - 2.5 > average);
      mark += static_cast<int>(random(2) == 1) & static_cast<int>(form == 3);
      mark -= static_cast<int>(random(2) == 1) & static_cast<int>(form == 1);
      const bool keeper_may = t == 1 ? bonus <= 0 : bonus >= 0;
      if (p.post.raw() == "B" && keeper_may && opponent_goals == 0 && z.sestavy[3 - t].nabranu > 4)
        ++mark;
      int j = 0;
      for (int k = 1; k <= scorers; ++k) {
        if (z.strana[t].strelci[k] == p.jmeno) ++j;
      }
      // Scoring earns a player in poor or normal form 1, and one in excellent form 1 only from two
      // goals; a third goal adds 1 more.
      if (j > 0 && form < 3) ++mark;
      if (j > 1 && form == 3) ++mark;
      if (j > 2) ++mark;
      mark += (t == 1 ? kHomeMark : kAwayMark)[mark_class + 3];
      if (random(4) == 0) mark += random(2) == 0 ? 1 : -1;
      if (p.vyloucen != 0) mark -= 2;
      mark = std::clamp(mark, 3, 10);
      if (!p.stridani.empty()) {
        bool known = false;
        const int minutes = MinutesOnPitch(p.stridani, known);
        // A substitute on the pitch under 30 minutes gets at most 8, and under 10 minutes at most
        // 7.
        if (known && minutes < 30) mark = std::min(mark, 8);
        if (known && minutes < 10) mark = std::min(mark, 7);
      }
      entry.znamka = static_cast<int8_t>(mark);
      if (counts_marks) {
        // The season total saturates at 65535 rather than wrapping.
        p.znamky = static_cast<uint16_t>(std::min<int>(p.znamky + mark, 65535));
      }
    }
  }
  g.random = random;
}

}  // namespace dux
