// The sources are checked before anything is generated, and generation is deterministic.
#include "tools/worldgen/world_sources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "model/value_encoding.h"
#include "tests/worldgen/generated_world.h"

namespace dux::worldgen {
namespace {

using testing::AssetsDir;
using testing::World;

// Generates the world a second time into a fresh directory from the shared sources and seed, then
// demands the same file list and the same bytes in every file. A run with the seed one higher must
// then change the CZE1 club file yet leave the commentary file as it was, so the seed is shown to
// reach the one and not the other.
TEST(WorldGeneration, TheSameSeedGivesTheSameBytes) {
  dux::testing::TestDir again;
  const auto files = GenerateWorld(World().sources, again.path(), testing::kSeed);
  // An assertion rather than an expectation: the loop below opens each listed file in both
  // directories, so differing lists end the test here.
  ASSERT_EQ(files, World().files);
  for (const auto& f : files)
    EXPECT_EQ(ReadFileBytes(again.path() / f), ReadFileBytes(World().dir.path() / f)) << f;

  dux::testing::TestDir other;
  GenerateWorld(World().sources, other.path(), testing::kSeed + 1);
  EXPECT_NE(ReadFileBytes(other.path() / "ligy/CZE1tymy.dux"),
            ReadFileBytes(World().dir.path() / "ligy/CZE1tymy.dux"));
  EXPECT_EQ(ReadFileBytes(other.path() / "data/komentar.dux"),
            ReadFileBytes(World().dir.path() / "data/komentar.dux"));
}

// A copy of the assets with one file's text replaced.
class BrokenSources : public ::testing::Test {
 protected:
  // Each test gets its own copy of the whole asset tree, so every edit below touches only that
  // copy and the next test starts from the assets as they are.
  void SetUp() override {
    std::filesystem::copy(AssetsDir(), dir.path(), std::filesystem::copy_options::recursive);
  }
  // The assets as they are, after an earlier Replace.
  void Restore() {
    // overwrite_existing is needed because every file already exists in the copy; a recursive copy
    // onto existing files without it reports an error instead of replacing them.
    std::filesystem::copy(AssetsDir(), dir.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
  }
  // Only the first occurrence of `from` is replaced. When it is not in the file, the ASSERT fails
  // the test and returns from this helper alone, so the caller's ExpectRefused then runs on
  // untouched sources and adds an "accepted" failure too.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(dir.path() / file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    // The temporary stream truncates the file and is closed at the end of this statement, before
    // the loader reads it.
    std::ofstream(dir.path() / file, std::ios::binary) << text;
  }
  // Passes only when loading throws a SourceError whose message contains `what`. A load that
  // succeeds records "accepted", and an exception of another type is not caught here.
  void ExpectRefused(const std::string& what) {
    try {
      LoadWorldSources(dir.path());
      ADD_FAILURE() << "accepted";
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
    }
  }
  dux::testing::TestDir dir;
};

// Shows that the unedited copy loads, so a refusal in the tests below comes from their one
// replacement and not from the copy itself.
TEST_F(BrokenSources, TheRepositoryAssetsAreSound) {
  EXPECT_NO_THROW(LoadWorldSources(dir.path()));
}

TEST_F(BrokenSources, ATextTheGameCannotShow) {
  Replace("world/clubs/CZE1.json", "AC Hvězda Praha", "AC Hvězda Praha ☆");
  ExpectRefused("cannot show");
}

TEST_F(BrokenSources, ALeagueTheCalendarCannotHold) {
  Replace(
      "world/leagues.json",
      R"("key": "SCO1", "name": "Skotská premier liga", "country": "SCO", "clubs": 12, "meetings": 4)",
      R"("key": "SCO1", "name": "Skotská premier liga", "country": "SCO", "clubs": 12, "meetings": 3)");
  ExpectRefused("SCO1");
}

TEST_F(BrokenSources, AClubKeyTwice) {
  // The CZE2 key is renamed to CZEHAVIR, which the test expects to be reported as a key given
  // twice.
  Replace("world/clubs/CZE2.json", "CZEPERNI", "CZEHAVIR");
  ExpectRefused("CZEHAVIR");
}

TEST_F(BrokenSources, AMissingCommentaryKey) {
  Replace("commentary/komentar.json", "\"penkop3\"", "\"penkop4\"");
  ExpectRefused("penkop3");
}

TEST_F(BrokenSources, ANameTheGameCannotDecline) {
  const struct {
    const char* file;
    const char* from;
    const char* to;
    const char* refusal;
  } cases[] = {
      // no rule for a final ö: every generated player must have his seven cases
      {"world/names/SWE.json", "\"Björn\"", "\"Björnö\"", "\"Björnö\" cannot be declined"},
      {"world/names/CZE.json", "\"Novák\"", "\"Novákö\"", "\"Novákö\" cannot be declined"},
      // a club's spoken form with a gender the table does not know, or a form it cannot decline
      {"world/clubs/CZE1.json", R"("spoken": "Hvězda", "gender": "f")",
       R"("spoken": "Hvězda", "gender": "x")", "the gender is m, i, f, n or p"},
      {"world/clubs/CZE1.json", R"("spoken": "Hvězda", "gender": "f")",
       R"("spoken": "Hvězdö", "gender": "f")", "\"Hvězdö\" cannot be declined"},
      // a broken table names its line
      {"world/sklonovani.txt", "ending m ek    ek", "ending m ek    ek\nending m ek ek",
       "already has a pattern"},
  };
  // Restore comes first in each pass. The third and fourth cases replace the same text in
  // CZE1.json, so without it the fourth Replace would no longer find its `from`.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    Restore();
    Replace(c.file, c.from, c.to);
    ExpectRefused(c.refusal);
  }
}

// Three phrases are broken in turn: a %d mark, one %s more than the one name the key gives, and
// %s9. Each refusal must carry the expected wording.
TEST_F(BrokenSources, APhraseWithAMarkItsKeyCannotFill) {
  const struct {
    const char* from;
    const char* to;
    const char* refusal;
  } cases[] = {
      {"\"%s chytá.\"", "\"%s chytá %d.\"", "chyta: \"%s chytá %d.\": unknown mark"},
      {"\"Roh kope %s.\"", "\"Roh kope %s a %s.\"", "the key gives 1 name"},
      {"\"%s hlavičkuje!\"", "\"%s9 hlavičkuje!\"", "unknown mark"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    Restore();
    Replace("commentary/komentar.json", c.from, c.to);
    ExpectRefused(c.refusal);
  }
}

// The last of ESP's champions places goes from 2 to 3, and the loader must refuse it with a
// message about the rounds.
TEST_F(BrokenSources, EuropeanPlacesThatDoNotFillTheRounds) {
  Replace("world/europe.json", R"("ESP": {"champions": [0, 0, 2, 2])",
          R"("ESP": {"champions": [0, 0, 2, 3])");
  ExpectRefused("rounds");
}

TEST_F(BrokenSources, ALivingWorldThatDoesNotFitTheWorld) {
  const struct {
    const char* from;
    const char* to;
    const char* refusal;
  } cases[] = {
      {R"("CZE": {"champions": [0, 2, 0, 0])", R"("CZE": {"champions": [0, 2, 0, 1])", "rounds"},
      {R"("SVK1": 26.6)", R"("XYZ1": 26.6)", "unknown league XYZ1"},
      {R"("SVK1": 26.6)", R"("SVK1": 51)", "0..50"},
      {R"("RUS": {)", R"("USA": {)", "no European places for USA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    Restore();
    Replace("world/living.json", c.from, c.to);
    ExpectRefused(c.refusal);
  }
}

TEST_F(BrokenSources, ACharacterTheGameCouldNotRead) {
  const struct {
    const char* from;
    const char* to;
    const char* refusal;
  } cases[] = {
      {R"("GER": {)", R"("USA": {)", "no league of USA"},
      {R"("real": {"goals": 3.18})", R"("real": {"goals": 7})", "GER real goals must be"},
      {R"("plain": {"goals")", R"("plain": {"other")", "needs the plain figure"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    Restore();
    Replace("world/character.json", c.from, c.to);
    ExpectRefused(c.refusal);
  }
}

// This loop restores only the world directory, which holds scenarios.json, rather than calling
// Restore.
TEST_F(BrokenSources, AScenarioTheGameCouldNotPlay) {
  const struct {
    const char* from;
    const char* to;
    const char* refusal;
  } cases[] = {
      {R"("kind": "np", "relation": "")", R"("kind": "np", "relation": ">=")", "no goal np"},
      {R"("league": "CZE2",
      "club": "CZEOTAVA")",
       R"("league": "CZE1",
      "club": "CZEOTAVA")",
       "not in league CZE1"},
      {R"("from": 2, "to": 10)", R"("from": 2, "to": 17)", "1..16"},
      {R"("value": "16000")", R"("value": "16 000")", "whole number"},
      {R"("key": "stadion")", R"("key": "Stadion")", "unique"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    // The old tree is removed first because the copy below has no overwrite option and would fail
    // on files that exist.
    std::filesystem::remove_all(dir.path() / "world");
    std::filesystem::copy(AssetsDir() / "world", dir.path() / "world",
                          std::filesystem::copy_options::recursive);
    Replace("world/scenarios.json", c.from, c.to);
    ExpectRefused(c.refusal);
  }
}

}  // namespace
}  // namespace dux::worldgen
