// The countries' characters under the realistic results.
#include "engine/match_character.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/match_day.h"
#include "model/file_error.h"
#include "model/game.h"
#include "model/value_encoding.h"
#include "model/week_code.h"

namespace dux {
namespace {

// Measured with `duxtool stats --realistic`, each figure moved alone from the plain set. Goals
// follow both sides' attack minutes in proportion: GER1's times 1.147 gave 1.161 times its goals,
// ITA1's times 0.914 gave 0.910 times, ESP1's times 0.951 gave 0.951 times (20 seasons each,
// against 60 seasons of the plain set).
// With CZE1 over ten seasons: the home-win share moved 6.1 percentage points when the home side's
// attack minutes grew by a tenth and the away side's shrank by a tenth.
constexpr double kHomeWinsPerSplit = 61;
// Yellow cards a side gained by a hard foul more in every match (shift +1: 0.39) or lost by one
// fewer (shift -1: 0.87): most sides already suffer the three hard fouls the game allows, so a
// foul more adds less than a foul fewer takes.
constexpr double kYellowsPerShiftUp = 0.39;
constexpr double kYellowsPerShiftDown = 0.87;
// A national cup tie between sides of different divisions: the attack minutes of the side from
// the division below shrink by this share and the other side's grow by it. A second-league
// side's ratings lie close to a first-league side's, and at home with the plain set it went
// through in 37 % of the ties (real: a quarter or fewer).
constexpr double kCupDivisionGap = 0.4;
// A national cup tie that is level late is pushed for: each side has this many attack minutes
// more in minutes 76..90 (one more between clubs of one division, who end level more often than
// a favourite and an outsider), played only while the score is level. The plain set's cup matches
// went beyond 90 minutes in 23-25 %, as often as league matches end level; real ones do in 17 %.
// With the gap and the push, over the Czech seasons 1..30 and 31..60: beyond 90 minutes 18.2 and
// 17.1 %, a side of the division below through in 15.3 and 15.9 % (1 v 2), 12.7 and 11.3 %
// (2 v 3).
constexpr int kCupLatePush = 1;
// The second leg of a European tie: for every goal of the first leg's margin (up to three) the
// side behind attacks this share more and the side ahead this share less, as a real side ahead
// on aggregate defends its lead. More ties end level after two legs: 13.4 % without, 17.0 and
// 16.5 % with (real 18 %), over the same seasons' 5640 ties of all clubs each.
constexpr double kChasePerGoal = 0.25;
constexpr int kChaseMaxMargin = 3;

bool Known(double v) {
  return v > 0;
}

// The division of a cup side: the digit of its league's key, 3 for a club of the lower-division
// file.
int Division(const Tstrana& side) {
  const std::string key = side.liga.str();
  if (key.size() == 4 && key[3] >= '1' && key[3] <= '9') return key[3] - '0';
  return 3;
}

// The figures of the world last read: a process plays one world, and the odds set up a match
// thousands of times, so the file is read once, not for every match.
const std::vector<CountryCharacter>& CountriesOf(const Game& g) {
  static std::mutex mutex;
  static std::map<std::string, std::vector<CountryCharacter>> worlds;
  const std::string& root = g.paths.root.native();
  std::lock_guard lock(mutex);
  auto it = worlds.find(root);
  if (it == worlds.end()) {
    const std::filesystem::path file = g.paths.data(kCharacterFile);
    std::error_code ec;
    // A world generated before the characters has no file: its matches play the plain set.
    std::vector<CountryCharacter> read;
    if (std::filesystem::exists(file, ec)) read = ReadCountryCharacters(file);
    it = worlds.emplace(root, std::move(read)).first;
  }
  return it->second;
}

double Figure(ValueReader& in, int per_unit, double low, double high, const char* what) {
  const int n = in.ReadNumber();
  if (in.eof()) in.Fail(what);
  if (n == 0) return 0;
  const double v = static_cast<double>(n) / per_unit;
  if (!(v >= low && v <= high)) in.Fail(what);
  return v;
}

}  // namespace

bool MatchCharacter::plain() const {
  for (int t = 1; t <= 2; ++t) {
    if (attack_scale[t] != 1 || incident_shift[t] != 0) return false;
  }
  return late_push == 0;
}

std::vector<CountryCharacter> ReadCountryCharacters(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  const int count = in.ReadNumber();
  if (in.eof() || count < 0 || count > 200) in.Fail("a count of countries 0..200");
  std::vector<CountryCharacter> out;
  for (int k = 0; k < count; ++k) {
    CountryCharacter c;
    c.zeme = in.ReadTextField<3>();
    const std::string code = c.zeme.str();
    if (in.eof() || code.size() != 3 ||
        !std::all_of(code.begin(), code.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }))
      in.Fail("a country code");
    c.goals = Figure(in, 1000, 1, 5, "goals a match in thousandths, 1..5");
    c.home_wins = Figure(in, 100, 30, 60, "home wins in hundredths of a percent, 30..60");
    c.yellows = Figure(in, 1000, 0.5, 4, "yellow cards a side in thousandths, 0.5..4");
    c.plain_goals = Figure(in, 1000, 1, 5, "the plain set's goals a match, 1..5");
    c.plain_home_wins = Figure(in, 100, 30, 60, "the plain set's home wins, 30..60");
    c.plain_yellows = Figure(in, 1000, 0.5, 4, "the plain set's yellow cards a side, 0.5..4");
    if ((Known(c.goals) && !Known(c.plain_goals)) ||
        (Known(c.home_wins) && !Known(c.plain_home_wins)) ||
        (Known(c.yellows) && !Known(c.plain_yellows)))
      in.Fail("the plain set's figure beside each real one");
    out.push_back(c);
  }
  return out;
}

MatchCharacter CharacterOf(const CountryCharacter& c) {
  MatchCharacter m;
  const double goals = Known(c.goals) ? c.goals / c.plain_goals : 1;
  const double split =
      Known(c.home_wins) ? (c.home_wins - c.plain_home_wins) / kHomeWinsPerSplit : 0;
  m.attack_scale[1] = goals * (1 + split);
  m.attack_scale[2] = goals * (1 - split);
  if (Known(c.yellows)) {
    const double gap = c.yellows - c.plain_yellows;
    const double shift =
        std::clamp(gap > 0 ? gap / kYellowsPerShiftUp : gap / kYellowsPerShiftDown, -1.0, 1.0);
    m.incident_shift[1] = shift;
    m.incident_shift[2] = shift;
  }
  return m;
}

std::optional<CountryCharacter> FindCountryCharacter(const Game& g, const Text<3>& zeme) {
  for (const CountryCharacter& c : CountriesOf(g)) {
    if (c.zeme == zeme) return c;
  }
  return std::nullopt;
}

MatchCharacter CharacterOfMatch(const Game& g) {
  MatchCharacter m;
  if (!g.nastaveni.realisticke_vysledky) return m;
  const EngineState& e = g.engine;
  const char code = WeekCode(g.tyden);
  const bool league = code == kWeekLeague || code == kWeekOptionalLeague;
  if (league || code == kWeekNationalCup) {
    if (const auto c = FindCountryCharacter(g, g.zapastymy[1].zeme)) m = CharacterOf(*c);
  }
  if (code == kWeekNationalCup) {
    const int d1 = Division(g.aktzapas.strana[1]);
    const int d2 = Division(g.aktzapas.strana[2]);
    if (d1 != d2) {
      const int lower = d1 > d2 ? 1 : 2;
      m.attack_scale[lower] *= 1 - kCupDivisionGap;
      m.attack_scale[3 - lower] *= 1 + kCupDivisionGap;
    }
    m.late_push = d1 == d2 ? kCupLatePush + 1 : kCupLatePush;  // Poland's cup: 20.6 -> 18.4 %
  }
  if ((code == kWeekChampionsLeague || code == kWeekUefaCup) && e.druhzapasu == "n") {
    // The first leg's score, its home side (team 2 now) first.
    const int margin =
        std::clamp(ScorePart(1, e.prvnizapas.str()) - ScorePart(2, e.prvnizapas.str()),
                   -kChaseMaxMargin, kChaseMaxMargin);
    m.attack_scale[1] *= 1 + kChasePerGoal * margin;
    m.attack_scale[2] *= 1 - kChasePerGoal * margin;
  }
  return m;
}

}  // namespace dux
