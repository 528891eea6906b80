// Arr<T, Lo, Hi>: a fixed array indexed Lo..Hi, as the game's records declare their arrays.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace dux {

// Keeps the index ranges of the records ([1..16], [0..30], …) so code reads like the rules.
// Trivially copyable when T is.
template <typename T, int Lo, int Hi>
struct Arr {
  static_assert(Hi >= Lo);
  static constexpr int kLo = Lo;
  static constexpr int kHi = Hi;
  static constexpr int kSize = Hi - Lo + 1;

  std::array<T, kSize> items{};

  T& operator[](int i) {
    assert(i >= Lo && i <= Hi);
    return items[static_cast<size_t>(i - Lo)];
  }
  const T& operator[](int i) const {
    assert(i >= Lo && i <= Hi);
    return items[static_cast<size_t>(i - Lo)];
  }
  static constexpr bool InRange(int i) { return i >= Lo && i <= Hi; }

  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

  bool operator==(const Arr&) const = default;
};

}  // namespace dux
