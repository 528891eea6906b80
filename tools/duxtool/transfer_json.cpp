// JSON of a season's transfers and finances.
#include "tools/duxtool/transfer_json.h"

#include "engine/names.h"
#include "model/squad.h"
#include "transfers/market_common.h"

namespace dux::tool {

nlohmann::ordered_json TransfersJson(const Game& g) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (int i = 1; i <= g.trh.pocetobchodu && i <= kSeasonTransfers; ++i) {
    const Tobchodsezony& t = g.trh.obchody[i];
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

nlohmann::ordered_json FinancesJson(const Game& g) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    const Ttym& club = g.tymy[c];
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
