// The scratch game of the odds: set up once from the career, then each match loads only what
// the engine reads of the two clubs and plays it as PlayMatch plays an unwatched match.
#include "odds/match_replay.h"

#include "engine/match_day.h"
#include "engine/quick_match.h"
#include "model/week_code.h"

namespace dux {
namespace {

void CopyMatchPlayer(Thrac& to, const Thrac& from) {
  to.jmeno = from.jmeno;
  to.post = from.post;
  to.cena = from.cena;
  to.schopnost1 = from.schopnost1;
  to.schopnost2 = from.schopnost2;
  to.vek = from.vek;
  to.goly = from.goly;
  to.zlute = from.zlute;
  to.cervene = from.cervene;
  to.zluteliga = from.zluteliga;
  to.cervenaliga = from.cervenaliga;
  to.zlutepohar = from.zlutepohar;
  to.cervenapohar = from.cervenapohar;
  to.zluteevropa = from.zluteevropa;
  to.cervenaevropa = from.cervenaevropa;
  to.zraneni = from.zraneni;
  to.hral = from.hral;
  // The long text is copied only when it differs from empty: it is empty before nearly every
  // match, and copying its 256 bytes each time would cost more than the rest of the player.
  if (!from.stridani.empty() || !to.stridani.empty()) to.stridani = from.stridani;
  to.kondice = from.kondice;
  to.zlutakarta = from.zlutakarta;
  to.vyloucen = from.vyloucen;
  to.forma = from.forma;
}

}  // namespace

void LoadMatchSquad(Ttym& slot, const Ttym& club) {
  slot.kod = club.kod;
  slot.nazev = club.nazev;
  slot.kratkynazev = club.kratkynazev;
  slot.uroven = club.uroven;
  slot.zeme = club.zeme;
  slot.styl = club.styl;
  slot.utok = club.utok;
  slot.kopacrohu = club.kopacrohu;
  slot.kopacvolnych = club.kopacvolnych;
  slot.kopacpenalt = club.kopacpenalt;
  // The players who can take part (starters and substitutes); the rest of the squad matters
  // only to a club without player values, which the set-up values whole.
  const bool valued = club.hraci[1].cena != 0;
  const int last = valued ? kLastSubstitute : kMaxSquad;
  for (int i = 1; i <= last; ++i) CopyMatchPlayer(slot.hraci[i], club.hraci[i]);
  for (int i = last + 1; i <= kMaxSquad; ++i) {
    if (slot.hraci[i].occupied()) slot.hraci[i].jmeno.clear();
  }
}

MatchReplay::MatchReplay(const Game& g) : MatchReplay(g, WeekCode(g.tyden)) {}

MatchReplay::MatchReplay(const Game& g, char code) : g_(NewGame()) {
  Game& s = *g_;
  s.nastaveni = g.nastaveni;
  s.tyden = std::string(1, code);
  s.kolo = g.kolo;
  s.engine.kolosouteze = g.engine.kolosouteze;
  s.engine.prvninoha = g.engine.prvninoha;
  s.engine.brankarbonus = g.engine.brankarbonus;
  s.aktliga = g.aktliga;
  s.ligy = g.ligy;
  s.pocetlig = g.pocetlig;
  // The user's club keeps its own style and attacking share, as in the career.
  s.vastym = g.vastym;
  if (g.vastym >= 1 && g.vastym <= kMaxLeagueClubs) s.tymy[g.vastym].kod = g.tymy[g.vastym].kod;
  s.engine.rezim = kScoreOnly;
  s.engine.pauzy = false;
}

ReplayScore MatchReplay::Play(const Ttym& home, const Ttym& away) {
  Game& g = *g_;
  LoadMatchSquad(g.zapastymy[1], home);
  LoadMatchSquad(g.zapastymy[2], away);
  Tzapas& z = g.aktzapas;
  for (int t = 1; t <= 2; ++t) {
    z.strana[t].goly = 0;
    Tsestava& b = z.sestavy[t];
    b.strely = b.nabranu = b.vedle = b.zakroky = b.rohy = 0;
    b.primekopy = b.zlute = b.cervene = b.drzeni = b.fauly = 0;
  }
  SetMatchStart(g);
  g.engine.rezim = score_only_ ? kScoreOnly : 2;
  QuickMatch(g);
  return {z.strana[1].goly, z.strana[2].goly};
}

}  // namespace dux
