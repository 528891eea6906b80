// The states of the offers a club record keeps, numbered as the club record and the save store
// them.
#pragma once

#include <cstdint>

namespace dux {

// A free slot, in each list of offers.
inline constexpr int8_t kFreeOffer = 0;

// A purchase offer (`nakupy`).
enum PurchaseState : int8_t {
  kPurchaseOffered = 1,          // the selling club has not answered
  kPurchasePriceAgreed = 2,      // the clubs agreed on the price; the player has not decided
  kPurchaseContractOffered = 3,  // the player agreed; the contract and the completion wait
  kPurchaseCompleted = 5,        // slot 0 only: done; the listing's step reads it and clears it
};

// A sale listing (`prodeje`).
enum ListingState : int8_t {
  kListingOnMarket = 1,        // no buyer yet
  kListingApplied = 2,         // a buyer applied: `tym` and `liga` name him
  kListingPriceAgreed = 3,     // the clubs agreed on the price
  kListingContractAgreed = 4,  // the player agreed, and the terms (`roky`, `plat`) are set
};

// An exchange offer (`vymeny`), kept in the offering club.
enum ExchangeState : int8_t {
  kExchangeOffered = 1,
  kExchangeAccepted = 2,         // the partner accepted the exchange
  kExchangeContractsAgreed = 3,  // both players' contracts are agreed
};

}  // namespace dux
