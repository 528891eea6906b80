// The super cup.
#include "competitions/super_cup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "competitions/cup_week.h"
#include "frontend/frontend.h"
#include "frontend/record_message.h"
#include "model/competition_key.h"
#include "model/league_registry.h"
#include "model/money_statement.h"
#include "model/numeric.h"
#include "model/season_data_files.h"
#include "model/user_club.h"

namespace dux {
namespace {

// The draw of a venue gives up after this many tries and takes the largest fitting ground.
constexpr int kVenueAttempts = 200;
// Minimum capacity a venue needs before the draw will take it.
constexpr int32_t kSuperCupCapacity = 50000;

// Looks for the holder's name in loaded leagues 1..pocetlig and takes the first league that has
// the club. The current league's country is taken from aktliga rather than from the league table.
// A club found in no loaded league becomes a level-1 side of the "evropa" league, with the
// holder's own country.
void SetHolderSide(Game& g, Tstrana& side, const EuropeanHolder& holder) {
  side = Tstrana{};
  side.nazev = holder.nazev;
  for (int l = 1; l <= g.pocetlig; ++l) {
    if (ClubIndexInLeague(g, l, holder.nazev) == 0) continue;
    side.liga = g.ligy[l].klic;
    side.zeme = g.ligy[l].klic == g.aktliga.klic ? g.aktliga.zeme : g.ligy[l].zeme;
    side.uroven = g.ligy[l].uroven;
    return;
  }
  side.liga = "evropa";
  side.zeme = holder.zeme;
  side.uroven = 1;
}

// The home grounds of both super cup clubs, which the neutral venue must not be.
std::vector<std::string> HomeGrounds(Game& g) {
  std::vector<std::string> grounds;
  for (int s = 1; s <= 2; ++s) {
    // Each side is loaded into match slot s only so its ground can be read.
    FillCupSlot(g, s, g.cups.superpohar.strana[s]);
    grounds.emplace_back(g.zapastymy[s].stadion.raw());
  }
  // The slots are emptied again so the loaded sides do not stay in them until the match itself
  // fills them.
  ClearMatchSlots(g);
  return grounds;
}

}  // namespace

void SetUpSuperCup(Game& g, const EuropeanHolder& champions, const EuropeanHolder& uefa) {
  CupState& c = g.cups;
  c.superpohar = g.prazdnyzapas;
  c.pohardux = g.prazdnyzapas;
  SetHolderSide(g, c.superpohar.strana[1], champions);
  SetHolderSide(g, c.superpohar.strana[2], uefa);

  const std::vector<Venue> venues = ReadNeutralVenues(g.paths.data("stadiony.dux"));
  const std::vector<std::string> grounds = HomeGrounds(g);
  // A venue that is, or is part of, either club's home ground (or the other way round, as
  // "Wembley" and "Wembley Stadium") would be no neutral ground.
  const auto fits = [&](const Venue& v) {
    return v.capacity >= kSuperCupCapacity &&
           std::none_of(grounds.begin(), grounds.end(), [&v](const std::string& home) {
             // Empty names are skipped because find("") matches at position 0, which would make
             // every venue count as a home ground.
             return !home.empty() && !v.name.empty() &&
                    (home.find(v.name) != std::string::npos ||
                     v.name.find(home) != std::string::npos);
           });
  };
  const int count = static_cast<int>(venues.size());
  const Venue* chosen = nullptr;
  // Each try draws from the first half of the list only: with 9 venues the index is g.random(4).
  // An empty list skips the draw.
  for (int attempt = 0; attempt < kVenueAttempts && chosen == nullptr && count > 0; ++attempt) {
    // Skip random(J div 2) entries and take the next.
    const Venue& v = venues[static_cast<size_t>(g.random(std::max(1, count / 2)))];
    if (fits(v)) chosen = &v;
  }
  // If no drawn venue fits, this takes the first fitting venue in file order.
  for (const Venue& v : venues) {
    if (chosen == nullptr && fits(v)) chosen = &v;
  }
  // If nothing fits at all, the first venue is used even if it is too small or is a home ground.
  if (chosen == nullptr && count > 0) chosen = &venues.front();
  if (chosen != nullptr) {
    c.superpohar.stadion = Text<40>::FromRaw(chosen->name);
    c.superpohar.kapacita = chosen->capacity;
  }
  // Both counters start at 1. PlaySuperCup raises superpoharkolo once the match has been played.
  c.superpoharkolo = 1;
  c.pohardukolo = 1;
}

void PlaySuperCup(Game& g) {
  Frontend& ui = *g.frontend;
  ui.TraceStep("POKR_S");
  CupState& c = g.cups;
  Tzapas& z = c.superpohar;
  // An empty name means the set-up found no holder. pozice still advances, so the week moves on.
  if (z.strana[1].nazev.empty() || z.strana[2].nazev.empty()) {
    RecordMessage(g, "Superpohár se v této sezóně nehraje: Evropa zatím nemá vítěze pohárů.");
    ++g.pozice;
    return;
  }
  ShowCupView(g, kSuperCupKey, c.superpoharkolo);
  for (int s = 1; s <= 2; ++s) {
    if (IsUserSide(g, z.strana[s]))
      CupLineupCheck(g, "Superpohár", " nemůže do utkání nastoupit kvůli zranění.");
  }
  g.engine.kolosouteze = c.superpoharkolo;
  ClearMatchSlots(g);
  FillCupSlot(g, 1, z.strana[1]);
  FillCupSlot(g, 2, z.strana[2]);
  PlayCupMatch(g, z);
  for (int s = 1; s <= 2; ++s) WriteBackSide(g, s, z.strana[s]);
  ClearMatchSlots(g);
  ++g.week.pohartyden;

  // A draw counts as a win for side 2: at 1:1, side 2 gets 5 000 000 and side 1 gets 3 000 000.
  const int winner = z.strana[1].goly > z.strana[2].goly ? 1 : 2;
  for (int s = 1; s <= 2; ++s) {
    // Only clubs of the current league are paid. Sides from other leagues, and names
    // FindTeamByName cannot find (0), get nothing.
    if (!IsCurrentLeagueSide(g, z.strana[s])) continue;
    const int t = FindTeamByName(g, z.strana[s].nazev);
    if (t == 0) continue;
    Ttym& club = g.tymy[t];
    AddSaturating(club.evropskeprijmy, ShareOfAmount(2000000));
    const int prize = s == winner ? 5000000 : 3000000;
    AddSaturating(club.penize, prize);
    AddSaturating(club.prijmy[kSponsorsAndCupCash], prize);
  }
  ++c.superpoharkolo;
  // The counter is raised first, so the view is passed the round that was just played.
  ShowCupView(g, kSuperCupKey, c.superpoharkolo - 1);
  ++g.pozice;
  AfterMatchUpkeep(g, CupKind::kSuper);
}

}  // namespace dux
