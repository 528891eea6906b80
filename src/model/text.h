// Text<N>: a length-limited Windows-1250 string stored inline, the game's string[N].
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/cp1250.h"

namespace dux {

// At most N characters, stored as Windows-1250 bytes. Assigning a longer text truncates it,
// as the game's records expect. Built from and read as UTF-8; raw() gives the stored bytes.
// Trivially copyable so that records holding it can be copied whole.
template <int N>
class Text {
  static_assert(N >= 1 && N <= 255, "a text holds 1..255 characters");

 public:
  static constexpr int kMax = N;

  Text() = default;
  Text(const char* utf8) { Assign(std::string_view(utf8)); }         // NOLINT: texts read naturally
  Text(std::string_view utf8) { Assign(utf8); }                      // NOLINT
  Text(const std::string& utf8) { Assign(std::string_view(utf8)); }  // NOLINT
  template <int M>
  Text(const Text<M>& other) {  // NOLINT: copying between fields of other widths truncates
    SetRaw(other.raw());
  }

  // From bytes that are already Windows-1250 (the file layer).
  static Text FromRaw(std::string_view bytes) {
    Text t;
    t.SetRaw(bytes);
    return t;
  }

  // The bytes past the text are kept zero, so equal texts are equal records byte for byte.
  void SetRaw(std::string_view bytes) {
    len_ = static_cast<uint8_t>(std::min<size_t>(bytes.size(), N));
    std::memmove(data_, bytes.data(), len_);
    std::memset(data_ + len_, 0, N - len_);
  }

  std::string_view raw() const { return {data_, len_}; }
  std::string str() const { return Cp1250ToUtf8(raw()); }
  int size() const { return len_; }
  bool empty() const { return len_ == 0; }
  void clear() {
    len_ = 0;
    std::memset(data_, 0, N);
  }
  // The byte at position i (0-based), as an unsigned code 0..255.
  uint8_t at(int i) const { return static_cast<uint8_t>(data_[i]); }

  template <int M>
  bool operator==(const Text<M>& o) const {
    return raw() == o.raw();
  }
  bool operator==(std::string_view utf8) const {
    // Codes, keys and position letters are plain ASCII: they compare without a conversion.
    for (char c : utf8) {
      if (static_cast<unsigned char>(c) >= 0x80) return raw() == Utf8ToCp1250(utf8);
    }
    return raw() == utf8;
  }
  bool operator==(const char* utf8) const { return *this == std::string_view(utf8); }
  template <int M>
  std::strong_ordering operator<=>(const Text<M>& o) const {
    return raw() <=> o.raw();
  }

 private:
  void Assign(std::string_view utf8) { SetRaw(Utf8ToCp1250(utf8)); }

  uint8_t len_ = 0;
  char data_[N] = {};
};

}  // namespace dux
