// The watched match, minute by minute: kick-offs, the attacks of the minute on the pitch grid,
// the ends of the periods, penalty kicks and the shoot-out.
#include "engine/watched_minute.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/attack_model.h"
#include "engine/commentary.h"
#include "engine/match_incidents.h"
#include "engine/match_setup.h"
#include "engine/names.h"
#include "engine/simulation.h"
#include "engine/simulation_internal.h"
#include "frontend/match_view.h"
#include "model/game.h"

namespace dux {
namespace {

// Raises the condition of slots 1 to kStarters of both teams, capped at 100: by 10 at half time
// and by 5 before and between the extra-time halves.
void Rest(Game& g, double bonus) {
  for (int t = 1; t <= 2; ++t) {
    for (int i = 1; i <= kStarters; ++i) {
      double& k = g.zapastymy[t].hraci[i].kondice;
      k = std::min(k + bonus, 100.0);
    }
  }
}

// Outfield players of slots 2..11 still on the pitch, best first.
std::vector<int> PenaltyTakers(const Game& g, int t) {
  const Ttym& club = g.zapastymy[t];
  std::vector<int> takers;
  for (int i = 2; i <= kStarters; ++i) {
    if (IsAvailable(club.hraci[i]) && !(club.hraci[i].post.raw() == "B")) takers.push_back(i);
  }
  SortBySkill(club, takers);
  if (takers.size() > 10) takers.resize(10);
  // A side of goalkeepers still has to kick: then whoever is on the pitch does.
  if (takers.empty()) {
    for (int i = 1; i <= kStarters; ++i) {
      if (IsAvailable(club.hraci[i])) takers.push_back(i);
    }
  }
  return takers;
}

void EndMatch(Game& g) {
  EngineState& e = g.engine;
  Separator(g);
  Heading(g, "KONEC ZÁPASU");
  WriteScoreLine(g);
  // konec makes every later PlayMinute call return at once; the second button is enabled only in
  // rezim 1.
  e.konec = true;
  if (MatchView* view = LiveView(g)) {
    view->SetButtons("POKRAČOVAT", true, "ULOŽIT VÝPIS", e.rezim == 1);
    view->StopClock();
  }
}

void PausePoint(Game& g) {
  if (MatchView* view = LiveView(g)) {
    // PlayMinute marks such a minute as stopped, so the clock stays still until the user
    // continues.
    view->SetButtons("POKRAČOVAT", true, "ZASTAVIT", false);
    view->StopClock();
  }
}

}  // namespace

bool TakePenalty(Game& g, int t, PitchOutcome* how) {
  Tsestava& b = g.aktzapas.sestavy[t];
  const Ttym& club = g.zapastymy[t];
  SetCommentColour(g, t);
  const Spoken taker = SpokenPlayer(g, t, club.kopacpenalt);
  Comment(g, "penkop1", SpokenFullName(g, club.hraci[club.kopacpenalt].jmeno));
  Comment(g, "penkop2", taker);
  Comment(g, "penkop3", taker);
  Pause(g, 2);
  Increment(b.strely);
  bool scored = false;
  PitchOutcome outcome = PitchOutcome::kMissed;
  // The kick is told before its line, so the ball is on its way as the commentary says where.
  const auto tell = [&] {
    TellPitch(g, PitchEventKind::kPenalty, t, club.kopacpenalt, 1, {4, 1}, {4, 0}, outcome);
  };
  // One kick in 30 misses the target and is not counted in nabranu; one in 6 of the rest is saved,
  // so a kick scores with 29/30 × 5/6, about 81 %.
  if (g.random(30) == 0) {
    tell();
    Comment(g, "pennetref", taker);
  } else {
    Increment(b.nabranu);
    if (g.random(6) == 0) {
      outcome = PitchOutcome::kSaved;
      tell();
      Comment(g, "penchyta", SpokenPlayer(g, 3 - t, 1), taker);
    } else {
      outcome = PitchOutcome::kGoal;
      tell();
      Comment(g, "pengol", taker, SpokenClub(g, t), t);
      scored = true;
    }
  }
  Pause(g, 3);
  // The score is not touched here; the caller decides what a scored kick counts for.
  if (how != nullptr) *how = outcome;
  return scored;
}

void PenaltyShootout(Game& g) {
  EngineState& e = g.engine;
  Separator(g);
  Heading(g, "PENALTOVÝ ROZSTŘEL");
  const Arr<std::vector<int>, 1, 2> takers{{PenaltyTakers(g, 1), PenaltyTakers(g, 2)}};
  const int f = g.random(2) + 1;
  const int s = 3 - f;
  // kick overwrites each club's kopacpenalt, so both are kept and put back after the shoot-out.
  const int8_t saved1 = g.zapastymy[1].kopacpenalt;
  const int8_t saved2 = g.zapastymy[2].kopacpenalt;
  Arr<int, 1, 2> index{};
  auto taker = [&](int t) {
    const std::vector<int>& list = takers[t];
    // The index wraps by the list's size, so a side with fewer takers starts again from its best;
    // an empty list gives slot 0.
    return list.empty() ? 0 : list[static_cast<size_t>(index[t]) % list.size()];
  };
  auto kick = [&](int t) {
    g.zapastymy[t].kopacpenalt = static_cast<int8_t>(taker(t));
    if (TakePenalty(g, t)) ++e.rozstrel[t];
    SetCommentColour(g, 3);
    WriteLine(g, "NA PENALTY: " + g.zapastymy[1].nazev.str() + " – " + g.zapastymy[2].nazev.str() +
                     "  " + std::to_string(e.rozstrel[1]) + ":" + std::to_string(e.rozstrel[2]));
  };
  for (int k = 1; k <= 5; ++k) {
    index[1] = index[2] = k - 1;
    kick(f);
    // After f's k-th kick, s has 6 − k kicks left and f has 5 − k. At k = 3 with f 3:0 up, s could
    // still level, but once s misses it has only two left.
    if (e.rozstrel[s] + (6 - k) < e.rozstrel[f] || e.rozstrel[f] + (5 - k) < e.rozstrel[s]) break;
    kick(s);
    if (e.rozstrel[s] + (5 - k) < e.rozstrel[f] || e.rozstrel[f] + (5 - k) < e.rozstrel[s]) break;
  }
  // Runs only after five level rounds, since an early break needs unequal tallies; the indexes go
  // on from 5, a pair of kicks per round.
  while (e.rozstrel[1] == e.rozstrel[2]) {
    ++index[1];
    ++index[2];
    kick(f);
    kick(s);
  }
  const int winner = e.rozstrel[1] > e.rozstrel[2] ? 1 : 2;
  const int winning_taker = taker(winner);
  Separator(g);
  Heading(g, "KONEC ZÁPASU");
  WriteLine(g, ScoreLine(g) + ", na penalty " + std::to_string(e.rozstrel[1]) + ":" +
                   std::to_string(e.rozstrel[2]));
  // The line above shows the score of play; the winner then gets one goal more, at minute 121,
  // credited to its taker at the last index and kept out of the player counters.
  RecordGoal(g, winner, winning_taker, 121, false);
  g.zapastymy[1].kopacpenalt = saved1;
  g.zapastymy[2].kopacpenalt = saved2;
  ShowScore(g);
  AddEvent(g, winner, g.zapastymy[winner].hraci[winning_taker].jmeno, 121, "mic.gif");
  e.konec = true;
  if (MatchView* view = LiveView(g)) {
    view->SetButtons("POKRAČOVAT", true, "ULOŽIT VÝPIS", e.rezim == 1);
    view->StopClock();
  }
}

void PlayMinute(Game& g) {
  EngineState& e = g.engine;
  MatchView* view = LiveView(g);
  if (e.konec) return;
  // The 120th minute sets minuta to 121 when a winner is needed, so the next call plays the
  // shoot-out.
  if (e.minuta >= 121) {
    PenaltyShootout(g);
    return;
  }
  if (view != nullptr && e.rezim == 1) view->StopClock();
  ++e.minuta;
  const int m = e.minuta;
  if (m == 1) e.zacina = g.random(2) + 1;
  if (m == 1) Separator(g);
  if (m == 1 || m == 46 || m == 91 || m == 106) {
    // The side drawn at minute 1 kicks off the first half and the first extra-time half, and the
    // other side kicks off both second halves.
    const int team = (m == 1 || m == 91) ? e.zacina : 3 - e.zacina;
    static constexpr const char* kKey[] = {"roz1pol", "roz2pol", "roz1pr", "roz2pr"};
    const int which = m == 1 ? 0 : m == 46 ? 1 : m == 91 ? 2 : 3;
    SetCommentColour(g, 3);
    Comment(g, kKey[which], SpokenClub(g, team), SpokenClub(g, 3 - team));
    Pause(g, 1);
  }
  if (view != nullptr) view->ShowMinute(m);
  MinuteUpkeep(g);

  for (int t = 1; t <= 2; ++t) {
    for (int k = 1; k <= kMaxIncidents; ++k) {
      // Incident minutes count only up to 90, so extra time has no hard fouls.
      if (m <= 90 && e.incidenty[t][k] == m) HardFoul(g, t);
    }
    // Team 1's attack entries of the minute are played before team 2's; each entry at this minute
    // is played only if AttackPlays allows it.
    for (int k = 1; k <= 30; ++k) {
      if (e.utoky[t][k] != m || !AttackPlays(g, t, k)) continue;
      Separator(g);
      SetCommentColour(g, t);
      WriteLine(g, std::to_string(m) + ". minuta");
      Comment(g, "utok", SpokenClub(g, t));
      Pause(g, 1);
      ResetWorkingGrid(g);
      PlayAttack(g, t, k);
      InjurySubstitution(g);
      ResetWorkingGrid(g);
      if (e.golpadl) {
        ShowScore(g);
        const int goals = g.aktzapas.strana[t].goly;
        if (goals >= 1 && goals <= 10)
          AddEvent(g, t, g.aktzapas.strana[t].strelci[goals], m, "mic.gif");
        // After minute 90, a goal in a match whose druhzapasu is "z" ends it on the spot.
        if (m > 90 && e.druhzapasu == "z") {
          e.golpadl = false;
          EndMatch(g);
          return;
        }
      }
      e.golpadl = false;
    }
  }

  bool stopped = false;
  if (m == 45) {
    PausePoint(g);
    stopped = true;
    Heading(g, "KONEC 1. POLOČASU");
    WriteScoreLine(g);
    Rest(g, 10);
  } else if (m == 90) {
    // A score that needs no winner ends the match here; otherwise the extra-time attacks are
    // drawn.
    if (!WinnerRequired(g)) {
      EndMatch(g);
      return;
    }
    Rest(g, 5);
    DrawExtraTimeAttacks(g);
    Heading(g, "KONEC NORMÁLNÍ HRACÍ DOBY");
    WriteScoreLine(g);
    PausePoint(g);
    stopped = true;
  } else if (m == 105) {
    PausePoint(g);
    stopped = true;
    Heading(g, "KONEC 1. PRODLOUŽENÍ");
    WriteScoreLine(g);
    Rest(g, 5);
  } else if (m == 120) {
    if (!WinnerRequired(g)) {
      EndMatch(g);
      return;
    }
    Heading(g, "KONEC 2. PRODLOUŽENÍ");
    WriteScoreLine(g);
    e.minuta = 121;
    PausePoint(g);
    stopped = true;
  }
  // The clock restarts only in rezim 1 and only after a minute that was not a pause point.
  if (!stopped && view != nullptr && e.rezim == 1) view->StartClock();
}

}  // namespace dux
