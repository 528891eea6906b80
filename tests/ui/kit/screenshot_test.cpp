// Pictures of the kit's windows and of every generated picture, for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QPainter>
#include <filesystem>

#include "model/picture_archive.h"
#include "ui/kit/amount_dialog.h"
#include "ui/kit/look.h"
#include "ui/kit/message_dialog.h"
#include "ui/kit/picture_decode.h"
#include "ui/kit/picture_source.h"
#include "ui/kit/swap_image.h"
#include "ui/kit/wait_window.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

// Both locations come from macros defined at build time, so the shots land outside the source
// tree.
const fs::path kGameData = DUX_GAMEDATA_DIR;
const QString kShots = QStringLiteral(DUX_SCREENSHOT_DIR);

// Creates the shot directory on every call. The ASSERT inside this void helper leaves only the
// helper, so a failed save is reported but the caller goes on.
void Save(QWidget& w, const QString& name) {
  QDir().mkpath(kShots);
  ASSERT_TRUE(w.grab().save(kShots + "/" + name));
}

class Screenshots : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp skips the test body, so a missing archive gives one clear message
  // instead of many failed picture loads.
  void SetUp() override {
    ASSERT_TRUE(fs::exists(ArchiveIndexFile(kGameData / archives::kButtons)))
        << "the picture generator's archives are missing under " << kGameData;
  }
  // Reads the generated game data, not a test archive.
  PictureSource source_{kGameData};
};

// The cases differ only in which button labels are empty: one button, the first and third, then
// all three.
TEST_F(Screenshots, MessageDialogInItsThreeLayouts) {
  const struct {
    const char* file;
    const char* caption;
    const char* text;
    const char* b1;
    const char* b2;
    const char* b3;
  } cases[] = {
      {"message_one.png", "Zranění", "Hráč Petr Novák se zranil a bude 3 týdny mimo hru.", "OK", "",
       ""},
      {"message_two.png", "Ukončit hru", "Opravdu chcete ukončit hru?", "Ano", "", "Ne"},
      {"message_three.png", "Nabídka za hráče",
       "Klub SK Slavoj Žižkov nabízí za hráče Jiřího Dvořáka 4 500 000 Ł. Přijímáte nabídku?",
       "Ano", "Ne", "Počkat"},
  };
  for (const auto& c : cases) {
    // A new dialog is built for each case so that no layout carries over from the previous one.
    Tzpravaf form(source_);
    form.Setup(c.caption, c.text, c.b1, c.b2, c.b3);
    form.show();
    Save(form, c.file);
  }
}

TEST_F(Screenshots, AmountDialogAndWaitWindow) {
  Tcastkaf amount(source_);
  amount.Setup("Vstupné", "Zadejte novou cenu vstupenky (Ł):", 0, 5000, 120);
  amount.show();
  Save(amount, "amount.png");

  Tioform cekani(source_);
  cekani.show();
  cekani.bar->setValue(60);
  Save(cekani, "wait.png");
  cekani.muzezavrit = true;
  cekani.close();
}

TEST_F(Screenshots, PictureButtonInBothStates) {
  QWidget sheet;
  sheet.resize(300, 90);
  look::PrepareForm(sheet);
  sheet.setAutoFillBackground(true);
  // Both buttons get the same pair of pictures. Only the lower one receives an enter event, so the
  // sheet shows the normal and hover states one above the other.
  TSwapImage normal(source_, &sheet), over(source_, &sheet);
  const std::string prefix(archives::kButtonKeyPrefix);
  normal.SetPictures(prefix + "b_pokracovat.gif", prefix + "b_pokracovat_over.gif");
  over.SetPictures(prefix + "b_pokracovat.gif", prefix + "b_pokracovat_over.gif");
  normal.move(10, 10);
  over.move(10, 50);
  // The local, scene and global positions all lie inside the button. sendEvent delivers the event
  // synchronously, so over() is already true on the next line.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(&over, &enter);
  ASSERT_TRUE(over.over());
  ASSERT_FALSE(normal.pixmap().isNull());
  ASSERT_FALSE(over.pixmap().isNull());
  // The hover state is only visible in the shot if its picture differs from the normal one.
  EXPECT_NE(normal.pixmap().toImage(), over.pixmap().toImage());
  Save(sheet, "button_states.png");
}

TEST_F(Screenshots, EveryPictureTheKitNamesIsGenerated) {
  const std::pair<std::string_view, const char*> names[] = {
      {archives::kInterface, "lista.gif"},    {archives::kInterface, "lista2.gif"},
      {archives::kInterface, "vypln.gif"},    {archives::kInterface, "vypln2.gif"},
      {archives::kButtons, "db_hranaty.gif"}, {archives::kButtons, "db_hranaty_over.gif"},
      {archives::kButtons, "b_potvrdit.gif"}, {archives::kButtons, "b_potvrdit_over.gif"},
      {archives::kButtons, "b_zrusit.gif"},   {archives::kButtons, "b_zrusit_over.gif"},
      {archives::kLargeScreens, "wait.jpg"},
  };
  // EXPECT inside the loop reports every missing member, not just the first.
  for (const auto& [archive, member] : names) {
    EXPECT_TRUE(FindArchiveMember(ResolveArchive(kGameData, archive), member))
        << archive << " " << member;
  }
}

// Every member of every generated archive decodes; they are drawn on contact sheets.
TEST_F(Screenshots, ContactSheetOfEveryGeneratedPicture) {
  struct Entry {
    QString label;
    QImage image;
  };
  std::vector<Entry> entries;
  std::vector<fs::path> indexes;
  // Collects every archive through its .ind index file. Directory order is unspecified, so the
  // list is sorted to keep pages stable from run to run.
  for (const auto& e : fs::recursive_directory_iterator(kGameData)) {
    if (e.path().extension() == ".ind") indexes.push_back(e.path());
  }
  std::sort(indexes.begin(), indexes.end());
  ASSERT_FALSE(indexes.empty());
  for (const fs::path& index : indexes) {
    fs::path archive = index;
    // The archive path is the index path without its extension: x.ind becomes x.
    archive.replace_extension();
    for (const ArchiveMember& m : ReadWholeArchive(archive)) {
      // Each member is decoded from its name and bytes, and only its first frame goes on the
      // sheet.
      const Picture p = DecodePicture(m.name, m.bytes);
      EXPECT_FALSE(p.empty()) << archive << " " << m.name;
      if (!p.empty())
        entries.push_back(
            {QString::fromStdString(archive.filename().string() + "/" + m.name), p.first()});
    }
  }
  // Each page holds 8 × 6 = 48 cells of 150 px, which makes a 1200 × 900 sheet.
  constexpr int kCell = 150, kThumb = 120, kColumns = 8, kRows = 6;
  const QFont font = look::GameFont(9);
  // A page is drawn while its first index is below the entry count. With 100 entries, pages start
  // at 0, 48 and 96, and the third page holds 4 pictures.
  for (size_t page = 0; page * kColumns * kRows < entries.size(); ++page) {
    QImage sheet(kColumns * kCell, kRows * kCell, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    p.setFont(font);
    for (size_t k = 0; k < kColumns * kRows; ++k) {
      const size_t i = page * kColumns * kRows + k;
      if (i >= entries.size()) break;
      // Cells fill row by row: cell k = 10 is column 2, row 1, at x = 300, y = 150.
      const int x = static_cast<int>(k % kColumns) * kCell,
                y = static_cast<int>(k / kColumns) * kCell;
      const QImage thumb =
          entries[i].image.scaled(kThumb, kThumb, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      // The thumbnail is centred horizontally in the cell and vertically in a 120 px box 4 px from
      // the top; its label sits below at y + 128.
      p.drawImage(x + (kCell - thumb.width()) / 2, y + 4 + (kThumb - thumb.height()) / 2, thumb);
      p.setPen(Qt::white);
      p.drawText(QRect(x + 2, y + kThumb + 8, kCell - 4, 20),
                 Qt::AlignCenter | Qt::TextWrapAnywhere, entries[i].label);
    }
    // Painting must be ended before the image is saved.
    p.end();
    QDir().mkpath(kShots);
    // The page number is padded to two digits (1 gives "01"), so the files sort in page order.
    ASSERT_TRUE(
        sheet.save(kShots + QString("/contact_sheet_%1.png").arg(page + 1, 2, 10, QChar('0'))));
  }
}

}  // namespace
}  // namespace dux
