/*
 * Writes and reads the scenario list and reads the list of completed scenarios. ScenarioFileBytes
 * writes fields in exactly the order ReadScenarioFile reads them, so the two must change together.
 * The reader checks each key, count, season range and group as it goes, and any failure throws out
 * of the whole read, so a bad file yields no scenarios rather than some of them.
 * CompletedScenarios treats a missing or damaged list as empty.
 */
#include "model/scenario_file.h"

#include <algorithm>

#include "model/file_error.h"
#include "model/records.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

// Writes the count, then texts 1..count; the arrays are indexed from 1.
template <int N>
void WriteTexts(ValueWriter& w, int count, const Arr<Text<N>, 1, kMaxScenarioTexts>& texts) {
  w.WriteNumber(count);
  for (int i = 1; i <= count; ++i) w.WriteText(texts[i]);
}

template <int N>
int8_t ReadTexts(ValueReader& in, Arr<Text<N>, 1, kMaxScenarioTexts>& texts) {
  // The count is checked before any indexing, so texts[i] stays within 1..kMaxScenarioTexts and
  // the int8_t cast below cannot overflow.
  const int32_t count = in.ReadNumber();
  if (count < 0 || count > kMaxScenarioTexts) in.Fail("počet textů scénáře mimo rozsah");
  for (int i = 1; i <= count; ++i) texts[i] = in.ReadTextField<N>();
  return static_cast<int8_t>(count);
}

}  // namespace

// Example: "liga_2" passes; "Liga" fails on its capital letter, and an 11-character key fails on
// length.
bool ValidScenarioKey(std::string_view key) {
  if (key.empty() || key.size() > 10) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string ScenarioFileBytes(const std::vector<ScenarioDefinition>& scenarios) {
  ValueWriter w;
  w.WriteHeader();
  w.WriteNumber(static_cast<int64_t>(scenarios.size()));
  for (const ScenarioDefinition& d : scenarios) {
    const Tscenar& s = d.scenar;
    w.WriteText(s.klic);
    w.WriteText(s.nazev);
    w.WriteText(d.liga);
    w.WriteText(d.klub);
    // Flags go out as 1 or 0; the reader below takes any non-zero number as true.
    w.WriteNumber(s.nabidky ? 1 : 0);
    w.WriteNumber(s.pokracovat ? 1 : 0);
    WriteTexts(w, s.pocetpopisu, s.popis);
    WriteTexts(w, s.pocetdoplnku, s.doplnek);
    w.WriteNumber(s.pocetcilu);
    for (int i = 1; i <= s.pocetcilu; ++i) {
      const Tcil& c = s.cile[i];
      w.WriteText(c.druh);
      w.WriteText(c.relace);
      w.WriteText(c.hodnota);
      w.WriteText(c.nazev);
      w.WriteNumber(c.odsezony);
      w.WriteNumber(c.dosezony);
      w.WriteNumber(c.skupina);
    }
  }
  return w.bytes();
}

std::vector<ScenarioDefinition> ReadScenarioFile(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  const int32_t count = in.ReadCount("scénáře");
  std::vector<ScenarioDefinition> scenarios;
  for (int32_t n = 0; n < count; ++n) {
    ScenarioDefinition d;
    Tscenar& s = d.scenar;
    const std::string key = in.ReadText();
    // The key is checked before FromRaw, so the Text<10> never receives more than 10 characters.
    if (!ValidScenarioKey(key)) in.Fail("neplatný klíč scénáře");
    s.klic = Text<10>::FromRaw(key);
    s.nazev = in.ReadTextField<30>();
    d.liga = in.ReadTextField<4>();
    d.klub = in.ReadTextField<8>();
    s.nabidky = in.ReadNumber() != 0;
    s.pokracovat = in.ReadNumber() != 0;
    s.pocetpopisu = ReadTexts(in, s.popis);
    s.pocetdoplnku = ReadTexts(in, s.doplnek);
    const int32_t goals = in.ReadNumber();
    if (goals < 0 || goals > kMaxScenarioGoals) in.Fail("počet cílů scénáře mimo rozsah");
    s.pocetcilu = static_cast<int8_t>(goals);
    for (int i = 1; i <= goals; ++i) {
      Tcil& c = s.cile[i];
      c.druh = in.ReadTextField<15>();
      c.relace = in.ReadTextField<5>();
      c.hodnota = in.ReadTextField<25>();
      c.nazev = in.ReadTextField<50>();
      const int32_t from = in.ReadNumber();
      const int32_t to = in.ReadNumber();
      const int32_t group = in.ReadNumber();
      // A first season must lie within 1..kMaxSeasons and the last may not precede it; only the
      // last season may run past the career.
      if (from < 1 || to < from || from > kMaxSeasons) in.Fail("sezóny cíle mimo rozsah");
      if (group < 0 || group > 26) in.Fail("skupina cíle mimo rozsah");
      c.odsezony = static_cast<int8_t>(from);
      // Example: a goal for seasons 3..99 keeps 3 as its first season and ends at kMaxSeasons.
      c.dosezony = static_cast<int8_t>(std::min<int32_t>(to, kMaxSeasons));
      c.skupina = static_cast<int8_t>(group);
    }
    // End of input is tested once per scenario, after all its fields, so a scenario cut off
    // anywhere inside fails here.
    if (in.eof()) in.Fail("soubor scénářů je zkrácený");
    scenarios.push_back(d);
  }
  return scenarios;
}

namespace {
constexpr char kCompletedFile[] = "scid.dux";
}  // namespace

std::filesystem::path CompletedScenarioFile(const Game& g) {
  return g.paths.career / kCompletedFile;
}

std::vector<std::string> CompletedScenarios(const Game& g) {
  std::vector<std::string> keys;
  std::error_code ec;
  // A missing file is not an error: the list is empty until a first completion.
  if (!std::filesystem::exists(CompletedScenarioFile(g), ec)) return keys;
  try {
    ValueFile file(CompletedScenarioFile(g));
    ValueReader& in = file.reader();
    in.SkipHeader();
    const int32_t count = in.ReadCount("completed scenarios");
    for (int32_t i = 0; i < count; ++i) {
      std::string key = in.ReadText();
      // A key read at end of input is dropped, so a cut-off list keeps only its whole entries.
      if (in.eof()) break;
      // Keys are trimmed to kScenarioKeyLength, the part by which scenarios are matched across
      // careers.
      keys.push_back(key.substr(0, kScenarioKeyLength));
    }
  } catch (const FileError&) {
    // A damaged list counts as empty; the next completion writes it anew.
  }
  return keys;
}

}  // namespace dux
