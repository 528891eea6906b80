// The set-up of a new season.
#include "season/new_season.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "club/stadium.h"
#include "competitions/european_setup.h"
#include "competitions/friendlies.h"
#include "competitions/national_cup.h"
#include "competitions/national_team.h"
#include "competitions/super_cup.h"
#include "frontend/frontend.h"
#include "frontend/record_message.h"
#include "model/career.h"
#include "model/display_text.h"
#include "model/fixture_pattern.h"
#include "model/league_registry.h"
#include "model/numeric.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

// A ground's quality from a skill average, by the league's level.
int8_t GroundBand(int level, int s, int8_t current) {
  // A skill average above 50 keeps the current band. For example, at level 2 an average of 36
  // gives 6, and at level 3 an average of 25 gives 1.
  if (s > 50) return current;
  switch (level) {
    case 1:
      return s < 43 ? 7 : s <= 46 ? 8 : 9;
    case 2:
      return s < 34 ? 4 : s <= 35 ? 5 : s <= 38 ? 6 : 7;
    case 3:
      return s < 26 ? 1 : s <= 29 ? 2 : s <= 32 ? 3 : 4;
    default:
      return current;
  }
}
// This differs from the ground bands only at level 1, where 46 already gives 9 for equipment but 8
// for the pitch.
int8_t EquipmentBand(int level, int s, int8_t current) {
  if (level == 1 && s <= 50) return s < 43 ? 7 : s <= 45 ? 8 : 9;
  return GroundBand(level, s, current);
}

void Gauge(Game& g, int percent, const char* step = nullptr) {
  g.frontend->SetWaitProgress(percent);
  g.frontend->RepaintWait();
  if (step != nullptr) g.frontend->TraceStep(step);
}

// Each bonus is added with saturation, so a large bonus cannot overflow the cash. The user's club
// keeps its own ticket prices, and every other club's prices are set again.
void PayStartBonuses(Game& g) {
  for (int t = 1; t <= g.aktliga.pocettymu; ++t) {
    Ttym& club = g.tymy[t];
    const int32_t bonus = StartBonus(g, club);
    if (t != g.vastym) SetTicketPrices(g, club);
    AddSaturating(club.penize, bonus);
    // The dialog shows only for the user's club and only when the season is not played
    // automatically.
    if (t == g.vastym && !g.automat) {
      g.frontend->MessageDialog(
          "Peníze", "Váš tým obdržel pro novou sezónu bonus " + FormatAmount(bonus) + ".", "OK");
    }
    g.frontend->RepaintWait();
  }
}

void StateBoardRequirements(Game& g) {
  const std::string text = BoardRequirements(g);
  if (text.empty()) return;
  // A dialog is shown only when RecordMessage returns false.
  if (!RecordMessage(g, "Požadavky vedení: " + text + "."))
    g.frontend->MessageDialog("Požadavky vedení klubu", text + ".", "OK");
  g.frontend->RepaintWait();
}

}  // namespace

// The reset is written into `liga`, so later calls see 1/1. For example, koef1 = 3 and koef2 = 2
// give 1.5.
double EconomyRatio(Tliga& liga) {
  if (liga.koef1 == 0 || liga.koef2 == 0) {
    liga.koef1 = 1;
    liga.koef2 = 1;
  }
  return static_cast<double>(liga.koef1) / liga.koef2;
}

// At levels 2 and 3 this is a quarter of a new club's starting cash, dividing by 220 instead of
// 55. At level 3, d = 20 gives 4800000/220 = 21818.
int32_t StartBonus(Game& g, const Ttym& club) {
  const double r = EconomyRatio(g.aktliga);
  const double d = StartingStrength(club);
  switch (g.aktliga.uroven) {
    case 1:
      return SaturateI32(static_cast<int64_t>(std::trunc(r * (8 * d * d * d * d) * 1.3 * 0.8)) / 4);
    case 2:
      return ToInteger(r * (3000000.0 * d - 60000000.0)) / 220;
    case 3:
      return ToInteger(r * (12000.0 * d * d)) / 220;
    default:
      return 0;
  }
}

// Each slot i swaps with a slot d drawn from 1..n. The league's registry entries swap in step, and
// vastym follows the user's club. When d == i nothing moves.
void ShuffleClubOrder(Game& g) {
  const int w = LeagueIndex(g, g.aktliga.klic);
  const int n = g.aktliga.pocettymu;
  for (int i = 1; i <= n; ++i) {
    const int d = g.random(n) + 1;
    std::swap(g.tymy[i], g.tymy[d]);
    if (w != 0) std::swap(g.ligy[w].kluby[i], g.ligy[w].kluby[d]);
    if (g.vastym == i) {
      g.vastym = static_cast<int8_t>(d);
    } else if (g.vastym == d) {
      g.vastym = static_cast<int8_t>(i);
    }
  }
  g.tymy[0] = g.BlankClub;
  if (w != 0) g.ligy[w].kluby[0] = {};
}

// A bubble sort by StartingSkillSum, highest first. Only a strictly higher sum moves up, so equal
// clubs keep their slot order. Place 1 is the strongest club.
void RankBeforeSeason(Game& g) {
  const int n = g.aktliga.pocettymu;
  std::vector<int> order;
  for (int i = 1; i <= n; ++i) order.push_back(i);
  for (int pass = 0; pass < n; ++pass) {
    for (int k = 0; k + 1 < n; ++k) {
      if (StartingSkillSum(g.tymy[order[k + 1]]) > StartingSkillSum(g.tymy[order[k]]))
        std::swap(order[k], order[k + 1]);
    }
  }
  for (int place = 1; place <= n; ++place)
    g.tymy[order[place - 1]].cilporadi = static_cast<int8_t>(place);
  if (UserSlotValid(g)) g.kariera.pocitadla[kPreSeasonRankCounter] = g.tymy[g.vastym].cilporadi;
}

void SetGrounds(Game& g) {
  const int n = g.aktliga.pocettymu;
  const int level = g.aktliga.uroven;
  for (int t = 1; t <= n; ++t) {
    Ttym& club = g.tymy[t];
    // A club without a pitch gets both levels. Equipment missing beside a pitch is set alone, as
    // no improvement is priced from level 0; the pitch the club has stays.
    const bool no_pitch = club.travnik < 1;
    if (!no_pitch && club.vybaveni >= 1) continue;
    int s1 = 0;
    int s2 = 0;
    // Sums the starting slots and divides by 11 in integers. A sum of 440 gives 40.
    for (int i = 1; i <= kStarters; ++i) {
      s1 += club.hraci[i].schopnost1;
      s2 += club.hraci[i].schopnost2;
    }
    if (no_pitch) club.travnik = GroundBand(level, s1 / 11, club.travnik);
    club.vybaveni = EquipmentBand(level, s2 / 11, club.vybaveni);
  }
  // Clubs sharing a stadium share its ground.
  for (int a = 1; a <= n; ++a) {
    for (int b = 1; b <= n; ++b) {
      Ttym& x = g.tymy[a];
      const Ttym& y = g.tymy[b];
      if (a != b && x.stadion == y.stadion && x.travnik + x.vybaveni < y.travnik + y.vybaveni) {
        x.travnik = y.travnik;
        x.vybaveni = y.vybaveni;
      }
    }
  }
}

// Returns empty without a valid user slot. Otherwise the base goal comes from the pre-season rank,
// and staying up replaces it in the bottom four when a lower league exists. With n = 16, ranks
// 13..16 get it, and ranks above 5 also ask for signings.
std::string BoardRequirements(const Game& g) {
  if (!UserSlotValid(g)) return {};
  const Ttym& user = g.tymy[g.vastym];
  const int p = user.cilporadi;
  const int n = g.aktliga.pocettymu;
  const bool higher = !g.aktliga.vyssi.empty();
  std::string text;
  if (p <= 2) {
    text = higher ? "Postup do vyšší soutěže" : "Mistr ligy";
  } else if (p <= 5) {
    text = higher ? "Postup do vyšší soutěže" : "Umístění na špici ligové tabulky";
  } else {
    text = "Střed ligové tabulky";
  }
  if (!g.aktliga.nizsi.empty() && p > n - 4) text = "Udržení se v lize";
  // Slot 21 empty reads as a thin squad, and slot 29 filled as an overfull one.
  if (!user.hraci[21].occupied()) text += ", rozšíření kádru";
  if (user.hraci[29].occupied()) text += ", stabilizace kádru";
  if (p > n / 2 - 3) text += ", příchod posil do týmu";
  if ((!higher && std::abs(p - n / 2) < 5) || (higher && p < 4))
    text += ", úspěch v národním poháru";
  int capacity = 0;
  int pitch = 0;
  int equipment = 0;
  // These are the minimum stadium capacity, pitch and equipment by level. Level 3 sets no capacity
  // minimum.
  switch (g.aktliga.uroven) {
    case 1:
      capacity = 20000, pitch = 8, equipment = 8;
      break;
    case 2:
      capacity = 8000, pitch = 6, equipment = 6;
      break;
    case 3:
      pitch = 3, equipment = 3;
      break;
    default:
      break;
  }
  if (user.kapacita < capacity) text += ", zvýšení kapacity stadionu";
  if (user.travnik < pitch) text += ", zlepšení kvality hřiště";
  if (user.vybaveni < equipment) text += ", vylepšení kvality vybavení stadionu";
  return text;
}

void SetUpNewSeason(Game& g) {
  Frontend& ui = *g.frontend;
  PrepareLeagueFixtures(g);
  Gauge(g, 85, "6%");
  ui.TraceStep("7%");
  Gauge(g, 88);
  g.pozice = 1;
  g.kolo = 1;

  PayStartBonuses(g);
  Gauge(g, 89, "8%");

  ShuffleClubOrder(g);
  ui.TraceStep("9%");
  Gauge(g, 90);

  AdvanceNationalPhase(g);
  Gauge(g, 95, "10%");

  ArrangeFriendlies(g);
  ui.TraceStep("11%");
  Gauge(g, 96);

  SetUpNationalCup(g);
  ui.TraceStep("13%");
  // The super cup is played once Europe has both holders.
  if (!g.europe.drzitellm.nazev.empty() && !g.europe.drzitelpu.nazev.empty()) {
    SetUpSuperCup(g, EuropeanHolder{g.europe.drzitellm.nazev, g.europe.drzitellm.zeme},
                  EuropeanHolder{g.europe.drzitelpu.nazev, g.europe.drzitelpu.zeme});
  }
  ui.TraceStep("16%");
  Gauge(g, 97);
  ui.TraceStep("17%");
  SetUpEuropeanCompetitions(g);
  ui.TraceStep("18%");
  DrawFinalVenues(g);
  ui.TraceStep("19%");
  Gauge(g, 98);

  // The board's requirements read the pre-season rank, so they must follow RankBeforeSeason.
  RankBeforeSeason(g);
  SetGrounds(g);
  StateBoardRequirements(g);
  ui.TraceStep("20%");
}

}  // namespace dux
