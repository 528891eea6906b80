// Fuzzes the national squad formation reader: any bytes give 25 positions of 1..4 or a FileError
// naming the file. A formation read writes back to a file that reads as the same formation.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "model/national_formation_file.h"

namespace {

using dux::fuzz::Check;

void Run(std::string_view input) {
  static const dux::fuzz::FuzzDir dir("formation");
  const auto file = dir.Put("repsest.dux", input);
  dux::NationalFormation formation;
  try {
    formation = dux::ReadNationalFormation(file);
  } catch (const dux::FileError& e) {
    dux::fuzz::CheckRefusal(e, file);
    return;
  }
  for (int slot = 1; slot <= dux::kNationalSquad; ++slot) {
    Check(formation[slot] >= 1 && formation[slot] <= 4);
  }
  const auto copy = dir.path() / "copy.dux";
  dux::WriteNationalFormation(copy, formation);
  const dux::NationalFormation back = dux::ReadNationalFormation(copy);
  for (int slot = 1; slot <= dux::kNationalSquad; ++slot) Check(back[slot] == formation[slot]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
