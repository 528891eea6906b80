// Reading the picture manifest.
#include "manifest.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "model/picture_archive.h"

namespace dux::picturegen {

namespace {

// Spaces, tabs and carriage returns are trimmed, so files with CRLF line ends read the same; a
// line of only those characters becomes empty.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// These kinds draw a normal and an "_over" picture; DrawKind returns two drawings for exactly
// these four kinds.
bool DrawsPair(const std::string& kind) {
  return kind == "button" || kind == "vbutton" || kind == "dbutton" || kind == "animbutton";
}

}  // namespace

std::vector<ManifestSection> ReadManifest(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": cannot read the manifest");
  std::vector<ManifestSection> sections;
  std::string raw;
  int line_no = 0;
  while (std::getline(in, raw)) {
    ++line_no;
    const std::string line = Trim(raw);
    // Blank lines and lines starting with '#' are skipped but still counted, so the line numbers
    // in messages match the file.
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(path.string() + ":" + std::to_string(line_no) + ": " + why);
    };
    // Example: "[files data]" gives a plain-files section named "data"; "[menu]" gives an archive
    // section named "menu".
    if (line.front() == '[') {
      if (line.back() != ']') fail("a section is written [name]");
      ManifestSection s;
      s.name = Trim(line.substr(1, line.size() - 2));
      if (s.name.rfind("files ", 0) == 0) {
        s.files = true;
        s.name = Trim(s.name.substr(6));
      }
      sections.push_back(std::move(s));
      continue;
    }
    if (sections.empty()) fail("an entry before the first section");
    PictureEntry e;
    e.line = line_no;
    // Everything after the first '|' is the text, spaces included; with no '|' the whole line is
    // read as words and the text stays empty.
    const size_t bar = line.find('|');
    std::istringstream words(line.substr(0, bar));
    if (bar != std::string::npos) e.text = Trim(line.substr(bar + 1));
    std::string size;
    // Words after the size are ignored.
    words >> e.kind >> e.member >> size;
    if (e.kind.empty() || e.member.empty()) fail("an entry needs a kind and a member name");
    // Example: "120x30" gives width 120 and height 30, while "120" has no 'x' and is reported as a
    // bad size. Without a size both stay 0, so the kind's own size is used.
    if (!size.empty()) {
      const size_t x = size.find('x');
      try {
        if (x == std::string::npos) throw std::invalid_argument(size);
        e.width = std::stoi(size.substr(0, x));
        e.height = std::stoi(size.substr(x + 1));
      } catch (const std::exception&) {
        fail("a size is written WxH, not \"" + size + "\"");
      }
      // Each side must lie between 1 and 2000.
      if (e.width <= 0 || e.height <= 0 || e.width > 2000 || e.height > 2000)
        fail("size out of range");
    }
    sections.back().entries.push_back(std::move(e));
  }
  return sections;
}

std::vector<std::string> MembersOf(const PictureEntry& entry) {
  if (DrawsPair(entry.kind)) return {entry.member, OverName(entry.member)};
  return {entry.member};
}

}  // namespace dux::picturegen
