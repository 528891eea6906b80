// Numbers as the game's texts show them.
#include "model/display_text.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace dux {

std::string FormatMoney(int64_t amount) {
  const bool negative = amount < 0;
  // Negative amounts are grouped by their absolute value and get the sign back at the end.
  std::string digits = std::to_string(negative ? -amount : amount);
  std::string out;
  const int len = static_cast<int>(digits.size());
  for (int i = 0; i < len; ++i) {
    // A blank goes before each digit that has a multiple of three digits left, counting itself:
    // for "1250000" (seven digits) blanks come before positions 1 and 4, giving "1 250 000".
    if (i > 0 && (len - i) % 3 == 0) out.push_back(' ');
    out.push_back(digits[static_cast<size_t>(i)]);
  }
  return negative ? "-" + out : out;
}

std::string FormatAmount(int64_t amount) {
  return FormatMoney(amount) + " Ł";
}

std::string FormatDecimal(double value, int places) {
  char buffer[64];
  // Places are clamped to 0..6, and the decimal point snprintf writes is turned into a comma:
  // 8.664 with 2 places becomes "8,66".
  std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(places, 0, 6), value);
  std::string out = buffer;
  std::replace(out.begin(), out.end(), '.', ',');
  return out;
}

std::string WithTitleSeparator(std::string name) {
  static constexpr std::string_view kHyphen = " - ";
  static constexpr std::string_view kDash = " – ";
  // The search resumes past the inserted dash, which is longer in UTF-8 bytes than the hyphen, so
  // the text just put in is never searched again.
  for (size_t at = name.find(kHyphen); at != std::string::npos;
       at = name.find(kHyphen, at + kDash.size()))
    name.replace(at, kHyphen.size(), kDash);
  return name;
}

std::string PointsUnit(int points) {
  // Only 1 takes " bod" and only 2..4 take " body"; every other count, including 0, negatives and
  // 21, takes " bodů".
  if (points == 1) return " bod";
  if (points >= 2 && points <= 4) return " body";
  return " bodů";
}

}  // namespace dux
