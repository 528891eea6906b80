/*
 * Runs the duxtool archive command in process through CLI11, with string streams for input, output
 * and errors, and checks its exit status and text. One test adds, replaces, lists and extracts
 * members; another checks that bad input gives status 1 and a message instead of an exception; the
 * last checks that a truncated data file is listed as damaged and then refused for writing.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "model/picture_archive.h"
#include "model/value_encoding.h"
#include "support/test_dir.h"
#include "tools/duxtool/archive_command.h"
#include "tools/duxtool/commands.h"

namespace dux {
namespace {

using testing::TestDir;

struct ArchiveRun {
  int status;
  std::string out, err;
};

// "duxtool archive" is put in front as program name and subcommand; the argv pointers point into
// `args`, which outlives the call.
ArchiveRun Archive(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out, err;
  tool::ToolContext ctx{in, out, err};
  CLI::App app{"test", "duxtool"};
  tool::RegisterArchiveCommand(app, ctx);
  args.insert(args.begin(), {"duxtool", "archive"});
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const int status = tool::RunTool(app, static_cast<int>(argv.size()), argv.data(), ctx);
  return {status, out.str(), err.str()};
}

void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

TEST(DuxtoolArchive, AddListAndExtractRoundTrip) {
  TestDir dir;
  const std::string archive = (dir / "grafika").string();
  WriteFile(dir / "a.gif", "GIF89a-first");
  WriteFile(dir / "b.jpg", std::string("\xff\xd8 jpeg \0 bytes", 15));

  ASSERT_EQ(Archive({"add", archive, "lista.gif", (dir / "a.gif").string()}).status, 0);
  // The archive is named with and without ".dux" and, for the list below, with ".ind"; all three
  // reach the same archive.
  ASSERT_EQ(Archive({"add", archive + ".dux", "wait.jpg", (dir / "b.jpg").string()}).status, 0);
  // Adding a name again replaces the member in its place.
  WriteFile(dir / "a2.gif", "GIF89a-second");
  // The name differs from "lista.gif" only in case and matches it, so the member keeps its first
  // place and its lower-case name.
  ASSERT_EQ(Archive({"add", archive, "LISTA.gif", (dir / "a2.gif").string()}).status, 0);

  const ArchiveRun list = Archive({"list", archive + ".ind"});
  ASSERT_EQ(list.status, 0) << list.err;
  // One line per member: name, offset and size, separated by tabs; lista.gif now holds the 13
  // bytes of "GIF89a-second".
  EXPECT_EQ(list.out, "lista.gif\t0\t13\nwait.jpg\t17\t15\n");

  // Without an output path the member's bytes go to standard output; the upper-case name still
  // finds "wait.jpg".
  const ArchiveRun to_stdout = Archive({"extract", archive, "WAIT.JPG"});
  ASSERT_EQ(to_stdout.status, 0);
  EXPECT_EQ(to_stdout.out, std::string("\xff\xd8 jpeg \0 bytes", 15));
  ASSERT_EQ(Archive({"extract", archive, "lista.gif", (dir / "out.gif").string()}).status, 0);
  EXPECT_EQ(ReadFileBytes(dir / "out.gif"), "GIF89a-second");
}

TEST(DuxtoolArchive, FailuresAreReportedNotThrown) {
  TestDir dir;
  const std::string archive = (dir / "grafika").string();
  WriteFile(dir / "a.gif", "GIF");
  ASSERT_EQ(Archive({"add", archive, "a.gif", (dir / "a.gif").string()}).status, 0);

  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"list", (dir / "nic").string()}, "missing"},
      {{"extract", archive, "b.gif"}, "no member b.gif"},
      {{"add", archive, "x.gif", (dir / "nic.gif").string()}, "nic.gif"},
      {{"add", archive, "a*b.gif", (dir / "a.gif").string()}, "\"*\""},
      {{"extract", archive}, "MEMBER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    const ArchiveRun r = Archive(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(DuxtoolArchive, DamagedMembersAreListedAndNeverRewritten) {
  TestDir dir;
  const std::filesystem::path archive = dir / "grafika";
  ArchiveWriter w;
  w.Add("a.gif", "AAAA");
  w.Add("b.gif", "BBBBBBBB");
  w.Write(archive);
  const std::string data = ReadFileBytes(ArchiveDataFile(archive));
  // Dropping the last two bytes leaves b.gif, the last member, running past the end of the data,
  // while a.gif stays whole.
  WriteFile(ArchiveDataFile(archive), data.substr(0, data.size() - 2));

  const ArchiveRun list = Archive({"list", archive.string()});
  ASSERT_EQ(list.status, 0);
  EXPECT_EQ(list.out, "a.gif\t0\t4\nb.gif\t8\tdamaged\n");
  WriteFile(dir / "c.gif", "C");
  // The add is refused with status 1, and the damaged data file keeps its exact bytes.
  EXPECT_EQ(Archive({"add", archive.string(), "c.gif", (dir / "c.gif").string()}).status, 1);
  EXPECT_EQ(ReadFileBytes(ArchiveDataFile(archive)), data.substr(0, data.size() - 2));
}

}  // namespace
}  // namespace dux
