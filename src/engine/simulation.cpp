// What the quick and the watched match share: the goal governor, the scorer of a goal, its
// bookkeeping, the decider, and the small helpers of simulation_internal.h.
#include "engine/simulation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/attack_model.h"
#include "engine/commentary.h"
#include "engine/match_calibration.h"
#include "engine/match_day.h"
#include "engine/names.h"
#include "engine/simulation_internal.h"
#include "frontend/match_view.h"
#include "model/game.h"
#include "model/numeric.h"
#include "model/week_code.h"

namespace dux {

bool CountsPlayerGoals(const Game& g) {
  const char c = WeekCode(g.tyden);
  return c == kWeekLeague || c == kWeekTournament;
}

bool InjuriesCount(const Game& g) {
  const char c = WeekCode(g.tyden);
  return c != kWeekDuxCup && c != kWeekSuperCup && c != kWeekFriendly && c != kWeekNationalTeam;
}

void AddFoul(Game& g, int t) {
  int8_t& f = g.aktzapas.sestavy[t].fauly;
  if (f < kMaxFouls) ++f;
}

// The sum is formed in int, so at 127 SaturateI8 receives 128, not an int8_t that has already
// wrapped.
void Increment(int8_t& counter) {
  counter = SaturateI8(counter + 1);
}

// League and national tournament raise both the league counter and the overall one, the national
// cup and the two European cups their own, and any other week code raises nothing.
void YellowCardCounters(const Game& g, Thrac& p) {
  const char c = WeekCode(g.tyden);
  if (c == kWeekLeague || c == kWeekTournament) {
    Increment(p.zluteliga);
    Increment(p.zlute);
  } else if (c == kWeekNationalCup) {
    Increment(p.zlutepohar);
  } else if (c == kWeekChampionsLeague || c == kWeekUefaCup) {
    Increment(p.zluteevropa);
  }
}

void RedCardCounters(const Game& g, Thrac& p) {
  const char c = WeekCode(g.tyden);
  if (c == kWeekLeague || c == kWeekTournament) {
    Increment(p.cervenaliga);
    Increment(p.cervene);
  } else if (c == kWeekNationalCup) {
    Increment(p.cervenapohar);
  } else if (c == kWeekChampionsLeague || c == kWeekUefaCup) {
    Increment(p.cervenaevropa);
  }
}

std::string ScoreLine(const Game& g) {
  return g.zapastymy[1].nazev.str() + " – " + g.zapastymy[2].nazev.str() + "   " +
         std::to_string(g.aktzapas.strana[1].goly) + ":" +
         std::to_string(g.aktzapas.strana[2].goly);
}

void Heading(Game& g, std::string_view text) {
  SetCommentColour(g, 3);
  WriteLine(g, text);
  Pause(g, 1);
}

void Separator(Game& g) {
  SetCommentColour(g, 4);
  WriteLine(g, kSeparator);
}

void WriteScoreLine(Game& g) {
  SetCommentColour(g, 3);
  WriteLine(g, ScoreLine(g));
}

// The minute comes from g.engine.minuta, so this line has to be written while the engine still
// stands at the goal's minute.
void WriteGoalLine(Game& g, int t, int scorer) {
  SetCommentColour(g, 3);
  WriteLine(g, ScoreLine(g) + "   gól: " + ShortName(g.zapastymy[t].hraci[scorer].jmeno) + " (" +
                   std::to_string(g.engine.minuta) + ".)");
}

void ShowScore(Game& g) {
  if (MatchView* view = LiveView(g)) {
    view->ShowScore(g.aktzapas.strana[1].goly, g.aktzapas.strana[2].goly);
  }
}

void AddEvent(Game& g, int t, const Text<60>& jmeno, int minute, std::string_view icon) {
  if (MatchView* view = LiveView(g)) view->AddEvent(t, minute, ShortName(jmeno), icon);
}

// Walks the rows of column c from the top down, and a cell of 0 is empty; the list keeps row
// order, and SlotList drops whatever exceeds its capacity.
SlotList PlayersInColumn(const Game& g, int t, int c) {
  SlotList out;
  for (int r = 0; r < kGridRows; ++r) {
    const int s = g.engine.rozestaveni[t].at(r, c);
    if (s != 0) out.push_back(s);
  }
  return out;
}

void SortBySkill(const Ttym& club, std::span<int> slots) {
  // An insertion sort: stable, as few as a line holds, and nothing to allocate.
  auto skill = [&](int s) { return club.hraci[s].schopnost1 + club.hraci[s].schopnost2; };
  for (size_t i = 1; i < slots.size(); ++i) {
    const int slot = slots[i];
    const int key = skill(slot);
    size_t j = i;
    // Only strictly lower skills move right, so equal players never pass each other: skills 10,
    // 14, 10 become 14, 10, 10, with the two tens in their old order.
    for (; j > 0 && skill(slots[j - 1]) < key; --j) slots[j] = slots[j - 1];
    slots[j] = slot;
  }
}

bool WinnerRequired(const Game& g) {
  const EngineState& e = g.engine;
  const int H = g.aktzapas.strana[1].goly;
  const int A = g.aktzapas.strana[2].goly;
  // An "r" marker wants a winner whenever the score is level, and an empty one never does; any
  // other value is the first leg's score.
  if (e.prvnizapas == "r") return H == A;
  if (e.prvnizapas.empty()) return false;
  if (!Calibration(g).away_goals) {
    // Level on aggregate: the first leg's home side (now away) made up what it led by.
    const std::string_view first = e.prvnizapas.raw();
    // Example: first leg 2:1, today 2:1 to the home side: 2 − 1 equals 2 − 1, so the aggregate
    // stands at 3:3 and extra time follows.
    return H - A == ScorePart(1, first) - ScorePart(2, first);
  }
  // With away goals, only a repeat of the first leg's exact score leaves aggregate and away goals
  // both level, e.g. 2:1 then 2:1 gives 3:3 with one away goal each.
  return e.prvnizapas == std::to_string(H) + ":" + std::to_string(A);
}

bool GoalAllowed(const Game& g, int a) {
  const EngineState& e = g.engine;
  const int H = g.aktzapas.strana[1].goly;
  const int A = g.aktzapas.strana[2].goly;
  // Each branch returns true at its unlimited classes before reading a table, so the tables are
  // indexed only at the classes left.
  const int gd = std::clamp(e.rozdil, -3, 3);
  const int i = gd + 3;  // index for classes -3..3
  if (e.domaci && a == 1) {
    if (gd == 3) return true;
    static constexpr int kMargin[] = {-3, -1, 0, 1, 2, 4};
    static constexpr int kCap[] = {99, 1, 2, 2, 4, 5};
    // Team 1 at home scores while its goals before this one stay within lead margin and cap: at
    // class 0 (i = 3) it scores from 0:0 and 1:0, but not from 2:0.
    return H <= A + kMargin[i] && H <= kCap[i];
  }
  if (e.domaci) {
    if (gd == -3) return true;
    static constexpr int kMargin[] = {0, 2, 1, 0, -1, -2, -4};
    static constexpr int kCap[] = {99, 3, 3, 1, 1, 1, 99};
    // At class 0 the away side may score only while not ahead and on at most one goal: at 0:0 and
    // 1:1, not at 0:1.
    return A <= H + kMargin[i] && A <= kCap[i];
  }
  if (gd == -3 || gd == 3) return true;
  if (a == 1) {
    static constexpr int kMargin[] = {0, -3, -2, 1, 2, 3};
    static constexpr int kCap[] = {99, 1, 2, 2, 4, 5};
    return H <= A + kMargin[i] && H <= kCap[i];
  }
  // Team 2 without home advantage: the mirror of team 1's rule, since neither side is at home.
  // The stronger visitor may score while its lead stays within the margin the stronger team 1
  // would have.
  static constexpr int kMargin[] = {0, 3, 2, 1, -2, -3};
  static constexpr int kCap[] = {99, 5, 4, 2, 2, 1};
  return A <= H + kMargin[i] && A <= kCap[i];
}

bool AttackPlays(const Game& g, int t, int k) {
  return k <= g.engine.sance[t] || g.aktzapas.strana[1].goly == g.aktzapas.strana[2].goly;
}

bool StrongerSidePresses(const Game& g, int t, int k) {
  if (!Calibration(g).stronger_side_presses || (k != 6 && k != 9)) return false;
  const EngineState& e = g.engine;
  const int H = g.aktzapas.strana[1].goly;
  const int A = g.aktzapas.strana[2].goly;
  const int gd = e.rozdil;
  // Negative classes make team 2 the stronger side. Example: team 1 at home presses in class 1
  // only while level or behind, and in classes 2 and 3 while leading by at most one.
  if (t == 2) return ((gd == -1 || gd == -2) && A <= H) || (gd == -3 && A - 1 <= H);
  if (e.domaci) return (gd == 1 && H <= A) || ((gd == 2 || gd == 3) && H - 1 <= A);
  return ((gd == 1 || gd == 2) && H <= A) || (gd == 3 && H - 1 <= A);
}

bool GoalPermission(Game& g, int a, int forced_chance, bool& forced) {
  bool allowed = GoalAllowed(g, a);
  forced = false;
  const int lead = g.aktzapas.strana[1].goly - g.aktzapas.strana[2].goly;
  // The forced roll draws a random number only when team 1 attacks three or more goals up; the
  // free-goal roll below is drawn on every call.
  if (a == 1 && lead >= 3 && g.random(forced_chance) == 0) {
    allowed = true;
    forced = true;
  }
  const MatchCalibration& cal = Calibration(g);
  if (g.random(cal.free_goal_range) < cal.free_goal_hits) allowed = true;
  return allowed;
}

int ChooseScorer(Game& g, int t) {
  // n runs 1..33, so column 1 takes 15 of the 33 draws, column 3 twelve and column 5 six.
  const int n = g.random(33) + 1;
  const int column = n <= 15 ? 1 : n <= 27 ? 3 : 5;
  const Ttym& club = g.zapastymy[t];
  SlotList line = PlayersInColumn(g, t, column);
  // An empty line passes the goal forward to the next line that has players, then to anyone
  // on the pitch, the goalkeeper last.
  for (int c : {1, 3, 5}) {
    // The fallback tries columns 1, 3, 5 in that order, whichever column was drawn.
    if (line.empty()) line = PlayersInColumn(g, t, c);
  }
  if (line.empty()) {
    for (int i = 2; i <= kStarters; ++i) {
      if (IsAvailable(club.hraci[i])) line.push_back(i);
    }
  }
  if (line.empty() && IsAvailable(club.hraci[1])) line.push_back(1);
  if (line.empty()) return 0;
  SortBySkill(club, line);
  const int count = static_cast<int>(line.size());
  // The best player scores with 1/2, the second with 1/4, the rest share the last quarter; with
  // four players that is 1/2, 1/4, 1/8, 1/8.
  if (count == 1 || g.random(2) == 0) return line[0];
  if (count == 2 || g.random(2) == 0) return line[1];
  return line[static_cast<size_t>(2 + g.random(count - 2))];
}

void RecordGoal(Game& g, int t, int slot, int minute, bool player_counters) {
  Tstrana& side = g.aktzapas.strana[t];
  Increment(side.goly);
  // k is the number of the goal just added; only goals 1 to 10 get a scorer and minute entry,
  // later ones count in goly alone, and the minute is capped at 127 to fit int8_t.
  const int k = side.goly;
  const Thrac& scorer = g.zapastymy[t].hraci[slot];
  if (k >= 1 && k <= 10) {
    side.strelci[k] = slot == 0 ? Text<60>() : scorer.jmeno;
    side.minuty[k] = static_cast<int8_t>(std::min(minute, 127));
  }
  if (player_counters && slot != 0 && CountsPlayerGoals(g)) {
    Increment(g.zapastymy[t].hraci[slot].goly);
    // The conceding side's slot 1, the slot ChooseScorer tries last, has its goly raised as well
    // when occupied.
    Thrac& keeper = g.zapastymy[3 - t].hraci[1];
    if (keeper.occupied()) Increment(keeper.goly);
  }
}

}  // namespace dux
