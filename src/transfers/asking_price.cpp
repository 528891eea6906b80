// The asking price and the test whether a player is already in a deal.
#include "transfers/asking_price.h"

#include <algorithm>

namespace dux {
namespace {

// Above this an asking price is drawn between 52.5 and 57.5 millions instead.
constexpr double kPriceCeiling = 55000000;

// Under 19 gives 2.5, 19–20 gives 2.0, 21–22 gives 1.5, 23–24 gives 1.2, and older gives 1.0.
double AgeFactor(int vek) {
  if (vek < 19) return 2.5;
  if (vek <= 20) return 2.0;
  if (vek <= 22) return 1.5;
  if (vek <= 24) return 1.2;
  return 1.0;
}

// The argument is how far the player's mean skill lies above the eleven's mean. 1 to 4 give
// stepped factors and 5 to 50 give 3.0; zero, negative or larger gaps give 1.0.
double SkillFactor(int d) {
  switch (d) {
    case 1:
      return 1.3;
    case 2:
      return 1.5;
    case 3:
      return 2.0;
    case 4:
      return 2.5;
    default:
      return d >= 5 && d <= 50 ? 3.0 : 1.0;
  }
}

}  // namespace

double CombineFactors(double age_factor, double skill_factor) {
  const double high = std::max(age_factor, skill_factor);
  const double low = std::min(age_factor, skill_factor);
  // Example: an age factor of 2.0 and a skill factor of 1.5 give 2.0 + 0.5 / 4 = 2.125.
  return high + (low - 1.0) / 4.0;
}

double AskingFactor(Game& g, const Ttym& club, int slot) {
  g.trh.duvod = " ";
  int eleven = 0;
  for (int i = 1; i <= kStarters; ++i)
    eleven += club.hraci[i].schopnost1 + club.hraci[i].schopnost2;
  // The mean of the starters' 22 skill values (two per player), by integer division.
  const int s = eleven / 22;
  const Thrac& p = club.hraci[std::clamp(slot, 0, kMaxSquad)];
  const int both = p.schopnost1 + p.schopnost2;
  const double age = AgeFactor(p.vek);
  // Uses integer halving. For example, skills 44 and 45 give 44; against an eleven mean of 41 that
  // is d = 3, giving 2.0.
  double skill = SkillFactor(both / 2 - s);
  // A player whose mean is above 47.5 gets at least 1.3, even when he is not above his own eleven.
  if (both / 2.0 > 47.5 && skill == 1.0) skill = 1.3;
  const double combined = CombineFactors(age, skill);
  double m = combined * 1.05;
  // When the price would exceed the ceiling, `m` is redrawn so that `cena * m` lands between 52.5
  // and 57.5 millions. Requiring a positive `cena` keeps the division defined.
  if (p.cena > 0 && p.cena * m > kPriceCeiling) m = (52500000.0 + g.random(5000001)) / p.cena;
  // A reason is given only from a combined factor of 1.5. "v" is given when the age factor is the
  // larger; ties give "h".
  if (combined >= 1.5) g.trh.duvod = age > skill ? "v" : "h";
  return m;
}

// Players are matched by name alone, so two players of the same name block each other.
bool IsNameFree(const Game& g, const Text<60>& jmeno) {
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    const Ttym& club = g.tymy[c];
    for (int i = 1; i <= kMaxOffers; ++i) {
      if (club.nakupy[i].hrac == jmeno || club.prodeje[i].hrac == jmeno) return false;
    }
    for (int i = 1; i <= kMaxExchanges; ++i) {
      if (club.vymeny[i].hrac1 == jmeno || club.vymeny[i].hrac2 == jmeno) return false;
    }
  }
  for (int r = 1; r <= kShortlistSize; ++r) {
    if (g.trh.evropskytrh[r].jmeno == jmeno) return false;
  }
  return true;
}

bool IsPlayerFree(const Game& g, const Ttym& club, int slot) {
  const Thrac& p = club.hraci[std::clamp(slot, 0, kMaxSquad)];
  // A negative `cena` makes the player unavailable.
  return IsNameFree(g, p.jmeno) && p.cena >= 0;
}

}  // namespace dux
