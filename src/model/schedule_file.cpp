// Reading and writing the season schedule.
#include "model/schedule_file.h"

#include "model/text.h"
#include "model/value_encoding.h"

namespace dux {

std::vector<std::string> ReadSchedule(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  const int32_t count = in.ReadCount("weeks");
  std::vector<std::string> weeks;
  // The capacity comes from the file's count; the entries themselves are read one by one.
  weeks.reserve(static_cast<size_t>(count));
  for (int32_t w = 1; w <= count; ++w) {
    std::string entry = in.ReadText();
    // Weeks are numbered from 1 in the message; an empty entry has no first character to serve as
    // its code.
    if (entry.empty()) in.Fail("week " + std::to_string(w) + " has no code");
    weeks.push_back(Cp1250ToUtf8(entry));
  }
  return weeks;
}

void WriteSchedule(const std::filesystem::path& path, const std::vector<std::string>& weeks) {
  ValueWriter out;
  out.WriteHeader();
  out.WriteNumber(static_cast<int64_t>(weeks.size()));
  // Entries are converted back to Windows-1250, so a read and a write leave the file's bytes
  // unchanged.
  for (const std::string& week : weeks) out.WriteText(Utf8ToCp1250(week));
  WriteFileAtomic(path, out.bytes());
}

}  // namespace dux
