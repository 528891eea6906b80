// JSON of a season's transfers and finances.
#include "tools/duxtool/transfer_json.h"

#include "model/squad.h"
#include "transfers/market_common.h"

namespace dux::tool {

nlohmann::ordered_json TransfersJson(const std::vector<TransferNotice>& transfers) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const TransferNotice& t : transfers) {
    out.push_back({{"kind", t.kind},
                   {"player", t.player},
                   {"from", t.from},
                   {"from_key", t.from_key},
                   {"from_league", t.from_league},
                   {"to", t.to},
                   {"to_key", t.to_key},
                   {"to_league", t.to_league},
                   {"amount", t.amount},
                   {"value", t.value}});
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
