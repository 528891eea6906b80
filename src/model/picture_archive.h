// Picture archives: a raw data file (".dux") of length-prefixed picture files and an index
// (".ind") of member names and offsets in the value encoding; picture keys that name a member.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dux {

// The archives the game's windows draw from, named relative to the fixed-data root without
// extension. Crest archives carry "znk" and the small-picture archive "small" in their names:
// the scenario replacement recognises them by that.
namespace archives {
inline constexpr std::string_view kInterface = "data/grafika";  // strips, fills, icons, arrows
inline constexpr std::string_view kScreens = "data/pozadi";     // list and form backgrounds
inline constexpr std::string_view kScreens2 = "data/pozadi2";   // match and statistics screens
inline constexpr std::string_view kCaptions = "data/small";     // "i_" captions of lists, leagues
inline constexpr std::string_view kLargeScreens = "data/obrazovky";  // hub, wait, credits, manual
inline constexpr std::string_view kButtons = "data/tlacitka";
inline constexpr std::string_view kButtonKeyPrefix = "data/tlacitka*";
inline constexpr std::string_view kMenu = "data/menu";  // the hub's picture menu
inline constexpr std::string_view kDigits = "data/cislice";
inline constexpr std::string_view kFlags = "data/vlajky";
inline constexpr std::string_view kScenario = "data/scenare";
inline constexpr std::string_view kEvents = "data/grafika";  // match event icons
// The hub's panel pictures ("p_" names) lie in kInterface; a club's advertising pictures
// (key + "_banner.gif", key + "_www.gif") in kAdverts.
inline constexpr std::string_view kAdverts = "data/reklama";
// A league's crests: kCrestFolder + league code + "znk" (the league's key, and its country's
// code for all the country's leagues together). The national teams' crests, named by country
// code, are in CrestArchive(kNationalCrests).
inline constexpr std::string_view kCrestFolder = "data/znaky/";
inline constexpr std::string_view kNationalCrests = "repre";
// Match-details motifs: kMotifFolder + "stmots", "dmots", "cupmots", "evmots", "repmots", or a
// country code + "mots".
inline constexpr std::string_view kMotifFolder = "data/motivy/";

std::string CrestArchive(std::string_view league_code);
std::string MotifArchive(std::string_view motif);
}  // namespace archives

enum class PictureType { kNone, kJpeg, kGif, kBmp };

// The picture type by the last three characters of a member or file name, any letter case.
PictureType PictureTypeOf(std::string_view name);

// Member names compare without regard to letter case.
bool SameMemberName(std::string_view a, std::string_view b);

// A picture key: an archive reference "archive*member", split at the first "*" so the member
// keeps any later asterisks; or a plain file path; or nothing.
struct PictureKey {
  std::string archive;
  std::string member;
  std::string file;

  bool IsArchive() const { return !archive.empty() || !member.empty(); }
  bool empty() const { return !IsArchive() && file.empty(); }
};
PictureKey ParsePictureKey(std::string_view key);
std::string MakePictureKey(std::string_view archive, std::string_view member);
// The hover picture of a button: "_over" before the extension ("b_zpet.gif" → "b_zpet_over.gif").
std::string OverName(std::string_view member);

// The archive named `name` beneath the fixed-data root. Both '/' and '\' separate folders. A name
// that is absolute or climbs out of the root throws FileError, so data can never point a picture
// load elsewhere.
std::filesystem::path ResolveArchive(const std::filesystem::path& root, std::string_view name);
// A plain picture file named by a key, under the same rules.
std::filesystem::path ResolvePictureFile(const std::filesystem::path& root, std::string_view name);
std::filesystem::path ArchiveDataFile(const std::filesystem::path& archive);
std::filesystem::path ArchiveIndexFile(const std::filesystem::path& archive);

// A member is never larger than this; a bigger length in a data file means the file is damaged.
inline constexpr int64_t kMaxMemberSize = 64 * 1024 * 1024;

struct ArchiveMember {
  std::string name;   // UTF-8
  std::string bytes;  // the complete picture file
};

struct ArchiveIndexEntry {
  std::string name;  // UTF-8
  int32_t offset = 0;
};

// Every name/offset pair of an index, in order; a count larger than the pairs present stops at
// the end of the file. Throws FileError when the index is missing or a value is malformed.
std::vector<ArchiveIndexEntry> ReadArchiveIndex(const std::filesystem::path& index_file);

// Searches the index from its start and reads the member with one positioned read of its length
// and one of its bytes. Missing archive files throw FileError; a member that is not listed, or
// whose offset and length do not lie within the data file, is not found.
std::optional<ArchiveMember> FindArchiveMember(const std::filesystem::path& archive,
                                               std::string_view member);
// The member stored at an offset of the data file, or nothing when offset and length do not fit.
std::optional<std::string> ReadMemberAt(const std::filesystem::path& data_file, int64_t offset);

// True when the index (path including ".ind") lists the member.
bool ArchiveHasMember(std::string_view member, const std::filesystem::path& index_file);

// A member name drawn with random(count of members); nothing when the index lists no member.
std::optional<std::string> RandomArchiveMemberName(const std::filesystem::path& archive,
                                                   const std::function<int32_t(int32_t)>& random);

// While a scenario is played, its own pictures replace crests (key + "_" + member) and the
// small pictures (key + "_s_" + member) wherever its archive has them.
struct ScenarioPictures {
  std::string key;      // empty: no scenario
  std::string archive;  // the scenario archive's name
};

// The lookups that loading a picture performs, in order; each member found replaces what the
// earlier ones gave.
std::vector<std::pair<std::string, std::string>> PictureLookups(std::string_view archive,
                                                                std::string_view member,
                                                                const ScenarioPictures& scenario);

// Loads a member as the game's picture loader does: the normal member, then the scenario's
// replacement when it has one. Nothing when neither is found.
std::optional<ArchiveMember> LoadArchiveMember(const std::filesystem::path& root,
                                               std::string_view archive, std::string_view member,
                                               const ScenarioPictures& scenario = {});

// Builds an archive from members added in order; a member added twice keeps its first place and
// its last content.
class ArchiveWriter {
 public:
  void Add(std::string name, std::string bytes);
  bool Remove(std::string_view name);
  const std::vector<ArchiveMember>& members() const { return members_; }
  // Writes the data file and the index, each through a temporary file.
  void Write(const std::filesystem::path& archive) const;

 private:
  std::vector<ArchiveMember> members_;
};

// Every member of an archive, in index order (members that cannot be read are skipped).
std::vector<ArchiveMember> ReadWholeArchive(const std::filesystem::path& archive);

}  // namespace dux
