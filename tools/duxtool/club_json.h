// Clubs as JSON: every field a club file holds, in the mode of the file.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/club_file.h"
#include "model/records.h"

namespace dux::tool {

nlohmann::json ClubToJson(const Ttym& club, ClubFileMode mode);
// Throws JsonFieldError naming the field when a value does not fit the club file.
Ttym ClubFromJson(const nlohmann::json& j, ClubFileMode mode, const std::string& where);

nlohmann::json ClubsToJson(const std::vector<Ttym>& clubs, ClubFileMode mode);
std::vector<Ttym> ClubsFromJson(const nlohmann::json& j, ClubFileMode mode);

}  // namespace dux::tool
