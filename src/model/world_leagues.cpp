// The tables and scorers of a living world's other leagues.
#include "model/world_leagues.h"

namespace dux {
namespace {

bool InRange(int l) {
  return l >= 1 && l <= kMaxLeagues;
}

}  // namespace

Tradeksveta* WorldTableLine(WorldLeagues& w, int l, const Text<8>& kod) {
  if (!InRange(l) || kod.empty()) return nullptr;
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
  for (const Tradeksveta& line : w.ligy[l].tabulka) {
    if (line.kod == kod) return &line;
  }
  return nullptr;
}

void AddWorldGoal(WorldLeagues& w, int l, const Text<60>& jmeno, const Text<8>& klub) {
  if (!InRange(l) || jmeno.empty()) return;
  Tligasveta& league = w.ligy[l];
  for (int i = 1; i <= league.pocetstrelcu; ++i) {
    Tstrelecsveta& s = league.strelci[i];
    if (s.jmeno == jmeno && s.klub == klub) {
      ++s.goly;
      return;
    }
  }
  if (league.pocetstrelcu >= kWorldScorers) return;
  Tstrelecsveta& s = league.strelci[++league.pocetstrelcu];
  s.jmeno = jmeno;
  s.klub = klub;
  s.goly = 1;
}

}  // namespace dux
