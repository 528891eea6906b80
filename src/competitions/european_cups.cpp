// The Champions League and the UEFA cup during the season.
#include "competitions/european_cups.h"

#include <algorithm>
#include <string>
#include <vector>

#include "competitions/cup_week.h"
#include "competitions/european_data.h"
#include "frontend/frontend.h"
#include "model/career.h"
#include "model/competition_key.h"
#include "model/league_registry.h"
#include "model/money_statement.h"
#include "model/numeric.h"
#include "model/user_club.h"
#include "services/notify.h"

namespace dux {
namespace {

// Runs the Champions League and the UEFA cup. Entrant blocks (`lmucast`, `puucast`) hold clubs
// waiting for a draw. A draw turns block 1 into paired first and return legs in `lm` or `pu`, with
// club counts in `lmpocty` or `pupocty`. Each weekly round plays, pays, settles ties back into
// block 1 and draws the next round. The Champions League feeds the UEFA cup: the losers of its
// round 6 and its third-placed group clubs are appended to the UEFA block, which is why a UEFA
// draw waits until its block is complete. `lmkolo` and `pukolo` move on by one per round played.
constexpr const char* kForeignLeague = "evropa";
constexpr int kGroupDrawAttempts = 1000;

enum class Cup { kChampions, kUefa };

// --- Entrant blocks ---

template <int N>
int Filled(const Arr<Teuro, 0, N>& block) {
  // Entries sit from index 1 with no gaps, so the count stops at the first empty one; index 0 is
  // scratch space for Shuffle.
  int n = 0;
  while (n < N && !block[n + 1].empty()) ++n;
  return n;
}

// Appends after the entries already there; a full block keeps what it holds.
template <int N>
bool Append(Arr<Teuro, 0, N>& block, const Teuro& e) {
  const int n = Filled(block);
  if (n >= N || e.empty()) return false;
  block[n + 1] = e;
  return true;
}

template <int N, int M>
void AppendAll(Arr<Teuro, 0, N>& to, const Arr<Teuro, 0, M>& from) {
  // Copying stops at the source's first empty entry, and Append drops entries that no longer fit.
  for (int i = 1; i <= M && !from[i].empty(); ++i) Append(to, from[i]);
}

template <int N>
void Clear(Arr<Teuro, 0, N>& block) {
  for (Teuro& e : block) e = Teuro{};
}

Teuro EntrantOf(const Tstrana& side) {
  // The went-through mark on a second-leg name is removed, so a block holds the club's plain name.
  return Teuro{Text<40>(WithoutWentThrough(side.nazev)), side.liga, side.zeme};
}

int LevelOf(const Game& g, const Text<10>& liga) {
  if (liga == g.aktliga.klic) return g.aktliga.uroven;
  // Only keys of up to four characters are looked up. Longer ones such as "evropa", and unknown
  // keys, get level 1.
  if (const int l = liga.size() <= 4 ? LeagueIndex(g, Text<4>(liga.str())) : 0)
    return g.ligy[l].uroven;
  return 1;
}

void SetSide(const Game& g, Tstrana& side, const Teuro& e) {
  side = Tstrana{};
  side.nazev = e.nazev;
  side.liga = e.liga;
  side.zeme = e.zeme;
  side.uroven = SaturateI8(LevelOf(g, e.liga));
}

// --- The user's career record ---

Text<20>* Stage(Game& g, Cup cup) {
  const int season = g.kariera.sezona;
  // No row exists for a season outside 1..kMaxSeasons, so SetStage then writes nothing.
  if (season < 1 || season > kMaxSeasons) return nullptr;
  Trocnik& r = g.kariera.rocniky[season];
  return cup == Cup::kChampions ? &r.fazelm : &r.fazepu;
}

void SetStage(Game& g, Cup cup, const char* text) {
  if (Text<20>* s = Stage(g, cup)) *s = text;
}

// The European rating rises when the user's club reaches a goal round of the competition.
void ReachRound(Game& g, Cup cup, int round) {
  const auto& goals = cup == Cup::kChampions ? g.europe.cilkolalm : g.europe.cilkolapu;
  int8_t& rating = g.kariera.pocitadla[kEuropeanRatingCounter];
  for (int k = 1; k <= 2; ++k) {
    // The rating only ever rises. Example: with goal rounds 7 and 13, round 13 sets it to 2, and
    // round 7 sets it to 1 unless it is already higher.
    if (goals[k] >= 1 && round >= goals[k] && rating < k) rating = static_cast<int8_t>(k);
  }
}

// --- Round names and words ---

const char* ChampionsStage(int round) {
  // Only first-leg rounds are named, with the group stage named at its first round 7; every other
  // round gives an empty text.
  switch (round) {
    case 1:
      return "1. předkolo";
    case 3:
      return "2. předkolo";
    case 5:
      return "3. předkolo";
    case 7:
      return "I. skupiny";
    case 13:
      return "Osmifinále";
    case 15:
      return "Čtvrtfinále";
    case 17:
      return "Semifinále";
    case 19:
      return "Finále";
    default:
      return "";
  }
}

const char* UefaStage(int round) {
  static constexpr const char* kStages[] = {"3. předkolo", "1. kolo",     "2. kolo",    "3. kolo",
                                            "4. kolo",     "Čtvrtfinále", "Semifinále", "Finále"};
  // Odd rounds map into the table by round / 2: round 1 gives "3. předkolo" and round 15 gives
  // "Finále". Even rounds give an empty text.
  return round >= 1 && round <= kUefaCupRounds && round % 2 == 1 ? kStages[round / 2] : "";
}

// The words of the draw's message for the round drawn.
const char* ChampionsWords(int round) {
  switch (round) {
    case 1:
      return "v 1. předkole";
    case 3:
      return "v 2. předkole";
    case 5:
      return "ve 3. předkole";
    case 13:
      return "v osmifinále";
    case 15:
      return "ve čtvrtfinále";
    case 17:
      return "v semifinále";
    default:
      // Every round not listed, the final 19 among them, gets "ve finále".
      return "ve finále";
  }
}

const char* UefaWords(int round) {
  static constexpr const char* kWords[] = {"v 3. předkole", "v 1. kole",  "ve 2. kole",
                                           "ve 3. kole",    "ve 4. kole", "ve čtvrtfinále",
                                           "v semifinále",  "ve finále"};
  return round >= 1 && round <= kUefaCupRounds && round % 2 == 1 ? kWords[round / 2] : "";
}

void AnnounceOpponent(Game& g, Cup cup, int round, const Teuro& opponent, bool user_home,
                      bool final) {
  const bool champions = cup == Cup::kChampions;
  const std::string words = champions ? ChampionsWords(round) : UefaWords(round);
  std::string log_part;
  std::string dialog_part;
  // Round 1 has its own wording; in every case the dialog text adds "tým" before the club's name.
  if (champions && round == 1) {
    log_part = " ligy mistrů bude ";
    dialog_part = " lize mistrů bude tým ";
  } else if (champions) {
    log_part = " Ligy mistrů bude ";
    dialog_part = " Ligy mistrů bude tým ";
  } else {
    log_part = " poháru UEFA bude ";
    dialog_part = " poháru UEFA bude tým ";
  }
  std::string venue;
  // A final is a single match, so no venue sentence is added.
  if (!final)
    venue = user_home ? " První zápas odehrajete doma." : " První zápas odehrajete venku.";
  const std::string start = "Soupeřem Vašeho týmu " + words;
  const std::string end = opponent.nazev.str() + "." + venue;
  Notify(g, "Los soutěže", start + log_part + end, start + dialog_part + end);
}

// --- Draws ---

struct DrawRules {
  int country_until = 0;  // the country rule holds for attempts up to this one
  int group_until = 0;    // the group rule likewise
  int any_after = 1;      // from this attempt on any draw is taken
};

DrawRules ChampionsRules(int round) {
  // The checks run only on attempts before `any_after`. Example: rounds 1, 3 and 5 forbid
  // same-country pairs for attempts 1..50, and attempt 51 has no rule left and takes its shuffle.
  // Round 13 keeps both rules through attempt 499 and takes attempt 500 as it falls.
  switch (round) {
    case 1:
    case 3:
    case 5:
      return {50, 0, 100};
    case 13:
      return {500, 500, 500};
    case 15:
      return {50, 100, 100};
    case 17:
      return {0, 100, 100};
    // Any other round, the final included, takes the first shuffle.
    default:
      return {};
  }
}

DrawRules UefaRules(int round) {
  // Rounds up to 11 keep clubs of one country apart for 99 attempts and take attempt 100
  // unchecked; later rounds take the first shuffle.
  return round <= 11 ? DrawRules{100, 0, 100} : DrawRules{};
}

// The group (1..8) a club played in, 0 when it played in none.
int GroupOf(const Game& g, const Text<40>& nazev) {
  for (int s = 1; s <= kGroups; ++s) {
    for (const Tskupinatym& t : g.europe.lmtabs[s]) {
      // Reads the group tables left by the group stage. An empty name never matches.
      if (!t.nazev.empty() && t.nazev == nazev) return s;
    }
  }
  return 0;
}

template <int N>
void Shuffle(Game& g, Arr<Teuro, 0, N>& block, int n) {
  for (int i = 1; i <= n; ++i) {
    // Each position swaps with the one at g.random(n) + 1 through entry 0, which is emptied
    // afterwards.
    const int j = g.random(n) + 1;
    block[0] = block[i];
    block[i] = block[j];
    block[j] = block[0];
  }
  block[0] = Teuro{};
}

template <int N>
void ShuffleUntil(Game& g, Arr<Teuro, 0, N>& block, int n, const DrawRules& rules) {
  // Entry k meets entry half + k. With an odd count the last entry is left out of the pairs and is
  // never checked.
  const int half = n / 2;
  for (int attempt = 1;; ++attempt) {
    Shuffle(g, block, n);
    // With `any_after` at its default of 1, the first shuffle is taken before any check.
    if (attempt >= rules.any_after) return;
    bool ok = true;
    for (int k = 1; k <= half && ok; ++k) {
      const Teuro& a = block[k];
      const Teuro& b = block[half + k];
      if (attempt <= rules.country_until && a.zeme == b.zeme) ok = false;
      if (attempt <= rules.group_until) {
        const int ga = GroupOf(g, a.nazev);
        // Clubs in no group (GroupOf 0) never clash under the group rule.
        if (ga != 0 && ga == GroupOf(g, b.nazev)) ok = false;
      }
    }
    if (ok) return;
  }
}

// Writes the drawn pairs into `round` (and its return leg unless it is the final): entry
// half + k hosts the first leg, entry k the second.
template <int N, int M, int R>
void DrawRound(Game& g, Cup cup, Arr<Teuro, 0, N>& block, Arr<Arr<Tzapas, 0, M>, 0, R>& table,
               int round, bool final, const DrawRules& rules) {
  // At most 2 × M clubs take part; entries beyond that are dropped when the block is cleared
  // below.
  const int n = std::min(Filled(block), 2 * M);
  ShuffleUntil(g, block, n, rules);
  const int half = n / 2;
  // Taken after the shuffle, so the club left over is a random one.
  const Teuro bye = n % 2 == 1 ? block[n] : Teuro{};
  // The round and its return leg are blanked first, so no pair from an earlier draw survives in an
  // unused match slot.
  for (Tzapas& z : table[round]) z = g.prazdnyzapas;
  if (!final) {
    for (Tzapas& z : table[round + 1]) z = g.prazdnyzapas;
  }
  for (int k = 1; k <= half; ++k) {
    const Teuro& first_home = block[half + k];
    const Teuro& first_away = block[k];
    SetSide(g, table[round][k].strana[1], first_home);
    SetSide(g, table[round][k].strana[2], first_away);
    if (!final) {
      SetSide(g, table[round + 1][k].strana[1], first_away);
      SetSide(g, table[round + 1][k].strana[2], first_home);
    }
    // Only the user's own pair leads to a message, a career stage and a rating check.
    const bool user_home = IsUserSide(g, first_home);
    if (!user_home && !IsUserSide(g, first_away)) continue;
    AnnounceOpponent(g, cup, round, user_home ? first_away : first_home, user_home, final);
    SetStage(g, cup, cup == Cup::kChampions ? ChampionsStage(round) : UefaStage(round));
    ReachRound(g, cup, round);
  }
  Clear(block);
  // An odd club out (the data never leave one) waits for the next draw.
  if (!bye.empty()) Append(block, bye);
  if (cup == Cup::kChampions) {
    // The counts are of clubs, two per match. Example: 32 entrants give half 16 and a count of 32,
    // which ChampionsLeagueMatches turns into 16 matches.
    g.europe.lmpocty[round] = static_cast<int8_t>(2 * half);
    if (!final) g.europe.lmpocty[round + 1] = static_cast<int8_t>(2 * half);
  } else {
    g.europe.pupocty[round] = static_cast<int8_t>(2 * half);
    if (!final) g.europe.pupocty[round + 1] = static_cast<int8_t>(2 * half);
  }
}

bool UefaRoundDrawn(const Game& g, int round) {
  return !g.europe.pu[round][1].strana[1].nazev.empty();
}

// The UEFA cup draws a round once every club of it is known: the Champions League passes its
// losers on after rounds the UEFA cup may already have finished.
void DrawUefaWhenComplete(Game& g, int round) {
  if (round < 1 || round > kUefaCupRounds || round % 2 == 0 || UefaRoundDrawn(g, round)) return;
  // The block must hold at least the club count stored in `pupocty` for the round; fewer means
  // some clubs are still to come.
  if (Filled(g.europe.puucast[1]) < g.europe.pupocty[round]) return;
  DrawUefaCupRound(g, round);
}

// --- Prizes ---

void PayIncome(Game& g, int t, int64_t amount) {
  // Only positive amounts are paid, and only the European share: 500000 adds 200000 to
  // `evropskeprijmy`.
  if (amount > 0) AddSaturating(g.tymy[t].evropskeprijmy, ShareOfAmount(SaturateI32(amount)));
}

void PayCash(Game& g, int t, int64_t amount) {
  const int level = std::max<int>(1, g.aktliga.uroven);
  // Cash is divided by the league's level, taken as at least 1. Example: 1000000 in a second-level
  // league pays 500000.
  const int64_t cash = amount / level;
  AddSaturating(g.tymy[t].penize, cash);
  AddSaturating(g.tymy[t].prijmy[kSponsorsAndCupCash], cash);
}

int64_t ChampionsIncome(int round) {
  // Income for taking part in each listed round; other rounds pay none here, and the final is paid
  // by SettleFinal.
  if (round == 1 || round == 3 || round == 5) return 80000;
  if (round == 7) return 2000000;
  if (round >= 8 && round <= 14) return 500000;
  if (round == 15) return 4000000;
  if (round == 17) return 5000000;
  return 0;
}

int64_t ChampionsCash(int round) {
  // Cash is paid from the group stage on; the qualifying rounds pay none.
  if (round >= 7 && round <= 12) return 500000;
  if (round == 13 || round == 14) return 1000000;
  if (round == 15 || round == 16 || round == 18) return 3000000;
  if (round == 17 || round == 19) return 10000000;
  return 0;
}

int64_t UefaIncome(int round) {
  // Only first legs up to round 13 pay here; the final is paid by SettleFinal.
  if (round == 1 || round == 3 || round == 5) return 80000;
  if (round == 7 || round == 9) return 100000;
  if (round == 11 || round == 13) return 500000;
  return 0;
}

// --- Matches ---

std::string ScoreText(const Tzapas& z) {
  return std::to_string(z.strana[1].goly) + ":" + std::to_string(z.strana[2].goly);
}

// Plays every match of the round; a second leg carries its first leg's score to the decider.
template <int M, int R>
void PlayMatches(Game& g, Arr<Arr<Tzapas, 0, M>, 0, R>& table, int round, int matches,
                 bool second_leg, const Tfinalovystadion& venue, bool final,
                 std::string_view caption) {
  // The line-up check for the user's match runs before any match of the round is played.
  for (int k = 1; k <= matches; ++k) {
    if (IsUserSide(g, table[round][k].strana[1]) || IsUserSide(g, table[round][k].strana[2])) {
      CupLineupCheck(g, caption,
                     " nemůže do utkání nastoupit kvůli zranění nebo trestu za karty v evropských "
                     "pohárech.");
    }
  }
  // These engine fields are set for every match of the round and cleared after the last one, so
  // they do not reach a later match.
  g.engine.kolosouteze = round;
  if (final) {
    g.engine.finalovystadion = venue.stadion;
    g.engine.finalovakapacita = venue.kapacita;
  }
  std::vector<int> played;  // slots in `tymy` of the current league's sides
  for (int k = 1; k <= matches; ++k) {
    Tzapas& z = table[round][k];
    g.engine.prvninoha.clear();
    // The first leg sits at the same index k of the previous round, because DrawRound writes both
    // legs there.
    if (second_leg) g.engine.prvninoha = ScoreText(table[round - 1][k]);
    for (const int t :
         PlayCupMatchOfSides(g, z, &Thrac::zluteevropa, &Thrac::cervenaevropa, &Thrac::tresteuropa))
      played.push_back(t);
  }
  g.engine.prvninoha.clear();
  g.engine.finalovystadion.clear();
  g.engine.finalovakapacita = 0;
  // Each club written back loses one match of its European bans, so a ban set in this round
  // already counts this match. Example: a red-card ban of 2 is down to 1 after the round.
  for (int t : played) {
    for (Thrac& p : g.tymy[t].hraci) {
      if (p.occupied() && p.tresteuropa > 0) --p.tresteuropa;
    }
  }
}

// Settles the ties of a second-leg round: winners to block 1, their second-leg name marked;
// the losers are returned.
template <int N, int M, int R>
std::vector<Teuro> SettleTies(Arr<Teuro, 0, N>& block, Arr<Arr<Tzapas, 0, M>, 0, R>& table,
                              int round, int matches) {
  std::vector<Teuro> losers;
  for (int k = 1; k <= matches; ++k) {
    Tzapas& second = table[round][k];
    const TieResult tie = DecideTie(table[round - 1][k], second);
    // Club A, the first leg's host, is the second leg's away side.
    const int side = tie.winner == 1 ? 2 : 1;
    // The entry is taken before MarkWentThrough, and EntrantOf strips any mark anyway. Block 1
    // therefore holds plain names, while the second-leg record shows who went through.
    Append(block, EntrantOf(second.strana[side]));
    losers.push_back(EntrantOf(second.strana[3 - side]));
    MarkWentThrough(second.strana[side]);
  }
  return losers;
}

Tskupinatym* GroupEntry(Game& g, const Tstrana& side) {
  // The went-through mark is stripped so the group row is found whatever name the match record
  // carries.
  const Text<40> name(WithoutWentThrough(side.nazev));
  for (auto& group : g.europe.lmtabs) {
    for (Tskupinatym& t : group) {
      if (t.nazev == name) return &t;
    }
  }
  return nullptr;
}

void UpdateGroups(Game& g, int round, int matches) {
  for (int k = 1; k <= matches; ++k) {
    const Tzapas& z = g.europe.lm[round][k];
    for (int s = 1; s <= 2; ++s) {
      Tskupinatym* t = GroupEntry(g, z.strana[s]);
      if (t == nullptr) continue;
      const int own = z.strana[s].goly;
      const int other = z.strana[3 - s].goly;
      // Three points for a win and one for a draw, with every total saturating at the int8 limit.
      t->body = SaturateI8(t->body + (own > other ? 3 : own == other ? 1 : 0));
      t->golydane = SaturateI8(t->golydane + own);
      t->golydostane = SaturateI8(t->golydostane + other);
      t->zapasy = SaturateI8(t->zapasy + 1);
    }
  }
  // Every group is re-sorted after each group round, so the table order follows the latest
  // results.
  for (auto& group : g.europe.lmtabs) SortGroup(group);
}

void PayGroupResults(Game& g, int round, int matches) {
  for (int k = 1; k <= matches; ++k) {
    const Tzapas& z = g.europe.lm[round][k];
    for (int s = 1; s <= 2; ++s) {
      if (!IsCurrentLeagueSide(g, z.strana[s])) continue;
      const int t = FindTeamByName(g, z.strana[s].nazev);
      if (t == 0) continue;
      const int own = z.strana[s].goly;
      const int other = z.strana[3 - s].goly;
      // Example: a win pays 500000, which is 200000 after the European share; a draw pays 100000.
      PayIncome(g, t, own > other ? 500000 : own == other ? 250000 : 0);
    }
  }
}

// The winner of a final becomes the holder; both finalists of the current league are paid.
template <int M, int R>
void SettleFinal(Game& g, Cup cup, Arr<Arr<Tzapas, 0, M>, 0, R>& table, int round,
                 Tevropskydrzitel& holder, int64_t winner_income, int64_t loser_income) {
  const Tzapas& z = table[round][1];
  // An empty home name means the final was never drawn.
  if (z.strana[1].nazev.empty()) return;
  // WinnerSide gives the home side only when it scored more.
  const int w = WinnerSide(z);
  holder = Tevropskydrzitel{z.strana[w].nazev, z.strana[w].zeme};
  for (int s = 1; s <= 2; ++s) {
    if (!IsCurrentLeagueSide(g, z.strana[s])) continue;
    if (const int t = FindTeamByName(g, z.strana[s].nazev))
      PayIncome(g, t, s == w ? winner_income : loser_income);
  }
  if (IsUserSide(g, z.strana[w])) {
    SetStage(g, cup, "Vítěz");
    // Winning the final sets the rating to 2 directly, whatever the goal rounds are.
    g.kariera.pocitadla[kEuropeanRatingCounter] = 2;
  }
}

template <int M, int R>
void PayRound(Game& g, Arr<Arr<Tzapas, 0, M>, 0, R>& table, int round, int matches, int64_t income,
              int64_t cash) {
  for (int k = 1; k <= matches; ++k) {
    for (int s = 1; s <= 2; ++s) {
      const Tstrana& side = table[round][k].strana[s];
      if (!IsCurrentLeagueSide(g, side)) continue;
      const int t = FindTeamByName(g, side.nazev);
      if (t == 0) continue;
      // Every current-league side of the round is paid, winner or not.
      PayIncome(g, t, income);
      if (cash > 0) PayCash(g, t, cash);
    }
  }
}

// The group winners and runners-up go on in the order winner 1, runner-up 1, winner 2, …; the
// third-placed clubs go on to the UEFA cup.
void EndGroupStage(Game& g) {
  EuropeState& e = g.europe;
  // Block 1 is cleared first, but the UEFA block is not, so third-placed clubs join the clubs it
  // already holds.
  Clear(e.lmucast[1]);
  for (const auto& group : e.lmtabs) {
    for (int place = 1; place <= 2; ++place) {
      // Relies on UpdateGroups having sorted each group, so places 1 to 3 follow the table order.
      Append(e.lmucast[1], Teuro{group[place].nazev, group[place].liga, group[place].zeme});
    }
    Append(e.puucast[1], Teuro{group[3].nazev, group[3].liga, group[3].zeme});
  }
}

void FinishRound(Game& g, std::string_view key, int round, CupKind kind) {
  // Called after the round counter has moved on, so the view and the news treat `round` as played.
  ShowCupView(g, key, round);
  ++g.pozice;
  AfterMatchUpkeep(g, kind);
}

}  // namespace

// --- Public rules ---

bool IsChampionsLeagueSecondLeg(int round) {
  // Even rounds from 2 to 18 outside the group rounds. Example: 14 is a second leg, while 8, a
  // group round by the names below, is not.
  return round % 2 == 0 && round >= 2 && round <= 18 &&
         (round < kFirstGroupRound || round > kLastGroupRound);
}

bool IsUefaCupSecondLeg(int round) {
  // Every even round up to 14; round 15, the final, is a single match.
  return round % 2 == 0 && round >= 2 && round <= 14;
}

std::string ChampionsLeagueRoundName(int round) {
  static constexpr const char* kNames[] = {"",
                                           "1. předkolo",
                                           "Odvety 1. předkola",
                                           "2. předkolo",
                                           "Odvety 2. předkola",
                                           "3. předkolo",
                                           "Odvety 3. předkola",
                                           "Skupiny - 1. kolo",
                                           "Skupiny - 2. kolo",
                                           "Skupiny - 3. kolo",
                                           "Skupiny - 4. kolo",
                                           "Skupiny - 5. kolo",
                                           "Skupiny - 6. kolo",
                                           "Osmifinále",
                                           "Odvety osmifinále",
                                           "Čtvrtfinále",
                                           "Odvety čtvrtfinále",
                                           "Semifinále",
                                           "Odvety semifinále",
                                           "Finále"};
  // A round out of range gives an empty name.
  return round >= 1 && round <= kChampionsLeagueRounds ? kNames[round] : "";
}

std::string UefaCupRoundName(int round) {
  static constexpr const char* kNames[] = {"",
                                           "3. předkolo",
                                           "Odvety 3. předkola",
                                           "1. kolo",
                                           "Odvety 1. kola",
                                           "2. kolo",
                                           "Odvety 2. kola",
                                           "3. kolo",
                                           "Odvety 3. kola",
                                           "4. kolo",
                                           "Odvety 4. kola",
                                           "Čtvrtfinále",
                                           "Odvety čtvrtfinále",
                                           "Semifinále",
                                           "Odvety semifinále",
                                           "Finále"};
  return round >= 1 && round <= kUefaCupRounds ? kNames[round] : "";
}

int ChampionsLeagueMatches(const Game& g, int round) {
  if (round < 1 || round > kChampionsLeagueRounds) return 0;
  // The counts hold clubs, so half of one is the match count, clamped to the table's size.
  return std::clamp(g.europe.lmpocty[round] / 2, 0, kChampionsLeagueMatches);
}

int UefaCupMatches(const Game& g, int round) {
  if (round < 1 || round > kUefaCupRounds) return 0;
  return std::clamp(g.europe.pupocty[round] / 2, 0, kUefaCupMatches);
}

TieResult DecideTie(const Tzapas& first_leg, const Tzapas& second_leg) {
  TieResult r;
  // Club A hosted the first leg, so its goals are side 1 there and side 2 in the second leg.
  const int a_first = first_leg.strana[1].goly;
  const int b_first = first_leg.strana[2].goly;
  const int b_second = second_leg.strana[1].goly;
  const int a_second = second_leg.strana[2].goly;
  const int a = a_first + a_second;
  const int b = b_first + b_second;
  r.extra_time = WentToExtraTime(second_leg);
  r.penalties = DecidedOnPenalties(second_leg);
  if (a != b) {
    r.winner = a > b ? 1 : 2;
  } else if (a_second != b_first) {
    r.winner = a_second > b_first ? 1 : 2;
    r.away_goals = true;
  } else {
    // The decider never leaves a tie level on both counts; should a record do so, the second
    // leg's result stands as in a single match.
    r.winner = WinnerSide(second_leg) == 1 ? 2 : 1;
  }
  return r;
}

void SortGroup(Arr<Tskupinatym, 1, kGroupClubs>& group) {
  const auto better = [](const Tskupinatym& x, const Tskupinatym& y) {
    const int dx = x.golydane - x.golydostane;
    const int dy = y.golydane - y.golydostane;
    // Points come first, then goal difference, then goals scored. Clubs level on all three keep
    // their order, since only a strictly better club moves up.
    if (x.body != y.body) return x.body > y.body;
    if (dx != dy) return dx > dy;
    return x.golydane > y.golydane;
  };
  // kGroupClubs passes of adjacent swaps from the bottom sort the whole group.
  for (int pass = 0; pass < kGroupClubs; ++pass) {
    for (int i = kGroupClubs; i >= 2; --i) {
      if (better(group[i], group[i - 1])) std::swap(group[i], group[i - 1]);
    }
  }
}

void DrawChampionsLeagueRound(Game& g, int round) {
  DrawRound(g, Cup::kChampions, g.europe.lmucast[1], g.europe.lm, round,
            round == kChampionsLeagueRounds, ChampionsRules(round));
}

void DrawUefaCupRound(Game& g, int round) {
  DrawRound(g, Cup::kUefa, g.europe.puucast[1], g.europe.pu, round, round == kUefaCupRounds,
            UefaRules(round));
}

void DrawChampionsLeagueGroups(Game& g) {
  EuropeState& e = g.europe;
  auto& block = e.lmucast[1];
  // At most kGroups × kGroupClubs clubs take part; group s takes entries 4s − 3 to 4s.
  const int n = std::min(Filled(block), kGroups * kGroupClubs);
  const auto separated = [&] {
    for (int s = 1; s <= kGroups; ++s) {
      for (int i = 4 * s - 3; i <= 4 * s; ++i) {
        for (int j = i + 1; j <= 4 * s; ++j) {
          // An empty entry never counts as a clash.
          if (block[i].zeme == block[j].zeme && !block[i].empty()) return false;
        }
      }
    }
    return true;
  };
  // If all 1000 shuffles fail the separation test, the last one stands with its clashes.
  for (int attempt = 1; attempt <= kGroupDrawAttempts; ++attempt) {
    Shuffle(g, block, n);
    if (separated()) break;
  }
  const GroupFixtures days = ReadGroupFixtures(g);
  for (int r = kFirstGroupRound; r <= kLastGroupRound; ++r) {
    for (Tzapas& z : e.lm[r]) z = g.prazdnyzapas;
    // The count is of clubs in full groups. Example: 32 clubs give 8 groups and a count of 32,
    // which is 16 matches per round.
    e.lmpocty[r] = static_cast<int8_t>(2 * (n / kGroupClubs) * 2);
  }
  for (int s = 1; s <= kGroups; ++s) {
    for (int p = 1; p <= kGroupClubs; ++p) {
      const Teuro& t = block[4 * s - 4 + p];
      e.lmtabs[s][p] = Tskupinatym{};
      e.lmtabs[s][p].nazev = t.nazev;
      e.lmtabs[s][p].liga = t.liga;
      e.lmtabs[s][p].zeme = t.zeme;
    }
    // A group without a full four still gets its table rows but no fixtures.
    if (4 * s > n) continue;
    for (int d = 0; d < 6; ++d) {
      auto& round = e.lm[kFirstGroupRound + d];
      for (int m = 0; m < 2; ++m) {
        // For each of the six match days the fixture list gives the group places of two pairs;
        // group s plays in match slots 2s − 1 and 2s.
        SetSide(g, round[2 * s - 1 + m].strana[1], block[4 * s - 4 + days[d][2 * m]]);
        SetSide(g, round[2 * s - 1 + m].strana[2], block[4 * s - 4 + days[d][2 * m + 1]]);
      }
    }
    for (int p = 1; p <= kGroupClubs; ++p) {
      if (!IsUserSide(g, block[4 * s - 4 + p])) continue;
      std::string others;
      for (int q = 1; q <= kGroupClubs; ++q) {
        if (q == p) continue;
        if (!others.empty()) others += ", ";
        others += block[4 * s - 4 + q].nazev.str();
      }
      Notify(g, "Los soutěže",
             "Soupeři Vašeho týmu v základní skupině Ligy mistrů budou " + others + ".");
      SetStage(g, Cup::kChampions, ChampionsStage(kFirstGroupRound));
      ReachRound(g, Cup::kChampions, kFirstGroupRound);
    }
  }
  // The drawn clubs now live in the group tables, so the block is emptied for the clubs
  // EndGroupStage puts back.
  Clear(block);
}

void PlayChampionsLeagueRound(Game& g) {
  g.frontend->TraceStep("POKR_C");
  EuropeState& e = g.europe;
  const int round = e.lmkolo;
  const int matches = ChampionsLeagueMatches(g, round);
  if (matches == 0) {
    // The competition is over, or was never set up: nothing to play this week.
    ++g.pozice;
    return;
  }
  // The view before play shows the round's pairs.
  ShowCupView(g, kChampionsLeagueKey, round);
  const bool final = round == kChampionsLeagueRounds;
  PlayMatches(g, e.lm, round, matches, IsChampionsLeagueSecondLeg(round), e.finalelm, final,
              "Liga mistrů");
  ++g.week.pohartyden;
  PayRound(g, e.lm, round, matches, ChampionsIncome(round), ChampionsCash(round));
  const bool groups = round >= kFirstGroupRound && round <= kLastGroupRound;
  if (groups) {
    UpdateGroups(g, round, matches);
    PayGroupResults(g, round, matches);
  }
  if (IsChampionsLeagueSecondLeg(round)) {
    const std::vector<Teuro> losers = SettleTies(e.lmucast[1], e.lm, round, matches);
    // The losers of round 6 go to the UEFA block before the UEFA draw is tried, so a block that is
    // now complete is drawn at once.
    if (round == 6) {
      for (const Teuro& t : losers) Append(e.puucast[1], t);
      DrawUefaWhenComplete(g, e.pukolo);
    }
    if (round == 2 || round == 4 || round == 6) {
      // Clubs that enter later wait in block round / 2 + 1: block 2 after round 2, block 3 after
      // round 4 and block 4 after round 6. They join the winners before the next draw.
      AppendAll(e.lmucast[1], e.lmucast[round / 2 + 1]);
      Clear(e.lmucast[round / 2 + 1]);
    }
    if (round == 6) {
      DrawChampionsLeagueGroups(g);
    } else {
      DrawChampionsLeagueRound(g, round + 1);
    }
  } else if (round == kLastGroupRound) {
    // Group winners and runners-up fill block 1, and third-placed clubs go to the UEFA block,
    // before either draw.
    EndGroupStage(g);
    DrawUefaWhenComplete(g, e.pukolo);
    DrawChampionsLeagueRound(g, round + 1);
  } else if (final) {
    // Example: the winner's 10000000 gives 4000000 of European income, and the loser's 6000000
    // gives 2400000.
    SettleFinal(g, Cup::kChampions, e.lm, round, e.drzitellm, 10000000, 6000000);
  }
  // Advanced before FinishRound, so its view counts this round as played.
  e.lmkolo = static_cast<int8_t>(round + 1);
  FinishRound(g, kChampionsLeagueKey, round, CupKind::kChampionsLeague);
}

void PlayUefaCupRound(Game& g) {
  g.frontend->TraceStep("POKR_U");
  EuropeState& e = g.europe;
  const int round = e.pukolo;
  // A first leg whose clubs the Champions League was still to pass on is drawn with what came.
  if (round >= 1 && round <= kUefaCupRounds && round % 2 == 1 && !UefaRoundDrawn(g, round) &&
      Filled(e.puucast[1]) >= 2) {
    DrawUefaCupRound(g, round);
  }
  const int matches = UefaCupMatches(g, round);
  // With no matches, or a round still undrawn, the week passes without play.
  if (matches == 0 || !UefaRoundDrawn(g, round)) {
    ++g.pozice;
    return;
  }
  ShowCupView(g, kUefaCupKey, round);
  const bool final = round == kUefaCupRounds;
  PlayMatches(g, e.pu, round, matches, IsUefaCupSecondLeg(round), e.finalepu, final, "Pohár UEFA");
  ++g.week.pohartyden;
  PayRound(g, e.pu, round, matches, UefaIncome(round), 0);
  if (IsUefaCupSecondLeg(round)) {
    // The UEFA losers drop out; only winners go back to block 1.
    SettleTies(e.puucast[1], e.pu, round, matches);
    if (round == 2) {
      // Block 2 joins after round 2, before the draw of round 3.
      AppendAll(e.puucast[1], e.puucast[2]);
      Clear(e.puucast[2]);
    }
    DrawUefaWhenComplete(g, round + 1);
  } else if (final) {
    // Example: the winner's 3000000 gives 1200000 of income, and the loser's 1500000 gives 600000.
    SettleFinal(g, Cup::kUefa, e.pu, round, e.drzitelpu, 3000000, 1500000);
  }
  e.pukolo = static_cast<int8_t>(round + 1);
  FinishRound(g, kUefaCupKey, round, CupKind::kUefaCup);
}

}  // namespace dux
