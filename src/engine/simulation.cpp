// The match simulation: quick and watched play, the goal governor, scorers, hard fouls,
// penalties, the shoot-out, cards, injuries, substitutions and fatigue.
#include "engine/simulation.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/attack_model.h"
#include "engine/commentary.h"
#include "engine/match_day.h"
#include "engine/names.h"
#include "frontend/match_view.h"
#include "model/game.h"
#include "model/numeric.h"
#include "model/squad.h"
#include "model/week_code.h"

namespace dux {
namespace {

inline constexpr int kMaxGoalsFromPlay = 10;  // the side block holds ten scorers
inline constexpr int kMaxFouls = 15;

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

void Increment(int8_t& counter) {
  counter = SaturateI8(counter + 1);
}

std::string ScoreLine(const Game& g) {
  return g.zapastymy[1].nazev.str() + " vs. " + g.zapastymy[2].nazev.str() + "   " +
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

void ShowScore(Game& g) {
  if (MatchView* view = LiveView(g)) {
    view->ShowScore(g.aktzapas.strana[1].goly, g.aktzapas.strana[2].goly);
  }
}

void AddEvent(Game& g, int t, const Text<60>& jmeno, int minute, std::string_view icon) {
  if (MatchView* view = LiveView(g)) view->AddEvent(t, minute, ShortName(jmeno), icon);
}

// The player left the pitch: the user picks a substitute in the live view, and the lines close up.
void LeavePitch(Game& g, int t) {
  if (IsUserClub(g, t)) {
    if (MatchView* view = LiveView(g)) view->RequestSubstitution();
  }
  BuildFormationGrid(g);
  ChooseSetPieceTakers(g);
}

void SendOff(Game& g, int t, int slot) {
  g.zapastymy[t].hraci[slot].vyloucen = 1;
  g.engine.cervenatym[t] = true;
  LeavePitch(g, t);
}

void RedCardCounters(Game& g, Thrac& p) {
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

double Fatigue(int slot, int age) {
  if (slot == 1) return 0.3;
  if (age >= 14 && age <= 16) return 0.7;
  if (age == 17) return 0.5;
  if (age >= 18 && age <= 20) return 0.4;
  if (age >= 21 && age <= 25) return 0.3;
  if (age >= 26 && age <= 32) return 0.4;
  if (age >= 33 && age <= 35) return 0.45;
  if (age >= 36 && age <= 100) return 0.5;
  return 0;
}

void Rest(Game& g, double bonus) {
  for (int t = 1; t <= 2; ++t) {
    for (int i = 1; i <= kStarters; ++i) {
      double& k = g.zapastymy[t].hraci[i].kondice;
      k = std::min(k + bonus, 100.0);
    }
  }
}

// Players of team t standing in grid column c of the formation.
std::vector<int> PlayersInColumn(const Game& g, int t, int c) {
  std::vector<int> out;
  for (int r = 0; r < kGridRows; ++r) {
    const int s = g.engine.rozestaveni[t].at(r, c);
    if (s != 0) out.push_back(s);
  }
  return out;
}

// Highest combined skill first; equal players keep their order.
void SortBySkill(const Ttym& club, std::vector<int>& slots) {
  std::stable_sort(slots.begin(), slots.end(), [&](int x, int y) {
    return club.hraci[x].schopnost1 + club.hraci[x].schopnost2 >
           club.hraci[y].schopnost1 + club.hraci[y].schopnost2;
  });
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
  e.konec = true;
  if (MatchView* view = LiveView(g)) {
    view->SetButtons("POKRAČOVAT", true, "ULOŽIT VÝPIS", e.rezim == 1);
    view->StopClock();
  }
}

void PausePoint(Game& g) {
  if (MatchView* view = LiveView(g)) {
    view->SetButtons("POKRAČOVAT", true, "ZASTAVIT", false);
    view->StopClock();
  }
}

int ParseMinutes(const Text<255>& text) {
  const std::string_view raw = text.raw();
  int value = 0;
  std::from_chars(raw.data(), raw.data() + raw.size(), value);
  return value;
}

// The late substitutions of a computer club, minutes 71..90 of a watched match.
void LateSubstitution(Game& g, int t) {
  EngineState& e = g.engine;
  Ttym& club = g.zapastymy[t];
  if (IsUserClub(g, t) || e.minuta < 71 || e.minuta > 90) return;
  if (g.random(10) != 0 || e.pocetstridani[t] > 1) return;
  for (int attempt = 0; attempt < 30; ++attempt) {
    const int slot = 2 + g.random(10);
    const Thrac& p = club.hraci[slot];
    if (!IsAvailable(p) || p.kondice > 73) continue;
    int substitute = 0;
    for (int s = 12; s <= kLastSubstitute && substitute == 0; ++s) {
      const Thrac& q = club.hraci[s];
      if (q.occupied() && q.post == p.post && q.hral == 0) substitute = s;
    }
    if (substitute == 0) return;
    if (e.minuta <= 90) {
      Thrac& off = club.hraci[slot];
      int minutes = e.minuta;
      if (!off.stridani.empty()) minutes = ParseMinutes(off.stridani) + e.minuta - 90;
      off.stridani = std::to_string(minutes);
      club.hraci[substitute].stridani = std::to_string(90 - e.minuta);
    }
    Substitute(g, t, slot, substitute);
    return;
  }
}

void QuickChance(Game& g, int t, int k) {
  EngineState& e = g.engine;
  const Tzapas& z = g.aktzapas;
  const int o = 3 - t;
  if (!(g.random(100) + 1 <= 75 && g.random(100) + 1 <= 88)) return;
  const int w = e.domaci && t == 1 ? 2 : 0;
  const int h = e.domaci && o == 1 ? 2 : 0;
  const int H = z.strana[1].goly;
  const int A = z.strana[2].goly;
  const int gd = e.rozdil;
  bool forcing = false;
  if (k == 6 || k == 9) {
    if (t == 1) {
      if (e.domaci) {
        forcing = (gd == 1 && H <= A) || ((gd == 2 || gd == 3) && H - 1 <= A);
      } else {
        forcing = ((gd == 1 || gd == 2) && H <= A) || (gd == 3 && H - 1 <= A);
      }
    } else {
      forcing = ((gd == -1 || gd == -2) && A <= H) || (gd == -3 && A - 1 <= H);
    }
  }
  bool forced = false;
  const bool allowed = GoalPermission(g, t, 4, forced);
  forcing = forcing || forced;
  const bool room = z.strana[t].goly < kMaxGoalsFromPlay;
  bool goal = false;
  if (allowed && room && g.random(2) == 0) {
    const double edge =
        w * 10 + e.sila[t] + e.sila[t] / 10.0 - (h * 10 + e.sila[o] + 10 + e.sila[o] / 10.0);
    goal = g.random(120) + edge > 49;
  } else if (allowed && forcing && room) {
    goal = true;
  }
  if (goal) RecordGoal(g, t, ChooseScorer(g, t), e.minuta);
}

// The winner of a quick match's shoot-out gets the goal; a side block that is full keeps the
// goal without an entry.
void QuickShootout(Game& g) {
  const int winner = g.random(5) < 2 ? 2 : 1;
  std::vector<int> takers;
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

bool WinnerRequired(const Game& g) {
  const EngineState& e = g.engine;
  const int H = g.aktzapas.strana[1].goly;
  const int A = g.aktzapas.strana[2].goly;
  if (e.prvnizapas == "r") return H == A;
  if (e.prvnizapas.empty()) return false;
  return e.prvnizapas == std::to_string(H) + ":" + std::to_string(A);
}

bool GoalAllowed(const Game& g, int a) {
  const EngineState& e = g.engine;
  const int H = g.aktzapas.strana[1].goly;
  const int A = g.aktzapas.strana[2].goly;
  const int gd = std::clamp(e.rozdil, -3, 3);
  const int i = gd + 3;  // index for classes -3..3
  if (e.domaci && a == 1) {
    if (gd == 3) return true;
    static constexpr int kMargin[] = {-3, -1, 0, 1, 2, 4};
    static constexpr int kCap[] = {99, 1, 2, 2, 4, 5};
    return H <= A + kMargin[i] && H <= kCap[i];
  }
  if (e.domaci) {
    if (gd == -3) return true;
    static constexpr int kMargin[] = {0, 2, 1, 0, -1, -2, -4};
    static constexpr int kCap[] = {99, 3, 3, 1, 1, 1, 99};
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

bool GoalPermission(Game& g, int a, int forced_chance, bool& forced) {
  bool allowed = GoalAllowed(g, a);
  forced = false;
  const int lead = g.aktzapas.strana[1].goly - g.aktzapas.strana[2].goly;
  if (a == 1 && lead >= 3 && g.random(forced_chance) == 0) {
    allowed = true;
    forced = true;
  }
  if (g.random(2) == 0) allowed = true;
  return allowed;
}

int ChooseScorer(Game& g, int t) {
  const int n = g.random(33) + 1;
  const int column = n <= 15 ? 1 : n <= 27 ? 3 : 5;
  const Ttym& club = g.zapastymy[t];
  std::vector<int> line = PlayersInColumn(g, t, column);
  // An empty line passes the goal forward to the next line that has players, then to anyone
  // on the pitch, the goalkeeper last.
  for (int c : {1, 3, 5}) {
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
  if (count == 1 || g.random(2) == 0) return line[0];
  if (count == 2 || g.random(2) == 0) return line[1];
  return line[static_cast<size_t>(2 + g.random(count - 2))];
}

void RecordGoal(Game& g, int t, int slot, int minute, bool player_counters) {
  Tstrana& side = g.aktzapas.strana[t];
  Increment(side.goly);
  const int k = side.goly;
  const Thrac& scorer = g.zapastymy[t].hraci[slot];
  if (k >= 1 && k <= 10) {
    side.strelci[k] = slot == 0 ? Text<60>() : scorer.jmeno;
    side.minuty[k] = static_cast<int8_t>(std::min(minute, 127));
  }
  if (player_counters && slot != 0 && CountsPlayerGoals(g)) {
    Increment(g.zapastymy[t].hraci[slot].goly);
    Thrac& keeper = g.zapastymy[3 - t].hraci[1];
    if (keeper.occupied()) Increment(keeper.goly);
  }
}

void FatigueStep(Game& g, int t, int slot) {
  Thrac& p = g.zapastymy[t].hraci[slot];
  if (!IsAvailable(p)) return;
  p.kondice -= Fatigue(slot, p.vek) + (30 - g.random(61)) / 100.0;
}

void YellowCard(Game& g, int t, int slot) {
  Thrac& p = g.zapastymy[t].hraci[slot];
  Increment(g.aktzapas.sestavy[t].zlute);
  Comment(g, "zluta");
  const char c = WeekCode(g.tyden);
  if (c == kWeekLeague || c == kWeekTournament) {
    Increment(p.zluteliga);
    Increment(p.zlute);
  } else if (c == kWeekNationalCup) {
    Increment(p.zlutepohar);
  } else if (c == kWeekChampionsLeague || c == kWeekUefaCup) {
    Increment(p.zluteevropa);
  }
  if (p.zlutakarta != 0) {
    Increment(g.aktzapas.sestavy[t].cervene);
    Comment(g, "2zluta");
    RedCardCounters(g, p);
    AddEvent(g, t, p.jmeno, g.engine.minuta, "zckarta.gif");
    SendOff(g, t, slot);
  } else {
    p.zlutakarta = 1;
    AddEvent(g, t, p.jmeno, g.engine.minuta, "zkarta.gif");
  }
  Pause(g, 3);
}

void RedCard(Game& g, int t, int slot) {
  Thrac& p = g.zapastymy[t].hraci[slot];
  Increment(g.aktzapas.sestavy[t].cervene);
  Comment(g, "cervena");
  RedCardCounters(g, p);
  AddEvent(g, t, p.jmeno, g.engine.minuta, "ckarta.gif");
  Pause(g, 3);
  SendOff(g, t, slot);
}

void Injure(Game& g, int t, int slot) {
  Thrac& p = g.zapastymy[t].hraci[slot];
  g.engine.zranenytym[t] = true;
  p.zraneni = static_cast<int8_t>(2 + g.random(3));
  Comment(g, "zraneni", FamilyName(p.jmeno));
  AddEvent(g, t, p.jmeno, g.engine.minuta, "zraneni.gif");
  Pause(g, 3);
  LeavePitch(g, t);
}

void Substitute(Game& g, int t, int slot, int substitute) {
  EngineState& e = g.engine;
  Ttym& club = g.zapastymy[t];
  std::swap(club.hraci[slot], club.hraci[substitute]);
  club.hraci[slot].hral = 1;
  if (e.pocetstridani[t] < 5) {
    ++e.pocetstridani[t];
    Tstridacka& record = e.stridacky[t][e.pocetstridani[t]];
    record.odchazi = club.hraci[substitute].jmeno;
    record.prichazi = club.hraci[slot].jmeno;
  }
  Separator(g);
  Heading(g, "STŘÍDÁNÍ");
  SetCommentColour(g, t);
  Comment(g, "strida", club.nazev.str());
  Comment(g, "stridaoff", FullName(club.hraci[substitute].jmeno));
  Comment(g, "stridaon", FullName(club.hraci[slot].jmeno));
  Pause(g, 1);
  BuildFormationGrid(g);
  ChooseSetPieceTakers(g);
}

void UndoSubstitutions(Game& g) {
  EngineState& e = g.engine;
  for (int t = 1; t <= 2; ++t) {
    Ttym& club = g.zapastymy[t];
    // Last first: a substitute who was himself taken off goes back through his own swap.
    for (int k = 5; k >= 1; --k) {
      const Tstridacka& record = e.stridacky[t][k];
      if (record.odchazi.empty()) continue;
      const int a = FindPlayer(club, record.odchazi);
      const int b = FindPlayer(club, record.prichazi);
      if (a != 0 && b != 0) std::swap(club.hraci[a], club.hraci[b]);
    }
    e.stridacky[t] = {};
  }
}

void InjurySubstitution(Game& g) {
  EngineState& e = g.engine;
  for (int t = 1; t <= 2; ++t) {
    if (IsUserClub(g, t)) continue;
    Ttym& club = g.zapastymy[t];
    for (int j = 1; j <= kStarters; ++j) {
      if (!club.hraci[j].occupied() || club.hraci[j].zraneni < 1) continue;
      if (e.pocetstridani[t] < 3) {
        for (int s = 12; s <= kLastSubstitute; ++s) {
          const Thrac& q = club.hraci[s];
          if (q.occupied() && q.post == club.hraci[j].post && q.hral == 0) {
            Substitute(g, t, j, s);
            break;
          }
        }
      }
      break;
    }
  }
}

void MinuteUpkeep(Game& g) {
  for (int t = 1; t <= 2; ++t) {
    for (int i = 1; i <= kStarters; ++i) FatigueStep(g, t, i);
    LateSubstitution(g, t);
  }
}

bool TakePenalty(Game& g, int t) {
  Tsestava& b = g.aktzapas.sestavy[t];
  const Ttym& club = g.zapastymy[t];
  SetCommentColour(g, t);
  Comment(g, "penkop1", FullName(club.hraci[club.kopacpenalt].jmeno));
  Comment(g, "penkop2");
  Comment(g, "penkop3");
  Pause(g, 2);
  Increment(b.strely);
  bool scored = false;
  if (g.random(30) == 0) {
    Comment(g, "pennetref");
  } else {
    Increment(b.nabranu);
    if (g.random(6) == 0) {
      Comment(g, "penchyta", FamilyName(g.zapastymy[3 - t].hraci[1].jmeno));
    } else {
      Comment(g, "pengol");
      scored = true;
    }
  }
  Pause(g, 3);
  return scored;
}

void HardFoul(Game& g, int a) {
  EngineState& e = g.engine;
  const int o = 3 - a;
  BuildFormationGrid(g);
  ResetWorkingGrid(g);
  AddFoul(g, o);
  Separator(g);
  SetCommentColour(g, a);
  WriteLine(g, std::to_string(e.minuta) + ". minuta");
  Comment(g, "utok", g.zapastymy[a].nazev.str());

  // The victim comes from a column that has players; the offender is an unbooked player of his
  // column, else of another, so the draw always ends.
  const int v = g.random(6) + 1;
  const int victim_column = v <= 2 ? 5 : v <= 5 ? 3 : 1;
  std::vector<int> victims = PlayersInColumn(g, a, victim_column);
  for (int c : {5, 3, 1}) {
    if (victims.empty()) victims = PlayersInColumn(g, a, c);
  }
  if (victims.empty()) return;
  const int victim = victims[static_cast<size_t>(g.random(static_cast<int>(victims.size())))];

  const int x = g.random(6) + 1;
  const int offender_column = x <= 3 ? 5 : x <= 5 ? 3 : 1;
  auto unbooked = [&](int c) {
    std::vector<int> out;
    for (int s : PlayersInColumn(g, o, c)) {
      if (g.zapastymy[o].hraci[s].zlutakarta == 0) out.push_back(s);
    }
    return out;
  };
  std::vector<int> offenders = unbooked(offender_column);
  for (int c : {5, 3, 1}) {
    if (offenders.empty()) offenders = unbooked(c);
  }
  bool card = true;
  if (offenders.empty()) {
    // Everyone who could have done it is booked already: the foul goes without a card.
    card = false;
    offenders = PlayersInColumn(g, o, offender_column);
    for (int c : {5, 3, 1}) {
      if (offenders.empty()) offenders = PlayersInColumn(g, o, c);
    }
  }
  if (offenders.empty()) return;
  const int offender = offenders[static_cast<size_t>(g.random(static_cast<int>(offenders.size())))];

  Comment(g, "kmici1", FamilyName(g.zapastymy[a].hraci[victim].jmeno));
  Comment(g, "ofaulsam", FullName(g.zapastymy[o].hraci[offender].jmeno));
  Pause(g, 2);
  if (card) {
    if (g.random(40) == 0 && CanBeSpared(g, o, offender) && !e.cervenatym[o]) {
      RedCard(g, o, offender);
    } else {
      YellowCard(g, o, offender);
    }
  }
  if (InjuriesCount(g) && g.random(40) == 0 && CanBeSpared(g, a, victim) && !e.zranenytym[a]) {
    Injure(g, a, victim);
  }
  BuildFormationGrid(g);
  ChooseSetPieceTakers(g);
  ResetWorkingGrid(g);
  InjurySubstitution(g);
}

void SimulateQuick(Game& g) {
  EngineState& e = g.engine;
  BuildFormationGrid(g);
  for (int minute = 1; minute <= 90; ++minute) {
    e.minuta = minute;
    for (int t = 1; t <= 2; ++t) {
      for (int i = 1; i <= kStarters; ++i) {
        double& k = g.zapastymy[t].hraci[i].kondice;
        if (minute == 46) k = std::min(k + 10, 100.0);
        FatigueStep(g, t, i);
      }
      for (int k = 1; k <= kMaxIncidents; ++k) {
        if (e.incidenty[t][k] == minute) HardFoul(g, t);
      }
      for (int k = 1; k <= 20; ++k) {
        if (e.utoky[t][k] == minute) QuickChance(g, t, k);
      }
    }
  }
  // Substitutes who came on: only unused outfield players of the bench, as many as there are.
  for (int t : {2, 1}) {
    Ttym& club = g.zapastymy[t];
    const int count = g.random(3);
    for (int n = 0; n < count; ++n) {
      std::vector<int> bench;
      for (int s = 12; s <= kLastSubstitute; ++s) {
        const Thrac& q = club.hraci[s];
        if (q.occupied() && !(q.post.raw() == "B") && q.hral == 0) bench.push_back(s);
      }
      if (bench.empty()) break;
      const int s = bench[static_cast<size_t>(g.random(static_cast<int>(bench.size())))];
      club.hraci[s].hral = 1;
      club.hraci[s].stridani = "15";
      const int steps = 10 + g.random(21);
      for (int i = 0; i < steps; ++i) FatigueStep(g, t, s);
    }
  }
  if (!WinnerRequired(g)) return;
  for (int t = 1; t <= 2; ++t) {
    for (int i = 1; i <= kLastSubstitute; ++i) {
      if (g.zapastymy[t].hraci[i].hral == 0) continue;
      const int steps = 5 + g.random(21);
      for (int s = 0; s < steps; ++s) FatigueStep(g, t, i);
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

void PenaltyShootout(Game& g) {
  EngineState& e = g.engine;
  Separator(g);
  Heading(g, "PENALTOVÝ ROZSTŘEL");
  const Arr<std::vector<int>, 1, 2> takers{{PenaltyTakers(g, 1), PenaltyTakers(g, 2)}};
  const int f = g.random(2) + 1;
  const int s = 3 - f;
  const int8_t saved1 = g.zapastymy[1].kopacpenalt;
  const int8_t saved2 = g.zapastymy[2].kopacpenalt;
  Arr<int, 1, 2> index{};
  auto taker = [&](int t) {
    const std::vector<int>& list = takers[t];
    return list.empty() ? 0 : list[static_cast<size_t>(index[t]) % list.size()];
  };
  auto kick = [&](int t) {
    g.zapastymy[t].kopacpenalt = static_cast<int8_t>(taker(t));
    if (TakePenalty(g, t)) ++e.rozstrel[t];
    SetCommentColour(g, 3);
    WriteLine(g, "NA PENALTY: " + g.zapastymy[1].nazev.str() + " vs. " +
                     g.zapastymy[2].nazev.str() + "  " + std::to_string(e.rozstrel[1]) + ":" +
                     std::to_string(e.rozstrel[2]));
  };
  for (int k = 1; k <= 5; ++k) {
    index[1] = index[2] = k - 1;
    kick(f);
    if (e.rozstrel[s] + (6 - k) < e.rozstrel[f] || e.rozstrel[f] + (5 - k) < e.rozstrel[s]) break;
    kick(s);
    if (e.rozstrel[s] + (5 - k) < e.rozstrel[f] || e.rozstrel[f] + (5 - k) < e.rozstrel[s]) break;
  }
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
    const int team = (m == 1 || m == 91) ? e.zacina : 3 - e.zacina;
    static constexpr const char* kKey[] = {"roz1pol", "roz2pol", "roz1pr", "roz2pr"};
    const int which = m == 1 ? 0 : m == 46 ? 1 : m == 91 ? 2 : 3;
    SetCommentColour(g, 3);
    Comment(g, kKey[which], g.zapastymy[team].nazev.str());
    Pause(g, 1);
  }
  if (view != nullptr) view->ShowMinute(m);
  MinuteUpkeep(g);

  for (int t = 1; t <= 2; ++t) {
    for (int k = 1; k <= kMaxIncidents; ++k) {
      if (m <= 90 && e.incidenty[t][k] == m) HardFoul(g, t);
    }
    for (int k = 1; k <= 30; ++k) {
      if (e.utoky[t][k] != m) continue;
      Separator(g);
      SetCommentColour(g, t);
      WriteLine(g, std::to_string(m) + ". minuta");
      Comment(g, "utok", g.zapastymy[t].nazev.str());
      Pause(g, 1);
      ResetWorkingGrid(g);
      PlayAttack(g, t);
      InjurySubstitution(g);
      ResetWorkingGrid(g);
      if (e.golpadl) {
        ShowScore(g);
        const int goals = g.aktzapas.strana[t].goly;
        if (goals >= 1 && goals <= 10)
          AddEvent(g, t, g.aktzapas.strana[t].strelci[goals], m, "mic.gif");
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
    if (!WinnerRequired(g)) {
      EndMatch(g);
      return;
    }
    Rest(g, 5);
    DrawExtraTimeAttacks(g);
    Heading(g, "KONEC NORMÁLNI HRACÍ DOBY");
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
  if (!stopped && view != nullptr && e.rezim == 1) view->StartClock();
}

}  // namespace dux
