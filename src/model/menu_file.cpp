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
  for (size_t i = 0; i < items.size(); ++i) {
    items[i].sub.resize(static_cast<size_t>(sub_counts[i]));
    for (MenuItem& sub : items[i].sub) {
      sub.picture = Cp1250ToUtf8(in.ReadText());
      sub.picture_over = Cp1250ToUtf8(in.ReadText());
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
