// The game's picture loaders over the archives of one game folder.
#include "ui/kit/picture_source.h"

#include <QPixmap>

#include "model/value_encoding.h"
#include "ui/kit/tile_picture.h"

namespace dux {

// Looks the member up through LoadArchiveMember with both root_ and scenario_, so the scenario's
// replacement applies here. A member that is not found gives nullopt. A found member is decoded by
// its own name. All three LoadArchivePicture forms come through this, which is why only a found
// member touches their target.
std::optional<Picture> PictureSource::Load(std::string_view archive,
                                           std::string_view member) const {
  std::optional<ArchiveMember> found = LoadArchiveMember(root_, archive, member, scenario_);
  if (!found) return std::nullopt;
  return DecodePicture(found->name, found->bytes);
}

void PictureSource::LoadArchivePicture(QImage& target, std::string_view archive,
                                       std::string_view member) const {
  // An empty Picture, from an unknown type or a failed decode, becomes a null image. Otherwise
  // only the first frame is used, so an animated GIF shows still.
  if (std::optional<Picture> p = Load(archive, member)) target = p->empty() ? QImage() : p->first();
}

void PictureSource::LoadArchivePicture(QLabel& target, std::string_view archive,
                                       std::string_view member) const {
  if (std::optional<Picture> p = Load(archive, member))
    target.setPixmap(p->empty() ? QPixmap() : QPixmap::fromImage(p->first()));
}

void PictureSource::LoadArchivePicture(TTilePicture& target, std::string_view archive,
                                       std::string_view member) const {
  if (std::optional<Picture> p = Load(archive, member))
    target.SetPicture(p->empty() ? QImage() : p->first());
}

void PictureSource::RandomArchivePicture(QLabel& target, std::string_view archive,
                                         const std::function<int32_t(int32_t)>& random) const {
  // The name is drawn from the archive resolved under root_. The load then goes through
  // LoadArchivePicture and so through Load, with the scenario.
  if (auto name = RandomArchiveMemberName(ResolveArchive(root_, archive), random))
    LoadArchivePicture(target, archive, *name);
}

bool PictureSource::ArchiveHasMember(std::string_view archive, std::string_view member) const {
  // The dux:: qualifier is needed: this member function hides the free function of the same name.
  return dux::ArchiveHasMember(member, ArchiveIndexFile(ResolveArchive(root_, archive)));
}

// Unlike Load, this never consults scenario_. The key alone decides between an archive member and
// a plain file.
Picture PictureSource::LoadKey(std::string_view key, bool gif_only) const {
  const PictureKey k = ParsePictureKey(key);
  if (k.empty()) return {};
  if (k.IsArchive()) {
    std::optional<ArchiveMember> m = FindArchiveMember(ResolveArchive(root_, k.archive), k.member);
    if (!m) return {};
    // With gif_only the member's name is ignored and its bytes go straight to the GIF decoder.
    return gif_only ? DecodeGif(m->bytes) : DecodePicture(m->name, m->bytes);
  }
  // A file key is decoded by the file name given in the key, not by the resolved path.
  const std::string bytes = ReadFileBytes(ResolvePictureFile(root_, k.file));
  return gif_only ? DecodeGif(bytes) : DecodePicture(k.file, bytes);
}

}  // namespace dux
