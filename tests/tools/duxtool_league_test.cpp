/*
 * Checks duxtool's league command, which reads one league definition file and prints it as a JSON
 * object. One test writes a Tliga through WriteLeagueDefinitionFile and compares the parsed output
 * field by field. The other gives an unopenable path and hand-built bytes, and expects status 1,
 * no output and an error naming the path and the cause.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/league_definition_file.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"
#include "tools/duxtool_run.h"

namespace dux {
namespace {

using nlohmann::json;
using testing::RunDuxtool;
using testing::TestDir;

TEST(DuxtoolLeague, PrintsEveryFieldOfTheDefinition) {
  TestDir dir;
  Tliga l;
  l.klic = "CZE2";
  l.nazevligy = "Druhá liga";
  l.pocettymu = 16;
  l.zeme = "CZE";
  l.postupuje = 2;
  l.sestupuje = 3;
  l.vyssi = "CZE1";
  l.nazevreprezentace = "Česká republika";
  l.nazevpoharu = "Pohár ČMFS";
  l.text1 = "první";
  l.text2 = "druhý";
  l.koef1 = 3;
  l.koef2 = 4;
  l.uroven = 2;
  l.opakovani = 2;
  const std::string path = (dir / "CZE2info.dux").string();
  WriteLeagueDefinitionFile(path, l);

  const auto run = RunDuxtool({"league", path});
  ASSERT_EQ(run.status, 0) << run.err;
  // nizsi is never set above, so the output shows its empty default.
  const json expected = {
      {"klic", "CZE2"},
      {"nazevligy", "Druhá liga"},
      {"pocettymu", 16},
      {"zeme", "CZE"},
      {"postupuje", 2},
      {"sestupuje", 3},
      {"vyssi", "CZE1"},
      {"nizsi", ""},
      {"nazevreprezentace", "Česká republika"},
      {"nazevpoharu", "Pohár ČMFS"},
      {"text1", "první"},
      {"text2", "druhý"},
      {"koef1", 3},
      {"koef2", 4},
      {"uroven", 2},
      {"opakovani", 2},
  };
  EXPECT_EQ(json::parse(run.out), expected);
}

TEST(DuxtoolLeague, BadFilesAreReportedWithTheirName) {
  TestDir dir;
  // The file is built value by value in the order the reader takes them; texts go through
  // Utf8ToCp1250 because the file stores Windows-1250 rather than UTF-8.
  ValueWriter bad_level;
  bad_level.WriteHeader();
  bad_level.WriteNumber(0);
  for (const char* t : {"CZE1", "Liga"}) bad_level.WriteText(t);
  bad_level.WriteNumber(16);
  bad_level.WriteText("CZE");
  bad_level.WriteNumber(0);
  bad_level.WriteNumber(2);
  for (const char* t : {"", "CZE2", "Česko", "Pohár", "", ""}) bad_level.WriteText(Utf8ToCp1250(t));
  // The third of these, 7, sits where uroven is read; the reader refuses it, and the expected
  // reason below names that field.
  for (int n : {3, 4, 7, 2}) bad_level.WriteNumber(n);
  WriteFileAtomic(dir / "bad.dux", bad_level.bytes());

  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {(dir / "missing.dux").string(), "cannot be opened"},
      {(dir / "bad.dux").string(), "uroven"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto run = RunDuxtool({"league", c.path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.path), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace dux
