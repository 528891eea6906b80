// The quick match: a match the user does not watch, played in one call, each attack minute a
// single chance decided by the teams' ratings.
#include "engine/quick_match.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/attack_model.h"
#include "engine/match_calibration.h"
#include "engine/match_incidents.h"
#include "engine/simulation.h"
#include "engine/simulation_internal.h"
#include "model/game.h"
#include "model/squad.h"

namespace dux {
namespace {

// The players of a side that a quick match tires each minute: the starters who can still play,
// in slot order, with their condition and what a step takes from it. Gathered from the club's
// record at kick-off and again after every hard foul (the only step of a quick match that sends
// a player off, injures him or brings on a substitute), and the condition written back before
// anything reads the record, so that two thousand fatigue steps walk this small array, not the
// records of a 95 KB club.
class Tiring {
 public:
  void Gather(const Ttym& club) {
    count_ = 0;
    for (int i = 1; i <= kStarters; ++i) {
      const Thrac& p = club.hraci[i];
      if (CanStillPlay(p))
        players_[static_cast<size_t>(count_++)] = {p.kondice, &FatigueLossesOf(i, p.vek), i};
    }
  }

  void Scatter(Ttym& club) const {
    for (int n = 0; n < count_; ++n) {
      const Player& p = players_[static_cast<size_t>(n)];
      club.hraci[p.slot].kondice = p.kondice;
    }
  }

  // One fatigue step of each, in slot order, as FatigueStep takes it.
  void Step(Random& random) {
    const int count = count_;
    for (int n = 0; n < count; ++n) {
      Player& p = players_[static_cast<size_t>(n)];
      p.kondice -= FatigueLoss(random, *p.losses);
    }
  }

 private:
  struct Player {
    double kondice;
    const FatigueLosses* losses;
    int slot;
  };
  std::array<Player, kStarters> players_{};
  int count_ = 0;
};

// `steps` fatigue steps of the player in `slot` of team t, his losses looked up once.
void Tire(Game& g, int t, int slot, int steps) {
  Thrac& p = g.zapastymy[t].hraci[slot];
  if (!CanStillPlay(p)) return;
  const FatigueLosses& losses = FatigueLossesOf(slot, p.vek);
  double kondice = p.kondice;
  for (int s = 0; s < steps; ++s) kondice -= FatigueLoss(g.random, losses);
  p.kondice = kondice;
}

void QuickChance(Game& g, int t, int k) {
  EngineState& e = g.engine;
  const Tzapas& z = g.aktzapas;
  const int o = 3 - t;
  const MatchCalibration& cal = Calibration(g);
  if (!(g.random(100) + 1 <= cal.quick_chance1 && g.random(100) + 1 <= cal.quick_chance2)) return;
  const int w = e.domaci && t == 1 ? cal.home_bonus : 0;
  const int h = e.domaci && o == 1 ? cal.home_bonus : 0;
  bool forced = false;
  const bool allowed = GoalPermission(g, t, 4, forced);
  const bool forcing = forced || StrongerSidePresses(g, t, k);
  const bool room = z.strana[t].goly < kMaxGoalsFromPlay;
  bool goal = false;
  if (allowed && room && g.random(2) == 0) {
    const double edge = w * cal.home_bonus_weight + e.sila[t] + e.sila[t] / 10.0 -
                        (h * cal.home_bonus_weight + e.sila[o] + 10 + e.sila[o] / 10.0);
    goal = g.random(cal.quick_goal_range) + edge > cal.goal_threshold;
  } else if (allowed && forcing && room) {
    goal = true;
  }
  if (goal) RecordGoal(g, t, ChooseScorer(g, t), e.minuta);
}

// The winner of a quick match's shoot-out gets the goal; a side block that is full keeps the
// goal without an entry.
void QuickShootout(Game& g) {
  const int winner = Calibration(g).even_shootout ? g.random(2) + 1 : g.random(5) < 2 ? 2 : 1;
  SlotList takers;
  const Ttym& club = g.zapastymy[winner];
  for (int i = 2; i <= kStarters; ++i) {
    if (IsAvailable(club.hraci[i])) takers.push_back(i);
  }
  SortBySkill(club, takers);
  int slot = 0;
  if (!takers.empty()) {
    const int rank = std::min<int>(4 + g.random(5), static_cast<int>(takers.size()));
    slot = takers[static_cast<size_t>(rank - 1)];
  }
  RecordGoal(g, winner, slot, 121, false);
}

}  // namespace

void SimulateQuick(Game& g) {
  EngineState& e = g.engine;
  const bool score_only = e.rezim == kScoreOnly;
  BuildFormationGrid(g);
  // The minutes in which a side has more to do than tire: a hard foul or one of the first 20
  // attack entries. Nothing in the match changes the entries.
  constexpr int kQuickAttacks = kQuickMatchAttacks;
  std::array<std::array<bool, 91>, 3> busy{};
  for (int t = 1; t <= 2; ++t) {
    auto mark = [&](int minute) {
      if (minute >= 1 && minute <= 90)
        busy[static_cast<size_t>(t)][static_cast<size_t>(minute)] = true;
    };
    for (int k = 1; k <= kMaxIncidents; ++k) mark(e.incidenty[t][k]);
    for (int k = 1; k <= kQuickAttacks; ++k) mark(e.utoky[t][k]);
  }
  std::array<Tiring, 3> tiring;
  auto gather = [&] {
    for (int t = 1; t <= 2; ++t) tiring[static_cast<size_t>(t)].Gather(g.zapastymy[t]);
  };
  auto scatter = [&] {
    for (int t = 1; t <= 2; ++t) tiring[static_cast<size_t>(t)].Scatter(g.zapastymy[t]);
  };
  if (!score_only) gather();
  for (int minute = 1; minute <= 90; ++minute) {
    e.minuta = minute;
    for (int t = 1; t <= 2; ++t) {
      Tiring& side = tiring[static_cast<size_t>(t)];
      if (!score_only) {
        if (minute == 46) {
          // The half-time rest reaches every starter's record, also of one who no longer plays.
          side.Scatter(g.zapastymy[t]);
          for (int i = 1; i <= kStarters; ++i) {
            double& k = g.zapastymy[t].hraci[i].kondice;
            k = std::min(k + 10, 100.0);
          }
          side.Gather(g.zapastymy[t]);
        }
        side.Step(g.random);
      }
      if (!busy[static_cast<size_t>(t)][static_cast<size_t>(minute)]) continue;
      for (int k = 1; k <= kMaxIncidents; ++k) {
        if (e.incidenty[t][k] != minute) continue;
        if (!score_only) scatter();
        HardFoul(g, t);
        if (!score_only) gather();
      }
      for (int k = 1; k <= kQuickAttacks; ++k) {
        if (e.utoky[t][k] == minute && AttackPlays(g, t, k)) QuickChance(g, t, k);
      }
    }
  }
  if (!score_only) scatter();
  // Substitutes who came on: only unused outfield players of the bench, as many as there are.
  for (int t : {2, 1}) {
    Ttym& club = g.zapastymy[t];
    const int count = g.random(3);
    for (int n = 0; n < count; ++n) {
      std::array<int, kLastSubstitute> bench{};
      int size = 0;
      for (int s = 12; s <= kLastSubstitute; ++s) {
        const Thrac& q = club.hraci[s];
        if (q.occupied() && !(q.post.raw() == "B") && q.hral == 0)
          bench[static_cast<size_t>(size++)] = s;
      }
      if (size == 0) break;
      const int s = bench[static_cast<size_t>(g.random(size))];
      club.hraci[s].hral = 1;
      club.hraci[s].stridani = "15";
      const int steps = 10 + g.random(21);
      if (!score_only) Tire(g, t, s, steps);
    }
  }
  if (!WinnerRequired(g)) return;
  for (int t = 1; t <= 2; ++t) {
    for (int i = 1; i <= kLastSubstitute; ++i) {
      if (g.zapastymy[t].hraci[i].hral == 0) continue;
      const int steps = 5 + g.random(21);
      if (!score_only) Tire(g, t, i, steps);
    }
  }
  if (g.random(5) < 2) {
    QuickShootout(g);
    return;
  }
  // The extra-time goal decides the tie, so it counts even for a side whose block is full.
  const int t = g.random(6) + e.sance[1] > g.random(6) + e.sance[2] ? 1 : 2;
  const int scorer = ChooseScorer(g, t);
  RecordGoal(g, t, scorer, 95 + g.random(21));
}

}  // namespace dux
