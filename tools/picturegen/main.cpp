// picturegen: draws every picture the game names into the game's archives and fails when a
// name cannot be found there afterwards.
#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "manifest.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "model/value_encoding.h"
#include "painter.h"
#include "ui/kit/picture_encode.h"
#include "world_pictures.h"

namespace fs = std::filesystem;

namespace dux::picturegen {
namespace {

// The encoder is chosen from the member's extension by PictureTypeOf. JPEG and BMP take only the
// first frame, so a drawing's animation survives only in a .gif member, and those two need at
// least one frame.
std::string Encode(const std::string& member, const Drawing& d) {
  switch (PictureTypeOf(member)) {
    case PictureType::kGif:
      return EncodeGif(d.frames, d.delays_ms);
    case PictureType::kJpeg:
      return EncodeJpeg(d.frames.front());
    case PictureType::kBmp:
      return EncodeBmp(d.frames.front());
    case PictureType::kNone:
      break;
  }
  // Reached for kNone and for any PictureType value the switch does not list.
  throw std::runtime_error(member + ": a picture is a .gif, .jpg or .bmp");
}

// Runs in a fixed order: every manifest entry is drawn, world, menu and scenario pictures are
// added, every archive is written, and only then is each expected name looked up in what was
// written. Returns 1 when any name is missing, 0 otherwise.
int Run(const fs::path& manifest_path, const fs::path& world, const fs::path& out) {
  const std::vector<ManifestSection> manifest = ReadManifest(manifest_path);
  ArchiveSet archives;
  // An empty archive name marks a picture written as a plain file.
  std::vector<std::pair<std::string, std::string>> expected;  // archive, member
  int drawn = 0;
  for (const ManifestSection& section : manifest) {
    for (const PictureEntry& e : section.entries) {
      const std::vector<std::string> members = MembersOf(e);
      std::vector<Drawing> drawings;
      // A drawing failure is thrown again with the manifest path and the entry's line, so the bad
      // entry can be found.
      try {
        drawings = DrawKind(e.kind, e.width, e.height, QString::fromStdString(e.text));
      } catch (const std::exception& ex) {
        throw std::runtime_error(manifest_path.string() + ":" + std::to_string(e.line) + ": " +
                                 ex.what());
      }
      // Members and drawings are paired by index, so the kind must draw exactly as many pictures
      // as MembersOf names: two for the button kinds, one otherwise.
      if (drawings.size() != members.size())
        throw std::runtime_error(manifest_path.string() + ":" + std::to_string(e.line) + ": kind " +
                                 e.kind + " draws a different number of pictures");
      for (size_t i = 0; i < members.size(); ++i) {
        const std::string bytes = Encode(members[i], drawings[i]);
        // Plain-file sections are written at once; archive sections are only collected in the
        // ArchiveSet until every source has added to them.
        if (section.files) {
          fs::create_directories(out / section.name);
          WriteFileAtomic(out / section.name / members[i], bytes);
        } else {
          archives[section.name].Add(members[i], bytes);
        }
        expected.emplace_back(section.files ? std::string() : section.name, members[i]);
        ++drawn;
      }
    }
  }

  if (HasWorld(world)) {
    const WorldPictureCount n = AddWorldPictures(world, archives);
    std::cout << "picturegen: " << n.countries << " flags, " << n.clubs
              << " crests and stadiums of " << n.leagues << " leagues\n";
  } else {
    std::cout << "picturegen: no world sources in " << world << ", so no crests or flags\n";
  }
  // Menu and scenario pictures report the names they added, so these join the final check; flags,
  // crests and stadiums do not.
  for (const std::string& name : AddMenuPictures(world, archives))
    expected.emplace_back(archives::kMenu, name);
  for (const std::string& name : AddScenarioPictures(world, archives))
    expected.emplace_back(archives::kScenario, name);

  // Archives are written only after all sources have added to them, because one archive can take
  // members from the manifest as well as from the world.
  for (const auto& [name, writer] : archives) {
    const fs::path archive = ResolveArchive(out, name);
    fs::create_directories(archive.parent_path());
    writer.Write(archive);
  }

  // Every name the game uses must be found the way the game looks for it.
  int missing = 0;
  for (const auto& [archive, member] : expected) {
    // Plain files are looked for under out/data, and archive members through ResolveArchive and
    // FindArchiveMember, the lookups the game uses.
    const bool found = archive.empty()
                           ? fs::exists(out / "data" / member)
                           : FindArchiveMember(ResolveArchive(out, archive), member).has_value();
    if (!found) {
      std::cerr << "picturegen: " << member << " is missing from "
                << (archive.empty() ? "data" : archive) << "\n";
      ++missing;
    }
  }
  // Every missing name is reported before the run fails, not just the first.
  if (missing > 0) return 1;
  std::cout << "picturegen: " << drawn << " named pictures in " << archives.size()
            << " archives under " << out << "\n";
  return 0;
}

}  // namespace
}  // namespace dux::picturegen

int main(int argc, char** argv) {
  CLI::App app{"Draws the game's picture archives"};
  fs::path manifest, world, out;
  app.add_option("--manifest", manifest, "the picture manifest")->required();
  app.add_option("--world", world, "the world's sources (assets/world)")->required();
  app.add_option("--out", out, "the game folder to write data/… into")->required();
  // On --help or a bad argument CLI11_PARSE returns from main itself.
  CLI11_PARSE(app, argc, argv);

  // Pictures are drawn without a screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The QGuiApplication must exist before anything is painted with fonts, and it lives until Run
  // returns.
  QGuiApplication qt(argc, argv);
  try {
    return dux::picturegen::Run(manifest, world, out);
  } catch (const std::exception& e) {
    std::cerr << "picturegen: " << e.what() << "\n";
    return 1;
  }
}
