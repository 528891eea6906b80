// The automatic manager's transfer policy.
#include "transfers/auto_manager.h"

#include <algorithm>

#include "model/squad.h"
#include "transfers/negotiation.h"

namespace dux {
namespace {

// Buttons are matched by exact caption.
bool Offers(const std::vector<std::string>& buttons, std::string_view caption) {
  return std::find(buttons.begin(), buttons.end(), caption) != buttons.end();
}

}  // namespace

std::string AutoTransferAnswer(const Game& g, const std::vector<std::string>& buttons) {
  // The fallback answer is the first button, or an empty text when there are no buttons.
  const std::string first = buttons.empty() ? std::string() : buttons.front();
  const Tdotaz& q = g.trh.dotaz;
  // Without a deal in question or a valid user's club, the question gets its first button.
  if (q.hrac.empty() || !UserSlotValid(g)) return first;
  const Ttym& user = g.tymy[g.vastym];
  if (Offers(buttons, "Nabídnout")) {
    // The user's offer goes ahead only when the money covers the amount; otherwise the offer is
    // cancelled.
    return user.penize >= q.castka ? "Nabídnout" : "Zrušit";
  }
  if (!Offers(buttons, "Ano") || !Offers(buttons, "Ne")) return first;
  if (q.vymena) {
    // An exchange goes ahead when it gains value, is paid for and leaves the squad its cover.
    const int s = FindPlayer(user, q.hrac);
    // `s` is 0 when the named player is not in the user's squad, and then the exchange is refused.
    const bool spare = s != 0 && KeepsCover(user, s);
    return spare && q.castka >= 0 && user.penize >= q.platba ? "Ano" : "Ne";
  }
  if (!q.prodej) return user.penize >= q.castka ? "Ano" : "Ne";
  const int s = FindPlayer(user, q.hrac);
  // A sale needs more than 18 players, cover in his position, and a price strictly above his
  // value.
  const bool spare = s != 0 && PlayerCount(user) > kAutoSquadMinimum && KeepsCover(user, s);
  return spare && q.castka > user.hraci[s].cena ? "Ano" : "Ne";
}

bool OffersDecidedForUser(const Game& g) {
  return g.nastaveni.nabidky != OfferPolicy::kAsk;
}

std::optional<std::string> OfferPolicyAnswer(const Game& g,
                                             const std::vector<std::string>& buttons) {
  // The setting answers only sale questions that are not exchanges.
  if (!OffersDecidedForUser(g) || !g.trh.dotaz.prodej || g.trh.dotaz.vymena) return std::nullopt;
  if (g.nastaveni.nabidky == OfferPolicy::kRejectAll) return std::string("Ne");
  return AutoTransferAnswer(g, buttons);
}

}  // namespace dux
