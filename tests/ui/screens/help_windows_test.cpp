// The help, manual and credits windows: what they show from the game's data, the manual's
// search, and a file that cannot be read.
#include "ui/screens/help_windows.h"

#include <gtest/gtest.h>

#include <QTextCursor>

#include "career_fixture.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

// The game's data directory, fixed at build time; the manual, the help table and the credits are
// all read from it.
const std::filesystem::path kData = DUX_GAMEDATA_DIR;

// The windows here need no career, so the fixture only supplies the picture source they are built
// with.
class HelpWindows : public ::testing::Test {
 protected:
  PictureSource pictures{kData};
};

// The written manual holds "Stadion" twice, in the text and as a heading, so the lowercase search
// meets it three times: at the first occurrence, at the later one, and after wrapping, at the
// first again.
TEST_F(HelpWindows, ManualSearchFindsAnyCaseGoesRoundAndSaysWhenNothingIsFound) {
  testing::TestDir dir;
  WriteFileAtomic(
      dir / "navod.md",
      "# Návod\n\nStadion roste po 500 místech.\n\n## Stadion\n\nVstupné určíte sami.\n");
  Tnavodf manual(pictures, dir / "navod.md");
  EXPECT_TRUE(manual.Find(QStringLiteral("stadion")));
  const int first = manual.text()->textCursor().selectionStart();
  EXPECT_EQ(manual.text()->textCursor().selectedText(), QStringLiteral("Stadion"));
  EXPECT_TRUE(manual.Find(QStringLiteral("stadion")));
  EXPECT_GT(manual.text()->textCursor().selectionStart(), first);
  EXPECT_TRUE(manual.Find(QStringLiteral("stadion")));  // past the last: from the top again
  EXPECT_EQ(manual.text()->textCursor().selectionStart(), first);
  // The status line stays empty while searches succeed and shows a message only on a miss.
  EXPECT_TRUE(manual.stav()->text().isEmpty());
  EXPECT_FALSE(manual.Find(QStringLiteral("přestup")));
  EXPECT_EQ(manual.stav()->text(), QStringLiteral("Nenalezeno."));
  EXPECT_FALSE(manual.Find(QStringLiteral("  ")));  // a blank search finds nothing, silently
  EXPECT_TRUE(manual.stav()->text().isEmpty());
}

TEST_F(HelpWindows, TheGamesOwnTextsFillEveryWindow) {
  Tnavodf manual(pictures, kData / "help" / "navod.md");
  EXPECT_TRUE(manual.Find(QStringLiteral("sestava")));
  testing::SaveShot(manual, QStringLiteral("navod.png"));
  // The manual names the buttons as they are captioned.
  for (const char* button :
       {"Nová kariéra", "Nahrát uloženou kariéru", "Do zápasu", "Rozhodne asistent", "Nastavení"}) {
    // Each button is sought in a fresh window, so no earlier selection shapes where the search
    // starts.
    Tnavodf search(pictures, kData / "help" / "navod.md");
    EXPECT_TRUE(search.Find(QString::fromUtf8(button))) << button;
  }

  // The help table puts each abbreviation in column 0 and its meaning in column 1, one per row.
  Tnapovedaf help(pictures, kData / "help" / "tabs.zkr");
  ASSERT_GT(help.grid()->rowCount(), 5);
  EXPECT_EQ(help.grid()->item(0, 0)->text(), QStringLiteral("M"));
  EXPECT_EQ(help.grid()->item(0, 1)->text(), QStringLiteral("Místo v tabulce"));
  testing::SaveShot(help, QStringLiteral("napoveda.png"));

  // The credits are read from the data directory itself, and each of their two pages opens with a
  // bold heading row.
  Tautorif credits(pictures, kData);
  for (int k : {1, 2}) {
    ASSERT_GT(credits.page(k)->rowCount(), 3) << "page " << k;
    EXPECT_TRUE(credits.page(k)->item(0, 0)->font().bold()) << "page " << k;
  }
  EXPECT_EQ(credits.page(1)->item(0, 0)->text(), QStringLiteral("DUX"));
  testing::SaveShot(credits, QStringLiteral("autori.png"));
}

// The directory is empty, so no file exists; each window shows a message that starts "Text nelze
// načíst" where its content would be.
TEST_F(HelpWindows, AFileThatCannotBeReadIsSaidInTheWindow) {
  testing::TestDir dir;
  Tnavodf manual(pictures, dir / "navod.md");
  EXPECT_TRUE(manual.text()->toPlainText().startsWith(QStringLiteral("Text nelze načíst")));
  Tnapovedaf help(pictures, dir / "tabs.zkr");
  ASSERT_EQ(help.grid()->rowCount(), 1);
  EXPECT_TRUE(help.grid()->item(0, 1)->text().startsWith(QStringLiteral("Text nelze načíst")));
  Tautorif credits(pictures, dir.path());
  EXPECT_TRUE(credits.page(2)->item(0, 0)->text().startsWith(QStringLiteral("Text nelze načíst")));
}

}  // namespace
}  // namespace dux
