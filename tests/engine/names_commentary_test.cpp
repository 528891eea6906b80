// Name forms, phrase filling, the phrase file and the commentary lines.
#include <gtest/gtest.h>

#include "engine/commentary.h"
#include "engine/names.h"
#include "engine_fixture.h"
#include "model/file_error.h"

namespace dux::testing {
namespace {

TEST(NameForms, SplitTheStoredName) {
  struct Case {
    const char* stored;
    const char* given;
    const char* family;
    const char* full;
    const char* short_name;
  };
  const Case cases[] = {
      {"Jan ,Novák", "Jan ", "Novák", "Jan Novák", "J. Novák"},
      {"Řehoř ,Šťastný*", "Řehoř ", "Šťastný", "Řehoř Šťastný", "Ř. Šťastný"},
      {"Pelé", "Pelé", "", "Pelé", "P. "},  // no comma: all given name
      {",Ronaldo", "", "Ronaldo", "Ronaldo", "Ronaldo"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const Text<60> name(c.stored);
    EXPECT_EQ(GivenName(name), c.given);
    EXPECT_EQ(FamilyName(name), c.family);
    EXPECT_EQ(FullName(name), c.full);
    EXPECT_EQ(DisplayName(name), c.full);
    EXPECT_EQ(ShortName(name), c.short_name);
  }
}

TEST(FillPhrase, SubstitutesOnlyPlaceholdersAndKeepsEverythingElse) {
  struct Case {
    const char* phrase;
    const char* name1;
    const char* name2;
    const char* line;
  };
  const Case cases[] = {
      {"%s střílí!", "Novák", "", "Novák střílí!"},
      {"%s fauluje, %s padá", "Novák", "Jan Svoboda", "Novák fauluje, Jan Svoboda padá"},
      {"Bez jména.", "Novák", "", "Bez jména."},
      {"%s a %s a %s", "A", "", "A a  a "},                 // extra placeholders stay empty
      {"100% %d %n %x %", "Novák", "", "100% %d %n %x %"},  // never a format string
      {"%s", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    EXPECT_EQ(FillPhrase(c.phrase, c.name1, c.name2), c.line);
  }
}

class CommentaryTest : public EngineTest {
 protected:
  void SetUp() override {
    SetClubs(MakeClub("DOM", kEleven), MakeClub("HOS", kEleven));
    g->engine.rezim = 1;
  }
  std::vector<RecordingMatchView::Line>& lines() { return frontend.recorded_match().lines; }
};

TEST_F(CommentaryTest, ReadsSectionsAndStopsAtTheEndOfACutFile) {
  WritePhraseFile(g->paths.data("komentar.dux"),
                  {{"gol", {"Gól!", "%s skóruje"}}, {"chyta", {"Chytá %s"}}});
  auto sections = ReadCommentary(g->paths.data("komentar.dux"));
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].key, "gol");
  EXPECT_EQ(sections[0].phrases, (std::vector<std::string>{"Gól!", "%s skóruje"}));

  // A file that ends inside a section keeps what it has instead of reading on forever.
  ValueWriter w;
  w.WriteText("x");
  w.WriteNumber(0);
  w.WriteText("gol");
  w.WriteText("Gól!");
  WriteFileAtomic(dir / "cut.dux", w.bytes());
  sections = ReadCommentary(dir / "cut.dux");
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].phrases.size(), 1u);

  EXPECT_THROW(ReadCommentary(dir / "missing.dux"), FileError);
}

TEST_F(CommentaryTest, OnePhraseAlwaysAndMissingKeysWriteNothing) {
  WritePhraseFile(g->paths.data("komentar.dux"), {{"chyta", {"Chytá %s"}}, {"prazdny", {}}});
  for (int i = 0; i < 5; ++i) Comment(*g, "chyta", "Novák");
  Comment(*g, "neni", "Novák");
  Comment(*g, "prazdny", "Novák");
  ASSERT_EQ(lines().size(), 5u);
  for (const auto& line : lines()) EXPECT_EQ(line.text, "Chytá Novák");
}

TEST_F(CommentaryTest, OnlyModeOneWritesPhrases) {
  WritePhraseFile(g->paths.data("komentar.dux"), {{"gol", {"Gól!"}}});
  for (int mode : {0, 2}) {
    g->engine.rezim = mode;
    Comment(*g, "gol");
    WriteLine(*g, "KONEC ZÁPASU");
  }
  EXPECT_TRUE(lines().empty());
  g->engine.rezim = 1;
  Comment(*g, "gol");
  EXPECT_EQ(lines().size(), 1u);
}

TEST_F(CommentaryTest, ColoursFollowTheSidesAndTheUsersClub) {
  const CommentaryColour expected_plain[] = {CommentaryColour::kWhite, CommentaryColour::kYellow,
                                             CommentaryColour::kLime, CommentaryColour::kBlue};
  for (int kind = 1; kind <= 4; ++kind) {
    SetCommentColour(*g, kind);
    WriteLine(*g, "řádek");
    EXPECT_EQ(lines().back().colour, expected_plain[kind - 1]) << kind;
  }
  MakeUserClub(g->zapastymy[2]);
  SetCommentColour(*g, 2);
  WriteLine(*g, "řádek");
  EXPECT_EQ(lines().back().colour, CommentaryColour::kRed);
  SetCommentColour(*g, 1);
  WriteLine(*g, "řádek");
  EXPECT_EQ(lines().back().colour, CommentaryColour::kWhite);
}

TEST_F(CommentaryTest, PausesOnlyWhenSwitchedOn) {
  RecordingMatchView& view = frontend.recorded_match();
  g->engine.pauzy = false;
  Pause(*g, 1);
  EXPECT_EQ(view.pauses, 0);
  g->engine.pauzy = true;
  Pause(*g, 1);
  Pause(*g, 2);
  Pause(*g, 3);
  EXPECT_EQ(view.pauses, 3);
  EXPECT_EQ(view.paused_ms, 800 + 1500 + 1000);
}

}  // namespace
}  // namespace dux::testing
