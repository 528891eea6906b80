// The second half's friendlies: computer clubs find opponents for slots 6..10.
#include "competitions/midseason_friendlies.h"

#include <cstdlib>

#include "frontend/frontend.h"
#include "frontend/screens.h"
#include "model/club_file.h"
#include "model/league_registry.h"
#include "services/notify.h"

namespace dux {
namespace {

// Slots 6..10 make up the second half of the season's friendly dates.
constexpr int kFirstSecondHalfSlot = 6;
// Draws of an opponent before a slot is given up for this half: the data may admit none.
constexpr int kOpponentDraws = 1000;

// The average of the eleven starters' two skill values, truncated: a sum of 700 gives 31.
int AverageSkill(const Ttym& club) {
  int sum = 0;
  for (int s = 1; s <= kStarters; ++s) sum += club.hraci[s].schopnost1 + club.hraci[s].schopnost2;
  return sum / 22;
}

// This keeps a club from meeting the same opponent twice within one half's slots.
bool AlreadyOpponent(const Ttym& club, const Text<8>& kod, int first, int last) {
  for (int slot = first; slot <= last; ++slot) {
    if (club.pratelske[slot].souperkod == kod) return true;
  }
  return false;
}

// The drawn club's details, ready to be copied into the friendly record by Arrange.
struct Opponent {
  Text<8> kod;
  Text<40> nazev;
  Text<10> liga;
  Text<3> zeme;
  int slot_in_league = 0;  // the opponent's slot in `tymy` when it plays in the user's league
};

// One draw of an opponent for club c's friendly slot among `first`..`last`; false when the drawn
// club does not fit.
bool DrawOpponent(Game& g, int c, int slot, int first, int last, FriendlyStrength rule,
                  Opponent& out) {
  if (g.pocetlig < 1) return false;
  const int l = g.random(g.pocetlig) + 1;
  const Tligainfo& league = g.ligy[l];
  // Only a league at most one level away from the user's league can supply an opponent.
  if (league.pocettymu < 1 || std::abs(league.uroven - g.aktliga.uroven) > 1) return false;
  const Tligaklub& entry = league.kluby[g.random(league.pocettymu) + 1];
  const Ttym& club = g.tymy[c];
  const bool own_league = league.klic == g.aktliga.klic;
  // The user's club is never drawn, because the user books its own friendlies.
  if (entry.kod.empty() || entry.kod == club.kod || entry.kod == g.tymy[g.vastym].kod) return false;
  if (AlreadyOpponent(club, entry.kod, first, last)) return false;
  // A club from outside the league is refused when the user's league also holds it, or when a club
  // of the league already plays it on this slot.
  if (!own_league && (FindTeam(g, entry.kod) != 0 || BookedOnDate(g, entry.kod, slot)))
    return false;
  out = Opponent{entry.kod, entry.nazev, league.klic, g.aktliga.zeme, 0};
  if (own_league) {
    out.slot_in_league = FindTeam(g, entry.kod);
    // An opponent from the user's own league also needs its same slot free, because Arrange writes
    // the mirror date there.
    return out.slot_in_league != 0 && g.tymy[out.slot_in_league].pratelske[slot].souperkod.empty();
  }
  // A club of another league is looked at in its club file.
  const SharedClub loaded = FindSharedClub(LeagueClubFile(g, l), entry.kod);
  if (loaded == nullptr) return false;
  const int candidate = AverageSkill(*loaded);
  const int own = AverageSkill(club);
  out.zeme = loaded->zeme;
  // Strength counts only for a top-level opponent. With an own average of 35, kNotMuchWeaker asks
  // for a candidate of at least 30, and the other rule for one of at most 40.
  return league.uroven != 1 ||
         (rule == FriendlyStrength::kNotMuchWeaker ? candidate >= own - 5 : own >= candidate - 5);
}

void Arrange(Game& g, int c, int slot, const Opponent& o) {
  Tpratelsky& f = g.tymy[c].pratelske[slot];
  f.souperkod = o.kod;
  f.soupernazev = o.nazev;
  f.souperliga = o.liga;
  f.souperzeme = o.zeme;
  // The venue is a coin toss, and the mirror gets the opposite one. Its waiting flag comes from
  // DrawComputerFriendlies, which sets it on every slot of the range for every computer club.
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

// Only the clubs of the user's league are scanned, so a booking made elsewhere is not seen.
bool BookedOnDate(const Game& g, const Text<8>& kod, int date) {
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    if (g.tymy[c].pratelske[date].souperkod == kod) return true;
  }
  return false;
}

void DrawComputerFriendlies(Game& g, int first, int last, FriendlyStrength rule) {
  const int n = g.aktliga.pocettymu;
  // One computer club surely looks for opponents; never the user's.
  const bool user_in_league = g.vastym >= 1 && g.vastym <= n;
  if (n < (user_in_league ? 2 : 1)) return;
  // c0 is drawn among the computer clubs only: with 16 clubs and the user in slot 5, a draw in
  // 1..15 is moved up by one from 5, giving 1..4 or 6..16.
  int c0 = g.random(user_in_league ? n - 1 : n) + 1;
  if (user_in_league && c0 >= g.vastym) ++c0;
  for (int c = 1; c <= n; ++c) {
    if (c == g.vastym) continue;
    for (int slot = first; slot <= last; ++slot) {
      Tpratelsky& f = g.tymy[c].pratelske[slot];
      f.cekajici = true;
      // Every slot in the range is marked waiting, even one left free. A slot that is already
      // booked, for example as an earlier club's mirror, is kept; c0 searches every free slot, and
      // each other club searches each free slot on a coin toss.
      if (!f.souperkod.empty() || !(c == c0 || g.random(2) == 1)) continue;
      Opponent o;
      for (int draw = 0; draw < kOpponentDraws; ++draw) {
        if (DrawOpponent(g, c, slot, first, last, rule, o)) {
          Arrange(g, c, slot, o);
          break;
        }
      }
    }
  }
}

void ArrangeSecondHalfFriendlies(Game& g) {
  g.random.Reseed();
  g.frontend->ShowWait();
  DrawComputerFriendlies(g, kFirstSecondHalfSlot, kMaxFriendlies, FriendlyStrength::kNotMuchWeaker);
  // The user's slots 6..10 open here even when its half is empty; the message is skipped when the
  // automatic manager runs.
  if (g.vastym >= 1) {
    for (int slot = kFirstSecondHalfSlot; slot <= kMaxFriendlies; ++slot)
      g.tymy[g.vastym].pratelske[slot].cekajici = true;
    if (!g.automat) {
      Notify(g, "Přátelská utkání",
             "Nyní si můžete zvolit soupeře pro dalších pět přátelských zápasů.");
    }
    if (Screens* screens = g.frontend->screens()) screens->OfferFriendlies(g);
  }
  g.frontend->CloseWait();
}

}  // namespace dux
