// The two clubs of the match being played (1 home, 2 away).
#pragma once

#include <array>

#include "model/arr.h"
#include "model/records.h"

namespace dux {

// A side either holds a club of its own (a copy, as a cup tie with a club of another league fills
// it) or stands for a club kept elsewhere (Bind): a league match plays on the league's own
// records, where copying a club in and out of the match would move 95 KB records six times.
class MatchSides {
 public:
  MatchSides() noexcept = default;
  MatchSides(const MatchSides&) = delete;
  MatchSides& operator=(const MatchSides&) = delete;
  // A game moved into place (a load) takes the other's own clubs, bound to nothing: the sides
  // of a match are bound only while it is played.
  MatchSides(MatchSides&& other) noexcept : own_(other.own_) {}

  Ttym& operator[](int t) { return *side_[static_cast<size_t>(t)]; }
  const Ttym& operator[](int t) const { return *side_[static_cast<size_t>(t)]; }

  // Side t plays on `club` itself until Clear: whatever the match changes, changes the club.
  void Bind(int t, Ttym& club) { side_[static_cast<size_t>(t)] = &club; }
  bool Bound(int t) const { return side_[static_cast<size_t>(t)] != &own_[t]; }
  // Both sides hold blank clubs of their own again; a bound club is left as the match left it.
  void Clear() {
    for (int t = 1; t <= 2; ++t) {
      if (!Bound(t)) own_[t] = Blank();
      side_[static_cast<size_t>(t)] = &own_[t];
    }
  }

 private:
  // Assigned from, since a temporary would clear a record and copy it again.
  static const Ttym& Blank() {
    static const Ttym blank{};
    return blank;
  }

  Arr<Ttym, 0, 2> own_;
  std::array<Ttym*, 3> side_ = {&own_[0], &own_[1], &own_[2]};
};

}  // namespace dux
