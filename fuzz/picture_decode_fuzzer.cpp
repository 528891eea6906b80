// Fuzzes the picture decoders behind the archives. The first input byte picks GIF, JPEG or BMP;
// the rest is the member's bytes. A picture decodes to frames of one size within the limits,
// with a delay for each, or to nothing. A small GIF encodes again and decodes to the same
// frames when no frame has more colours than a GIF palette keeps exactly.
#include <QColor>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "model/picture_archive.h"
#include "ui/kit/picture_decode.h"
#include "ui/kit/picture_encode.h"

namespace {

using dux::fuzz::Check;

constexpr const char* kNames[] = {"x.gif", "X.JPG", "x.bmp"};

// Pixels as the decoder gives them: opaque colours, and transparent ones all alike.
bool SamePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      const bool clear_p = qAlpha(p[col]) < 128;
      const bool clear_q = qAlpha(q[col]) < 128;
      if (clear_p != clear_q || (!clear_p && (p[col] | 0xff000000u) != (q[col] | 0xff000000u)))
        return false;
    }
  }
  return true;
}

bool FitsPalette(const QImage& frame) {
  std::set<QRgb> colours;
  for (int row = 0; row < frame.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(frame.constScanLine(row));
    for (int col = 0; col < frame.width(); ++col) {
      if (qAlpha(p[col]) >= 128) colours.insert(p[col] | 0xff000000u);
      if (colours.size() > 255) return false;
    }
  }
  return true;
}

void Run(std::string_view input) {
  dux::fuzz::InputCursor cursor(input);
  const char* name = kNames[cursor.Byte() % 3];
  const std::string_view bytes = cursor.Rest();
  const dux::Picture picture = dux::DecodePicture(name, bytes);
  if (picture.empty()) return;

  Check(picture.frames.size() == picture.delays_ms.size());
  const QSize size = picture.first().size();
  Check(size.width() >= 1 && size.height() >= 1 && size.width() <= dux::kMaxPictureSide &&
        size.height() <= dux::kMaxPictureSide);
  for (size_t k = 0; k < picture.frames.size(); ++k) {
    Check(picture.frames[k].size() == size && picture.delays_ms[k] >= 0);
  }
  if (dux::PictureTypeOf(name) != dux::PictureType::kGif) {
    Check(picture.frames.size() == 1 && picture.delays_ms[0] == 0);
    return;
  }

  // Encoding is the slow part: only small pictures go round.
  if (static_cast<int64_t>(size.width()) * size.height() * picture.frames.size() > 64 * 64 * 8)
    return;
  for (const QImage& frame : picture.frames) {
    if (!FitsPalette(frame)) return;
  }
  const dux::Picture back = dux::DecodeGif(dux::EncodeGif(picture.frames, picture.delays_ms));
  Check(back.frames.size() == picture.frames.size() && back.delays_ms == picture.delays_ms);
  for (size_t k = 0; k < back.frames.size(); ++k) {
    Check(SamePixels(back.frames[k], picture.frames[k]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
