/*
 * Reads the game's help and credits texts. ReadCountedLines skips the header, reads a count, then
 * up to that many text lines, turning each from cp1250 into UTF-8. ReadHelpRows pairs those lines
 * and ReadCreditsPage returns them as they are. The manual alone is returned as raw bytes,
 * unconverted.
 */
#include "model/help_files.h"

#include "model/cp1250.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

// The lines after a file's first line and count, in UTF-8.
std::vector<std::string> ReadCountedLines(const std::filesystem::path& file) {
  ValueFile data(file);
  ValueReader& in = data.reader();
  in.SkipHeader();
  const int32_t count = in.ReadCount("lines");
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    std::string line = in.ReadText();
    // Reading stops once the reader reports the end of the file, so a count larger than the file's
    // lines is not an error here.
    if (in.eof()) break;
    lines.push_back(Cp1250ToUtf8(line));
  }
  return lines;
}

}  // namespace

std::vector<HelpRow> ReadHelpRows(const std::filesystem::path& file) {
  const std::vector<std::string> lines = ReadCountedLines(file);
  std::vector<HelpRow> rows;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) rows.push_back({lines[i], lines[i + 1]});
  return rows;
}

std::vector<std::string> ReadCreditsPage(const std::filesystem::path& file) {
  return ReadCountedLines(file);
}

std::string ReadManual(const std::filesystem::path& file) {
  return ReadFileBytes(file);
}

}  // namespace dux
