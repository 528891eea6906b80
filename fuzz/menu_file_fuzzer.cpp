// Fuzzes the reader of the hub's menu (items.dat): any bytes give menu items or a FileError
// naming the file, with work and memory bounded by the file's size. Items read write back to a
// file that reads as the same items, and writing those again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "model/menu_file.h"

namespace {

using dux::fuzz::Check;

bool SameItems(const std::vector<dux::MenuItem>& a, const std::vector<dux::MenuItem>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].picture != b[i].picture || a[i].picture_over != b[i].picture_over ||
        !SameItems(a[i].sub, b[i].sub))
      return false;
  }
  return true;
}

void Run(std::string_view input) {
  static const dux::fuzz::FuzzDir dir("menu");
  const auto file = dir.Put("items.dat", input);
  std::vector<dux::MenuItem> items;
  try {
    items = dux::ReadMenuFile(file);
  } catch (const dux::FileError& e) {
    dux::fuzz::CheckRefusal(e, file);
    return;
  }
  // Every picture name of an item and a sub-item takes at least one byte of the file.
  size_t values = 0;
  for (const dux::MenuItem& item : items) {
    values += 2 + 2 * item.sub.size();
    for (const dux::MenuItem& sub : item.sub) Check(sub.sub.empty());
  }
  Check(values <= input.size());

  const auto copy = dir.path() / "copy.dat";
  dux::WriteMenuFile(copy, items);
  const std::string written = dux::ReadFileBytes(copy);
  const std::vector<dux::MenuItem> back = dux::ReadMenuFile(copy);
  Check(SameItems(items, back));
  dux::WriteMenuFile(copy, back);
  Check(dux::ReadFileBytes(copy) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
