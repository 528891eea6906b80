// `data\repsest.dux`: the position of each of the 25 slots of a national squad.
#pragma once

#include <cstdint>
#include <filesystem>

#include "model/arr.h"

namespace dux {

inline constexpr int kNationalSquad = 25;

// Positions per squad slot: 1 goalkeeper, 2 defender, 3 midfielder, 4 forward.
using NationalFormation = Arr<int8_t, 1, kNationalSquad>;

// Throws FileError for a missing or short file, or a position outside 1..4.
NationalFormation ReadNationalFormation(const std::filesystem::path& path);
void WriteNationalFormation(const std::filesystem::path& path, const NationalFormation& formation);

}  // namespace dux
