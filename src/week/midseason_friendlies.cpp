// The second half's friendlies: computer clubs find opponents for slots 6..10.
#include "week/midseason_friendlies.h"

#include <cstdlib>

#include "frontend/frontend.h"
#include "model/club_file.h"
#include "model/league_registry.h"
#include "week/notify.h"

namespace dux {
namespace {

constexpr int kFirstSecondHalfSlot = 6;
// Draws of an opponent before a slot is given up for this half: the data may admit none.
constexpr int kOpponentDraws = 1000;

int AverageSkill(const Ttym& club) {
  int sum = 0;
  for (int s = 1; s <= kStarters; ++s) sum += club.hraci[s].schopnost1 + club.hraci[s].schopnost2;
  return sum / 22;
}

bool AlreadyOpponent(const Ttym& club, const Text<8>& kod) {
  for (int slot = kFirstSecondHalfSlot; slot <= kMaxFriendlies; ++slot) {
    if (club.pratelske[slot].souperkod == kod) return true;
  }
  return false;
}

struct Opponent {
  Text<8> kod;
  Text<40> nazev;
  Text<10> liga;
  Text<3> zeme;
  int slot_in_league = 0;  // the opponent's slot in `tymy` when it plays in the user's league
};

// One draw of an opponent for club c's friendly slot; false when the drawn club does not fit.
bool DrawOpponent(Game& g, int c, int slot, Opponent& out) {
  if (g.pocetlig < 1) return false;
  const int l = g.random(g.pocetlig) + 1;
  const Tligainfo& league = g.ligy[l];
  if (league.pocettymu < 1 || std::abs(league.uroven - g.aktliga.uroven) > 1) return false;
  const Tligaklub& entry = league.kluby[g.random(league.pocettymu) + 1];
  const Ttym& club = g.tymy[c];
  const bool own_league = league.klic == g.aktliga.klic;
  if (entry.kod.empty() || entry.kod == club.kod || entry.kod == g.tymy[g.vastym].kod) return false;
  if (AlreadyOpponent(club, entry.kod)) return false;
  out = Opponent{entry.kod, entry.nazev, league.klic, g.aktliga.zeme, 0};
  if (own_league) {
    out.slot_in_league = FindTeam(g, entry.kod);
    return out.slot_in_league != 0 && g.tymy[out.slot_in_league].pratelske[slot].souperkod.empty();
  }
  // A club of another league is looked at in its club file.
  Ttym& loaded = g.tymy[0];
  const bool found =
      LoadClub(g.paths.output(std::string(league.klic.raw()) + "tymy.dux"), entry.kod, loaded);
  const bool strong_enough = league.uroven != 1 || AverageSkill(loaded) >= AverageSkill(club) - 5;
  out.zeme = loaded.zeme;
  loaded = g.BlankClub;
  return found && strong_enough;
}

void Arrange(Game& g, int c, int slot, const Opponent& o) {
  Tpratelsky& f = g.tymy[c].pratelske[slot];
  f.souperkod = o.kod;
  f.soupernazev = o.nazev;
  f.souperliga = o.liga;
  f.souperzeme = o.zeme;
  const bool home = g.random(2) == 0;
  f.domavenku = home ? "Doma" : "Venku";
  if (o.slot_in_league == 0) return;
  const Ttym& club = g.tymy[c];
  Tpratelsky& mirror = g.tymy[o.slot_in_league].pratelske[slot];
  mirror.souperkod = club.kod;
  mirror.soupernazev = club.nazev;
  mirror.souperliga = g.aktliga.klic;
  mirror.souperzeme = g.aktliga.zeme;
  mirror.domavenku = home ? "Venku" : "Doma";
}

}  // namespace

void ArrangeSecondHalfFriendlies(Game& g) {
  const int n = g.aktliga.pocettymu;
  g.random.Reseed();
  g.frontend->ShowWait();
  // One computer club surely looks for opponents; never the user's.
  const bool user_in_league = g.vastym >= 1 && g.vastym <= n;
  int c0 = g.random(user_in_league ? n - 1 : n) + 1;
  if (user_in_league && c0 >= g.vastym) ++c0;
  for (int c = 1; c <= n; ++c) {
    if (c == g.vastym) continue;
    for (int slot = kFirstSecondHalfSlot; slot <= kMaxFriendlies; ++slot) {
      Tpratelsky& f = g.tymy[c].pratelske[slot];
      f.cekajici = true;
      if (!f.souperkod.empty() || !(c == c0 || g.random(2) == 1)) continue;
      Opponent o;
      for (int draw = 0; draw < kOpponentDraws; ++draw) {
        if (DrawOpponent(g, c, slot, o)) {
          Arrange(g, c, slot, o);
          break;
        }
      }
    }
  }
  if (g.vastym >= 1) {
    for (int slot = kFirstSecondHalfSlot; slot <= kMaxFriendlies; ++slot)
      g.tymy[g.vastym].pratelske[slot].cekajici = true;
    if (!g.automat) {
      Notify(g, "Přátelská utkání",
             "Nyní si můžete zvolit soupeře pro dalších pět přátelských zápasů.");
    }
  }
  g.frontend->CloseWait();
}

}  // namespace dux
