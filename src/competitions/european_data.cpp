// Reading and checking the European competitions' data files.
#include "competitions/european_data.h"

#include <algorithm>

#include "model/file_error.h"
#include "model/season_data_files.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

// Turns a failed cross-check into a FileError naming the file and the rule broken, so the set-up
// stops before any state changes.
void Require(bool ok, const std::filesystem::path& path, const std::string& what) {
  if (!ok) throw FileError(path, what);
}

// Reads one round's club count and makes the reader fail on a missing value, an odd count, or a
// count below 2 or above max (twice the competition's matches per round). For example, with max 64
// it accepts 2, 4 .. 64 and refuses 33.
int8_t ReadRoundCount(ValueReader& in, int max) {
  const int n = in.ReadNumber();
  if (in.eof()) in.Fail("a number of clubs per round");
  if (n < 2 || n > max || n % 2 != 0) {
    in.Fail("an even number of clubs per round, 2.." + std::to_string(max) + ", not " +
            std::to_string(n));
  }
  return static_cast<int8_t>(n);
}

}  // namespace

EuropeanRounds ReadEuropeanRounds(const Game& g) {
  const auto path = g.paths.data(kEuropeanRoundsFile);
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  in.ReadNumber();
  EuropeanRounds r;
  // Every Champions League round is read first, then every UEFA cup round, in file order; a bad
  // value throws from inside the reader.
  for (auto& n : r.lm) n = ReadRoundCount(in, 2 * kChampionsLeagueMatches);
  for (auto& n : r.pu) n = ReadRoundCount(in, 2 * kUefaCupMatches);
  // Rounds 1, 3, 5, 13, 15 and 17 are first legs, and their second legs are k + 1.
  for (int k : {1, 3, 5, 13, 15, 17}) {
    Require(r.lm[k] == r.lm[k + 1], path, "both legs of a round hold the same clubs");
  }
  for (int k = kFirstGroupRound; k <= kLastGroupRound; ++k)
    Require(r.lm[k] == kGroups * kGroupClubs, path, "the groups hold 32 clubs");
  for (int k = 1; k < kUefaCupRounds; k += 2) {
    Require(r.pu[k] == r.pu[k + 1], path, "both legs of a round hold the same clubs");
  }
  Require(r.lm[13] == 2 * kGroups, path, "the group winners and runners-up go on");
  // Each later knock-out round halves the one before, and the chain must end at round 19 with two
  // clubs. For example, 16 clubs in round 13 give 8, 4 and then 2.
  Require(r.lm[15] == r.lm[13] / 2 && r.lm[17] == r.lm[15] / 2 && r.lm[19] == r.lm[17] / 2 &&
              r.lm[19] == 2,
          path, "each knock-out round of the Champions League holds the winners before it");
  // From round 5 on, each UEFA cup round holds half of the round two before it, and round 7 adds
  // room for kGroups more clubs. For example, 32 clubs in round 5 need 16 + 8 = 24 in round 7.
  for (int k = 5; k < kUefaCupRounds; k += 2) {
    const int expected = r.pu[k - 2] / 2 + (k == 7 ? kGroups : 0);
    Require(r.pu[k] == expected, path, "each UEFA cup round holds the winners before it");
  }
  Require(r.pu[15] == 2, path, "the UEFA cup final is one match");
  // A negative entry means a stage is smaller than the winners arriving from before it, so seeding
  // could not place them.
  for (int n : ChampionsLeagueEntries(r))
    Require(n >= 0, path, "a Champions League round smaller than the winners before it");
  for (int n : UefaCupEntries(r))
    Require(n >= 0, path, "a UEFA cup round smaller than the clubs that reach it");
  return r;
}

// Each stage's newcomers are its clubs minus the winners of the round before. For example, rounds
// 1, 3 and 5 with 20, 30 and 32 clubs give 20, 20, 17 and 16 entries.
std::array<int, 4> ChampionsLeagueEntries(const EuropeanRounds& r) {
  return {r.lm[1], r.lm[3] - r.lm[1] / 2, r.lm[5] - r.lm[3] / 2,
          kGroups * kGroupClubs - r.lm[5] / 2};
}

std::array<int, 2> UefaCupEntries(const EuropeanRounds& r) {
  // The losers of the third qualifying round join the UEFA cup's second round.
  return {r.pu[1], r.pu[3] - r.pu[1] / 2 - r.lm[5] / 2};
}

GroupFixtures ReadGroupFixtures(const Game& g) {
  ValueFile file(g.paths.data(kGroupFixturesFile));
  ValueReader& in = file.reader();
  in.SkipHeader();
  in.ReadNumber();
  GroupFixtures days{};
  for (auto& day : days) {
    for (int& n : day) {
      n = in.ReadNumber();
      if (in.eof()) in.Fail("four group positions per matchday");
      if (n < 1 || n > kGroupClubs) in.Fail("a group position 1..4");
    }
    // The check sorts a copy, so the file's home and away order is kept while the four positions
    // are tested as a permutation of 1..4.
    std::array<int, 4> sorted = day;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != std::array<int, 4>{1, 2, 3, 4}) in.Fail("each club of a group once a matchday");
  }
  return days;
}

std::vector<EuropeanCountry> ReadEuropeanCountries(const Game& g) {
  return ReadEuropeanCountries(g.paths.output(kEuropeanPlacesFile));
}

std::vector<EuropeanCountry> ReadEuropeanCountries(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  in.ReadNumber();
  std::vector<EuropeanCountry> countries;
  while (!in.AtEnd()) {
    EuropeanCountry c;
    c.kod = in.ReadTextField<3>();
    std::array<int, 8> n{};
    for (int& v : n) v = in.ReadNumber();
    // A record cut short by the end of the file is dropped, not refused.
    if (in.eof()) break;
    // All eight numbers are range checked, but only the first four (Champions League stages) and
    // the next two (UEFA cup stages) are kept.
    for (int v : n) {
      if (v < 0 || v > kChampionsLeagueBlock) in.Fail("a number of European places 0..32");
    }
    std::copy(n.begin(), n.begin() + 4, c.lm.begin());
    std::copy(n.begin() + 4, n.begin() + 6, c.pu.begin());
    countries.push_back(c);
  }
  Require(!countries.empty(), path, "gives no country its European places");
  return countries;
}

std::vector<ForeignClub> ReadForeignClubs(const Game& g) {
  return ReadForeignClubs(g.paths.output(kForeignClubsFile));
}

std::vector<ForeignClub> ReadForeignClubs(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  in.ReadNumber();
  std::vector<ForeignClub> clubs;
  // Skills outside 0..50 are clamped, not refused.
  const auto skill = [&in] { return static_cast<int8_t>(std::clamp(in.ReadNumber(), 0, 50)); };
  while (!in.AtEnd()) {
    ForeignClub c;
    c.zeme = in.ReadTextField<3>();
    c.nazev = in.ReadTextField<40>();
    in.ReadText();  // the stadium, which the match builds from the file itself
    c.skills.brankar = skill();
    c.skills.obrance = skill();
    c.skills.zaloznik = skill();
    c.skills.utocnik = skill();
    if (in.eof()) break;
    // A club with an empty name is skipped. An incomplete last record ends the loop without being
    // kept.
    if (!c.nazev.empty()) clubs.push_back(c);
  }
  Require(!clubs.empty(), path, "holds no club of the European cups");
  return clubs;
}

}  // namespace dux
