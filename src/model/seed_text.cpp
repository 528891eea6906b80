// Reading a seed from a command line.
#include "model/seed_text.h"

#include <charconv>
#include <system_error>

namespace dux {

// Only ASCII digits pass, so signs, blanks and exponents are refused here; from_chars then refuses
// only values above 2^64 − 1, such as 18446744073709551616.
std::optional<uint64_t> ParseSeed(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  uint64_t seed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

}  // namespace dux
