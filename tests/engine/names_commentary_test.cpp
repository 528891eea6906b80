// Name forms, phrase filling, the phrase file and the commentary lines.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/commentary.h"
#include "engine/names.h"
#include "engine_fixture.h"
#include "model/cp1250.h"
#include "model/declension.h"
#include "model/file_error.h"
#include "model/value_encoding.h"

namespace dux::testing {
namespace {

// The stored name splits at the comma. The given part keeps its trailing space, and a trailing "*"
// is dropped from the family part. The short form is the given name's first letter with ". "
// before the family name, or the family name alone when there is no given name.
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

// Each %s takes name1, then name2, then an empty string. Every other % sequence is copied as it
// stands, so the phrase is never treated as a format string.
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

// Forms beyond what Spoken holds are dropped, and the gender keeps Spoken's default.
Spoken Man(std::vector<std::string> forms) {
  Spoken s;
  for (size_t i = 0; i < forms.size() && i < s.forms.size(); ++i) s.forms[i] = forms[i];
  return s;
}

TEST(FillPhrase, PutsNamesInTheirCasesAndAgreesWithTheirGender) {
  // The seven forms follow the case numbers 1 to 7 used by the %sN marks.
  const Spoken hajek = Man({"Hájek", "Hájka", "Hájkovi", "Hájka", "Hájku", "Hájkovi", "Hájkem"});
  const Spoken pospisil = Man({"Pospíšil", "Pospíšila", "Pospíšilovi", "Pospíšila", "Pospíšile",
                               "Pospíšilovi", "Pospíšilem"});
  Spoken slavia = Man({"Slavia", "Slavie", "Slavii", "Slavii", "Slavio", "Slavii", "Slavií"});
  slavia.gender = 'f';
  Spoken teplice =
      Man({"Teplice", "Teplic", "Teplicím", "Teplice", "Teplice", "Teplicích", "Teplicemi"});
  teplice.gender = 'p';
  // Minute 43 and a 1:0 score fill %m and %r, giving "43." and "1:0" below.
  const PhraseScene scene{43, 1, 0};
  struct Case {
    const char* phrase;
    const Spoken* name1;
    const Spoken* name2;
    const char* line;
  };
  // %s takes the next name and %sN puts it in case N; %1s and %2s pick a name by number. %{…}
  // picks by gender: 'f' takes the second option, 'p' the fourth, and the default the first. With
  // two options, 'p' takes the second. %V and %v write the minute's preposition with or without a
  // capital, and %% writes one percent sign.
  const Case cases[] = {
      {"%s přihrává na %s4.", &hajek, &pospisil, "Hájek přihrává na Pospíšila."},
      {"%s3 to tam padá!", &pospisil, nullptr, "Pospíšilovi to tam padá!"},
      {"Skvělý zákrok %s2!", &hajek, nullptr, "Skvělý zákrok Hájka!"},
      {"%2s sestřelil %1s4.", &hajek, &pospisil, "Pospíšil sestřelil Hájka."},
      {"%1s7, %1s6, %1s5!", &hajek, nullptr, "Hájkem, Hájkovi, Hájku!"},
      {"%s %{dostal|dostala|dostalo|dostaly} míč.", &slavia, nullptr, "Slavia dostala míč."},
      {"%s %{dostal|dostala|dostalo|dostaly} míč.", &teplice, nullptr, "Teplice dostaly míč."},
      {"%s %{dostal|dostala|dostalo|dostaly} míč.", &hajek, nullptr, "Hájek dostal míč."},
      {"%{Útočí|Útočí} a %{jde|jdou} %s.", &teplice, nullptr, "Útočí a jdou Teplice."},
      {"%1s dává gól, %2s se %2{raduje|radují}.", &hajek, &teplice,
       "Hájek dává gól, Teplice se radují."},
      {"%V %m minutě jde %s do vedení %r!", &slavia, nullptr,
       "Ve 43. minutě jde Slavia do vedení 1:0!"},
      {"Sto %% jistota, %v %m minutě.", &hajek, nullptr, "Sto % jistota, ve 43. minutě."},
  };
  const Spoken none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    // A phrase with one name gets an empty Spoken as the second.
    const Spoken& second = c.name2 != nullptr ? *c.name2 : none;
    EXPECT_EQ(FillPhrase(c.phrase, *c.name1, second, scene), c.line);
  }
}

TEST(FillPhrase, ThePrepositionOfTheMinuteFollowsItsSpokenOrdinal) {
  // ve druhé, třetí, čtvrté, dvanácté, třinácté, čtrnácté, dvacáté.., třicáté.., čtyřicáté..,
  // sté..; v první, páté, desáté, padesáté..
  const std::pair<int, const char*> cases[] = {
      {1, "v"},   {2, "ve"},  {3, "ve"},   {4, "ve"},   {5, "v"},  {9, "v"},   {11, "v"},
      {12, "ve"}, {13, "ve"}, {14, "ve"},  {15, "v"},   {19, "v"}, {20, "ve"}, {27, "ve"},
      {31, "ve"}, {43, "ve"}, {49, "ve"},  {50, "v"},   {61, "v"}, {78, "v"},  {89, "v"},
      {90, "v"},  {99, "v"},  {100, "ve"}, {118, "ve"},
  };
  // For example 27 gives "ve" and 50 gives "v": the spoken ordinal decides, not the digit count,
  // so 100 to 118 give "ve" again.
  for (const auto& [minute, preposition] : cases) {
    EXPECT_EQ(MinutePreposition(minute), preposition) << minute;
  }
}

// PhraseProblem returns an empty string for a phrase the key can fill with its number of names,
// and otherwise a message. The failing cases are more names than the key gives, a case number
// beyond 7, a bare "%", a three-option or unclosed agreement, and an agreement with a missing
// name.
TEST(PhraseProblem, RefusesMarksTheKeyCannotFill) {
  struct Case {
    const char* phrase;
    int names;
    const char* problem;  // part of it; empty: the phrase is good
  };
  const Case cases[] = {
      {"%s přihrává na %s4.", 2, ""},
      {"%2s sestřelil %1s4 ve %m minutě za stavu %r, %V %%.", 2, ""},
      {"%s %{dal|dala|dalo|dali} gól.", 1, ""},
      {"%2{raduje|radují} se %2s.", 2, ""},
      {"Gól!", 0, ""},
      {"%s a %s", 1, "the key gives 1 name"},
      {"%2s", 1, "the key gives 1 name"},
      {"%s", 0, "the key gives no name"},
      {"%d gólů", 1, "unknown mark \"%d"},
      {"%s8", 1, "unknown mark"},
      {"100 %", 1, "unknown mark"},
      {"%{dal|dala|dalo}", 1, "unknown mark"},
      {"%{dal", 1, "unknown mark"},
      {"%2{dal|dali}", 1, "an agreement with a name the key lacks"},
      {"%{a|b}", 0, "an agreement with a name the key lacks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    const std::string problem = PhraseProblem(c.phrase, c.names);
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
  }
}

class CommentaryTest : public EngineTest {
 protected:
  void SetUp() override {
    SetClubs(MakeClub("DOM", kEleven), MakeClub("HOS", kEleven));
    // Only rezim 1 writes lines, as OnlyModeOneWritesPhrases shows.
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

  // A missing phrase file is an error, not an empty list.
  EXPECT_THROW(ReadCommentary(dir / "missing.dux"), FileError);
}

TEST_F(CommentaryTest, OnePhraseAlwaysAndMissingKeysWriteNothing) {
  WritePhraseFile(g->paths.data("komentar.dux"), {{"chyta", {"Chytá %s"}}, {"prazdny", {}}});
  // A key with one phrase gives that phrase on every call. An unknown key and a section with no
  // phrases write nothing, so five lines are left.
  for (int i = 0; i < 5; ++i) Comment(*g, "chyta", "Novák");
  Comment(*g, "neni", "Novák");
  Comment(*g, "prazdny", "Novák");
  ASSERT_EQ(lines().size(), 5u);
  for (const auto& line : lines()) EXPECT_EQ(line.text, "Chytá Novák");
}

TEST_F(CommentaryTest, OnlyModeOneWritesPhrases) {
  WritePhraseFile(g->paths.data("komentar.dux"), {{"gol", {"Gól!"}}});
  // Modes 0 and 2 drop both phrases and plain lines written with WriteLine.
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
  // With no side owned by the user, kinds 1 to 4 map to white, yellow, lime and blue.
  for (int kind = 1; kind <= 4; ++kind) {
    SetCommentColour(*g, kind);
    WriteLine(*g, "řádek");
    EXPECT_EQ(lines().back().colour, expected_plain[kind - 1]) << kind;
  }
  MakeUserClub(g->zapastymy[2]);
  // Once side 2 is the user's club, kind 2 turns red while kind 1 stays white.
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
  // With pauzy off, a pause is not even counted. Kinds 1, 2 and 3 wait 800, 1500 and 1000 ms.
  Pause(*g, 1);
  EXPECT_EQ(view.pauses, 0);
  g->engine.pauzy = true;
  Pause(*g, 1);
  Pause(*g, 2);
  Pause(*g, 3);
  EXPECT_EQ(view.pauses, 3);
  EXPECT_EQ(view.paused_ms, 800 + 1500 + 1000);
}

TEST_F(CommentaryTest, APhraseWithAnUnknownMarkIsRefusedWithItsLine) {
  ValueWriter w;
  // The values are written in CP1250, one per line, so the faulty "%s chytá %d." is the fifth
  // line. The error must name that line, the phrase and the unknown mark.
  for (const char* value : {"komentář", "1", "chyta", "%s chytá.", "%s chytá %d.", "end"}) {
    w.WriteText(Utf8ToCp1250(value));
    w.WriteRaw("\n");
  }
  WriteFileAtomic(dir / "bad.dux", w.bytes());
  try {
    ReadCommentary(dir / "bad.dux");
    ADD_FAILURE() << "accepted";
  } catch (const FileError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("line 5"), std::string::npos) << what;
    EXPECT_NE(what.find("%s chytá %d."), std::string::npos) << what;
    EXPECT_NE(what.find("unknown mark"), std::string::npos) << what;
  }
}

TEST_F(CommentaryTest, NamesAreDeclinedAndClashingSurnamesGetTheirInitials) {
  WritePhraseFile(g->paths.data("komentar.dux"), {{"micbere", {"%s bere míč %s3."}}});
  // The declension file gives two patterns and the endings that choose them, so Novák and Urban
  // can be declined in the third case.
  std::ofstream(g->paths.data(kDeclensionFile))
      << "pattern pan 0 - a ovi a e ovi em\npattern pan_u 0 - a ovi a u ovi em\n"
      << "ending m pan n r\nending m pan_u k\n";
  g->zapastymy[1].hraci[4].jmeno = "Jan ,Novák";
  g->zapastymy[2].hraci[7].jmeno = "Petr ,Novák";
  g->zapastymy[2].hraci[8].jmeno = "Karel ,Urban";
  // Two Nováks are on the pitch, so Jan Novák is named with his initial, "J. Novákovi"; Urban's
  // surname is unique and stays bare.
  Comment(*g, "micbere", SpokenPlayer(*g, 2, 8), SpokenPlayer(*g, 1, 4));
  Comment(*g, "micbere", SpokenPlayer(*g, 2, 7), SpokenPlayer(*g, 2, 8));
  // The same surname off the pitch does not clash.
  g->zapastymy[2].hraci[7].vyloucen = 1;
  Comment(*g, "micbere", SpokenPlayer(*g, 2, 8), SpokenPlayer(*g, 1, 4));
  ASSERT_EQ(lines().size(), 3u);
  EXPECT_EQ(lines()[0].text, "Urban bere míč J. Novákovi.");
  EXPECT_EQ(lines()[1].text, "P. Novák bere míč Urbanovi.");
  EXPECT_EQ(lines()[2].text, "Urban bere míč Novákovi.");
  // The full name is declined in both parts: form index 1 gives "Petra Nováka".
  EXPECT_EQ(SpokenFullName(*g, g->zapastymy[2].hraci[7].jmeno).forms[1], "Petra Nováka");
}

}  // namespace
}  // namespace dux::testing
