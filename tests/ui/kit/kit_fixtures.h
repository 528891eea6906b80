// Small pictures and archives built in the test, for the kit's tests.
#pragma once

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "model/picture_archive.h"
#include "support/test_dir.h"
#include "ui/kit/picture_encode.h"

namespace dux::testing {

inline QImage Solid(int w, int h, QColor c) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(c);
  return img;
}

// A GIF whose frame k is filled with colours[k].
inline std::string GifOfColours(const std::vector<QColor>& colours, int w = 6, int h = 4,
                                int delay_ms = 50) {
  std::vector<QImage> frames;
  std::vector<int> delays;
  for (const QColor& c : colours) {
    frames.push_back(Solid(w, h, c));
    delays.push_back(delay_ms);
  }
  return EncodeGif(frames, delays);
}

// A game folder with one archive "data/test" holding the given members.
class KitArchive {
 public:
  explicit KitArchive(std::vector<ArchiveMember> members, std::string name = "data/test") {
    std::filesystem::create_directories((dir_.path() / name).parent_path());
    ArchiveWriter w;
    for (auto& m : members) w.Add(m.name, m.bytes);
    w.Write(dir_.path() / name);
  }
  void Add(std::string name, std::vector<ArchiveMember> members) {
    std::filesystem::create_directories((dir_.path() / name).parent_path());
    ArchiveWriter w;
    for (auto& m : members) w.Add(m.name, m.bytes);
    w.Write(dir_.path() / name);
  }
  const std::filesystem::path& root() const { return dir_.path(); }

 private:
  TestDir dir_;
};

}  // namespace dux::testing
