// The line-up screen's rules.
#include "services/lineup_rules.h"

#include <algorithm>

#include "model/lineup_mode.h"
#include "model/squad.h"

namespace dux {

// Only the own-club and match modes write the screen's squad back to the club; any other mode is
// view only.
bool LineupEditable(const std::string& mode) {
  return mode == kLineupOwnClub || mode == kLineupMatch;
}

bool CanSwapSlots(const Ttym& club, const std::string& mode, int a, int b) {
  const int count = PlayerCount(club);
  // Slots count from 1 up to the player count; a slot swapped with itself or out of range is
  // refused.
  if (a == b || a < 1 || b < 1 || a > count || b > count) return false;
  if (mode == kLineupOwnClub) return true;
  if (mode == kLineupMatch) {
    // During a match only a player on the pitch and one on the bench change places.
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    // With slots 1..16 as eleven and bench, starter 3 with substitute 14 passes; 3 with 9, or 14
    // with 20, is refused.
    return lo <= kStarters && hi > kStarters && hi <= kLastSubstitute;
  }
  return false;
}

bool SwapSquadSlots(Ttym& club, const std::string& mode, int a, int b) {
  if (!CanSwapSlots(club, mode, a, b)) return false;
  SwapPlayers(club, a, b);
  return true;
}

std::string FormationText(const Ttym& club) {
  int o = 0, z = 0, u = 0;
  for (int i = 1; i <= kStarters; ++i) {
    const Thrac& p = club.hraci[i];
    if (!p.occupied()) continue;
    // Players of any other position, such as the goalkeeper, are counted in no line.
    if (p.post == "O") ++o;
    if (p.post == "Z") ++z;
    if (p.post == "U") ++u;
  }
  return std::to_string(o) + "-" + std::to_string(z) + "-" + std::to_string(u);
}

std::string PlayerStatusText(const Thrac& p) {
  if (!p.occupied()) return {};
  // Only the first matching status is shown, so a loan hides an injury or suspension.
  if (IsOnLoan(p)) return "Hostování";
  if (IsTrialEnded(p)) return "Konec zkoušky";
  if (p.zraneni > 0) return "Zraněn (" + std::to_string(p.zraneni) + ")";
  if (p.nehraje > 0) return "Trest (" + std::to_string(p.nehraje) + ")";
  if (IsOnTrial(p)) return "Zkouška (" + std::to_string(p.cena) + " t.)";  // weeks left
  return {};
}

bool ReleaseEndedTrialist(Ttym& club, int slot) {
  if (slot < 1 || slot > PlayerCount(club) || !IsTrialEnded(club.hraci[slot])) return false;
  RemovePlayer(club, slot);
  return true;
}

void HandOverToLineupScreen(Game& g, Ttym& club, const std::string& mode, std::string_view league,
                            const std::function<void()>& show) {
  g.sestavatym = club;
  g.sestavaklic = mode;
  g.sestavaliga = league;
  show();
  // The club takes the screen's changes only in an editable mode; afterwards the staging club is
  // blanked and the mode cleared.
  if (LineupEditable(mode)) club = g.sestavatym;
  g.sestavatym = g.BlankClub;
  g.sestavaklic.clear();
}

void HandOverToDealsScreen(Game& g, int slot, const std::function<void()>& show) {
  if (slot < 1 || slot > g.aktliga.pocettymu) return;
  // Edits from an editable line-up screen are saved before the deals screen runs, and the staging
  // copy is refreshed from the club afterwards.
  if (LineupEditable(g.sestavaklic.str())) g.tymy[slot] = g.sestavatym;
  show();
  g.sestavatym = g.tymy[slot];
}

}  // namespace dux
