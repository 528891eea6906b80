// The declension table: one reader for the text worldgen copies into the data folder, and the
// rules applied to a word.
#include "model/declension.h"

#include <algorithm>
#include <sstream>

#include "model/file_error.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

// Code points, so a stripped ending never cuts a character in two.
std::vector<std::string> Characters(std::string_view word) {
  // Splits by lead byte. Any byte below 0xC0, a stray continuation byte included, counts as one
  // character, and substr clamps a sequence cut short at the end.
  std::vector<std::string> out;
  for (size_t i = 0; i < word.size();) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    out.emplace_back(word.substr(i, n));
    i += n;
  }
  return out;
}

std::vector<std::string> Tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

bool EndsWith(std::string_view word, std::string_view end) {
  return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
}

// A token is never empty, so "-" stands for an empty ending in a pattern line.
std::string Ending(const std::string& token) {
  return token == "-" ? std::string() : token;
}

}  // namespace

// Two passes. Pattern lines are taken at once, while ending, exception and club lines wait in
// `later` with their line numbers, so they may name a pattern defined further down and still
// report their own line.
DeclensionTable DeclensionTable::Parse(std::string_view text, const std::filesystem::path& file) {
  DeclensionTable t;
  std::istringstream in{std::string(text)};
  int n = 0;
  std::vector<std::pair<int, std::vector<std::string>>> later;  // rules and exceptions
  for (std::string line; std::getline(in, line);) {
    ++n;
    const auto fail = [&](const std::string& what) {
      throw FileError(file, "line " + std::to_string(n) + ": " + what);
    };
    // Drops the CR of a CRLF file so the last token carries no stray byte.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> w = Tokens(line);
    if (w.empty() || w[0][0] == '#') continue;
    if (w[0] == "pattern") {
      if (w.size() != 3 + kCases) fail("a pattern has a name, a count and seven endings");
      if (t.pattern_index_.count(w[1])) fail("pattern " + w[1] + " is defined twice");
      Pattern p;
      try {
        p.strip = std::stoi(w[2]);
      } catch (const std::exception&) {
        fail("\"" + w[2] + "\" is not a count of characters");
      }
      if (p.strip < 0 || p.strip > 4) fail("a pattern strips 0 to 4 characters");
      for (int c = 0; c < kCases; ++c) p.endings[static_cast<size_t>(c)] = Ending(w[3 + c]);
      const std::vector<std::string> nom = Characters(p.endings[0]);
      // The nominative ending must be exactly what is stripped: with strip 2 it must be two
      // characters such as "ek". That way the stem plus it rebuilds the word.
      if (static_cast<int>(nom.size()) != p.strip)
        fail("the nominative ending of " + w[1] + " must be the " + std::to_string(p.strip) +
             " characters it strips");
      t.pattern_index_[w[1]] = static_cast<int>(t.patterns_.size());
      t.patterns_.push_back(std::move(p));
    } else if (w[0] == "ending" || w[0] == "exception" || w[0] == "club") {
      later.emplace_back(n, w);
    } else {
      fail("unknown line \"" + w[0] + "\" (pattern, ending or exception)");
    }
  }
  // Clubs last: their spoken forms are declined by the rules and exceptions above them.
  std::stable_partition(later.begin(), later.end(),
                        [](const auto& entry) { return entry.second[0] != "club"; });
  for (const auto& [line, w] : later) {
    // Copies `line` because a structured binding cannot be captured by a lambda before C++20.
    const auto fail = [&, line = line](const std::string& what) {
      throw FileError(file, "line " + std::to_string(line) + ": " + what);
    };
    // Checked before w[1]..w[3] are read, since every later form reads at least those.
    if (w.size() < 4) fail(w[0] + " needs a gender, a word or pattern and more");
    const auto pattern = [&](const std::string& name) {
      const auto it = t.pattern_index_.find(name);
      if (it == t.pattern_index_.end()) fail("unknown pattern \"" + name + "\"");
      return it->second;
    };
    if (w[0] == "club") {
      // club KEY GENDER SPOKEN...: the spoken form must decline.
      if (w[2].size() != 1 || kGenders.find(w[2][0]) == std::string_view::npos)
        fail("unknown gender \"" + w[2] + "\" (m, i, f, n or p)");
      // The spoken form is w[3] and each later token joined by single spaces, so the file's own
      // spacing is not kept.
      Club c{w[3], w[2][0]};
      for (size_t i = 4; i < w.size(); ++i) c.spoken += " " + w[i];
      // Name declines only the last word, so only that word needs a rule or exception of the
      // club's gender.
      if (!t.Name(c.spoken, c.gender)) fail("the club's \"" + c.spoken + "\" cannot be declined");
      if (!t.clubs_.emplace(w[1], std::move(c)).second) fail("club " + w[1] + " is listed twice");
      continue;
    }
    if (w[1].size() != 1 || kGenders.find(w[1][0]) == std::string_view::npos)
      fail("unknown gender \"" + w[1] + "\" (m, i, f, n or p)");
    const char gender = w[1][0];
    if (w[0] == "ending") {
      const int p = pattern(w[2]);
      for (size_t i = 3; i < w.size(); ++i) {
        // emplace returns false when this gender already maps the ending, and the duplicate is
        // refused rather than one of them kept.
        if (!t.rules_[gender].emplace(w[i], p).second)
          fail("the ending \"" + w[i] + "\" already has a pattern");
      }
    } else {
      Exception e;
      // The short form must already decline its word with the named pattern. The long form lists
      // the nominative, then each other case verbatim.
      if (w.size() == 4) {
        e.pattern = pattern(w[3]);
        if (!t.Apply(t.patterns_[static_cast<size_t>(e.pattern)], w[2]))
          fail("pattern " + w[3] + " does not fit " + w[2]);
      } else if (w.size() == 3 + kCases - 1) {
        e.forms[0] = w[2];
        for (int c = 1; c < kCases; ++c) e.forms[static_cast<size_t>(c)] = w[2 + c];
      } else {
        fail("an exception has a pattern or its six other cases");
      }
      if (!t.exceptions_[gender].emplace(w[2], std::move(e)).second)
        fail(w[2] + " is an exception twice");
    }
  }
  return t;
}

DeclensionTable DeclensionTable::Read(const std::filesystem::path& file) {
  return Parse(ReadFileBytes(file), file);
}

// Example: "kočka" with strip 1 and nominative ending "a" has 5 characters, more than 1. The stem
// is "kočk", and "kočk" + "a" matches, so each case is "kočk" plus its ending. A word no longer
// than `strip`, or one not ending in the nominative ending, gives nothing.
std::optional<CaseForms> DeclensionTable::Apply(const Pattern& p, std::string_view word) const {
  const std::vector<std::string> chars = Characters(word);
  if (static_cast<int>(chars.size()) <= p.strip) return std::nullopt;
  std::string stem;
  for (size_t i = 0; i + static_cast<size_t>(p.strip) < chars.size(); ++i) stem += chars[i];
  if (stem + p.endings[0] != word) return std::nullopt;
  CaseForms forms;
  for (int c = 0; c < kCases; ++c)
    forms[static_cast<size_t>(c)] = stem + p.endings[static_cast<size_t>(c)];
  return forms;
}

std::optional<CaseForms> DeclensionTable::Word(std::string_view word, char gender) const {
  if (word.empty()) return std::nullopt;
  // An exception for this exact word and gender wins over every rule. A negative pattern means its
  // cases are stored whole.
  if (const auto g = exceptions_.find(gender); g != exceptions_.end()) {
    if (const auto e = g->second.find(word); e != g->second.end()) {
      if (e->second.pattern < 0) return e->second.forms;
      return Apply(patterns_[static_cast<size_t>(e->second.pattern)], word);
    }
  }
  const auto rules = rules_.find(gender);
  if (rules == rules_.end()) return std::nullopt;
  const std::map<std::string, int, std::less<>>* best_rules = &rules->second;
  std::string_view best;
  int pattern = -1;
  // The longest ending the word ends with wins: with rules "a" and "ka", "matka" takes the pattern
  // of "ka". Two different endings of one length cannot both end a word, so map order never
  // decides.
  for (const auto& [end, p] : *best_rules) {
    if (end.size() > best.size() && EndsWith(word, end)) {
      best = end;
      pattern = p;
    }
  }
  if (pattern < 0) return std::nullopt;
  return Apply(patterns_[static_cast<size_t>(pattern)], word);
}

// Only the last word declines. Everything up to and including the last space is put in front of
// each case, so "Dolní Lhota" keeps "Dolní " and declines "Lhota". A trailing space leaves an
// empty last word, which Word refuses.
std::optional<CaseForms> DeclensionTable::Name(std::string_view name, char gender) const {
  const size_t space = name.find_last_of(' ');
  const std::string_view head = space == std::string_view::npos ? "" : name.substr(0, space + 1);
  const std::string_view last = space == std::string_view::npos ? name : name.substr(space + 1);
  std::optional<CaseForms> forms = Word(last, gender);
  if (!forms) return std::nullopt;
  for (std::string& f : *forms) f = std::string(head) + f;
  return forms;
}

const DeclensionTable::Club* DeclensionTable::FindClub(std::string_view key) const {
  const auto it = clubs_.find(key);
  return it == clubs_.end() ? nullptr : &it->second;
}

// For a word the table cannot decline, every case holds the nominative unchanged.
CaseForms Undeclined(std::string_view nominative) {
  CaseForms forms;
  forms.fill(std::string(nominative));
  return forms;
}

}  // namespace dux
