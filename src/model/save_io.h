// The two directions of a save: SaveOut writes the values of a section, SaveIn reads and checks
// them. Each section is one template over both (see save_sections.cpp), so reader and writer
// cannot disagree about the order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/save_game.h"
#include "model/text.h"
#include "model/value_encoding.h"

namespace dux {

class SaveOut {
 public:
  static constexpr bool kReading = false;

  template <int N>
  void Txt(const Text<N>& t) {
    w_.WriteText(t.raw());
  }
  template <typename I>
  void Num(const I& v) {
    static_assert(std::is_integral_v<I>);
    w_.WriteNumber(v);
  }
  template <typename I>
  void Byte(const I& v) {
    static_assert(std::is_integral_v<I>);
    w_.WriteByte(static_cast<int>(v));
  }
  void Bool(const bool& b) { w_.WriteByte(b ? 1 : 0); }
  void Double(const double& d);
  // A text of any length with its bytes unchanged: a number, then the bytes.
  template <int N>
  void LongTxt(const Text<N>& t) {
    w_.WriteNumber(t.size());
    w_.WriteRaw(t.raw());
  }
  void U64(const uint64_t& v) { w_.WriteText(std::to_string(v)); }

  ValueWriter& writer() { return w_; }
  std::string& bytes() { return w_.bytes(); }

 private:
  ValueWriter w_;
};

class SaveIn {
 public:
  static constexpr bool kReading = true;

  // `data` is a slice of the save starting at byte `base` of the file.
  SaveIn(std::string_view data, std::filesystem::path file, size_t base = 0)
      : data_(data), r_(data, file), file_(std::move(file)), base_(base) {}

  void Section(std::string name) { section_ = std::move(name); }
  const std::string& section() const { return section_; }
  size_t offset() const { return base_ + r_.position(); }
  size_t position() const { return r_.position(); }
  size_t remaining() const { return r_.remaining(); }
  bool AtEnd() const { return r_.AtEnd(); }
  const std::filesystem::path& file() const { return file_; }
  [[noreturn]] void Fail(const std::string& reason) const { FailAt(r_.position(), reason); }
  [[noreturn]] void FailAt(size_t position, const std::string& reason) const {
    throw SaveError(file_, section_, base_ + position, reason);
  }

  template <int N>
  void Txt(Text<N>& t) {
    const std::string s = ReadText();
    if (s.size() > static_cast<size_t>(N)) Fail("text je delší, než dovoluje jeho pole");
    t = Text<N>::FromRaw(s);
  }
  std::string ReadText();
  template <typename I>
  void Num(I& v) {
    static_assert(std::is_integral_v<I>);
    const size_t at = r_.position();
    const int32_t n = Number();
    if (n < std::numeric_limits<I>::min() || n > std::numeric_limits<I>::max())
      FailAt(at, "číslo " + std::to_string(n) + " je mimo rozsah svého pole");
    v = static_cast<I>(n);
  }
  int32_t Number();
  template <typename I>
  void Byte(I& v) {
    static_assert(std::is_integral_v<I>);
    const size_t at = r_.position();
    const int b = RawByte();
    if (b < std::numeric_limits<I>::min() || b > std::numeric_limits<I>::max())
      FailAt(at, "bajt " + std::to_string(b) + " je mimo rozsah svého pole");
    v = static_cast<I>(b);
  }
  int RawByte();
  void Bool(bool& b);
  void Double(double& d);
  template <int N>
  void LongTxt(Text<N>& t) {
    const int32_t n = Count("délka textu", N);
    t = Text<N>::FromRaw(Raw(static_cast<size_t>(n)));
  }
  void U64(uint64_t& v);
  // A count of things that follow: 0..maximum and not more than the bytes left.
  int32_t Count(const std::string& what, int32_t maximum);
  // The next n bytes unchanged (n was checked against the data left).
  std::string_view Raw(size_t n);

 private:
  void CheckNotAtEnd();

  std::string_view data_;
  ValueReader r_;
  std::filesystem::path file_;
  size_t base_;
  std::string section_;
};

}  // namespace dux
