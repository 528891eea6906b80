// Commentary phrases and the engine's lines, colours and pauses in the live view.
#include "engine/commentary.h"

#include <algorithm>

#include "engine/commentary_keys.h"
#include "engine/names.h"
#include "frontend/frontend.h"
#include "frontend/match_view.h"
#include "model/cp1250.h"
#include "model/file_error.h"
#include "model/game.h"
#include "model/user_club.h"
#include "model/value_encoding.h"

namespace dux {

// Turns the commentary file's phrases into lines of the live view. LoadCommentary reads the phrase
// sections and the declension table once per engine state. ReadCommentary checks every phrase with
// PhraseProblem against the number of names its key takes. Comment asks Say to pick a random
// phrase of a key, and FillPhrase fills its marks from Spoken names (case forms plus a gender
// letter) built by SpokenPlayer, SpokenClub or SpokenFullName and from the minute and score.
// WriteLine shows the result in the colour last set by SetCommentColour. Nothing is spoken unless
// `engine.rezim` is 1.
Spoken Unchanged(std::string_view name, char gender) {
  return {Undeclined(name), gender};
}

namespace {

// A mark of a phrase, read at phrase[i] == '%'.
struct Mark {
  // ReadMark leaves a mark as kBad whenever it cannot parse it, so kBad doubles as the parse
  // failure.
  enum Kind { kName, kAgree, kMinute, kPreposition, kPrepositionCapital, kScore, kPercent, kBad };
  Kind kind = kBad;
  int name = 0;  // 1, 2, or 0 for the next one
  int grammatical_case = 1;
  std::vector<std::string_view> forms;  // of an agreement
  size_t length = 1;                    // characters taken, the "%" included
};

// Recognises "%%", "%m", "%v", "%V", "%r", agreements "%{a|b}", "%1{..}" or "%2{..}", and names
// "%s", "%s3" or "%1s4" (case 1..7, 1 when no digit is given). A malformed mark returns kBad with
// length 1.
Mark ReadMark(std::string_view phrase, size_t i) {
  Mark m;
  size_t j = i + 1;
  // Reading past the end yields '\0', which matches no mark letter, so a trailing "%" becomes kBad
  // instead of reading out of range.
  const auto at = [&](size_t k) { return k < phrase.size() ? phrase[k] : '\0'; };
  if (at(j) == '%') {
    m.kind = Mark::kPercent;
  } else if (at(j) == 'm') {
    m.kind = Mark::kMinute;
  } else if (at(j) == 'v') {
    m.kind = Mark::kPreposition;
  } else if (at(j) == 'V') {
    m.kind = Mark::kPrepositionCapital;
  } else if (at(j) == 'r') {
    m.kind = Mark::kScore;
  } else if (at(j) == '{') {
    // An agreement with the first name; "%2{" below reuses this for the second.
    const size_t close = phrase.find('}', j);
    // An unclosed brace leaves the mark bad.
    if (close == std::string_view::npos) return m;
    std::string_view inside = phrase.substr(j + 1, close - j - 1);
    for (size_t from = 0;;) {
      const size_t bar = inside.find('|', from);
      // When no bar is left, substr with npos takes the rest, so "šel|šli" splits into two forms.
      m.forms.push_back(inside.substr(from, bar == std::string_view::npos ? bar : bar - from));
      if (bar == std::string_view::npos) break;
      from = bar + 1;
    }
    // Only two forms (not plural or plural) or four (masculine, feminine, neuter, plural) are
    // valid.
    if (m.forms.size() != 2 && m.forms.size() != 4) return m;
    for (std::string_view f : m.forms) {
      if (f.find('%') != std::string_view::npos || f.find('{') != std::string_view::npos) return m;
    }
    m.kind = Mark::kAgree;
    m.name = 1;
    // Length runs from the "%" to the closing brace: "%{a|b}" at i = 0 has close = 5 and length 6.
    m.length = close - i + 1;
    return m;
  } else {
    if (at(j) == '1' || at(j) == '2') m.name = at(j++) - '0';
    if (m.name != 0 && at(j) == '{') {
      // Recursing at j - 1 lets the digit stand where the "%" would be, so the brace is found at
      // j. The extra 1 counts the digit: "%2{a|b}" gives 6 + 1 = 7 characters.
      Mark agreement = ReadMark(phrase, j - 1);
      if (agreement.kind != Mark::kAgree) return m;
      agreement.name = m.name;
      agreement.length += 1;
      return agreement;
    }
    if (at(j) != 's') return m;
    ++j;
    // "%s0", "%s8" or "%s9" are rejected, while "%sx" takes case 1 and leaves "x" as text.
    if (at(j) >= '1' && at(j) <= '7') {
      m.grammatical_case = at(j++) - '0';
    } else if (at(j) >= '0' && at(j) <= '9') {
      return m;  // Czech has seven cases
    }
    m.kind = Mark::kName;
    // "%1s4" at i = 0 ends with j = 4, so length 4.
    m.length = j - i;
    return m;
  }
  // Each single-letter mark takes the "%" and its letter.
  m.length = 2;
  return m;
}

// The form of an agreement by the gender of the name it agrees with.
std::string_view Agreeing(const Mark& m, char gender) {
  // With four forms, any gender letter other than f, n or p falls to the first form, including the
  // 'i' of a club called a team.
  if (m.forms.size() == 2) return m.forms[gender == 'p' ? 1 : 0];
  switch (gender) {
    case 'f':
      return m.forms[1];
    case 'n':
      return m.forms[2];
    case 'p':
      return m.forms[3];
    default:
      return m.forms[0];
  }
}

}  // namespace

namespace {

std::string Capitalised(std::string text) {
  // Only an ASCII lower-case first byte is raised; a name opening with an accented letter stays as
  // it is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

}  // namespace

// Examples: 13 gives "ve", 7 gives "v", 25 gives "ve" (tens 2), 57 gives "v", 104 gives "ve".
// Minutes 40..49 take "ve" too, since tens <= 4.
std::string_view MinutePreposition(int minute) {
  // The spoken ordinal starts with a cluster that takes "ve": druhé, třetí, čtvrté, dvanácté,
  // třinácté, čtrnácté, dvacáté.., třicáté.., čtyřicáté.., sté..
  const int tens = minute / 10;
  if (minute >= 100) return "ve";
  if (minute < 20) {
    return (minute == 2 || minute == 3 || minute == 4 || minute == 12 || minute == 13 ||
            minute == 14)
               ? "ve"
               : "v";
  }
  return tens <= 4 ? "ve" : "v";
}

// Walks the marks the same way FillPhrase does and returns an empty string when the phrase is
// fine. Unnumbered names count up from 1, while numbered ones do not move the count: with names =
// 1, "%s a %s" fails on the second mark.
std::string PhraseProblem(std::string_view phrase, int names) {
  int next = 0;
  for (size_t i = 0; i < phrase.size(); ++i) {
    if (phrase[i] != '%') continue;
    const Mark m = ReadMark(phrase, i);
    if (m.kind == Mark::kBad) {
      return "unknown mark \"" +
             std::string(phrase.substr(i, std::min<size_t>(4, phrase.size() - i))) + "\"";
    }
    if (m.kind == Mark::kName) {
      const int which = m.name != 0 ? m.name : ++next;
      if (which > names) {
        return names == 0 ? "the key gives no name"
                          : "the key gives " + std::to_string(names) + " name" +
                                (names == 1 ? "" : "s") + ", the phrase asks for more";
      }
    }
    if (m.kind == Mark::kAgree && m.name > names) return "an agreement with a name the key lacks";
    // Skips the rest of the mark; the loop's increment adds the last character.
    i += m.length - 1;
  }
  return {};
}

// Copies text through and replaces each mark. A name beyond the second, or one the key lacks, is
// written as nothing.
std::string FillPhrase(std::string_view phrase, const Spoken& name1, const Spoken& name2,
                       const PhraseScene& scene) {
  std::string out;
  int next = 0;
  for (size_t i = 0; i < phrase.size(); ++i) {
    if (phrase[i] != '%') {
      out += phrase[i];
      continue;
    }
    const Mark m = ReadMark(phrase, i);
    switch (m.kind) {
      // `continue` skips the advance, so only the "%" is written and the characters after it are
      // copied as plain text.
      case Mark::kBad:
        out += '%';
        continue;
      case Mark::kPercent:
        out += '%';
        break;
      case Mark::kMinute:
        out += std::to_string(scene.minute) + ".";
        break;
      case Mark::kPreposition:
        out += MinutePreposition(scene.minute);
        break;
      case Mark::kPrepositionCapital:
        out += MinutePreposition(scene.minute) == "ve" ? "Ve" : "V";
        break;
      case Mark::kScore:
        out += std::to_string(scene.home) + ":" + std::to_string(scene.away);
        break;
      case Mark::kAgree:
        out += Agreeing(m, m.name == 2 ? name2.gender : name1.gender);
        break;
      case Mark::kName: {
        const int which = m.name != 0 ? m.name : ++next;
        const Spoken* name = which == 1 ? &name1 : which == 2 ? &name2 : nullptr;
        if (name == nullptr) break;
        // Cases 1..7 index forms 0..6; ReadMark never yields another case for a name mark.
        const std::string& form = name->forms[static_cast<size_t>(m.grammatical_case - 1)];
        // A name that opens a sentence ("de Jong", "tým Slavia") starts with a capital.
        const bool opens =
            out.empty() || out.ends_with(". ") || out.ends_with("! ") || out.ends_with("? ");
        out += opens ? Capitalised(form) : form;
        break;
      }
    }
    i += m.length - 1;
  }
  return out;
}

std::string FillPhrase(std::string_view phrase, std::string_view name1, std::string_view name2) {
  return FillPhrase(phrase, Unchanged(name1), Unchanged(name2), PhraseScene{});
}

// The file opens with a text and a number that are skipped. Then come sections, each a key
// followed by its phrases up to "end" or the end of the file. Keys and phrases are converted from
// CP1250 to UTF-8 before checking, and a bad phrase throws FileError naming its line.
std::vector<CommentarySection> ReadCommentary(const std::filesystem::path& file) {
  const std::string bytes = ReadFileBytes(file);
  ValueReader r(bytes, file);
  r.ReadText();
  r.ReadNumber();
  const auto line_at = [&](size_t pos) {
    // A 1-based line, counted from the line breaks before the phrase's first byte.
    return 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(pos), '\n');
  };
  std::vector<CommentarySection> sections;
  while (true) {
    std::string key = r.ReadText();
    if (r.eof()) break;
    CommentarySection section{Cp1250ToUtf8(key), {}};
    const int names = CommentaryNames(section.key);
    while (true) {
      // Skipping the breaks first makes `at` point at the phrase itself, so the error line is
      // right.
      while (r.position() < bytes.size() &&
             (bytes[r.position()] == '\n' || bytes[r.position()] == '\r'))
        r.Seek(r.position() + 1);
      const size_t at = r.position();
      std::string phrase = r.ReadText();
      // "end" is compared before conversion, so it only closes a section when written exactly so.
      if (r.eof() || phrase == "end") break;
      std::string text = Cp1250ToUtf8(phrase);
      if (const std::string problem = PhraseProblem(text, names); !problem.empty()) {
        throw FileError(file, "line " + std::to_string(line_at(at)) + ": phrase \"" + text +
                                  "\" of " + section.key + ": " + problem);
      }
      section.phrases.push_back(std::move(text));
    }
    sections.push_back(std::move(section));
    if (r.eof()) break;
  }
  return sections;
}

void LoadCommentary(Game& g) {
  EngineState& e = g.engine;
  // The flag is set before reading, so a broken file is not read again for every line.
  if (e.komentarnacten) return;
  e.komentarnacten = true;
  try {
    e.komentar = ReadCommentary(g.paths.data("komentar.dux"));
  } catch (const FileError&) {
    // The world generator checks the phrase file; a broken one costs the commentary, not the match.
    e.komentar.clear();
  }
  try {
    e.sklonovani = DeclensionTable::Read(g.paths.data(kDeclensionFile));
  } catch (const FileError&) {
    // Checked by the world generator too; without it the names read as they are written.
    e.sklonovani = DeclensionTable();
  }
}

namespace {

// Home (1) and away (2) show in red when the side is the user's club; 4 is blue and every other
// kind lime.
CommentaryColour ColourOf(const Game& g, int kind) {
  switch (kind) {
    case 1:
      return IsUserClub(g, g.zapastymy[1]) ? CommentaryColour::kRed : CommentaryColour::kWhite;
    case 2:
      return IsUserClub(g, g.zapastymy[2]) ? CommentaryColour::kRed : CommentaryColour::kYellow;
    case 4:
      return CommentaryColour::kBlue;
    default:
      return CommentaryColour::kLime;
  }
}

}  // namespace

namespace {

// Uses the first section whose key matches; an unknown key or a section without phrases says
// nothing.
void Say(Game& g, std::string_view key, const Spoken& name1, const Spoken& name2,
         const PhraseScene& scene) {
  EngineState& e = g.engine;
  if (e.rezim != 1) return;
  LoadCommentary(g);
  for (const CommentarySection& section : e.komentar) {
    if (section.key != key) continue;
    if (section.phrases.empty()) return;
    const int n = static_cast<int>(section.phrases.size());
    const std::string& phrase = section.phrases[static_cast<size_t>(g.random(n))];
    WriteLine(g, FillPhrase(phrase, name1, name2, scene));
    return;
  }
}

PhraseScene SceneNow(const Game& g) {
  return {g.engine.minuta, g.aktzapas.strana[1].goly, g.aktzapas.strana[2].goly};
}

// A name part of the table's rules, or as it is written when they do not cover it.
CaseForms Declined(const DeclensionTable& table, std::string_view part, char gender = 'm') {
  if (part.empty()) return Undeclined(part);
  std::optional<CaseForms> forms = table.Name(part, gender);
  return forms ? *forms : Undeclined(part);
}

Spoken Joined(const CaseForms& first, std::string_view between, const CaseForms& second) {
  Spoken s;
  for (int c = 0; c < kCases; ++c) {
    const size_t k = static_cast<size_t>(c);
    s.forms[k] = first[k] + std::string(between) + second[k];
  }
  return s;
}

bool OnThePitch(const Thrac& p) {
  return p.vyloucen == 0 && p.zraneni < 1;
}

}  // namespace

void Comment(Game& g, std::string_view key, const Spoken& name1, const Spoken& name2) {
  Say(g, key, name1, name2, SceneNow(g));
}

// The score shown counts the goal being announced: scorer 1 adds it to the home side, any other
// value to the away side.
void Comment(Game& g, std::string_view key, const Spoken& name1, const Spoken& name2, int scorer) {
  PhraseScene scene = SceneNow(g);
  (scorer == 1 ? scene.home : scene.away) += 1;
  Say(g, key, name1, name2, scene);
}

void Comment(Game& g, std::string_view key, std::string_view name1, std::string_view name2) {
  Say(g, key, Unchanged(name1), Unchanged(name2), SceneNow(g));
}

// The trailing blanks of the given name are kept as the separator between the declined parts. A
// given name that is only blanks leaves the family name alone, masculine.
Spoken SpokenFullNameOf(const DeclensionTable& table, const Text<60>& jmeno) {
  std::string given = GivenName(jmeno);
  const std::string family = FamilyName(jmeno);
  // The given name keeps the blank it is stored with.
  const size_t end = given.find_last_not_of(' ');
  const std::string blank = end == std::string::npos ? given : given.substr(end + 1);
  given.resize(end == std::string::npos ? 0 : end + 1);
  if (given.empty()) return {Declined(table, family), 'm'};
  return Joined(Declined(table, given), blank, Declined(table, family));
}

Spoken SpokenFullName(Game& g, const Text<60>& jmeno) {
  if (g.engine.rezim != 1) return {};  // nothing is said
  LoadCommentary(g);
  return SpokenFullNameOf(g.engine.sklonovani, jmeno);
}

// The family name is compared against the starters of both sides who are still on the pitch (not
// sent off, injury below 1), the speaker excepted.
Spoken SpokenPlayer(Game& g, int t, int slot) {
  if (g.engine.rezim != 1) return {};  // nothing is said
  const Text<60>& jmeno = g.zapastymy[t].hraci[slot].jmeno;
  const std::string family = FamilyName(jmeno);
  LoadCommentary(g);
  const CaseForms forms = Declined(g.engine.sklonovani, family);
  // Two players of one family name on the pitch are told apart by their initials.
  bool clash = false;
  for (int side = 1; side <= 2 && !clash; ++side) {
    for (int s = 1; s <= kStarters; ++s) {
      if (side == t && s == slot) continue;
      const Thrac& other = g.zapastymy[side].hraci[s];
      if (OnThePitch(other) && !family.empty() && FamilyName(other.jmeno) == family) clash = true;
    }
  }
  const std::string initial = ShortGivenName(jmeno);
  if (!clash || initial.empty()) return {forms, 'm'};
  // The initial stays undeclined and is joined to the declined family name with nothing between
  // them.
  return Joined(Undeclined(initial), "", forms);
}

// A club found in the table is declined by its spoken form and gender; otherwise it is named with
// "tým" in the case forms below.
Spoken SpokenClubOf(const DeclensionTable& table, std::string_view key, std::string_view nazev) {
  if (const DeclensionTable::Club* c = table.FindClub(key)) {
    return {Declined(table, c->spoken, c->gender), c->gender};
  }
  // Without a spoken form the club is called a team ("tým"), whose gender every phrase agrees
  // with, whatever the club's name.
  Spoken s{Undeclined(nazev), 'i'};
  // The fifth case (vocative) takes the bare name without "tým".
  const char* const team[kCases] = {"tým ", "týmu ", "týmu ", "tým ", "", "týmu ", "týmem "};
  for (int c = 0; c < kCases; ++c) s.forms[static_cast<size_t>(c)] = team[c] + std::string(nazev);
  return s;
}

Spoken SpokenClub(Game& g, int t) {
  if (g.engine.rezim != 1) return {};  // nothing is said
  LoadCommentary(g);
  const Ttym& club = g.zapastymy[t];
  return SpokenClubOf(g.engine.sklonovani, club.kod.str(), club.nazev.str());
}

void SetCommentColour(Game& g, int kind) {
  g.engine.barva = kind;
}

void WriteLine(Game& g, std::string_view text) {
  if (g.engine.rezim != 1) return;
  if (MatchView* view = LiveView(g)) view->AddLine(text, ColourOf(g, g.engine.barva));
}

void Pause(Game& g, int kind) {
  if (!g.engine.pauzy) return;
  MatchView* view = LiveView(g);
  if (view == nullptr) return;
  // Kind 1 gives the view 800, kind 2 gives 1500 and any other kind 1000.
  view->Pause(kind == 1 ? 800 : kind == 2 ? 1500 : 1000);
}

MatchView* LiveView(Game& g) {
  // Modes 0 and 1 reach the view, so pitch events and pauses also reach it in mode 0, while
  // WriteLine adds lines only in mode 1.
  if (g.engine.rezim != 0 && g.engine.rezim != 1) return nullptr;
  return g.frontend == nullptr ? nullptr : g.frontend->match_view();
}

}  // namespace dux
