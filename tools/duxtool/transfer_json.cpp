// JSON of a season's transfers and finances.
#include "tools/duxtool/transfer_json.h"

#include "engine/names.h"
#include "model/squad.h"
#include "transfers/market_common.h"

namespace dux::tool {

// Lists the season's booked moves from index 1, stopping at the booked count or at
// kSeasonTransfers, whichever comes first.
nlohmann::ordered_json TransfersJson(const Game& g) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (int i = 1; i <= g.trh.pocetobchodu && i <= kSeasonTransfers; ++i) {
    const Tobchodsezony& t = g.trh.obchody[i];
    // Moves marked "v" are halves of exchanges, which ExchangesJson reports as pairs.
    if (t.druh == "v") continue;
    out.push_back({{"kind", t.druh.str()},
                   {"player", FullName(t.hrac)},
                   {"from", t.odkud.str()},
                   {"from_key", t.odkudkod.str()},
                   {"from_league", t.odkudliga.str()},
                   {"to", t.kam.str()},
                   {"to_key", t.kamkod.str()},
                   {"to_league", t.kamliga.str()},
                   {"amount", t.castka},
                   {"value", t.cena}});
  }
  return out;
}

nlohmann::ordered_json ExchangesJson(const Game& g) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  // An exchange is booked as two moves in a row: the offering club's player, then the partner's;
  // each move carries what the club the player leaves receives.
  for (int i = 1; i < g.trh.pocetobchodu && i < kSeasonTransfers; ++i) {
    const Tobchodsezony& a = g.trh.obchody[i];
    const Tobchodsezony& b = g.trh.obchody[i + 1];
    if (!(a.druh == "v") || !(b.druh == "v")) continue;
    // The payments cross over because each move records what the club the player leaves receives:
    // payment1 is b's amount and payment2 is a's.
    out.push_back({{"offerer", a.odkud.str()},
                   {"offerer_key", a.odkudkod.str()},
                   {"partner", a.kam.str()},
                   {"partner_key", a.kamkod.str()},
                   {"partner_league", a.kamliga.str()},
                   {"player1", FullName(a.hrac)},
                   {"player2", FullName(b.hrac)},
                   {"payment1", b.castka},
                   {"payment2", a.castka},
                   {"value1", a.cena},
                   {"value2", b.cena}});
    // Skips the partner's move so it cannot start a second pair; with four "v" moves in a row this
    // gives pairs (1,2) and (3,4), not (2,3) as well.
    ++i;
  }
  return out;
}

// Gives one entry for each club of the current league, clubs 1 to pocettymu.
nlohmann::ordered_json FinancesJson(const Game& g) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    const Ttym& club = g.tymy[c];
    // Adds up only occupied squad slots that have a positive price.
    int64_t value = 0;
    for (const Thrac& p : club.hraci) {
      if (p.occupied() && p.cena > 0) value += p.cena;
    }
    out.push_back({{"club", club.nazev.str()},
                   {"key", club.kod.str()},
                   {"balance", club.penize},
                   {"wage_bill", WageBill(club)},
                   {"squad_value", value},
                   {"players", PlayerCount(club)}});
  }
  return out;
}

}  // namespace dux::tool
