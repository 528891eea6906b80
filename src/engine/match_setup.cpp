// Match set-up: team strength, attack and incident minutes, the attacking shares, and the
// players' starting condition and form classes.
#include "engine/match_setup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/attack_model.h"
#include "engine/commentary.h"
#include "engine/match_calibration.h"
#include "engine/match_character.h"
#include "engine/simulation.h"
#include "engine/tactics.h"
#include "model/game.h"
#include "model/user_club.h"
#include "model/week_code.h"
#include "valuation/valuation.h"

namespace dux {

// The form byte starts a match at 1, 10 or 20 and drifts within 1..20 from week to week: a
// quarter at each end counts as poor or excellent, so a drift of a few points from the normal
// 10 changes nothing and the starting extremes always count. 0 (not yet set) is normal.
int FormClass(int forma) {
  if (forma >= 1 && forma <= 5) return 1;
  if (forma >= 16) return 3;
  return 2;
}

int TeamRating(const Game& g, int t) {
  int sum = 0;
  for (int i = 1; i <= kStarters; ++i) {
    sum += g.zapastymy[t].hraci[i].schopnost1 + g.zapastymy[t].hraci[i].schopnost2;
  }
  return sum / 22;
}

double EstimateCondition(Game& g, int age, int slot) {
  if (slot > kStarters) return 100;
  double d = 0;
  if (slot == 1) {
    d = 0.3;
  } else if (age >= 14 && age <= 16) {
    d = 0.7;
  } else if (age == 17 || age == 33 || age == 34) {
    d = 0.5;
  } else if (age >= 21 && age <= 25) {
    d = 0.3;
  } else if (age >= 35 && age <= 40) {
    d = 0.6;
  } else if ((age >= 18 && age <= 20) || (age >= 26 && age <= 32)) {
    d = 0.4;
  }
  double c = 100;
  for (int minute = 1; minute <= 90; ++minute) {
    if (minute == 46) c += 10;
    c = std::min(c, 100.0) - ((30 - g.random(61)) / 100.0 + d);
  }
  return std::min(c + 26, 100.0);
}

namespace {

// Index of the club's league in the registry, below 1 when no registry league holds it.
int ClubLeague(const Game& g, const Ttym& club) {
  for (int l = 1; l <= g.pocetlig && l <= kMaxLeagues; ++l) {
    const Tligainfo& info = g.ligy[l];
    for (int k = 1; k <= info.pocettymu && k <= kMaxRegistryClubs; ++k) {
      if (!club.kod.empty() && info.kluby[k].kod == club.kod) return l;
    }
  }
  return 0;
}

// A short name from the end of the full name: the last word of more than three characters.
Text<25> ShortNameFromEnd(const Text<40>& nazev) {
  const std::string_view raw = nazev.raw();
  std::string collected;
  for (size_t i = raw.size(); i-- > 0;) {
    if (raw[i] == ' ' && collected.size() > 3) break;
    collected.insert(collected.begin(), raw[i]);
  }
  return Text<25>::FromRaw(collected);
}

void FillPlayerValues(Game& g, int t) {
  Ttym& club = g.zapastymy[t];
  const char code = WeekCode(g.tyden);
  const int league = ClubLeague(g, club);
  int level = 0;
  if (league >= 1 && league == g.pocetlig) {
    level = club.uroven;
  } else if (league >= 1) {
    level = g.ligy[league].uroven;
  } else {
    level = TeamRating(g, t) < 42 ? 2 : 1;
    for (int i = 1; i <= kMaxSquad && club.hraci[i].occupied(); ++i) {
      if (club.kratkynazev.empty() && code != kWeekNationalTeam && code != kWeekTournament) {
        club.kratkynazev = ShortNameFromEnd(club.nazev);
      }
      if (!(g.aktzapas.strana[t].liga == "repre") && g.random(2) == 1) {
        Thrac& p = club.hraci[i];
        int8_t& skill = g.random(2) == 1 ? p.schopnost2 : p.schopnost1;
        skill = static_cast<int8_t>(std::clamp(skill + (g.random(2) == 1 ? -1 : 1), 0, 50));
      }
    }
  }
  if (club.kratkynazev.empty()) club.kratkynazev = club.nazev;
  for (int i = 1; i <= kMaxSquad && club.hraci[i].occupied(); ++i) {
    Thrac& p = club.hraci[i];
    p.cena = PlayerValue(p.schopnost1, p.schopnost2, level, g.random);
  }
}

// Draws `count` minutes in first..last for team t, each at least `gap` + 1 minutes from every
// entry drawn so far. Drawing among the minutes still free keeps the draw bounded: when none is
// free, the team simply gets fewer attacks.
void DrawAttackMinutes(Game& g, int t, int count, int first, int last, int gap) {
  EngineState& e = g.engine;
  // Minutes 0..127 that lie within the gap of an entry drawn so far (an entry is at most 120).
  std::array<bool, 128> blocked{};
  auto block = [&](int minute) {
    for (int m = std::max(0, minute - gap); m <= std::min(127, minute + gap); ++m)
      blocked[m] = true;
  };
  for (int u = 1; u <= 2; ++u) {
    for (int j = 1; j <= kMaxAttacks; ++j) {
      if (e.utoky[u][j] != 0) block(e.utoky[u][j]);
    }
  }
  int k = 1;
  while (k <= kMaxAttacks && e.utoky[t][k] != 0) ++k;
  // The minutes still free, in order: each draw takes one and drops those within its gap. A
  // fixed array, since the quick match draws this thousands of times for the odds.
  std::array<int8_t, 128> free{};
  int size = 0;
  for (int m = first; m <= last; ++m) {
    // Written always, kept when free: no branch to mispredict on the minutes drawn before.
    free[static_cast<size_t>(size)] = static_cast<int8_t>(m);
    size += blocked[static_cast<size_t>(m)] ? 0 : 1;
  }
  const int redraw = Calibration(g).first_half_redraw;
  for (int drawn = 0; drawn < count && k <= kMaxAttacks; ++drawn, ++k) {
    if (size == 0) return;
    int at = g.random(size);
    if (free[static_cast<size_t>(at)] <= 45 && redraw > 0 && g.random(100) < redraw) {
      at = g.random(size);
    }
    const int minute = free[static_cast<size_t>(at)];
    e.utoky[t][k] = free[static_cast<size_t>(at)];
    // The free minutes are in order, so those within the gap lie next to the one drawn.
    int low = at;
    while (low > 0 && free[static_cast<size_t>(low - 1)] >= minute - gap) --low;
    int high = at + 1;
    while (high < size && free[static_cast<size_t>(high)] <= minute + gap) ++high;
    std::copy(free.begin() + high, free.begin() + size, free.begin() + low);
    size -= high - low;
  }
}

int RozdilClass(int diff, bool domaci) {
  if (domaci) {
    if (diff <= -7) return -3;
    if (diff <= -4) return -2;
    if (diff <= -1) return -1;
    if (diff <= 2) return 0;
    if (diff <= 5) return 1;
    if (diff <= 9) return 2;
    return 3;
  }
  if (diff <= -10) return -3;
  if (diff <= -6) return -2;
  if (diff <= -3) return -1;
  if (diff <= 2) return 0;
  if (diff <= 5) return 1;
  if (diff <= 9) return 2;
  return 3;
}

}  // namespace

void DrawExtraTimeAttacks(Game& g) {
  EngineState& e = g.engine;
  for (int t = 1; t <= 2; ++t) {
    for (int j = 1; j <= kMaxAttacks; ++j) e.utoky[t][j] = 0;
  }
  for (int t = 1; t <= 2; ++t) DrawAttackMinutes(g, t, e.sance[t] / 3, 93, 120, 1);
}

void PrepareMatch(Game& g) {
  EngineState& e = g.engine;
  for (int t = 1; t <= 2; ++t) {
    if (g.zapastymy[t].hraci[1].cena == 0) FillPlayerValues(g, t);
  }
  for (int t = 1; t <= 2; ++t) {
    if (TacticsByComputerRule(g, t)) {
      g.zapastymy[t].styl = Text<1>::FromRaw(std::string(kPlayingStyles[g.random(4)].styl));
    }
  }

  e.pocetstridani = {};
  e.stridacky = {};
  e.golpadl = false;
  e.volnykop = false;
  e.konec = false;
  e.minuta = 0;
  e.rozdil = 0;
  e.sance = {};
  e.sila = {};
  e.utoky = {};
  e.incidenty = {};
  e.cervenatym = {};
  e.zranenytym = {};
  e.rozstrel = {};
  g.aktzapas.sestavy[1].fauly = 0;
  g.aktzapas.sestavy[2].fauly = 0;
  for (int t = 1; t <= 2; ++t) {
    for (int i = 1; i <= kMaxSquad; ++i) {
      g.zapastymy[t].hraci[i].zlutakarta = 0;
      g.zapastymy[t].hraci[i].vyloucen = 0;
    }
  }

  for (int t = 1; t <= 2; ++t) {
    int sum = 0;
    for (int i = 1; i <= kStarters; ++i) {
      const Thrac& p = g.zapastymy[t].hraci[i];
      sum += p.schopnost1 + p.schopnost2 + 2 * FormClass(p.forma) - 2;
    }
    e.sila[t] = sum / 22;
  }
  const MatchCalibration& cal = Calibration(g);
  for (int t = 1; t <= 2; ++t) {
    e.sance[t] = static_cast<int>(std::trunc(
        static_cast<double>(e.sila[t] - e.sila[3 - t] + cal.attack_base) / cal.attack_divisor));
  }
  e.sance[1] -= cal.home_attack_offset;
  e.sance[2] -= e.domaci ? cal.away_attack_offset : cal.neutral_attack_offset;
  if (e.domaci && e.sance[1] > e.sance[2]) e.sance[1] += cal.home_extra_attack;
  if (cal.tempo_range > 0) {
    const int tempo = g.random(2 * cal.tempo_range + 1) - cal.tempo_range;
    e.sance[1] += tempo;
    e.sance[2] += tempo;
  }
  const MatchCharacter character = CharacterOfMatch(g);
  for (int t = 1; t <= 2; ++t) {
    const double scale = character.attack_scale[t];
    if (scale == 1 || e.sance[t] <= 0) continue;
    // Rounded at random, so that a scale moves the minutes on average by its exact share.
    const double scaled = e.sance[t] * scale;
    const int whole = static_cast<int>(std::floor(scaled));
    e.sance[t] = whole + (g.random(1000) < std::lround((scaled - whole) * 1000) ? 1 : 0);
  }
  // A much weaker side simply gets no attacks; no side gets more than the record holds.
  for (int t = 1; t <= 2; ++t)
    e.sance[t] = std::clamp(e.sance[t], 0, std::min(kMaxAttacks, cal.max_attacks));

  for (int t = 1; t <= 2; ++t) DrawAttackMinutes(g, t, e.sance[t], 5, 90, 2);
  // The late push's minutes follow a side's own, within the 20 a quick match plays.
  for (int t = 1; t <= 2 && character.late_push > 0; ++t) {
    const int room = std::max(0, std::min(kQuickMatchAttacks, cal.max_attacks) - e.sance[t]);
    DrawAttackMinutes(g, t, std::min(character.late_push, room), 76, 90, 2);
  }
  // Incidents take the minutes without an attack; those stay the same for every draw.
  std::array<bool, 128> attack{};
  for (int t = 1; t <= 2; ++t) {
    for (int j = 1; j <= kMaxAttacks; ++j) attack[static_cast<size_t>(e.utoky[t][j] & 127)] = true;
  }
  std::array<int8_t, 91> free{};
  int size = 0;
  for (int m = 1; m <= 90; ++m) {
    // Without a branch, as the attack minutes' list.
    free[static_cast<size_t>(size)] = static_cast<int8_t>(m);
    size += attack[static_cast<size_t>(m)] ? 0 : 1;
  }
  for (int t = 1; t <= 2; ++t) {
    const int range = e.domaci && t == 1 ? cal.away_incident_range : cal.incident_range;
    int count = std::min(g.random(range), kMaxIncidents);
    const double shift = character.incident_shift[t];
    if (shift != 0 && g.random(1000) < std::lround(std::abs(shift) * 1000))
      count = std::clamp(count + (shift > 0 ? 1 : -1), 0, kMaxIncidents);
    for (int k = 1; k <= count; ++k) e.incidenty[t][k] = free[static_cast<size_t>(g.random(size))];
  }

  BuildFormationGrid(g);
  ChooseSetPieceTakers(g);

  e.rozdil = RozdilClass(e.sance[1] - e.sance[2], e.domaci);
  static constexpr int kHomeShare[] = {20, 30, 40, 50, 70, 80, 90};
  static constexpr int kNeutralShare[] = {20, 30, 40, 50, 60, 70, 80};
  const int home = (e.domaci ? kHomeShare : kNeutralShare)[e.rozdil + 3];
  if (TacticsByComputerRule(g, 1)) g.zapastymy[1].utok = static_cast<int8_t>(home);
  if (TacticsByComputerRule(g, 2)) g.zapastymy[2].utok = static_cast<int8_t>(100 - home);
}

}  // namespace dux
