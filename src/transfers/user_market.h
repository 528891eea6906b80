// The user's side of the market: the rows of the domestic and European markets and of the deals
// screen, and the offers, listings and cancellations the user makes from them. Every question
// goes through the frontend; the negotiation itself runs later, on the transfer days.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

// One listing of the domestic market: the club's slot in `tymy`, the listing's slot in its
// `prodeje`, the listed player's squad slot.
struct MarketEntry {
  int club = 0;
  int listing = 0;
  int slot = 0;
};

// Every listing of the league's clubs (the user's own included) in club and slot order, except
// those another league's club applied for. A league of 24 clubs can list 240 players: all are
// kept.
std::vector<MarketEntry> DomesticMarket(const Game& g);

// The sort keys of the domestic market.
enum class MarketSort { kPrice, kClub, kPost, kAge, kSkill1, kSkill2 };
// Sorts the entries; equal keys keep their order.
void SortMarket(const Game& g, std::vector<MarketEntry>& entries, MarketSort key);

// The name of the club that applied for a listing, empty when none has.
std::string ApplicantName(Game& g, const Tnabidka& listing);

// The cells of a market row: "Jméno hráče", "P", "Stát", "V", "Cena", "FS", "TS", "Z týmu",
// "Cena na trhu" and, on the domestic market, "Zájemce".
using MarketCells = std::vector<std::string>;
MarketCells DomesticMarketCells(Game& g, const MarketEntry& e);
// Whether the user may apply for this listing: another club's, without an applicant.
bool CanApply(const Game& g, const MarketEntry& e);

// The answer of a market with nothing on it: "Trh je prázdný." and, from the market calendars,
// the league round after which it fills: the computer clubs list players on the transfer days of
// the trading calendar, the European market is drawn on those of the period calendar. Neither
// fills after the season's last round.
std::string EmptyMarketText(const Game& g, bool european);

// The used records of the other-league shortlist, counted from the first.
int ShortlistCount(const Game& g);
// The cells of shortlist record r; the player's value is drawn anew with the value formula's
// random part each time.
MarketCells ShortlistCells(Game& g, int r);

// Whether the player is already part of a deal of the user's club: its own offers, listings and
// exchanges, and the other clubs' listings it applied for and offers it was made.
bool InUserDeal(const Game& g, const Text<60>& jmeno);

// The user applies for listing `listing` of club `club` after confirming. False when nothing was
// done (refused by a message, or not confirmed).
bool ApplyForListing(Game& g, int club, int listing);
// The user offers the shortlist's price for record r after confirming; the record leaves the
// shortlist.
bool OfferForShortlisted(Game& g, int r);
// The user offers an amount he names for the player in `slot` of `seller`, a club of league
// `liga` (the current league's key or another's), listed or not.
bool OfferForPlayer(Game& g, const Ttym& seller, const Text<10>& liga, int slot);
// The user lists the player in `slot` of his club `club` (the club itself or the line-up
// screen's copy of it) at a price he names.
bool ListUserPlayer(Game& g, Ttym& club, int slot);

// Where a row of the deals screen lives.
enum class DealPlace {
  kPurchase,         // the shown club's `nakupy`
  kListing,          // the shown club's `prodeje`
  kExchange,         // the shown club's `vymeny`
  kAppliedListing,   // another club's listing that the user's club applied for
  kOfferForPlayer,   // another club's purchase offer for a player of the user's club
  kOfferedExchange,  // another club's exchange offer to the user's club
};

struct DealRow {
  DealPlace place = DealPlace::kPurchase;
  int club = 0;  // the slot in `tymy` of the club holding the record
  int slot = 0;  // the record's slot in its list
  std::vector<std::string> cells;
  std::string stav;        // the state in words
  std::string cancel;      // the caption of the cancelling button, empty when it cannot be
  bool can_apply = false;  // another club's listing without an applicant
};

// The three grids of the deals screen of `club` (a slot in `tymy`): purchases, listings and
// exchanges. For the user's club the deals other clubs hold with it are shown beside its own.
struct DealsView {
  std::vector<DealRow> nakupy;
  std::vector<DealRow> prodeje;
  std::vector<DealRow> vymeny;
};
DealsView Deals(Game& g, int club);

// Cancels the deal of a row after confirming: the record is dropped from its list, or, for
// another club's listing, returned to the market. False when nothing changed.
bool CancelDeal(Game& g, const DealRow& row);

// The state of a deal in words, for the deals screen.
std::string PurchaseStateText(int stav);
std::string ListingStateText(int stav);
std::string ExchangeStateText(int stav);

// The lines of the transfer list, newest first: the kind ("Přestup:", "Evropa:", "Výměna:")
// and the text. Empty entries give no line.
struct TransferLine {
  std::string druh;
  std::string text;
};
std::vector<TransferLine> TransferListLines(const Game& g);

// "Máte na kontě … Ł." for the money icon of the market screens.
std::string MoneyMessage(const Game& g);

// The board allows a wage up to 1.3 times what the player demands.
bool BoardAcceptsWage(int32_t demand, int32_t offered);

}  // namespace dux
