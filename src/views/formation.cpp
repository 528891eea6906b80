// The formation view's picture.
#include "views/formation.h"

#include <array>

#include "engine/names.h"

namespace dux {
namespace {

// These are pixel positions. The goalkeeper sits at the bottom and the forwards' row at the top,
// where y is smallest.
constexpr int kGoalkeeperX = 318;
constexpr int kGoalkeeperY = 403;
constexpr int kForwardsY = 50;
constexpr int kMidfieldY = 171;
constexpr int kDefendersY = 292;

// A player stands on the pitch when his slot is occupied and he is neither sent off nor injured.
bool OnPitch(const Thrac& p) {
  return p.occupied() && p.vyloucen == 0 && p.zraneni < 1;
}

// The x of the k-th of n players in a row (k from 0). A row of more than five has no place in
// the game's table: it is spread evenly across the pitch.
int RowX(int k, int n) {
  static const std::array<std::vector<int>, 6> kTable = {{
      {},
      {318},
      {243, 393},
      {190, 318, 446},
      {93, 243, 393, 543},
      {62, 190, 318, 446, 574},
  }};
  if (n <= 5) return kTable[static_cast<size_t>(n)][static_cast<size_t>(k)];
  // For example, with six players the first stands at kPitchWidth / 12 and the last at 11 *
  // kPitchWidth / 12.
  return (2 * k + 1) * kPitchWidth / (2 * n);
}

}  // namespace

// Slot 1 is placed alone as the goalkeeper. Slots 2..11 are grouped by post: "O" defenders, "Z"
// midfielders, and any other post except "B" forwards. A "B" outside slot 1 is left off. Within a
// row, slots run left to right in slot order.
std::vector<FormationSpot> FormationSpots(const Ttym& team) {
  std::vector<FormationSpot> spots;
  const auto spot = [&](int slot, int x, int y) {
    spots.push_back({slot, x, y, ShortName(team.hraci[slot].jmeno), 0});
  };
  if (OnPitch(team.hraci[1])) spot(1, kGoalkeeperX, kGoalkeeperY);
  std::vector<int> defenders, midfielders, forwards;
  for (int s = 2; s <= 11; ++s) {
    const Thrac& p = team.hraci[s];
    if (!OnPitch(p) || p.post == "B") continue;
    if (p.post == "O") {
      defenders.push_back(s);
    } else if (p.post == "Z") {
      midfielders.push_back(s);
    } else {
      forwards.push_back(s);
    }
  }
  const auto row = [&](const std::vector<int>& slots, int y) {
    const int n = static_cast<int>(slots.size());
    for (int k = 0; k < n; ++k) spot(slots[static_cast<size_t>(k)], RowX(k, n), y);
  };
  row(forwards, kForwardsY);
  row(midfielders, kMidfieldY);
  row(defenders, kDefendersY);
  return spots;
}

// The sixteen stars' names and posts go into slots 1..16 of a blank club. FormationSpots places
// only slots 1..11.
Ttym AllStarsTeam(const Game& g) {
  Ttym team = g.BlankClub;
  for (int i = 1; i <= 16; ++i) {
    const Thvezda& star = g.week.hvezdy[i];
    Thrac& p = team.hraci[i];
    p.jmeno = star.jmeno;
    p.post = star.post;
  }
  return team;
}

std::vector<FormationSpot> AllStarsSpots(const Game& g) {
  std::vector<FormationSpot> spots = FormationSpots(AllStarsTeam(g));
  // Each spot keeps its slot, so its club is the star's at that same slot.
  for (FormationSpot& s : spots) s.club = g.week.hvezdy[s.slot].klub;
  return spots;
}

}  // namespace dux
