// PictureSource: where the windows take their pictures from (the game folder's archives and the
// scenario's replacements), and the game's picture loaders over it.
#pragma once

#include <QImage>
#include <QLabel>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "model/picture_archive.h"
#include "ui/kit/picture_decode.h"

namespace dux {

class TTilePicture;

class PictureSource {
 public:
  PictureSource() = default;
  explicit PictureSource(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  // Set while a scenario is played; an empty key switches the replacement off.
  void SetScenario(ScenarioPictures scenario) { scenario_ = std::move(scenario); }
  const ScenarioPictures& scenario() const { return scenario_; }

  // LoadArchivePicture in its three forms: a member that is not found leaves the target as it
  // was; a found member of an unknown type, or one that does not decode, empties it. A missing
  // archive throws FileError and changes nothing.
  void LoadArchivePicture(QImage& target, std::string_view archive, std::string_view member) const;
  void LoadArchivePicture(QLabel& target, std::string_view archive, std::string_view member) const;
  void LoadArchivePicture(TTilePicture& target, std::string_view archive,
                          std::string_view member) const;

  // Shows a member of the archive drawn with random(n); an archive without members changes
  // nothing.
  void RandomArchivePicture(QLabel& target, std::string_view archive,
                            const std::function<int32_t(int32_t)>& random) const;

  // True when the archive's index lists the member.
  bool ArchiveHasMember(std::string_view archive, std::string_view member) const;

  // Loads a picture key without the scenario replacement, as the picture controls do: an
  // archive member ("archive*member"), a file, or nothing for an empty key. A member that is not
  // found gives an empty picture. With gif_only every member is read as a GIF.
  Picture LoadKey(std::string_view key, bool gif_only = false) const;

 private:
  std::optional<Picture> Load(std::string_view archive, std::string_view member) const;

  std::filesystem::path root_;
  ScenarioPictures scenario_;
};

}  // namespace dux
