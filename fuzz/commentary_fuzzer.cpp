// Fuzzes the commentary reader: any bytes give sections of phrases or a FileError naming the
// file. Sections read, written back in the file's layout, read as the same sections; no phrase
// is the closing "end"; and filling any phrase with names never reads outside it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/commentary.h"
#include "fuzz_support.h"
#include "model/cp1250.h"

namespace {

using dux::fuzz::Check;

bool SameSections(const std::vector<dux::CommentarySection>& a,
                  const std::vector<dux::CommentarySection>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].key != b[i].key || a[i].phrases != b[i].phrases) return false;
  }
  return true;
}

void Run(std::string_view input) {
  static const dux::fuzz::FuzzDir dir("commentary");
  const auto file = dir.Put("komentar.dux", input);
  std::vector<dux::CommentarySection> sections;
  try {
    sections = dux::ReadCommentary(file);
  } catch (const dux::FileError& e) {
    dux::fuzz::CheckRefusal(e, file);
    return;
  }
  dux::ValueWriter out;
  out.WriteHeader();
  out.WriteNumber(0);
  for (const dux::CommentarySection& section : sections) {
    out.WriteText(dux::Utf8ToCp1250(section.key));
    for (const std::string& phrase : section.phrases) {
      Check(phrase != "end");
      out.WriteText(dux::Utf8ToCp1250(phrase));
      // Each mark gives way to a text no longer than itself (a name "A" or "BB", the minute
      // "0.", the score "0:0" one longer); the rest is copied as it stands.
      const std::string filled = dux::FillPhrase(phrase, "A", "BB");
      size_t scores = 0;
      for (size_t at = phrase.find("%r"); at != std::string::npos; at = phrase.find("%r", at + 1))
        ++scores;
      Check(filled.size() <= phrase.size() + scores);
    }
    out.WriteText("end");
  }
  const auto copy = dir.Put("copy.dux", out.bytes());
  Check(SameSections(dux::ReadCommentary(copy), sections));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
