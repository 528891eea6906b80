/*
 * Checks that the first-name and surname lists round-trip and that drawn player names keep the
 * stored form. It also checks that files whose sections are missing, unended or empty are refused.
 */
#include "model/name_file.h"

#include <gtest/gtest.h>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

TEST(NameFile, RoundTripsAndDrawsNamesInTheStoredForm) {
  testing::TestDir dir;
  const NameLists lists{{"Jan", "Petr", "Jiří"}, {"Novák", "Dvořák"}};
  WriteNameLists(dir / NameFileName("CZE"), lists);
  const NameLists back = ReadNameLists(dir / "CZEjmena.dux");
  EXPECT_EQ(back.krestni.size(), 3u);
  EXPECT_EQ(back.prijmeni.size(), 2u);
  Random random(3);
  for (int i = 0; i < 20; ++i) {
    const std::string name = DrawPlayerName(back, random).str();
    // Every drawn name must contain a space followed by a comma. Seeding Random with 3 makes the
    // twenty draws the same on every run.
    EXPECT_NE(name.find(" ,"), std::string::npos) << name;
  }
}

TEST(NameFile, SectionsMustBeThereAndEnded) {
  testing::TestDir dir;
  const auto write = [&](std::initializer_list<const char*> texts) {
    ValueWriter w;
    w.WriteHeader();
    w.WriteNumber(0);
    for (const char* t : texts) w.WriteText(Utf8ToCp1250(t));
    WriteFileAtomic(dir / "x.dux", w.bytes());
  };
  write({"krestni", "Jan", "end", "prijmeni", "Novák"});  // no "end": must not read forever
  EXPECT_THROW(ReadNameLists(dir / "x.dux"), FileError);
  // Here the first section is missing entirely. In the next file it is ended with no names in it,
  // and both files must be refused.
  write({"prijmeni", "Novák", "end"});
  EXPECT_THROW(ReadNameLists(dir / "x.dux"), FileError);
  write({"krestni", "end", "prijmeni", "Novák", "end"});
  EXPECT_THROW(ReadNameLists(dir / "x.dux"), FileError);
}

}  // namespace
}  // namespace dux
