// Turning archive members into pictures: JPEG through libjpeg, GIF through giflib with every
// frame, BMP through Qt. Bad data gives an empty result, never a crash or an exit.
#pragma once

#include <QImage>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dux {

// A decoded picture: one frame for JPEG and BMP, every frame of a GIF, each composed over the
// ones before it as the GIF's disposal rules say, with its transparency kept as alpha.
struct Picture {
  std::vector<QImage> frames;
  std::vector<int> delays_ms;  // per frame; 0 when the GIF gives none

  bool empty() const { return frames.empty(); }
  const QImage& first() const { return frames.front(); }
};

// Pictures larger than this in either direction are treated as damaged.
inline constexpr int kMaxPictureSide = 8192;
// A GIF whose frames together would hold more pixels than one picture of the largest size is
// treated as damaged: a few bytes per frame must not claim gigabytes.
inline constexpr int64_t kMaxGifPixels = int64_t{kMaxPictureSide} * kMaxPictureSide;

QImage DecodeJpeg(std::string_view bytes);
Picture DecodeGif(std::string_view bytes);
QImage DecodeBmp(std::string_view bytes);

// By the member's name: "jpg", "gif" or "bmp" in any case; any other ending is empty.
Picture DecodePicture(std::string_view name, std::string_view bytes);

}  // namespace dux
