// Fuzzes the name lists reader: any bytes give two lists that are never empty or a FileError
// naming the file. Lists read write back to a file that reads as the same lists, and a name
// drawn from them is one of their names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "model/name_file.h"
#include "model/random.h"

namespace {

using dux::fuzz::Check;

void Run(std::string_view input) {
  static const dux::fuzz::FuzzDir dir("names");
  const auto file = dir.Put("FUZjmena.dux", input);
  dux::NameLists lists;
  try {
    lists = dux::ReadNameLists(file);
  } catch (const dux::FileError& e) {
    dux::fuzz::CheckRefusal(e, file);
    return;
  }
  Check(!lists.krestni.empty() && !lists.prijmeni.empty());
  for (const auto* list : {&lists.krestni, &lists.prijmeni}) {
    for (const std::string& name : *list) Check(!name.empty() && name != "end");
  }

  const auto copy = dir.path() / "copy.dux";
  dux::WriteNameLists(copy, lists);
  const std::string written = dux::ReadFileBytes(copy);
  const dux::NameLists back = dux::ReadNameLists(copy);
  Check(back.krestni == lists.krestni && back.prijmeni == lists.prijmeni);
  dux::WriteNameLists(copy, back);
  Check(dux::ReadFileBytes(copy) == written);

  // A drawn name joins one first name and one surname, cut to the record's width.
  dux::Random random(input.size());
  const std::string drawn(dux::DrawPlayerName(lists, random).raw());
  bool found = false;
  for (const std::string& first : lists.krestni) {
    const std::string given = (first + " ,").substr(0, drawn.size());
    if (drawn.compare(0, given.size(), given) != 0) continue;
    for (const std::string& last : lists.prijmeni) {
      found = found || (first + " ," + last).substr(0, 60) == drawn;
    }
  }
  Check(found);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
