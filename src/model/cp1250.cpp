// Windows-1250 ⇄ UTF-8 with a fixed table for the upper half of the code page.
#include "model/cp1250.h"

#include <array>
#include <cstdint>

namespace dux {
namespace {

// The upper half of the code page, indexed by byte minus 0x80. Decoding indexes it directly, and
// encoding searches it.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// ASCII passes through unchanged. Any other code point is found by a linear search, giving byte
// 0x80 plus the index of the first match; a code point the table lacks becomes '?'.
char EncodeCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  for (size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Code points here come only from ASCII or the char16_t table, so none needs four bytes. Example:
// 0x3B1 gives 0xCE (0xC0 | 0x0E), then 0xB1 (0x80 | 0x31).
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string Utf8ToCp1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    // The lead byte's high bits give the count of continuation bytes. 0xxxxxxx has none, 110xxxxx
    // one, 1110xxxx two and 11110xxx three; any other lead, such as a stray continuation byte,
    // gives -1.
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x06 ? 1
                      : (lead >> 4) == 0x0E ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    // A bad lead, or a sequence cut short by the end of the text, costs one '?' and one byte, and
    // the next byte is tried as a lead.
    if (extra < 0 || i + extra >= utf8.size()) {
      out += '?';
      ++i;
      continue;
    }
    // Masks away the length marker. Example: C3 A9 has one extra byte, so 0x3F >> 1 keeps 0x03,
    // and then (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<uint8_t>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cont & 0x3F);
    }
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    out += EncodeCodePoint(cp);
    i += 1 + extra;
  }
  return out;
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
  std::string out;
  // A hint only: ASCII takes one byte, and an upper-half byte takes two or three.
  out.reserve(cp1250.size() * 2);
  for (char c : cp1250) {
    const auto b = static_cast<uint8_t>(c);
    AppendUtf8(out, b < 0x80 ? char32_t{b} : char32_t{kUpperHalf[b - 0x80]});
  }
  return out;
}

namespace {

// Lower-case Windows-1250 letters and their capitals.
unsigned char UpperCp1250(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // The range 0xE0..0xFE, apart from 0xF7, moves down 0x20 to its capitals (0xE8 becomes 0xC8).
  // The switch pairs the remaining letters one by one.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0x9A:
      return 0x8A;  // š
    case 0x9C:
      return 0x8C;  // ś
    case 0x9D:
      return 0x8D;  // ť
    case 0x9E:
      return 0x8E;  // ž
    case 0x9F:
      return 0x8F;  // ź
    case 0xB3:
      return 0xA3;  // ł
    case 0xB9:
      return 0xA5;  // ą
    case 0xBA:
      return 0xAA;  // ş
    case 0xBE:
      return 0xBC;  // ľ
    case 0xBF:
      return 0xAF;  // ż
    default:
      return c;
  }
}

}  // namespace

std::string CzechUpper(const std::string& text) {
  // Works on the byte form, so a character the code page lacks comes back as '?'.
  std::string bytes = Utf8ToCp1250(text);
  for (char& c : bytes) c = static_cast<char>(UpperCp1250(static_cast<unsigned char>(c)));
  return Cp1250ToUtf8(bytes);
}

}  // namespace dux
