/*
 * Checks `MakeRoundRobin` for every even league size up to `kMaxLeagueClubs`, and the file round
 * trip through `WriteFixturePattern` and `ReadFixturePattern`. It checks that `ReadFixturePattern`
 * refuses slot lists that do not fit the league, and that `ApplyFixturePattern` copies a pattern
 * into the game's `rozlosovani` and `souperi` tables. `ExpectBalanced` is the shared checker. It
 * also runs on the first half of four-meeting patterns, so both lengths are held to the same
 * rules.
 */
#include "model/fixture_pattern.h"

#include <gtest/gtest.h>

#include <map>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

// Checks the rules of a league programme over the first `rounds` rounds of a pattern: full
// rounds, nobody twice in a round, every pair meeting `meetings` times, half of them at home.
void ExpectBalanced(const FixturePattern& p, int clubs, int meetings) {
  // With 18 clubs meeting twice this gives 17 * 2 = 34 rounds, the same 34 that the read-back test
  // passes to `ReadFixturePattern`.
  const int rounds = (clubs - 1) * meetings;
  ASSERT_GE(static_cast<int>(p.rounds.size()), rounds);
  std::map<std::pair<int, int>, int> home_games;
  for (int r = 0; r < rounds; ++r) {
    ASSERT_EQ(static_cast<int>(p.rounds[r].size()), clubs / 2) << "round " << r + 1;
    // Clubs are numbered from 1, so the vector has one extra slot and index 0 stays unused.
    std::vector<int> seen(clubs + 1, 0);
    for (const auto& m : p.rounds[r]) {
      ASSERT_TRUE(m.home >= 1 && m.home <= clubs && m.away >= 1 && m.away <= clubs);
      ASSERT_NE(m.home, m.away);
      EXPECT_EQ(++seen[m.home], 1) << "club " << m.home << " twice in round " << r + 1;
      EXPECT_EQ(++seen[m.away], 1) << "club " << m.away << " twice in round " << r + 1;
      // Counts per ordered pair (home, away). A pair that never met reads 0 through `operator[]`
      // below, so a missing fixture fails rather than being skipped.
      ++home_games[{m.home, m.away}];
    }
  }
  for (int a = 1; a <= clubs; ++a) {
    for (int b = 1; b <= clubs; ++b) {
      if (a == b) continue;
      // With four meetings each club must host each opponent twice; with two meetings, once.
      EXPECT_EQ(home_games[std::make_pair(a, b)], meetings / 2) << a << " at home to " << b;
    }
  }
}

TEST(FixturePattern, EveryLeagueSizeIsABalancedRoundRobin) {
  // Only even sizes are tried, because every round must hold exactly clubs / 2 matches.
  for (int clubs = 2; clubs <= kMaxLeagueClubs; clubs += 2) {
    for (int meetings : {2, 4}) {
      if ((clubs - 1) * meetings > kMaxRounds) continue;
      SCOPED_TRACE(std::to_string(clubs) + " clubs, " + std::to_string(meetings) + " meetings");
      const FixturePattern p = MakeRoundRobin(clubs, meetings);
      EXPECT_EQ(static_cast<int>(p.rounds.size()), (clubs - 1) * meetings);
      ExpectBalanced(p, clubs, meetings);
      // A league meeting twice reads the first half of a four-meeting pattern.
      if (meetings == 4) ExpectBalanced(p, clubs, 2);
    }
  }
}

TEST(FixturePattern, HomeAndAwayRunsStayShort) {
  const FixturePattern p = MakeRoundRobin(16, 2);
  for (int club = 1; club <= 16; ++club) {
    int run = 0;
    int longest = 0;
    bool last_home = false;
    for (const auto& round : p.rounds) {
      for (const auto& m : round) {
        if (m.home != club && m.away != club) continue;
        const bool home = m.home == club;
        // A run restarts at 1 on a club's first match or when it switches side. For example, home,
        // home, away gives runs 1, 2, 1.
        run = (run > 0 && home == last_home) ? run + 1 : 1;
        last_home = home;
        longest = std::max(longest, run);
      }
    }
    EXPECT_LE(longest, 3) << "club " << club;
  }
}

TEST(FixturePattern, WrittenPatternReadsBack) {
  testing::TestDir dir;
  const FixturePattern p = MakeRoundRobin(18, 2);
  WriteFixturePattern(dir / "los18.dux", p);
  // 18 clubs and 34 rounds match the pattern written above: (18 - 1) * 2.
  const FixturePattern back = ReadFixturePattern(dir / "los18.dux", 18, 34);
  EXPECT_EQ(back.rounds, p.rounds);
}

// A pattern file with the given slot pairs after the header and the count.
void WriteRawPattern(const std::filesystem::path& path, const std::vector<int>& slots) {
  ValueWriter out;
  out.WriteHeader();
  out.WriteRaw("\n");
  out.WriteNumber(1);
  out.WriteRaw("\n");
  // Each slot is one byte. Consecutive slots form a home and away pair, as the accepted file below
  // shows.
  for (int s : slots) out.WriteByte(s);
  WriteFileAtomic(path, out.bytes());
}

TEST(FixturePattern, RefusesPatternsThatDoNotFitTheLeague) {
  struct Case {
    const char* what;
    std::vector<int> slots;
  };
  const Case cases[] = {
      {"slot beyond the league", {1, 2, 3, 5}},
      {"slot zero", {0, 2, 3, 4}},
      {"club twice in a round", {1, 2, 2, 3}},
      {"too short", {1, 2, 3}},
  };
  testing::TestDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRawPattern(dir / "los4.dux", c.slots);
    // Every case overwrites the same file, so each read sees only that case's slots.
    EXPECT_THROW(ReadFixturePattern(dir / "los4.dux", 4, 1), FileError);
  }
  WriteRawPattern(dir / "los4.dux", {4, 1, 2, 3});
  // The slots 4, 1, 2, 3 come back in file order as the pairs {4, 1} and {2, 3}.
  EXPECT_EQ(ReadFixturePattern(dir / "los4.dux", 4, 1).rounds[0],
            (std::vector<FixturePair>{{4, 1}, {2, 3}}));
}

TEST(FixturePattern, ProgrammesMirrorTheRoundFixtures) {
  auto g = NewGame();
  const FixturePattern p = MakeRoundRobin(10, 4);
  ApplyFixturePattern(*g, p);
  // 10 clubs meeting four times give 36 rounds of 5 matches. Match 6 and round 37 must stay empty.
  for (int r = 1; r <= 36; ++r) {
    for (int m = 1; m <= 5; ++m) {
      const Tdvojice& d = g->rozlosovani[r][m];
      EXPECT_EQ(d.domaci, p.rounds[r - 1][m - 1].home);
      // `souperi` is indexed by club and then round, and each side must name the other.
      EXPECT_EQ(g->souperi[d.domaci][r].souper, d.hoste);
      EXPECT_EQ(g->souperi[d.domaci][r].misto, "Doma");
      EXPECT_EQ(g->souperi[d.hoste][r].souper, d.domaci);
      EXPECT_EQ(g->souperi[d.hoste][r].misto, "Venku");
    }
    EXPECT_EQ(g->rozlosovani[r][6].domaci, 0);
  }
  EXPECT_EQ(g->rozlosovani[37][1].domaci, 0);
}

}  // namespace
}  // namespace dux
