// Reading and writing the national squad formation.
#include "model/national_formation_file.h"

#include <string>

#include "model/value_encoding.h"

namespace dux {

// After the header, the number that follows is skipped. Then exactly kNationalSquad positions are
// read in slot order, and any values after the 25th are ignored.
NationalFormation ReadNationalFormation(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  in.ReadNumber();
  NationalFormation formation;
  for (int slot = 1; slot <= kNationalSquad; ++slot) {
    const int32_t position = in.ReadNumber();
    // End of file is checked before the range test, so a short file reports the slot where it
    // stopped rather than a bad position.
    if (in.eof()) in.Fail("the formation ends at slot " + std::to_string(slot));
    if (position < 1 || position > 4) {
      in.Fail("slot " + std::to_string(slot) + " has position " + std::to_string(position) +
              ", not 1..4");
    }
    formation[slot] = static_cast<int8_t>(position);
  }
  return formation;
}

// A 0 stands in the place the reader skips, followed by the 25 positions in slot order.
void WriteNationalFormation(const std::filesystem::path& path, const NationalFormation& formation) {
  ValueWriter out;
  out.WriteHeader();
  out.WriteNumber(0);
  for (int8_t position : formation) out.WriteNumber(position);
  WriteFileAtomic(path, out.bytes());
}

}  // namespace dux
