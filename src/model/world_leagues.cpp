// The tables and scorers of a living world's other leagues.
#include "model/world_leagues.h"

#include <utility>

namespace dux {
namespace {

// Registry leagues are numbered 1..kMaxLeagues, as `ligy` is indexed. Every function here that
// reads `w.ligy[l]` checks this first.
bool InRange(int l) {
  return l >= 1 && l <= kMaxLeagues;
}

}  // namespace

Tradeksveta* WorldTableLine(WorldLeagues& w, int l, const Text<8>& kod) {
  if (!InRange(l) || kod.empty()) return nullptr;
  // The table fills from the front, so the first empty line ends the used ones. A club met before
  // it gets its own line; otherwise the club claims that empty line. When every line is held by
  // other clubs, the loop ends and null comes back.
  for (Tradeksveta& line : w.ligy[l].tabulka) {
    if (line.kod == kod) return &line;
    if (line.kod.empty()) {
      line.kod = kod;
      return &line;
    }
  }
  return nullptr;
}

const Tradeksveta* FindWorldTableLine(const WorldLeagues& w, int l, const Text<8>& kod) {
  if (!InRange(l) || kod.empty()) return nullptr;
  // Unlike WorldTableLine, this never claims an empty line, so looking up a club that has not
  // played leaves the table unchanged.
  for (const Tradeksveta& line : w.ligy[l].tabulka) {
    if (line.kod == kod) return &line;
  }
  return nullptr;
}

void AddWorldGoal(WorldLeagues& w, int l, const Text<60>& jmeno, const Text<8>& klub) {
  if (!InRange(l) || jmeno.empty()) return;
  Tligasveta& league = w.ligy[l];
  // A scorer is matched by name and club together, so the same name at two clubs makes two
  // entries.
  for (int i = 1; i <= league.pocetstrelcu; ++i) {
    Tstrelecsveta& s = league.strelci[i];
    if (s.jmeno == jmeno && s.klub == klub) {
      ++s.goly;
      return;
    }
  }
  // With the list full, a new scorer's goal is dropped here.
  if (league.pocetstrelcu >= kWorldScorers) return;
  Tstrelecsveta& s = league.strelci[++league.pocetstrelcu];
  s.jmeno = jmeno;
  s.klub = klub;
  s.goly = 1;
}

const Tpokladna* FindPurse(const WorldLeagues& w, const Text<8>& kod) {
  if (kod.empty()) return nullptr;
  // The loop is bounded by the array's size as well as by the count, so a count larger than
  // kWorldPurses cannot run past `pokladny`.
  for (int i = 1; i <= w.pocetpokladen && i <= kWorldPurses; ++i) {
    if (w.pokladny[i].kod == kod) return &w.pokladny[i];
  }
  return nullptr;
}

Tpokladna* FindPurse(WorldLeagues& w, const Text<8>& kod) {
  return const_cast<Tpokladna*>(FindPurse(std::as_const(w), kod));
}

Tpokladna* OpenPurse(WorldLeagues& w, const Text<8>& kod, int32_t opening) {
  if (Tpokladna* purse = FindPurse(w, kod)) return purse;
  // An open purse comes back from the lookup above with `opening` ignored. A new slot is reset
  // before use so nothing earlier stored there survives.
  if (kod.empty() || w.pocetpokladen < 0 || w.pocetpokladen >= kWorldPurses) return nullptr;
  Tpokladna& purse = w.pokladny[++w.pocetpokladen];
  purse = Tpokladna{};
  purse.kod = kod;
  purse.penize = opening;
  return &purse;
}

}  // namespace dux
