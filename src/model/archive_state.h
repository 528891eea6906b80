// What a career keeps to look back with: the branch that names its season snapshots, and the
// last matches of the user's club kept to be played again exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dux {

// The user's (and the watched) matches kept to be replayed: a season holds about sixty of the
// user's matches, so the last forty cover the recent weeks at a few kilobytes each.
inline constexpr int kReplayMatches = 40;

struct ArchiveState {
  // The career branch: the folder of its season snapshots. A career played again from a
  // snapshot gets a new one, so the original's snapshots stay. 0 until the first snapshot.
  uint64_t vetev = 0;
  // The replay records (model/match_replay_record.h) of the last matches, oldest first.
  std::vector<std::string> zapasy;
};

}  // namespace dux
