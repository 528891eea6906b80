// The other leagues' market under a living world.
#include "transfers/world_market.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/file_error.h"
#include "model/league_definition_file.h"
#include "model/league_definitions.h"
#include "model/numeric.h"
#include "model/squad.h"
#include "services/lineup.h"
#include "transfers/asking_price.h"
#include "transfers/market_common.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

constexpr int kMaxCandidates = 200;
constexpr int kSellerShortlist = 15;
// The market keeps squads within what the season's change leaves alone, 24 to 26 players: a
// club sells no player that would leave it with fewer than 24 (the change would bring up youth
// in his place) and buys none that would take it past 26 (the change would let the weakest go).
// Trading past those lines turned the world over faster than its players age, and every league
// grew stronger season by season.
constexpr int kSmallestSellingSquad = 25;
constexpr int kLargestBuyingSquad = 25;

int Level(const Game& g, int l) {
  return g.ligy[l].uroven;
}

// The player's value as his club's file holds it, or by his league's level when it holds none.
int32_t FileValue(const Thrac& p, int level) {
  return p.cena >= kMinMarketValue ? p.cena : PlayerValue(p.schopnost1, p.schopnost2, level);
}

// A club's wages by its league's level: the files keep no contracts.
int64_t LevelWages(const Ttym& club, int level) {
  int64_t sum = 0;
  for (int s = 1; s <= kMaxSquad; ++s) {
    const Thrac& p = club.hraci[s];
    if (p.occupied()) sum += PlayerWage(p.schopnost1, p.schopnost2, level);
  }
  return sum;
}

// As the clubs' market's CanAfford: the club keeps 1.2 times its wages besides.
bool Affords(int64_t purse, int skill, int level, int64_t wages) {
  return purse >
         1.1 * PlayerValue(std::clamp(skill, 0, 50), std::clamp(skill, 0, 50), level) + 1.2 * wages;
}

// A file's players all count, valued or not.
int ReserveCount(const Ttym& club, char post) {
  return PositionCount(club, post, kStarters + 1, kMaxSquad, false);
}

struct Measures : NeededPositions {
  int squad_class = 1;
  int money_class = 1;
  int strength = 0;
  int64_t wages = 0;
  int64_t purse = 0;
};

struct Listing {
  WorldClub seller;
  Text<60> hrac;
  int32_t castka = 0;
};

class WorldMarket {
 public:
  WorldMarket(Game& g, LeagueFiles& files) : g_(g), files_(files) {}

  void Run() {
    for (int l = 1; l <= g_.pocetlig; ++l) {
      if (!Trades(l)) continue;
      for (size_t i = 0; i < files_.Clubs(l).size(); ++i) Sell({l, i});
    }
    for (int l = 1; l <= g_.pocetlig; ++l) {
      if (!Trades(l)) continue;
      for (size_t i = 0; i < files_.Clubs(l).size(); ++i) Buy({l, i});
    }
  }

 private:
  // The user's league runs its own market; a league of no known level has no prices.
  bool Trades(int l) const {
    return !(g_.ligy[l].klic == g_.aktliga.klic) && Level(g_, l) >= 1 && Level(g_, l) <= 3;
  }

  const Ttym& Club(WorldClub c) { return files_.Clubs(c.league)[c.index]; }

  Measures Measure(WorldClub c) {
    const Ttym& club = Club(c);
    const int level = Level(g_, c.league);
    Measures m;
    const int players = PlayerCount(club);
    m.squad_class = players <= 20 ? 0 : players >= 28 ? 2 : 1;
    m.strength = ElevenStrength(club);
    m.wages = LevelWages(club, level);
    const Tpokladna* purse = WorldPurse(g_, c.league, club);
    m.purse = purse == nullptr ? 0 : purse->penize;
    if (m.purse < 1.2 * m.wages) {
      m.money_class = 0;
    } else if (Affords(m.purse, m.strength + 2, level, m.wages)) {
      m.money_class = 2;
    }
    const char posts[3] = {'O', 'Z', 'U'};
    for (int k = 0; k < 3; ++k) m.needed[k] = ReserveCount(club, posts[k]) < 3;
    return m;
  }

  std::string Key(WorldClub c, const Measures& m) {
    std::string key = StrategyKey(m.squad_class, m.money_class,
                                  Affords(m.purse, m.strength - 1, Level(g_, c.league), m.wages));
    if (g_.random(5) > 3 && m.squad_class == 1) Weaken(key, 'k');
    return key;
  }

  // The selling step: "pl" lists some of the five strongest spare players, "ph" some of the
  // fifteen weakest, by the clubs' market's rules.
  void Sell(WorldClub c) {
    const Measures m = Measure(c);
    const std::string key = Key(c, m);
    const bool pl = key.find("pl") != std::string::npos;
    const bool ph = key.find("ph") != std::string::npos;
    if (!pl && !ph) return;
    const Ttym& club = Club(c);
    std::vector<int> slots;
    for (int s = 1; s <= kMaxSquad; ++s) {
      const Thrac& p = club.hraci[s];
      if (!p.occupied() || IsPost(p, 'B') || m.Needed(p) || !IsPlayerFree(g_, club, s)) continue;
      slots.push_back(s);
    }
    const auto skill = [&club](int s) {
      return club.hraci[s].schopnost1 + club.hraci[s].schopnost2;
    };
    std::stable_sort(slots.begin(), slots.end(),
                     [&](int a, int b) { return pl ? skill(a) > skill(b) : skill(a) < skill(b); });
    slots.resize(std::min<size_t>(slots.size(), pl ? 5 : kSellerShortlist));
    for (int r = pl ? 1 + g_.random(3) : 1 + g_.random(2); r > 0 && !slots.empty(); --r) {
      const int n = static_cast<int>(slots.size());
      // "ph" lists neither the very weakest nor the best of the weak.
      const int first = !pl && n >= 4 ? 4 : 1;
      const int last = pl ? n : std::min(n, n >= 4 ? 11 : 4);
      const size_t k = static_cast<size_t>(first - 1 + g_.random(last - first + 1));
      List(c, club.hraci[slots[k]]);
      slots.erase(slots.begin() + static_cast<long>(k));
    }
  }

  void List(WorldClub c, const Thrac& p) {
    const double factor = 0.85 + g_.random(11) / 100.0;
    const int64_t price =
        static_cast<int64_t>(PlayerValue(p.schopnost1, p.schopnost2, Level(g_, c.league)) *
                             factor) +
        int64_t{p.prechod} * p.prechodkrok;
    listings_.push_back({c, p.jmeno, SaturateI32(price)});
  }

  // The buying step of a club whose key holds "k", in one case of three: a listing of its league
  // in its window, else a player of its league in the window whose club spares him.
  void Buy(WorldClub c) {
    const Measures m = Measure(c);
    const std::string key = Key(c, m);
    if (key.find('k') == std::string::npos) return;
    const Ttym& club = Club(c);
    int mode = 1 + g_.random(3);
    if (!club.hraci[21].occupied()) mode = 1;
    if (mode != 1 || PlayerCount(club) > kLargestBuyingSquad) return;
    const int level = Level(g_, c.league);
    const char wanted = WantedPosition(club, false);
    const int low = key.find("kl") != std::string::npos ? m.strength : m.strength - 2;
    int high = low - 1;
    for (int x = ValueFloor(level); x <= std::min(50, m.strength + 2); ++x) {
      if (Affords(m.purse, x, level, m.wages)) high = x;
    }
    if (high < low) return;
    const auto fits = [&](const Thrac& p) {
      return IsPost(p, wanted) && MeanSkill(p) >= low && MeanSkill(p) <= high;
    };
    if (BuyListed(c, m, fits)) return;
    BuyCandidate(c, m, fits);
  }

  template <typename Fits>
  bool BuyListed(WorldClub c, const Measures& m, Fits fits) {
    std::vector<size_t> open;
    for (size_t k = 0; k < listings_.size(); ++k) {
      const Listing& l = listings_[k];
      if (l.seller.league != c.league || l.seller.index == c.index) continue;
      const int s = FindPlayer(Club(l.seller), l.hrac);
      if (s == 0) continue;
      const Thrac& p = Club(l.seller).hraci[s];
      if (fits(p) && l.castka <= 0.95 * FileValue(p, Level(g_, c.league)) && l.castka <= m.purse &&
          Spares(Club(l.seller), p))
        open.push_back(k);
    }
    if (open.empty()) return false;
    const size_t k = open[static_cast<size_t>(g_.random(static_cast<int>(open.size())))];
    const Listing l = listings_[k];
    listings_.erase(listings_.begin() + static_cast<long>(k));
    CompleteWorldDeal(g_, files_, l.seller, FindPlayer(Club(l.seller), l.hrac), c, l.castka);
    return true;
  }

  template <typename Fits>
  void BuyCandidate(WorldClub c, const Measures& m, Fits fits) {
    const int level = Level(g_, c.league);
    struct Candidate {
      WorldClub club;
      int slot = 0;
    };
    // A club buys from its own league: the players who cross borders are the outside buyers'
    // of the clubs' market. Buying from the other leagues of a level let the leagues with more
    // money draw the talent of the poorer ones season by season, and a league's level drifted
    // away from its first season's.
    std::vector<Candidate> out;
    const ClubList& clubs = files_.Clubs(c.league);
    for (size_t i = 0; i < clubs.size() && out.size() < kMaxCandidates; ++i) {
      // A top league's clubs are too many to look at all of them.
      if (i == c.index || (level == 1 && g_.random(2) != 0)) continue;
      const Ttym& seller = clubs[i];
      if (!seller.hraci[20].occupied()) continue;
      for (int s = 1; s <= kMaxSquad && out.size() < kMaxCandidates; ++s) {
        const Thrac& p = seller.hraci[s];
        if (fits(p) && Spares(seller, p) && IsPlayerFree(g_, seller, s))
          out.push_back({{c.league, i}, s});
      }
    }
    // Below the top level a handful of candidates is not a market.
    if (out.empty() || (level != 1 && out.size() < 5)) return;
    const Candidate k = out[static_cast<size_t>(g_.random(static_cast<int>(out.size())))];
    const Ttym& seller = Club(k.club);
    const Thrac& p = seller.hraci[k.slot];
    const int32_t value = FileValue(p, Level(g_, k.club.league));
    const int32_t price = RoundPrice(ToInteger(value * AskingFactor(g_, seller, k.slot)));
    if (price > m.purse) return;
    CompleteWorldDeal(g_, files_, k.club, k.slot, c, price);
  }

  // A seller parts with a player only when it keeps cover in his position and a squad.
  static bool Spares(const Ttym& seller, const Thrac& p) {
    if (PlayerCount(seller) < kSmallestSellingSquad) return false;
    const char post = p.post.empty() ? ' ' : p.post.raw()[0];
    const int cover = ReserveCount(seller, post);
    return post == 'B' ? cover >= 2 : cover >= 3;
  }

  Game& g_;
  LeagueFiles& files_;
  std::vector<Listing> listings_;
};

}  // namespace

Tpokladna* WorldPurse(Game& g, int l, const Ttym& club) {
  if (Tpokladna* purse = FindPurse(g.svet, club.kod)) return purse;
  double ratio = 1.0;
  try {
    const Tliga definition =
        ReadLeagueDefinitionFile(g.paths.ligy(LeagueDefinitionFileName(g.ligy[l].klic)));
    if (definition.koef1 > 0 && definition.koef2 > 0)
      ratio = static_cast<double>(definition.koef1) / definition.koef2;
  } catch (const FileError&) {
    // A league without its definition is paid as a league of ratio 1.
  }
  return OpenPurse(g.svet, club.kod,
                   ClubSeasonCash(ratio, g.ligy[l].uroven, ElevenStrength(club), 0));
}

void CompleteWorldDeal(Game& g, LeagueFiles& files, WorldClub seller, int slot, WorldClub buyer,
                       int32_t price) {
  const int room = PlayerCount(files.Clubs(buyer.league)[buyer.index]) + 1;
  if (room > kMaxSquad || slot < 1 || slot > kMaxSquad ||
      !files.Clubs(seller.league)[seller.index].hraci[slot].occupied())
    return;
  Tpokladna* pays = WorldPurse(g, buyer.league, files.Clubs(buyer.league)[buyer.index]);
  Tpokladna* paid = WorldPurse(g, seller.league, files.Clubs(seller.league)[seller.index]);
  if (pays == nullptr || paid == nullptr) return;
  // The two clubs become the market's own copies only now that the deal is done.
  Ttym& from = files.Clubs(seller.league).Edit(seller.index);
  Ttym& to = files.Clubs(buyer.league).Edit(buyer.index);
  Thrac player = from.hraci[slot];
  player.cena = FileValue(player, Level(g, seller.league));
  to.hraci[room] = player;
  pays->penize = SaturateI32(int64_t{pays->penize} - price);
  paid->penize = SaturateI32(int64_t{paid->penize} + price);
  RecordSeasonTransfer(g, "z", player, from, g.ligy[seller.league].klic, to,
                       g.ligy[buyer.league].klic, price);
  RemovePlayer(from, slot);
  OrderLineup(from, true);
  OrderLineup(to, true);
  StoreOtherClub(g, g.ligy[seller.league].klic, from);
  StoreOtherClub(g, g.ligy[buyer.league].klic, to);
}

void WorldMarketDay(Game& g, LeagueFiles& files) {
  WorldMarket(g, files).Run();
}

}  // namespace dux
