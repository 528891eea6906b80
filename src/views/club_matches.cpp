// A club's league matches and the user's matches of the season programme.
#include "views/club_matches.h"

#include <algorithm>

#include "model/week_code.h"

namespace dux {
namespace {

// A slot counts only from 1 up to the league's club count, capped at kMaxLeagueClubs, so any index
// into `tymy` taken after this check stays inside the table; slot 0 and negative slots fail.
bool ValidClub(const Game& g, int slot) {
  return slot >= 1 && slot <= std::min<int>(g.aktliga.pocettymu, kMaxLeagueClubs);
}

// A round outside 1..kMaxRounds gives a cell with only its round number, an empty venue and an
// empty result. A round counts as played when it lies before `kolo`, the round to be played next.
ClubMatchHalf Half(const Game& g, int slot, int round) {
  ClubMatchHalf half;
  half.round = round;
  if (round < 1 || round > kMaxRounds) return half;
  half.venue = g.souperi[slot][round].misto.str();
  half.played = round < g.kolo;
  if (!half.played) {
    half.result = "-:-";
    return half;
  }
  const Tzapas& m = g.ligovezapasy[slot][round];
  // The stored match holds home as side 1 and away as side 2; comparing the club's code with side
  // 1 finds the club's own side, so its goals come first either way. For example, an away defeat
  // stored as 2:0 gives own = 2 and reads "0:2".
  const int own = m.strana[1].nazev.raw() == g.tymy[slot].kod.raw() ? 1 : 2;
  half.result = std::to_string(m.strana[own].goly) + ":" + std::to_string(m.strana[3 - own].goly);
  return half;
}

}  // namespace

ClubMatches ClubMatchRows(const Game& g, int slot) {
  ClubMatches out;
  if (!ValidClub(g, slot)) return out;
  out.caption = g.tymy[slot].nazev.str() + " – Soupeři";
  // Row i pairs round i with round i + h, the same opponent's match in the second half.
  const int h = std::min(HalfSeasonRounds(g.aktliga), kMaxRounds / 2);
  for (int i = 1; i <= h; ++i) {
    ClubMatchRow row;
    const int opponent = g.souperi[slot][i].souper;
    if (ValidClub(g, opponent)) row.opponent = g.tymy[opponent].kratkynazev.str();
    row.first = Half(g, slot, i);
    row.second = Half(g, slot, i + h);
    out.rows.push_back(std::move(row));
  }
  // For example, with h = 15 and kolo = 18 the selected row is 3, the mirror of round 18. Before
  // round 1 or after round 2h nothing is selected.
  if (h > 0 && g.kolo >= 1 && g.kolo <= 2 * h) out.selected = g.kolo > h ? g.kolo - h : g.kolo;
  return out;
}

std::vector<ProgrammeMatch> ProgrammeMatches(const Game& g, const SeasonProgramme& programme) {
  std::vector<ProgrammeMatch> out(programme.rows.size());
  if (!UserSlotValid(g)) return out;
  const int rounds = std::min(LeagueRounds(g.aktliga), kMaxRounds);
  int round = 0;
  int friendly = 0;
  for (size_t w = 0; w < programme.rows.size(); ++w) {
    // The n-th friendly week plays the clubs' friendly slot n, once it has an opponent.
    if (programme.rows[w].code == kWeekFriendly) {
      // The counter still rises past kMaxFriendlies, so that friendly week and every later one
      // stay empty.
      if (++friendly > kMaxFriendlies) continue;
      const Tpratelsky& f = g.tymy[g.vastym].pratelske[friendly];
      if (!f.soupernazev.empty()) out[w] = {f.soupernazev.str(), f.domavenku.str()};
      continue;
    }
    // League weeks take the rounds in programme order. Once all league rounds are used, any
    // further league week stays empty. The round advances before the opponent check, so a week
    // whose opponent slot is invalid still uses up its round.
    if (programme.rows[w].code != kWeekLeague || round >= rounds) continue;
    ++round;
    const Tsouper& s = g.souperi[g.vastym][round];
    if (!ValidClub(g, s.souper)) continue;
    out[w] = {g.tymy[s.souper].nazev.str(), s.misto.str()};
  }
  return out;
}

}  // namespace dux
