// League fixture patterns (`data\los` N `.dux`): for every round the pairs of club slots, home
// first. The season set-up turns a pattern into the round-by-round fixtures and every club's
// programme.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

struct FixturePair {
  int home = 0;
  int away = 0;
  bool operator==(const FixturePair&) const = default;
};

struct FixturePattern {
  int clubs = 0;
  std::vector<std::vector<FixturePair>> rounds;  // rounds[r - 1] holds round r
};

// A balanced round robin: every pair meets `meetings` times, as often at home as away when
// `meetings` is even, and nobody plays twice in a round. Each half of an even number of meetings
// is itself a complete schedule, so a league that needs fewer meetings reads a prefix.
FixturePattern MakeRoundRobin(int clubs, int meetings);

// The file name of the pattern for n clubs: "los" + n + ".dux".
std::string FixturePatternFileName(int clubs);

void WriteFixturePattern(const std::filesystem::path& path, const FixturePattern& pattern);

// Reads `rounds` rounds of n / 2 matches. Throws FileError when the file is too short, names a
// slot outside 1..n, or lets a club play twice in one round, so a bad pattern is refused before
// it can index past the league's clubs.
FixturePattern ReadFixturePattern(const std::filesystem::path& path, int clubs, int rounds);

// The first season step of the set-up: reads the pattern for `aktliga` from the data folder and
// fills `rozlosovani` and every club's programme `souperi`.
void PrepareLeagueFixtures(Game& g);
void ApplyFixturePattern(Game& g, const FixturePattern& pattern);

}  // namespace dux
