/*
 * Checks that a national squad formation round-trips, and that a position value outside the used
 * range, or a file short by two bytes, is refused with FileError.
 */
#include "model/national_formation_file.h"

#include <gtest/gtest.h>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

NationalFormation Typical() {
  NationalFormation f;
  // Slots are numbered from 1, so slot s takes positions[s - 1]. The table uses only the values 1
  // to 4.
  const int8_t positions[] = {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 1, 2,
                              3, 4, 2, 3, 1, 2, 3, 3, 4, 4, 2, 3};
  for (int slot = 1; slot <= kNationalSquad; ++slot) f[slot] = positions[slot - 1];
  return f;
}

TEST(NationalFormationFile, RoundTrips) {
  testing::TestDir dir;
  WriteNationalFormation(dir / "repsest.dux", Typical());
  EXPECT_EQ(ReadNationalFormation(dir / "repsest.dux"), Typical());
}

TEST(NationalFormationFile, ShortFilesAndUnknownPositionsThrow) {
  testing::TestDir dir;
  NationalFormation bad = Typical();
  // Slot 7 gets 5, a value Typical never uses; the writer stores it and the reader must refuse it.
  bad[7] = 5;
  WriteNationalFormation(dir / "bad.dux", bad);
  EXPECT_THROW(ReadNationalFormation(dir / "bad.dux"), FileError);

  WriteNationalFormation(dir / "good.dux", Typical());
  const std::string bytes = ReadFileBytes(dir / "good.dux");
  WriteFileAtomic(dir / "short.dux", bytes.substr(0, bytes.size() - 2));
  EXPECT_THROW(ReadNationalFormation(dir / "short.dux"), FileError);
}

}  // namespace
}  // namespace dux
