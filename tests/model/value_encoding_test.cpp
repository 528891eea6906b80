/*
 * Tests the value format's writer and reader. A text is a length byte offset by kTextBase followed
 * by scrambled characters, and numbers are read back from such texts as decimal digits. The reader
 * skips line breaks between values, gives empty values past the end and throws FileError naming
 * its source on malformed data. The atomic write and the file read helpers are covered last.
 */
#include "model/value_encoding.h"

#include <gtest/gtest.h>

#include "model/file_error.h"
#include "model/text.h"
#include "support/test_dir.h"

namespace dux {
namespace {

// Names the source "memory.dux" so the error tests can find that name in the path and message.
ValueReader Reader(const std::string& bytes) {
  return ValueReader(bytes, "memory.dux");
}

TEST(ValueEncoding, TextRoundTripsEveryCharacterAndLength) {
  std::string all;
  for (int c = 32; c < 256; ++c) all += static_cast<char>(c);
  // Runs from empty up to kMaxEncodedText, the length overlong texts are cut to.
  for (size_t len : {size_t{0}, size_t{1}, size_t{2}, size_t{100}, size_t{kMaxEncodedText}}) {
    const std::string plain = (all + all).substr(0, len);
    ValueWriter w;
    w.WriteText(plain);
    // One length byte plus exactly one byte per character: no escaping, even for bytes above 127.
    ASSERT_EQ(w.bytes().size(), len + 1);
    EXPECT_EQ(static_cast<uint8_t>(w.bytes()[0]), len + kTextBase);
    auto r = Reader(w.bytes());
    EXPECT_EQ(r.ReadText(), plain) << len;
    // Eof turns true only once a read runs past the end, not after reading the last byte.
    EXPECT_FALSE(r.eof());
  }
}

TEST(ValueEncoding, EmptyTextIsTheLengthCharacterAlone) {
  ValueWriter w;
  w.WriteText("");
  EXPECT_EQ(w.bytes(), std::string(1, static_cast<char>(kTextBase)));
}

// ScrambleText is the character transform alone, without the length byte.
TEST(ValueEncoding, FirstShiftDependsOnlyOnLengthLaterOnesOnThePreviousCharacter) {
  // Same length, same first character: same first stored character.
  EXPECT_EQ(ScrambleText("AB")[0], ScrambleText("AC")[0]);
  // Equal characters in a text are usually stored differently.
  const std::string stored = ScrambleText("aaaaaaaa");
  int distinct = 0;
  for (size_t i = 1; i < stored.size(); ++i) distinct += stored[i] != stored[0];
  EXPECT_GT(distinct, 0);
  // The stored text is not the plain one.
  EXPECT_NE(ScrambleText("Sparta Praha"), "Sparta Praha");
}

// All 256 byte values are split into two texts so neither passes the length cap.
TEST(ValueEncoding, StoredCharactersNeverBreakALine) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  ValueWriter w;
  w.WriteText(all.substr(0, 200));
  w.WriteText(all.substr(200));
  for (char c : w.bytes()) {
    EXPECT_NE(c, '\n');
    EXPECT_NE(c, '\r');
  }
}

// Tab and newline come back as spaces, so the round trip loses control characters.
TEST(ValueEncoding, ControlCharactersAreWrittenAsBlanks) {
  ValueWriter w;
  w.WriteText(std::string("a\tb\nc", 5));
  EXPECT_EQ(Reader(w.bytes()).ReadText(), "a b c");
}

// The number after the text reads correctly only if the truncated length byte matches the bytes
// written.
TEST(ValueEncoding, OverlongTextIsTruncatedSoTheRestOfTheFileStaysReadable) {
  ValueWriter w;
  w.WriteText(std::string(255, 'x'));
  w.WriteNumber(7);
  auto r = Reader(w.bytes());
  EXPECT_EQ(r.ReadText(), std::string(kMaxEncodedText, 'x'));
  EXPECT_EQ(r.ReadNumber(), 7);
}

TEST(ValueEncoding, NumbersAndBytes) {
  struct Case {
    int64_t number;
  } numbers[] = {{0}, {-1}, {51}, {2147483647}, {-2147483648LL}};
  for (const Case& c : numbers) {
    ValueWriter w;
    w.WriteNumber(c.number);
    EXPECT_EQ(Reader(w.bytes()).ReadNumber(), c.number);
  }
  ValueWriter w;
  // Bytes are stored offset by 100, so 0 becomes 100 and -1 becomes 99, giving a range of -100 to
  // 155.
  for (int b : {0, -1, -100, 155, 27}) w.WriteByte(b);
  EXPECT_EQ(w.bytes()[0], 100);
  EXPECT_EQ(w.bytes()[1], 99);
  auto r = Reader(w.bytes());
  for (int b : {0, -1, -100, 155, 27}) EXPECT_EQ(r.ReadByte(), b);
}

// -128 clamps to -100 and 300 clamps to 155; ReadByteI8 then clamps the stored 150 to 127.
TEST(ValueEncoding, BytesSaturateInsteadOfWrapping) {
  ValueWriter w;
  w.WriteByte(-128);
  w.WriteByte(300);
  w.WriteByte(150);
  auto r = Reader(w.bytes());
  EXPECT_EQ(r.ReadByte(), -100);
  EXPECT_EQ(r.ReadByte(), 155);
  EXPECT_EQ(r.ReadByteI8(), 127);  // a signed byte field cannot hold 150
}

TEST(ValueEncoding, ByteValuesThatLookLikeLineBreaksAreReadExactly) {
  ValueWriter w;
  // -90 + 100 = 10 and -87 + 100 = 13, so the reader must skip line breaks only between values,
  // never inside a byte value.
  w.WriteByte(-90);  // stored as LF
  w.WriteByte(-87);  // stored as CR
  w.WriteText("x");
  auto r = Reader(w.bytes());
  EXPECT_EQ(r.ReadByte(), -90);
  EXPECT_EQ(r.ReadByte(), -87);
  EXPECT_EQ(r.ReadText(), "x");
}

TEST(ValueEncoding, LineBreaksBetweenTextsAndNumbersAreSkipped) {
  ValueWriter w;
  w.WriteText("hlavicka");
  w.WriteRaw("\r\n");
  w.WriteNumber(16);
  w.WriteRaw("\n");
  w.WriteText("CZE1");
  auto r = Reader(w.bytes());
  EXPECT_EQ(r.ReadText(), "hlavicka");
  EXPECT_EQ(r.ReadNumber(), 16);
  EXPECT_EQ(r.ReadText(), "CZE1");
}

TEST(ValueEncoding, EndOfDataGivesEmptyValues) {
  auto r = Reader("");
  EXPECT_EQ(r.ReadText(), "");
  EXPECT_EQ(r.ReadNumber(), 0);
  EXPECT_EQ(r.ReadByte(), 0);
  EXPECT_TRUE(r.eof());
}

// The five inputs are non-digits, an empty number, one past INT32 max, a length byte promising 5
// characters with only 2 present, and a length byte below kTextBase.
TEST(ValueEncoding, MalformedValuesThrowFileErrorNamingTheFile) {
  ValueWriter not_number;
  not_number.WriteText("12a");
  ValueWriter empty_number;
  empty_number.WriteText("");
  ValueWriter too_big;
  too_big.WriteText("2147483648");
  const std::string cut_text = std::string(1, static_cast<char>(kTextBase + 5)) + "ab";
  const std::string bad_length = std::string(1, '\x05');
  for (const std::string& bytes :
       {not_number.bytes(), empty_number.bytes(), too_big.bytes(), cut_text, bad_length}) {
    auto r = Reader(bytes);
    try {
      r.ReadNumber();
      ADD_FAILURE() << "no error for " << bytes;
    } catch (const FileError& e) {
      EXPECT_EQ(e.path(), "memory.dux");
      EXPECT_NE(std::string(e.what()).find("memory.dux"), std::string::npos);
    }
  }
}

// The second write names its own temporary, and neither that one nor the default a.dux.tmp may
// remain.
TEST(ValueEncoding, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
  testing::TestDir dir;
  const auto path = dir / "a.dux";
  WriteFileAtomic(path, "first");
  WriteFileAtomic(path, "second", "pomocny.sbr");
  EXPECT_EQ(ReadFileBytes(path), "second");
  EXPECT_FALSE(std::filesystem::exists(dir / "pomocny.sbr"));
  EXPECT_FALSE(std::filesystem::exists(dir / "a.dux.tmp"));
}

TEST(ValueEncoding, MissingFileAndUnwritableFolderThrow) {
  testing::TestDir dir;
  EXPECT_THROW(ReadFileBytes(dir / "missing.dux"), FileError);
  EXPECT_THROW(WriteFileAtomic(dir / "no" / "such" / "x.dux", "x"), FileError);
}

}  // namespace
}  // namespace dux
