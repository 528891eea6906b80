// Saturating conversions for the records' narrow integer fields.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace dux {

// Money and counters are computed wide and clamped where they are stored, so a long career
// never wraps a balance into the negative.
template <typename To, typename From>
constexpr To Saturate(From v) {
  using L = std::numeric_limits<To>;
  if constexpr (std::is_floating_point_v<From>) {
    if (std::isnan(v)) return To{0};
  }
  if (v < static_cast<From>(L::min())) return L::min();
  if (v > static_cast<From>(L::max())) return L::max();
  return static_cast<To>(v);
}

inline int32_t SaturateI32(int64_t v) {
  return Saturate<int32_t>(v);
}
inline int8_t SaturateI8(int64_t v) {
  return Saturate<int8_t>(v);
}

// Adds to a money or counter field without wrapping.
inline void AddSaturating(int32_t& field, int64_t amount) {
  field = SaturateI32(int64_t{field} + amount);
}

}  // namespace dux
