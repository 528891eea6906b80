// Decoders for the three picture types of the archives.
#include "ui/kit/picture_decode.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "model/picture_archive.h"

namespace dux {

namespace {

// libjpeg's default error handler ends the process; ours jumps back to the decoder instead, and
// it counts warnings because a damaged file decodes with only a warning.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  int warnings;
};

void JpegErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

void JpegEmitMessage(j_common_ptr cinfo, int level) {
  if (level < 0) ++reinterpret_cast<JpegError*>(cinfo->err)->warnings;
}

void JpegOutputMessage(j_common_ptr) {}

// Only plain data lives in this function's frame, so leaving it by longjmp skips no destructor;
// the picture is owned by the caller.
bool DecodeJpegInto(const unsigned char* data, unsigned long size, QImage* out) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  std::memset(&cinfo, 0, sizeof cinfo);
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.emit_message = JpegEmitMessage;
  err.mgr.output_message = JpegOutputMessage;
  err.warnings = 0;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, size);
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_width == 0 || cinfo.output_height == 0 ||
      cinfo.output_width > static_cast<unsigned>(kMaxPictureSide) ||
      cinfo.output_height > static_cast<unsigned>(kMaxPictureSide) ||
      cinfo.output_components != 3) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  *out = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                QImage::Format_RGB888);
  if (out->isNull()) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out->scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return err.warnings == 0;
}

struct GifSource {
  const unsigned char* data;
  size_t size;
  size_t pos;
};

int GifRead(GifFileType* gif, GifByteType* buf, int len) {
  auto* src = static_cast<GifSource*>(gif->UserData);
  const size_t n = std::min(static_cast<size_t>(len > 0 ? len : 0), src->size - src->pos);
  std::memcpy(buf, src->data + src->pos, n);
  src->pos += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

}  // namespace

QImage DecodeJpeg(std::string_view bytes) {
  QImage image;
  if (bytes.empty()) return image;
  if (!DecodeJpegInto(reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<unsigned long>(bytes.size()), &image))
    return QImage();
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage DecodeBmp(std::string_view bytes) {
  if (bytes.empty()) return QImage();
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "BMP");
  // The header's size is read before any pixel, so a bitmap claiming more than any picture of
  // the game is refused like a damaged one, whatever Qt itself would allocate for it.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() < 1 || size.height() < 1 || size.width() > kMaxPictureSide ||
      size.height() > kMaxPictureSide)
    return QImage();
  QImage image;
  if (!reader.read(&image) || image.size() != size) return QImage();
  return image;
}

Picture DecodeGif(std::string_view bytes) {
  if (bytes.empty()) return {};
  GifSource src{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&src, GifRead, &error));
  if (!gif) return {};
  // The screen size is known before any frame is read: a damaged one stops here.
  const int width = gif->SWidth;
  const int height = gif->SHeight;
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return {};
  const int64_t screen_pixels = int64_t{width} * height;

  // Frames are decoded one at a time, each checked before its pixels are read, so a file of a
  // few bytes cannot claim gigabytes: a frame larger than any picture, or more frames than the
  // budget holds, make the whole GIF damaged.
  Picture picture;
  QImage canvas(width, height, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  const GraphicsControlBlock no_control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
  GraphicsControlBlock gcb = no_control;
  bool has_control = false;
  std::vector<GifByteType> raster;
  while (true) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) != GIF_OK) return {};
    if (type == TERMINATE_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK) return {};
      // The first control block before a frame governs it; a malformed one governs nothing.
      if (code == GRAPHICS_EXT_FUNC_CODE && block && !has_control &&
          DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
        has_control = true;
      while (block) {
        if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK) return {};
      }
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) continue;

    if (DGifGetImageDesc(gif.get()) != GIF_OK) return {};
    const GifImageDesc d = gif->Image;
    if (d.Width <= 0 || d.Height <= 0 || d.Width > kMaxPictureSide || d.Height > kMaxPictureSide ||
        static_cast<int64_t>(picture.frames.size() + 1) * screen_pixels > kMaxGifPixels)
      return {};
    raster.assign(static_cast<size_t>(d.Width) * d.Height, 0);
    const auto read_line = [&](int y) {
      return DGifGetLine(gif.get(), raster.data() + static_cast<size_t>(y) * d.Width, d.Width) ==
             GIF_OK;
    };
    if (d.Interlace) {
      // Rows 0, 8, 16, ..., then 4, 12, ..., then 2, 6, ..., then 1, 3, ...
      constexpr int kStart[] = {0, 4, 2, 1};
      constexpr int kStep[] = {8, 8, 4, 2};
      for (int pass = 0; pass < 4; ++pass) {
        for (int y = kStart[pass]; y < d.Height; y += kStep[pass]) {
          if (!read_line(y)) return {};
        }
      }
    } else {
      for (int y = 0; y < d.Height; ++y) {
        if (!read_line(y)) return {};
      }
    }

    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    const QImage before = canvas;
    if (map) {
      // A frame reaching outside the screen is clipped to it.
      for (int y = 0; y < d.Height; ++y) {
        const int cy = d.Top + y;
        if (cy < 0 || cy >= height) continue;
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(cy));
        const GifByteType* src_line = raster.data() + static_cast<size_t>(y) * d.Width;
        for (int x = 0; x < d.Width; ++x) {
          const int cx = d.Left + x;
          if (cx < 0 || cx >= width) continue;
          const int index = src_line[x];
          if (index == gcb.TransparentColor || index >= map->ColorCount) continue;
          const GifColorType c = map->Colors[index];
          line[cx] = qRgb(c.Red, c.Green, c.Blue);
        }
      }
    }
    picture.frames.push_back(canvas);
    picture.delays_ms.push_back(gcb.DelayTime * 10);

    if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
      const QRect area = QRect(d.Left, d.Top, d.Width, d.Height).intersected(canvas.rect());
      for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, qRgba(0, 0, 0, 0));
      }
    } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
      canvas = before;
    }
    gcb = no_control;
    has_control = false;
  }
  return picture;
}

Picture DecodePicture(std::string_view name, std::string_view bytes) {
  Picture picture;
  QImage single;
  switch (PictureTypeOf(name)) {
    case PictureType::kGif:
      return DecodeGif(bytes);
    case PictureType::kJpeg:
      single = DecodeJpeg(bytes);
      break;
    case PictureType::kBmp:
      single = DecodeBmp(bytes);
      break;
    case PictureType::kNone:
      break;
  }
  if (!single.isNull()) {
    picture.frames.push_back(std::move(single));
    picture.delays_ms.push_back(0);
  }
  return picture;
}

}  // namespace dux
