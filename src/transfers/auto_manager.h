// The automatic manager's answers to the questions of the transfer market.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

// The automatic manager keeps at least this many players: an eleven, five substitutes and two
// to cover injuries and bans.
inline constexpr int kAutoSquadMinimum = 18;

// The answer to a question about the deal in `g.trh.dotaz`: a player of the user's club is sold
// when the price is above his value and the squad can spare him (it keeps the squad minimum and
// cover in his position); the user's own offers go ahead while the money lasts; an exchange goes
// ahead when the user gains in value, can pay and keeps cover. Any other
// question gets its first button.
std::string AutoTransferAnswer(const Game& g, const std::vector<std::string>& buttons);

// Whether the career's setting decides the computer clubs' offers for the user's players
// ("odmítat vše", "rozhodne asistent") instead of asking him.
bool OffersDecidedForUser(const Game& g);

// The setting's answer to a question about selling one of the user's players (`g.trh.dotaz`
// with `prodej`): "Ne" when every offer is refused, the automatic manager's answer when the
// assistant decides; none when the user is to be asked or the question is about something else.
std::optional<std::string> OfferPolicyAnswer(const Game& g,
                                             const std::vector<std::string>& buttons);

}  // namespace dux
