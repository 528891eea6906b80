// Purchases and sale listings, step by step, with the checks and the bookings of a transfer.
#include "transfers/negotiation.h"

#include <algorithm>
#include <string>

#include "engine/names.h"
#include "frontend/frontend.h"
#include "frontend/record_message.h"
#include "frontend/screens.h"
#include "model/display_text.h"
#include "model/league_registry.h"
#include "model/money_statement.h"
#include "model/numeric.h"
#include "model/offer_state.h"
#include "model/squad.h"
#include "services/lineup.h"
#include "transfers/asking_price.h"
#include "transfers/auto_manager.h"
#include "transfers/exchange.h"
#include "transfers/market_common.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

// kBuyTitle heads every purchase step, whichever side the user is on; kOfferTitle heads only the
// user's first answer to an incoming offer.
constexpr const char* kBuyTitle = "Koupit hráče";
constexpr const char* kOfferTitle = "Nabídka na hráče";
// A wage a player asks above this is cut just below it.
constexpr int32_t kWageCap = 350000;
// An outside buyer is rich enough for any listing.
constexpr int32_t kOutsideBuyerMoney = 50000000;
// The level-3 skills that make a lower-division buyer attractive to the player.
constexpr int8_t kLowerDivisionSkill = 50;
// A negotiation answered "Počkat" every time would never end; the sweep gives up after this.
constexpr int kSweepSteps = 12;

// One-button dialog whose answer is ignored, so callers use it only to tell the user something.
void Ok(Game& g, std::string_view title, const std::string& text) {
  g.frontend->MessageDialog(title, text, "OK");
}

// A step of a sale the user's setting decides for him: kept in the message log, not shown.
void SellerOk(Game& g, std::string_view title, const std::string& text) {
  // With the offer setting deciding for the user, the text only enters the message log and no
  // dialog waits for an answer.
  if (OffersDecidedForUser(g)) {
    g.frontend->RecordMessage(text);
  } else {
    Ok(g, title, text);
  }
}

// The question with "Ano", "Počkat", "Ne", or without "Počkat" once it was answered so; a sale
// the user's setting decides is answered by it.
std::string Ask(Game& g, std::string_view title, const std::string& text, const Tnabidka& o,
                bool user_sells) {
  // The pending question records player, amount and side before the answer is sought, so the offer
  // policy and the frontend can see which offer is at stake.
  g.trh.dotaz.hrac = o.hrac;
  g.trh.dotaz.castka = o.castka;
  g.trh.dotaz.prodej = user_sells;
  std::string answer;
  // The policy is given only "Ano" and "Ne", so an offer the setting decides is never deferred; a
  // present answer replaces the dialog entirely.
  if (const std::optional<std::string> decided = OfferPolicyAnswer(g, {"Ano", "Ne"})) {
    answer = *decided;
  } else {
    // cekal 1 marks an offer already deferred once: the middle button is left empty, so the user
    // cannot wait a second time. The label of the chosen button is returned and compared by the
    // callers.
    answer = o.cekal == 1 ? g.frontend->MessageDialog(title, text, "Ano", "", "Ne")
                          : g.frontend->MessageDialog(title, text, "Ano", "Počkat", "Ne");
  }
  // Cleared after every answer so no stale question stays visible to later code.
  g.trh.dotaz = Tdotaz{};
  return answer;
}

// The news line of an offer the user's setting decided.
std::string DecidedOfferNews(const Game& g, const std::string& buyer, const std::string& name,
                             int32_t amount, bool sold) {
  // For example, buyer "X", amount 1,000,000 and player "Y" give the tail "klubu X (… za hráče
  // Y)." with the amount in FormatAmount's form.
  const std::string offer =
      "klubu " + buyer + " (" + FormatAmount(amount) + " za hráče " + name + ").";
  // Under kRejectAll the wording names the setting, whatever `sold` says.
  if (g.nastaveni.nabidky == OfferPolicy::kRejectAll)
    return "Podle nastavení byla odmítnuta nabídka " + offer;
  return std::string(sold ? "Asistent přijal nabídku " : "Asistent odmítl nabídku ") + offer;
}

// The offer's club key is converted into the Text<8> key FindTeam takes; a club of another league
// never counts as the user's, even when the keys match.
bool IsUserSeller(const Game& g, const Tnabidka& o) {
  return UserSlotValid(g) && IsCurrentLeague(g, o.liga) &&
         FindTeam(g, Text<8>::FromRaw(o.tym.raw())) == g.vastym;
}

// Club 0, the slot that holds an outside buyer, is never the user.
bool IsUserBuyer(const Game& g, int club) {
  return club >= 1 && UserSlotValid(g) && club == g.vastym;
}

std::string Name(const Text<60>& jmeno) {
  return FullName(jmeno);
}

// Loads the seller of a purchase into `sestavatym`; `level` becomes its league's level. False
// when the club cannot be found.
bool LoadSeller(Game& g, const Tnabidka& o, int& level) {
  // The current league's level is the default; for another league LeagueLevel falls back to the
  // loaded club's own level.
  level = g.aktliga.uroven;
  if (IsCurrentLeague(g, o.liga)) {
    const int s = FindTeam(g, Text<8>::FromRaw(o.tym.raw()));
    if (s == 0) return false;
    // The steps work on this copy; changes reach g.tymy only through CompleteTransfer's
    // write-back.
    g.sestavatym = g.tymy[s];
    return true;
  }
  // A club from a file carries no money values, so RefreshOtherClub gives its players those of the
  // league's level before any price or contract is judged.
  if (!LoadOtherClub(g, o.liga, o.tym, g.sestavatym)) return false;
  level = LeagueLevel(g, o.liga, g.sestavatym.uroven);
  RefreshOtherClub(g, g.sestavatym, level);
  return true;
}

// The selling club's name for the user's messages; an offer holds only its key.
std::string SellerName(const Game& g, const Tnabidka& o) {
  // Used when loading failed, so no name can be taken from `sestavatym`.
  return ClubNameOfKey(g, Text<8>::FromRaw(o.tym.raw()));
}

// The player has left the seller (another deal took him first): the offer lapses.
void Lapse(Game& g, int club, int slot, bool user_party, const std::string& seller) {
  // The message is built from the slot before DropOffer closes the slots up, since the slot may
  // hold another offer afterwards.
  Tnabidka& o = g.tymy[club].nakupy[slot];
  if (user_party) Ok(g, kBuyTitle, Name(o.hrac) + " zůstává v týmu " + seller + ".");
  // The seller copy is blanked so the next step cannot see a stale seller.
  DropOffer(g.tymy[club].nakupy, slot);
  g.sestavatym = g.BlankClub;
}

// Fills the first row without a player; when all twenty hold one, the transfer is not recorded.
void RecordCareerRow(Arr<Tobchod, 1, 20>& rows, const Text<60>& player, const Text<25>& club,
                     int32_t amount) {
  for (Tobchod& row : rows) {
    if (!row.hrac.empty()) continue;
    row.hrac = ShortName(player);
    row.klub = Text<20>(club);
    row.castka = amount;
    return;
  }
}

// The league key of the buyer of a purchase in slot 0 (set by ProcessListing) or of a club of
// the current league.
Text<10> BuyerLeague(const Game& g, int club) {
  // ProcessListing sets kupujiciliga before it runs a purchase in slot 0.
  return club == 0 ? g.trh.kupujiciliga : Text<10>(g.aktliga.klic);
}

// The checks, then the bookings of a transfer whose terms are agreed. The seller is in
// `sestavatym`, its player in slot p.
void CompleteTransfer(Game& g, int club, int slot, int p, int seller_level) {
  // Callers must have loaded the seller with LoadSeller and found the player; `seller` refers to
  // `sestavatym`, not to the seller's record in g.tymy.
  Tnabidka& o = g.tymy[club].nakupy[slot];
  Ttym& buyer = g.tymy[club];
  Ttym& seller = g.sestavatym;
  const bool user_buys = IsUserBuyer(g, club);
  const bool user_sells = IsUserSeller(g, o);
  const std::string name = Name(seller.hraci[p].jmeno);
  const std::string seller_name = seller.nazev.str();
  const std::string buyer_name = buyer.nazev.str();

  // Every failing check runs, so the user may see several reasons before the single closing
  // message.
  bool ok = true;
  const auto fail = [&](const std::string& to_buyer, const std::string& to_seller) {
    ok = false;
    if (user_buys) Ok(g, kBuyTitle, to_buyer);
    if (user_sells) Ok(g, kBuyTitle, to_seller);
  };
  // The money check uses the agreed amount; the buyer's squad is full when its last slot,
  // kMaxSquad, is taken.
  if (buyer.penize < o.castka) {
    fail("Nemáte dostatek peněz. Přestup je zrušen.",
         "Tým " + buyer_name + " bohužel nemá dostatek peněz. Přestup je zrušen.");
  }
  if (buyer.hraci[kMaxSquad].occupied()) {
    fail("Nemáte volné místo mezi náhradníky. Přestup je zrušen.",
         "Tým " + buyer_name + " bohužel nemá volné místo mezi náhradníky. Přestup je zrušen.");
  }
  // The sale must leave the seller enough valued cover at the player's position, as KeepsCover
  // counts it.
  if (!KeepsCover(seller, p)) {
    fail(
        "Tým si nemůže dovolit Vám hráče prodat, nemá dostatek náhradníků na tomto postu. "
        "Přestup je zrušen.",
        "Váš tým si nemůže dovolit hráče prodat, nemá dostatek náhradníků na tomto postu. "
        "Přestup je zrušen.");
  }
  // A failed transfer drops the offer; the caller blanks `sestavatym` afterwards.
  if (!ok) {
    if (user_buys || user_sells)
      Ok(g, kBuyTitle, Name(o.hrac) + " zůstává v týmu " + seller_name + ".");
    DropOffer(buyer.nakupy, slot);
    return;
  }

  // Only a deal between two computer clubs has its price rounded; a price the user agreed stays as
  // it was.
  if (!user_buys && !user_sells) o.castka = RoundPrice(o.castka);
  const int32_t amount = o.castka;
  const bool seller_here = IsCurrentLeague(g, o.liga);
  // Only a seller of the current league is credited; a seller of another league goes back to its
  // file without a payment.
  if (seller_here) {
    AddSaturating(seller.penize, amount);
    AddSaturating(seller.prijmy[kTransferIncome], amount);
  }
  // Spending is stored as a negative amount, and the int64 negation keeps the amount from
  // overflowing before AddSaturating clamps it.
  AddSaturating(buyer.penize, -int64_t{amount});
  AddSaturating(buyer.prijmy[kTransferSpending], -int64_t{amount});

  // The player moves as a copy with the agreed years and wage; urovenceny takes the seller's level
  // only when still zero, so a level set earlier is kept.
  Thrac player = seller.hraci[p];
  player.smlouva = o.roky;
  player.plat = o.plat;
  if (player.urovenceny == 0) player.urovenceny = static_cast<int8_t>(seller_level);
  // The season index is clamped to 1..kMaxSeasons, so a season beyond the table writes into its
  // last row.
  Tsezona& season = player.historie[std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons)];
  // Filled only when empty: a player sold twice in a season keeps the club, skills and value of
  // his first move.
  if (season.klub[1].empty()) {
    season.klub[1] = seller.kratkynazev;
    season.schopnost1[1] = player.schopnost1;
    season.schopnost2[1] = player.schopnost2;
    season.cena[1] = player.cena;
  }
  // The first free slot: behind the eleven even in a squad too small to fill it.
  buyer.hraci[PlayerCount(buyer) + 1] = player;
  // PlayerCount now includes the new player, so it names the slot just filled.
  if (user_buys) PlaceNewSigning(buyer, PlayerCount(buyer));

  // In automatic mode no message appears; a sale the setting decided for the user goes only to the
  // message log.
  if (!g.automat && (user_buys || user_sells)) {
    const std::string text = name + " z týmu " + seller_name + " byl koupen klubem " + buyer_name +
                             " za " + FormatAmount(amount) + ".";
    if (user_sells && OffersDecidedForUser(g)) {
      RecordMessage(g, text);
    } else {
      g.frontend->MessageDialog("Transakce", text, "OK");
    }
  }
  // The buyer's short name is set before the log and the career rows use it.
  buyer.kratkynazev = ShortClubName(buyer);
  LogTransfer(g, "p", player.jmeno, seller.kratkynazev, buyer.kratkynazev, amount);
  Trocnik& career = g.kariera.rocniky[std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons)];
  if (user_buys) RecordCareerRow(career.koupe, o.hrac, seller.kratkynazev, amount);
  if (user_sells) RecordCareerRow(career.prodej, o.hrac, buyer.kratkynazev, amount);
  // Recorded before RemovePlayer, while slot p still holds the player.
  RecordSeasonTransfer(g, "p", player, seller, o.liga, buyer, BuyerLeague(g, club), amount);

  // Removal comes after every record that reads slot p.
  RemovePlayer(seller, p);
  // The user's own lineup is left for the user to rearrange.
  if (!user_sells) OrderLineup(seller, true);
  if (seller_here) {
    // The seller is written back by its key because `sestavatym` was only a copy; a club of
    // another league goes back to its file.
    g.tymy[FindTeam(g, seller.kod)] = seller;
  } else {
    StoreOtherClub(g, o.liga, seller);
  }
  g.sestavatym = g.BlankClub;
  DropOffer(buyer.nakupy, slot);
  // For slot 0 DropOffer only clears the record, so the completed state is set afterwards for
  // ProcessListing to read.
  if (slot == 0) buyer.nakupy[0].stav = kPurchaseCompleted;
}

// State 3: the contract answer, the user's confirmation and the completion.
void ContractStep(Game& g, int club, int slot) {
  // Each call reloads the seller, since the player may have left it between steps.
  Tnabidka& o = g.tymy[club].nakupy[slot];
  const bool user_buys = IsUserBuyer(g, club);
  const bool user_sells = IsUserSeller(g, o);
  const bool user_party = user_buys || user_sells;
  int level = 0;
  if (!LoadSeller(g, o, level)) return Lapse(g, club, slot, user_party, SellerName(g, o));
  const std::string seller = g.sestavatym.nazev.str();
  const int p = FindPlayer(g.sestavatym, o.hrac);
  if (p == 0) return Lapse(g, club, slot, user_party, seller);
  const std::string name = Name(g.sestavatym.hraci[p].jmeno);
  // roky stays below 1 when PlayerStep did not take the contract terms, which counts as the player
  // refusing them.
  if (o.roky < 1) {
    if (user_party) {
      Ok(g, kBuyTitle, name + " z týmu " + seller + " nesouhlasí s nabídnutou smlouvou.");
      Ok(g, kBuyTitle, name + " zůstává v týmu " + seller + ".");
    }
    DropOffer(g.tymy[club].nakupy, slot);
    g.sestavatym = g.BlankClub;
    return;
  }
  // A deal between two computer clubs skips the questions and completes at once.
  if (user_party) {
    std::string answer;
    if (user_buys) {
      Ok(g, kBuyTitle, name + " z týmu " + seller + " souhlasí se smlouvou.");
      answer = Ask(g, kBuyTitle,
                   "Chcete uskutečnit přestup hráče jménem " + name + " z týmu " + seller + " za " +
                       FormatAmount(o.castka) + "?",
                   o, false);
    } else {
      SellerOk(g, kBuyTitle, name + " souhlasí s nabídnutou smlouvou.");
      answer = Ask(g, kBuyTitle,
                   "Chcete opravdu prodat hráče jménem " + name + " do týmu " +
                       g.tymy[club].nazev.str() + " za " + FormatAmount(o.castka) + "?",
                   o, true);
    }
    // Deferring keeps the contract state, so the step repeats on the next call, then without the
    // "Počkat" button.
    if (answer == "Počkat") {
      o.cekal = 1;
      g.sestavatym = g.BlankClub;
      return;
    }
    // Any answer other than "Ano" ends the offer; a news line appears only when the setting
    // decided the sale.
    if (answer != "Ano") {
      if (user_sells && OffersDecidedForUser(g))
        AddNews(g, DecidedOfferNews(g, g.tymy[club].nazev.str(), name, o.castka, false));
      SellerOk(g, kBuyTitle, name + " zůstává v týmu " + seller + ".");
      DropOffer(g.tymy[club].nakupy, slot);
      g.sestavatym = g.BlankClub;
      return;
    }
  }
  CompleteTransfer(g, club, slot, p, level);
  g.sestavatym = g.BlankClub;
}

// The player wants 10% more than his wage, held below the cap: a wage of 300,000 asks 330,000,
// while 400,000 gives 440,000, above 350,000, so the ask becomes 350,000 minus `cut`, e.g. 348,800
// for a cut of 1,200.
int32_t WantedWage(const Thrac& p, int cut) {
  const int64_t wage = static_cast<int64_t>(p.plat * 1.1);
  return wage > kWageCap ? kWageCap - cut : static_cast<int32_t>(wage);
}

// State 2: the player decides whether he wants to join, and a contract is offered.
void PlayerStep(Game& g, int club, int slot) {
  Tnabidka& o = g.tymy[club].nakupy[slot];
  const bool user_buys = IsUserBuyer(g, club);
  const bool user_sells = IsUserSeller(g, o);
  int level = 0;
  if (!LoadSeller(g, o, level))
    return Lapse(g, club, slot, user_buys || user_sells, SellerName(g, o));
  const std::string seller = g.sestavatym.nazev.str();
  const int p = FindPlayer(g.sestavatym, o.hrac);
  if (p == 0) return Lapse(g, club, slot, user_buys || user_sells, seller);
  const Thrac& player = g.sestavatym.hraci[p];
  const std::string name = Name(player.jmeno);
  const std::string buyer = g.tymy[club].nazev.str();
  const int s = ElevenStrength(g.tymy[club]);
  // With an eleven of strength 60, a player with skills 66 and 62 (mean 64) agrees, one with 68
  // and 62 (mean 65) refuses; league levels must also differ by at most one.
  const bool agrees = MeanSkill(player) <= s + 4 && std::abs(g.aktliga.uroven - level) <= 1;

  if (agrees && user_buys) {
    Ok(g, kBuyTitle, name + " z týmu " + seller + " souhlasí s přestupem do Vašeho klubu.");
    Ok(g, kBuyTitle, "Teď musíte s hráčem dojednat smlouvu.");
    ContractRequest request;
    request.player = name;
    request.post = player.post.str();
    request.schopnost1 = player.schopnost1;
    request.schopnost2 = player.schopnost2;
    request.mode = "koupe";
    request.roky = 2 + g.random(3);
    request.plat = WantedWage(player, g.random(5000));
    // In automatic mode, or with no contract screen, the request's own terms stand as the offer,
    // so the player gets exactly what he wants.
    Screens* screens = g.automat ? nullptr : g.frontend->screens();
    const std::optional<ContractOffer> form =
        screens != nullptr ? screens->ShowContract(g, request) : std::nullopt;
    const ContractOffer offer = form.value_or(ContractOffer{request.roky, request.plat});
    // Zero years from the form means the user withdrew.
    if (offer.roky == 0) {
      Ok(g, kBuyTitle, name + " zůstává v týmu " + seller + ".");
      DropOffer(g.tymy[club].nakupy, slot);
    } else {
      Ok(g, kBuyTitle, "Nabídka smlouvy byla podána.");
      o.stav = kPurchaseContractOffered;
      // Terms are kept only within a year of the wanted ones and strictly above 97% of the wanted
      // wage: for 100,000 wanted, 97,500 passes and 97,000 fails, leaving roky as it was for
      // ContractStep to report a refusal.
      if (std::abs(offer.roky - request.roky) < 2 && offer.plat > 0.97 * request.plat) {
        o.roky = offer.roky;
        o.plat = offer.plat;
      }
    }
  } else if (agrees) {
    if (user_sells) {
      SellerOk(g, kBuyTitle, name + " souhlasí s přestupem do klubu " + buyer + ".");
      SellerOk(g, kBuyTitle, buyer + " teď nabídne hráči smlouvu.");
    }
    // A computer buyer offers the wanted years plus a random extra and the wanted wage scaled by d
    // percent; the same 97% and one-year rules decide whether the player accepts.
    const int wanted_years = 2 + g.random(3);
    const int32_t wanted_wage = WantedWage(player, g.random(5001));
    const int offered_years = wanted_years + g.random(2);
    const int d = g.random(7) - 3;
    const int32_t offered_wage = static_cast<int32_t>((1 + d / 100.0) * wanted_wage);
    o.stav = kPurchaseContractOffered;
    // When the user sells, the player accepts any wage; only the years must still fit.
    if (std::abs(offered_years - wanted_years) < 2 &&
        (offered_wage > 0.97 * wanted_wage || user_sells)) {
      o.roky = offered_years;
      o.plat = offered_wage;
    }
  } else {
    if (user_buys) {
      Ok(g, kBuyTitle, name + " z týmu " + seller + " nemá zájem hrát ve Vašem klubu.");
      Ok(g, kBuyTitle, name + " zůstává v týmu " + seller + ".");
    }
    if (user_sells) {
      SellerOk(g, kBuyTitle, name + " nemá zájem hrát v klubu " + buyer + ".");
      SellerOk(g, kBuyTitle, name + " zůstává v týmu " + seller + ".");
      if (OffersDecidedForUser(g))
        AddNews(g, name + " nemá zájem hrát v klubu " + buyer + " a zůstává ve Vašem týmu.");
    }
    DropOffer(g.tymy[club].nakupy, slot);
  }
  g.sestavatym = g.BlankClub;
}

// The reason a rejecting club gives for its price.
std::string RejectionReason(const Game& g, const Ttym& seller) {
  // The reason code in g.trh.duvod is read as it stands: "v", "h", or anything else for the plain
  // wording.
  if (g.trh.duvod == "v") return " Hráč je mladý a tým si jej cení alespoň na ";
  if (g.trh.duvod == "h")
    return " Hráč je v týmu oporou a " + seller.kratkynazev.str() + " si jej cení alespoň na ";
  return " Tým si hráče cení alespoň na ";
}

// State 1, a computer club sells: it accepts the price or names its own.
void ComputerSellerStep(Game& g, int club, int slot) {
  // The seller's asking threshold is its value times base times AskingFactor; the offer passes
  // when the amount reaches the threshold.
  Tnabidka& o = g.tymy[club].nakupy[slot];
  const bool user_buys = IsUserBuyer(g, club);
  Ttym* seller = nullptr;
  double base = 0;
  int level = g.aktliga.uroven;
  const bool other_league = !IsCurrentLeague(g, o.liga);
  int p = 0;
  if (!other_league) {
    const int s = FindTeam(g, Text<8>::FromRaw(o.tym.raw()));
    if (s != 0) seller = &g.tymy[s];
    // Base 0 for slot 0 makes the threshold 0, so the purchase built from a listing of the current
    // league is accepted at the listing's price.
    base = slot == 0 ? 0 : 1;
  } else {
    const bool marked = IsMarkedLeague(o.liga);
    // For another league only an unmarked offer in slots 1..10 uses the asking factor; a marked
    // one, or slot 0, starts from 0.
    base = slot >= 1 && !marked ? 1 : 0;
    // g.tymy[0] serves as scratch for the seller of another league and is blanked again before the
    // step returns.
    if (LoadOtherClub(g, o.liga, o.tym, g.tymy[0])) seller = &g.tymy[0];
    level = LeagueLevel(g, o.liga, g.tymy[0].uroven);
    // The mark is removed so later steps read the key as a plain league key.
    if (marked) o.liga = UnmarkedLeague(o.liga);
  }
  if (seller != nullptr) p = FindPlayer(*seller, o.hrac);
  if (p == 0) {
    if (user_buys) Ok(g, kBuyTitle, Name(o.hrac) + " zůstává v týmu " + SellerName(g, o) + ".");
    DropOffer(g.tymy[club].nakupy, slot);
    if (other_league) g.tymy[0] = g.BlankClub;
    return;
  }
  Thrac& player = seller->hraci[p];
  // The player's value is rebuilt at the seller's league level plus prechod times prechodkrok,
  // saturated to the int32 range.
  if (other_league) {
    player.cena = SaturateI32(int64_t{PlayerValue(player.schopnost1, player.schopnost2, level)} +
                              int64_t{player.prechod} * player.prechodkrok);
  }
  const double cena = player.cena;
  double m = base * AskingFactor(g, *seller, p);
  // When the current level number is below the seller's, the threshold is at least 65% of the
  // player's value at the current level: a value of 1,000,000 there and a cena of 2,000,000 with m
  // 0 give m 0.325 and a threshold of 650,000.
  if (other_league && g.aktliga.uroven < level && cena > 0) {
    const double s = PlayerValue(player.schopnost1, player.schopnost2, g.aktliga.uroven);
    if (ToInteger(0.65 * s) > ToInteger(cena * m)) m = 0.65 * s / cena;
  }
  const int32_t threshold = ToInteger(cena * m);
  Ttym& buyer = g.tymy[club];
  // A computer buyer that has more than the asking amount raises its bid to the threshold, so the
  // check below then agrees the price.
  if (!user_buys && threshold > o.castka && buyer.penize > cena * m) o.castka = threshold;
  const std::string seller_name = seller->nazev.str();
  const std::string name = Name(o.hrac);
  if (threshold > o.castka) {
    if (user_buys) {
      // The user is quoted a round figure above the threshold, not the threshold itself.
      const int32_t asked = QuotedPrice(threshold, player.cena);
      g.trh.dotaz.hrac = o.hrac;
      g.trh.dotaz.castka = asked;
      g.trh.dotaz.prodej = false;
      const std::string answer = g.frontend->MessageDialog(
          kBuyTitle,
          "Tým " + seller_name + " odmítl Vaši nabídku " + FormatAmount(o.castka) +
              " za hráče jménem " + name + "." + RejectionReason(g, *seller) + FormatAmount(asked) +
              ". Váš klub má k dispozici " + FormatAmount(buyer.penize) + ".",
          "Nabídnout", "", "Zrušit");
      g.trh.dotaz = Tdotaz{};
      if (answer == "Nabídnout") {
        // The state stays offered, so the next step weighs the raised bid against the threshold
        // again.
        o.castka = asked;
      } else {
        Ok(g, kBuyTitle, name + " zůstává v týmu " + seller_name + ".");
        DropOffer(g.tymy[club].nakupy, slot);
      }
    } else {
      // A computer buyer that cannot meet the threshold withdraws.
      DropOffer(g.tymy[club].nakupy, slot);
    }
  } else {
    o.stav = kPurchasePriceAgreed;
    if (user_buys) {
      Ok(g, kBuyTitle,
         "Tým " + seller_name + " přijal Vaši nabídku " + FormatAmount(o.castka) +
             " za hráče jménem " + name + ".");
      Ok(g, kBuyTitle, name + " se rozhodne, zda chce přestoupit do Vašeho týmu.");
    }
  }
  // Slot 0 held the seller of another league; a listing's buyer there stays for its caller.
  if (other_league) g.tymy[0] = g.BlankClub;
}

// State 1, the user sells: the user accepts, waits or refuses.
void UserSellerStep(Game& g, int club, int slot) {
  // A player no longer in the user's squad ends the offer silently.
  Tnabidka& o = g.tymy[club].nakupy[slot];
  Ttym& user = g.tymy[g.vastym];
  const int p = FindPlayer(user, o.hrac);
  if (p == 0) {
    DropOffer(g.tymy[club].nakupy, slot);
    return;
  }
  const double m = AskingFactor(g, user, p);
  const double cena = user.hraci[p].cena;
  // The price is raised to the user's asking threshold when the buyer can pay it, and rounded, for
  // offers in slots 1..10 or a listing marked as from another league; an ordinary listing keeps
  // its own price.
  if (slot >= 1 || g.trh.jinaliga) {
    if (ToInteger(cena * m) > o.castka && g.tymy[club].penize > cena * m)
      o.castka = ToInteger(cena * m);
    o.castka = RoundPrice(o.castka);
  }
  const std::string name = Name(o.hrac);
  const std::string buyer = g.tymy[club].nazev.str();
  // In automatic mode every offer to the user is refused without a question.
  const std::string answer = g.automat
                                 ? std::string("Ne")
                                 : Ask(g, kOfferTitle,
                                       "Tým " + buyer + " nabízí " + FormatAmount(o.castka) +
                                           " za hráče jménem " + name + ". Chcete hráče prodat?",
                                       o, true);
  // Only "Počkat" keeps the offer in the offered state, with cekal 1 so it cannot be deferred
  // again.
  o.cekal = answer == "Počkat" ? 1 : 0;
  if (!g.automat && OffersDecidedForUser(g))
    AddNews(g, DecidedOfferNews(g, buyer, name, o.castka, answer == "Ano"));
  if (answer == "Ano") {
    o.stav = kPurchasePriceAgreed;
    SellerOk(g, kOfferTitle, name + " se rozhodne, zda chce přestoupit do týmu " + buyer + ".");
  } else if (answer != "Počkat") {
    if (!g.automat) SellerOk(g, kOfferTitle, name + " zůstává ve Vašem týmu.");
    DropOffer(g.tymy[club].nakupy, slot);
  }
}

}  // namespace

// unit is 10 to the power of the value's digit count minus two; the threshold is cut to that unit
// and raised by one unit. With cena 2,345,678 (seven digits) and threshold 1,730,000, unit is
// 100,000 and the quote 1,800,000; a value under 100 gives threshold + 1.
int32_t QuotedPrice(int32_t threshold, int32_t cena) {
  const int digits = static_cast<int>(std::to_string(cena).size());
  int64_t unit = 1;
  for (int i = 0; i < digits - 2; ++i) unit *= 10;
  return SaturateI32((int64_t{threshold} / unit + 1) * unit);
}

// Counts valued reserves at the player's position, less unvalued starters there: three valued
// reserve defenders and one unvalued starter defender give 2, short of the 3 outfield positions
// need; goalkeepers ("B") need 2. A valued reserve being sold counts himself.
bool KeepsCover(const Ttym& seller, int slot) {
  const Text<1>& post = seller.hraci[slot].post;
  int count = 0;
  for (int s = kStarters + 1; s <= kMaxSquad; ++s) {
    const Thrac& p = seller.hraci[s];
    if (p.occupied() && p.post == post && p.cena > kMinMarketValue - 1) ++count;
  }
  for (int s = 1; s <= kStarters; ++s) {
    const Thrac& p = seller.hraci[s];
    if (p.occupied() && p.post == post && p.cena < kMinMarketValue) --count;
  }
  return count >= (post == "B" ? 2 : 3);
}

void ProcessPurchase(Game& g, int club, int slot) {
  // Club 0 is allowed, as the slot of a listing's outside buyer.
  if (club < 0 || club > g.aktliga.pocettymu || slot < 0 || slot > kMaxOffers) return;
  // States are checked from the latest back, so a step's new state is not advanced again in the
  // same call; after a drop, the offer that closes up into the slot may still meet a later check.
  const auto state = [&] { return g.tymy[club].nakupy[slot].stav; };
  if (state() == kPurchaseContractOffered) ContractStep(g, club, slot);
  if (state() == kPurchasePriceAgreed) PlayerStep(g, club, slot);
  if (state() == kPurchaseOffered) {
    if (IsUserSeller(g, g.tymy[club].nakupy[slot])) {
      UserSellerStep(g, club, slot);
    } else {
      ComputerSellerStep(g, club, slot);
    }
  }
}

namespace {

// Prepares the buyer of a listing: a club of the current league, or one of another league (or
// of the lower division) in slot 0. Returns its slot in `tymy`, -1 when it cannot be found.
int PrepareListingBuyer(Game& g, const Tnabidka& l, bool rich_lower_division) {
  if (IsCurrentLeague(g, l.liga)) {
    const int b = FindTeam(g, Text<8>::FromRaw(l.tym.raw()));
    // FindTeam's 0 means not found, since slot 0 is no club of the current league.
    return b == 0 ? -1 : b;
  }
  Ttym& slot0 = g.tymy[0];
  // A lower-division buyer has no club file: a blank club with the listing's name stands in.
  if (l.liga == kLowerDivisionLeague) {
    slot0 = g.BlankClub;
    slot0.nazev = l.tym;
    slot0.kratkynazev = l.tym;
    // Only for the player's decision: fifty in both skills of all eleven starters give an eleven
    // of strength 50, so he agrees up to mean skill 54 (and a level difference of at most one).
    if (rich_lower_division) {
      for (int i = 1; i <= kStarters; ++i) {
        slot0.hraci[i].schopnost1 = kLowerDivisionSkill;
        slot0.hraci[i].schopnost2 = kLowerDivisionSkill;
      }
    }
  } else if (!LoadOtherClub(g, l.liga, l.tym, slot0)) {
    return -1;
  }
  // With this money every money check of the purchase passes for prices up to that sum.
  slot0.penize = kOutsideBuyerMoney;
  // Read by BuyerLeague when the season's transfer list is written.
  g.trh.kupujiciliga = l.liga;
  return 0;
}

// A listing whose buyer is gone returns to the market with its player and price, or lapses
// when it came from another league.
void ReturnToMarket(OfferList& listings, int slot, bool from_another_league) {
  if (from_another_league) {
    DropOffer(listings, slot);
    return;
  }
  Tnabidka& l = listings[slot];
  const Tnabidka kept = l;
  // Clearing and keeping only player and price wipes the buyer, league, contract terms and cekal.
  ClearRecord(l);
  l.hrac = kept.hrac;
  l.castka = kept.castka;
  l.stav = kListingOnMarket;
}

}  // namespace

// The listing is played through as a purchase in the buyer's slot 0: the listing's club sells in
// the current league, and the result is copied back into the listing.
void ProcessListing(Game& g, int club, int slot) {
  if (club < 1 || club > g.aktliga.pocettymu || slot < 1 || slot > kMaxOffers) return;
  // l is reread every pass; states go from the latest back, so a listing advanced in one pass is
  // not advanced again in the same call.
  for (const int8_t handled : {kListingContractAgreed, kListingPriceAgreed, kListingApplied}) {
    Tnabidka& l = g.tymy[club].prodeje[slot];
    if (l.stav != handled) continue;
    const bool marked = IsMarkedLeague(l.liga);
    // The rich lower-division eleven is used only when the player decides whether to join.
    const int b = PrepareListingBuyer(g, l, handled == kListingPriceAgreed);
    if (b < 0) {
      // The buyer is gone.
      ReturnToMarket(g.tymy[club].prodeje, slot, marked);
      g.tymy[0] = g.BlankClub;
      g.trh.kupujiciliga.clear();
      continue;
    }
    // The listing's club is the seller here, so it keeps its key and the current league key; the
    // listing's mark goes to g.trh.jinaliga so UserSellerStep raises the price.
    Tnabidka& offer = g.tymy[b].nakupy[0];
    ClearRecord(offer);
    offer.tym = g.tymy[club].kod;
    offer.castka = l.castka;
    offer.hrac = l.hrac;
    offer.liga = g.aktliga.klic;
    if (handled == kListingApplied) {
      offer.cekal = l.cekal;
      offer.stav = kPurchaseOffered;
      g.trh.jinaliga = marked;
    } else if (handled == kListingPriceAgreed) {
      offer.stav = kPurchasePriceAgreed;
    } else {
      offer.cekal = l.cekal;
      offer.roky = l.roky;
      offer.plat = l.plat;
      offer.stav = kPurchaseContractOffered;
    }
    // Exactly one purchase step runs; jinaliga is reset so no later offer is treated as from
    // another league.
    ProcessPurchase(g, b, 0);
    g.trh.jinaliga = false;

    Tnabidka& listing = g.tymy[club].prodeje[slot];
    // result is a copy, since slot 0 is cleared at the end of the pass.
    const Tnabidka result = g.tymy[b].nakupy[0];
    // A dropped purchase returns the listing to the market, or lets it lapse when it was marked.
    if (result.stav == kFreeOffer) {
      ReturnToMarket(g.tymy[club].prodeje, slot, marked);
    } else if (handled == kListingApplied && result.stav == kPurchaseOffered) {
      listing.castka = result.castka;
      listing.cekal = result.cekal;
    } else if (handled == kListingApplied && result.stav == kPurchasePriceAgreed) {
      listing.stav = kListingPriceAgreed;
      listing.cekal = 0;
      listing.castka = result.castka;
    } else if (handled == kListingPriceAgreed && result.stav == kPurchaseContractOffered) {
      listing.cekal = result.cekal;
      listing.roky = result.roky;
      listing.plat = result.plat;
      listing.stav = kListingContractAgreed;
    } else if (handled == kListingContractAgreed && result.stav == kPurchaseContractOffered) {
      listing.cekal = result.cekal;
    } else if (handled == kListingContractAgreed && result.stav == kPurchaseCompleted) {
      // A buyer of another league gets its lineup ordered and is stored in its club file; the
      // lower division has no file to write.
      if (b == 0 && !(listing.liga == kLowerDivisionLeague)) {
        OrderLineup(g.tymy[0], true);
        StoreOtherClub(g, listing.liga, g.tymy[0]);
      }
      DropOffer(g.tymy[club].prodeje, slot);
    }
    // Slot 0 and the buyer's league key are cleared so the next pass starts from a blank outside
    // buyer.
    ClearRecord(g.tymy[b].nakupy[0]);
    g.tymy[0] = g.BlankClub;
    g.trh.kupujiciliga.clear();
  }
}

void SettlePendingDeals(Game& g) {
  // Purchases, listings and exchanges of each club and slot are driven until the slot is free;
  // DropOffer closes slots up, so later offers move into the same slot and are handled there.
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (int i = 1; i <= kMaxOffers; ++i) {
      // Each offer that moves into the slot gets its own allowance of steps.
      int steps = 0;
      while (g.tymy[c].nakupy[i].stav != kFreeOffer) {
        const Text<60> before = g.tymy[c].nakupy[i].hrac;
        // Twelve steps run before the thirteenth drops an offer that is still pending, e.g. one
        // the user keeps deferring.
        if (steps++ == kSweepSteps) {
          DropOffer(g.tymy[c].nakupy, i);
        } else {
          ProcessPurchase(g, c, i);
        }
        if (!(g.tymy[c].nakupy[i].hrac == before)) steps = 0;
      }
      steps = 0;
      while (g.tymy[c].prodeje[i].stav != kFreeOffer) {
        const Text<60> before = g.tymy[c].prodeje[i].hrac;
        // A listing still on the market has no buyer to settle with and is dropped outright.
        if (g.tymy[c].prodeje[i].stav == kListingOnMarket || steps++ == kSweepSteps) {
          DropOffer(g.tymy[c].prodeje, i);
        } else {
          ProcessListing(g, c, i);
        }
        if (!(g.tymy[c].prodeje[i].hrac == before)) steps = 0;
      }
      steps = 0;
      // Exchanges have only slots 1..kMaxExchanges, so higher i skips this loop.
      while (i <= kMaxExchanges && g.tymy[c].vymeny[i].stav != kFreeOffer) {
        const Text<60> before = g.tymy[c].vymeny[i].hrac1;
        if (steps++ == kSweepSteps) {
          DropExchange(g.tymy[c].vymeny, i);
        } else {
          ProcessExchange(g, c, i);
        }
        if (!(g.tymy[c].vymeny[i].hrac1 == before)) steps = 0;
      }
    }
  }
}

}  // namespace dux
