// Packed files: what goes in comes out, and every kind of damage is refused with a Czech message
// that names the file.
#include "model/packed_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

// The tag is part of the header, since the damage test's offsets grow with its length. The second
// text is the description that error messages must contain.
constexpr PackedKind kKind{"zkouska", "zkušební soubor"};
constexpr PackedKind kOtherKind{"jiny", "jiný soubor"};

// The first member is 20000 lines drawn from only 97 distinct ones, so it packs small. The second
// holds a zero byte and non-ASCII bytes; its explicit length keeps the zero byte, where a C-string
// constructor would stop. The third member is empty.
std::vector<PackedMember> Members() {
  std::string large;
  for (int i = 0; i < 20000; ++i) large += "Sparta Praha " + std::to_string(i % 97) + "\n";
  return {{"hra.sav", large}, {"popis", std::string("\0\x01\xFFžluťoučký", 14)}, {"prazdny", ""}};
}

TEST(PackedFile, MembersComeBackAsTheyWentInAndThePackIsSmaller) {
  testing::TestDir dir;
  const fs::path file = dir / "a.dxs";
  WritePackedFile(file, kKind, Members());
  const auto read = ReadPackedFile(file, kKind);
  ASSERT_EQ(read.size(), Members().size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].name, Members()[i].name);
    EXPECT_EQ(read[i].bytes, Members()[i].bytes);
  }
  // The packed file must be under a tenth of the first member alone, and the write must leave no
  // .tmp file behind.
  EXPECT_LT(fs::file_size(file), Members()[0].bytes.size() / 10);
  EXPECT_FALSE(fs::exists(dir / "a.dxs.tmp"));
  EXPECT_TRUE(LooksPacked(kKind, ReadFileBytes(file)));
  EXPECT_FALSE(LooksPacked(kOtherKind, ReadFileBytes(file)));
  ASSERT_NE(FindMember(read, "popis"), nullptr);
  EXPECT_EQ(FindMember(read, "nic"), nullptr);
}

TEST(PackedFile, EveryDamageIsRefusedNamingTheFile) {
  const std::string good = PackImage(kKind, Members());
  // With the seven-byte tag zkouska this is 8 + 1 + 7 + 4 + 8 + 8 + 4 = 40 bytes.
  const size_t header = 8 + 1 + kKind.tag.size() + 4 + 8 + 8 + 4;
  struct Case {
    const char* what;
    std::string image;
    const char* message;
  };
  auto flipped = [&](size_t at) {
    std::string s = good;
    s[at] = static_cast<char>(s[at] ^ 0x5A);
    return s;
  };
  // Overwrites the eight bytes at the offset with v, least significant byte first.
  auto with_size = [&](size_t at, uint64_t v) {
    std::string s = good;
    for (int i = 0; i < 8; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // Here 8 + 1 + 7 + 4 = 20. The version case flips byte 16, just before this field, and the
  // checksum case flips byte 39, the last header byte.
  const size_t raw_size_at = 8 + 1 + kKind.tag.size() + 4;
  const Case cases[] = {
      {"empty", "", "poškozený"},
      {"not packed", "hello world, this is no packed file at all", "poškozený"},
      {"cut in the header", good.substr(0, 20), "poškozený"},
      {"cut in the data", good.substr(0, good.size() / 2), "poškozený"},
      {"trailing bytes", good + "x", "poškozený"},
      {"data changed", flipped(header + 40), "poškozený"},
      {"last byte changed", flipped(good.size() - 1), "poškozený"},
      {"checksum changed", flipped(header - 1), "poškozený"},
      {"another kind", PackImage(kOtherKind, Members()), "jiného druhu"},
      {"another version", flipped(8 + 1 + kKind.tag.size()), "jiná verze"},
      {"a huge unpacked size", with_size(raw_size_at, uint64_t{1} << 62), "poškozený"},
      {"a wrong unpacked size", with_size(raw_size_at, 1000), "poškozený"},
  };
  testing::TestDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file name is non-ASCII. Every message must carry that name, the kind's description and
    // the phrase for its case.
    const fs::path file = dir / "poškozený.dxs";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.image;
    try {
      ReadPackedFile(file, kKind);
      ADD_FAILURE() << "read";
    } catch (const FileError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("poškozený.dxs"), std::string::npos) << what;
      EXPECT_NE(what.find("zkušební soubor"), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST(PackedFile, MemberNamesThatCouldNameAPathAreRefused) {
  // PackImage refuses these names before any file exists, and it refuses a name given twice in the
  // same way.
  for (const char* name : {"", "../x", "a/b", ".skryty", "a\\b"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(PackImage(kKind, {{name, "x"}}), FileError);
  }
  EXPECT_THROW(PackImage(kKind, {{"a", "x"}, {"a", "y"}}), FileError);
}

}  // namespace
}  // namespace dux
