// The attack model: formation grids, set-piece takers, and one attack of a watched match as a
// chain of moves, duels, fouls, set pieces and shots on a 9 x 7 grid.
#include "engine/attack_model.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/commentary.h"
#include "engine/match_calibration.h"
#include "engine/match_incidents.h"
#include "engine/match_setup.h"
#include "engine/names.h"
#include "engine/simulation.h"
#include "engine/simulation_internal.h"
#include "engine/tactics.h"
#include "engine/watched_minute.h"
#include "frontend/match_view.h"
#include "model/game.h"
#include "model/numeric.h"
#include "model/squad.h"
#include "model/user_club.h"

namespace dux {
namespace {

// An attack ends long before this; the bound only guards against a chain that never shoots.
inline constexpr int kMaxAttackSteps = 200;

Thrac& Player(Game& g, int t, int slot) {
  return g.zapastymy[t].hraci[slot];
}

int HomeBonus(const Game& g, int t) {
  return g.engine.domaci && t == 1 ? Calibration(g).home_bonus : 0;
}

// A skill as the attack model weighs it. The quick match sees only the difference of the two
// sides' ratings, through one goal test; the attack model also reads skills on their own (a shot
// on target, a cross, a corner, the keeper's catch), so two weak sides would score less watched
// than quick, and each of those tests would add its own weight of the difference to the goal
// test's. A calibration with a reference level measures each skill from the mean of the two
// sides' ratings and places it at that level, the tests of one player's skill alone scaled by
// alone_scale and the contests of two players by skill_scale: a watched match then hangs on the
// difference, and as steeply, as the quick one does.
double Skill(const Game& g, int value, bool alone) {
  const MatchCalibration& cal = Calibration(g);
  if (cal.skill_reference <= 0) return value;
  const double mean = (g.engine.sila[1] + g.engine.sila[2]) / 2.0;
  return cal.skill_reference + (alone ? cal.alone_scale : cal.skill_scale) * (value - mean);
}
// In a contest of two players.
double S1(const Game& g, const Thrac& p) {
  return Skill(g, p.schopnost1, false);
}
double S2(const Game& g, const Thrac& p) {
  return Skill(g, p.schopnost2, false);
}
// In a test of one player's skill alone.
double A1(const Game& g, const Thrac& p) {
  return Skill(g, p.schopnost1, true);
}
double A2(const Game& g, const Thrac& p) {
  return Skill(g, p.schopnost2, true);
}

// The letter of a player's position ("B", "O", "Z" or "U"), 0 when he has none.
char PostLetter(const Thrac& p) {
  return p.post.size() == 1 ? static_cast<char>(p.post.at(0)) : 0;
}

// The position letters of squad slots 1..11, 0 for a player who cannot take part: read once
// where a rule asks about every starter.
using StarterPosts = std::array<char, kStarters + 1>;
StarterPosts PostsOnPitch(const Ttym& club) {
  StarterPosts posts{};
  for (int i = 1; i <= kStarters; ++i) {
    const Thrac& p = club.hraci[i];
    if (IsAvailable(p)) posts[static_cast<size_t>(i)] = PostLetter(p);
  }
  return posts;
}

// Available players of squad slots 2..11 by position.
struct LineCounts {
  int o = 0, z = 0, u = 0;
};

LineCounts CountLines(const StarterPosts& posts) {
  LineCounts n;
  for (int i = 2; i <= kStarters; ++i) {
    const char post = posts[static_cast<size_t>(i)];
    if (post == 'O') ++n.o;
    if (post == 'Z') ++n.z;
    if (post == 'U') ++n.u;
  }
  return n;
}

LineCounts CountLines(const Ttym& club) {
  return CountLines(PostsOnPitch(club));
}

double TakerScore(const Thrac& p) {
  return p.schopnost2 + p.schopnost1 / 10.0;
}

std::vector<Tzona> OccupiedCells(const Tmrizka& grid) {
  std::vector<Tzona> cells;
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      if (grid.at(r, c) != 0) cells.push_back({r, c});
    }
  }
  return cells;
}

bool FindCell(const Tmrizka& grid, int slot, Tzona& where) {
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      if (grid.at(r, c) == slot) {
        where = {r, c};
        return true;
      }
    }
  }
  return false;
}

void SwapCells(Tmrizka& grid, Tzona x, Tzona y) {
  std::swap(grid.at(x.row, x.column), grid.at(y.row, y.column));
}

// The designated taker when he is on the pitch, else the best available outfield player, else
// `fallback` (the player who has the ball).
int SetPieceTaker(const Game& g, int t, int designated, int fallback) {
  if (designated >= 1 && designated <= kStarters && IsAvailable(g.zapastymy[t].hraci[designated])) {
    return designated;
  }
  const int best = BestAvailable(g, t, "");
  return best != 0 ? best : fallback;
}

void CommentCarrier(Game& g, int a, int carrier, int previous) {
  const Text<60>& name = Player(g, a, carrier).jmeno;
  if (g.engine.volnykop) {
    Comment(g, "primak", SpokenFullName(g, name));
  } else if (previous == kRun) {
    Comment(g, "umice", SpokenFullName(g, name));
  } else if (previous == kNoAction) {
    Comment(g, "kmici1", SpokenFullName(g, name));
  } else {
    Comment(g, "kmici", SpokenPlayer(g, a, carrier));
  }
}

// A pass or a cross of team a from the carrier's zone to a teammate's.
void CommentDirection(Game& g, int a, Tzona from, Tzona to, const char* forward, const char* lower,
                      const char* higher) {
  const Tmrizka& grid = g.engine.hriste[a];
  const Spoken passer = SpokenPlayer(g, a, grid.at(from.row, from.column));
  const Spoken receiver = SpokenPlayer(g, a, grid.at(to.row, to.column));
  if (to.column < from.column) {
    Comment(g, forward, passer, receiver);
  } else if (to.row < from.row) {
    Comment(g, lower, passer, receiver);
  } else {
    Comment(g, higher, passer, receiver);
  }
  Pause(g, 2);
}

// Moves a defender of d onto the zone the ball has reached when nobody marks it there.
void MarkingShift(Game& g, int d) {
  EngineState& e = g.engine;
  if (ColumnBand(e.mic.column) > 2) return;
  if (MarkerAt(g, d, e.mic.row, e.mic.column) != 0) return;
  const Tzona m = MirrorZone(e.mic);
  FindTeammates(g, d, 2, m.row, "y", m.column);
  if (e.pocetkandidatu == 0) return;
  const Tzona from = e.kandidati[g.random(e.pocetkandidatu) + 1];
  Tmrizka& grid = e.hriste[d];
  const int slot = grid.at(from.row, from.column);
  grid.at(m.row, m.column) = static_cast<int8_t>(slot);
  grid.at(from.row, from.column) = 0;
  TellPitch(g, PitchEventKind::kMove, d, slot, 0, from, m);
}

// How the attack of team a ended, told as the commentary is about to say it, so the pitch shows
// the end with its line.
void TellEnd(Game& g, int a, PitchOutcome outcome) {
  TellPitch(g, PitchEventKind::kAttackEnd, a, 0, 0, g.engine.mic, g.engine.mic, outcome);
}

void Goal(Game& g, int a, int scorer) {
  EngineState& e = g.engine;
  TellEnd(g, a, PitchOutcome::kGoal);
  Comment(g, "gol", SpokenPlayer(g, a, scorer), SpokenClub(g, a), a);
  Pause(g, 3);
  RecordGoal(g, a, scorer, e.minuta);
  e.golpadl = true;
  WriteGoalLine(g, a, scorer);
}

// A booking after a duel foul: a yellow card with the calibration's chance, else a straight red
// card with probability 1/red_chance.
void BookAfterFoul(Game& g, int t, int slot, int red_chance) {
  EngineState& e = g.engine;
  const bool spare = CanBeSpared(g, t, slot);
  const bool booked = Player(g, t, slot).zlutakarta != 0;
  if (g.random(Calibration(g).duel_yellow_range) == 0 && !(booked && (e.cervenatym[t] || !spare))) {
    YellowCard(g, t, slot);
    return;
  }
  if (g.random(red_chance) == 0 && !e.cervenatym[t] && spare) RedCard(g, t, slot);
}

void MaybeInjure(Game& g, int t, int slot) {
  if (InjuriesCount(g) && g.random(25) == 0 && CanBeSpared(g, t, slot) && !g.engine.zranenytym[t]) {
    Injure(g, t, slot);
  }
}

// A corner after a save, and how it ended (the attack ends either way).
PitchOutcome Corner(Game& g, int a, int shooter, bool permitted) {
  EngineState& e = g.engine;
  const int d = 3 - a;
  const Thrac& k = Player(g, d, 1);
  // The corner is taken on the side the shot came from; the headers meet in front of the goal.
  const Tzona flag{e.mic.row <= 4 ? 0 : 8, 0};
  const Tzona box{4, 1};
  Comment(g, "naroh", SpokenPlayer(g, d, 1), SpokenPlayer(g, a, shooter));
  Increment(g.aktzapas.sestavy[a].rohy);
  const int taker = SetPieceTaker(g, a, g.zapastymy[a].kopacrohu, shooter);
  const Thrac& c = Player(g, a, taker);
  Comment(g, "roh", SpokenPlayer(g, a, taker));
  Pause(g, 2);
  if (!(g.random(10) + A2(g, c) / 10.0 + (c.forma - 1) > 5)) {
    TellPitch(g, PitchEventKind::kCorner, a, taker, 0, flag, box, PitchOutcome::kFailed);
    TellEnd(g, a, PitchOutcome::kFailed);
    Comment(g, "rohnep", SpokenPlayer(g, a, taker));
    Pause(g, 3);
    return PitchOutcome::kFailed;
  }
  if (g.random(7) + (A1(g, k) + A2(g, k) / 10.0) / 10.0 >= 8) {
    TellPitch(g, PitchEventKind::kCorner, a, taker, 1, flag, box, PitchOutcome::kCaught);
    TellEnd(g, a, PitchOutcome::kCaught);
    Comment(g, "rohbran", SpokenPlayer(g, d, 1));
    Pause(g, 3);
    return PitchOutcome::kCaught;
  }
  std::vector<int> headers;
  for (int i = 2; i <= kStarters; ++i) {
    if (i != taker && IsAvailable(Player(g, a, i))) headers.push_back(i);
  }
  if (headers.empty()) {
    TellPitch(g, PitchEventKind::kCorner, a, taker, 1, flag, box, PitchOutcome::kCaught);
    TellEnd(g, a, PitchOutcome::kCaught);
    Comment(g, "rohbran", SpokenPlayer(g, d, 1));
    Pause(g, 3);
    return PitchOutcome::kCaught;
  }
  TellPitch(g, PitchEventKind::kCorner, a, taker, 0, flag, box, PitchOutcome::kReached);
  const int w_slot = headers[static_cast<size_t>(g.random(static_cast<int>(headers.size())))];
  const Thrac& W = Player(g, a, w_slot);
  // The defender comes from the chosen column when it has players, else from the other one.
  const int first = g.random(3) == 0 ? 3 : 5;
  std::vector<int> defenders;
  for (int column : {first, 8 - first}) {
    if (!defenders.empty()) break;
    for (int r = 0; r < kGridRows; ++r) {
      const int s = e.hriste[d].at(r, column);
      if (s != 0) defenders.push_back(s);
    }
  }
  if (!defenders.empty()) {
    const int z_slot = defenders[static_cast<size_t>(g.random(static_cast<int>(defenders.size())))];
    const Thrac& Z = Player(g, d, z_slot);
    const double z_score = FormClass(Z.forma) * 5 + S1(g, Z) * (150 - g.zapastymy[d].utok) / 100.0 +
                           S2(g, Z) / 10.0 + Z.kondice / 10 * 2 + g.random(60);
    const double w_score = FormClass(W.forma) * 5 + S1(g, W) * (g.zapastymy[a].utok + 50) / 100.0 +
                           S2(g, W) / 10.0 + W.kondice / 10 * 2 + g.random(60);
    if (z_score > w_score) {
      TellPitch(g, PitchEventKind::kHeader, a, w_slot, z_slot, box, box, PitchOutcome::kCleared);
      TellEnd(g, a, PitchOutcome::kCleared);
      Comment(g, "rohobr", SpokenPlayer(g, d, z_slot), SpokenPlayer(g, a, w_slot));
      Pause(g, 3);
      return PitchOutcome::kCleared;
    }
  }
  Increment(g.aktzapas.sestavy[a].strely);
  Increment(g.aktzapas.sestavy[a].nabranu);
  Comment(g, "rohutok", SpokenPlayer(g, a, w_slot));
  Pause(g, 3);
  const int w = HomeBonus(g, a);
  const int h = HomeBonus(g, d);
  const MatchCalibration& cal = Calibration(g);
  if (permitted && g.aktzapas.strana[a].goly < kMaxGoalsFromPlay && g.random(2) == 0 &&
      g.random(cal.header_goal_range) +
              (S2(g, W) + w * 20 + S1(g, W) / 10.0 - (S2(g, k) + h * 12 + 10 + S1(g, k) / 10.0)) >
          cal.goal_threshold) {
    TellPitch(g, PitchEventKind::kHeader, a, w_slot, 1, box, {4, 0}, PitchOutcome::kGoal);
    Goal(g, a, w_slot);
    return PitchOutcome::kGoal;
  }
  TellPitch(g, PitchEventKind::kHeader, a, w_slot, 1, box, {4, 0}, PitchOutcome::kSaved);
  TellEnd(g, a, PitchOutcome::kSaved);
  Comment(g, "chyta", SpokenPlayer(g, d, 1), SpokenPlayer(g, a, w_slot));
  Pause(g, 3);
  return PitchOutcome::kSaved;
}

// The stronger side's pressing of the quick match, for a shot on target. The quick match presses
// at a chance (two attacks in three); a watched attack that has reached a shot on target has
// passed other tests, so it presses there with the calibration's share for its ground.
bool Presses(Game& g, int a, int entry) {
  const MatchCalibration& cal = Calibration(g);
  const int share =
      g.engine.domaci && a == 1 ? cal.watched_home_press_share : cal.watched_away_press_share;
  return StrongerSidePresses(g, a, entry) && g.random(100) < share;
}

// A shot by the carrier from the ball zone, and how the attack ended.
PitchOutcome Shot(Game& g, int a, int shooter, int entry) {
  EngineState& e = g.engine;
  const int d = 3 - a;
  const Thrac& s = Player(g, a, shooter);
  TellPitch(g, PitchEventKind::kShot, a, shooter, 1, e.mic, {4, 0});
  Increment(g.aktzapas.sestavy[a].strely);
  Comment(g, "strili", SpokenPlayer(g, a, shooter));
  Pause(g, 3);
  const int band = ColumnBand(e.mic.column);
  bool on_target = false;
  const MatchCalibration& cal = Calibration(g);
  if (band == 1) on_target = g.random(7) + A2(g, s) / 20.0 > cal.on_target_near;
  if (band == 2) on_target = g.random(7) + A2(g, s) / 20.0 >= cal.on_target_far;
  if (!on_target) {
    TellEnd(g, a, PitchOutcome::kOffTarget);
    Comment(g, "netref", SpokenPlayer(g, a, shooter));
    Pause(g, 3);
    return PitchOutcome::kOffTarget;
  }
  Increment(g.aktzapas.sestavy[a].nabranu);
  bool forced = false;
  const bool permitted = GoalPermission(g, a, 5, forced);
  const bool room = g.aktzapas.strana[a].goly < kMaxGoalsFromPlay;
  const Thrac& k = Player(g, d, 1);
  const int w = HomeBonus(g, a);
  const int h = HomeBonus(g, d);
  bool goal = false;
  if (permitted && room && g.random(2) == 0) {
    goal = g.random(cal.shot_goal_range) +
               (FormClass(s.forma) * 5 + S2(g, s) + w * cal.shot_home_weight + S1(g, s) / 10.0 -
                (FormClass(k.forma) * 5 + S2(g, k) + h * cal.shot_home_weight + 10 +
                 S1(g, k) / 10.0)) >
           cal.goal_threshold;
  } else if (permitted && (forced || Presses(g, a, entry)) && room) {
    goal = true;
  }
  if (goal) {
    Goal(g, a, shooter);
    return PitchOutcome::kGoal;
  }
  if (g.random(3) < 2) {
    TellEnd(g, a, PitchOutcome::kSaved);
    Comment(g, "chyta", SpokenPlayer(g, d, 1), SpokenPlayer(g, a, shooter));
    Pause(g, 3);
    return PitchOutcome::kSaved;
  }
  return Corner(g, a, shooter, permitted);
}

}  // namespace

bool IsAvailable(const Thrac& p) {
  return CanStillPlay(p);
}

int ColumnBand(int column) {
  return column <= 1 ? 1 : column <= 3 ? 2 : 3;
}

int ChooseAction(Game& g, int band, std::string_view style) {
  const int x = g.random(kActionDraws) + 1;
  const ActionSplit s = StyleSplit(band, style);
  if (x <= s.pass) return kPass;
  if (x <= s.cross) return kCross;
  if (x <= s.shot) return kShot;
  return kRun;
}

void BuildFormationGrid(Game& g) {
  EngineState& e = g.engine;
  for (int t = 1; t <= 2; ++t) {
    Tmrizka& grid = e.rozestaveni[t];
    grid = {};
    const StarterPosts posts = PostsOnPitch(g.zapastymy[t]);
    const LineCounts before = CountLines(posts);
    // A lone striker with more than two midfielders behind him gets a midfielder beside him.
    int pushed = 0;
    if (before.u == 1 && before.z > 2) {
      std::array<int, kStarters> midfielders{};
      int size = 0;
      for (int i = 2; i <= kStarters; ++i) {
        if (posts[static_cast<size_t>(i)] == 'Z') midfielders[static_cast<size_t>(size++)] = i;
      }
      pushed = midfielders[static_cast<size_t>(g.random(size))];
    }
    // The grid column of each starter on the pitch, -1 for none.
    std::array<int, kStarters + 1> line{};
    int count[7] = {};
    for (int i = 2; i <= kStarters; ++i) {
      const char post = posts[static_cast<size_t>(i)];
      int column = -1;
      if (post != 0 && (i == pushed || post == 'U')) {
        column = 1;
      } else if (post == 'Z') {
        column = 3;
      } else if (post == 'O') {
        column = 5;
      }
      line[static_cast<size_t>(i)] = column;
      if (column >= 0) ++count[column];
    }
    static constexpr int kRows[6][5] = {{0}, {4}, {3, 5}, {3, 4, 5}, {1, 3, 5, 7}, {1, 3, 4, 5, 7}};
    int placed[7] = {};
    for (int i = 2; i <= kStarters; ++i) {
      const int column = line[static_cast<size_t>(i)];
      if (column < 0 || count[column] > 5) continue;
      const int row = kRows[count[column]][placed[column]++];
      grid.at(row, column) = static_cast<int8_t>(i);
    }
  }
  TellShape(g, PitchEventKind::kFormation);
}

void ChooseSetPieceTakers(Game& g) {
  // Corners by a defender, free kicks by a midfielder, penalties by a forward.
  static constexpr std::array<char, 3> kTakerPosts = {'O', 'Z', 'U'};
  for (int t = 1; t <= 2; ++t) {
    Ttym& club = g.zapastymy[t];
    auto can_take = [&](const Thrac& p) {
      return p.occupied() && p.vyloucen == 0 && p.zraneni == 0;
    };
    // The best of each position in one pass: the first of the highest score.
    std::array<int8_t, kTakerPosts.size()> best{};
    std::array<double, kTakerPosts.size()> best_score{};
    for (int i = 1; i <= kStarters; ++i) {
      const Thrac& p = club.hraci[i];
      if (!can_take(p)) continue;
      const char post = PostLetter(p);
      for (size_t k = 0; k < kTakerPosts.size(); ++k) {
        if (post != kTakerPosts[k]) continue;
        const double score = TakerScore(p);
        if (best[k] == 0 || score > best_score[k]) {
          best[k] = static_cast<int8_t>(i);
          best_score[k] = score;
        }
      }
    }
    // The user's own taker stands while he is on the pitch; a taker left to the automatic
    // choice, or one who has gone off, is chosen as the computer clubs choose theirs.
    const bool user = IsUserClub(g, g.zapastymy[t]);
    auto choose = [&](int8_t& taker, size_t k) {
      const bool kept = user && taker >= 1 && taker <= kStarters && can_take(club.hraci[taker]);
      if (!kept) taker = best[k];
    };
    choose(club.kopacrohu, 0);
    choose(club.kopacvolnych, 1);
    choose(club.kopacpenalt, 2);
  }
}

int BestAvailable(const Game& g, int team, std::string_view post) {
  const Ttym& club = g.zapastymy[team];
  int slot = 0;
  for (int i = post.empty() ? 2 : 1; i <= kStarters; ++i) {
    const Thrac& p = club.hraci[i];
    if (!IsAvailable(p)) continue;
    if (post.empty() ? p.post.raw() == "B" : p.post.raw() != post) continue;
    if (slot == 0 || TakerScore(p) > TakerScore(club.hraci[slot])) slot = i;
  }
  return slot;
}

void ResetWorkingGrid(Game& g) {
  g.engine.hriste = g.engine.rozestaveni;
  TellShape(g, PitchEventKind::kShape);
}

void FindTeammates(Game& g, int team, int radius, int row, std::string_view letters, int column) {
  EngineState& e = g.engine;
  e.kandidati = {};
  e.pocetkandidatu = 0;
  auto has = [&](char c) { return letters.find(c) != std::string_view::npos; };
  const Tmrizka& grid = e.hriste[team];
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      if (std::abs(r - row) > radius || std::abs(c - column) > radius) continue;
      if (grid.at(r, c) == 0 || (r == row && c == column)) continue;
      if (has('s') && !(c < column)) continue;
      if (has('j') && !(c > column)) continue;
      if (has('v') && !(r >= row)) continue;
      if (has('z') && !(r <= row)) continue;
      if (has('y') && !(c == column)) continue;
      if (has('x') && !(c <= column)) continue;
      if (e.pocetkandidatu == kMaxCandidates) return;
      e.kandidati[++e.pocetkandidatu] = {r, c};
    }
  }
}

int MarkerAt(const Game& g, int team, int row, int column) {
  const int r = 8 - row;
  const int c = 6 - column;
  if (r < 0 || r >= kGridRows || c < 0 || c >= kGridColumns) return 0;
  return g.engine.hriste[team].at(r, c);
}

bool CanBeSpared(const Game& g, int team, int slot) {
  const LineCounts n = CountLines(g.zapastymy[team]);
  const Text<1>& post = g.zapastymy[team].hraci[slot].post;
  if (post.raw() == "O" && n.o <= 2) return false;
  if (post.raw() == "Z" && n.z <= 2) return false;
  if (post.raw() == "U" && n.u <= 1) return false;
  if (post.raw() == "Z" && n.u == 1 && n.z <= 3) return false;
  if (post.raw() == "U" && n.u <= 2 && n.z <= 2) return false;
  return true;
}

namespace {

// The duel, with how it ended the attack in `end` when it did.
bool DuelTold(Game& g, int a, Tzona zone, int h, int action, int w, PitchOutcome& end) {
  EngineState& e = g.engine;
  const int d = 3 - a;
  const int marker = MarkerAt(g, d, zone.row, zone.column);
  const int carrier = e.hriste[a].at(zone.row, zone.column);
  if (marker == 0 || carrier == 0) return false;
  const auto tell = [&](PitchOutcome outcome) {
    TellPitch(g, PitchEventKind::kDuel, a, carrier, marker, zone, zone, outcome);
  };
  const Thrac& M = Player(g, d, marker);
  const Thrac& C = Player(g, a, carrier);
  const MatchCalibration& cal = Calibration(g);
  const double m_score = S1(g, M) + (150.0 - g.zapastymy[d].utok) / cal.marker_share_divisor +
                         S2(g, M) / 10.0 + (M.kondice - 40) * cal.duel_condition_weight +
                         FormClass(M.forma) * 6 + g.random(cal.duel_marker_range) + h;
  const double c_score = FormClass(C.forma) * 6 +
                         (g.zapastymy[a].utok + 50.0) / cal.carrier_share_divisor + S1(g, C) +
                         S2(g, C) / 10.0 + (C.kondice - 40) * cal.duel_condition_weight +
                         g.random(cal.duel_carrier_range) + w;
  if (m_score > c_score) {
    if (g.random(15) != 0) {
      tell(end = PitchOutcome::kTackled);
      TellEnd(g, a, end);
      Comment(g, "micbere", SpokenPlayer(g, d, marker), SpokenPlayer(g, a, carrier));
      Pause(g, 3);
      return true;
    }
    tell(end = PitchOutcome::kAttackerFoul);
    TellEnd(g, a, end);
    AddFoul(g, a);
    Comment(g, action == kRun ? "ufaulsam" : "ufaul", SpokenPlayer(g, a, carrier),
            SpokenPlayer(g, d, marker));
    Pause(g, 2);
    BookAfterFoul(g, a, carrier, cal.carrier_foul_red_range);
    MaybeInjure(g, d, marker);
    return true;
  }
  if (g.random(15) != 0) {
    tell(PitchOutcome::kKept);
    return false;
  }
  tell(PitchOutcome::kDefenderFoul);
  AddFoul(g, d);
  if (action == kRun) {
    Comment(g, "ofaulsam", SpokenFullName(g, M.jmeno), SpokenPlayer(g, a, carrier));
  } else {
    Comment(g, "ofaul", SpokenPlayer(g, a, carrier), SpokenFullName(g, M.jmeno));
  }
  Pause(g, 2);
  BookAfterFoul(g, d, marker, cal.marker_foul_red_range);
  MaybeInjure(g, a, carrier);
  // A side that already has ten goals gets a free kick instead: its block holds no more scorers.
  const bool penalty_possible = g.aktzapas.strana[a].goly < kMaxGoalsFromPlay;
  if (zone.column > 2 || g.random(15) != 0 || !penalty_possible) {
    e.volnykop = true;
    ResetWorkingGrid(g);
    Tmrizka& grid = e.hriste[a];
    // The free-kick taker steps up when he stands on the grid; else the fouled player, else
    // whoever of the side is nearest in the grid's order.
    int taker = g.zapastymy[a].kopacvolnych;
    Tzona where;
    if (taker == 0 || !IsAvailable(Player(g, a, taker)) || !FindCell(grid, taker, where)) {
      taker = IsAvailable(Player(g, a, carrier)) ? carrier : 0;
      if (taker == 0 || !FindCell(grid, taker, where)) {
        const std::vector<Tzona> cells = OccupiedCells(grid);
        if (cells.empty()) return true;
        where = cells.front();
      }
    }
    if (!(where == zone)) {
      SwapCells(grid, where, zone);
      TellPitch(g, PitchEventKind::kSwap, a, grid.at(zone.row, zone.column), 0, where, zone);
    }
    TellPitch(g, PitchEventKind::kFreeKick, a, grid.at(zone.row, zone.column), 0, zone, zone);
    return false;
  }
  ResetWorkingGrid(g);
  Comment(g, "penalta", SpokenPlayer(g, a, carrier), SpokenPlayer(g, d, marker));
  Pause(g, 1);
  Ttym& club = g.zapastymy[a];
  const int8_t designated = club.kopacpenalt;
  const int taker = SetPieceTaker(g, a, designated, IsAvailable(C) ? carrier : 0);
  club.kopacpenalt = static_cast<int8_t>(taker);
  const bool scored = TakePenalty(g, a, &end);
  TellEnd(g, a, end);
  club.kopacpenalt = designated;
  if (scored) {
    RecordGoal(g, a, taker, e.minuta);
    e.golpadl = true;
    WriteGoalLine(g, a, taker);
  }
  return true;
}

}  // namespace

bool Duel(Game& g, int a, Tzona zone, int h, int action, int w) {
  PitchOutcome end = PitchOutcome::kNone;
  return DuelTold(g, a, zone, h, action, w, end);
}

namespace {

// The start zone: a cell of the attacking side in the drawn bands; with none there, any of its
// cells. False with nobody on the grid: there is no attack.
bool PlaceAttackStart(Game& g, int a) {
  EngineState& e = g.engine;
  Tmrizka& grid = e.hriste[a];
  static constexpr int kRowBands[3][2] = {{0, 3}, {3, 5}, {5, 8}};
  const int row_band = g.random(3);
  const bool middle = g.random(3) == 0;
  const int c_lo = middle ? 2 : 4;
  const int c_hi = middle ? 4 : 6;
  std::vector<Tzona> cells;
  for (const Tzona& z : OccupiedCells(grid)) {
    if (z.row >= kRowBands[row_band][0] && z.row <= kRowBands[row_band][1] && z.column >= c_lo &&
        z.column <= c_hi) {
      cells.push_back(z);
    }
  }
  if (cells.empty()) cells = OccupiedCells(grid);
  if (cells.empty()) return false;
  e.mic = cells[static_cast<size_t>(g.random(static_cast<int>(cells.size())))];
  TellPitch(g, PitchEventKind::kAttack, a, grid.at(e.mic.row, e.mic.column), 0, e.mic, e.mic);
  return true;
}

// After a pass into the attacking third, a teammate of the passer's column runs forward there.
void RunIntoAttackingThird(Game& g, int a, const Tzona& from, const Tzona& to) {
  Tmrizka& grid = g.engine.hriste[a];
  std::vector<Tzona> runners;
  for (int r = 0; r < kGridRows; ++r) {
    const Tzona z{r, from.column};
    if (grid.at(r, from.column) != 0 && !(z == from) && !(z == to)) runners.push_back(z);
  }
  if (runners.empty()) return;
  const Tzona runner = runners[static_cast<size_t>(g.random(static_cast<int>(runners.size())))];
  const int target = runner.row <= 3 ? 2 : runner.row >= 5 ? 6 : 4;
  const int runner_slot = grid.at(runner.row, runner.column);
  SwapCells(grid, runner, {target, 1});
  TellPitch(g, PitchEventKind::kSwap, a, runner_slot, 0, runner, {target, 1});
}

// A pass to a teammate the band allows. False when there is none: the carrier looks again.
bool PassStep(Game& g, int a, int carrier, int band, std::string& letters) {
  EngineState& e = g.engine;
  Tmrizka& grid = e.hriste[a];
  const Tzona from = e.mic;
  letters = band == 3 ? "s" : band == 2 ? (g.random(2) == 0 ? "x" : "s") : "y";
  FindTeammates(g, a, 2, e.mic.row, letters, e.mic.column);
  if (e.pocetkandidatu == 0) {
    letters = "q";
    return false;
  }
  const Tzona to = e.kandidati[g.random(e.pocetkandidatu) + 1];
  TellPitch(g, PitchEventKind::kPass, a, carrier, grid.at(to.row, to.column), from, to);
  CommentDirection(g, a, from, to, "prihs", "prihz", "prihv");
  e.mic = to;
  if (ColumnBand(to.column) == 1 && letters == "x") RunIntoAttackingThird(g, a, from, to);
  if (letters == "x" || letters == "s") MarkingShift(g, 3 - a);
  return true;
}

// The cross that goes nowhere or does not arrive ends the attack.
void CrossFails(Game& g, int a, int carrier) {
  TellEnd(g, a, PitchOutcome::kFailed);
  Comment(g, "cennep", SpokenPlayer(g, a, carrier));
  Pause(g, 3);
}

// A cross to a teammate the band allows. False when it goes nowhere or fails to arrive.
bool CrossStep(Game& g, int a, int carrier, int band, std::string& letters) {
  EngineState& e = g.engine;
  Tmrizka& grid = e.hriste[a];
  const Tzona from = e.mic;
  letters = band == 1 ? "y" : "s";
  FindTeammates(g, a, 4, e.mic.row, letters, e.mic.column);
  // Nobody to cross to: the cross goes nowhere.
  if (e.pocetkandidatu == 0) {
    TellPitch(g, PitchEventKind::kCross, a, carrier, 0, from, from, PitchOutcome::kFailed);
    CrossFails(g, a, carrier);
    return false;
  }
  const Tzona to = e.kandidati[g.random(e.pocetkandidatu) + 1];
  // The ball is in the air as the cross is told; whether it arrives is told after.
  TellPitch(g, PitchEventKind::kCross, a, carrier, grid.at(to.row, to.column), from, to);
  CommentDirection(g, a, from, to, "cens", "cenz", "cenv");
  const Thrac& crosser = Player(g, a, carrier);
  if (!(g.random(10) + A2(g, crosser) / 10.0 + (crosser.forma - 1) > 5)) {
    CrossFails(g, a, carrier);
    return false;
  }
  e.mic = to;
  if (letters == "x" || letters == "s") MarkingShift(g, 3 - a);
  return true;
}

// The carrier runs two columns ahead with the ball.
void RunStep(Game& g, int a, int carrier) {
  EngineState& e = g.engine;
  const Tzona ahead{e.mic.row, e.mic.column - 2};
  SwapCells(e.hriste[a], e.mic, ahead);
  TellPitch(g, PitchEventKind::kRun, a, carrier, 0, e.mic, ahead);
  Comment(g, "bezi", SpokenPlayer(g, a, carrier));
  Pause(g, 2);
  e.mic = ahead;
  MarkingShift(g, 3 - a);
}

// The attack's steps, and how the attack ended.
PitchOutcome AttackSteps(Game& g, int a, int entry) {
  EngineState& e = g.engine;
  const int w = HomeBonus(g, a);
  const int h = HomeBonus(g, 3 - a);
  const Tmrizka& grid = e.hriste[a];
  if (!PlaceAttackStart(g, a)) return PitchOutcome::kNone;

  int previous = kNoAction;
  int in_attacking_third = 0;
  std::string letters;
  for (int step = 0; step < kMaxAttackSteps; ++step) {
    const int carrier = grid.at(e.mic.row, e.mic.column);
    if (carrier == 0) return PitchOutcome::kNone;
    SetCommentColour(g, a);
    if (letters != "q") CommentCarrier(g, a, carrier, previous);
    const int band = ColumnBand(e.mic.column);
    int action = ChooseAction(g, band, g.zapastymy[a].styl.raw());
    if (band == 2 && action == kRun && e.volnykop) action = kCross;
    if (band == 1) {
      if (action == kPass && e.volnykop) action = kShot;
      const LineCounts n = CountLines(g.zapastymy[a]);
      if ((n.z <= 2 && n.u <= 1) || in_attacking_third == 2) action = kShot;
      if (action != kShot) ++in_attacking_third;
      FindTeammates(g, a, 8, e.mic.row, "y", e.mic.column);
      if (e.pocetkandidatu == 0) action = kShot;
    }
    e.volnykop = false;

    if (action == kShot) return Shot(g, a, carrier, entry);
    if (action == kPass) {
      if (!PassStep(g, a, carrier, band, letters)) continue;
    } else if (action == kCross) {
      if (!CrossStep(g, a, carrier, band, letters)) return PitchOutcome::kFailed;
    } else {
      letters.clear();
      RunStep(g, a, carrier);
    }
    previous = action;
    PitchOutcome end = PitchOutcome::kNone;
    if (DuelTold(g, a, e.mic, h, action, w, end)) return end;
    if (e.volnykop) previous = kNoAction;
  }
  return PitchOutcome::kNone;
}

}  // namespace

void PlayAttack(Game& g, int a, int entry) {
  // Every other end was told where it happened.
  if (AttackSteps(g, a, entry) == PitchOutcome::kNone) TellEnd(g, a, PitchOutcome::kNone);
}

void TellPitch(Game& g, PitchEventKind kind, int team, int slot, int other, Tzona from, Tzona to,
               PitchOutcome outcome) {
  MatchView* view = LiveView(g);
  if (view == nullptr) return;
  const auto zone = [](Tzona z) {
    return PitchZone{static_cast<int8_t>(z.row), static_cast<int8_t>(z.column)};
  };
  PitchEvent event;
  event.kind = kind;
  event.team = static_cast<int8_t>(team);
  event.slot = static_cast<int8_t>(slot);
  event.other = static_cast<int8_t>(other);
  event.from = zone(from);
  event.to = zone(to);
  event.outcome = outcome;
  event.minute = static_cast<int16_t>(g.engine.minuta);
  view->PitchStep(event, nullptr);
}

void TellShape(Game& g, PitchEventKind kind) {
  MatchView* view = LiveView(g);
  if (view == nullptr) return;
  PitchShape shape;
  for (int t = 1; t <= 2; ++t) {
    for (int r = 0; r < kGridRows; ++r) {
      for (int c = 0; c < kGridColumns; ++c) {
        shape.cells[static_cast<size_t>(t - 1)][static_cast<size_t>(r)][static_cast<size_t>(c)] =
            g.engine.rozestaveni[t].at(r, c);
      }
    }
  }
  PitchEvent event;
  event.kind = kind;
  event.minute = static_cast<int16_t>(g.engine.minuta);
  view->PitchStep(event, &shape);
}

}  // namespace dux
