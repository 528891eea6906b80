// The other leagues' rounds under the setting "Živý svět".
#include "week/world_round.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/match_day.h"
#include "model/club_file.h"
#include "model/fixture_pattern.h"
#include "model/league_definition_file.h"
#include "services/lineup.h"

namespace dux {
namespace {

void Book(Tradeksveta* line, int scored, int conceded) {
  if (line == nullptr) return;
  if (scored > conceded) {
    line->body = static_cast<int16_t>(line->body + 3);
    ++line->vyhry;
  } else if (scored == conceded) {
    ++line->body;
    ++line->remizy;
  } else {
    ++line->prohry;
  }
  line->golydane = static_cast<int16_t>(line->golydane + scored);
  line->golydostane = static_cast<int16_t>(line->golydostane + conceded);
}

// Puts a club of a file into a match slot. A file holds no offers and no friendlies, and a match
// touches neither, so a slot cleared before the round keeps them blank and only the club's own
// fields and its squad, two thirds of the record, are copied.
void CopyIntoSlot(Ttym& slot, const Ttym& club) {
  static_assert(std::is_trivially_copyable_v<Ttym> && std::is_standard_layout_v<Ttym>);
  static_assert(offsetof(Ttym, nakupy) < offsetof(Ttym, hraci));
  std::memcpy(static_cast<void*>(&slot), &club, offsetof(Ttym, nakupy));
  slot.hraci = club.hraci;
}

// A quick match of two computer clubs of registry league l into its table and scorers. Their
// club file keeps no condition, cards or injuries, so every match starts from fresh squads. The
// match slots are cleared once after the round (PlayWorldRound), as each match fills them whole.
void PlayWorldMatch(Game& g, int l, const Ttym& home, const Ttym& away) {
  g.aktzapas = g.prazdnyzapas;
  CopyIntoSlot(g.zapastymy[1], home);
  CopyIntoSlot(g.zapastymy[2], away);
  PrepareComputerTeams(g);
  SetMatchStart(g);
  g.engine.rezim = 2;
  g.engine.pauzy = false;
  QuickMatch(g);
  g.engine.rezim = 0;
  const Tzapas& z = g.aktzapas;
  for (int t = 1; t <= 2; ++t) {
    Book(WorldTableLine(g.svet, l, g.zapastymy[t].kod), z.strana[t].goly, z.strana[3 - t].goly);
    // The match keeps the scorers of its first ten goals, as every match record does.
    for (int k = 1; k <= std::min<int>(z.strana[t].goly, 10); ++k)
      AddWorldGoal(g.svet, l, z.strana[t].strelci[k], g.zapastymy[t].kod);
  }
}

void PlayLeagueRounds(Game& g, int l, int played) {
  const Tligainfo& league = g.ligy[l];
  const Tliga definition =
      ReadLeagueDefinitionFile(g.paths.output(LeagueDefinitionFileName(league.klic)));
  const std::vector<SharedClub> clubs = ReadSharedClubs(LeagueClubFile(g, l));
  const int n = static_cast<int>(clubs.size());
  // A table holds the clubs a league of the user's can hold.
  if (n > kMaxLeagueClubs) return;
  const FixturePattern pattern = MakeRoundRobin(n, std::max<int>(definition.opakovani, 1));
  const RoundSpan span =
      WorldRoundsIn(static_cast<int>(pattern.rounds.size()), LeagueRounds(g.aktliga), played);
  // The file's order never changes within a league, so each season turns the pattern round by
  // a step of its own: the clubs meet in another order and at other venues every season.
  const int shift = n == 0 ? 0 : (g.kariera.sezona * 3 + l) % n;
  const auto club = [&](int slot) -> const Ttym& {
    return *clubs[static_cast<size_t>((slot - 1 + shift) % n)];
  };
  for (int r = span.first; r <= span.last; ++r) {
    for (const FixturePair& match : pattern.rounds[static_cast<size_t>(r) - 1])
      PlayWorldMatch(g, l, club(match.home), club(match.away));
  }
}

}  // namespace

RoundSpan WorldRoundsIn(int rounds, int user_rounds, int played) {
  if (rounds < 1 || user_rounds < 1 || played < 1 || played > user_rounds) return {};
  return {(played - 1) * rounds / user_rounds + 1, played * rounds / user_rounds};
}

void PlayWorldRound(Game& g, int played) {
  g.zapastymy.Clear();
  for (int l = 1; l <= g.pocetlig; ++l) {
    if (g.ligy[l].klic != g.aktliga.klic) PlayLeagueRounds(g, l, played);
  }
  g.aktzapas = g.prazdnyzapas;
  g.zapastymy.Clear();
}

}  // namespace dux
