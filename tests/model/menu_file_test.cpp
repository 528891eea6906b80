/*
 * Checks that menu items round-trip through WriteMenuFile and ReadMenuFile, together with their
 * hover pictures, their sub-items and a non-ASCII name. It also checks that a cut-off file or an
 * oversized one is refused with FileError.
 */
#include "model/menu_file.h"

#include <gtest/gtest.h>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

TEST(MenuFile, RoundTripsItemsAndSubItems) {
  testing::TestDir dir;
  const std::vector<MenuItem> items = {
      {"m_klub.gif",
       "m_klub_over.gif",
       {{"m_sestava.gif", "m_sestava_over.gif", {}}, {"m_stadion.gif", "m_stadion_over.gif", {}}}},
      {"m_tabulky.gif", "m_tabulky_over.gif", {}},
      {"m_přestupy.gif", "m_přestupy_over.gif", {{"m_trh.gif", "m_trh_over.gif", {}}}},
  };
  WriteMenuFile(dir / "items.dat", items);
  const auto back = ReadMenuFile(dir / "items.dat");
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0].sub.size(), 2u);
  EXPECT_EQ(back[0].sub[1].picture, "m_stadion.gif");
  EXPECT_EQ(back[1].sub.size(), 0u);
  EXPECT_EQ(back[2].picture, "m_přestupy.gif");
  EXPECT_EQ(back[2].sub[0].picture_over, "m_trh_over.gif");
}

TEST(MenuFile, CutOffOrOversizedMenusThrow) {
  testing::TestDir dir;
  WriteMenuFile(dir / "items.dat", {{"a.gif", "a_over.gif", {{"b.gif", "b_over.gif", {}}}}});
  const std::string bytes = ReadFileBytes(dir / "items.dat");
  // Dropping the last four bytes leaves the final values incomplete.
  WriteFileAtomic(dir / "cut.dat", bytes.substr(0, bytes.size() - 4));
  EXPECT_THROW(ReadMenuFile(dir / "cut.dat"), FileError);

  ValueWriter w;
  w.WriteHeader();
  w.WriteNumber(0);
  w.WriteNumber(1);
  w.WriteText("a.gif");
  w.WriteText("a_over.gif");
  // A count of a million follows the first item's two pictures, with nothing written behind it.
  // The reader must refuse this with FileError instead of trying to read that many entries.
  w.WriteNumber(1000000);
  WriteFileAtomic(dir / "big.dat", w.bytes());
  EXPECT_THROW(ReadMenuFile(dir / "big.dat"), FileError);
}

}  // namespace
}  // namespace dux
