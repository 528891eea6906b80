// The user's market: rows for the market and deals screens, and the user's own offers.
#include "transfers/user_market.h"

#include <algorithm>
#include <memory>

#include "engine/names.h"
#include "frontend/frontend.h"
#include "model/display_text.h"
#include "model/file_error.h"
#include "model/league_registry.h"
#include "model/market_calendar.h"
#include "model/offer_state.h"
#include "model/squad.h"
#include "model/user_club.h"
#include "model/world_rules.h"
#include "transfers/asking_price.h"
#include "transfers/market_common.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

constexpr const char* kBuyTitle = "Koupit hráče";
constexpr const char* kOfferTitle = "Podat nabídku";
constexpr const char* kSellTitle = "Prodat hráče";
// The largest amount the user can name for a player.
constexpr int32_t kMaxNamedAmount = 500000000;

// Shows a message with a single "OK" button and ignores the answer; every refusal in this file
// goes through it.
void Ok(Game& g, std::string_view title, std::string_view text) {
  g.frontend->MessageDialog(title, text, "OK");
}

// True only when the frontend returns exactly "Ano". Any other answer counts as "no", so the
// caller writes nothing.
bool Confirm(Game& g, std::string_view title, std::string_view text) {
  return g.frontend->MessageDialog(title, text, "Ano", "", "Ne") == "Ano";
}

std::string Money(int64_t amount) {
  return FormatAmount(amount);
}

// `UserSlotValid` is checked first, so `g.tymy[g.vastym]` is never read through an invalid slot.
// An empty club code never matches, so a listing without an applicant never counts as the user's.
bool NamesUser(const Game& g, const Text<40>& tym) {
  return UserSlotValid(g) && !tym.empty() && tym.raw() == g.tymy[g.vastym].kod.raw();
}

// A club named by an offer: of the current league from `tymy`, of another from its file into
// `out`. Null when it cannot be found.
const Ttym* OfferClub(Game& g, const Text<10>& liga, const Text<40>& tym, Ttym& out) {
  // `FindTeam` returns 0 when the code is not in the league, and slot 0 is not a club. The
  // returned pointer may point into `out`, so the caller must keep `out` alive while using it.
  if (IsCurrentLeague(g, liga)) {
    const int c = FindTeam(g, Text<8>::FromRaw(tym.raw()));
    return c == 0 ? nullptr : &g.tymy[c];
  }
  return LoadOtherClub(g, liga, tym, out) ? &out : nullptr;
}

// "P", "FS", "TS" of a player, dashes when he is not in the club.
void AddPlayerCells(std::vector<std::string>& cells, const Ttym* club, const Text<60>& jmeno) {
  // A null club is treated like a player who is not found, so rows for clubs that could not be
  // loaded still get their three cells.
  const int s = club == nullptr ? 0 : FindPlayer(*club, jmeno);
  if (s == 0) {
    cells.insert(cells.end(), {"–", "–", "–"});
    return;
  }
  const Thrac& p = club->hraci[s];
  cells.push_back(p.post.str());
  cells.push_back(std::to_string(p.schopnost1));
  cells.push_back(std::to_string(p.schopnost2));
}

// A living world's transfer embargo: a club in debt buys nobody until it has paid.
bool RefusedForDebt(Game& g) {
  // Refuses only when the world rules count debt and the balance is below zero; a balance of
  // exactly 0 may still buy. The message is shown here, so callers just return false.
  if (!WorldRulesOf(g).debt_counts || g.tymy[g.vastym].penize >= 0) return false;
  Ok(g, kOfferTitle, "Klub je zadlužený. Dokud dluh nesplatí, vedení nedovolí kupovat hráče.");
  return true;
}

}  // namespace

// The inner loop stops at the first free listing, which relies on each club's listings being
// packed from slot 1. Listings whose league key is marked are skipped, so those rows never reach
// the domestic screen.
std::vector<MarketEntry> DomesticMarket(const Game& g) {
  std::vector<MarketEntry> out;
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    const Ttym& club = g.tymy[c];
    for (int i = 1; i <= kMaxOffers && club.prodeje[i].stav != kFreeOffer; ++i) {
      const Tnabidka& l = club.prodeje[i];
      if (IsMarkedLeague(l.liga)) continue;
      out.push_back({c, i, FindPlayer(club, l.hrac)});
    }
  }
  return out;
}

// Price and both skills sort from highest to lowest; club slot, position and age sort from lowest
// to highest.
void SortMarket(const Game& g, std::vector<MarketEntry>& entries, MarketSort key) {
  const auto player = [&g](const MarketEntry& e) -> const Thrac& {
    return g.tymy[e.club].hraci[e.slot];
  };
  const auto post_rank = [&](const MarketEntry& e) {
    const std::string_view p = player(e).post.raw();
    // A player with an empty position ranks 0 and sorts ahead of every lettered position.
    return p.empty() ? 0 : static_cast<unsigned char>(p[0]);
  };
  // Strictly before: equal keys are never exchanged.
  const auto before = [&](const MarketEntry& a, const MarketEntry& b) {
    switch (key) {
      case MarketSort::kPrice:
        return g.tymy[a.club].prodeje[a.listing].castka > g.tymy[b.club].prodeje[b.listing].castka;
      case MarketSort::kClub:
        return a.club < b.club;
      case MarketSort::kPost:
        return post_rank(a) < post_rank(b);
      case MarketSort::kAge:
        return player(a).vek < player(b).vek;
      case MarketSort::kSkill1:
        return player(a).schopnost1 > player(b).schopnost1;
      case MarketSort::kSkill2:
        return player(a).schopnost2 > player(b).schopnost2;
    }
    return false;
  };
  // Because `before` is strict, `stable_sort` keeps equal keys in their previous order, so sorting
  // by one key after another leaves earlier orders as tie-breaks.
  std::stable_sort(entries.begin(), entries.end(), before);
}

std::string ApplicantName(Game& g, const Tnabidka& listing) {
  // States up to `kListingOnMarket` have no applicant yet, whatever `tym` holds.
  if (listing.stav <= kListingOnMarket || listing.tym.empty()) return {};
  // An applicant from the lower division has no club file, so the stored code is shown as it is.
  if (listing.liga == kLowerDivisionLeague) return listing.tym.str();
  // Holds a club loaded from another league's file. If the club cannot be found, the stored code
  // is shown instead of a name.
  auto other = std::make_unique<Ttym>();
  const Ttym* club = OfferClub(g, listing.liga, listing.tym, *other);
  return club == nullptr ? listing.tym.str() : club->nazev.str();
}

MarketCells DomesticMarketCells(Game& g, const MarketEntry& e) {
  const Ttym& club = g.tymy[e.club];
  const Tnabidka& l = club.prodeje[e.listing];
  const Thrac& p = club.hraci[e.slot];
  return {FullName(l.hrac),
          p.post.str(),
          p.stat.str(),
          std::to_string(p.vek),
          Money(p.cena),
          std::to_string(p.schopnost1),
          std::to_string(p.schopnost2),
          ShortClubName(club).str(),
          Money(l.castka),
          ApplicantName(g, l)};
}

// Does no range checks, so the entry must come from `DomesticMarket` for the current state of the
// game.
bool CanApply(const Game& g, const MarketEntry& e) {
  const Tnabidka& l = g.tymy[e.club].prodeje[e.listing];
  return e.club != g.vastym && l.stav == kListingOnMarket && l.tym.empty();
}

std::string EmptyMarketText(const Game& g, bool european) {
  const std::string empty = "Trh je prázdný.";
  MarketCalendars calendars;
  try {
    // If the calendars cannot be read, only the bare "empty" sentence is returned.
    calendars = ReadMarketCalendars(g);
  } catch (const FileError&) {
    return empty;
  }
  const std::vector<int>& rounds = european ? calendars.period.rounds : calendars.trading.rounds;
  // Rounds already played. For example, with trading rounds {5, 10, 15} and `kolo` 8, `played` is
  // 7 and `next` becomes 10.
  const int played = g.kolo - 1;
  int next = 0;
  for (int r : rounds) {
    // A calendar round equal to or past the league's last round is ignored, because after it the
    // season ends and no transfer day follows.
    if (r > played && r < LeagueRounds(g.aktliga) && (next == 0 || r < next)) next = r;
  }
  if (next == 0) return empty + " Nové hráče na něj přinese až příští sezóna.";
  if (european)
    return empty + " Hráče z ostatních lig na něj přinese přestupní den po " +
           std::to_string(next) + ". kole ligy.";
  return empty + " Kluby ligy nabízejí hráče na přestupních dnech; nejbližší je po " +
         std::to_string(next) + ". kole ligy.";
}

int ShortlistCount(const Game& g) {
  int n = 0;
  while (n < kShortlistSize && g.trh.evropskytrh[n + 1].occupied()) ++n;
  return n;
}

MarketCells ShortlistCells(Game& g, int r) {
  const Tvyber& record = g.trh.evropskytrh[r];
  // Nine cells that start as dashes. The name and the shortlist price are always filled; the rest
  // only when the league, the position and the club file all check out.
  MarketCells cells(9, "–");
  cells[0] = FullName(record.jmeno);
  cells[8] = Money(record.cena);
  const int l = record.liga;
  if (l < 1 || l > g.pocetlig || record.pozice < 1 || record.pozice > g.ligy[l].pocettymu)
    return cells;
  auto club = std::make_unique<Ttym>();
  const Text<10> liga(g.ligy[l].klic);
  if (!LoadOtherClub(g, liga, Text<40>(g.ligy[l].kluby[record.pozice].kod), *club)) return cells;
  const int s = FindPlayer(*club, record.jmeno);
  // The club's name is shown even when the player is no longer in its squad.
  cells[7] = ShortClubName(*club).str();
  if (s == 0) return cells;
  const Thrac& p = club->hraci[s];
  cells[1] = p.post.str();
  cells[2] = p.stat.str();
  cells[3] = std::to_string(p.vek);
  // `g.random` is passed in, so the shown value changes every time the row is drawn.
  cells[4] = Money(PlayerValue(p.schopnost1, p.schopnost2, g.ligy[l].uroven, g.random));
  cells[5] = std::to_string(p.schopnost1);
  cells[6] = std::to_string(p.schopnost2);
  return cells;
}

bool InUserDeal(const Game& g, const Text<60>& jmeno) {
  // Both lists are scanned to `kMaxOffers` without stopping at a free record. For the user's own
  // club, any record with that name counts; for other clubs, only records that name the user's
  // club.
  if (!UserSlotValid(g) || jmeno.empty()) return false;
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    const Ttym& club = g.tymy[c];
    const bool own = c == g.vastym;
    for (int i = 1; i <= kMaxOffers; ++i) {
      const Tnabidka& o = club.nakupy[i];
      if (o.stav > kFreeOffer && o.hrac == jmeno && (own || NamesUser(g, o.tym))) return true;
      const Tnabidka& l = club.prodeje[i];
      if (l.stav > kFreeOffer && l.hrac == jmeno && (own || NamesUser(g, l.tym))) return true;
    }
    for (int i = 1; i <= kMaxExchanges; ++i) {
      const Tvymena& x = club.vymeny[i];
      if (x.stav > kFreeOffer && (own || NamesUser(g, x.tym)) &&
          (x.hrac1 == jmeno || x.hrac2 == jmeno))
        return true;
    }
  }
  return false;
}

bool ApplyForListing(Game& g, int club, int listing) {
  if (!UserSlotValid(g) || club < 1 || club > g.aktliga.pocettymu || listing < 1 ||
      listing > kMaxOffers)
    return false;
  const Tnabidka& l = g.tymy[club].prodeje[listing];
  // The validity is checked again here, so a stale market row can never overwrite a listing that
  // has changed since it was drawn.
  if (club == g.vastym || l.stav != kListingOnMarket || !l.tym.empty()) return false;
  // Debt and an existing deal are checked before the confirmation, so a refused user is never
  // asked first.
  if (RefusedForDebt(g)) return false;
  if (InUserDeal(g, l.hrac)) {
    Ok(g, kOfferTitle, "O hráče jménem " + FullName(l.hrac) + " už jednáte.");
    return false;
  }
  if (!Confirm(g, kOfferTitle, "Skutečně chcete podat nabídku na tohoto hráče?")) return false;
  Tnabidka& target = g.tymy[club].prodeje[listing];
  target.stav = kListingApplied;
  target.tym = g.tymy[g.vastym].kod;
  // The current league's key is what `Deals` later matches with `IsCurrentLeague` to show this
  // application among the user's purchases.
  target.liga = g.aktliga.klic;
  return true;
}

bool OfferForShortlisted(Game& g, int r) {
  if (!UserSlotValid(g) || r < 1 || r > kShortlistSize || !g.trh.evropskytrh[r].occupied())
    return false;
  if (RefusedForDebt(g)) return false;
  if (!Confirm(g, kOfferTitle, "Skutečně chcete podat nabídku na tohoto hráče?")) return false;
  Ttym& user = g.tymy[g.vastym];
  // The user has already confirmed at this point, so the ten-offer limit is reported after the
  // question.
  const int k = FreeOfferSlot(user.nakupy);
  if (k == 0) {
    Ok(g, kOfferTitle, "Nemůžete najednou kupovat více jak deset hráčů.");
    return false;
  }
  // Copied by value, because the shortlist is shifted below while `o.hrac` and `o.castka` are
  // taken from it.
  const Tvyber record = g.trh.evropskytrh[r];
  const int l = record.liga;
  if (l < 1 || l > g.pocetlig || record.pozice < 1 || record.pozice > g.ligy[l].pocettymu)
    return false;
  Tnabidka& o = user.nakupy[k];
  ClearRecord(o);
  o.hrac = record.jmeno;
  o.tym = g.ligy[l].kluby[record.pozice].kod;
  // The key gets a trailing asterisk; `Deals` passes it through `UnmarkedLeague` before looking
  // the seller up.
  o.liga = Text<10>::FromRaw(std::string(g.ligy[l].klic.raw()) + "*");
  o.castka = record.cena;
  o.stav = kPurchaseOffered;
  Ok(g, kBuyTitle, "Nabídka na hráče byla podána.");
  // The record leaves the shortlist and the rest close up behind it.
  for (int i = r; i < kShortlistSize; ++i) g.trh.evropskytrh[i] = g.trh.evropskytrh[i + 1];
  // The last record takes slot 0's contents. Slot 0 lies outside the range 1..`kShortlistSize`
  // that the shortlist counts.
  g.trh.evropskytrh[kShortlistSize] = g.trh.evropskytrh[0];
  return true;
}

namespace {

// A loan or a youth trial gives the club no right to sell the player.
std::string NotForSale(const Thrac& p) {
  // An empty string means the player may be sold; callers show any non-empty text as the refusal.
  if (IsOnLoan(p)) return FullName(p.jmeno) + " je v klubu jen na hostování.";
  if (IsOnTrial(p)) return FullName(p.jmeno) + " je v klubu jen na zkoušku.";
  return {};
}

}  // namespace

bool OfferForPlayer(Game& g, const Ttym& seller, const Text<10>& liga, int slot) {
  if (!UserSlotValid(g) || IsUserClub(g, seller) || slot < 1 || slot > kMaxSquad) return false;
  const Thrac& p = seller.hraci[slot];
  if (!p.occupied()) return false;
  const std::string name = FullName(p.jmeno);
  if (const std::string why = NotForSale(p); !why.empty()) {
    Ok(g, kOfferTitle, why);
    return false;
  }
  if (RefusedForDebt(g)) return false;
  // If the seller is in the current league and already lists this player with no applicant, the
  // offer becomes an application to that listing. It goes through `ApplyForListing`'s own checks
  // and confirmation, and the user names no amount.
  if (IsCurrentLeague(g, liga)) {
    const int c = FindTeam(g, seller.kod);
    for (int i = 1; c != 0 && i <= kMaxOffers; ++i) {
      const Tnabidka& l = g.tymy[c].prodeje[i];
      if (l.stav == kListingOnMarket && l.tym.empty() && l.hrac == p.jmeno)
        return ApplyForListing(g, c, i);
    }
  }
  if (InUserDeal(g, p.jmeno)) {
    Ok(g, kOfferTitle, "O hráče jménem " + name + " už jednáte.");
    return false;
  }
  // `IsNameFree` covers negotiations of other clubs, while `InUserDeal` above covers the user's
  // own.
  if (!IsNameFree(g, p.jmeno)) {
    Ok(g, kOfferTitle, "O hráče jménem " + name + " už jedná jiný klub.");
    return false;
  }
  Ttym& user = g.tymy[g.vastym];
  const int k = FreeOfferSlot(user.nakupy);
  if (k == 0) {
    Ok(g, kOfferTitle, "Nemůžete najednou kupovat více jak deset hráčů.");
    return false;
  }
  // Uses the seller's own level when it has one, else the current league's level, as the fallback
  // that `LeagueLevel` gets for `liga`.
  const int level = LeagueLevel(g, liga, seller.uroven > 0 ? seller.uroven : g.aktliga.uroven);
  // The stored value wins when it is positive; otherwise it is computed from the skills at that
  // level.
  const int32_t value = p.cena > 0 ? p.cena : PlayerValue(p.schopnost1, p.schopnost2, level);
  const int32_t amount =
      g.frontend->AmountDialog(kOfferTitle, "Kolik nabízíte za hráče jménem " + name + "?", 1,
                               kMaxNamedAmount, std::clamp<int32_t>(value, 1, kMaxNamedAmount));
  // Cancelling the dialog, or any amount below 1, leaves the free slot untouched.
  if (amount == kAmountCancelled || amount < 1) return false;
  Tnabidka& o = user.nakupy[k];
  ClearRecord(o);
  o.tym = seller.kod;
  // Stored without the mark, unlike shortlist offers.
  o.liga = UnmarkedLeague(liga);
  o.hrac = p.jmeno;
  o.castka = amount;
  o.stav = kPurchaseOffered;
  Ok(g, kBuyTitle, "Nabídka na hráče byla podána.");
  return true;
}

bool ListUserPlayer(Game& g, Ttym& club, int slot) {
  if (!IsUserClub(g, club) || slot < 1 || slot > kMaxSquad || !club.hraci[slot].occupied())
    return false;
  const Thrac& p = club.hraci[slot];
  const std::string name = FullName(p.jmeno);
  if (const std::string why = NotForSale(p); !why.empty()) {
    Ok(g, kSellTitle, why);
    return false;
  }
  bool listed = false;
  for (int i = 1; i <= kMaxOffers; ++i)
    listed = listed || (club.prodeje[i].stav > kFreeOffer && club.prodeje[i].hrac == p.jmeno);
  // `club` may be a copy, so its own listings are checked directly and the rest of the user's
  // deals through `g`.
  if (listed || InUserDeal(g, p.jmeno)) {
    Ok(g, kSellTitle, "O hráče jménem " + name + " už se jedná.");
    return false;
  }
  const int k = FreeOfferSlot(club.prodeje);
  if (k == 0) {
    Ok(g, kSellTitle, "Nemůžete najednou prodávat více jak deset hráčů.");
    return false;
  }
  const int32_t amount =
      g.frontend->AmountDialog(kSellTitle, "Za kolik chcete prodat hráče jménem " + name + "?", 1,
                               kMaxNamedAmount, std::clamp<int32_t>(p.cena, 1, kMaxNamedAmount));
  if (amount == kAmountCancelled || amount < 1) return false;
  Tnabidka& l = club.prodeje[k];
  ClearRecord(l);
  l.hrac = p.jmeno;
  l.castka = amount;
  // With `tym` left cleared, the listing has no applicant, so other clubs may apply for it.
  l.stav = kListingOnMarket;
  return true;
}

// Any state not named here, the free state included, gives an empty text.
std::string PurchaseStateText(int stav) {
  switch (stav) {
    case kPurchaseOffered:
      return "Čeká na odpověď klubu";
    case kPurchasePriceAgreed:
      return "Hráč se rozhoduje";
    case kPurchaseContractOffered:
      return "Smlouva nabídnuta";
    default:
      return {};
  }
}

std::string ListingStateText(int stav) {
  switch (stav) {
    case kListingOnMarket:
      return "Na trhu";
    case kListingApplied:
      return "Zájemce čeká na odpověď";
    case kListingPriceAgreed:
      return "Cena dohodnuta";
    case kListingContractAgreed:
      return "Smlouva dohodnuta";
    default:
      return {};
  }
}

std::string ExchangeStateText(int stav) {
  switch (stav) {
    case kExchangeOffered:
      return "Čeká na odpověď klubu";
    case kExchangeAccepted:
      return "Hráči se rozhodují";
    case kExchangeContractsAgreed:
      return "Smlouvy dohodnuty";
    default:
      return {};
  }
}

namespace {

constexpr const char* kCancelDeal = "Zrušit jednání";
// `CancelDeal` compares a row's caption with this constant to tell a withdrawal from a
// cancellation, so both must stay the same string.
constexpr const char* kWithdraw = "Vzít z trhu";

DealRow PurchaseRow(Game& g, DealPlace place, int holder, int slot, const Tnabidka& o,
                    const Ttym* seller) {
  DealRow row{place, holder, slot, {}, PurchaseStateText(o.stav), {}, false};
  row.cells = {FullName(o.hrac), Money(o.castka)};
  AddPlayerCells(row.cells, seller, o.hrac);
  // When the seller could not be loaded, the stored club code stands in for its name.
  row.cells.push_back(seller == nullptr ? o.tym.str() : seller->nazev.str());
  return row;
}

std::string PartnerName(Game& g, const Text<10>& liga, const Text<40>& tym) {
  auto other = std::make_unique<Ttym>();
  const Ttym* club = OfferClub(g, liga, tym, *other);
  return club == nullptr ? tym.str() : club->nazev.str();
}

DealRow ExchangeRow(Game& g, DealPlace place, int holder, int slot, const Tvymena& x,
                    const std::string& partner) {
  DealRow row{place, holder, slot, {}, ExchangeStateText(x.stav), {}, false};
  // The post shown is that of `hrac1` in the holder's squad, or a dash when he is not there.
  const int s = FindPlayer(g.tymy[holder], x.hrac1);
  row.cells = {
      FullName(x.hrac1), Money(x.doplatek1), s == 0 ? "–" : g.tymy[holder].hraci[s].post.str(),
      partner,           FullName(x.hrac2),  Money(x.doplatek2)};
  return row;
}

}  // namespace

DealsView Deals(Game& g, int club) {
  DealsView view;
  // An out-of-range club gives three empty grids.
  if (club < 1 || club > g.aktliga.pocettymu) return view;
  const bool user = UserSlotValid(g) && club == g.vastym;
  // One buffer is reused for every purchase row. Each row copies its names into strings before the
  // next load overwrites the buffer.
  auto other = std::make_unique<Ttym>();
  const Ttym& shown = g.tymy[club];
  // Like the market, each loop stops at the first free record.
  for (int k = 1; k <= kMaxOffers && shown.nakupy[k].stav != kFreeOffer; ++k) {
    const Tnabidka o = shown.nakupy[k];
    const Ttym* seller = OfferClub(g, UnmarkedLeague(o.liga), o.tym, *other);
    DealRow row = PurchaseRow(g, DealPlace::kPurchase, club, k, o, seller);
    if (user || NamesUser(g, o.tym)) row.cancel = kCancelDeal;
    view.nakupy.push_back(std::move(row));
  }
  for (int k = 1; k <= kMaxOffers && shown.prodeje[k].stav != kFreeOffer; ++k) {
    const Tnabidka& l = shown.prodeje[k];
    DealRow row{DealPlace::kListing, club, k, {}, ListingStateText(l.stav), {}, false};
    row.cells = {FullName(l.hrac), Money(l.castka)};
    AddPlayerCells(row.cells, &shown, l.hrac);
    row.cells.push_back(ApplicantName(g, l));
    if (user) {
      // The user's own listing can be withdrawn while it has no applicant; once a club has
      // applied, it can only be cancelled as a negotiation.
      row.cancel = l.tym.empty() ? kWithdraw : kCancelDeal;
    } else {
      row.can_apply = l.stav == kListingOnMarket && l.tym.empty();
      if (NamesUser(g, l.tym)) row.cancel = kCancelDeal;
    }
    view.prodeje.push_back(std::move(row));
  }
  for (int k = 1; k <= kMaxExchanges && shown.vymeny[k].stav != kFreeOffer; ++k) {
    const Tvymena& x = shown.vymeny[k];
    DealRow row = ExchangeRow(g, DealPlace::kExchange, club, k, x, PartnerName(g, x.liga, x.tym));
    if (user || NamesUser(g, x.tym)) row.cancel = kCancelDeal;
    view.vymeny.push_back(std::move(row));
  }
  // Only the user's own club gets the other clubs' deals with it; any other club's screen ends
  // here.
  if (!user) return view;
  // The deals the other clubs of the league hold with the user's club.
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    if (c == club) continue;
    const Ttym& holder = g.tymy[c];
    for (int k = 1; k <= kMaxOffers; ++k) {
      const Tnabidka& l = holder.prodeje[k];
      // An application by the user to another club's listing is shown among the purchases, with
      // the listing's state text in place of a purchase state.
      if (l.stav >= kListingApplied && NamesUser(g, l.tym) && IsCurrentLeague(g, l.liga)) {
        DealRow row = PurchaseRow(g, DealPlace::kAppliedListing, c, k, l, &holder);
        row.stav = ListingStateText(l.stav);
        row.cancel = kCancelDeal;
        view.nakupy.push_back(std::move(row));
      }
      const Tnabidka& o = holder.nakupy[k];
      // Another club's offer for a user player is shown among the listings. Its player cells come
      // from `shown`, the user's squad.
      if (o.stav > kFreeOffer && NamesUser(g, o.tym) && IsCurrentLeague(g, o.liga)) {
        DealRow row{DealPlace::kOfferForPlayer, c, k, {}, PurchaseStateText(o.stav), {}, false};
        row.cells = {FullName(o.hrac), Money(o.castka)};
        AddPlayerCells(row.cells, &shown, o.hrac);
        row.cells.push_back(holder.nazev.str());
        row.cancel = kCancelDeal;
        view.prodeje.push_back(std::move(row));
      }
    }
    for (int k = 1; k <= kMaxExchanges; ++k) {
      const Tvymena& x = holder.vymeny[k];
      if (x.stav > kFreeOffer && NamesUser(g, x.tym) && IsCurrentLeague(g, x.liga)) {
        DealRow row = ExchangeRow(g, DealPlace::kOfferedExchange, c, k, x, holder.nazev.str());
        row.cancel = kCancelDeal;
        view.vymeny.push_back(std::move(row));
      }
    }
  }
  return view;
}

bool CancelDeal(Game& g, const DealRow& row) {
  if (row.cancel.empty() || row.club < 1 || row.club > g.aktliga.pocettymu) return false;
  Ttym& holder = g.tymy[row.club];
  // The confirmation text follows the caption the row was built with.
  const bool withdraw = row.cancel == kWithdraw;
  if (!Confirm(g, withdraw ? kWithdraw : kCancelDeal,
               withdraw ? "Skutečně chcete hráče stáhnout z trhu?"
                        : "Skutečně chcete toto jednání zrušit?"))
    return false;
  switch (row.place) {
    case DealPlace::kPurchase:
    case DealPlace::kOfferForPlayer:
      // The slot is rechecked after the confirmation, so a row that has gone stale returns false
      // without touching anything.
      if (row.slot < 1 || row.slot > kMaxOffers || holder.nakupy[row.slot].stav == kFreeOffer)
        return false;
      DropOffer(holder.nakupy, row.slot);
      return true;
    case DealPlace::kListing:
      if (row.slot < 1 || row.slot > kMaxOffers || holder.prodeje[row.slot].stav == kFreeOffer)
        return false;
      DropOffer(holder.prodeje, row.slot);
      return true;
    case DealPlace::kAppliedListing: {
      if (row.slot < 1 || row.slot > kMaxOffers) return false;
      Tnabidka& l = holder.prodeje[row.slot];
      // Only the user's own application can be undone this way; a listing taken over by another
      // applicant is left alone.
      if (l.stav < kListingApplied || !NamesUser(g, l.tym)) return false;
      // Another club's player goes back on its market.
      const Tnabidka kept = l;
      ClearRecord(l);
      l.hrac = kept.hrac;
      l.castka = kept.castka;
      l.stav = kListingOnMarket;
      return true;
    }
    case DealPlace::kExchange:
    case DealPlace::kOfferedExchange:
      if (row.slot < 1 || row.slot > kMaxExchanges || holder.vymeny[row.slot].stav == kFreeOffer)
        return false;
      DropExchange(holder.vymeny, row.slot);
      return true;
  }
  return false;
}

std::vector<TransferLine> TransferListLines(const Game& g) {
  std::vector<TransferLine> out;
  for (const Tprestup& e : g.kariera.prestupy) {
    const std::string name = e.jmeno.str();
    const std::string from = e.odkud.str();
    const std::string to = e.kam.str();
    // The amount is negated in 64 bits, so the largest negative 32-bit amount does not overflow.
    // The sign only decides on which side of an exchange the sum is printed.
    const std::string sum = FormatAmount(e.castka < 0 ? -int64_t{e.castka} : e.castka);
    if (e.druh == "p" || e.druh == "z") {
      out.push_back({e.druh == "p" ? "Přestup:" : "Evropa:",
                     name + " z týmu " + from + " do týmu " + to + " za " + sum});
    } else if (e.druh == "v") {
      const std::string second = e.druhy.str();
      std::string text;
      // A positive amount is printed beside the first player and a negative one beside the second.
      // For example, -500 prints "(+500)" after the second player, and 0 prints no sum. Kinds
      // other than "p", "z" and "v" give no line.
      if (e.castka > 0) {
        text = name + "(+" + sum + ") z týmu " + from + " za hráče " + second + " z týmu " + to;
      } else if (e.castka == 0) {
        text = name + " z týmu " + from + " za hráče " + second + " z týmu " + to;
      } else {
        text = name + " z týmu " + from + " za hráče " + second + "(+" + sum + ") z týmu " + to;
      }
      out.push_back({"Výměna:", text});
    }
  }
  return out;
}

std::string MoneyMessage(const Game& g) {
  // Shows 0 when there is no valid user club.
  return "Máte na kontě " + FormatAmount(UserSlotValid(g) ? g.tymy[g.vastym].penize : 0) + ".";
}

bool BoardAcceptsWage(int32_t demand, int32_t offered) {
  // Compares in 64 bits so that large wages cannot overflow. For example, with a demand of 1000,
  // an offer of 1300 gives 13000 <= 13000 and is accepted, while 1301 gives 13010 and is refused.
  return int64_t{offered} * 10 <= int64_t{demand} * 13;
}

}  // namespace dux
