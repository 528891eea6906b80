// Building new seats week by week.
#include "club/stadium_building.h"

#include "model/money_statement.h"
#include "model/numeric.h"

namespace dux {

bool BuildStadiumStep(Game& g, int c) {
  Ttym& club = g.tymy[c];
  // A whole step's cost is taken even from a smaller fund, so the fund can go negative;
  // PlanUnderWay treats that as 0.
  if (club.stavba < 1) return false;
  AddSaturating(club.stavba, -kStepCost);
  AddSaturating(club.prijmy[kStadiumBuilding], -kStepCost);
  // Clubs sharing the stadium share the new seats.
  for (int o = 1; o <= g.aktliga.pocettymu; ++o) {
    // The building club matches its own name, so the capacity passed below already includes the
    // new seats.
    if (g.tymy[o].stadion == club.stadion) AddSaturating(g.tymy[o].kapacita, kSeatStep);
  }
  FollowNationalStadium(g, club.stadion, club.kapacita);
  return true;
}

void FundStadiumBuilding(Ttym& club, int32_t amount) {
  if (amount <= 0) return;
  AddSaturating(club.penize, -int64_t{BuildingMoney(amount)});
  AddSaturating(club.stavba, amount);
}

void FollowNationalStadium(Game& g, const Text<40>& stadion, int32_t kapacita) {
  // An empty name never moves the national stadium.
  if (!stadion.empty() && g.repre.narodnistadion == stadion) g.repre.narodnikapacita = kapacita;
}

}  // namespace dux
