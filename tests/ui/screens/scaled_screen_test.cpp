// On a scaled screen the game's buttons draw their captions at the screen's resolution, not as
// an enlargement of their 800×600 pictures. Runs in its own process with QT_SCALE_FACTOR=2 (the
// ctest entry ui_screens_scaled); in the unscaled run it has nothing to compare and is skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <algorithm>

#include "career_fixture.h"
#include "model/picture_archive.h"
#include "pitch_shape.h"
#include "ui/screens/match_pitch.h"
#include "ui/screens/screen_base.h"

namespace dux {
namespace {

using testing::kGameData;
using testing::kShots;

// Lightness of a pixel, 0..255.
int Light(const QImage& image, int x, int y) {
  return qGray(image.pixel(x, y));
}

// The fine detail of a picture drawn at twice the size: how many aligned 2×2 blocks hold a
// strong edge (a lightness step of more than half the picture's range). An enlargement of a 1×
// picture repeats or blends neighbouring pixels, so its steps spread over two pixels and more;
// text drawn at 2× keeps its glyph edges sharp inside the blocks.
int SharpBlocks(const QImage& image) {
  int lightest = 0;
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      lightest = std::max(lightest, Light(image, x, y));
      darkest = std::min(darkest, Light(image, x, y));
    }
  }
  const int step = (lightest - darkest) / 2;
  int sharp = 0;
  for (int y = 0; y + 1 < image.height(); y += 2) {
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const int values[] = {Light(image, x, y), Light(image, x + 1, y), Light(image, x, y + 1),
                            Light(image, x + 1, y + 1)};
      sharp += *std::max_element(std::begin(values), std::end(values)) -
                   *std::min_element(std::begin(values), std::end(values)) >
               step;
    }
  }
  return sharp;
}

TEST(ScaledScreen, ButtonCaptionsAreDrawnAtTheScreensResolution) {
  QWidget window;
  window.resize(300, 120);
  PictureSource source{kGameData};
  PictureButton button(source, archives::kButtons, "b_pokracovat.gif", QStringLiteral("Pokračovat"),
                       &window);
  ASSERT_TRUE(button.has_picture());
  window.show();
  if (qEnvironmentVariable("QT_SCALE_FACTOR") != QStringLiteral("2"))
    GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2 (ctest ui_screens_scaled)";
  ASSERT_EQ(button.devicePixelRatioF(), 2.0);

  // The scaled grab, and the unscaled picture enlarged as a scaled screen would show it.
  const QImage scaled = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(scaled.width(), 2 * button.width());
  const QImage picture = TryPicture(source, archives::kButtons, "b_pokracovat.gif")
                             .convertToFormat(QImage::Format_RGB32);
  const QImage enlarged =
      picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QDir().mkpath(kShots);
  scaled.save(kShots + "/scaled_button_2x.png");
  enlarged.save(kShots + "/scaled_button_enlarged.png");

  const int sharp = SharpBlocks(scaled);
  const int blurred = SharpBlocks(enlarged);
  RecordProperty("sharp_blocks_scaled", std::to_string(sharp));
  RecordProperty("sharp_blocks_enlarged", std::to_string(blurred));
  EXPECT_GT(sharp, 1.5 * blurred) << "scaled " << sharp << ", enlarged " << blurred;
}

// The live view's pitch, its lines, markers and numbers, is drawn at the screen's resolution too.
TEST(ScaledScreen, ThePitchIsDrawnAtTheScreensResolution) {
  MatchPitch pitch;
  pitch.resize(328, 190);
  pitch.SetPace(0.0);
  pitch.Tell(testing::FourFourTwo());
  pitch.show();
  if (qEnvironmentVariable("QT_SCALE_FACTOR") != QStringLiteral("2"))
    GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2 (ctest ui_screens_scaled)";
  ASSERT_EQ(pitch.devicePixelRatioF(), 2.0);

  const QImage scaled = pitch.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(scaled.width(), 2 * pitch.width());
  // The same pitch painted at 1×, enlarged as a scaled screen would show a picture drawn so.
  QImage once(pitch.size(), QImage::Format_RGB32);
  once.setDevicePixelRatio(1.0);
  pitch.render(&once);
  const QImage enlarged =
      once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QDir().mkpath(kShots);
  scaled.save(kShots + "/scaled_pitch_2x.png");
  enlarged.save(kShots + "/scaled_pitch_enlarged.png");
  const int sharp = SharpBlocks(scaled);
  const int blurred = SharpBlocks(enlarged);
  EXPECT_GT(sharp, 1.5 * blurred) << "scaled " << sharp << ", enlarged " << blurred;
}

}  // namespace
}  // namespace dux
