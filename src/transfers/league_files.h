// The clubs of other leagues as the market sees them on one transfer day: read once from their
// files, shared with every other reader, and copied only where a deal changes a club.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/club_file.h"
#include "model/game.h"
#include "transfers/market_common.h"

namespace dux {

// A league's clubs as its file holds them: shared with every other reader of the file until the
// market changes one, which from then on is the market's own copy.
class ClubList {
 public:
  explicit ClubList(std::vector<SharedClub> clubs) : clubs_(std::move(clubs)) {}
  size_t size() const { return clubs_.size(); }
  bool empty() const { return clubs_.empty(); }
  const Ttym& operator[](size_t i) const { return *clubs_[i]; }
  Ttym& Edit(size_t i) {
    edited_.resize(clubs_.size());
    if (!edited_[i]) {
      edited_[i] = std::make_shared<Ttym>(*clubs_[i]);
      clubs_[i] = edited_[i];
    }
    return *edited_[i];
  }

 private:
  std::vector<SharedClub> clubs_;
  std::vector<std::shared_ptr<Ttym>> edited_;
};

// Clubs of other leagues as their files hold them, read once per transfer day and kept in step
// with every change the market writes back.
class LeagueFiles {
 public:
  explicit LeagueFiles(const Game& g) : g_(g) {}
  ClubList& Clubs(int l) {
    auto it = clubs_.find(l);
    if (it == clubs_.end()) it = clubs_.emplace(l, ClubList(ReadSharedLeagueClubs(g_, l))).first;
    return it->second;
  }
  void Forget() { clubs_.clear(); }

 private:
  const Game& g_;
  std::map<int, ClubList> clubs_;
};

}  // namespace dux
