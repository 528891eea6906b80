// Squad compaction and lookups.
#include "model/squad.h"

#include <array>
#include <utility>

namespace dux {

int PlayerCount(const Ttym& club) {
  int count = 0;
  while (count < kMaxSquad && club.hraci[count + 1].occupied()) ++count;
  return count;
}

int FindPlayer(const Ttym& club, const Text<60>& jmeno) {
  if (jmeno.empty()) return 0;
  for (int s = 1; s <= kMaxSquad; ++s) {
    if (club.hraci[s].jmeno == jmeno) return s;
  }
  return 0;
}

namespace {

std::array<int8_t*, 3> Takers(Ttym& club) {
  return {&club.kopacrohu, &club.kopacvolnych, &club.kopacpenalt};
}

}  // namespace

void SwapPlayers(Ttym& club, int a, int b) {
  std::swap(club.hraci[a], club.hraci[b]);
  for (int8_t* taker : Takers(club)) {
    if (*taker == a) {
      *taker = static_cast<int8_t>(b);
    } else if (*taker == b) {
      *taker = static_cast<int8_t>(a);
    }
  }
}

void CloseSquadGap(Ttym& club, int s) {
  // With a full squad no slot is empty: the last slot then counts as the one before the gap.
  int e = kMaxSquad + 1;
  for (int i = 1; i <= kMaxSquad; ++i) {
    if (i != s && !club.hraci[i].occupied()) {
      e = i;
      break;
    }
  }
  const int last = e - 1;
  if (last > s) club.hraci[s] = club.hraci[last];
  if (last >= s) club.hraci[last] = Thrac{};
}

namespace {

// First slot in from..to holding a player of this position, 0 when none.
int FirstOfPosition(const Ttym& club, const Text<1>& post, int from, int to) {
  for (int i = from; i <= to; ++i) {
    if (club.hraci[i].occupied() && club.hraci[i].post == post) return i;
  }
  return 0;
}

}  // namespace

void RemovePlayer(Ttym& club, int s) {
  if (s < 1 || s > kMaxSquad) return;
  // The players who move up keep their set pieces; found again by name once everyone has moved.
  std::array<Text<60>, 3> takers;
  for (size_t k = 0; k < takers.size(); ++k) {
    const int slot = *Takers(club)[k];
    if (slot >= 1 && slot <= kMaxSquad && slot != s) takers[k] = club.hraci[slot].jmeno;
  }
  const Text<1> post = club.hraci[s].post;
  club.hraci[s] = Thrac{};
  int hole = s;
  if (hole <= kLastSubstitute) {
    const int first_search = hole <= kStarters ? kStarters + 1 : kLastSubstitute + 1;
    if (int from = FirstOfPosition(club, post, first_search, kMaxSquad)) {
      club.hraci[hole] = club.hraci[from];
      club.hraci[from] = Thrac{};
      hole = from;
      if (hole <= kLastSubstitute) {
        if (int reserve = FirstOfPosition(club, post, kLastSubstitute + 1, kMaxSquad)) {
          club.hraci[hole] = club.hraci[reserve];
          club.hraci[reserve] = Thrac{};
          hole = reserve;
        }
      }
    }
  }
  CloseSquadGap(club, hole);
  for (size_t k = 0; k < takers.size(); ++k)
    *Takers(club)[k] = static_cast<int8_t>(FindPlayer(club, takers[k]));
}

int AverageStrength(const Ttym& club) {
  int sum = 0;
  int count = 0;
  for (int i = 1; i <= kStarters; ++i) {
    const Thrac& p = club.hraci[i];
    if (!p.occupied()) continue;
    sum += p.schopnost1 + p.schopnost2;
    count += 2;
  }
  return count == 0 ? 0 : (sum + count / 2) / count;
}

}  // namespace dux
