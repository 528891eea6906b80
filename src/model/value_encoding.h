// The game's value encoding: scrambled texts, numbers written as texts, bytes and markers,
// written one after another without separators.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/text.h"

namespace dux {

// Scrambling constants, fixed for every reader and writer of the game's files.
// The base keeps every length character above the line-break codes, and B <= base keeps every
// shift smaller than the code range.
inline constexpr int kTextBase = 16;
inline constexpr uint64_t kScrambleA = 37;
inline constexpr uint64_t kScrambleB = 16;
// A length character is one byte, so a text holds at most this many characters.
inline constexpr int kMaxEncodedText = 255 - kTextBase;
// Bytes are stored as value + 100 in one character.
inline constexpr int kByteMin = -100;
inline constexpr int kByteMax = 155;
inline constexpr char kClubMarker = '+';

// The stored characters of a text (without its length character).
std::string ScrambleText(std::string_view plain);
std::string UnscrambleText(std::string_view stored);
// Scrambles `plain` onto the end of `out`: a save writes hundreds of thousands of texts, and
// scrambling in place spares each of them a string of its own.
void AppendScrambled(std::string& out, std::string_view plain);

// Appends values to an in-memory file image.
class ValueWriter {
 public:
  // Texts are Windows-1250 bytes; characters below 32 become blanks and a text longer than
  // kMaxEncodedText is truncated.
  // Inline, with most texts empty: a week's state image writes some 400,000 values.
  void WriteText(std::string_view cp1250) {
    if (cp1250.size() > static_cast<size_t>(kMaxEncodedText))
      cp1250 = cp1250.substr(0, kMaxEncodedText);
    bytes_ += static_cast<char>(cp1250.size() + kTextBase);
    if (!cp1250.empty()) AppendScrambled(bytes_, cp1250);
  }
  template <int N>
  void WriteText(const Text<N>& t) {
    WriteText(t.raw());
  }
  void WriteNumber(int64_t value);
  // Saturates to the storable range -100..155.
  void WriteByte(int value) {
    if (value < kByteMin) value = kByteMin;
    if (value > kByteMax) value = kByteMax;
    bytes_ += static_cast<char>(value + 100);
  }
  void WriteMarker(char marker) { bytes_ += marker; }
  void WriteHeader() { WriteText("."); }
  // Raw bytes, unchanged (archived files, line breaks of line-oriented files).
  void WriteRaw(std::string_view bytes) { bytes_ += bytes; }

  const std::string& bytes() const { return bytes_; }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// Reads values from a file image. Reading at the end of the data gives the empty value (an
// empty text, 0) and sets eof(); a value that is cut off or malformed throws FileError naming
// the file and the position. Line breaks between texts and numbers are skipped, so files
// written one value per line read alike; bytes and markers are read exactly.
class ValueReader {
 public:
  ValueReader(std::string_view data, std::filesystem::path path)
      : data_(data), path_(std::move(path)) {}

  std::string ReadText();  // Windows-1250 bytes
  template <int N>
  Text<N> ReadTextField() {
    return Text<N>::FromRaw(ReadText());
  }
  int32_t ReadNumber();
  // A count of values that follow: refused when negative or larger than the data left could
  // hold (every value takes at least one character), so no loop runs past the end.
  int32_t ReadCount(std::string_view what);
  int ReadByte();  // -100..155
  // A byte stored into a signed byte field saturates rather than wraps.
  int8_t ReadByteI8();
  char ReadMarker();
  void SkipHeader() { ReadText(); }

  bool eof() const { return eof_; }
  bool AtEnd() const { return pos_ >= data_.size(); }
  size_t position() const { return pos_; }
  void Seek(size_t pos) { pos_ = pos; }
  size_t remaining() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
  const std::filesystem::path& path() const { return path_; }
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  void SkipLineBreaks();

  std::string_view data_;
  std::filesystem::path path_;
  size_t pos_ = 0;
  bool eof_ = false;
};

// Whole-file helpers. ReadFileBytes throws FileError when the file is missing or unreadable.
// Both work on memory for a file of a career folder kept there (model/career_files.h).
std::string ReadFileBytes(const std::filesystem::path& path);
// Writes a temporary file in the same folder, then renames it over the target, so a failure
// leaves the old file whole.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     std::string_view temp_name = {});
// The same on the disk whatever memory keeps: for the code that keeps it.
std::string ReadFileBytesFromDisk(const std::filesystem::path& path);
void WriteFileAtomicToDisk(const std::filesystem::path& path, std::string_view bytes,
                           std::string_view temp_name = {});

// A file image loaded from disk together with a reader over it.
class ValueFile {
 public:
  explicit ValueFile(const std::filesystem::path& path)
      : bytes_(ReadFileBytes(path)), reader_(bytes_, path) {}
  ValueFile(const ValueFile&) = delete;
  ValueFile& operator=(const ValueFile&) = delete;
  ValueReader& reader() { return reader_; }
  ValueReader* operator->() { return &reader_; }

 private:
  std::string bytes_;
  ValueReader reader_;
};

}  // namespace dux
