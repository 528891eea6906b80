#include "ui/kit/picture_decode.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "kit_fixtures.h"
#include "ui/kit/picture_encode.h"

namespace dux {
namespace {

using testing::GifOfColours;
using testing::Solid;

QImage Gradient(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 128));
  return img;
}

TEST(PictureDecode, JpegDecodesThroughLibjpeg) {
  const QImage source = Gradient(64, 48);
  const QImage decoded = DecodeJpeg(EncodeJpeg(source, 95));
  ASSERT_FALSE(decoded.isNull());
  EXPECT_EQ(decoded.size(), source.size());
  const QRgb a = decoded.pixel(40, 30), b = source.pixel(40, 30);
  EXPECT_NEAR(qRed(a), qRed(b), 12);
  EXPECT_NEAR(qGreen(a), qGreen(b), 12);
}

TEST(PictureDecode, DamagedJpegsGiveAnEmptyPicture) {
  const std::string good = EncodeJpeg(Gradient(64, 48));
  // An end-of-image marker before the scan data ends.
  std::string early_end = good;
  early_end[good.size() - 10] = '\xff';
  early_end[good.size() - 9] = '\xd9';
  // A frame header that gives the picture no width.
  std::string no_width = good;
  const size_t sof = no_width.find("\xff\xc0");
  ASSERT_NE(sof, std::string::npos);
  no_width[sof + 7] = 0;
  no_width[sof + 8] = 0;
  const std::string cases[] = {
      "",
      "not a jpeg at all",
      good.substr(0, 2),
      good.substr(0, good.size() / 2),  // truncated: libjpeg only warns
      good.substr(0, 200),
      early_end,
      no_width,
  };
  for (const std::string& c : cases) {
    SCOPED_TRACE(c.size());
    EXPECT_TRUE(DecodeJpeg(c).isNull());
  }
  // Scan data scrambled in the middle may decode to a wrong picture; it must simply not fail.
  std::string scrambled = good;
  for (size_t i = good.size() / 3; i < good.size() / 2; ++i)
    scrambled[i] = static_cast<char>(i * 37);
  const QImage wrong = DecodeJpeg(scrambled);
  if (!wrong.isNull()) {
    EXPECT_EQ(wrong.size(), QSize(64, 48));
  }
}

TEST(PictureDecode, GifKeepsEveryFrameDelayAndTransparency) {
  QImage first = Solid(8, 8, Qt::red);
  QImage second = Solid(8, 8, Qt::transparent);
  {
    QPainter p(&second);
    p.fillRect(0, 0, 4, 8, Qt::blue);
  }
  const Picture gif = DecodeGif(EncodeGif({first, second, Solid(8, 8, Qt::green)}, {70, 120, 0}));
  ASSERT_EQ(gif.frames.size(), 3u);
  EXPECT_EQ(gif.delays_ms, (std::vector<int>{70, 120, 0}));
  EXPECT_EQ(gif.frames[0].pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(gif.frames[1].pixel(1, 1), qRgb(0, 0, 255));
  // The frame before was disposed to the background: its transparent half stays see-through.
  EXPECT_EQ(qAlpha(gif.frames[1].pixel(6, 1)), 0);
  EXPECT_EQ(gif.frames[2].pixel(6, 1), qRgb(0, 255, 0));
}

TEST(PictureDecode, InterlacedGifPutsEachRowInItsPlace) {
  // Rows in a GIF's interlaced order (every 8th from 0, every 8th from 4, every 4th from 2,
  // every 2nd from 1), encoded plainly and then marked interlaced, decode to the rows in order.
  constexpr int kHeight = 10;
  const int order[kHeight] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
  const auto row_colour = [](int row) { return qRgb(20 * row, 255 - 20 * row, 7 * row); };
  QImage stored(5, kHeight, QImage::Format_RGB32);
  for (int k = 0; k < kHeight; ++k) {
    for (int x = 0; x < 5; ++x) stored.setPixel(x, k, row_colour(order[k]));
  }
  std::string bytes = EncodeGif(stored);
  const size_t desc = bytes.find(std::string("\x2c\0\0\0\0", 5));
  ASSERT_NE(desc, std::string::npos);
  bytes[desc + 9] = static_cast<char>(bytes[desc + 9] | 0x40);
  const Picture gif = DecodeGif(bytes);
  ASSERT_EQ(gif.frames.size(), 1u);
  for (int row = 0; row < kHeight; ++row) {
    EXPECT_EQ(gif.first().pixel(2, row), row_colour(row)) << row;
  }
}

TEST(PictureDecode, GifFramesBeyondThePixelBudgetMakeItDamaged) {
  // A big screen with many one-pixel frames: a few bytes each, a whole screen each when decoded.
  const auto gif_of = [](int side, int frames) {
    std::string g = "GIF89a";
    const auto word = [&g](int v) {
      g += static_cast<char>(v & 0xff);
      g += static_cast<char>(v >> 8);
    };
    word(side);
    word(side);
    g += std::string("\x80\0\0\0\0\0\xff\xff\xff", 9);  // two colours: black, white
    for (int k = 0; k < frames; ++k) {
      g += '\x2c';
      for (int v : {0, 0, 1, 1}) word(v);
      g += std::string("\0\x02\x02\x44\x01\0", 6);  // one pixel of colour 0
    }
    return g + '\x3b';
  };
  const int side = 4096;
  const int fit = static_cast<int>(kMaxGifPixels / (int64_t{side} * side));
  const Picture within = DecodeGif(gif_of(side, fit));
  ASSERT_EQ(within.frames.size(), static_cast<size_t>(fit));
  EXPECT_EQ(within.first().pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_TRUE(DecodeGif(gif_of(side, fit + 1)).empty());
  EXPECT_EQ(DecodeGif(gif_of(16, 200)).frames.size(), 200u);
}

TEST(PictureDecode, GifWithManyColoursKeepsItsLook) {
  const QImage source = Gradient(100, 60);
  const Picture gif = DecodeGif(EncodeGif(source));
  ASSERT_EQ(gif.frames.size(), 1u);
  for (QPoint pt : {QPoint(5, 5), QPoint(50, 30), QPoint(95, 55)}) {
    const QRgb a = gif.first().pixel(pt), b = source.pixel(pt);
    EXPECT_NEAR(qRed(a), qRed(b), 16);
    EXPECT_NEAR(qGreen(a), qGreen(b), 16);
  }
}

TEST(PictureDecode, DamagedGifsGiveAnEmptyPicture) {
  const std::string good = GifOfColours({Qt::red, Qt::blue}, 20, 20);
  // A frame that claims to reach far outside the screen is clipped, not written past the canvas.
  std::string oversized = good;
  // The first image descriptor: its separator and a frame placed at 0, 0, as the writer places it.
  const size_t desc = oversized.find(std::string("\x2c\0\0\0\0", 5));
  ASSERT_NE(desc, std::string::npos);
  oversized[desc + 1] = '\x10';  // left 16, inside but the width runs past the edge
  // A screen claiming 65535 × 65535 pixels.
  std::string huge_screen = good;
  huge_screen[6] = huge_screen[7] = huge_screen[8] = huge_screen[9] = '\xff';
  // A frame claiming 65535 × 65535 pixels on a small screen, with no data behind it.
  std::string huge_frame = good.substr(0, desc + 10);
  huge_frame[desc + 5] = huge_frame[desc + 6] = huge_frame[desc + 7] = huge_frame[desc + 8] =
      '\xff';
  const std::string cases[] = {"",
                               "GIF89a",
                               "GIF89a\x10\x00\x10\x00",
                               good.substr(0, good.size() / 2),
                               good.substr(0, 13),
                               "garbage that is no picture",
                               huge_screen,
                               huge_frame};
  for (const std::string& c : cases) {
    SCOPED_TRACE(c.size());
    EXPECT_TRUE(DecodeGif(c).empty());
  }
  const Picture clipped = DecodeGif(oversized);
  if (!clipped.empty()) {
    EXPECT_EQ(clipped.first().size(), QSize(20, 20));
  }
}

TEST(PictureDecode, TypeByNameAndBmp) {
  const QImage img = Gradient(10, 10);
  EXPECT_EQ(DecodePicture("true.BMP", EncodeBmp(img)).first().pixel(3, 3), img.pixel(3, 3));
  EXPECT_TRUE(DecodePicture("x.bmp", "BM broken").empty());
  EXPECT_EQ(DecodePicture("a.Gif", GifOfColours({Qt::red, Qt::green})).frames.size(), 2u);
  EXPECT_EQ(DecodePicture("a.jpg", EncodeJpeg(img)).frames.size(), 1u);
  // A picture file under another ending is no picture.
  EXPECT_TRUE(DecodePicture("a.png", EncodeBmp(img)).empty());
  EXPECT_TRUE(DecodePicture("a.jpg", EncodeBmp(img)).empty());
}

// A bitmap header claiming a side beyond any picture of the game is refused before its pixels
// are read, even when the short data behind it would decode.
TEST(PictureDecode, BmpLargerThanAnyPictureIsDamaged) {
  const std::string small = EncodeBmp(Gradient(10, 10));
  const auto with_side = [&](int offset, int32_t side) {
    std::string bmp = small;
    for (int b = 0; b < 4; ++b)
      bmp[static_cast<size_t>(offset + b)] = static_cast<char>(side >> (8 * b));
    return bmp;
  };
  EXPECT_FALSE(DecodePicture("x.bmp", with_side(18, kMaxPictureSide)).empty());
  EXPECT_TRUE(DecodePicture("x.bmp", with_side(18, kMaxPictureSide + 1)).empty());
  EXPECT_TRUE(DecodePicture("x.bmp", with_side(18, 64831)).empty());
  EXPECT_TRUE(DecodePicture("x.bmp", with_side(22, kMaxPictureSide + 1)).empty());
}

}  // namespace
}  // namespace dux
