// Colour reduction and GIF writing.
#include "ui/kit/picture_encode.h"

#include <gif_lib.h>

#include <QBuffer>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace dux {

namespace {

// Quantise writes index 255 for every pixel whose alpha is below 128.
constexpr int kMaxColours = 255;  // index 255 is kept for transparency

struct ColourCount {
  QRgb rgb;
  int count;
};

// Channel 0 is red, 1 is green, and any other number blue.
int Channel(QRgb c, int ch) {
  return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// Median cut over the picture's distinct colours, weighted by how often each occurs.
std::vector<QRgb> MedianCut(std::vector<ColourCount> colours) {
  struct Box {
    size_t begin, end;
  };
  // Each box is a half-open range [begin, end) of colours; a split reorders colours only within
  // its box, so boxes never overlap.
  std::vector<Box> boxes{{0, colours.size()}};
  auto range = [&](const Box& b, int ch) {
    int lo = 255, hi = 0;
    for (size_t i = b.begin; i < b.end; ++i) {
      lo = std::min(lo, Channel(colours[i].rgb, ch));
      hi = std::max(hi, Channel(colours[i].rgb, ch));
    }
    return hi - lo;
  };
  // Stops at 255 boxes, one palette entry each, or earlier when no box has two colours left to
  // split.
  while (static_cast<int>(boxes.size()) < kMaxColours) {
    // Split the box with the widest channel span, weighted by its pixels.
    int best = -1, best_ch = 0;
    int64_t best_score = 0;
    for (size_t k = 0; k < boxes.size(); ++k) {
      // A box holding a single colour cannot be split.
      if (boxes[k].end - boxes[k].begin < 2) continue;
      int64_t pixels = 0;
      for (size_t i = boxes[k].begin; i < boxes[k].end; ++i) pixels += colours[i].count;
      for (int ch = 0; ch < 3; ++ch) {
        // For example, a box of 1000 pixels whose red spans 40 scores 40000 on red; the highest
        // score over all boxes and channels wins.
        const int64_t score = static_cast<int64_t>(range(boxes[k], ch)) * pixels;
        if (score > best_score) {
          best_score = score;
          best = static_cast<int>(k);
          best_ch = ch;
        }
      }
    }
    if (best < 0) break;
    Box b = boxes[best];
    std::sort(colours.begin() + b.begin, colours.begin() + b.end,
              [&](const ColourCount& x, const ColourCount& y) {
                const int cx = Channel(x.rgb, best_ch), cy = Channel(y.rgb, best_ch);
                // Ties on the channel fall back to the whole colour value, so the order, and with
                // it the palette, does not depend on the input order.
                return cx != cy ? cx < cy : x.rgb < y.rgb;
              });
    int64_t total = 0;
    for (size_t i = b.begin; i < b.end; ++i) total += colours[i].count;
    int64_t acc = 0;
    size_t cut = b.begin + 1;
    // The cut is the first point where the running count reaches half the box's pixels, and never
    // the box's end, so both halves keep a colour: counts 1, 1, 6 cut after the second colour,
    // counts 6, 1, 1 after the first.
    for (size_t i = b.begin; i < b.end - 1; ++i) {
      acc += colours[i].count;
      cut = i + 1;
      if (2 * acc >= total) break;
    }
    boxes[best] = {b.begin, cut};
    boxes.push_back({cut, b.end});
  }
  std::vector<QRgb> palette;
  for (const Box& b : boxes) {
    int64_t r = 0, g = 0, bl = 0, n = 0;
    for (size_t i = b.begin; i < b.end; ++i) {
      r += int64_t{qRed(colours[i].rgb)} * colours[i].count;
      g += int64_t{qGreen(colours[i].rgb)} * colours[i].count;
      bl += int64_t{qBlue(colours[i].rgb)} * colours[i].count;
      n += colours[i].count;
    }
    // Each entry is the box's count-weighted mean, rounded to nearest: red values 10 and 11 with
    // counts 1 and 3 give (10 + 33 + 2) / 4 = 11.
    if (n > 0)
      palette.push_back(qRgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                             static_cast<int>((bl + n / 2) / n)));
  }
  return palette;
}

struct Indexed {
  std::vector<QRgb> palette;
  std::vector<GifByteType> pixels;
  bool has_transparency = false;
};

Indexed Quantise(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  std::unordered_map<QRgb, int> counts;
  bool transparent = false;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Pixels with alpha below 128 count as transparent and add no colour.
      if (qAlpha(line[x]) < 128) {
        transparent = true;
        continue;
      }
      // Alpha is forced to 255, so the same RGB at different alphas from 128 up counts as one
      // colour.
      ++counts[line[x] | 0xff000000u];
    }
  }
  std::vector<ColourCount> colours;
  colours.reserve(counts.size());
  for (const auto& [rgb, n] : counts) colours.push_back({rgb, n});
  // Sorted because an unordered_map's order is unspecified; this keeps the palette's order stable
  // from run to run.
  std::sort(colours.begin(), colours.end(),
            [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });

  Indexed out;
  out.has_transparency = transparent;
  std::unordered_map<QRgb, GifByteType> lookup;
  // Up to 255 distinct colours are kept exactly, each with its own index; more go through
  // MedianCut, and the lookup then fills only as pixels are met.
  if (static_cast<int>(colours.size()) <= kMaxColours) {
    for (const ColourCount& c : colours) {
      lookup[c.rgb] = static_cast<GifByteType>(out.palette.size());
      out.palette.push_back(c.rgb);
    }
  } else {
    out.palette = MedianCut(colours);
  }
  // A picture with no opaque pixels, or with none at all, still gets one black entry.
  if (out.palette.empty()) out.palette.push_back(qRgb(0, 0, 0));
  auto nearest = [&](QRgb c) {
    auto it = lookup.find(c);
    if (it != lookup.end()) return it->second;
    int best = 0;
    int best_d = INT32_MAX;
    for (size_t i = 0; i < out.palette.size(); ++i) {
      const int dr = qRed(c) - qRed(out.palette[i]);
      const int dg = qGreen(c) - qGreen(out.palette[i]);
      const int db = qBlue(c) - qBlue(out.palette[i]);
      // A weighted squared distance that counts green most; the largest value, 9 * 255 * 255 =
      // 585225, fits an int.
      const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
      if (d < best_d) {
        best_d = d;
        best = static_cast<int>(i);
      }
    }
    // Cached so each distinct colour is searched only once.
    lookup[c] = static_cast<GifByteType>(best);
    return static_cast<GifByteType>(best);
  };
  out.pixels.resize(static_cast<size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      out.pixels[static_cast<size_t>(y) * image.width() + x] =
          qAlpha(line[x]) < 128 ? GifByteType{kMaxColours} : nearest(line[x] | 0xff000000u);
    }
  }
  return out;
}

int GifWrite(GifFileType* gif, const GifByteType* data, int len) {
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(data), static_cast<size_t>(len));
  // Returning len tells giflib that all the bytes were taken.
  return len;
}

struct MapDeleter {
  void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};

std::unique_ptr<ColorMapObject, MapDeleter> MakeMap(const std::vector<QRgb>& palette) {
  // Always 256 entries, so the transparent index 255 exists.
  std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(256, nullptr));
  if (!map) throw std::runtime_error("out of memory for a GIF palette");
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < static_cast<int>(palette.size()) ? palette[i] : qRgb(0, 0, 0);
    map->Colors[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                      static_cast<GifByteType>(qBlue(c))};
  }
  return map;
}

void Check(int status, const char* what) {
  if (status != GIF_OK) throw std::runtime_error(std::string("GIF writing failed: ") + what);
}

}  // namespace

std::string EncodeGif(const std::vector<QImage>& frames, const std::vector<int>& delays_ms) {
  // Throws invalid_argument for no frames or a null first frame; the first frame sets the size of
  // every frame.
  if (frames.empty() || frames.front().isNull()) throw std::invalid_argument("a GIF needs a frame");
  const int width = frames.front().width();
  const int height = frames.front().height();
  std::vector<Indexed> indexed;
  for (const QImage& f : frames)
    indexed.push_back(
        Quantise(f.size() == frames.front().size() ? f : f.copy(0, 0, width, height)));

  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, GifWrite, &error);
  if (!gif) throw std::runtime_error("GIF writing failed to start");
  // Closes the file if anything below throws; it is cleared before the explicit close so the file
  // is not closed twice.
  struct Closer {
    GifFileType* g;
    ~Closer() {
      int e = 0;
      if (g) EGifCloseFile(g, &e);
    }
  } closer{gif};
  // true selects GIF89, which the control and application extensions need.
  EGifSetGifVersion(gif, true);
  // The first frame's palette becomes the global map; later frames carry their own local maps.
  auto global = MakeMap(indexed.front().palette);
  Check(EGifPutScreenDesc(gif, width, height, 8, 0, global.get()), "screen");
  if (frames.size() > 1) {
    const GifByteType app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // Sub-block 1 with a loop count of 0, which the NETSCAPE2.0 extension reads as repeating
    // without end.
    const GifByteType loop[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "loop");
    Check(EGifPutExtensionBlock(gif, sizeof app, app), "loop");
    Check(EGifPutExtensionBlock(gif, sizeof loop, loop), "loop");
    Check(EGifPutExtensionTrailer(gif), "loop");
  }
  for (size_t k = 0; k < indexed.size(); ++k) {
    const Indexed& f = indexed[k];
    GraphicsControlBlock gcb{};
    // Every animated frame covers the whole screen and is cleared after it is shown, so frames do
    // not build on one another.
    gcb.DisposalMode = frames.size() > 1 ? DISPOSE_BACKGROUND : DISPOSAL_UNSPECIFIED;
    gcb.UserInputFlag = false;
    // GIF delays are in hundredths of a second: 250 ms becomes 25 and 5 ms becomes 0; a frame
    // without a delay gets 0.
    gcb.DelayTime = k < delays_ms.size() ? delays_ms[k] / 10 : 0;
    // Index 255 is the transparent one, matching what Quantise writes for see-through pixels.
    gcb.TransparentColor = f.has_transparency ? kMaxColours : NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    const size_t len = EGifGCBToExtension(&gcb, ext);
    Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(len), ext),
          "control block");
    auto local = MakeMap(f.palette);
    // Frame 0 passes no local map and so uses the global one, which holds the same palette.
    Check(EGifPutImageDesc(gif, 0, 0, width, height, false, k == 0 ? nullptr : local.get()),
          "frame");
    // Rows are written top to bottom, matching the non-interlaced descriptor.
    for (int y = 0; y < height; ++y) {
      Check(EGifPutLine(gif,
                        const_cast<GifByteType*>(f.pixels.data() + static_cast<size_t>(y) * width),
                        width),
            "pixels");
    }
  }
  closer.g = nullptr;
  if (EGifCloseFile(gif, &error) != GIF_OK)
    throw std::runtime_error("GIF writing failed to finish");
  return out;
}

std::string EncodeJpeg(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Converted to RGB32 first, so any alpha is dropped before Qt writes the file; a failed save
  // throws.
  if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", quality))
    throw std::runtime_error("JPEG writing failed");
  return bytes.toStdString();
}

std::string EncodeBmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The same conversion as for JPEG, with no quality setting; a failed save throws.
  if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
    throw std::runtime_error("BMP writing failed");
  return bytes.toStdString();
}

}  // namespace dux
