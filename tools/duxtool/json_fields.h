// Record fields to and from JSON. Reading checks every value against what the game's files
// can hold and names the field of a bad value, e.g. "[2].hraci[3].vek".
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "model/cp1250.h"
#include "model/text.h"
#include "model/value_encoding.h"

namespace dux::tool {

// A JSON value that does not fit the record; the message names the field.
class JsonFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Range of a value written with WriteByte into a signed byte field: storable and read back
// unchanged.
inline constexpr int64_t kByteFieldMin = kByteMin;
inline constexpr int64_t kByteFieldMax = 127;

template <int N>
nlohmann::json TextJson(const Text<N>& t) {
  return t.str();
}

// Reads the fields of one JSON object. A missing key leaves the field as it is (blank in a
// fresh record); a key that no field reads is an error, so a misspelt field is not lost.
class JsonObjectReader {
 public:
  JsonObjectReader(const nlohmann::json& object, std::string where)
      : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) throw JsonFieldError(Name() + ": expected an object");
  }

  template <int N>
  void Text(const char* key, dux::Text<N>& field) {
    const nlohmann::json* v = Find(key);
    if (v == nullptr) return;
    if (!v->is_string()) throw JsonFieldError(Name(key) + ": expected a text");
    field = dux::Text<N>::FromRaw(CheckedText(key, v->get<std::string>(), N));
  }

  template <typename T>
  void Number(const char* key, T& field, int64_t lo = std::numeric_limits<T>::min(),
              int64_t hi = std::numeric_limits<T>::max()) {
    const nlohmann::json* v = Find(key);
    if (v == nullptr) return;
    field = static_cast<T>(CheckedNumber(key, *v, lo, hi));
  }

  // A signed byte field of the file: -100..127.
  void Byte(const char* key, int8_t& field) { Number(key, field, kByteFieldMin, kByteFieldMax); }

  // An array member; null when the key is missing.
  const nlohmann::json* Array(const char* key) {
    const nlohmann::json* v = Find(key);
    if (v != nullptr && !v->is_array()) throw JsonFieldError(Name(key) + ": expected an array");
    return v;
  }

  // Throws when the object holds a key that no field has read.
  void Finish() const {
    for (const auto& item : object_.items()) {
      if (read_.count(item.key()) == 0)
        throw JsonFieldError(Name(item.key().c_str()) + ": unknown field");
    }
  }

  std::string Name(const char* key = nullptr) const {
    std::string name = where_;
    if (key != nullptr) name += (name.empty() ? "" : ".") + std::string(key);
    return name.empty() ? "the top level" : name;
  }

 private:
  const nlohmann::json* Find(const char* key) {
    read_.insert(key);
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }

  // Windows-1250 bytes of a UTF-8 text that the file can hold unchanged.
  std::string CheckedText(const char* key, const std::string& utf8, int max) const {
    const std::string cp = Utf8ToCp1250(utf8);
    if (Cp1250ToUtf8(cp) != utf8) {
      throw JsonFieldError(Name(key) + ": \"" + utf8 +
                           "\" holds a character Windows-1250 cannot store");
    }
    for (unsigned char c : cp) {
      if (c < 32) throw JsonFieldError(Name(key) + ": a text cannot hold control characters");
    }
    const int limit = std::min(max, kMaxEncodedText);
    if (static_cast<int>(cp.size()) > limit) {
      throw JsonFieldError(Name(key) + ": \"" + utf8 + "\" is longer than " +
                           std::to_string(limit) + " characters");
    }
    return cp;
  }

  int64_t CheckedNumber(const char* key, const nlohmann::json& v, int64_t lo, int64_t hi) const {
    const std::string range = " " + std::to_string(lo) + ".." + std::to_string(hi);
    if (!v.is_number_integer())
      throw JsonFieldError(Name(key) + ": expected a whole number" + range);
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(hi)) {
      throw JsonFieldError(Name(key) + ": " + v.dump() + " is outside" + range);
    }
    const int64_t n = v.get<int64_t>();
    if (n < lo || n > hi) throw JsonFieldError(Name(key) + ": " + v.dump() + " is outside" + range);
    return n;
  }

  const nlohmann::json& object_;
  std::string where_;
  std::set<std::string, std::less<>> read_;
};

}  // namespace dux::tool
