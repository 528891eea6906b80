// Writing pictures as archive members: GIF through giflib (with transparency and animation
// frames), JPEG and BMP through Qt. Used by the picture generator and the tests.
#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace dux {

// Pixels with alpha below half are transparent; the others are reduced to at most 255 colours
// (exactly when the picture has no more). Every frame is a whole picture of the first frame's
// size; delays are in milliseconds (kept to the GIF's hundredths). More than one frame loops.
std::string EncodeGif(const std::vector<QImage>& frames, const std::vector<int>& delays_ms = {});
inline std::string EncodeGif(const QImage& image) {
  return EncodeGif(std::vector<QImage>{image});
}

std::string EncodeJpeg(const QImage& image, int quality = 90);
std::string EncodeBmp(const QImage& image);

}  // namespace dux
