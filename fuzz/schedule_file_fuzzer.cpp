// Fuzzes the season schedule reader: any bytes give weeks that each have a code, or a FileError
// naming the file. Weeks read write back to a file that reads as the same weeks, and writing
// those again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "model/schedule_file.h"

namespace {

using dux::fuzz::Check;

void Run(std::string_view input) {
  static const dux::fuzz::FuzzDir dir("schedule");
  const auto file = dir.Put("rozpis.dux", input);
  std::vector<std::string> weeks;
  try {
    weeks = dux::ReadSchedule(file);
  } catch (const dux::FileError& e) {
    dux::fuzz::CheckRefusal(e, file);
    return;
  }
  Check(weeks.size() <= input.size());
  for (const std::string& week : weeks) Check(!week.empty());

  const auto copy = dir.path() / "copy.dux";
  dux::WriteSchedule(copy, weeks);
  const std::string written = dux::ReadFileBytes(copy);
  Check(dux::ReadSchedule(copy) == weeks);
  dux::WriteSchedule(copy, weeks);
  Check(dux::ReadFileBytes(copy) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
