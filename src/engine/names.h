// The forms of a player's name used in commentary, event lists and player lists.
#pragma once

#include <string>

#include "model/text.h"

namespace dux {

// A stored name is the given part (with its trailing blank), a comma and the family part; a
// "*" in the family part is a marker, never shown. All results are UTF-8.

// The characters before the first comma, the trailing blank included; all of it without a comma.
std::string GivenName(const Text<60>& jmeno);
// The characters after the first comma without any "*"; empty without a comma.
std::string FamilyName(const Text<60>& jmeno);
// GivenName followed by FamilyName, as commentary and messages print a player.
std::string FullName(const Text<60>& jmeno);
// The initial of the given name and ". ", or nothing when there is no given name.
std::string ShortGivenName(const Text<60>& jmeno);
// ShortGivenName followed by FamilyName: the event lists' form ("J. Novák").
std::string ShortName(const Text<60>& jmeno);
// The form a player is listed and searched by: his full name.
std::string DisplayName(const Text<60>& jmeno);

}  // namespace dux
