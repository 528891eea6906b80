// A seed of the random generator as a command line gives it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dux {

// Decimal digits only (no sign, no exponent), within 64 bits; nullopt for anything else, so that
// "-1" or a number too large never quietly becomes some other seed.
std::optional<uint64_t> ParseSeed(std::string_view text);

}  // namespace dux
