// Reading and writing the small fixed data files of the season set-up.
#include "model/season_data_files.h"

#include <algorithm>

#include "model/file_error.h"
#include "model/game_paths.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

// Each value is written on a line of its own.
void Line(ValueWriter& out, std::string_view text) {
  out.WriteText(text);
  out.WriteRaw("\n");
}
void Line(ValueWriter& out, int64_t number) {
  out.WriteNumber(number);
  out.WriteRaw("\n");
}

// Reads a clubs count, then (code, count) pairs until "end", end of input, or 64 listed clubs.
// Example: groups of 40 and 24 reach 64 and stop without consuming the block's "end".
CupBlock ReadCupBlock(ValueReader& in) {
  CupBlock block;
  block.clubs = in.ReadNumber();
  int listed = 0;
  while (listed < kCupBlockSize) {
    std::string code = in.ReadText();
    if (in.eof() || code == "end") break;
    const int count = in.ReadNumber();
    // A code left without its count is dropped.
    if (in.eof()) break;
    block.groups.push_back({std::move(code), count});
    listed += count;
  }
  return block;
}

}  // namespace

std::string CupDefinitionFileName(std::string_view country) {
  return std::string(country) + "pohar.dux";
}

// Both rounds are written with a closing "end", even one whose groups already fill 64 clubs.
void WriteCupDefinition(const std::filesystem::path& path, const CupDefinition& cup) {
  ValueWriter out;
  Line(out, ".");
  for (const CupBlock* block : {&cup.round1, &cup.round2}) {
    Line(out, block->clubs);
    for (const auto& group : block->groups) {
      Line(out, group.code);
      Line(out, group.count);
    }
    Line(out, "end");
  }
  WriteFileAtomic(path, out.bytes());
}

CupDefinition ReadCupDefinition(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  CupDefinition cup;
  cup.round1 = ReadCupBlock(in);
  // A block that filled up before its "end" leaves the "end" to skip.
  const size_t before = in.position();
  // When round 1 stopped at 64 clubs, its "end" is still unread; anything else is rewound so that
  // it starts round 2.
  if (in.ReadText() != "end") in.Seek(before);
  cup.round2 = ReadCupBlock(in);
  return cup;
}

// Example: round 1 with 40 clubs sends 20 on, so round 2 must bring 12, and round 1's groups must
// add up to 40. An odd count fails, because half of it cannot go on.
void CheckCupDefinition(const std::filesystem::path& path, const CupDefinition& cup) {
  int listed = 0;
  for (const auto& group : cup.round1.groups) listed += group.count;
  if (cup.round1.clubs < 0 || cup.round1.clubs > kCupBlockSize || cup.round1.clubs % 2 != 0 ||
      cup.round1.clubs / 2 + cup.round2.clubs != 32 || listed != cup.round1.clubs) {
    throw FileError(path, "the cup does not give its second round 32 clubs");
  }
}

void WriteNeutralVenues(const std::filesystem::path& path, const std::vector<Venue>& venues) {
  ValueWriter out;
  Line(out, ".");
  Line(out, static_cast<int64_t>(venues.size()));
  for (const auto& venue : venues) {
    Line(out, venue.name);
    Line(out, venue.capacity);
  }
  WriteFileAtomic(path, out.bytes());
}

std::vector<Venue> ReadNeutralVenues(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  const int count = in.ReadNumber();
  std::vector<Venue> venues;
  for (int i = 0; i < count; ++i) {
    Venue venue;
    venue.name = in.ReadText();
    venue.capacity = in.ReadNumber();
    // End of input is checked after each venue, so a file holding fewer venues than its count
    // fails instead of returning a shorter list.
    if (in.eof()) in.Fail("the file holds fewer than " + std::to_string(count) + " venues");
    venues.push_back(std::move(venue));
  }
  return venues;
}

void CheckNeutralVenues(const std::filesystem::path& path, const std::vector<Venue>& venues) {
  // At least four venues, at least one of them holding 50 000 or more.
  if (venues.size() < 4 || std::none_of(venues.begin(), venues.end(),
                                        [](const Venue& v) { return v.capacity >= 50000; })) {
    throw FileError(path, "needs at least four venues, one of them for 50 000 spectators");
  }
}

void WriteLeagueList(const std::filesystem::path& path, const std::vector<Text<4>>& keys) {
  ValueWriter out;
  Line(out, ".");
  Line(out, static_cast<int64_t>(keys.size()));
  for (const auto& key : keys) Line(out, key.raw());
  WriteFileAtomic(path, out.bytes());
}

std::vector<Text<4>> ReadLeagueList(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  const int count = in.ReadNumber();
  // A count outside 1..kMaxLeagues fails before any key is read.
  if (count < 1 || count > kMaxLeagues) {
    in.Fail("a world of " + std::to_string(count) + " leagues (1.." + std::to_string(kMaxLeagues) +
            ")");
  }
  std::vector<Text<4>> keys;
  for (int i = 0; i < count; ++i) {
    const std::string key = in.ReadText();
    // Each key must have 1..4 characters and pass IsSafeNamePart; one read at end of input counts
    // as missing.
    if (in.eof() || key.empty() || key.size() > 4 || !IsSafeNamePart(key)) {
      in.Fail("league " + std::to_string(i + 1) + " has no usable key");
    }
    keys.push_back(Text<4>::FromRaw(key));
  }
  return keys;
}

}  // namespace dux
