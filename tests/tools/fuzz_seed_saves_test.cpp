// The save fuzzers' seed saves (the .sav files beside the inputs a campaign keeps) are saves of
// the current layout: a seed the loader refuses would keep every input the whole-save fuzzer makes
// from it out of the checks behind the refusal, and the part fuzzer loads them as its careers.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tools/duxtool/commands.h"

namespace dux::tool {
namespace {

TEST(FuzzSeedSaves, EverySeedIsACurrentSave) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DUX_SAVE_SEEDS_DIR)) {
    if (entry.path().extension() != ".sav") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::ostringstream out, err;
    EXPECT_EQ(CheckSaveFile(entry.path(), out, err), kExitOk) << err.str();
    ++seeds;
  }
  EXPECT_GE(seeds, 2);
}

}  // namespace
}  // namespace dux::tool
