// Reading and writing league definition files.
#include "model/league_definition_file.h"

#include <string>

#include "model/file_error.h"
#include "model/game_paths.h"
#include "model/schedule_file.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

// The smallest club count that can play a fixture; it bounds pocettymu both on reading and in
// LeagueFitsRecords.
constexpr int kMinLeagueClubs = 2;
constexpr int kMaxLeagueLevel = 3;  // the levels the season's formulas know

// Reads one number and reports through Fail when the file has ended or the value lies outside
// low..high. The narrowing to int8_t below therefore only sees values in that range, and every
// caller's range fits int8_t.
int8_t SmallNumber(ValueReader& in, const char* field, int low, int high) {
  const int32_t v = in.ReadNumber();
  if (in.eof()) in.Fail(std::string("the file ends before ") + field);
  if (v < low || v > high) {
    in.Fail(std::string(field) + " = " + std::to_string(v) + " is outside " + std::to_string(low) +
            ".." + std::to_string(high));
  }
  return static_cast<int8_t>(v);
}

// An empty text passes only where may_be_empty is set, which is the upper and lower league keys.
// Any other text must pass IsSafeNamePart and fit in N bytes, because a key becomes part of a file
// name such as K + "info.dux".
template <int N>
Text<N> KeyText(ValueReader& in, const char* field, bool may_be_empty) {
  const std::string raw = in.ReadText();
  if (raw.empty() && may_be_empty) return {};
  if (!IsSafeNamePart(raw) || raw.size() > static_cast<size_t>(N)) {
    in.Fail(std::string(field) + " \"" + raw + "\" is not a key of up to " + std::to_string(N) +
            " letters and digits");
  }
  return Text<N>::FromRaw(raw);
}

}  // namespace

std::string LeagueDefinitionFileName(const Text<4>& klic) {
  return std::string(klic.raw()) + "info.dux";
}

bool LeagueFitsRecords(const Tliga& liga) {
  // Neither an even opakovani nor the calendar's half-season bounds is required here; those two
  // rules are applied only when a definition file is read.
  return liga.pocettymu >= kMinLeagueClubs && liga.pocettymu <= kMaxLeagueClubs &&
         liga.opakovani >= 1 && LeagueRounds(liga) <= kMaxRounds && liga.postupuje >= 0 &&
         liga.postupuje <= liga.pocettymu && liga.sestupuje >= 0 &&
         liga.sestupuje <= liga.pocettymu && liga.uroven >= 1 && liga.uroven <= kMaxLeagueLevel &&
         liga.koef1 >= 0 && liga.koef2 >= 0;
}

Tliga ReadLeagueDefinitionFile(const std::filesystem::path& path) {
  const std::string bytes = ReadFileBytes(path);
  ValueReader in(bytes, path);
  Tliga liga;
  in.SkipHeader();
  // The number after the header is read and thrown away; the writer puts 0 there.
  in.ReadNumber();
  liga.klic = KeyText<4>(in, "klic", false);
  liga.nazevligy = in.ReadTextField<30>();
  liga.pocettymu = SmallNumber(in, "pocettymu", kMinLeagueClubs, kMaxLeagueClubs);
  liga.zeme = KeyText<3>(in, "zeme", false);
  // Promoted and relegated counts are bounded by the club count just read, so pocettymu has to be
  // read before them.
  liga.postupuje = SmallNumber(in, "postupuje", 0, liga.pocettymu);
  liga.sestupuje = SmallNumber(in, "sestupuje", 0, liga.pocettymu);
  liga.vyssi = KeyText<4>(in, "vyssi", true);
  liga.nizsi = KeyText<4>(in, "nizsi", true);
  liga.nazevreprezentace = in.ReadTextField<25>();
  liga.nazevpoharu = in.ReadTextField<30>();
  liga.text1 = in.ReadTextField<20>();
  liga.text2 = in.ReadTextField<20>();
  liga.koef1 = SmallNumber(in, "koef1", 0, 127);
  liga.koef2 = SmallNumber(in, "koef2", 0, 127);
  liga.uroven = SmallNumber(in, "uroven", 1, kMaxLeagueLevel);
  liga.opakovani = SmallNumber(in, "opakovani", 1, kMaxRounds);
  // The round count depends on both pocettymu and opakovani, so this check can only follow both
  // reads.
  if (LeagueRounds(liga) > kMaxRounds) {
    in.Fail(std::to_string(liga.pocettymu) + " clubs meeting " + std::to_string(liga.opakovani) +
            " times need more than " + std::to_string(kMaxRounds) + " rounds");
  }
  // The calendar plays the season in two halves whose league weeks the rounds must fill.
  if (liga.opakovani % 2 != 0) {
    in.Fail("opakovani = " + std::to_string(liga.opakovani) +
            " is odd, but the season is played in two halves");
  }
  // A half-season's rounds must fill at least the fixed league weeks of a half and at most the
  // fixed plus the optional ones; a league outside that span is refused.
  const int half = HalfSeasonRounds(liga);
  if (half < kFixedLeagueWeeksPerHalf ||
      half > kFixedLeagueWeeksPerHalf + kOptionalLeagueWeeksPerHalf) {
    in.Fail(std::to_string(liga.pocettymu) + " clubs meeting " + std::to_string(liga.opakovani) +
            " times play " + std::to_string(half) + " rounds a half-season, but the calendar has " +
            std::to_string(kFixedLeagueWeeksPerHalf) + " to " +
            std::to_string(kFixedLeagueWeeksPerHalf + kOptionalLeagueWeeksPerHalf) +
            " league weeks a half");
  }
  // This last check applies the bounds a saved league is held to on loading, so a file and a save
  // meet one rule.
  if (!LeagueFitsRecords(liga)) in.Fail("the league does not fit the records of a season");
  return liga;
}

// Writes the fields in the order ReadLeagueDefinitionFile reads them, one per line after the
// header, with 0 in the place of the number the reader skips; WriteFileAtomic then puts the bytes
// in place.
void WriteLeagueDefinitionFile(const std::filesystem::path& path, const Tliga& liga) {
  ValueWriter out;
  const auto line = [&out] { out.WriteRaw("\n"); };
  out.WriteHeader();
  line();
  out.WriteNumber(0);
  line();
  for (const auto& value : {std::string(liga.klic.raw()), std::string(liga.nazevligy.raw())}) {
    out.WriteText(value);
    line();
  }
  out.WriteNumber(liga.pocettymu);
  line();
  out.WriteText(liga.zeme);
  line();
  out.WriteNumber(liga.postupuje);
  line();
  out.WriteNumber(liga.sestupuje);
  line();
  for (const auto& value :
       {std::string(liga.vyssi.raw()), std::string(liga.nizsi.raw()),
        std::string(liga.nazevreprezentace.raw()), std::string(liga.nazevpoharu.raw()),
        std::string(liga.text1.raw()), std::string(liga.text2.raw())}) {
    out.WriteText(value);
    line();
  }
  for (int value : {liga.koef1, liga.koef2, liga.uroven, liga.opakovani}) {
    out.WriteNumber(value);
    line();
  }
  WriteFileAtomic(path, out.bytes());
}

}  // namespace dux
