// Reading and writing the hub's menu definition.
#include "model/menu_file.h"

#include "model/text.h"
#include "model/value_encoding.h"

namespace dux {

std::vector<MenuItem> ReadMenuFile(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  in.ReadNumber();
  std::vector<MenuItem> items(static_cast<size_t>(in.ReadCount("main menu items")));
  std::vector<int32_t> sub_counts;
  for (MenuItem& item : items) {
    item.picture = Cp1250ToUtf8(in.ReadText());
    item.picture_over = Cp1250ToUtf8(in.ReadText());
    sub_counts.push_back(in.ReadCount("sub-items"));
  }
  // Each count alone fits the file, but together they may not: a sub-item is only kept once its
  // names were read, so a menu that promises more than it holds costs no more than its size.
  for (size_t i = 0; i < items.size(); ++i) {
    for (int32_t k = 0; k < sub_counts[i]; ++k) {
      MenuItem sub;
      sub.picture = Cp1250ToUtf8(in.ReadText());
      sub.picture_over = Cp1250ToUtf8(in.ReadText());
      if (in.eof()) in.Fail("the menu is cut off");
      items[i].sub.push_back(std::move(sub));
    }
  }
  if (in.eof()) in.Fail("the menu is cut off");
  return items;
}

void WriteMenuFile(const std::filesystem::path& path, const std::vector<MenuItem>& items) {
  ValueWriter out;
  out.WriteHeader();
  out.WriteNumber(0);
  out.WriteNumber(static_cast<int64_t>(items.size()));
  for (const MenuItem& item : items) {
    out.WriteText(Utf8ToCp1250(item.picture));
    out.WriteText(Utf8ToCp1250(item.picture_over));
    out.WriteNumber(static_cast<int64_t>(item.sub.size()));
  }
  for (const MenuItem& item : items) {
    for (const MenuItem& sub : item.sub) {
      out.WriteText(Utf8ToCp1250(sub.picture));
      out.WriteText(Utf8ToCp1250(sub.picture_over));
    }
  }
  WriteFileAtomic(path, out.bytes());
}

}  // namespace dux
