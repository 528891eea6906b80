// The DUX cup.
#include "competitions/dux_cup.h"

#include <string>

#include "competitions/cup_week.h"
#include "competitions/national_selection.h"
#include "frontend/frontend.h"
#include "model/competition_key.h"
#include "model/country_data.h"
#include "model/display_text.h"
#include "model/money_statement.h"
#include "model/numeric.h"
#include "services/notify.h"

namespace dux {

// Plays the DUX cup week. The record is built first so the view before the match shows both sides,
// and the user gets the line-up check only when his club leads the table. The national selection
// is built into slot 1 and a copy of the leader into slot 2; after the match the leader is copied
// back, then the prize and the after-match upkeep follow. `pohardukolo` is the counter the views
// read; the view after play is given the counter minus one, the round just played.
void PlayDuxCup(Game& g) {
  Frontend& ui = *g.frontend;
  ui.TraceStep("POKR_O");
  CupState& c = g.cups;
  const int leader = TeamAtPosition(g, 1);
  // With no club at place 1 the week is skipped, and only the position moves on.
  if (leader == 0) {
    ++g.pozice;
    return;
  }
  if (c.pohardukolo < 1) c.pohardukolo = 1;

  // The record first, so that the view before the match shows who plays.
  Tzapas& z = c.pohardux;
  z = g.prazdnyzapas;
  const Text<3> zeme = g.aktliga.zeme;
  const CountryData venue = NationalStadium(g.paths, zeme);
  z.stadion = venue.stadion;
  z.kapacita = venue.kapacita;
  z.strana[1].liga = zeme;
  // The league's own name for its national team is preferred; the name from the country data is
  // used when it is empty.
  z.strana[1].nazev = g.aktliga.nazevreprezentace.empty() ? Text<40>(venue.nazev)
                                                          : Text<40>(g.aktliga.nazevreprezentace);
  z.strana[1].zeme = zeme;
  z.strana[1].uroven = 1;
  z.strana[2].liga = g.aktliga.klic;
  z.strana[2].nazev = g.tymy[leader].nazev;
  z.strana[2].zeme = zeme;
  z.strana[2].uroven = g.aktliga.uroven;

  ShowCupView(g, kDuxCupKey, c.pohardukolo);
  if (leader == g.vastym)
    CupLineupCheck(g, "Pohár DUX", " nemůže do utkání nastoupit kvůli zranění.");

  ClearMatchSlots(g);
  // The leader's players are kept out of the selection by counting them injured while it is built.
  for (Thrac& p : g.tymy[leader].hraci) {
    if (p.occupied()) p.zraneni = SaturateI8(p.zraneni + 1);
  }
  g.zapastymy[1] = BuildNationalSelection(g, zeme);
  // Taken off again right after the selection is built and before the leader is copied into slot
  // 2, so that copy plays with its real injuries.
  for (Thrac& p : g.tymy[leader].hraci) {
    if (p.occupied()) p.zraneni = SaturateI8(p.zraneni - 1);
  }
  g.zapastymy[2] = g.tymy[leader];
  g.engine.kolosouteze = c.pohardukolo;
  PlayCupMatch(g, z);
  // The leader's match changes, such as condition, injuries and cards, go back into `tymy`.
  g.tymy[leader] = g.zapastymy[2];
  ClearMatchSlots(g);
  ++g.week.pohartyden;

  ++c.pohardukolo;
  ShowCupView(g, kDuxCupKey, c.pohardukolo - 1);
  ++g.pozice;

  // Only a win by the leader, the away side, counts; a draw pays the participation prize. Example:
  // a top-league leader who draws gets 4000000, and a lower-league leader who wins gets 800000.
  const bool won = z.strana[2].goly > z.strana[1].goly;
  const bool top = g.aktliga.uroven == 1;
  const int prize = won ? (top ? 8000000 : 800000) : (top ? 4000000 : 400000);
  Ttym& club = g.tymy[leader];
  AddSaturating(club.penize, prize);
  AddSaturating(club.prijmy[kPrizeMoney], prize);
  if (leader == g.vastym) {
    Notify(g, "Pohár DUX",
           std::string(won ? "Váš tým obdržel za výhru v poháru DUX "
                           : "Váš tým obdržel za účast v poháru DUX ") +
               FormatAmount(prize) + ".");
  }
  // kDux gives recovery factor 10, so every player's condition returns to full before the injury
  // cap.
  AfterMatchUpkeep(g, CupKind::kDux);
}

}  // namespace dux
