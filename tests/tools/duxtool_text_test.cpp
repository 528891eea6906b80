/*
 * Runs the duxtool command line through RunDuxtool, which takes the arguments and optional
 * standard input and hands back the exit status, standard output and standard error. Stored builds
 * the bytes a text takes in the file, so encode can be checked byte for byte and decode fed real
 * stored values. The encode and decode tests cover the round trip and each input either side
 * refuses. The last test covers help output and command lines that must fail with status 1,
 * nothing on standard output and a message on standard error.
 */
#include <gtest/gtest.h>

#include "model/cp1250.h"
#include "model/value_encoding.h"
#include "tools/duxtool_run.h"

namespace dux {
namespace {

using testing::RunDuxtool;

// The expected bytes: the UTF-8 text is converted to Windows-1250 and written as one text value,
// which is what encode must print.
std::string Stored(const std::string& utf8) {
  ValueWriter w;
  w.WriteText(Utf8ToCp1250(utf8));
  return w.bytes();
}

TEST(DuxtoolText, EncodePrintsTheStoredBytesAndDecodeReadsThemBack) {
  // Exactly kMaxEncodedText characters, the longest text encode accepts; one more is refused in
  // the next test.
  const std::string longest(kMaxEncodedText, 'x');
  for (const std::string text : {"", "A", "Přátelské utkání", "Žluťoučký kůň úpěl ďábelské ódy",
                                 "Ł 100 000", "++--..", longest.c_str()}) {
    SCOPED_TRACE(text);
    const auto enc = RunDuxtool({"text", "encode", text});
    ASSERT_EQ(enc.status, 0) << enc.err;
    EXPECT_EQ(enc.out, Stored(text));
    EXPECT_EQ(enc.err, "");
    // Decode must accept the encoded bytes bare, with a trailing LF or with a trailing CRLF, and
    // print the text with one newline each time.
    for (const std::string& tail : {std::string(), std::string("\n"), std::string("\r\n")}) {
      const auto dec = RunDuxtool({"text", "decode"}, enc.out + tail);
      ASSERT_EQ(dec.status, 0) << dec.err;
      EXPECT_EQ(dec.out, text + "\n");
    }
  }
}

TEST(DuxtoolText, EncodeRefusesTextsTheFileCannotHold) {
  // One text for each refusal: a character with no Windows-1250 form, a control character, and one
  // character past the length limit.
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"日本", "Windows-1250"},
      {"a\tb", "control character"},
      {std::string(kMaxEncodedText + 1, 'x'), "at most"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto run = RunDuxtool({"text", "encode", c.text});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
}

TEST(DuxtoolText, DecodeReportsBadInput) {
  // Valid stored bytes to damage: the first three bytes alone run short of their declared length,
  // and two copies hold a second text.
  const std::string ok = Stored("Praha");
  const struct {
    std::string input;
    std::string reason;
  } cases[] = {
      {"", "holds no text"},
      {"\n", "holds no text"},
      {ok.substr(0, 3), "runs past the end"},
      {ok + ok, "more than one text"},
      {std::string(1, '\x05'), "invalid text length"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto run = RunDuxtool({"text", "decode"}, c.input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Every decode error names standard input as its source, as well as the reason.
    EXPECT_NE(run.err.find("standard input"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
}

TEST(DuxtoolCommandLine, NoArgumentsPrintTheHelpAndBadArgumentsFail) {
  const auto help = RunDuxtool({});
  EXPECT_EQ(help.status, 0);
  for (const char* command : {"text", "clubs", "league"})
    EXPECT_NE(help.out.find(command), std::string::npos);

  // Help, whether asked for or printed for no arguments, exits 0.
  EXPECT_EQ(RunDuxtool({"--help"}).status, 0);
  const auto sub_help = RunDuxtool({"clubs", "--help"});
  EXPECT_EQ(sub_help.status, 0);
  EXPECT_NE(sub_help.out.find("--count"), std::string::npos);

  // Unknown command, missing subcommand or text, unknown action, clubs without a file, a count
  // that is not a number or is negative, --write combined with --count, and league without its
  // argument.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"nonsense"},
           {"text"},
           {"text", "encode"},
           {"text", "shout", "x"},
           {"clubs"},
           {"clubs", "a.dux", "--count", "many"},
           {"clubs", "a.dux", "--count", "-1"},
           {"clubs", "a.dux", "--write", "--count", "2"},
           {"league"},
       }) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const auto run = RunDuxtool(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.err.empty());
  }
}

}  // namespace
}  // namespace dux
