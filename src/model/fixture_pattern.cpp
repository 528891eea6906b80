// Building, writing and reading league fixture patterns.
#include "model/fixture_pattern.h"

#include <string>

#include "model/file_error.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

// Slots are stored as one character each, code = slot + 100.
constexpr int kSlotBase = 100;

// One round robin by the circle method: club n stays, the others rotate. Home and away alternate
// with the round for the fixed club and with the board position for the others, which keeps
// runs of home or away games short.
std::vector<std::vector<FixturePair>> SingleRoundRobin(int n) {
  // Positions hold slots 1..n; position 0 is never rotated, so slot 1 is the club that stays.
  std::vector<int> circle(n);
  for (int i = 0; i < n; ++i) circle[i] = i + 1;
  std::vector<std::vector<FixturePair>> rounds;
  for (int r = 0; r < n - 1; ++r) {
    std::vector<FixturePair> matches;
    // Position i meets position n-1-i, giving n/2 matches a round.
    for (int i = 0; i < n / 2; ++i) {
      const int a = circle[i];
      const int b = circle[n - 1 - i];
      // The fixed club flips home and away every other round; the other pairs alternate by board
      // position.
      const bool swap = (i == 0) ? (r % 2 == 1) : (i % 2 == 1);
      matches.push_back(swap ? FixturePair{b, a} : FixturePair{a, b});
    }
    rounds.push_back(std::move(matches));
    // Rotate every position but the first.
    const int last = circle[n - 1];
    // Shifting positions 1..n-1 right and wrapping the last into position 1: for n = 4, [1,2,3,4]
    // becomes [1,4,2,3].
    for (int i = n - 1; i > 1; --i) circle[i] = circle[i - 1];
    circle[1] = last;
  }
  return rounds;
}

}  // namespace

FixturePattern MakeRoundRobin(int clubs, int meetings) {
  FixturePattern pattern;
  pattern.clubs = clubs;
  // An odd count, fewer than two clubs or no meetings give a pattern with `clubs` set and no
  // rounds.
  if (clubs < 2 || clubs % 2 != 0 || meetings < 1) return pattern;
  const auto first = SingleRoundRobin(clubs);
  for (int m = 0; m < meetings; ++m) {
    for (const auto& round : first) {
      std::vector<FixturePair> matches = round;
      // Odd meetings repeat the first schedule with home and away swapped: 4 clubs and 2 meetings
      // give 6 rounds, rounds 4..6 mirroring 1..3.
      if (m % 2 == 1) {
        for (auto& match : matches) std::swap(match.home, match.away);
      }
      pattern.rounds.push_back(std::move(matches));
    }
  }
  return pattern;
}

std::string FixturePatternFileName(int clubs) {
  return "los" + std::to_string(clubs) + ".dux";
}

void WriteFixturePattern(const std::filesystem::path& path, const FixturePattern& pattern) {
  ValueWriter out;
  out.WriteHeader();
  out.WriteRaw("\n");
  // The reader skips this count and reads as many rounds as its caller asks for.
  out.WriteNumber(static_cast<int64_t>(pattern.rounds.size()));
  out.WriteRaw("\n");
  for (const auto& round : pattern.rounds) {
    for (const auto& match : round) {
      out.WriteByte(match.home);
      out.WriteByte(match.away);
    }
  }
  WriteFileAtomic(path, out.bytes());
}

FixturePattern ReadFixturePattern(const std::filesystem::path& path, int clubs, int rounds) {
  const std::string bytes = ReadFileBytes(path);
  ValueReader in(bytes, path);
  in.SkipHeader();
  // The stored round count is read and discarded.
  in.ReadNumber();
  // Line breaks after the count, including a CR of a CRLF pair, are skipped before the slot bytes.
  while (!in.AtEnd() && (bytes[in.position()] == '\n' || bytes[in.position()] == '\r')) {
    in.Seek(in.position() + 1);
  }
  // Two bytes per match and clubs / 2 matches per round: 18 clubs over 34 rounds need 34 × 9 × 2 =
  // 612 bytes.
  const size_t needed = static_cast<size_t>(rounds) * static_cast<size_t>(clubs / 2) * 2;
  if (in.remaining() < needed) {
    in.Fail("the pattern holds fewer than " + std::to_string(rounds) + " rounds for " +
            std::to_string(clubs) + " clubs");
  }
  FixturePattern pattern;
  pattern.clubs = clubs;
  for (int r = 1; r <= rounds; ++r) {
    // Indexed 1..clubs and fresh for each round, so a club may play once in each round.
    std::vector<bool> playing(clubs + 1, false);
    std::vector<FixturePair> matches;
    for (int m = 0; m < clubs / 2; ++m) {
      // A braced initializer evaluates left to right, so the home byte is read before the away
      // byte.
      FixturePair match{in.ReadByte(), in.ReadByte()};
      for (int slot : {match.home, match.away}) {
        if (slot < 1 || slot > clubs) {
          in.Fail("round " + std::to_string(r) + " names slot " + std::to_string(slot) +
                  " of a league of " + std::to_string(clubs));
        }
        if (playing[slot])
          in.Fail("slot " + std::to_string(slot) + " plays twice in round " + std::to_string(r));
        playing[slot] = true;
      }
      matches.push_back(match);
    }
    pattern.rounds.push_back(std::move(matches));
  }
  return pattern;
}

void ApplyFixturePattern(Game& g, const FixturePattern& pattern) {
  // Everything is cleared first, so rounds and programmes beyond the pattern stay empty.
  for (auto& round : g.rozlosovani) round = {};
  for (auto& programme : g.souperi) programme = {};
  const int rounds = std::min<int>(static_cast<int>(pattern.rounds.size()), kMaxRounds);
  for (int r = 1; r <= rounds; ++r) {
    const auto& matches = pattern.rounds[r - 1];
    for (int m = 1; m <= static_cast<int>(matches.size()) && m <= 12; ++m) {
      const FixturePair& match = matches[m - 1];
      g.rozlosovani[r][m] =
          Tdvojice{static_cast<int8_t>(match.home), static_cast<int8_t>(match.away), 0};
      // Only slots within 1..kMaxLeagueClubs index the programmes; other pairs still go into
      // `rozlosovani`.
      if (match.home >= 1 && match.home <= kMaxLeagueClubs && match.away >= 1 &&
          match.away <= kMaxLeagueClubs) {
        g.souperi[match.home][r] = Tsouper{static_cast<int8_t>(match.away), "Doma"};
        g.souperi[match.away][r] = Tsouper{static_cast<int8_t>(match.home), "Venku"};
      }
    }
  }
}

void PrepareLeagueFixtures(Game& g) {
  // The club count picks the file, e.g. 16 clubs read "los16.dux", and LeagueRounds decides how
  // many rounds are read from it.
  const int clubs = g.aktliga.pocettymu;
  ApplyFixturePattern(g, ReadFixturePattern(g.paths.data(FixturePatternFileName(clubs)), clubs,
                                            LeagueRounds(g.aktliga)));
}

}  // namespace dux
