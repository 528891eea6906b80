/*
 * Checks picture archives, which pair a data file of length-prefixed members with an index of name
 * and offset pairs. ArchiveWriter writes them, and the lookups read them while ignoring letter
 * case. The fixture writes four members, one of them empty; tests then overwrite the data or index
 * in place, expecting damage to give no member or a FileError. Picture keys split an archive path
 * from a member at the first star. Resolved paths must stay under the game folder, and a scenario
 * adds prefixed alternatives for some archives.
 */
#include "model/picture_archive.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

using testing::TestDir;

std::string Bytes(const std::filesystem::path& p) {
  return ReadFileBytes(p);
}

// Truncates and rewrites the file directly, so tests can plant bytes that ArchiveWriter would
// never produce.
void Overwrite(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Writes an index by hand, for indexes that our writer would never produce.
void WriteIndex(const std::filesystem::path& archive, int32_t count,
                const std::vector<std::pair<std::string, int32_t>>& pairs) {
  ValueWriter w;
  w.WriteHeader();
  w.WriteNumber(count);
  for (const auto& [name, offset] : pairs) {
    w.WriteText(name);
    w.WriteNumber(offset);
  }
  Overwrite(ArchiveIndexFile(archive), w.bytes());
}

class PictureArchiveTest : public ::testing::Test {
 protected:
  // Members go in as lista.gif, wait.jpg, empty.bmp, last.gif; the offsets, listings and random
  // picks below rely on this order.
  void SetUp() override {
    ArchiveWriter w;
    w.Add("lista.gif", "GIF-lista");
    w.Add("wait.jpg", "JPEG-wait");
    w.Add("empty.bmp", "");
    w.Add("last.gif", "GIF-last");
    w.Write(archive_);
  }
  TestDir dir_;
  std::filesystem::path archive_ = dir_ / "grafika";
};

TEST_F(PictureArchiveTest, FindsEveryMemberIncludingTheLastInAnyLetterCase) {
  const struct {
    const char* asked;
    const char* name;
    const char* bytes;
  } cases[] = {
      {"lista.gif", "lista.gif", "GIF-lista"}, {"Lista.GIF", "lista.gif", "GIF-lista"},
      {"WAIT.JPG", "wait.jpg", "JPEG-wait"},   {"empty.bmp", "empty.bmp", ""},
      {"last.gif", "last.gif", "GIF-last"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    // The lookup ignores case but returns the stored name, so asking for Lista.GIF yields
    // lista.gif.
    const auto m = FindArchiveMember(archive_, c.asked);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->name, c.name);
    EXPECT_EQ(m->bytes, c.bytes);
  }
  EXPECT_FALSE(FindArchiveMember(archive_, "chybi.gif"));
  EXPECT_FALSE(FindArchiveMember(archive_, ""));
}

TEST_F(PictureArchiveTest, AnOffsetIsNeverTakenForAName) {
  // The first member lies at offset 0: asking for "0" must not find it.
  EXPECT_FALSE(FindArchiveMember(archive_, "0"));
  // ArchiveHasMember, which reads only the index, keeps the same rule.
  EXPECT_FALSE(ArchiveHasMember("0", ArchiveIndexFile(archive_)));
}

TEST_F(PictureArchiveTest, HasMemberAndIndexListing) {
  EXPECT_TRUE(ArchiveHasMember("LAST.gif", ArchiveIndexFile(archive_)));
  EXPECT_FALSE(ArchiveHasMember("nic.gif", ArchiveIndexFile(archive_)));
  const auto entries = ReadArchiveIndex(ArchiveIndexFile(archive_));
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].name, "lista.gif");
  EXPECT_EQ(entries[0].offset, 0);
  // The second member starts after the first member's four-byte length and the nine bytes of
  // GIF-lista: 4 + 9 = 13.
  EXPECT_EQ(entries[1].offset, 4 + 9);
  const auto all = ReadWholeArchive(archive_);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[3].bytes, "GIF-last");
}

TEST_F(PictureArchiveTest, MissingFilesAreFileErrors) {
  EXPECT_THROW(FindArchiveMember(dir_ / "nic", "a.gif"), FileError);
  EXPECT_THROW(ArchiveHasMember("a.gif", dir_ / "nic.ind"), FileError);
  // With the index still present but the data file removed, the lookup throws instead of reporting
  // no member.
  std::filesystem::remove(ArchiveDataFile(archive_));
  EXPECT_THROW(FindArchiveMember(archive_, "lista.gif"), FileError);
}

TEST_F(PictureArchiveTest, DamagedDataFilesGiveNoMember) {
  const std::string data = Bytes(ArchiveDataFile(archive_));
  // Truncated in the middle of the last member.
  Overwrite(ArchiveDataFile(archive_), data.substr(0, data.size() - 3));
  // With three bytes missing, the last member's length runs past the end of the file. That member
  // is not found, but earlier members still are.
  EXPECT_FALSE(FindArchiveMember(archive_, "last.gif"));
  EXPECT_TRUE(FindArchiveMember(archive_, "lista.gif"));
  // Truncated inside a length prefix.
  const int32_t last_offset = ReadArchiveIndex(ArchiveIndexFile(archive_)).back().offset;
  // Keeping two bytes past the last offset cuts that member's four-byte length in half.
  Overwrite(ArchiveDataFile(archive_), data.substr(0, last_offset + 2));
  EXPECT_FALSE(FindArchiveMember(archive_, "last.gif"));

  // Offsets past the end, negative offsets, and lengths larger than the file.
  Overwrite(ArchiveDataFile(archive_), data);
  // The count of 6 exceeds the three pairs given, yet the lookup still reaches lista.gif at offset
  // 0.
  WriteIndex(archive_, 6, {{"past.gif", 100000}, {"neg.gif", -5}, {"lista.gif", 0}});
  EXPECT_FALSE(FindArchiveMember(archive_, "past.gif"));
  EXPECT_FALSE(FindArchiveMember(archive_, "neg.gif"));
  EXPECT_TRUE(FindArchiveMember(archive_, "lista.gif"));
  std::string huge = data;
  huge[0] = '\xff';
  huge[1] = '\xff';
  huge[2] = '\xff';
  // Read least significant byte first, ff ff ff 7f makes the first length 2147483647, far past the
  // end of the file.
  huge[3] = '\x7f';
  Overwrite(ArchiveDataFile(archive_), huge);
  EXPECT_FALSE(FindArchiveMember(archive_, "lista.gif"));
  // With ff as the top byte, the length reads as -1.
  huge[3] = '\xff';  // negative length
  Overwrite(ArchiveDataFile(archive_), huge);
  EXPECT_FALSE(FindArchiveMember(archive_, "lista.gif"));
}

TEST_F(PictureArchiveTest, DamagedIndexesStopAtTheirEnd) {
  // A count larger than the pairs present.
  WriteIndex(archive_, 40, {{"lista.gif", 0}});
  EXPECT_TRUE(FindArchiveMember(archive_, "lista.gif"));
  EXPECT_FALSE(FindArchiveMember(archive_, "wait.jpg"));
  // Listing also stops at the last complete pair, giving one entry rather than 40.
  EXPECT_EQ(ReadArchiveIndex(ArchiveIndexFile(archive_)).size(), 1u);
  // The name stands as the final value, without its offset.
  {
    ValueWriter w;
    w.WriteHeader();
    w.WriteNumber(3);
    w.WriteText("wait.jpg");
    w.WriteNumber(13);
    w.WriteText("lista.gif");
    Overwrite(ArchiveIndexFile(archive_), w.bytes());
  }
  // lista.gif is the final value and has no offset, so it is not found, while wait.jpg at offset
  // 13 is.
  EXPECT_FALSE(FindArchiveMember(archive_, "lista.gif"));
  EXPECT_TRUE(FindArchiveMember(archive_, "wait.jpg"));
  // No members at all.
  WriteIndex(archive_, 0, {});
  EXPECT_FALSE(FindArchiveMember(archive_, "lista.gif"));
  // An offset that is not a number is a file error, not a crash.
  {
    ValueWriter w;
    w.WriteHeader();
    w.WriteNumber(2);
    w.WriteText("lista.gif");
    w.WriteText("x1");
    Overwrite(ArchiveIndexFile(archive_), w.bytes());
  }
  // A missing offset ends the index quietly, but a text standing in its place throws.
  EXPECT_THROW(FindArchiveMember(archive_, "lista.gif"), FileError);
  // An index cut off in the middle of a text.
  Overwrite(ArchiveIndexFile(archive_), std::string("\x11.\x12", 3));
  EXPECT_THROW(FindArchiveMember(archive_, "lista.gif"), FileError);
}

TEST_F(PictureArchiveTest, RandomMemberIsEveryMemberAndNothingOnAnEmptyIndex) {
  std::vector<std::string> drawn;
  for (int32_t n = 0; n < 4; ++n) {
    // The picker receives the index count as its range and returns the position to take, so n from
    // 0 to 3 walks the members in the order they were written.
    auto name = RandomArchiveMemberName(archive_, [n](int32_t range) {
      EXPECT_EQ(range, 4);
      return n;
    });
    ASSERT_TRUE(name);
    drawn.push_back(*name);
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"lista.gif", "wait.jpg", "empty.bmp", "last.gif"}));

  for (int32_t count : {0, 1}) {
    WriteIndex(archive_, count, {});
    // With a count of 0 or 1 and no pairs present, nothing is returned whatever the picker
    // answers.
    EXPECT_FALSE(RandomArchiveMemberName(archive_, [](int32_t) { return 0; })) << count;
  }
  WriteIndex(archive_, 10, {{"lista.gif", 0}});  // fewer pairs than counted
  // Pick 3 lies past the one pair present, so no name comes back even though the count allows it.
  EXPECT_FALSE(RandomArchiveMemberName(archive_, [](int32_t) { return 3; }));

  // A last name whose offset is cut off is not a member.
  ValueWriter cut;
  cut.WriteHeader();
  cut.WriteNumber(4);
  cut.WriteText("lista.gif");
  cut.WriteNumber(0);
  cut.WriteText("cut.gif");
  Overwrite(ArchiveIndexFile(archive_), cut.bytes());
  // Pick 0 finds lista.gif. Pick 1 lands on cut.gif, whose offset is missing, so it returns
  // nothing.
  EXPECT_EQ(RandomArchiveMemberName(archive_, [](int32_t) { return 0; }), "lista.gif");
  EXPECT_FALSE(RandomArchiveMemberName(archive_, [](int32_t) { return 1; }));
}

TEST_F(PictureArchiveTest, WriterReplacesAMemberAddedTwiceAndRemoves) {
  ArchiveWriter w;
  for (auto& m : ReadWholeArchive(archive_)) w.Add(m.name, m.bytes);
  // Adding LISTA.gif replaces lista.gif in place. The member keeps position 0 and the first stored
  // name, lista.gif, but takes the new bytes.
  w.Add("LISTA.gif", "new");
  EXPECT_TRUE(w.Remove("wait.JPG"));
  // Remove matches regardless of case, and it reports false once the member is gone.
  EXPECT_FALSE(w.Remove("wait.jpg"));
  w.Write(archive_);
  const auto all = ReadWholeArchive(archive_);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].name, "lista.gif");
  EXPECT_EQ(all[0].bytes, "new");
  EXPECT_FALSE(FindArchiveMember(archive_, "wait.jpg"));
}

TEST(PictureKey, SplitsAtTheFirstStar) {
  const struct {
    const char* key;
    const char* archive;
    const char* member;
    const char* file;
  } cases[] = {
      {"data/tlacitka*b_zpet.gif", "data/tlacitka", "b_zpet.gif", ""},
      {"a*b*c.gif", "a", "b*c.gif", ""},
      {"*x.gif", "", "x.gif", ""},
      {"data\\true.bmp", "", "", "data\\true.bmp"},
      {"", "", "", ""},
  };
  // A key splits only at its first star, so a*b*c.gif keeps b*c.gif as the member. A key with no
  // star is a plain file path, and an empty key leaves all three parts empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const PictureKey k = ParsePictureKey(c.key);
    EXPECT_EQ(k.archive, c.archive);
    EXPECT_EQ(k.member, c.member);
    EXPECT_EQ(k.file, c.file);
  }
  EXPECT_TRUE(ParsePictureKey("").empty());
  // A leading star still makes an archive key, with an empty archive path.
  EXPECT_TRUE(ParsePictureKey("*x.gif").IsArchive());
  EXPECT_EQ(MakePictureKey("data/tlacitka", "b_zpet.gif"), "data/tlacitka*b_zpet.gif");
  // OverName puts _over just before the extension.
  EXPECT_EQ(OverName("b_zpet.gif"), "b_zpet_over.gif");
  EXPECT_EQ(OverName("db_hranaty.gif"), "db_hranaty_over.gif");
}

TEST(PictureKey, TypeByTheLastThreeCharacters) {
  // Only the last three characters count, and case is ignored. So xgif is a GIF, a.jpeg ends in
  // peg and has no type, and the two-character if is too short.
  EXPECT_EQ(PictureTypeOf("a.JPG"), PictureType::kJpeg);
  EXPECT_EQ(PictureTypeOf("a.gif"), PictureType::kGif);
  EXPECT_EQ(PictureTypeOf("true.Bmp"), PictureType::kBmp);
  EXPECT_EQ(PictureTypeOf("a.png"), PictureType::kNone);
  EXPECT_EQ(PictureTypeOf("a.jpeg"), PictureType::kNone);
  EXPECT_EQ(PictureTypeOf("xgif"), PictureType::kGif);
  EXPECT_EQ(PictureTypeOf("if"), PictureType::kNone);
}

TEST(PictureKey, NamesStayInsideTheGameFolder) {
  const std::filesystem::path root = "/game";
  // Backslashes act as separators, and the result is joined under the root.
  EXPECT_EQ(ResolveArchive(root, "data\\grafika"), std::filesystem::path("/game/data/grafika"));
  EXPECT_EQ(ResolvePictureFile(root, "data/true.bmp"),
            std::filesystem::path("/game/data/true.bmp"));
  // A parent step that leaves the root, an absolute path and an empty name all throw FileError.
  EXPECT_THROW(ResolveArchive(root, "../etc/passwd"), FileError);
  EXPECT_THROW(ResolveArchive(root, "data\\..\\..\\x"), FileError);
  EXPECT_THROW(ResolveArchive(root, "/etc/passwd"), FileError);
  EXPECT_THROW(ResolveArchive(root, ""), FileError);
}

TEST(ScenarioPictures, ReplaceCrestsAndSmallPicturesOnly) {
  const ScenarioPictures none;
  const ScenarioPictures sc{"ost", "data/scenare"};
  using L = std::vector<std::pair<std::string, std::string>>;
  // Without a scenario, only the archive itself is searched. With one, the crest archive and
  // data/small gain a second lookup in the scenario archive, prefixing the member with ost_ or
  // ost_s_. Other archives, and the scenario archive itself, get no second lookup.
  EXPECT_EQ(PictureLookups("data/znaky/CZEznk", "SPA.gif", none),
            (L{{"data/znaky/CZEznk", "SPA.gif"}}));
  EXPECT_EQ(PictureLookups("data/znaky/CZEznk", "SPA.gif", sc),
            (L{{"data/znaky/CZEznk", "SPA.gif"}, {"data/scenare", "ost_SPA.gif"}}));
  EXPECT_EQ(PictureLookups("data/small", "i_lm.jpg", sc),
            (L{{"data/small", "i_lm.jpg"}, {"data/scenare", "ost_s_i_lm.jpg"}}));
  EXPECT_EQ(PictureLookups("data/grafika", "lista.gif", sc), (L{{"data/grafika", "lista.gif"}}));
  EXPECT_EQ(PictureLookups("data/scenare", "x_znk.gif", sc), (L{{"data/scenare", "x_znk.gif"}}));
}

TEST(ScenarioPictures, ScenarioMemberReplacesWhereTheArchiveHasIt) {
  TestDir dir;
  std::filesystem::create_directories(dir / "data/znaky");
  ArchiveWriter crests;
  crests.Add("SPA.gif", "normal-spa");
  crests.Add("BAN.gif", "normal-ban");
  crests.Write(dir / "data/znaky/CZEznk");
  ArchiveWriter scenario;
  scenario.Add("ost_SPA.gif", "scenario-spa");
  scenario.Add("ost.gif", "scenario");
  scenario.Write(dir / "data/scenare");

  const ScenarioPictures sc{"ost", "data/scenare"};
  // The scenario's ost_SPA.gif replaces the normal crest. BAN has no scenario member and falls
  // back to the normal one, and without a scenario argument the normal crest loads.
  EXPECT_EQ(LoadArchiveMember(dir.path(), "data/znaky/CZEznk", "SPA.gif", sc)->bytes,
            "scenario-spa");
  EXPECT_EQ(LoadArchiveMember(dir.path(), "data/znaky/CZEznk", "BAN.gif", sc)->bytes, "normal-ban");
  EXPECT_EQ(LoadArchiveMember(dir.path(), "data/znaky/CZEznk", "SPA.gif")->bytes, "normal-spa");
  // A member that is in neither archive gives no result rather than an error.
  EXPECT_FALSE(LoadArchiveMember(dir.path(), "data/znaky/CZEznk", "XYZ.gif", sc));
}

}  // namespace
}  // namespace dux
