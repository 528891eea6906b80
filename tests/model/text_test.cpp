/*
 * Checks that Text keeps strings as fixed-capacity CP1250 bytes, cut to capacity and compared byte
 * by byte, and that the UTF-8 conversions round-trip every byte and turn unmappable or broken
 * UTF-8 into question marks.
 */
#include "model/text.h"

#include <gtest/gtest.h>

#include "model/cp1250.h"

namespace dux {
namespace {

TEST(Text, KeepsCzechLettersAsOneByteEach) {
  const Text<40> t("Přátelské utkání");
  EXPECT_EQ(t.size(), 16);
  EXPECT_EQ(t.str(), "Přátelské utkání");
  EXPECT_EQ(static_cast<uint8_t>(t.raw()[1]), 0xF8);  // ř
}

TEST(Text, TruncatesOnAssignment) {
  const Text<4> t("Sparta");
  EXPECT_EQ(t.str(), "Spar");
  const Text<60> long_name("Řehoř,Žluťoučký");
  // Copying into capacity 5 keeps five bytes, and since each Czech letter is one byte, the whole
  // name "Řehoř" fits.
  const Text<5> copied = long_name;
  EXPECT_EQ(copied.str(), "Řehoř");
}

TEST(Text, ComparesByteForByte) {
  // Capacities may differ; only the stored bytes are compared.
  EXPECT_EQ(Text<8>("ABC"), Text<40>("ABC"));
  EXPECT_FALSE(Text<8>("ABC") == Text<8>("abc"));
  EXPECT_TRUE(Text<8>("ABC") == "ABC");
  EXPECT_LT(Text<8>("A"), Text<8>("B"));
}

TEST(Cp1250, EveryByteSurvivesTheRoundTripThroughUtf8) {
  std::string all;
  // Starts at 1, so byte zero is left out.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
}

TEST(Cp1250, UnknownAndBrokenCharactersBecomeQuestionMarks) {
  struct Case {
    std::string utf8;
    std::string expected;
  } cases[] = {
      {"Ł", "\xA3"},      {"€", "\x80"}, {"漢", "?"},
      {"😀x", "?x"},       {"\xC3", "?"},  // cut-off sequence
      {"a\x80z", "a?z"},                  // stray continuation byte
      {"\xE2\x82", "??"},                 // two bytes of a three-byte sequence
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp1250(c.utf8), c.expected);
  }
}

}  // namespace
}  // namespace dux
