// Exchange offers: the computer clubs' offers, the user's, and their steps to the swap.
#include "transfers/exchange.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/names.h"
#include "frontend/frontend.h"
#include "model/display_text.h"
#include "model/league_registry.h"
#include "model/money_statement.h"
#include "model/numeric.h"
#include "model/offer_state.h"
#include "model/squad.h"
#include "model/user_club.h"
#include "services/lineup.h"
#include "transfers/asking_price.h"
#include "transfers/market_common.h"
#include "transfers/negotiation.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

constexpr const char* kTitle = "Výměna hráčů";
constexpr const char* kFailed = "Výměna se neuskuteční.";
// A partner of another league never lacks money for the final step.
constexpr int32_t kOutsidePartnerMoney = 100000000;
// A partner refuses players older than this.
constexpr int kOldestWanted = 31;
constexpr int kListLength = 5;

void Ok(Game& g, const std::string& text) {
  g.frontend->MessageDialog(kTitle, text, "OK");
}

std::string Name(const Text<60>& jmeno) {
  return FullName(jmeno);
}

// The partner of an exchange: its slot in `tymy`, or slot 0 holding a club of another league
// read from its file. -1 when it cannot be found.
int LoadPartner(Game& g, const Tvymena& x) {
  if (IsCurrentLeague(g, x.liga)) {
    const int p = FindTeam(g, Text<8>::FromRaw(x.tym.raw()));
    return p == 0 ? -1 : p;
  }
  if (!LoadOtherClub(g, x.liga, x.tym, g.tymy[0])) return -1;
  g.trh.kupujiciliga = x.liga;
  return 0;
}

int PartnerLevel(const Game& g, const Tvymena& x, const Ttym& partner) {
  return LeagueLevel(g, x.liga, partner.uroven > 0 ? partner.uroven : g.aktliga.uroven);
}

bool UserOffers(const Game& g, int club) {
  return UserSlotValid(g) && club == g.vastym;
}

bool UserIsPartner(const Game& g, const Tvymena& x) {
  return UserSlotValid(g) && IsCurrentLeague(g, x.liga) &&
         FindTeam(g, Text<8>::FromRaw(x.tym.raw())) == g.vastym;
}

// The question with "Ano", "Počkat", "Ne", or without "Počkat" once it was answered so. The
// automatic manager reads what the user gains in value and what he pays. `partner` is the
// partner as the step holds it: a club of another league is valued in slot 0, not in `tymy`.
std::string Ask(Game& g, const std::string& text, int club, const Ttym& partner, const Tvymena& x,
                bool user_offers) {
  const Ttym& offerer = g.tymy[club];
  const auto value = [](const Ttym& c, const Text<60>& jmeno) {
    const int s = FindPlayer(c, jmeno);
    return s == 0 ? int64_t{0} : int64_t{c.hraci[s].cena};
  };
  const int64_t offered = value(offerer, x.hrac1) + x.doplatek1;
  const int64_t asked = value(partner, x.hrac2) + x.doplatek2;
  Tdotaz& q = g.trh.dotaz;
  q = Tdotaz{};
  q.vymena = true;
  q.hrac = user_offers ? x.hrac1 : x.hrac2;
  q.castka = SaturateI32(user_offers ? asked - offered : offered - asked);
  const int64_t pays =
      user_offers ? int64_t{x.doplatek1} - x.doplatek2 : int64_t{x.doplatek2} - x.doplatek1;
  q.platba = SaturateI32(std::max<int64_t>(pays, 0));
  std::string answer = x.cekal == 1
                           ? g.frontend->MessageDialog(kTitle, text, "Ano", "", "Ne")
                           : g.frontend->MessageDialog(kTitle, text, "Ano", "Počkat", "Ne");
  g.trh.dotaz = Tdotaz{};
  return answer;
}

void Drop(Game& g, int club, int slot, bool user_party) {
  if (user_party) Ok(g, kFailed);
  DropExchange(g.tymy[club].vymeny, slot);
}

// State 1 with a computer partner: it weighs the two players and the payments.
void PartnerDecides(Game& g, int club, int slot) {
  Tvymena& x = g.tymy[club].vymeny[slot];
  const bool user_offers = UserOffers(g, club);
  const Ttym& offerer = g.tymy[club];
  const int xs = FindPlayer(offerer, x.hrac1);
  auto partner = std::make_unique<Ttym>();
  bool found = false;
  if (IsCurrentLeague(g, x.liga)) {
    const int p = FindTeam(g, Text<8>::FromRaw(x.tym.raw()));
    if (p != 0) {
      *partner = g.tymy[p];
      found = true;
    }
  } else if (LoadOtherClub(g, x.liga, x.tym, *partner)) {
    RefreshOtherClub(g, *partner, PartnerLevel(g, x, *partner));
    found = true;
  }
  const int ys = found ? FindPlayer(*partner, x.hrac2) : 0;
  // One of the two players has gone meanwhile: there is nothing to exchange.
  if (xs == 0 || ys == 0) return Drop(g, club, slot, user_offers);
  const Thrac& mine = offerer.hraci[xs];
  const Thrac& theirs = partner->hraci[ys];
  const std::string partner_name = partner->nazev.str();
  const bool refused = mine.vek > kOldestWanted || ElevenStrength(*partner) - 2 > MeanSkill(mine);
  double f = AskingFactor(g, *partner, ys);
  const int level = PartnerLevel(g, x, *partner);
  if (g.aktliga.uroven < level && theirs.cena > 0) {
    const double v = PlayerValue(theirs.schopnost1, theirs.schopnost2, g.aktliga.uroven);
    if (ToInteger(theirs.cena * f) < ToInteger(0.65 * v)) f = 0.65 * v / theirs.cena;
  }
  const bool accepts =
      !refused && double(mine.cena) + x.doplatek1 >= double(theirs.cena) * f + x.doplatek2;
  const std::string name1 = Name(x.hrac1);
  const std::string name2 = Name(x.hrac2);
  if (accepts) {
    x.stav = kExchangeAccepted;
    if (user_offers) {
      Ok(g, "Tým " + partner_name + " přijal Vaši nabídku (" + name1 + " + " +
                FormatAmount(x.doplatek1) + ") za hráče jménem " + name2 + " + " +
                FormatAmount(x.doplatek2) + ".");
      Ok(g, name2 + " se rozhodne, zda chce přestoupit do týmu " + offerer.nazev.str() + ".");
      Ok(g, name1 + " se rozhodne, zda chce přestoupit do týmu " + partner_name + ".");
    }
    return;
  }
  if (user_offers) {
    if (refused) {
      Ok(g, "Tým " + partner_name + " nemá zájem o Vašeho hráče jménem " + name1 + ".");
    } else {
      const int32_t asked = QuotedPrice(ToInteger(theirs.cena * f), theirs.cena);
      std::string reason = " Tým si hráče cení alespoň na ";
      if (g.trh.duvod == "v") reason = " Hráč je mladý a tým si jej cení alespoň na ";
      if (g.trh.duvod == "h")
        reason =
            " Hráč je v týmu oporou a " + partner->kratkynazev.str() + " si jej cení alespoň na ";
      Ok(g, "Tým " + partner_name + " odmítl Vaši nabídku (" + name1 + " + " +
                FormatAmount(x.doplatek1) + ") za hráče jménem " + name2 + " + " +
                FormatAmount(x.doplatek2) + "." + reason + FormatAmount(asked) + ".");
    }
  }
  Drop(g, club, slot, user_offers);
}

// State 1 with the user as the partner: he is asked.
void UserDecides(Game& g, int club, int slot) {
  Tvymena& x = g.tymy[club].vymeny[slot];
  const std::string offerer = g.tymy[club].nazev.str();
  const std::string name1 = Name(x.hrac1);
  const std::string name2 = Name(x.hrac2);
  std::string answer = "Ne";
  if (!g.automat) {
    answer = Ask(g,
                 "Tým " + offerer + " nabízí hráče jménem " + name1 + " + " +
                     FormatAmount(x.doplatek1) + " za hráče jménem " + name2 + " + " +
                     FormatAmount(x.doplatek2) + ". Chcete hráče vyměnit?",
                 club, g.tymy[g.vastym], x, false);
  }
  x.cekal = answer == "Počkat" ? 1 : 0;
  if (answer == "Ano") {
    x.stav = kExchangeAccepted;
    const std::string user = g.tymy[g.vastym].nazev.str();
    Ok(g, name2 + " se rozhodne, zda chce přestoupit do týmu " + offerer + ".");
    Ok(g, name1 + " se rozhodne, zda chce přestoupit do týmu " + user + ".");
  } else if (answer != "Počkat") {
    if (!g.automat) Ok(g, kFailed);
    DropExchange(g.tymy[club].vymeny, slot);
  }
}

// One player's decision and contract, through the purchase step of club `buyer` in its slot 0.
// Returns the purchase's state afterwards (3 agreed, 0 failed).
int PlayerJoins(Game& g, int buyer, const Text<40>& tym, const Text<10>& liga, const Text<60>& hrac,
                int32_t castka, int32_t& roky, int32_t& plat) {
  Tnabidka& o = g.tymy[buyer].nakupy[0];
  ClearRecord(o);
  o.tym = tym;
  o.liga = liga;
  o.castka = castka;
  o.hrac = hrac;
  o.stav = kPurchasePriceAgreed;
  ProcessPurchase(g, buyer, 0);
  const int stav = g.tymy[buyer].nakupy[0].stav;
  roky = g.tymy[buyer].nakupy[0].roky;
  plat = g.tymy[buyer].nakupy[0].plat;
  ClearRecord(g.tymy[buyer].nakupy[0]);
  return stav;
}

// State 2: both players decide and agree their contracts.
void PlayersDecide(Game& g, int club, int slot) {
  const bool user_party = UserOffers(g, club) || UserIsPartner(g, g.tymy[club].vymeny[slot]);
  const Tvymena x = g.tymy[club].vymeny[slot];
  const int partner = LoadPartner(g, x);
  if (partner < 0) return Drop(g, club, slot, user_party);
  int32_t roky = 0;
  int32_t plat = 0;
  // Slot 0 holds a partner of another league only while it takes its player.
  const auto release = [&g] {
    g.tymy[0] = g.BlankClub;
    g.trh.kupujiciliga.clear();
  };
  if (PlayerJoins(g, partner, g.tymy[club].kod, g.aktliga.klic, x.hrac1, x.doplatek1, roky, plat) !=
      kPurchaseContractOffered) {
    release();
    return Drop(g, club, slot, user_party);
  }
  Tvymena& live = g.tymy[club].vymeny[slot];
  live.roky1 = roky;
  live.plat1 = plat;
  // The offering club's purchase reads a partner of another league from its file itself.
  release();
  if (PlayerJoins(g, club, x.tym, x.liga, x.hrac2, x.doplatek2, roky, plat) !=
      kPurchaseContractOffered) {
    release();
    return Drop(g, club, slot, user_party);
  }
  Tvymena& done = g.tymy[club].vymeny[slot];
  done.roky2 = roky;
  done.plat2 = plat;
  done.stav = kExchangeContractsAgreed;
  release();
}

void RecordCareerExchange(Game& g, const Text<60>& left, const Text<60>& came, const Ttym& other,
                          int32_t paid) {
  Trocnik& season = g.kariera.rocniky[std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons)];
  for (Tvymenaradek& row : season.vymena) {
    if (!row.texty[1].empty()) continue;
    row.texty[1] = ShortName(left);
    row.texty[2] = ShortName(came);
    row.texty[3] = ShortClubName(other);
    row.castka = paid;
    return;
  }
}

enum class SwapResult { kAgreed, kFailed, kWaiting };

// Whether the exchange goes ahead: both players accept their contracts, the user (when a party)
// confirms it, and each club can afford what it pays in net.
SwapResult AgreeOnSwap(Game& g, int club, Tvymena& x, const Ttym& offerer, const Ttym& partner,
                       bool user_offers, bool user_partner) {
  const bool user_party = user_offers || user_partner;
  const std::string name1 = Name(x.hrac1);
  const std::string name2 = Name(x.hrac2);
  const std::string offerer_name = offerer.nazev.str();
  const std::string partner_name = partner.nazev.str();
  if (x.roky1 == 0) {
    if (user_party) Ok(g, name1 + " z týmu " + offerer_name + " nesouhlasí s nabídnutou smlouvou.");
    return SwapResult::kFailed;
  }
  if (x.roky2 == 0) {
    if (user_party) Ok(g, name2 + " z týmu " + partner_name + " nesouhlasí s nabídnutou smlouvou.");
    return SwapResult::kFailed;
  }
  if (user_party) {
    Ok(g, name1 + " z týmu " + offerer_name + " souhlasí s nabídnutou smlouvou.");
    Ok(g, name2 + " z týmu " + partner_name + " souhlasí s nabídnutou smlouvou.");
    const std::string answer = Ask(g, "Chcete uskutečnit výměnu?", club, partner, x, user_offers);
    x.cekal = answer == "Počkat" ? 1 : 0;
    if (answer == "Počkat") return SwapResult::kWaiting;
    if (answer != "Ano") return SwapResult::kFailed;
  }
  // Each club must afford what it pays in net: a negative payment on one side is paid by the
  // other club.
  const int64_t offerer_pays = int64_t{x.doplatek1} - x.doplatek2;
  if (offerer_pays > 0 && offerer.penize < offerer_pays) {
    if (user_offers) Ok(g, "Váš tým nemá dostatek peněz na dokončení transakce.");
    if (user_partner) Ok(g, "Tým " + offerer_name + " nemá dostatek peněz na dokončení transakce.");
    return SwapResult::kFailed;
  }
  if (-offerer_pays > 0 && partner.penize < -offerer_pays) {
    if (user_partner) Ok(g, "Váš tým nemá dostatek peněz na dokončení transakce.");
    if (user_offers) Ok(g, "Tým " + partner_name + " nemá dostatek peněz na dokončení transakce.");
    return SwapResult::kFailed;
  }
  return SwapResult::kAgreed;
}

// The agreed exchange told, entered in the records, and paid for.
void BookSwap(Game& g, const Tvymena& x, Ttym& offerer, Ttym& partner, int xs, int ys,
              bool user_offers, bool user_partner) {
  const int64_t offerer_pays = int64_t{x.doplatek1} - x.doplatek2;
  if (!g.automat && (user_offers || user_partner)) {
    g.frontend->MessageDialog("Transakce",
                              "Hráč " + Name(x.hrac1) + "(" + offerer.nazev.str() + ") + " +
                                  FormatAmount(x.doplatek1) + " byl vyměněn za hráče jménem " +
                                  Name(x.hrac2) + "(" + partner.nazev.str() + ") + " +
                                  FormatAmount(x.doplatek2) + ".",
                              "OK");
  }
  offerer.kratkynazev = ShortClubName(offerer);
  partner.kratkynazev = ShortClubName(partner);
  if (user_offers) {
    RecordCareerExchange(g, x.hrac1, x.hrac2, partner, SaturateI32(offerer_pays));
  } else if (user_partner) {
    RecordCareerExchange(g, x.hrac2, x.hrac1, offerer, SaturateI32(-offerer_pays));
  }
  LogTransfer(g, "v", x.hrac1, offerer.kratkynazev, partner.kratkynazev, SaturateI32(offerer_pays));
  g.kariera.prestupy[1].druhy = ShortName(x.hrac2);
  // The season's list books each player's move with what the club he leaves is paid, so the
  // two entries carry the money as two transfers would.
  RecordSeasonTransfer(g, "v", offerer.hraci[xs], offerer, g.aktliga.klic, partner, x.liga,
                       x.doplatek2);
  RecordSeasonTransfer(g, "v", partner.hraci[ys], partner, x.liga, offerer, g.aktliga.klic,
                       x.doplatek1);

  AddSaturating(partner.penize, x.doplatek1);
  AddSaturating(partner.prijmy[kTransferIncome], x.doplatek1);
  AddSaturating(partner.penize, -int64_t{x.doplatek2});
  AddSaturating(partner.prijmy[kTransferSpending], -int64_t{x.doplatek2});
  AddSaturating(offerer.penize, x.doplatek2);
  AddSaturating(offerer.prijmy[kTransferIncome], x.doplatek2);
  AddSaturating(offerer.penize, -int64_t{x.doplatek1});
  AddSaturating(offerer.prijmy[kTransferSpending], -int64_t{x.doplatek1});
}

// The two players change clubs on their new contracts; a player who comes from outside the
// league starts his season's history at the club he leaves.
void ExchangePlayers(Game& g, const Tvymena& x, Ttym& offerer, Ttym& partner, int xs, int ys,
                     bool outside, int level) {
  Thrac leaving = offerer.hraci[xs];
  Thrac coming = partner.hraci[ys];
  leaving.smlouva = static_cast<int8_t>(std::clamp(x.roky1, 0, 127));
  leaving.plat = x.plat1;
  coming.smlouva = static_cast<int8_t>(std::clamp(x.roky2, 0, 127));
  coming.plat = x.plat2;
  if (outside) {
    coming.urovenceny = static_cast<int8_t>(level);
    Tsezona& season = coming.historie[std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons)];
    if (season.klub[1].empty()) {
      season.klub[1] = partner.kratkynazev;
      season.schopnost1[1] = coming.schopnost1;
      season.schopnost2[1] = coming.schopnost2;
      season.cena[1] = coming.cena;
    }
  }
  offerer.hraci[xs] = coming;
  partner.hraci[ys] = leaving;
}

// State 3: the confirmation, the payments and the swap.
void Swap(Game& g, int club, int slot) {
  Tvymena& x = g.tymy[club].vymeny[slot];
  const bool user_offers = UserOffers(g, club);
  const bool user_partner = UserIsPartner(g, x);
  const bool user_party = user_offers || user_partner;
  const int pc = LoadPartner(g, x);
  if (pc < 0) return Drop(g, club, slot, user_party);
  Ttym& offerer = g.tymy[club];
  Ttym& partner = g.tymy[pc];
  const int level = PartnerLevel(g, x, partner);
  if (pc == 0) {
    partner.penize = kOutsidePartnerMoney;
    for (Thrac& p : partner.hraci) {
      if (p.occupied()) p.cena = PlayerValue(p.schopnost1, p.schopnost2, level, g.random);
    }
  }
  const int xs = FindPlayer(offerer, x.hrac1);
  const int ys = FindPlayer(partner, x.hrac2);
  const SwapResult r = xs == 0 || ys == 0
                           ? SwapResult::kFailed
                           : AgreeOnSwap(g, club, x, offerer, partner, user_offers, user_partner);
  if (r != SwapResult::kAgreed) {
    g.tymy[0] = g.BlankClub;
    g.trh.kupujiciliga.clear();
    if (r == SwapResult::kFailed) Drop(g, club, slot, user_party);
    return;
  }

  BookSwap(g, x, offerer, partner, xs, ys, user_offers, user_partner);
  ExchangePlayers(g, x, offerer, partner, xs, ys, pc == 0, level);
  if (pc == 0) {
    OrderLineup(partner, true);
    StoreOtherClub(g, x.liga, partner);
    g.tymy[0] = g.BlankClub;
  }
  g.trh.kupujiciliga.clear();
  DropExchange(g.tymy[club].vymeny, slot);
}

// The first free slot of the club's exchange offers, 0 when all five are in use.
int FreeExchangeSlot(const Ttym& club) {
  for (int i = 1; i <= kMaxExchanges; ++i) {
    if (club.vymeny[i].stav == kFreeOffer) return i;
  }
  return 0;
}

// The players of `club` that may be traded: valued, of the league's level, free, no keepers.
bool Tradable(const Game& g, const Ttym& club, int s, bool keepers) {
  const Thrac& p = club.hraci[s];
  return p.occupied() && (keepers || !IsPost(p, 'B')) && p.cena >= kMinMarketValue &&
         p.urovenceny == g.aktliga.uroven && IsPlayerFree(g, club, s);
}

struct Found {
  int club = 0;
  int slot = 0;
};

// The players of the other clubs of the league in the skill window, of the position, free and
// of the league's level.
std::vector<Found> ExchangeCandidates(const Game& g, int c, char post, int low, int high) {
  std::vector<Found> out;
  for (int o = 1; o <= g.aktliga.pocettymu; ++o) {
    if (o == c) continue;
    const Ttym& club = g.tymy[o];
    for (int s = 1; s <= kMaxSquad; ++s) {
      const Thrac& p = club.hraci[s];
      if (!IsPost(p, post) || MeanSkill(p) < low || MeanSkill(p) > high) continue;
      if (p.urovenceny != g.aktliga.uroven || !IsPlayerFree(g, club, s)) continue;
      out.push_back({o, s});
    }
  }
  return out;
}

// Inserts `slot` before the first entry ranked lower; the list keeps five entries.
template <typename Higher>
void InsertRanked(std::vector<int>& list, int slot, Higher higher) {
  auto at = std::find_if(list.begin(), list.end(), [&](int e) { return higher(slot, e); });
  list.insert(at, slot);
  if (list.size() > kListLength) list.resize(kListLength);
}

void WriteOffer(Game& g, int c, int xs, const Found& p, int32_t doplatek1, int32_t doplatek2) {
  Ttym& club = g.tymy[c];
  const int k = FreeExchangeSlot(club);
  if (k == 0) return;
  Tvymena& x = club.vymeny[k];
  ClearRecord(x);
  x.tym = g.tymy[p.club].kod;
  x.liga = g.aktliga.klic;
  x.hrac1 = club.hraci[xs].jmeno;
  x.hrac2 = g.tymy[p.club].hraci[p.slot].jmeno;
  x.doplatek1 = doplatek1;
  x.doplatek2 = doplatek2;
  x.stav = kExchangeOffered;
}

int32_t OwnValue(const Thrac& p) {
  return PlayerValue(p.schopnost1, p.schopnost2, p.urovenceny);
}

// The user may offer an exchange to any other club: one of his league held in `tymy`, or one of
// another league of the world, whose club file the exchange reads on each of its steps.
bool IsExchangePartner(const Game& g, const Ttym& partner, const Text<10>& liga) {
  if (!UserSlotValid(g) || partner.kod.empty() || IsUserClub(g, partner)) return false;
  if (IsCurrentLeague(g, liga)) return FindTeam(g, partner.kod) != 0;
  return !IsMarkedLeague(liga) && LeagueOfKey(g, liga) != 0;
}

// Loans, trialists and players in another deal cannot be exchanged. The deals are those of the
// clubs of the user's league, which also name the players of other leagues they are after.
std::string PlayerRefusal(const Game& g, const Thrac& p) {
  if (IsOnLoan(p)) return Name(p.jmeno) + " je v klubu jen na hostování.";
  if (IsOnTrial(p)) return Name(p.jmeno) + " je v klubu jen na zkoušku.";
  if (!IsNameFree(g, p.jmeno)) return "O hráče jménem " + Name(p.jmeno) + " už se jedná.";
  return {};
}

}  // namespace

void ProcessExchange(Game& g, int club, int slot) {
  if (club < 1 || club > g.aktliga.pocettymu || slot < 1 || slot > kMaxExchanges) return;
  const Tvymena& x = g.tymy[club].vymeny[slot];
  switch (x.stav) {
    case kExchangeOffered:
      if (UserIsPartner(g, x)) {
        UserDecides(g, club, slot);
      } else {
        PartnerDecides(g, club, slot);
      }
      break;
    case kExchangeAccepted:
      PlayersDecide(g, club, slot);
      break;
    case kExchangeContractsAgreed:
      Swap(g, club, slot);
      break;
    default:
      break;
  }
}

void OfferExchange(Game& g, int c, std::string_view key, int strength, int64_t wages) {
  Ttym& club = g.tymy[c];
  const int level = g.aktliga.uroven;
  const int floor = ValueFloor(level);
  if (key.find("vl") != std::string_view::npos) {
    // The club's five most valuable tradable players; only those may go.
    std::vector<int> list;
    for (int s = 1; s <= kMaxSquad; ++s) {
      if (!Tradable(g, club, s, false)) continue;
      InsertRanked(list, s, [&](int a, int b) { return club.hraci[a].cena > club.hraci[b].cena; });
    }
    if (list.empty()) return;
    const int xs = list[static_cast<size_t>(g.random(static_cast<int>(list.size())))];
    const Thrac& mine = club.hraci[xs];
    int high = floor - 1;
    for (int v = 50; v >= floor; --v) {
      if (double(mine.cena) + club.penize - PlayerValue(v, v, level) > 1.2 * wages) {
        high = v;
        break;
      }
    }
    high = std::max(high, floor + 2);
    const std::vector<Found> found = ExchangeCandidates(g, c, mine.post.raw()[0], high - 2, high);
    if (found.empty()) return;
    const Found& p = found[static_cast<size_t>(g.random(static_cast<int>(found.size())))];
    const double gap = double(OwnValue(mine)) - OwnValue(g.tymy[p.club].hraci[p.slot]);
    WriteOffer(g, c, xs, p, 0, SaturateI32(static_cast<int64_t>(0.8 * gap)));
    return;
  }
  if (key.find("vh") == std::string_view::npos || g.random(4) != 0) return;
  const char post = WantedPosition(club);
  const int low = std::min(strength + 1, 48);
  const int high = std::min(strength + 2, 50);
  std::vector<int> list;
  for (int s = kStarters + 1; s <= kMaxSquad; ++s) {
    if (!IsPost(club.hraci[s], post) || MeanSkill(club.hraci[s]) >= low) continue;
    if (!Tradable(g, club, s, true)) continue;
    InsertRanked(list, s, [&](int a, int b) {
      return club.hraci[a].schopnost1 + club.hraci[a].schopnost2 >
             club.hraci[b].schopnost1 + club.hraci[b].schopnost2;
    });
  }
  // A club without a reserve of the position has nobody to offer.
  if (list.empty()) return;
  const int xs = list[static_cast<size_t>(g.random(static_cast<int>(list.size())))];
  const std::vector<Found> found = ExchangeCandidates(g, c, post, low, high);
  if (found.empty()) return;
  const Found& p = found[static_cast<size_t>(g.random(static_cast<int>(found.size())))];
  const double gap = double(OwnValue(g.tymy[p.club].hraci[p.slot])) - OwnValue(club.hraci[xs]);
  WriteOffer(g, c, xs, p, SaturateI32(static_cast<int64_t>(1.2 * gap)), 0);
}

std::string WantedPlayerRefusal(const Game& g, const Ttym& partner, const Text<10>& liga,
                                int partner_slot) {
  if (!IsExchangePartner(g, partner, liga))
    return "Výměnu hráčů můžete nabídnout jen jinému klubu.";
  if (partner_slot < 1 || partner_slot > kMaxSquad || !partner.hraci[partner_slot].occupied())
    return "Vyberte hráče, o kterého máte zájem.";
  if (std::string refusal = PlayerRefusal(g, partner.hraci[partner_slot]); !refusal.empty())
    return refusal;
  if (FreeExchangeSlot(g.tymy[g.vastym]) == 0)
    return "Nemůžete najednou nabízet více jak pět výměn.";
  return {};
}

std::string ExchangeRefusal(const Game& g, int own_slot, const Ttym& partner, const Text<10>& liga,
                            int partner_slot, int32_t doplatek1, int32_t doplatek2) {
  if (std::string refusal = WantedPlayerRefusal(g, partner, liga, partner_slot); !refusal.empty())
    return refusal;
  const Ttym& user = g.tymy[g.vastym];
  if (own_slot < 1 || own_slot > kMaxSquad || !user.hraci[own_slot].occupied())
    return "Vyberte hráče, kterého za něj nabízíte.";
  if (std::string refusal = PlayerRefusal(g, user.hraci[own_slot]); !refusal.empty())
    return refusal;
  if (doplatek1 < 0 || doplatek2 < 0) return "Doplatek nemůže být záporný.";
  // What the user pays in net is paid on the day of the swap; he should have it now.
  const int64_t pays = int64_t{doplatek1} - doplatek2;
  if (pays > 0 && user.penize < pays)
    return "Na doplatek nemáte dost peněz: klub má jen " + FormatAmount(user.penize) + ".";
  return {};
}

bool ProposeExchange(Game& g, int own_slot, const Ttym& partner, const Text<10>& liga,
                     int partner_slot, int32_t doplatek1, int32_t doplatek2) {
  if (const std::string refusal =
          ExchangeRefusal(g, own_slot, partner, liga, partner_slot, doplatek1, doplatek2);
      !refusal.empty()) {
    Ok(g, refusal);
    return false;
  }
  Ttym& user = g.tymy[g.vastym];
  if (g.frontend->MessageDialog(
          kTitle,
          "Skutečně chcete nabídnout hráče jménem " + Name(user.hraci[own_slot].jmeno) + " + " +
              FormatAmount(doplatek1) + " za hráče jménem " +
              Name(partner.hraci[partner_slot].jmeno) + " + " + FormatAmount(doplatek2) + "?",
          "Ano", "", "Ne") != "Ano")
    return false;
  Tvymena& x = user.vymeny[FreeExchangeSlot(user)];
  ClearRecord(x);
  x.tym = partner.kod;
  x.liga = UnmarkedLeague(liga);
  x.hrac1 = user.hraci[own_slot].jmeno;
  x.hrac2 = partner.hraci[partner_slot].jmeno;
  x.doplatek1 = doplatek1;
  x.doplatek2 = doplatek2;
  x.stav = kExchangeOffered;
  Ok(g,
     "Nabídka výměny byla podána. Tým " + partner.nazev.str() + " odpoví po nejbližším kole ligy.");
  return true;
}

}  // namespace dux
