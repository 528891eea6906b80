// The national cup.
#include "competitions/national_cup.h"

#include <algorithm>
#include <string>

#include "competitions/cup_week.h"
#include "frontend/frontend.h"
#include "model/competition_key.h"
#include "model/country_data.h"
#include "model/file_error.h"
#include "model/league_registry.h"
#include "model/money_statement.h"
#include "model/numeric.h"
#include "model/season_data_files.h"
#include "model/user_club.h"
#include "model/value_encoding.h"
#include "services/notify.h"

namespace dux {
namespace {

// Block 1 holds the entrants of the round being drawn and block 2 those who join one round later.
// Block 0 is copied over the other blocks to clear them, so it has to stay empty. Its entry 0 also
// serves as the swap space of the draw.
Arr<Tucastnik, 0, kCupEntrants>& Block(Game& g, int b) {
  return g.cups.poharucast[b];
}

// Counts from entry 1 up to the first empty entry, so anything after a gap is not counted.
// Example: entries 1..3 filled and entry 4 empty gives 3.
int FilledEntries(const Arr<Tucastnik, 0, kCupEntrants>& block) {
  int n = 0;
  while (n < kCupEntrants && !block[n + 1].empty()) ++n;
  return n;
}

// Appends at the first empty entry; false when the block is full.
bool Append(Arr<Tucastnik, 0, kCupEntrants>& block, const Tucastnik& entrant) {
  // Because the count stops at the first gap, appending keeps every block packed from entry 1.
  const int n = FilledEntries(block);
  if (n >= kCupEntrants) return false;
  block[n + 1] = entrant;
  return true;
}

// Fills a block from one round of the cup definition: the first clubs of a loaded league, or
// clubs of a lower-division file. Stops at the block's end.
void FillBlock(Game& g, Arr<Tucastnik, 0, kCupEntrants>& block, const CupBlock& def) {
  for (const CupEntrantGroup& group : def.groups) {
    const Text<4> code(group.code);
    // A code of at most four characters that yields a nonzero league index takes clubs from that
    // loaded league. Anything else falls through and is read as a file name.
    if (const int l = group.code.size() <= 4 ? LeagueIndex(g, code) : 0) {
      const Tligainfo& league = g.ligy[l];
      // Takes the league's clubs in their registry order, at most `count` of them, and never more
      // than the league or the registry holds.
      for (int i = 1; i <= group.count && i <= league.pocettymu && i <= kMaxRegistryClubs; ++i) {
        if (!Append(block, Tucastnik{league.kluby[i].nazev, league.klic, league.kluby[i].uroven}))
          return;
      }
      continue;
    }
    // The code becomes part of a file path, so it is checked before output/<code>.dux is opened.
    if (!IsSafeNamePart(group.code)) {
      throw FileError(g.paths.output(), "the cup names a file \"" + group.code + "\"");
    }
    ValueFile file(g.paths.output(group.code + ".dux"));
    ValueReader& in = file.reader();
    in.SkipHeader();
    // The leading number of the file is read and ignored. Clubs are read until `count`, the end of
    // the file or an empty name.
    in.ReadNumber();
    for (int i = 1; i <= group.count; ++i) {
      Tucastnik entrant;
      entrant.nazev = in.ReadTextField<40>();
      entrant.liga = Text<10>::FromRaw(group.code);
      entrant.uroven = SaturateI8(in.ReadNumber());
      // Each club line carries four more numbers that the cup does not use.
      for (int k = 0; k < 4; ++k) in.ReadNumber();
      if (in.eof() || entrant.empty()) break;
      if (!Append(block, entrant)) return;
    }
  }
}

// Looks only at entries 1..count, so clubs beyond the drawn ones are not counted.
bool UserAmong(const Game& g, const Arr<Tucastnik, 0, kCupEntrants>& block, int count) {
  for (int i = 1; i <= count && i <= kCupEntrants; ++i) {
    if (IsUserSide(g, block[i])) return true;
  }
  return false;
}

// Moves block 2 over block 1 and clears block 2 from block 0.
void MoveLaterEntrants(Game& g) {
  // Per entry, block 2 is copied into block 1 before block 2 is overwritten with the empty block
  // 0. The later entrants (plus any bye) thus become the base of the next round's pool.
  for (int i = 1; i <= kCupEntrants; ++i) {
    Block(g, 1)[i] = Block(g, 2)[i];
    Block(g, 2)[i] = Block(g, 0)[i];
  }
}

// Outside seasons 1..kMaxSeasons there is no career record to write, and SetStage does nothing.
Text<20>* CupStage(Game& g) {
  const int season = g.kariera.sezona;
  if (season < 1 || season > kMaxSeasons) return nullptr;
  return &g.kariera.rocniky[season].fazenp;
}

void SetStage(Game& g, const char* stage) {
  if (Text<20>* s = CupStage(g)) *s = stage;
}

// Round 1 and any out-of-range round give an empty phrase.
const char* RoundWords(int round) {
  static constexpr const char* kWords[] = {
      "", "ve 2. kole", "ve 3. kole", "ve 4. kole", "ve čtvrtfinále", "v semifinále", "ve finále"};
  return round >= 1 && round <= kCupRounds ? kWords[round] : "";
}

void SetSide(Tstrana& side, const Tucastnik& e) {
  side.liga = e.liga;
  side.uroven = e.uroven;
  side.nazev = e.nazev;
}

// Paid per match played. Example: a top league with no league above it (`vyssi` empty) pays
// 300000, a top league with one above pays 100000, level 2 pays 30000 and lower levels 10000.
int ParticipationPrize(const Tliga& l) {
  switch (l.uroven) {
    case 1:
      return l.vyssi.empty() ? 300000 : 100000;
    case 2:
      return 30000;
    default:
      return 10000;
  }
}

// Both the club's money and its prize-money income line grow, each capped rather than overflowing.
void Pay(Ttym& club, int64_t amount) {
  AddSaturating(club.penize, amount);
  AddSaturating(club.prijmy[kPrizeMoney], amount);
}

}  // namespace

int NationalCupMatches(const Game& g, int round) {
  if (round < 1 || round > kCupRounds) return 0;
  // Half the clubs counted for the round, capped at the table size. Example: 32 clubs give 16
  // matches.
  return std::min(g.cups.poharpocty[round] / 2, kCupMatches);
}

void DrawNationalCupRound(Game& g, int round) {
  auto& block = Block(g, 1);
  // At most 2*kCupMatches+1 entrants take part: enough for a full table plus one bye.
  const int n = std::min(FilledEntries(block), 2 * kCupMatches + 1);
  g.random.Reseed();
  // Each entry swaps with a random entry of 1..n through entry 0, which is cleared afterwards so
  // block 0-style emptiness holds there.
  for (int i = 1; i <= n; ++i) {
    const int j = g.random(n) + 1;
    block[0] = block[i];
    block[i] = block[j];
    block[j] = block[0];
  }
  block[0] = Tucastnik{};
  const int half = n / 2;
  // Example: n = 7 gives half = 3, pairs (1,4), (2,5), (3,6), and entrant 7 goes straight to block
  // 2. `poharpocty` becomes 6.
  if (n % 2 == 1) Append(Block(g, 2), block[n]);
  g.cups.poharpocty[round] = static_cast<int8_t>(2 * half);
  auto& matches = g.cups.pohar[round];
  // Every slot of the round is reset first, so no match of an earlier draw is left beyond `half`.
  for (Tzapas& z : matches) z = g.prazdnyzapas;
  for (int k = 1; k <= half; ++k) {
    const Tucastnik& a = block[k];
    const Tucastnik& b = block[half + k];
    // Only a strictly greater `uroven` of the second club puts it at home. On a tie the first club
    // is at home.
    const bool b_home = a.uroven < b.uroven;
    const Tucastnik& home = b_home ? b : a;
    const Tucastnik& away = b_home ? a : b;
    SetSide(matches[k].strana[1], home);
    SetSide(matches[k].strana[2], away);
    const bool user_home = IsUserSide(g, home);
    if (!user_home && !IsUserSide(g, away)) continue;
    const Tucastnik& opponent = user_home ? away : home;
    std::string text = "Soupeřem Vašeho týmu " + std::string(RoundWords(round)) +
                       " národního poháru bude tým " + opponent.nazev.str() + ".";
    // The final is played at the national stadium (see PlayNationalCupRound), so no home or away
    // line is added.
    if (round < kCupRounds)
      text += user_home ? " Zápas odehrajete doma." : " Zápas odehrajete venku.";
    Notify(g, "Los soutěže", text);
  }
}

void SetUpNationalCup(Game& g) {
  CupState& c = g.cups;
  // Copying the empty block 0 clears blocks 1 and 2 before they are filled.
  for (int b = 1; b <= 2; ++b) c.poharucast[b] = c.poharucast[0];
  for (auto& round : c.pohar) {
    for (Tzapas& z : round) z = g.prazdnyzapas;
  }
  const CupDefinition def =
      ReadCupDefinition(g.paths.output(CupDefinitionFileName(g.aktliga.zeme.raw())));
  FillBlock(g, Block(g, 1), def.round1);
  FillBlock(g, Block(g, 2), def.round2);
  c.poharkolo = 1;
  // A bye of the first draw joins block 2 after its file entrants.
  DrawNationalCupRound(g, 1);
  static constexpr int8_t kClubs[] = {32, 16, 8, 4, 2};
  // Rounds 2 onwards start with 32, 16, 8, 4, 2 clubs. Each later draw overwrites its own count.
  for (int r = 2; r <= kCupRounds; ++r) c.poharpocty[r] = kClubs[r - 2];
  if (UserAmong(g, Block(g, 1), kCupEntrants)) SetStage(g, "2. kolo");
  // Checked after the round-1 check, so a user who only joins in round 2 records "3. kolo".
  if (UserAmong(g, Block(g, 2), kCupEntrants)) SetStage(g, "3. kolo");
  // Block 1 now holds the round-2 entrants known so far. The round-1 winners are appended to it
  // when round 1 is played.
  MoveLaterEntrants(g);
}

void PlayNationalCupRound(Game& g) {
  Frontend& ui = *g.frontend;
  ui.TraceStep("POKR_N");
  CupState& c = g.cups;
  const int round = c.poharkolo;
  if (round < 1 || round > kCupRounds) {
    // The cup of this season is over (or was never drawn): nothing to play this week.
    ++g.pozice;
    return;
  }
  ShowCupView(g, kNationalCupKey, round);
  const int matches = NationalCupMatches(g, round);
  auto& table = c.pohar[round];
  for (int k = 1; k <= matches; ++k) {
    // Only the user's matches get the lineup check, before any match of the round is played.
    if (IsUserSide(g, table[k].strana[1]) || IsUserSide(g, table[k].strana[2])) {
      CupLineupCheck(g, g.aktliga.nazevpoharu.str(),
                     " nemůže do utkání nastoupit kvůli zranění nebo trestu za karty v národním "
                     "poháru.");
    }
  }

  g.engine.kolosouteze = round;
  // Only the final uses the national stadium. The venue is cleared after the matches, so later
  // matches keep their own grounds.
  if (round == kCupRounds) {
    const CountryData venue = NationalStadium(g.paths, g.aktliga.zeme);
    g.engine.finalovystadion = venue.stadion;
    g.engine.finalovakapacita = venue.kapacita;
  }
  for (int k = 1; k <= matches; ++k) {
    Tzapas& z = table[k];
    PlayCupMatchOfSides(g, z, &Thrac::zlutepohar, &Thrac::cervenapohar, &Thrac::trestpohar);
  }
  g.engine.finalovystadion.clear();
  g.engine.finalovakapacita = 0;
  ++g.week.pohartyden;

  const int prize = ParticipationPrize(g.aktliga);
  // Every side of the current league is paid, winner or loser, found by club name. An index of 0
  // means the club is not found, and nothing is paid.
  for (int k = 1; k <= matches; ++k) {
    for (int s = 1; s <= 2; ++s) {
      const Tstrana& side = table[k].strana[s];
      if (!IsCurrentLeagueSide(g, side)) continue;
      if (const int t = FindTeamByName(g, side.nazev)) Pay(g.tymy[t], prize);
    }
  }

  if (round == kCupRounds) {
    if (matches >= 1) {
      // The final is always table slot 1.
      const Tstrana& winner = table[1].strana[WinnerSide(table[1])];
      c.drzitelpoharu = Tdrzitel{winner.nazev, winner.uroven};
      if (IsUserSide(g, winner)) SetStage(g, "Vítěz");
      if (IsCurrentLeagueSide(g, winner)) {
        if (const int t = FindTeamByName(g, winner.nazev))
          Pay(g.tymy[t], g.aktliga.uroven == 1 ? 500000 : 50000);
      }
    }
  } else {
    for (int k = 1; k <= matches; ++k) {
      Tstrana& winner = table[k].strana[WinnerSide(table[k])];
      // Winners join block 1, after the entrants moved there by the previous MoveLaterEntrants.
      // This full pool is then drawn.
      Append(Block(g, 1), Tucastnik{winner.nazev, winner.liga, winner.uroven});
      MarkWentThrough(winner);
    }
    DrawNationalCupRound(g, round + 1);
    static constexpr const char* kStages[] = {"",           "3. kolo", "4. kolo", "Čtvrtfinále",
                                              "Semifinále", "Finále"};
    // Example: after round 1 a user drawn into round 2 records kStages[1], "3. kolo".
    if (UserAmong(g, Block(g, 1), c.poharpocty[round + 1])) SetStage(g, kStages[round]);
    MoveLaterEntrants(g);
  }

  for (int t = 1; t <= g.aktliga.pocettymu; ++t) {
    for (Thrac& p : g.tymy[t].hraci) {
      // Cup suspensions shrink by one round, only for the clubs of the current league.
      if (p.occupied() && p.trestpohar > 0) --p.trestpohar;
    }
  }
  // After the final this is past kCupRounds, so the remaining cup weeks of the season take the
  // early return.
  c.poharkolo = static_cast<int8_t>(round + 1);
  ShowCupView(g, kNationalCupKey, round);
  ++g.pozice;
  AfterMatchUpkeep(g, CupKind::kNational);
}

}  // namespace dux
