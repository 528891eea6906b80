// The incidents of a match: hard fouls, cards and send-offs, injuries, substitutions and the
// players' fatigue.
#include "engine/match_incidents.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "engine/attack_model.h"
#include "engine/commentary.h"
#include "engine/match_calibration.h"
#include "engine/names.h"
#include "engine/simulation_internal.h"
#include "frontend/match_view.h"
#include "model/game.h"
#include "model/squad.h"
#include "model/user_club.h"

namespace dux {
namespace {

// The player left the pitch: the user picks a substitute in the live view, and the lines close up.
void LeavePitch(Game& g, int t) {
  // Only the user's club is asked for a substitute, and only when a live view exists; the
  // formation grid is rebuilt before the set-piece takers are chosen again.
  if (IsUserClub(g, g.zapastymy[t])) {
    if (MatchView* view = LiveView(g)) view->RequestSubstitution();
  }
  BuildFormationGrid(g);
  ChooseSetPieceTakers(g);
}

void SendOff(Game& g, int t, int slot) {
  // `cervenatym` marks that the side has had a player sent off; HardFoul gives such a side no
  // further straight red.
  g.zapastymy[t].hraci[slot].vyloucen = 1;
  g.engine.cervenatym[t] = true;
  LeavePitch(g, t);
}

int ParseMinutes(const Text<255>& text) {
  const std::string_view raw = text.raw();
  // from_chars stops at the first non-digit and leaves value at 0 when the text does not start
  // with a number, so an empty text reads as 0.
  int value = 0;
  std::from_chars(raw.data(), raw.data() + raw.size(), value);
  return value;
}

// The late substitutions of a computer club, minutes 71..90 of a watched match.
void LateSubstitution(Game& g, int t) {
  EngineState& e = g.engine;
  Ttym& club = g.zapastymy[t];
  // The user's club substitutes by hand; computer clubs substitute only from minute 71 to 90.
  if (IsUserClub(g, g.zapastymy[t]) || e.minuta < 71 || e.minuta > 90) return;
  // There is one chance in ten per side and minute, and only while the side has made at most one
  // substitution; the draw is taken before the count is checked.
  if (g.random(10) != 0 || e.pocetstridani[t] > 1) return;
  for (int attempt = 0; attempt < 30; ++attempt) {
    // random(10) gives slots 2..11, so the player in slot 1 is never picked; a candidate must be
    // available and down to a condition of 73 or below.
    const int slot = 2 + g.random(10);
    const Thrac& p = club.hraci[slot];
    if (!IsAvailable(p) || p.kondice > 73) continue;
    int substitute = 0;
    for (int s = 12; s <= kLastSubstitute && substitute == 0; ++s) {
      const Thrac& q = club.hraci[s];
      if (q.occupied() && q.post == p.post && q.hral == 0) substitute = s;
    }
    // The first tired candidate who has no bench player of his position ends the attempt for this
    // minute.
    if (substitute == 0) return;
    Thrac& off = club.hraci[slot];
    int minutes = e.minuta;
    // A player who came on himself holds his minutes on the pitch: one who entered at minute 60
    // holds "30", and going off at minute 80 leaves him 30 + 80 - 90 = 20.
    if (!off.stridani.empty()) minutes = ParseMinutes(off.stridani) + e.minuta - 90;
    off.stridani = std::to_string(minutes);
    // The substitute's text is the minutes left in the match: coming on at 75 gives "15".
    club.hraci[substitute].stridani = std::to_string(90 - e.minuta);
    Substitute(g, t, slot, substitute);
    return;
  }
}

}  // namespace

const FatigueLosses& FatigueLossesOf(int slot, int age) {
  static constexpr std::array<double, 6> kBases = {0, 0.3, 0.4, 0.45, 0.5, 0.7};
  // The tables are built at compile time as losses[b][r] = base + (30 - r) / 100 for r = 0..60.
  // Example: base 0.4 gives 0.7 at r = 0, 0.4 at r = 30 and 0.1 at r = 60.
  static constexpr auto kLosses = [] {
    std::array<FatigueLosses, kBases.size()> losses{};
    for (size_t b = 0; b < kBases.size(); ++b) {
      for (int r = 0; r < 61; ++r) losses[b][static_cast<size_t>(r)] = kBases[b] + (30 - r) / 100.0;
    }
    return losses;
  }();
  auto base = [&]() -> size_t {
    // Slot 1 takes base 0.3 whatever the player's age; every other slot goes by age.
    if (slot == 1) return 1;                // 0.3
    if (age >= 14 && age <= 16) return 5;   // 0.7
    if (age == 17) return 4;                // 0.5
    if (age >= 18 && age <= 20) return 2;   // 0.4
    if (age >= 21 && age <= 25) return 1;   // 0.3
    if (age >= 26 && age <= 32) return 2;   // 0.4
    if (age >= 33 && age <= 35) return 3;   // 0.45
    if (age >= 36 && age <= 100) return 4;  // 0.5
    // An age outside 14..100 gets base 0, so its step lies between -0.3 and +0.3 and may add to
    // condition.
    return 0;
  };
  return kLosses[base()];
}

void FatigueStep(Game& g, int t, int slot) {
  Thrac& p = g.zapastymy[t].hraci[slot];
  // A player who can no longer play is skipped before the draw and takes no random number.
  if (!CanStillPlay(p)) return;
  p.kondice -= FatigueLoss(g.random, FatigueLossesOf(slot, p.vek));
}

void YellowCard(Game& g, int t, int slot) {
  Thrac& p = g.zapastymy[t].hraci[slot];
  Increment(g.aktzapas.sestavy[t].zlute);
  const Spoken player = SpokenPlayer(g, t, slot);
  Comment(g, "zluta", player);
  YellowCardCounters(g, p);
  // A non-zero `zlutakarta` means the player is already booked in this match: the second yellow
  // counts in both card statistics and sends him off.
  if (p.zlutakarta != 0) {
    Increment(g.aktzapas.sestavy[t].cervene);
    Comment(g, "2zluta", player);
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
  Comment(g, "cervena", SpokenPlayer(g, t, slot));
  RedCardCounters(g, p);
  AddEvent(g, t, p.jmeno, g.engine.minuta, "ckarta.gif");
  Pause(g, 3);
  SendOff(g, t, slot);
}

void Injure(Game& g, int t, int slot) {
  Thrac& p = g.zapastymy[t].hraci[slot];
  // `zranenytym` marks that the side has had an injury; HardFoul injures no further player of that
  // side.
  g.engine.zranenytym[t] = true;
  // The injury lasts 2 + random(3), so 2, 3 or 4.
  p.zraneni = static_cast<int8_t>(2 + g.random(3));
  Comment(g, "zraneni", SpokenPlayer(g, t, slot));
  AddEvent(g, t, p.jmeno, g.engine.minuta, "zraneni.gif");
  Pause(g, 3);
  LeavePitch(g, t);
}

void Substitute(Game& g, int t, int slot, int substitute) {
  EngineState& e = g.engine;
  Ttym& club = g.zapastymy[t];
  // After the swap, `slot` holds the substitute and `substitute` holds the player who left; `hral`
  // marks the newcomer so that bench searches skip him.
  std::swap(club.hraci[slot], club.hraci[substitute]);
  club.hraci[slot].hral = 1;
  // The count stops at five, and only those first five substitutions of a side get a record for
  // UndoSubstitutions; later swaps still take place.
  if (e.pocetstridani[t] < 5) {
    ++e.pocetstridani[t];
    Tstridacka& record = e.stridacky[t][e.pocetstridani[t]];
    record.odchazi = club.hraci[substitute].jmeno;
    record.prichazi = club.hraci[slot].jmeno;
  }
  Separator(g);
  Heading(g, "STŘÍDÁNÍ (" + std::to_string(e.minuta) + ". minuta)");
  SetCommentColour(g, t);
  Comment(g, "strida", SpokenClub(g, t));
  Comment(g, "stridaoff", SpokenFullName(g, club.hraci[substitute].jmeno));
  Comment(g, "stridaon", SpokenFullName(g, club.hraci[slot].jmeno));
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
      // A name that no longer appears in the squad gives 0, and that record is skipped.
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
    if (IsUserClub(g, g.zapastymy[t])) continue;
    Ttym& club = g.zapastymy[t];
    // Per side and call, only the first injured starter found is handled, and only while the side
    // has made fewer than three substitutions; without a bench player of his position nothing
    // changes.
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
    // The home side goes first (all its starters' fatigue, then its late substitution) and the
    // away side second; this order fixes the sequence of draws.
    for (int i = 1; i <= kStarters; ++i) FatigueStep(g, t, i);
    LateSubstitution(g, t);
  }
}

void HardFoul(Game& g, int a) {
  EngineState& e = g.engine;
  // `o` is the side that commits the foul.
  const int o = 3 - a;
  BuildFormationGrid(g);
  ResetWorkingGrid(g);
  // The foul is counted before any victim is found, so it stands even when the draws below find
  // nobody.
  AddFoul(g, o);
  Separator(g);
  SetCommentColour(g, a);
  WriteLine(g, std::to_string(e.minuta) + ". minuta");
  Comment(g, "utok", SpokenClub(g, a));

  // The victim comes from a column that has players; the offender is an unbooked player of his
  // column, else of another, so the draw always ends.
  const int v = g.random(6) + 1;
  // Example: v = 1 or 2 picks column 5, 3..5 picks column 3 and 6 picks column 1; the offender's
  // draw gives column 5 for 1..3.
  const int victim_column = v <= 2 ? 5 : v <= 5 ? 3 : 1;
  SlotList victims = PlayersInColumn(g, a, victim_column);
  for (int c : {5, 3, 1}) {
    if (victims.empty()) victims = PlayersInColumn(g, a, c);
  }
  // With no player in any of the three columns, the incident ends after its heading lines.
  if (victims.empty()) return;
  const int victim = victims[static_cast<size_t>(g.random(static_cast<int>(victims.size())))];

  const int x = g.random(6) + 1;
  const int offender_column = x <= 3 ? 5 : x <= 5 ? 3 : 1;
  auto unbooked = [&](int c) {
    SlotList out;
    for (int s : PlayersInColumn(g, o, c)) {
      if (g.zapastymy[o].hraci[s].zlutakarta == 0) out.push_back(s);
    }
    return out;
  };
  SlotList offenders = unbooked(offender_column);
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

  Comment(g, "kmici1", SpokenPlayer(g, a, victim));
  Comment(g, "ofaulsam", SpokenFullName(g, g.zapastymy[o].hraci[offender].jmeno),
          SpokenPlayer(g, a, victim));
  Pause(g, 2);
  if (card) {
    // A straight red needs a zero draw in the calibrated range, an offender his side can spare and
    // no earlier send-off for that side; otherwise the card is yellow.
    if (g.random(Calibration(g).hard_foul_red_range) == 0 && CanBeSpared(g, o, offender) &&
        !e.cervenatym[o]) {
      RedCard(g, o, offender);
    } else {
      YellowCard(g, o, offender);
    }
  }
  // random(40) is drawn only when injuries count, giving one chance in forty, and is further
  // limited to a victim the side can spare and a side without an injury in this match.
  if (InjuriesCount(g) && g.random(40) == 0 && CanBeSpared(g, a, victim) && !e.zranenytym[a]) {
    Injure(g, a, victim);
  }
  // The grid and the takers are rebuilt after a possible send-off or injury, and then computer
  // clubs replace an injured starter.
  BuildFormationGrid(g);
  ChooseSetPieceTakers(g);
  ResetWorkingGrid(g);
  InjurySubstitution(g);
}

}  // namespace dux
