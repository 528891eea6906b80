// Scrambling and the value readers and writers.
#include "model/value_encoding.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>

#include "model/career_files.h"
#include "model/file_error.h"
#include "model/fixed_files.h"

namespace dux {
namespace {

// Shift of character i (1-based) of a text of length len, given the previous plain character.
// Computed in 64 bits so that no product overflows.
uint8_t Shift(uint64_t i, uint64_t len, uint8_t previous) {
  // The first character has no previous one, so its shift depends on the length alone: a
  // 3-character text gives 1 + 111 % 16 = 16.
  if (i == 1) return static_cast<uint8_t>(1 + (kScrambleA * len) % kScrambleB);
  // Later shifts mix in the position and the previous plain character, so texts must be
  // unscrambled front to back; every shift lies in 1..kScrambleB.
  return static_cast<uint8_t>(1 + (i * len * kScrambleA * previous) % kScrambleB);
}

}  // namespace

void AppendScrambled(std::string& out, std::string_view plain) {
  const size_t start = out.size();
  out.resize(start + plain.size());
  char* to = out.data() + start;
  uint8_t previous = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    auto c = static_cast<uint8_t>(plain[i]);
    // Unscrambling only ever yields codes 32..255, so lower codes could not come back and are
    // stored as blanks.
    if (c < 32) c = ' ';
    const int h = Shift(i + 1, plain.size(), previous);
    // (c - 32 + h) % 224, with c - 32 + h below 2 × 224.
    const int shifted = c - 32 + h;
    // With c = 250 and h = 16, shifted is 234, wrapped to 10 and stored as 42.
    to[i] = static_cast<char>((shifted >= 224 ? shifted - 224 : shifted) + 32);
    previous = c;
  }
}

std::string ScrambleText(std::string_view plain) {
  std::string out;
  AppendScrambled(out, plain);
  return out;
}

std::string UnscrambleText(std::string_view stored) {
  std::string out(stored.size(), '\0');
  uint8_t previous = 0;
  for (size_t i = 0; i < stored.size(); ++i) {
    const int h = Shift(i + 1, stored.size(), previous);
    int c = static_cast<uint8_t>(stored[i]) - h;
    // Undoes the writer's wrap: stored 42 with shift 16 gives 26, raised to 250.
    if (c < 32) c += 224;
    out[i] = static_cast<char>(c);
    previous = static_cast<uint8_t>(c);
  }
  return out;
}

void ValueWriter::WriteNumber(int64_t value) {
  char digits[24];
  // 24 characters hold any int64: at most 19 digits and a sign.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  WriteText(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void ValueReader::Fail(const std::string& what) const {
  // Callers move pos_ back to the start of the bad value first, so the message names where it
  // begins.
  throw FileError(path_, what + " at byte " + std::to_string(pos_));
}

void ValueReader::SkipLineBreaks() {
  while (pos_ < data_.size() && (data_[pos_] == '\n' || data_[pos_] == '\r')) ++pos_;
}

std::string ValueReader::ReadText() {
  SkipLineBreaks();
  if (pos_ >= data_.size()) {
    // eof_ is only ever set, never cleared, so callers may test it once after a run of reads.
    eof_ = true;
    return {};
  }
  const int code = static_cast<uint8_t>(data_[pos_]);
  // Codes below kTextBase cannot be lengths; line breaks among them were already skipped.
  if (code < kTextBase) Fail("invalid text length character " + std::to_string(code));
  const size_t len = static_cast<size_t>(code - kTextBase);
  // Cannot overflow, as pos_ is below the size here; a length code of 19 needs 3 more bytes.
  if (len > data_.size() - pos_ - 1)
    Fail("text of length " + std::to_string(len) + " runs past the end");
  std::string text = UnscrambleText(data_.substr(pos_ + 1, len));
  pos_ += 1 + len;
  return text;
}

int32_t ValueReader::ReadNumber() {
  const size_t start = pos_;
  const std::string text = ReadText();
  // Only the end of the data reads as 0; an empty text before it fails below.
  if (eof_ && text.empty()) return 0;
  int32_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // A value outside int32, or trailing non-digits, fails.
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (text.empty() || ec != std::errc() || ptr != last) {
    pos_ = start;
    Fail("\"" + text + "\" is not a whole number");
  }
  return value;
}

int32_t ValueReader::ReadCount(std::string_view what) {
  const size_t start = pos_;
  const int32_t count = ReadNumber();
  if (eof_) {
    pos_ = start;
    Fail("the file ends before the count of " + std::string(what));
  }
  // Every value takes at least one byte, so with 10 bytes left a count of 11 is refused.
  if (count < 0 || static_cast<size_t>(count) > remaining()) {
    pos_ = start;
    Fail("count of " + std::string(what) + " " + std::to_string(count) + " does not fit the file");
  }
  return count;
}

int ValueReader::ReadByte() {
  if (pos_ >= data_.size()) {
    eof_ = true;
    return 0;
  }
  // No line breaks are skipped for bytes: stored 0 reads -100 and 255 reads 155.
  return static_cast<uint8_t>(data_[pos_++]) - 100;
}

int8_t ValueReader::ReadByteI8() {
  const int v = ReadByte();
  // Stored values 128..155 all become 127.
  return static_cast<int8_t>(v > 127 ? 127 : v);
}

char ValueReader::ReadMarker() {
  if (pos_ >= data_.size()) {
    eof_ = true;
    return '\0';
  }
  return data_[pos_++];
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  // A copy kept in memory wins over the disk, a held file before a fixed one.
  if (const FileBytes held = HeldFileBytes(path)) return *held;
  if (const FileBytes fixed = FixedFileBytes(path)) return *fixed;
  return ReadFileBytesFromDisk(path);
}

void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     std::string_view temp_name) {
  if (WriteHeldFile(path, bytes)) return;
  ForgetFixedFile(path);
  WriteFileAtomicToDisk(path, bytes, temp_name);
}

std::string ReadFileBytesFromDisk(const std::filesystem::path& path) {
  // Read through the descriptor rather than a stream: a stream reports a folder in the file's
  // place, or a failing disk, by an exception of its own that names no file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    throw FileError(path, std::string("cannot be opened for reading: ") + std::strerror(errno));
  }
  // Each failure after open goes through here, so the descriptor is closed before the throw.
  const auto fail = [&](const std::string& reason) {
    ::close(fd);
    throw FileError(path, reason);
  };
  struct stat st {};
  // O_NONBLOCK lets open return even for a pipe, so these checks can refuse it instead of waiting.
  if (::fstat(fd, &st) != 0) fail(std::string("cannot be examined: ") + std::strerror(errno));
  if (S_ISDIR(st.st_mode)) fail("is a folder, not a file");
  // A pipe or a device in a data file's place could block the game or never end.
  if (!S_ISREG(st.st_mode)) fail("is not a regular file");
  std::string bytes;
  if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(std::string("read error: ") + std::strerror(errno));
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

void WriteFileAtomicToDisk(const std::filesystem::path& path, std::string_view bytes,
                           std::string_view temp_name) {
  std::filesystem::path temp = path;
  // The temporary stays in the target's folder, so the rename never crosses file systems.
  if (temp_name.empty()) {
    temp += ".tmp";
  } else {
    temp = path.parent_path() / temp_name;
  }
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError(temp, "soubor nelze vytvořit");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    // A failed write removes the partial temporary, leaving the target untouched.
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      throw FileError(temp, "chyba při zápisu");
    }
  }
  std::error_code ec;
  // The stream closed at the end of its block; rename replaces the target in one step, so readers
  // see either the old file or the new.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw FileError(path, "soubor nelze nahradit: " + ec.message());
  }
}

}  // namespace dux
