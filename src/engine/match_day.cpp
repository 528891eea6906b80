// The match-day driver: starting state, venue, attendance, receipts, the decider, quick or
// watched play, and the career record's finals and the user's biggest win and defeat.
#include "engine/match_day.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "engine/attack_model.h"
#include "engine/attendance.h"
#include "engine/commentary.h"
#include "engine/kept_matches.h"
#include "engine/match_incidents.h"
#include "engine/match_setup.h"
#include "engine/match_statistics.h"
#include "engine/quick_match.h"
#include "engine/tactics.h"
#include "engine/watched_minute.h"
#include "frontend/frontend.h"
#include "frontend/match_view.h"
#include "frontend/screens.h"
#include "model/game.h"
#include "model/money_statement.h"
#include "model/numeric.h"
#include "model/user_club.h"
#include "model/week_code.h"
#include "model/world_rules.h"

namespace dux {
namespace {

// Sets up and plays one match of the week in g.aktzapas, then files its results. PlayMatch runs
// the steps in a fixed order: starting condition and form, venue and names, crowd and gate
// receipts, then the decider. It then plays the match either quick or watched. A watched match
// moves through WatchStage kNone, kSetUp, kPlaying and kFinished, and CompleteWatchedMatch can
// pick it up at any of these stages. The venue step must come before the crowd step because the
// crowd is sized from z.kapacita. Afterwards the finals and the user's biggest win and defeat go
// into the current season of the career record.
bool IsCode(char code, std::initializer_list<char> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// League weeks count rounds in g.kolo; every other competition counts them in engine.kolosouteze.
int RoundOf(const Game& g, char code) {
  return code == kWeekLeague ? g.kolo : g.engine.kolosouteze;
}

bool IsFinal(char code, int round) {
  return (code == kWeekChampionsLeague && round == 19) || (code == kWeekUefaCup && round == 15) ||
         (code == kWeekNationalCup && round == 6);
}

// Fills in condition and form only where they are still 0, so values that were set earlier
// survive. Condition is 100 for the one-off competitions and the round-19 Champions League match;
// otherwise EstimateCondition derives it from age and slot.
void SetStartingState(Game& g, char code, int round) {
  const bool fresh = IsCode(code, {kWeekSuperCup, kWeekFriendly, kWeekNationalTeam, kWeekTournament,
                                   kWeekDuxCup}) ||
                     (code == kWeekChampionsLeague && round == 19);
  for (int t = 1; t <= 2; ++t) {
    for (int i = 1; i <= kLastSubstitute; ++i) {
      Thrac& p = g.zapastymy[t].hraci[i];
      if (!p.occupied()) continue;
      if (p.kondice == 0) p.kondice = fresh ? 100 : EstimateCondition(g, p.vek, i);
      // Form defaults to 10. A starter gets 20 with a 1-in-4 draw and a bench player with a
      // 1-in-15 draw. Failing that, a starter drops to 1 on a 1-in-30 draw and a bench player on a
      // 1-in-8 draw.
      if (p.forma == 0) {
        p.forma = 10;
        const bool starter = i <= kStarters;
        const bool bench = i >= 13;
        if ((g.random(4) == 1 && starter) || (g.random(15) == 1 && bench)) {
          p.forma = 20;
        } else if ((g.random(30) == 1 && starter) || (g.random(8) == 1 && bench)) {
          p.forma = 1;
        }
        // Slot 12 ends at 10 whatever was drawn: it counts neither as a starter nor as bench under
        // the tests above.
        if (i == 12) p.forma = 10;
      }
    }
  }
}

void SetVenueAndNames(Game& g, char code, int round) {
  Tzapas& z = g.aktzapas;
  // Tournament, super cup and DUX cup matches keep the venue already set in aktzapas; every other
  // match takes the home club's ground.
  if (!IsCode(code, {kWeekTournament, kWeekSuperCup, kWeekDuxCup})) {
    z.stadion = g.zapastymy[1].stadion;
    z.kapacita = g.zapastymy[1].kapacita;
  }
  // Names are copied only when side 1 has none, so names given beforehand stand.
  if (z.strana[1].nazev.empty()) {
    z.strana[1].nazev = g.zapastymy[1].nazev;
    z.strana[2].nazev = g.zapastymy[2].nazev;
  }
  z.strana[1].zeme = g.zapastymy[1].zeme;
  z.strana[2].zeme = g.zapastymy[2].zeme;
  // A final is played where its competition holds it; without a venue the home ground serves.
  if (IsFinal(code, round) && !g.engine.finalovystadion.empty()) {
    z.stadion = g.engine.finalovystadion;
    z.kapacita = g.engine.finalovakapacita;
  }
}

// A crowd below a thirtieth of capacity becomes that thirtieth plus random(101), and any crowd is
// then cut to capacity. With cap 30000, a crowd of 400 becomes 1000 plus the draw. This also
// catches the negative or oversized figures that EuropeanCrowd can give.
void FloorAndCap(Game& g, int cap) {
  int32_t& divaci = g.aktzapas.divaci;
  if (divaci < cap / 30) divaci = g.random(101) + cap / 30;
  divaci = std::min(divaci, cap);
}

void BookReceipts(Game& g, int price) {
  Ttym& home = g.zapastymy[1];
  // The price is in hundredths: 12000 spectators at price 250 bring in 30000. The product is taken
  // in 64 bits before the division.
  const int64_t receipts = int64_t{g.aktzapas.divaci} * price / 100;
  AddSaturating(home.penize, receipts);
  AddSaturating(home.prijmy[kGateReceipts], receipts);
}

// The crowd of a European match before the price: the smaller the gap to a weaker visitor, the
// fuller the ground, and the later the round the larger.
int EuropeanCrowd(Game& g, int cap, int r1, int r2, int round, double rounds) {
  // Example: r1 60 and r2 50 give d = 15 × 0.05 = 0.75. With cap 20000 the crowd is 20000 −
  // (random(2001) + 15000 − 1000), then multiplied by 1.5 in round 13 of 26.
  const double d = std::min(std::max(0, r1 - r2 + 5) * 0.05, 1.0);
  const double crowd = cap - (g.random(cap / 10 + 1) + (cap * d - cap / 20));
  return static_cast<int>(crowd * (round / rounds + 1));
}

// Each competition reads its own ticket price: league 1, national cup 2, Champions League 3, UEFA
// Cup 4. Receipts are booked only where a price is read and the match is not a final. Friendlies,
// national-team matches, tournaments and the two single-match cups book none.
void SetAttendance(Game& g, char code, int round) {
  Tzapas& z = g.aktzapas;
  const int cap = z.kapacita;
  const int r1 = TeamRating(g, 1);
  const int r2 = TeamRating(g, 2);
  const int level = g.aktliga.uroven;
  const bool by_demand = WorldRulesOf(g).crowds_by_demand;
  auto price = [&](int k) { return static_cast<int>(g.zapastymy[1].vstupne[k]); };
  auto adjust = [&](int k) {
    z.divaci = PriceAdjustedAttendance(z.divaci, price(k), ReferencePrice(g, level, r1, code));
  };

  if (code == kWeekFriendly || code == kWeekNationalTeam) {
    // The friendly bonus is 0.2 at level 1 and 0.3 below it; a national-team match takes 0.2 off.
    // d never goes below 0.
    double d = std::min(std::max(0, r1 - r2 + 5) * 0.03, 0.8);
    if (code == kWeekFriendly) d += level == 1 ? 0.2 : 0.3;
    if (code == kWeekNationalTeam) d -= 0.2;
    d = std::max(d, 0.0);
    z.divaci = static_cast<int32_t>(cap - (g.random(cap / 10 + 1) + (cap * d - cap / 20)));
    FloorAndCap(g, cap);
  } else if (code == kWeekSuperCup || code == kWeekDuxCup) {
    z.divaci = cap;
  } else if (code == kWeekLeague) {
    z.divaci = by_demand ? DemandAttendance(g, code, round, cap)
                         : LeagueAttendance(g, round, level, r1, cap, g.zapastymy[2].poradi,
                                            g.zapastymy[1].poradi, r2);
    adjust(1);
    FloorAndCap(g, cap);
    BookReceipts(g, price(1));
  } else if (code == kWeekNationalCup) {
    const bool final = round == 6;
    z.divaci = by_demand && !final ? DemandAttendance(g, code, round, cap)
                                   : CupAttendance(g, round, level, r1, cap, r2);
    if (!final) adjust(2);
    FloorAndCap(g, cap);
    if (!final) BookReceipts(g, price(2));
  } else if (code == kWeekChampionsLeague || code == kWeekUefaCup) {
    const bool champions = code == kWeekChampionsLeague;
    const int k = champions ? 3 : 4;
    const bool final = round == (champions ? 19 : 15);
    z.divaci = EuropeanCrowd(g, cap, r1, r2, round, champions ? 26.0 : 15.0);
    // The price adjustment runs before a final is set to a full ground, so a final always ends at
    // capacity.
    adjust(k);
    if (final) z.divaci = cap;
    FloorAndCap(g, cap);
    if (!final) BookReceipts(g, price(k));
  } else if (code == kWeekTournament) {
    const EngineState& e = g.engine;
    const bool host =
        (e.turnaj == "ms" && !e.hostitelms.empty() &&
         (g.zapastymy[1].zeme == e.hostitelms || g.zapastymy[2].zeme == e.hostitelms)) ||
        (e.turnaj == "me" && !e.hostitelme.empty() &&
         (g.zapastymy[1].zeme == e.hostitelme || g.zapastymy[2].zeme == e.hostitelme));
    // A tournament ground is full unless the mean rating is 43 or less, neither side is the host,
    // and the round is below 4. In that case the crowd falls between about two thirds of capacity
    // and full.
    if ((r1 + r2) / 2 <= 43 && !host && round < 4) {
      z.divaci = static_cast<int32_t>(g.random(cap / 3) + cap * 2.0 / 3 + 1);
    } else {
      z.divaci = cap;
    }
  }
}

// Both fields are cleared first, so league matches and first legs carry neither. "r"/"z" marks a
// match that must be decided on the day. A second leg carries the first leg's score from prvninoha
// together with "n", which CharacterOfMatch reads to give the side behind more attacks.
void SetDecider(Game& g, char code, int round) {
  EngineState& e = g.engine;
  e.prvnizapas.clear();
  e.druhzapasu.clear();
  // Champions League second legs are the even rounds outside 7..12; in the UEFA Cup every even
  // round is a second leg.
  const bool second_leg =
      (code == kWeekChampionsLeague && round % 2 == 0 && (round < 7 || round > 12)) ||
      (code == kWeekUefaCup && round % 2 == 0);
  if (IsCode(code, {kWeekNationalCup, kWeekSuperCup}) || IsFinal(code, round) ||
      (code == kWeekTournament && round > 3)) {
    e.prvnizapas = "r";
    e.druhzapasu = "z";
  } else if (second_leg) {
    e.prvnizapas = e.prvninoha;
    e.druhzapasu = "n";
  }
  // domaci is false on neutral ground: the super cup, tournaments and the three finals.
  e.domaci = !(IsCode(code, {kWeekSuperCup, kWeekTournament}) ||
               (code == kWeekChampionsLeague && round == 19) ||
               (code == kWeekUefaCup && round == 15) || (code == kWeekNationalCup && round == 6));
}

// Slots 1..4 hold the super cup, UEFA Cup, national cup and Champions League finals. Any other
// match, or a season outside 1..kMaxSeasons, stores nothing.
void StoreFinal(Game& g, char code, int round) {
  int slot = 0;
  if (code == kWeekSuperCup) slot = 1;
  if (code == kWeekUefaCup && round == 15) slot = 2;
  if (code == kWeekNationalCup && round == 6) slot = 3;
  if (code == kWeekChampionsLeague && round == 19) slot = 4;
  const int season = g.kariera.sezona;
  if (slot == 0 || season < 1 || season > kMaxSeasons) return;
  g.kariera.rocniky[season].finale[slot] = g.aktzapas;
}

// An empty label keeps a competition out of the biggest-result record: national-team and
// tournament matches are never kept.
std::string_view CompetitionLabel(char code) {
  if (code == kWeekLeague) return "L";
  if (code == kWeekChampionsLeague) return "LM";
  if (code == kWeekUefaCup) return "PU";
  if (code == kWeekNationalCup) return "NP";
  if (code == kWeekDuxCup) return "PD";
  if (code == kWeekSuperCup) return "SP";
  return {};
}

// rekordy[1] holds the biggest win and rekordy[2] the biggest defeat, each with opponent, score as
// own:other, and label. Draws never count.
void KeepBiggestResult(Game& g, char code) {
  const int season = g.kariera.sezona;
  if (code == kWeekFriendly || season < 1 || season > kMaxSeasons) return;
  const std::string_view label = CompetitionLabel(code);
  if (label.empty()) return;
  int user = 0;
  if (IsUserClub(g, g.zapastymy[1])) user = 1;
  if (IsUserClub(g, g.zapastymy[2])) user = 2;
  if (user == 0) return;
  const int own = g.aktzapas.strana[user].goly;
  const int other = g.aktzapas.strana[3 - user].goly;
  if (own == other) return;
  const bool win = own > other;
  Ttrojice& record = g.kariera.rocniky[season].rekordy[win ? 1 : 2];
  const std::string stored = record.texty[2].str();
  bool replace = stored.empty();
  if (!replace) {
    const int s_own = ScorePart(1, stored);
    const int s_other = ScorePart(2, stored);
    const int margin = std::abs(own - other);
    const int s_margin = std::abs(s_own - s_other);
    // A wider margin replaces the stored result; at an equal margin, more goals of the deciding
    // side do. With 3:0 stored, a 4:1 win has the same margin 3 but 4 > 3, so it replaces it.
    replace = margin > s_margin || (margin == s_margin && (win ? own > s_own : other > s_other));
  }
  if (!replace) return;
  record.texty[1] = g.zapastymy[3 - user].kratkynazev;
  record.texty[2] = std::to_string(own) + ":" + std::to_string(other);
  record.texty[3] = label;
}

}  // namespace

// Reads one side of "a:b": "2:1" gives 2 for k 1 and 1 for k 2. With no colon, or a part that does
// not start with digits, the result is 0.
int ScorePart(int k, std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return 0;
  const std::string_view part = k == 1 ? text.substr(0, colon) : text.substr(colon + 1);
  int value = 0;
  std::from_chars(part.data(), part.data() + part.size(), value);
  return value;
}

// Gives a match only its starting state and decider; venue, crowd and receipts are left as they
// are.
void SetMatchStart(Game& g) {
  const char code = WeekCode(g.tyden);
  const int round = RoundOf(g, code);
  SetStartingState(g, code, round);
  SetDecider(g, code, round);
}

void QuickMatch(Game& g) {
  PrepareMatch(g);
  for (int t = 1; t <= 2; ++t) {
    for (int i = 1; i <= kStarters; ++i) {
      if (g.zapastymy[t].hraci[i].occupied()) g.zapastymy[t].hraci[i].hral = 1;
    }
  }
  SimulateQuick(g);
}

// The match start is captured before the random generator is reseeded. rezim 1 runs with
// commentary and 0 without. The match then waits in kSetUp until kick-off.
void StartWatchedMatch(Game& g) {
  EngineState& e = g.engine;
  CaptureMatchStart(g);
  g.random.Reseed();
  e.rezim = e.popisovat ? 1 : 0;
  // At full speed the commentary runs on without its pauses.
  if (e.rezim == 0 || g.nastaveni.rychlostzapasu == 0) e.pauzy = false;
  PrepareMatch(g);
  e.faze = WatchStage::kSetUp;
  MatchView* view = LiveView(g);
  if (view != nullptr) {
    view->SetButtons("POKRAČOVAT", true, "ZASTAVIT", false);
    view->ShowMinute(0);
  }
  SetCommentColour(g, 3);
  WriteLine(g, g.zapastymy[1].nazev.str() + " – " + g.zapastymy[2].nazev.str());
}

void KickOff(Game& g) {
  g.engine.faze = WatchStage::kPlaying;
  if (MatchView* view = LiveView(g)) {
    view->ShowScore(0, 0);
    view->SetButtons("POKRAČOVAT", false, "ZASTAVIT", true);
    view->StartClock();
  }
  for (int t = 1; t <= 2; ++t) {
    for (int i = 1; i <= kStarters; ++i) {
      if (g.zapastymy[t].hraci[i].occupied()) g.zapastymy[t].hraci[i].hral = 1;
    }
  }
}

// Substitutions are undone before the statistics are filled, then the lineups are copied for the
// statistics screen.
void FinishWatchedMatch(Game& g) {
  UndoSubstitutions(g);
  FillMatchStatistics(g);
  g.engine.statistiky = g.aktzapas.sestavy;
  g.engine.faze = WatchStage::kFinished;
}

// Picks the match up at whatever stage it stands. A match already in kFinished returns without
// playing again.
void CompleteWatchedMatch(Game& g) {
  EngineState& e = g.engine;
  if (e.faze == WatchStage::kNone) StartWatchedMatch(g);
  // Without a person watching, nobody waits for the start button or a pause point.
  if (e.faze == WatchStage::kSetUp) KickOff(g);
  if (e.faze != WatchStage::kPlaying) return;
  // 121 minutes and the shoot-out's tick bound the loop; the engine ends every match by then.
  for (int tick = 0; tick < 200 && !e.konec; ++tick) PlayMinute(g);
  FinishWatchedMatch(g);
}

// Resetting the stage forces a fresh start, even over a watched match left unfinished.
void PlayWatchedMatch(Game& g) {
  g.engine.faze = WatchStage::kNone;
  CompleteWatchedMatch(g);
}

void PlayMatch(Game& g) {
  EngineState& e = g.engine;
  const char code = WeekCode(g.tyden);
  const int round = RoundOf(g, code);

  int user = 0;
  if (IsUserClub(g, g.zapastymy[1])) user = 1;
  if (IsUserClub(g, g.zapastymy[2])) user = 2;
  // The match fills in the takers the user left to the automatic choice, and may change them
  // while it lasts; his own choice goes back with the club.
  std::array<int8_t, kSetPieces.size()> designated{};
  for (size_t k = 0; user != 0 && k < kSetPieces.size(); ++k)
    designated[k] = TakerField(g.zapastymy[user], kSetPieces[k]);

  SetStartingState(g, code, round);
  SetVenueAndNames(g, code, round);
  SetAttendance(g, code, round);
  SetDecider(g, code, round);

  // A match is watched when the user's club plays and watching is switched on, or when
  // aktzapas.sledovat was already 1.
  if (user != 0 && e.sledovatzapasy) g.aktzapas.sledovat = 1;
  e.zaznam.reset();
  // The record's own constructor gives every field its value; make_shared<T>() would first
  // zero its 200 KB of clubs and match records once more.
  if (KeepsMatchForReplay(g)) e.zaznam = std::make_shared_for_overwrite<MatchReplayRecord>();
  if (g.aktzapas.sledovat == 1) {
    // The user's club in g.tymy takes the match-day money, gate receipts included, before the
    // watching screens run.
    if (user != 0) g.tymy[g.vastym].penize = g.zapastymy[user].penize;
    e.rezim = 1;
    e.pauzy = true;
    e.maxstridani = code == kWeekFriendly ? 5 : 3;
    e.obrazovka = "zap";
    e.statistiky = g.aktzapas.sestavy;
    e.faze = WatchStage::kNone;
    Screens* screens = g.frontend != nullptr ? g.frontend->screens() : nullptr;
    if (screens != nullptr) screens->WatchMatch(g);
    CompleteWatchedMatch(g);
    // The stage goes back to kNone so the next watched match starts from the beginning.
    e.faze = WatchStage::kNone;
    e.obrazovka.clear();
  } else {
    e.rezim = 2;
    e.pauzy = false;
    CaptureMatchStart(g);
    QuickMatch(g);
    FillMatchStatistics(g);
  }
  // KeepPlayedMatch runs after both paths, before the takers are restored and the finals and
  // records are filed.
  KeepPlayedMatch(g);

  for (size_t k = 0; user != 0 && k < kSetPieces.size(); ++k)
    TakerField(g.zapastymy[user], kSetPieces[k]) = designated[k];

  StoreFinal(g, code, round);
  KeepBiggestResult(g, code);
  // rezim returns to 0 after every match, whichever path played it.
  e.rezim = 0;
  if (g.frontend != nullptr) g.frontend->MatchPlayed(g.aktzapas, code, round);
}

}  // namespace dux
