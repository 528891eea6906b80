// Reading and writing the name lists.
#include "model/name_file.h"

#include "model/value_encoding.h"

namespace dux {
namespace {

// A section ends at the first value equal to this word, so a name spelled exactly "end" cannot be
// stored in a list. WriteSection closes every section with it.
constexpr std::string_view kEnd = "end";

// The heading must be the very next value. Blank values are skipped. A section that runs out of
// values before "end", or that holds only blanks, fails, so every list read here has at least one
// name for DrawPlayerName to index.
std::vector<std::string> ReadSection(ValueReader& in, std::string_view heading) {
  const std::string found = in.ReadText();
  if (found != heading) in.Fail("expected the section \"" + std::string(heading) + "\"");
  std::vector<std::string> names;
  while (true) {
    std::string name = in.ReadText();
    if (in.eof()) in.Fail("the section \"" + std::string(heading) + "\" has no \"end\"");
    if (name == kEnd) break;
    if (!name.empty()) names.push_back(std::move(name));
  }
  if (names.empty()) in.Fail("the section \"" + std::string(heading) + "\" holds no name");
  return names;
}

// Each value is followed by a raw newline, so the file keeps one value per line.
void WriteSection(ValueWriter& out, std::string_view heading,
                  const std::vector<std::string>& names) {
  out.WriteText(heading);
  out.WriteRaw("\n");
  for (const std::string& name : names) {
    out.WriteText(name);
    out.WriteRaw("\n");
  }
  out.WriteText(kEnd);
  out.WriteRaw("\n");
}

}  // namespace

// The number after the header is read and thrown away. The two sections are then expected in a
// fixed order: first names, then surnames.
NameLists ReadNameLists(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  in.ReadNumber();
  NameLists lists;
  lists.krestni = ReadSection(in, "krestni");
  lists.prijmeni = ReadSection(in, "prijmeni");
  return lists;
}

void WriteNameLists(const std::filesystem::path& path, const NameLists& lists) {
  ValueWriter out;
  out.WriteHeader();
  out.WriteRaw("\n");
  // The count written is the number of names in both lists together. ReadNameLists never relies on
  // it.
  out.WriteNumber(static_cast<int64_t>(lists.krestni.size() + lists.prijmeni.size()));
  out.WriteRaw("\n");
  WriteSection(out, "krestni", lists.krestni);
  WriteSection(out, "prijmeni", lists.prijmeni);
  WriteFileAtomic(path, out.bytes());
}

// For example, country "sk" gives "skjmena.dux".
std::string NameFileName(std::string_view country) {
  return std::string(country) + "jmena.dux";
}

// The two names are drawn independently, each index taken from random over its list's size.
Text<60> DrawPlayerName(const NameLists& lists, Random& random) {
  const std::string& first = lists.krestni[random(static_cast<int>(lists.krestni.size()))];
  const std::string& last = lists.prijmeni[random(static_cast<int>(lists.prijmeni.size()))];
  return Text<60>::FromRaw(first + " ," + last);
}

}  // namespace dux
