// The start of a living world from real football's strengths and places.
#include "season/living_world_start.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/file_error.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

// Each pass moves what the clamped skills left over; a skill clamped once stays clamped, so a
// few passes land on the target unless every skill is at a bound.
constexpr int kPasses = 4;

bool IsLetterCode(std::string_view s, size_t letters) {
  if (s.size() < letters) return false;
  for (size_t i = 0; i < letters; ++i) {
    if (s[i] < 'A' || s[i] > 'Z') return false;
  }
  return true;
}

std::vector<int8_t*> Skills(std::vector<Ttym>& clubs) {
  std::vector<int8_t*> skills;
  for (Ttym& club : clubs) {
    for (Thrac& p : club.hraci) {
      if (!p.occupied()) continue;
      skills.push_back(&p.schopnost1);
      skills.push_back(&p.schopnost2);
    }
  }
  return skills;
}

int64_t Total(const std::vector<int8_t*>& skills) {
  int64_t total = 0;
  for (const int8_t* s : skills) total += *s;
  return total;
}

}  // namespace

LivingWorldStart ReadLivingWorldStart(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  LivingWorldStart start;
  const int leagues = in.ReadNumber();
  if (in.eof() || leagues < 0 || leagues > 100) in.Fail("a count of leagues 0..100");
  for (int k = 0; k < leagues; ++k) {
    LeagueStrength s;
    s.liga = in.ReadTextField<4>();
    const int tenths = in.ReadNumber();
    if (in.eof()) in.Fail("a league's key and strength");
    if (!IsLetterCode(s.liga.raw(), 3)) in.Fail("a league key");
    if (tenths < 0 || tenths > 500) in.Fail("a league's mean skill 0..50 in tenths");
    s.skill = tenths / 10.0;
    start.strength.push_back(s);
  }
  const int countries = in.ReadNumber();
  if (in.eof() || countries < 0 || countries > 100) in.Fail("a count of countries 0..100");
  for (int k = 0; k < countries; ++k) {
    EuropeanCountry c;
    c.kod = in.ReadTextField<3>();
    std::array<int, 8> n{};
    for (int& v : n) v = in.ReadNumber();
    if (in.eof()) in.Fail("a country's code and eight numbers of places");
    if (!IsLetterCode(c.kod.raw(), 3)) in.Fail("a country code");
    for (int v : n) {
      if (v < 0 || v > kChampionsLeagueBlock) in.Fail("a number of European places 0..32");
    }
    std::copy(n.begin(), n.begin() + 4, c.lm.begin());
    std::copy(n.begin() + 4, n.begin() + 6, c.pu.begin());
    start.places.push_back(c);
  }
  return start;
}

double MeanSkill(const std::vector<Ttym>& clubs) {
  int64_t total = 0;
  int players = 0;
  for (const Ttym& club : clubs) {
    for (const Thrac& p : club.hraci) {
      if (!p.occupied()) continue;
      total += p.schopnost1 + p.schopnost2;
      ++players;
    }
  }
  return players == 0 ? 0.0 : double(total) / (2.0 * players);
}

void MoveMeanSkill(std::vector<Ttym>& clubs, double target, int floor) {
  std::vector<int8_t*> skills = Skills(clubs);
  if (skills.empty()) return;
  const int64_t n = static_cast<int64_t>(skills.size());
  const int64_t wanted = std::llround(target * static_cast<double>(n));
  // Highest first; equal skills keep their squad order, so the moves are the same every time.
  std::stable_sort(skills.begin(), skills.end(),
                   [](const int8_t* a, const int8_t* b) { return *a > *b; });
  const int top = std::max(floor, 50);
  for (int pass = 0; pass < kPasses; ++pass) {
    const int64_t change = wanted - Total(skills);
    std::vector<int8_t*> free;
    for (int8_t* s : skills) {
      if (change > 0 ? *s < top : *s > floor) free.push_back(s);
    }
    if (change == 0 || free.empty()) return;
    const int64_t m = static_cast<int64_t>(free.size());
    // Every free skill moves by q, and the r highest by one more: q = floor(change / m).
    int64_t q = change / m;
    if (q * m > change) --q;
    const int64_t r = change - q * m;
    for (int64_t i = 0; i < m; ++i) {
      int8_t* s = free[static_cast<size_t>(i)];
      const int64_t moved = *s + q + (i < r ? 1 : 0);
      // A skill outside floor..50 from the world's files is only moved towards them.
      *s = static_cast<int8_t>(
          std::clamp<int64_t>(moved, std::min<int64_t>(floor, *s), std::max<int64_t>(top, *s)));
    }
  }
}

std::vector<EuropeanCountry> WithPlaces(std::vector<EuropeanCountry> countries,
                                        const std::vector<EuropeanCountry>& real) {
  for (EuropeanCountry& c : countries) {
    for (const EuropeanCountry& r : real) {
      if (r.kod == c.kod) c = r;
    }
  }
  return countries;
}

std::string EuropeanPlacesBytes(const std::vector<EuropeanCountry>& countries) {
  ValueWriter out;
  out.WriteHeader();
  out.WriteNumber(static_cast<int64_t>(countries.size()));
  for (const EuropeanCountry& c : countries) {
    out.WriteText(c.kod);
    for (int v : c.lm) out.WriteNumber(v);
    for (int v : c.pu) out.WriteNumber(v);
    out.WriteNumber(0);
    out.WriteNumber(0);
  }
  return out.bytes();
}

}  // namespace dux
