// Reading and writing name lists.
#include "season/name_list.h"

#include "model/value_encoding.h"

namespace dux {
namespace {

// Reads names up to "end" or the end of the file. Empty lines are skipped and do not count, so a
// section of blank lines alone fails as empty.
std::vector<std::string> ReadSection(ValueReader& in, std::string_view heading) {
  if (in.ReadText() != heading) in.Fail("the section \"" + std::string(heading) + "\" is missing");
  std::vector<std::string> names;
  for (;;) {
    std::string name = in.ReadText();
    // A read that leaves the reader at the end of the file ends the section, and the text of that
    // read is not kept.
    if (in.eof() || name == "end") break;
    if (!name.empty()) names.push_back(std::move(name));
  }
  if (names.empty()) in.Fail("the section \"" + std::string(heading) + "\" holds no names");
  return names;
}

}  // namespace

std::string NameListFileName(std::string_view country) { return std::string(country) + "jmena.dux"; }

void WriteNameList(const std::filesystem::path& path, const NameList& names) {
  ValueWriter out;
  const auto line = [&out](std::string_view text) {
    out.WriteText(text);
    out.WriteRaw("\n");
  };
  line(".");
  // The number written is the total of both lists. For 120 first names and 300 surnames it is 420.
  out.WriteNumber(static_cast<int64_t>(names.first.size() + names.last.size()));
  out.WriteRaw("\n");
  line("krestni");
  for (const auto& name : names.first) line(name);
  line("end");
  line("prijmeni");
  for (const auto& name : names.last) line(name);
  line("end");
  WriteFileAtomic(path, out.bytes());
}

NameList ReadNameList(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  // The number after the header is read but not used: the "end" markers and the file's end decide
  // how long the lists are.
  in.ReadNumber();
  NameList names;
  names.first = ReadSection(in, "krestni");
  names.last = ReadSection(in, "prijmeni");
  return names;
}

}  // namespace dux
