/*
 * Exercises PictureSource over a small KitArchive that holds a GIF, a JPEG stored under an
 * upper-case name, a BMP, a text member and a truncated GIF. The tests load members into a QImage,
 * a QLabel and a TTilePicture, and check what each load leaves behind when a member is missing, of
 * another type or undecodable. They also check that a missing archive throws FileError, that a
 * scenario swaps in its own prefixed pictures, and that RandomArchivePicture and ArchiveHasMember
 * work. The last test covers keys, which name either an archive member (archive*member) or a plain
 * file under the root.
 */
#include "ui/kit/picture_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "kit_fixtures.h"
#include "model/file_error.h"
#include "ui/kit/tile_picture.h"

namespace dux {
namespace {

using testing::GifOfColours;
using testing::KitArchive;
using testing::Solid;

// Returns the first pixel, or 0 when the image is null, so a test can compare colours without
// reading a pixel from an empty image.
QRgb Colour(const QImage& img) {
  return img.isNull() ? 0 : img.pixel(0, 0);
}

class PictureSourceTest : public ::testing::Test {
 protected:
  // Every test reaches these five members through the archive path "data/test".
  PictureSourceTest()
      : archive_({{"red.gif", GifOfColours({Qt::red})},
                  {"Blue.JPG", EncodeJpeg(Solid(8, 8, Qt::blue))},
                  {"green.bmp", EncodeBmp(Solid(4, 4, Qt::green))},
                  {"note.txt", "text"},
                  {"broken.gif", "GIF89a broken"}}),
        source_(archive_.root()) {}
  // Members are initialised in declaration order, so archive_ and its root already exist when
  // source_ is built from archive_.root().
  KitArchive archive_;
  PictureSource source_;
};

TEST_F(PictureSourceTest, LoadArchivePictureInItsThreeForms) {
  QImage image;
  // The stored name is "red.gif", so member lookup ignores case.
  source_.LoadArchivePicture(image, "data/test", "RED.gif");
  EXPECT_EQ(Colour(image), qRgb(255, 0, 0));
  source_.LoadArchivePicture(image, "data/test", "missing.gif");
  EXPECT_EQ(Colour(image), qRgb(255, 0, 0)) << "a missing member keeps the picture";
  source_.LoadArchivePicture(image, "data/test", "green.bmp");
  EXPECT_EQ(Colour(image), qRgb(0, 255, 0));
  source_.LoadArchivePicture(image, "data/test", "note.txt");
  EXPECT_TRUE(image.isNull()) << "a member of another type empties the picture";
  // Loading red first makes the next null come from the broken GIF itself and not from the earlier
  // text member.
  source_.LoadArchivePicture(image, "data/test", "red.gif");
  source_.LoadArchivePicture(image, "data/test", "broken.gif");
  EXPECT_TRUE(image.isNull());

  QLabel label;
  source_.LoadArchivePicture(label, "data/test", "blue.jpg");
  // JPEG is lossy, so the blue channel is allowed to be off by up to 3.
  EXPECT_NEAR(qBlue(Colour(label.pixmap().toImage())), 255, 3);
  // No member "nic.jpg" exists, so the label keeps the blue pixmap it already had.
  source_.LoadArchivePicture(label, "data/test", "nic.jpg");
  EXPECT_FALSE(label.pixmap().isNull());

  TTilePicture tile;
  source_.LoadArchivePicture(tile, "data/test", "green.bmp");
  EXPECT_EQ(Colour(tile.picture()), qRgb(0, 255, 0));
}

TEST_F(PictureSourceTest, MissingArchiveIsAFileErrorAndChangesNothing) {
  QImage image = Solid(2, 2, Qt::red);
  EXPECT_THROW(source_.LoadArchivePicture(image, "data/nic", "red.gif"), FileError);
  EXPECT_EQ(Colour(image), qRgb(255, 0, 0));
  // A relative path that climbs out of the root also throws FileError.
  EXPECT_THROW(source_.LoadArchivePicture(image, "../data/test", "red.gif"), FileError);
}

TEST_F(PictureSourceTest, ScenarioReplacesCrestsAndSmallPictures) {
  archive_.Add("data/znaky/CZEznk",
               {{"SPA.gif", GifOfColours({Qt::red})}, {"BAN.gif", GifOfColours({Qt::red})}});
  archive_.Add("data/small", {{"i_lm.jpg", EncodeJpeg(Solid(4, 4, Qt::red))}});
  archive_.Add("data/scenare", {{"ost_SPA.gif", GifOfColours({Qt::blue})},
                                {"ost_s_i_lm.jpg", EncodeJpeg(Solid(4, 4, Qt::blue))}});
  // The scenario's prefix "ost" selects replacements in "data/scenare": a crest X becomes ost_X
  // and a small picture X becomes ost_s_X. A member with no replacement, such as BAN.gif, still
  // comes from its own archive.
  source_.SetScenario({"ost", "data/scenare"});
  QImage image;
  source_.LoadArchivePicture(image, "data/znaky/CZEznk", "SPA.gif");
  EXPECT_EQ(Colour(image), qRgb(0, 0, 255));
  source_.LoadArchivePicture(image, "data/znaky/CZEznk", "BAN.gif");
  EXPECT_EQ(Colour(image), qRgb(255, 0, 0));
  source_.LoadArchivePicture(image, "data/small", "i_lm.jpg");
  // The replacement is a lossy JPEG, so the test only checks that blue dominates.
  EXPECT_GT(qBlue(Colour(image)), 200);
  source_.SetScenario({});
  source_.LoadArchivePicture(image, "data/znaky/CZEznk", "SPA.gif");
  EXPECT_EQ(Colour(image), qRgb(255, 0, 0));
}

TEST_F(PictureSourceTest, RandomPictureAndMembership) {
  QLabel label;
  // The picker is given the member count (5) and returns 2, and the label then shows green.bmp,
  // the third member listed in the fixture.
  source_.RandomArchivePicture(label, "data/test", [](int32_t n) {
    EXPECT_EQ(n, 5);
    return 2;
  });
  EXPECT_EQ(Colour(label.pixmap().toImage()), qRgb(0, 255, 0));
  // Membership ignores case, as loading does.
  EXPECT_TRUE(source_.ArchiveHasMember("data/test", "Green.BMP"));
  EXPECT_FALSE(source_.ArchiveHasMember("data/test", "nic.gif"));
}

TEST_F(PictureSourceTest, KeysNameMembersOrFiles) {
  EXPECT_EQ(Colour(source_.LoadKey("data/test*red.gif").first()), qRgb(255, 0, 0));
  // A key naming a missing member gives an empty list, and so does an empty key; neither throws.
  EXPECT_TRUE(source_.LoadKey("data/test*nic.gif").empty());
  EXPECT_TRUE(source_.LoadKey("").empty());
  {
    // Writes a plain file beside the archive, so a key without '*' that uses a backslash path can
    // be read from the root.
    std::ofstream out(archive_.root() / "data" / "true.bmp", std::ios::binary);
    out << EncodeBmp(Solid(3, 3, Qt::green));
  }
  EXPECT_EQ(Colour(source_.LoadKey("data\\true.bmp").first()), qRgb(0, 255, 0));
  // A missing plain file throws, while a missing member only gives an empty result.
  EXPECT_THROW(source_.LoadKey("data\\nic.bmp"), FileError);
  // The animated control reads every member as a GIF, whatever its ending.
  EXPECT_TRUE(source_.LoadKey("data/test*green.bmp", /*gif_only=*/true).empty());
}

}  // namespace
}  // namespace dux
