// The computer clubs' market and the transfer day.
#include "transfers/club_market.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "club/stadium_building.h"
#include "engine/attendance.h"
#include "engine/names.h"
#include "frontend/frontend.h"
#include "model/file_error.h"
#include "model/league_registry.h"
#include "model/money_statement.h"
#include "model/numeric.h"
#include "model/offer_state.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "model/world_rules.h"
#include "services/lineup.h"
#include "transfers/asking_price.h"
#include "transfers/exchange.h"
#include "transfers/league_files.h"
#include "transfers/market_common.h"
#include "transfers/negotiation.h"
#include "transfers/world_market.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

// Bounds on the work of one transfer day.
constexpr int kMaxCandidates = 200;
// Limits on random retries: drawing a slot, a league, a buyer or a seller gives up after this many
// tries.
constexpr int kDrawAttempts = 50;
// Buyers from another league are drawn among this many of its strongest or weakest clubs.
constexpr int kBuyerShortlist = 8;
constexpr int kLowerDivisionClubs = 20;
constexpr int kSellerShortlist = 15;
constexpr int32_t kStadiumStep = 800000;  // 10 000 seats
// The round counter value on which clubs may extend their stadium.
constexpr int kStadiumRound = 5;

// The value of a player at a level, as the market reckons it (not randomized).
double Value(int skill, int level) {
  // Both skills are taken as equal, so the value depends on one skill number and the level.
  return PlayerValue(skill, skill, level);
}

// A club can afford a player of `skill` when it keeps 1.2 times its wages besides.
bool CanAfford(const Ttym& club, int skill, int level, int64_t wages, int64_t reserve = 0) {
  // Example: for a player worth 1,000,000 and wages of 200,000, the club needs more than 1,100,000
  // + 240,000 = 1,340,000 plus the reserve. Skill is capped at 50.
  return club.penize > 1.1 * Value(std::min(skill, 50), level) + 1.2 * wages + reserve;
}

// The figures the strategy key and the market steps read. Open counts include deals that other
// clubs of the league have with this club.
struct Measures : NeededPositions {
  int squad_class = 1;
  int money_class = 1;
  int strength = 0;
  int64_t wages = 0;
  int open_purchases = 0;
  int open_sales = 0;
  int unsold = 0;
  int open_exchanges = 0;
};

Measures Measure(const Game& g, int c) {
  const Ttym& club = g.tymy[c];
  const int level = g.aktliga.uroven;
  Measures m;
  int valued = 0;
  // Counts players valued at least kMinMarketValue. 20 or fewer gives squad class 0, 28 or more
  // gives 2, and anything between gives 1.
  for (int s = 1; s <= kMaxSquad; ++s) valued += club.hraci[s].cena > kMinMarketValue - 1;
  m.squad_class = valued <= 20 ? 0 : valued >= 28 ? 2 : 1;
  m.strength = ElevenStrength(club);
  m.wages = WageBill(club);
  // Money class is 0 when the money does not cover 1.2 times the wages, 2 when the club could buy
  // a player two above its eleven, and 1 otherwise.
  if (club.penize < 1.2 * m.wages) {
    m.money_class = 0;
  } else if (CanAfford(club, m.strength + 2, level, m.wages)) {
    m.money_class = 2;
  }
  for (int i = 1; i <= kMaxOffers; ++i) {
    // Purchases count above kFreeOffer, sales above kListingOnMarket (a buyer is involved), and
    // unsold listings are those exactly on the market.
    m.open_purchases += club.nakupy[i].stav > kFreeOffer;
    m.open_sales += club.prodeje[i].stav > kListingOnMarket;
    m.unsold += club.prodeje[i].stav == kListingOnMarket;
  }
  for (int i = 1; i <= kMaxExchanges; ++i) m.open_exchanges += club.vymeny[i].stav > kFreeOffer;
  // Another club's listing this club applied for counts as its purchase. Another club's
  // current-league offer for its player counts as its sale. Exchanges naming it count too.
  for (int o = 1; o <= g.aktliga.pocettymu; ++o) {
    if (o == c) continue;
    for (int i = 1; i <= kMaxOffers; ++i) {
      const Tnabidka& l = g.tymy[o].prodeje[i];
      if (l.stav > kFreeOffer && l.tym.raw() == club.kod.raw()) ++m.open_purchases;
      const Tnabidka& b = g.tymy[o].nakupy[i];
      if (b.stav > kFreeOffer && b.tym.raw() == club.kod.raw() && IsCurrentLeague(g, b.liga))
        ++m.open_sales;
    }
    for (int i = 1; i <= kMaxExchanges; ++i) {
      if (g.tymy[o].vymeny[i].stav > kFreeOffer && g.tymy[o].vymeny[i].tym.raw() == club.kod.raw())
        ++m.open_exchanges;
    }
  }
  const char posts[3] = {'O', 'Z', 'U'};
  for (int k = 0; k < 3; ++k) {
    // A position is needed when fewer than three of its players sit in the slots after the
    // starters.
    m.needed[k] = PositionCount(club, posts[k], kStarters + 1, kMaxSquad, true) < 3;
  }
  return m;
}

void WithdrawUnsold(Ttym& club) {
  // Walks from the last slot down, so dropping an entry never disturbs the slots still to be
  // visited.
  for (int i = kMaxOffers; i >= 1; --i) {
    if (club.prodeje[i].stav == kListingOnMarket) DropOffer(club.prodeje, i);
  }
}

std::string ClubStrategyKey(const Game& g, const Ttym& club, const Measures& m) {
  // The key comes from the two classes and whether the club can afford a player one below its
  // eleven.
  return StrategyKey(m.squad_class, m.money_class,
                     CanAfford(club, m.strength - 1, g.aktliga.uroven, m.wages));
}

// The players a club may list: no goalkeepers, valued, free, of no position it lacks.
std::vector<int> ListableSlots(const Game& g, const Ttym& club, const Measures& m, bool pl) {
  std::vector<int> slots;
  for (int s = 1; s <= kMaxSquad; ++s) {
    const Thrac& p = club.hraci[s];
    if (!p.occupied() || IsPost(p, 'B') || p.cena <= kMinMarketValue - 1 || m.Needed(p)) continue;
    // For "pl" listings, only players valued at a level from 1 to the current league's level are
    // taken.
    if (pl && (p.urovenceny < 1 || p.urovenceny > g.aktliga.uroven)) continue;
    if (!IsPlayerFree(g, club, s)) continue;
    slots.push_back(s);
  }
  const auto skill = [&club](int s) { return club.hraci[s].schopnost1 + club.hraci[s].schopnost2; };
  // "pl" keeps the five strongest. The other kind keeps the kSellerShortlist weakest. Equal sums
  // keep slot order.
  std::stable_sort(slots.begin(), slots.end(),
                   [&](int a, int b) { return pl ? skill(a) > skill(b) : skill(a) < skill(b); });
  slots.resize(std::min<size_t>(slots.size(), pl ? 5 : kSellerShortlist));
  return slots;
}

void ListPlayer(Game& g, Ttym& club, int s) {
  const int k = FreeOfferSlot(club.prodeje);
  if (k == 0) return;
  const Thrac& p = club.hraci[s];
  const int level = p.urovenceny >= 1 ? p.urovenceny : g.aktliga.uroven;
  // The factor is 0.85 to 0.95. Example: a value of 1,000,000 at 0.90 gives 900,000, plus
  // `prechod` times `prechodkrok`, saturated to 32 bits.
  const double factor = 0.85 + g.random(11) / 100.0;
  Tnabidka& l = club.prodeje[k];
  ClearRecord(l);
  l.castka =
      SaturateI32(static_cast<int64_t>(PlayerValue(p.schopnost1, p.schopnost2, level) * factor) +
                  int64_t{p.prechod} * p.prechodkrok);
  l.hrac = p.jmeno;
  l.stav = kListingOnMarket;
}

void Sell(Game& g, int c, const Measures& m, const std::string& key) {
  Ttym& club = g.tymy[c];
  // A key with "pl" lists one to three of the strongest listable players; "ph" lists one or two
  // from the weak end. Each listed player leaves the candidates.
  if (key.find("pl") != std::string::npos) {
    std::vector<int> candidates = ListableSlots(g, club, m, true);
    for (int r = 1 + g.random(3); r > 0 && !candidates.empty(); --r) {
      const size_t k = static_cast<size_t>(g.random(static_cast<int>(candidates.size())));
      ListPlayer(g, club, candidates[k]);
      candidates.erase(candidates.begin() + static_cast<long>(k));
    }
  }
  if (key.find("ph") != std::string::npos) {
    std::vector<int> candidates = ListableSlots(g, club, m, false);
    for (int r = 1 + g.random(2); r > 0 && !candidates.empty(); --r) {
      const int n = static_cast<int>(candidates.size());
      // Neither the very weakest nor the best of the weak: positions 4..11 when there are some.
      const int first = n >= 4 ? 4 : 1;
      const int last = std::min(n, n >= 4 ? 11 : 4);
      const size_t k = static_cast<size_t>(first - 1 + g.random(last - first + 1));
      ListPlayer(g, club, candidates[k]);
      candidates.erase(candidates.begin() + static_cast<long>(k));
    }
  }
}

// Bounds on mean skill, both inclusive. The default, with `high` below `low`, holds no one.
struct Window {
  int low = 0;
  int high = -1;
  bool Holds(const Thrac& p) const { return MeanSkill(p) >= low && MeanSkill(p) <= high; }
};

// The highest skill from the level's floor up that the club can afford, at most `cap`; an empty
// window when it can afford none.
int AffordableSkill(const Ttym& club, int level, int64_t wages, int cap, int low) {
  // Scans from the level's value floor to 50 for the highest affordable skill. The result can
  // still be below `low`, and Buy treats that as an empty window.
  int high = low - 1;
  for (int x = ValueFloor(level); x <= 50; ++x) {
    if (CanAfford(club, x, level, wages)) high = x;
  }
  return high < ValueFloor(level) ? low - 1 : std::min(high, cap);
}

struct Candidate {
  int league = 0;  // 0 the current league, else the registry index
  int club = 0;    // slot in `tymy`, or index into the league's file
  int slot = 0;
};

const Thrac& CandidatePlayer(Game& g, LeagueFiles& files, const Candidate& k) {
  if (k.league == 0) return g.tymy[k.club].hraci[k.slot];
  return files.Clubs(k.league)[static_cast<size_t>(k.club)].hraci[k.slot];
}

void CollectFromLeague(Game& g, LeagueFiles& files, int l, char wanted, const Window& w,
                       std::vector<Candidate>& out) {
  const ClubList& clubs = files.Clubs(l);
  for (size_t i = 0; i < clubs.size() && out.size() < kMaxCandidates; ++i) {
    // Each club of the file is looked at with one chance in eight, and only when its slot 20 holds
    // a player.
    if (g.random(8) != 0 || !clubs[i].hraci[20].occupied()) continue;
    for (int s = 1; s <= kMaxSquad && out.size() < kMaxCandidates; ++s) {
      const Thrac& p = clubs[i].hraci[s];
      if (IsPost(p, wanted) && w.Holds(p) && IsPlayerFree(g, clubs[i], s))
        out.push_back({l, static_cast<int>(i), s});
    }
  }
}

std::vector<Candidate> PurchaseCandidates(Game& g, LeagueFiles& files, int c, char wanted,
                                          const Window& w, int level, bool own_league) {
  std::vector<Candidate> out;
  if (own_league) {
    // Own-league sellers must hold a player in slot 21. At level 1, half of them are skipped at
    // random.
    for (int o = 1; o <= g.aktliga.pocettymu && out.size() < kMaxCandidates; ++o) {
      const Ttym& club = g.tymy[o];
      if (o == c || !club.hraci[21].occupied()) continue;
      if (level == 1 && g.random(2) == 0) continue;
      // The user's players go in four times, so a buyer draws them four times as often as one of
      // another club.
      const int copies = o == g.vastym ? 4 : 1;
      for (int s = 1; s <= kMaxSquad; ++s) {
        const Thrac& p = club.hraci[s];
        if (!IsPost(p, wanted) || !w.Holds(p) || p.urovenceny != level) continue;
        if (!IsPlayerFree(g, club, s)) continue;
        for (int k = 0; k < copies && out.size() < kMaxCandidates; ++k) out.push_back({0, o, s});
      }
    }
  }
  // In a living world every league's clubs buy within their league, the user's as the others:
  // buying from the other leagues of its level let the user's league's weak clubs catch up with
  // its strong ones season by season (the spread of an English season's points a game fell from
  // 0.54 to 0.26 in sixteen seasons, and to 0.39 without it). Players still cross borders
  // through the buyers from below and above and the outside buyers.
  for (int l = 1;
       l <= g.pocetlig && out.size() < kMaxCandidates && !WorldRulesOf(g).market_everywhere; ++l) {
    if (g.ligy[l].klic == g.aktliga.klic || g.ligy[l].uroven != level) continue;
    CollectFromLeague(g, files, l, wanted, w, out);
  }
  // Below the top level a handful of candidates is not a market.
  if (level != 1 && out.size() < 5) out.clear();
  return out;
}

void MakePurchaseOffer(Game& g, LeagueFiles& files, int c, const Candidate& k) {
  Ttym& club = g.tymy[c];
  const int slot = FreeOfferSlot(club.nakupy);
  if (slot == 0) return;
  const Thrac& p = CandidatePlayer(g, files, k);
  const Ttym& seller =
      k.league == 0 ? g.tymy[k.club] : files.Clubs(k.league)[static_cast<size_t>(k.club)];
  const int level = k.league == 0 ? g.aktliga.uroven : g.ligy[k.league].uroven;
  // Without a positive `cena`, the player's value at the seller's level is used. The offer is 1.12
  // times it: 2,000,000 gives 2,240,000.
  const int32_t cena = p.cena > 0 ? p.cena : PlayerValue(p.schopnost1, p.schopnost2, level);
  Tnabidka& o = club.nakupy[slot];
  ClearRecord(o);
  o.tym = seller.kod;
  o.liga = k.league == 0 ? g.aktliga.klic : g.ligy[k.league].klic;
  o.hrac = p.jmeno;
  o.castka = SaturateI32(static_cast<int64_t>(1.12 * cena));
  o.stav = kPurchaseOffered;
}

// Listings of the other clubs that a buyer may apply for.
struct ListingRef {
  int club = 0;
  int slot = 0;
};

const Thrac* ListedPlayer(const Game& g, const ListingRef& r) {
  const Ttym& club = g.tymy[r.club];
  // The listing is matched by name. A player no longer in the squad gives null, and his listing is
  // skipped.
  const int s = FindPlayer(club, club.prodeje[r.slot].hrac);
  return s == 0 ? nullptr : &club.hraci[s];
}

// A listing at most 5 % below the player's value is a bargain a buyer applies for.
template <typename Accept>
std::vector<ListingRef> Listings(const Game& g, int except, Accept accept) {
  std::vector<ListingRef> out;
  for (int o = 1; o <= g.aktliga.pocettymu; ++o) {
    if (o == except) continue;
    for (int i = 1; i <= kMaxOffers; ++i) {
      const Tnabidka& l = g.tymy[o].prodeje[i];
      if (l.stav != kListingOnMarket) continue;
      const Thrac* p = ListedPlayer(g, {o, i});
      // Example: for a player with `cena` 1,000,000, only listings up to 950,000 qualify.
      if (p == nullptr || l.castka > 0.95 * p->cena || !accept(*p)) continue;
      out.push_back({o, i});
    }
  }
  return out;
}

void Apply(Game& g, const ListingRef& r, const Text<40>& tym, const Text<10>& liga) {
  Tnabidka& l = g.tymy[r.club].prodeje[r.slot];
  l.tym = tym;
  l.liga = liga;
  // The listing keeps its price and now waits, applied, for ProcessListing at the end of the
  // transfer day.
  l.stav = kListingApplied;
}

void Buy(Game& g, LeagueFiles& files, int c, const Measures& m, const std::string& key) {
  Ttym& club = g.tymy[c];
  const int level = g.aktliga.uroven;
  const char wanted = WantedPosition(club);
  Window w;
  // With "kl" the window starts at the eleven's strength, otherwise two below it. The top is at
  // most two above and what the club can afford.
  w.low = key.find("kl") != std::string::npos ? m.strength : m.strength - 2;
  w.high = AffordableSkill(club, level, m.wages, m.strength + 2, w.low);
  // Only one draw in three goes on to buy. A club without a player in slot 21 always goes on.
  int mode = 1 + g.random(3);
  if (!club.hraci[21].occupied()) mode = 1;
  if (mode != 1 || w.high < w.low) return;

  std::vector<ListingRef> listings;
  for (const ListingRef& r : Listings(g, c, [&](const Thrac& p) {
         return IsPost(p, wanted) && w.Holds(p) && p.urovenceny == level;
       })) {
    listings.push_back(r);
    // The user's listings go in twice, doubling their chance of being drawn.
    if (r.club == g.vastym) listings.push_back(r);
  }
  if (!listings.empty()) {
    const ListingRef& r =
        listings[static_cast<size_t>(g.random(static_cast<int>(listings.size())))];
    Apply(g, r, club.kod, g.aktliga.klic);
    return;
  }
  std::vector<Candidate> candidates = PurchaseCandidates(g, files, c, wanted, w, level, true);
  // Without candidates, a club below the top looks one level up. There it searches only other
  // leagues of that level, and only when it can afford the window's lower bound at that level.
  if (candidates.empty() && level > 1 && FreeOfferSlot(club.nakupy) != 0 &&
      CanAfford(club, w.low, level - 1, m.wages)) {
    Window higher = w;
    higher.high = AffordableSkill(club, level - 1, m.wages, m.strength + 2, w.low);
    if (higher.high >= higher.low)
      candidates = PurchaseCandidates(g, files, c, wanted, higher, level - 1, false);
  }
  if (candidates.empty() || FreeOfferSlot(club.nakupy) == 0) return;
  MakePurchaseOffer(g, files, c,
                    candidates[static_cast<size_t>(g.random(static_cast<int>(candidates.size())))]);
}

// The club must afford a player three above its eleven on top of the building money. Only in round
// kStadiumRound, only in the top five, and only below a capacity drawn between 90,000 and 120,000,
// with a coin flip.
void ExtendStadium(Game& g, int c, const Measures& m) {
  Ttym& club = g.tymy[c];
  const int x = std::min(m.strength + 3, 50);
  if (!CanAfford(club, x, g.aktliga.uroven, m.wages, BuildingMoney(kStadiumStep))) return;
  if (g.kolo != kStadiumRound || club.poradi < 1 || club.poradi > 5) return;
  if (club.kapacita >= 90000 + g.random(30001) || g.random(2) != 0) return;
  // In a living world a club builds only for the crowds it draws: its demand must already
  // exceed its ground by half the step's seats.
  if (WorldRulesOf(g).crowds_by_demand &&
      ClubDemand(g, club) < club.kapacita + kStadiumStep / kSeatPrice / 2)
    return;
  FundStadiumBuilding(club, kStadiumStep);
}

// Orders clubs by the strength of their eleven, strongest first; equal strengths keep their order.
std::vector<int> ByStrength(const std::vector<int>& strengths) {
  std::vector<int> order(strengths.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return strengths[static_cast<size_t>(a)] > strengths[static_cast<size_t>(b)];
  });
  return order;
}

std::vector<int> FileStrengths(const ClubList& clubs) {
  std::vector<int> s;
  for (size_t i = 0; i < clubs.size(); ++i) s.push_back(ElevenStrength(clubs[i]));
  return s;
}

// A club of the league below (or of the country's lower division) applies for a listing.
bool BuyerFromBelow(Game& g, LeagueFiles& files, Text<40>& tym, Text<10>& liga) {
  // With a league below in the registry, the buyer is one of its eight strongest clubs. Otherwise
  // up to 20 clubs are read from the country's lower-division file.
  if (!g.aktliga.nizsi.empty()) {
    const int l = LeagueIndex(g, g.aktliga.nizsi);
    if (l == 0) return false;
    const ClubList& clubs = files.Clubs(l);
    if (clubs.empty()) return false;
    const std::vector<int> order = ByStrength(FileStrengths(clubs));
    const int n = std::min<int>(kBuyerShortlist, static_cast<int>(order.size()));
    tym = clubs[static_cast<size_t>(order[static_cast<size_t>(g.random(n))])].kod;
    liga = g.ligy[l].klic;
    return true;
  }
  const std::string country(g.aktliga.zeme.raw());
  // Without a usable country name no file path is built, and there is no buyer.
  if (!IsSafeNamePart(country)) return false;
  std::vector<std::string> names;
  std::vector<int> strengths;
  try {
    ValueFile file(g.paths.output(country + "rtymy.dux"));
    ValueReader& in = file.reader();
    in.SkipHeader();
    in.ReadNumber();
    while (static_cast<int>(names.size()) < kLowerDivisionClubs) {
      std::string name = in.ReadText();
      in.ReadNumber();
      int sum = 0;
      // Each club record has a name, one skipped number and four numbers whose mean is its
      // strength. A record cut off by the end of the file is not kept.
      for (int k = 0; k < 4; ++k) sum += in.ReadNumber();
      if (in.eof()) break;
      names.push_back(std::move(name));
      strengths.push_back(sum / 4);
    }
  } catch (const FileError&) {
    return false;
  }
  if (names.empty()) return false;
  const std::vector<int> order = ByStrength(strengths);
  const int n = std::min<int>(kBuyerShortlist, static_cast<int>(order.size()));
  tym = Text<40>::FromRaw(names[static_cast<size_t>(order[static_cast<size_t>(g.random(n))])]);
  liga = kLowerDivisionLeague;
  return true;
}

// Registry leagues other than the current one that pass `accept`.
template <typename Accept>
std::vector<int> OtherLeagues(const Game& g, Accept accept) {
  std::vector<int> out;
  for (int l = 1; l <= g.pocetlig; ++l) {
    if (!(g.ligy[l].klic == g.aktliga.klic) && accept(g.ligy[l], l)) out.push_back(l);
  }
  return out;
}

int DrawLeague(Game& g, const std::vector<int>& leagues) {
  return leagues.empty() ? 0
                         : leagues[static_cast<size_t>(g.random(static_cast<int>(leagues.size())))];
}

// A club of a higher league (or of another top league) applies for a listing.
bool BuyerFromAbove(Game& g, LeagueFiles& files, Text<40>& tym, Text<10>& liga) {
  const int level = g.aktliga.uroven;
  // The target is the level above, or level 1 for a top-level league, which then means another top
  // league.
  const int target = level > 1 ? level - 1 : 1;
  const int l = DrawLeague(
      g, OtherLeagues(g, [target](const Tligainfo& info, int) { return info.uroven == target; }));
  if (l == 0) return false;
  const ClubList& clubs = files.Clubs(l);
  if (clubs.empty()) return false;
  const std::vector<int> order = ByStrength(FileStrengths(clubs));
  const int n = static_cast<int>(order.size());
  size_t pick = 0;
  // Below the top, the buyer is one of the eight weakest clubs of the league above. At the top, it
  // is one of the strongest n/2 - 2, at least one: 7 of 18 clubs.
  if (level > 1) {
    const int weakest = std::min(kBuyerShortlist, n);
    pick = static_cast<size_t>(order[static_cast<size_t>(n - weakest + g.random(weakest))]);
  } else {
    const int strongest = std::clamp(n / 2 - 2, 1, n);
    pick = static_cast<size_t>(order[static_cast<size_t>(g.random(strongest))]);
  }
  tym = clubs[pick].kod;
  liga = g.ligy[l].klic;
  return true;
}

void OutsideApplications(Game& g, LeagueFiles& files) {
  const int level = g.aktliga.uroven;
  // Works on skill sums. At level 1 the limit 40 allows a sum of up to 80, so a player of 40 and
  // 41 (81) is left out.
  const int low_limit = level == 1 ? 40 : level == 2 ? 35 : 31;
  for (int r = 1 + g.random(3); r > 0; --r) {
    // The average is exact here: a player of 40 and 41 is already too good for the league below.
    const auto listings = Listings(g, 0, [&](const Thrac& p) {
      return p.schopnost1 + p.schopnost2 <= 2 * low_limit && p.urovenceny == level;
    });
    if (listings.empty()) break;
    const ListingRef pick =
        listings[static_cast<size_t>(g.random(static_cast<int>(listings.size())))];
    Text<40> tym;
    Text<10> liga;
    if (BuyerFromBelow(g, files, tym, liga)) Apply(g, pick, tym, liga);
  }
  // With one chance in three, a club from above applies for a listing whose mean skill reaches
  // `high_limit`.
  if (g.random(3) != 0) return;
  const int high_limit = level == 1 ? 47 : level == 2 ? 42 : 36;
  const auto listings = Listings(g, 0, [&](const Thrac& p) { return MeanSkill(p) >= high_limit; });
  if (listings.empty()) return;
  const ListingRef pick =
      listings[static_cast<size_t>(g.random(static_cast<int>(listings.size())))];
  Text<40> tym;
  Text<10> liga;
  if (BuyerFromAbove(g, files, tym, liga)) Apply(g, pick, tym, liga);
}

int32_t PriceFromAbroad(Game& g, const Thrac& p) {
  const double v = PlayerValue(p.schopnost1, p.schopnost2, 1, g.random);
  // The randomized value at level 1 is multiplied by 1.12 in a top league and 0.66 otherwise. The
  // price is never below 1.12 times `cena`.
  int32_t price = SaturateI32(static_cast<int64_t>((g.aktliga.uroven == 1 ? 1.12 : 0.66) * v));
  if (price < p.cena) price = ToInteger(1.12 * p.cena);
  return price;
}

// A club of another league wants `p`: the listing waits at state 2 for the buyer's offer, with
// the buyer's league marked as another league's.
void ListForBuyerAbroad(Game& g, Ttym& seller, const Thrac& p, const Text<8>& buyer, int league) {
  const int k = FreeOfferSlot(seller.prodeje);
  if (k == 0) return;
  Tnabidka& l = seller.prodeje[k];
  ClearRecord(l);
  l.hrac = p.jmeno;
  l.castka = PriceFromAbroad(g, p);
  l.tym = buyer;
  l.liga = std::string(g.ligy[league].klic.raw()) + "*";
  l.stav = kListingApplied;
}

// A foreign club shows interest in one of the user's best players.
void OfferFromAbroad(Game& g, LeagueFiles& files) {
  if (!UserSlotValid(g)) return;
  Ttym& user = g.tymy[g.vastym];
  // Needs a mean of 47 in a top league and 42 otherwise. Up to kDrawAttempts slots are drawn at
  // random.
  const int threshold = g.aktliga.uroven == 1 ? 47 : 42;
  int found = 0;
  for (int attempt = 0; attempt < kDrawAttempts && found == 0; ++attempt) {
    const int s = 1 + g.random(kMaxSquad);
    const Thrac& p = user.hraci[s];
    if (p.occupied() && !IsPost(p, 'B') && MeanSkill(p) >= threshold && IsPlayerFree(g, user, s))
      found = s;
  }
  // Goes on only when the user's last listing slot is free and slot 21 holds a player, and then
  // with one chance in fifteen.
  if (found == 0 || user.prodeje[kMaxOffers].stav != kFreeOffer || !user.hraci[21].occupied() ||
      g.random(15) != 0)
    return;
  const int l = DrawLeague(
      g, OtherLeagues(g, [&g](const Tligainfo& info, int index) {
        // Candidate leagues are top leagues whose key has no '2', and the registry's last league.
        return (info.uroven == 1 && info.klic.raw().find('2') == std::string_view::npos) ||
               index == g.pocetlig;
      }));
  if (l == 0) return;
  const ClubList& clubs = files.Clubs(l);
  if (clubs.empty()) return;
  const Thrac& p = user.hraci[found];
  for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
    const Ttym& club = clubs[static_cast<size_t>(g.random(static_cast<int>(clubs.size())))];
    // The buyer's eleven may be at most one point stronger than the player's mean skill.
    if (ElevenStrength(club) > (p.schopnost1 + p.schopnost2) * 0.5 + 1) continue;
    ListForBuyerAbroad(g, user, p, club.kod, l);
    return;
  }
}

// A club of another league buys: from its own league at once, or applies in the current one.
void OutsideBuyer(Game& g, LeagueFiles& files) {
  const std::vector<int> leagues =
      OtherLeagues(g, [](const Tligainfo& info, int) { return info.uroven < 3; });
  int bl = 0;
  int bi = -1;
  for (int attempt = 0; attempt < kDrawAttempts && bi < 0; ++attempt) {
    bl = DrawLeague(g, leagues);
    if (bl == 0) return;
    const ClubList& clubs = files.Clubs(bl);
    if (clubs.empty()) continue;
    const int i = g.random(static_cast<int>(clubs.size()));
    // A buyer qualifies when its slot 28 is empty.
    if (!clubs[static_cast<size_t>(i)].hraci[28].occupied()) bi = i;
  }
  if (bi < 0) return;
  const Ttym buyer = files.Clubs(bl)[static_cast<size_t>(bi)];
  const char wanted = WantedPosition(buyer);
  const int s0 = ElevenStrength(buyer);
  // Windows of mean skill around the buyer's eleven: from one below to two above, from two below
  // to two above, or from three below to one above.
  static constexpr int kWindows[3][2] = {{-1, 2}, {-2, 2}, {-3, 1}};
  const int wi = g.random(3);
  const Window w{s0 + kWindows[wi][0], s0 + kWindows[wi][1]};

  int sl = bl;
  // With one chance in four, the seller comes from any level-1 or level-2 league, including the
  // current one. Otherwise it comes from the buyer's own league.
  if (g.random(4) == 0) {
    sl = DrawLeague(g, [&] {
      std::vector<int> all;
      for (int l = 1; l <= g.pocetlig; ++l) {
        if (g.ligy[l].uroven == 1 || g.ligy[l].uroven == 2) all.push_back(l);
      }
      return all;
    }());
    if (sl == 0) return;
  }
  const bool seller_here = g.ligy[sl].klic == g.aktliga.klic;
  // Needs at least three players of the wanted position after the starters, or two for
  // goalkeepers.
  const auto keeps_cover = [wanted](const Ttym& club) {
    const int n = PositionCount(club, wanted, kStarters + 1, kMaxSquad, false);
    return n >= 3 || (wanted == 'B' && n >= 2);
  };
  const int count = seller_here ? g.aktliga.pocettymu : static_cast<int>(files.Clubs(sl).size());
  if (count == 0) return;
  for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
    const int ci = g.random(count);
    // The current league's clubs start at slot 1 of `tymy`, so draw `ci` is club `ci + 1`.
    const Ttym& seller = seller_here ? g.tymy[ci + 1] : files.Clubs(sl)[static_cast<size_t>(ci)];
    if (seller.kod == buyer.kod) continue;
    // The seller needs a free last listing slot and more than 20 players.
    if (!keeps_cover(seller) || seller.prodeje[kMaxOffers].stav != kFreeOffer ||
        PlayerCount(seller) <= 20)
      continue;
    for (int draw = 0; draw < kDrawAttempts; ++draw) {
      const int s = 1 + g.random(kMaxSquad);
      const Thrac& p = seller.hraci[s];
      if (!IsPost(p, wanted) || !w.Holds(p) || !IsPlayerFree(g, seller, s)) continue;
      // A seller of the current league gets a listing, which is processed at the end of the
      // transfer day.
      if (seller_here) {
        ListForBuyerAbroad(g, g.tymy[ci + 1], p, buyer.kod, bl);
        return;
      }
      // Between two clubs of other leagues the deal is done at once.
      const int level = g.ligy[sl].uroven;
      Thrac player = p;
      const double value = PlayerValue(p.schopnost1, p.schopnost2, level, g.random);
      player.cena = SaturateI32(static_cast<int64_t>(value));
      // Randomized value times the seller's asking factor, rounded. AskingFactor also sets
      // `g.trh.duvod`, which TransferDay clears at its end.
      const int32_t price = RoundPrice(ToInteger(value * AskingFactor(g, seller, s)));
      // A buyer with a full squad makes no deal.
      if (PlayerCount(files.Clubs(bl)[static_cast<size_t>(bi)]) + 1 > kMaxSquad) return;
      if (WorldRulesOf(g).market_everywhere) {
        // A living world's buyer pays from its purse, into the seller's.
        const Tpokladna* purse = WorldPurse(g, bl, files.Clubs(bl)[static_cast<size_t>(bi)]);
        // A deal the buyer's purse cannot pay is dropped.
        if (purse == nullptr || purse->penize < price) return;
        LogTransfer(g, "z", player.jmeno, ShortClubName(seller),
                    ShortClubName(files.Clubs(bl)[static_cast<size_t>(bi)]), price);
        CompleteWorldDeal(g, files, {sl, static_cast<size_t>(ci)}, s, {bl, static_cast<size_t>(bi)},
                          price);
        return;
      }
      // The two clubs become the market's own copies: `seller` is not read past this point.
      Ttym& from = files.Clubs(sl).Edit(static_cast<size_t>(ci));
      Ttym& to = files.Clubs(bl).Edit(static_cast<size_t>(bi));
      to.hraci[PlayerCount(to) + 1] = player;
      LogTransfer(g, "z", player.jmeno, ShortClubName(from), ShortClubName(to), price);
      RecordSeasonTransfer(g, "z", player, from, g.ligy[sl].klic, to, g.ligy[bl].klic, price);
      RemovePlayer(from, s);
      OrderLineup(to, true);
      StoreOtherClub(g, g.ligy[sl].klic, from);
      StoreOtherClub(g, g.ligy[bl].klic, to);
      return;
    }
  }
}

int LastMarketClub(const Game& g) {
  const int n = g.aktliga.pocettymu;
  // The last computer club of the pass: n, or n - 1 when the user has slot n. Once-per-pass steps
  // run on this club.
  return n == g.vastym ? n - 1 : n;
}

// Registry position of a club in its league's list, 0 when it is not listed.
int RegistryPosition(const Game& g, int l, const Text<8>& kod) {
  // The search stops at kMaxRegistryClubs even when the league lists more clubs.
  for (int i = 1; i <= g.ligy[l].pocettymu && i <= kMaxRegistryClubs; ++i) {
    if (g.ligy[l].kluby[i].kod == kod) return i;
  }
  return 0;
}

void CloseUpShortlist(Game& g) {
  auto& list = g.trh.evropskytrh;
  // Moves occupied entries to the front in their order and clears the rest.
  int to = 1;
  for (int r = 1; r <= kShortlistSize; ++r) {
    if (list[r].occupied()) list[to++] = list[r];
  }
  for (; to <= kShortlistSize; ++to) ClearRecord(list[to]);
}

int ShortlistCount(const Game& g) {
  int n = 0;
  for (int r = 1; r <= kShortlistSize; ++r) n += g.trh.evropskytrh[r].occupied();
  return n;
}

// A player of another league for the European market, or false after the attempts run out.
bool DrawShortlistPlayer(Game& g, LeagueFiles& files, Tvyber& out) {
  const std::vector<int> leagues =
      OtherLeagues(g, [](const Tligainfo& info, int) { return info.uroven < 3; });
  for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
    const int l = DrawLeague(g, leagues);
    if (l == 0) return false;
    const ClubList& clubs = files.Clubs(l);
    if (clubs.empty()) continue;
    const Ttym& club = clubs[static_cast<size_t>(g.random(static_cast<int>(clubs.size())))];
    if (!club.hraci[21].occupied()) continue;
    bool needed[3];
    const char posts[3] = {'U', 'Z', 'O'};
    for (int k = 0; k < 3; ++k)
      needed[k] = PositionCount(club, posts[k], kStarters + 1, kMaxSquad, false) < 3;
    std::vector<int> slots;
    for (int s = 1; s <= kMaxSquad; ++s) {
      const Thrac& p = club.hraci[s];
      if (!p.occupied() || IsPost(p, 'B') || !IsPlayerFree(g, club, s)) continue;
      if ((IsPost(p, 'U') && needed[0]) || (IsPost(p, 'Z') && needed[1]) ||
          (IsPost(p, 'O') && needed[2]))
        continue;
      slots.push_back(s);
    }
    if (slots.empty()) continue;
    std::stable_sort(slots.begin(), slots.end(), [&club](int a, int b) {
      return club.hraci[a].schopnost1 + club.hraci[a].schopnost2 <
             club.hraci[b].schopnost1 + club.hraci[b].schopnost2;
    });
    slots.resize(std::min<size_t>(slots.size(), kSellerShortlist));
    const int n = static_cast<int>(slots.size());
    // The pick is from the weakest listable players. With at least six it takes positions 6..13
    // (15 give 6..13); with fewer it takes any of them (4 give 1..4).
    const int first = n >= 6 ? 6 : 1;
    const int last = std::min(n, n >= 6 ? 13 : 6);
    const Thrac& p = club.hraci[slots[static_cast<size_t>(first - 1 + g.random(last - first + 1))]];
    const int position = RegistryPosition(g, l, club.kod);
    // A club missing from its league's registry list wastes the attempt.
    if (position == 0) continue;
    ClearRecord(out);
    out.liga = static_cast<int8_t>(l);
    out.pozice = static_cast<int8_t>(position);
    out.jmeno = p.jmeno;
    // The shortlist price is 0.8 times a randomized value at the league's level.
    out.cena = SaturateI32(static_cast<int64_t>(
        0.8 * PlayerValue(p.schopnost1, p.schopnost2, g.ligy[l].uroven, g.random)));
    return true;
  }
  return false;
}

void RefreshShortlist(Game& g, LeagueFiles& files) {
  auto& list = g.trh.evropskytrh;
  int n = ShortlistCount(g);
  if (n > 0) {
    // Replaces one drawn occupied entry with entry 0 per round, for 1 to n - 1 rounds (one round
    // when there is a single entry). The occupied entries are collected anew each round.
    for (int r = n == 1 ? 1 : 1 + g.random(n - 1); r > 0; --r) {
      std::vector<int> used;
      for (int k = 1; k <= kShortlistSize; ++k) {
        if (list[k].occupied()) used.push_back(k);
      }
      list[used[static_cast<size_t>(g.random(static_cast<int>(used.size())))]] = list[0];
    }
    CloseUpShortlist(g);
  }
  n = ShortlistCount(g);
  // Adds 1 to (size − count) players, stopping early when a draw fails.
  for (int m = 1 + g.random(kShortlistSize - n); m > 0 && n < kShortlistSize; --m) {
    if (!DrawShortlistPlayer(g, files, list[n + 1])) break;
    ++n;
  }
}

void PayWages(Ttym& club) {
  const int64_t wages = WageBill(club);
  // The wages also go into the period's income under kWages, as a negative amount.
  AddSaturating(club.penize, -wages);
  AddSaturating(club.prijmy[kWages], -wages);
}

void RankExpectedPlaces(Game& g) {
  const int n = g.aktliga.pocettymu;
  std::vector<int> sums;
  for (int c = 1; c <= n; ++c) {
    int sum = 0;
    // The expected place comes from the starters' skill sums. Equal sums keep club order.
    for (int i = 1; i <= kStarters; ++i)
      sum += g.tymy[c].hraci[i].schopnost1 + g.tymy[c].hraci[i].schopnost2;
    sums.push_back(sum);
  }
  const std::vector<int> order = ByStrength(sums);
  for (int place = 1; place <= n; ++place)
    g.tymy[order[static_cast<size_t>(place - 1)] + 1].cilporadi = static_cast<int8_t>(place);
}

// The computer club's market step of the current pass.
void MarketStep(Game& g, LeagueFiles& files, int c, bool last_call) {
  Ttym& club = g.tymy[c];
  Measures m = Measure(g, c);
  // If any unsold listing is a goalkeeper or a player of a needed position, all unsold listings
  // are withdrawn.
  for (int i = 1; i <= kMaxOffers; ++i) {
    const Tnabidka& l = club.prodeje[i];
    if (l.stav != kListingOnMarket) continue;
    const int s = FindPlayer(club, l.hrac);
    if (s != 0 && (m.Needed(club.hraci[s]) || IsPost(club.hraci[s], 'B'))) {
      WithdrawUnsold(club);
      break;
    }
  }
  // Measured again because the withdrawals changed the counts.
  m = Measure(g, c);
  std::string key = ClubStrategyKey(g, club, m);
  // A key with no 'p' means no selling this time, so unsold listings are withdrawn.
  if (m.unsold > 0 && key.find('p') == std::string::npos) {
    WithdrawUnsold(club);
    m.unsold = 0;
  }
  // random(5) > 3 is one chance in five. Open deals always weaken the matching letters.
  if (g.random(5) > 3 && m.squad_class == 1) Weaken(key, 'k');
  if (m.open_purchases > 0 || m.open_exchanges > 0) Weaken(key, 'k');
  if (m.unsold > 0 || m.open_sales > 0 || m.open_exchanges > 0) Weaken(key, 'p');
  if (m.open_purchases > 0 || m.open_sales > 0 || m.open_exchanges > 0) Weaken(key, 'v');

  // The "t" pass only sells. The "o" pass buys, offers exchanges and builds, and on the last club
  // runs the steps with outside clubs.
  if (g.trh.faze == "t") {
    Sell(g, c, m, key);
    return;
  }
  if (key.find('k') != std::string::npos) Buy(g, files, c, m, key);
  if (key.find("vl") != std::string::npos || key.find("vh") != std::string::npos)
    OfferExchange(g, c, key, m.strength, m.wages);
  ExtendStadium(g, c, m);
  if (!last_call) return;
  OutsideApplications(g, files);
  // Offers and buyers from abroad appear only in leagues of level 1 or 2. There are 0 to 2 outside
  // buyers.
  if (g.aktliga.uroven <= 2) {
    OfferFromAbroad(g, files);
    for (int r = g.random(3); r > 0; --r) OutsideBuyer(g, files);
  }
}

void ClubMarketWith(Game& g, int c, const MarketCalendars& calendars, LeagueFiles& files) {
  const int played = g.kolo - 1;
  Ttym& club = g.tymy[c];
  const bool last_call = c == LastMarketClub(g);
  if (g.trh.faze == "t") {
    // In the "t" pass the calendars fire the period reset, the sponsorship and the wages, for the
    // user's club as well. In the "o" pass the last club refreshes the shortlist.
    if (calendars.period.Fires(played)) club.prijmy = {};
    if (calendars.sponsors.Fires(played)) PaySponsorship(g, c);
    if (calendars.wages.Fires(played)) PayWages(club);
  } else if (g.trh.faze == "o" && last_call && calendars.period.Fires(played)) {
    RefreshShortlist(g, files);
  }
  // The round counter has already moved past the round just played: the transfer day after the
  // season's last round makes no new offer.
  if (c != g.vastym && calendars.trading.Fires(played) && g.kolo <= LeagueRounds(g.aktliga))
    MarketStep(g, files, c, last_call);
}

}  // namespace

void PaySponsorship(Game& g, int c) {
  Ttym& club = g.tymy[c];
  const int n = g.aktliga.pocettymu;
  const int place = club.poradi;
  const int expected = club.cilporadi;
  double f = 1.0;
  // A club without an expectation, or a league of one club, is paid as expected.
  if (expected >= 1 && n > 1 && place >= 1) {
    const double d = std::abs(expected - place) / double(n - 1);
    f = place < expected ? 1 + d : place > expected ? 1 - d : 1.0;
  }
  int64_t doubled = 0;
  for (int s = 1; s <= kMaxSquad; ++s) {
    // Doubles the wages of valued players only.
    if (club.hraci[s].cena > kMinMarketValue - 1) doubled += club.hraci[s].plat;
  }
  doubled *= 2;
  // The place bonus: 1st of 18 gives 1.18 and 18th gives 1.01. A club without a place gets 1.0.
  const double rank = place >= 1 ? (n + 1 - place) / 100.0 + 1 : 1.0;
  // The payment is doubled wages × f × place bonus × 0.69, truncated.
  const int64_t payment = static_cast<int64_t>(doubled * f * rank / 100 * 69);
  AddSaturating(club.penize, payment);
  AddSaturating(club.prijmy[kSponsorsAndCupCash], payment);
  // In TransferDay's loop club 1 is paid first, so it uses the previous expectations while the
  // clubs after it are paid against the new ones.
  if (c == 1) RankExpectedPlaces(g);
}

void ClubMarket(Game& g, int club, const MarketCalendars& calendars) {
  // Opens its own league files for this single club.
  LeagueFiles files(g);
  ClubMarketWith(g, club, calendars, files);
}

void TransferDay(Game& g) {
  const MarketCalendars calendars = ReadMarketCalendars(g);
  Frontend& ui = *g.frontend;
  const int n = g.aktliga.pocettymu;
  // Club markets run only in a league week (`tyden` "l").
  const bool league_week = g.tyden == "l";
  LeagueFiles files(g);
  ui.ShowWait();
  ui.RepaintWait();
  g.trh.faze = "t";
  // The season's list of transfers starts anew with its first transfer day.
  if (g.kolo - 1 <= 1) {
    for (Tobchodsezony& e : g.trh.obchody) ClearRecord(e);
    g.trh.pocetobchodu = 0;
  }
  ui.TraceStep("BYZ_1");
  for (int c = 1; c <= n; ++c) g.tymy[c].hraci[0] = g.BlankClub.hraci[0];
  if (league_week) {
    // First the "t" pass over every club, then the "o" pass, each starting from slot 0 reset to
    // the blank club's.
    for (int c = 1; c <= n; ++c) ClubMarketWith(g, c, calendars, files);
  }
  ui.TraceStep("BYZ_2");
  g.trh.faze = "o";
  for (int c = 1; c <= n; ++c) g.tymy[c].hraci[0] = g.BlankClub.hraci[0];
  if (league_week) {
    for (int c = 1; c <= n; ++c) ClubMarketWith(g, c, calendars, files);
  }
  // A living world's other leagues trade on the same market days.
  if (league_week && WorldRulesOf(g).market_everywhere && calendars.trading.Fires(g.kolo - 1) &&
      g.kolo <= LeagueRounds(g.aktliga))
    WorldMarketDay(g, files);
  files.Forget();
  // After the season's last round the European shortlist is emptied.
  if (g.kolo - 1 >= LeagueRounds(g.aktliga)) {
    for (Tvyber& record : g.trh.evropskytrh) ClearRecord(record);
  }
  ui.TraceStep("BYZ_3");
  // The phase is cleared before the deals are settled. Listings with a buyer, open purchases and
  // open exchanges are processed club by club and slot by slot; exchanges share the loop up to
  // kMaxExchanges.
  g.trh.faze.clear();
  for (int c = 1; c <= n; ++c) {
    for (int i = 1; i <= kMaxOffers; ++i) {
      if (g.tymy[c].prodeje[i].stav > kListingOnMarket) ProcessListing(g, c, i);
      if (g.tymy[c].nakupy[i].stav > kFreeOffer) ProcessPurchase(g, c, i);
      if (i <= kMaxExchanges && g.tymy[c].vymeny[i].stav > kFreeOffer) ProcessExchange(g, c, i);
    }
  }
  // Clears the reason that AskingFactor set during the day.
  g.trh.duvod.clear();
  ui.TraceStep("BYZ_4");
  ui.CloseWait();
}

}  // namespace dux
