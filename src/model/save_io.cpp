// Reading and writing the values of a save, with the checks a hostile file needs.
#include "model/save_io.h"

#include <charconv>
#include <cmath>

#include "model/file_error.h"

namespace dux {
namespace {

// Both messages are reported at a position the reader chooses: this one when the data runs out
// before a value.
constexpr const char* kTruncated = "soubor končí předčasně";
constexpr const char* kDamaged = "poškozená hodnota";

}  // namespace

// The base is built before the members, so `section` is still whole when the message uses it and
// is moved into section_ only afterwards. An other-version fault gives just the reason; a damaged
// save also names the section and the absolute byte.
SaveError::SaveError(const std::filesystem::path& file, std::string section, size_t offset,
                     const std::string& reason, SaveFault fault)
    : FileError(file, fault == SaveFault::kOtherVersion
                          ? "hra byla uložena jinou verzí hry: " + reason
                          : "uložená hra je poškozená (část „" + section + "“, bajt " +
                                std::to_string(offset) + "): " + reason),
      section_(std::move(section)),
      offset_(offset),
      fault_(fault) {}

void SaveOut::Double(const double& d) {
  // Always with a decimal point, whatever the locale, and as short as reads back exactly.
  char buffer[64];
  // Infinities and NaN are written as 0.0, because SaveIn::Double refuses any value that is not
  // finite.
  const double v = std::isfinite(d) ? d : 0.0;
  // to_chars with no format gives the shortest text that reads back to the same double, and it
  // never uses the locale.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  w_.WriteText(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void SaveIn::CheckNotAtEnd() {
  if (r_.AtEnd()) Fail(kTruncated);
}

std::string SaveIn::ReadText() {
  CheckNotAtEnd();
  const size_t at = r_.position();
  try {
    std::string s = r_.ReadText();
    // A text whose read ends at the end of the data counts as a cut file, reported at the byte
    // where the text starts.
    if (r_.eof()) FailAt(at, kTruncated);
    return s;
  } catch (const SaveError&) {
    // A SaveError already carries its section and offset, so it passes through unchanged.
    throw;
  } catch (const FileError&) {
    // A length that runs past the end is a cut file; any other fault is a damaged value.
    size_t p = at;
    while (p < data_.size() && (data_[p] == '\n' || data_[p] == '\r')) ++p;
    const int code = p < data_.size() ? static_cast<uint8_t>(data_[p]) : 0;
    // The first byte after any line breaks decides the message: at or above kTextBase the file is
    // cut, below it the value is damaged; past the end it counts as 0, so damaged.
    FailAt(at, code >= kTextBase ? kTruncated : kDamaged);
  }
}

int32_t SaveIn::Number() {
  const size_t at = r_.position();
  const std::string text = ReadText();
  int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse as an int32. An empty text, trailing characters ("12x") and values
  // out of range (ec set) all fail at the text's first byte.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
    FailAt(at, "„" + text + "“ není celé číslo v rozsahu");
  return value;
}

int SaveIn::RawByte() {
  CheckNotAtEnd();
  return r_.ReadByte();
}

void SaveIn::Bool(bool& b) {
  const size_t at = r_.position();
  const int v = RawByte();
  // Only the bytes 0 and 1 are accepted, so a 2 is damage rather than true.
  if (v != 0 && v != 1) FailAt(at, "logická hodnota " + std::to_string(v) + " není 0 ani 1");
  b = v == 1;
}

void SaveIn::Double(double& d) {
  const size_t at = r_.position();
  std::string text = ReadText();
  // Saves written under a locale with a decimal comma read alike.
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars can accept "inf" or "nan", so the finiteness check keeps such values out as well.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() ||
      !std::isfinite(value))
    FailAt(at, "„" + text + "“ není reálné číslo");
  d = value;
}

void SaveIn::U64(uint64_t& v) {
  const size_t at = r_.position();
  const std::string text = ReadText();
  uint64_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
    FailAt(at, "„" + text + "“ není celé číslo");
  v = value;
}

int32_t SaveIn::Count(const std::string& what, int32_t maximum) {
  const size_t at = r_.position();
  const int32_t n = Number();
  // Each counted thing takes at least one byte, so bounding n by the bytes left stops a huge count
  // in a short file before any loop runs.
  if (n < 0 || n > maximum || static_cast<size_t>(n) > r_.remaining())
    FailAt(at, what + " " + std::to_string(n) + " se do souboru nevejde");
  return n;
}

std::string_view SaveIn::Raw(size_t n) {
  // The view points into the save's own bytes, so it is valid only as long as they are.
  if (n > r_.remaining()) Fail(kTruncated);
  const size_t at = r_.position();
  r_.Seek(at + n);
  return data_.substr(at, n);
}

}  // namespace dux
