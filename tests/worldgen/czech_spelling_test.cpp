// Every Czech text a player reads, from the world's sources and from the code, passes a Czech
// spell checker (hunspell with the cs_CZ dictionary), apart from a short list of accepted words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/commentary.h"
#include "engine/commentary_keys.h"
#include "model/declension.h"
#include "support/test_dir.h"

namespace dux::testing {
namespace {

namespace fs = std::filesystem;

// Words the dictionary does not know but the game means: its name, command and currency sign, the
// tables' abbreviations and slot and group letters, football words, the file, library and font
// names it shows, the keys the manual names.
const std::set<std::string> kAccepted = {
    "DUX",      "Ł",      "GÓÓÓL", "UEFA", "ČMFS", "MvP",     "Zn",     "PU",       "TS",
    "B",        "G",      "J",     "L",    "M",    "N",       "P",      "Nákop",    "All",
    "Stars",    "output", "txt",   "Qt",   "json", "libjpeg", "giflib", "nlohmann", "GoogleTest",
    "autosave", "DejaVu", "Sans",  "D",    "E",    "F",       "H",      "Sml",      "Tab",
    "Esc",      "Č",      "Ž",     "T",    "dux",
};

struct Source {
  std::string where;  // file name, and the line for code
  std::string text;
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << file;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void CollectJsonTexts(const nlohmann::json& j, const std::string& where, std::vector<Source>& out,
                      const std::set<std::string>& skip_keys) {
  if (j.is_string()) {
    out.push_back({where, j.get<std::string>()});
  } else if (j.is_array()) {
    for (const auto& v : j) CollectJsonTexts(v, where, out, skip_keys);
  } else if (j.is_object()) {
    for (const auto& [k, v] : j.items()) {
      if (!skip_keys.count(k)) CollectJsonTexts(v, where, out, skip_keys);
    }
  }
}

// The player-visible texts of the world: commentary phrases, menu captions, credits and help, and
// the desktop entry and metadata that present the game.
std::vector<Source> WorldTexts(const fs::path& assets) {
  std::vector<Source> out;
  // Keys, codes and drawing names are not texts.
  const std::set<std::string> skip = {"comment", "picture", "key",     "league",
                                      "club",    "kind",    "relation"};
  for (const char* file : {"commentary/komentar.json", "world/menu.json", "help/credits.json",
                           "world/scenarios.json"}) {
    CollectJsonTexts(nlohmann::json::parse(ReadAll(assets / file)), file, out, skip);
  }
  for (const char* file : {"help/navod.md", "help/tabs.txt"}) {
    std::istringstream in(ReadAll(assets / file));
    for (std::string line; std::getline(in, line);) out.push_back({file, line});
  }
  // The texts the picture generator draws into the pictures follow a "|" in its manifest; a
  // single lower-case ASCII word there names a variant ("over", "true2"), not a text.
  std::istringstream manifest(ReadAll(assets.parent_path() / "tools/picturegen/manifest.txt"));
  for (std::string line; std::getline(manifest, line);) {
    const auto bar = line.find('|');
    if (line.empty() || line[0] == '#' || bar == std::string::npos) continue;
    std::string text = line.substr(bar + 1);
    text.erase(0, text.find_first_not_of(' '));
    const bool variant = std::all_of(text.begin(), text.end(), [](char c) {
      return std::islower(static_cast<unsigned char>(c)) ||
             std::isdigit(static_cast<unsigned char>(c));
    });
    if (!variant) out.push_back({"tools/picturegen/manifest.txt", text});
  }
  // What menus and software centres show: the desktop entry's Czech keys (those without a
  // language) and the Czech elements of the AppStream metadata.
  std::istringstream desktop(ReadAll(assets / "desktop/dux.desktop"));
  for (std::string line; std::getline(desktop, line);) {
    for (const std::string key : {"GenericName=", "Comment="}) {
      if (line.rfind(key, 0) == 0) out.push_back({"desktop/dux.desktop", line.substr(key.size())});
    }
  }
  const std::string metainfo = ReadAll(assets.parent_path() / "packaging/dux.metainfo.xml.in");
  const std::regex czech(R"re(xml:lang="cs">([^<]*)<)re");
  for (std::sregex_iterator m(metainfo.begin(), metainfo.end(), czech), end; m != end; ++m) {
    out.push_back({"packaging/dux.metainfo.xml.in", (*m)[1]});
  }
  return out;
}

// Texts of the code: every string literal holding a character beyond ASCII is Czech for the
// player (English code and messages stay in ASCII); the tools speak English. Comment lines are
// skipped.
std::vector<Source> CodeTexts(const fs::path& root) {
  std::vector<Source> out;
  const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  for (const char* folder : {"src"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::istringstream in(ReadAll(entry.path()));
      int n = 0;
      for (std::string line; std::getline(in, line);) {
        ++n;
        const auto first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line.compare(first, 2, "//") == 0) continue;
        for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m) {
          const std::string text = (*m)[1];
          bool czech = false;
          for (unsigned char c : text) czech = czech || c >= 0x80;
          if (czech) {
            out.push_back(
                {fs::relative(entry.path(), root).string() + ":" + std::to_string(n), text});
          }
        }
      }
    }
  }
  return out;
}

// The words of a text: escapes, marks ("%s", "%s4", "%m", "%1") and markup removed, split at
// everything that is not a letter. Letters beyond ASCII are the two-byte UTF-8 forms of Latin
// letters; "×", "÷", the Latin-1 signs and the three-byte punctuation ("–", "„", "…", "▶")
// separate words.
std::vector<std::string> SplitWords(const std::string& text);

std::vector<std::string> Words(std::string text) {
  static const std::regex marks(R"(\\[nt"\\]|%[12]?s[1-7]?|%[0-9mvVr%]|<[^>]*>|&[a-z]+;)");
  return SplitWords(std::regex_replace(text, marks, " "));
}

// The words of a text without marks.
std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c < 0x80) {
      if (std::isalpha(c)) {
        word += static_cast<char>(c);
      } else {
        flush();
      }
      ++i;
    } else if (c >= 0xC3 && c <= 0xC5 && !(c == 0xC3 && (next == 0x97 || next == 0xB7))) {
      word += text.substr(i, 2);
      i += 2;
    } else {
      flush();
      i += c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    }
  }
  flush();
  return words;
}

// The words hunspell does not know, one per line, from a file of words.
std::set<std::string> UnknownWords(const std::set<std::string>& words) {
  TestDir dir;
  const fs::path list = dir / "words.txt";
  {
    std::ofstream out(list, std::ios::binary);
    for (const std::string& w : words) out << w << '\n';
  }
  const std::string command = "hunspell -d cs_CZ -i utf-8 -l < '" + list.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  std::set<std::string> unknown;
  if (pipe == nullptr) return unknown;
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c == '\n') {
      if (!line.empty()) unknown.insert(line);
      line.clear();
    } else {
      line += static_cast<char>(c);
    }
  }
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << "hunspell with the cs_CZ dictionary is needed (scripts/setup.sh)";
  return unknown;
}

TEST(CzechSpelling, TheCheckerFindsAMisspelling) {
  // Guards the test itself: a checker that accepts everything would pass every text.
  const std::set<std::string> unknown = UnknownWords({"brankář", "brankařš", "hráči", "hrači"});
  EXPECT_EQ(unknown, (std::set<std::string>{"brankařš", "hrači"}));
}

TEST(CzechSpelling, EveryTextOfTheWorldAndTheCode) {
  std::vector<Source> sources = WorldTexts(fs::path(DUX_ASSETS_DIR));
  const std::vector<Source> code = CodeTexts(fs::path(DUX_ASSETS_DIR).parent_path());
  sources.insert(sources.end(), code.begin(), code.end());
  ASSERT_GT(code.size(), 100u) << "the code's texts were not found";

  std::map<std::string, std::string> first_use;
  for (const Source& s : sources) {
    for (const std::string& w : Words(s.text)) {
      if (!kAccepted.count(w)) first_use.emplace(w, s.where + ": " + s.text);
    }
  }
  std::set<std::string> words;
  for (const auto& [w, where] : first_use) words.insert(w);
  for (const std::string& w : UnknownWords(words)) {
    ADD_FAILURE() << "\"" << w << "\" in " << first_use[w];
  }
}

// Every phrase of the commentary filled with a player of every declension pattern and a club of
// every gender (and a club without a spoken form): no mark is left, every word that is not a
// name is Czech, and no k, s, v or z stands right before a name (they change before some
// initials: "se Svobodou", "ke Kučerovi").
TEST(CzechSpelling, EveryPhraseFilledWithANameOfEveryPattern) {
  const fs::path assets(DUX_ASSETS_DIR);
  std::string table_text = ReadAll(assets / "world" / kDeclensionFile);
  for (const char* club : {"club HVE f Hvězda", "club MET i Meteor", "club HAV m Havíř",
                           "club VAL n Valašsko", "club LAZ p Lázně", "club HAN f Hanácká"}) {
    table_text += std::string("\n") + club;
  }
  const DeclensionTable table = DeclensionTable::Parse(table_text, kDeclensionFile);
  // A man of every pattern of the table (given name and family name).
  const char* const men[] = {
      "Jan ,Urban",       "Petr ,Novák",    "Daniel ,Čech",  "Ondřej ,Kovář",       "Tomáš ,Hájek",
      "Zdeněk ,Vaněk",    "Pavel ,Němec",   "Jiří ,Svoboda", "Luka ,Peňa",          "Marko ,García",
      "Antonio ,Mathieu", "Pierre ,Price",  "Lionel ,Messi", "Wayne ,Rooney",       "Karel ,Černý",
      "Marek ,Kowalski",  "André ,De Luca", "Derek ,Kadlec", "Miguel ,López",       "Uwe ,Lange",
      "Éric ,Krejčí",     "Gary ,Nagy",     "Lee ,Stępień",  "Jamie ,van den Berg",
  };
  std::vector<Spoken> players;
  for (const char* m : men) players.push_back(SpokenFullNameOf(table, Text<60>(m)));
  std::vector<Spoken> clubs;
  for (const char* key : {"HVE", "MET", "HAV", "VAL", "LAZ", "HAN"})
    clubs.push_back(SpokenClubOf(table, key, "?"));
  clubs.push_back(SpokenClubOf(table, "XXX", "SK Slavia Praha"));
  std::set<std::string> name_words;
  for (const auto* list : {&players, &clubs}) {
    for (const Spoken& n : *list) {
      for (const std::string& form : n.forms) {
        ASSERT_FALSE(form.empty());
        for (const std::string& w : SplitWords(form)) name_words.insert(w);
      }
    }
  }
  for (const std::string w : {"tým", "týmu", "týmem"}) name_words.erase(w);  // said, not named

  const nlohmann::json phrases =
      nlohmann::json::parse(ReadAll(assets / "commentary/komentar.json"))["phrases"];
  const std::regex vocalised(R"((^|[ („])[kKsSvVzZ] %)");
  std::map<std::string, std::string> first_use;
  int lines = 0;
  for (size_t k = 0; k < kCommentaryKeys.size(); ++k) {
    const std::string key(kCommentaryKeys[k]);
    const std::string_view kinds = kCommentaryNameKinds[k];
    const auto& of = [&](size_t i) -> const std::vector<Spoken>& {
      return i < kinds.size() && kinds[i] == 'c' ? clubs : players;
    };
    for (const std::string& phrase : phrases[key].get<std::vector<std::string>>()) {
      EXPECT_FALSE(std::regex_search(phrase, vocalised)) << key << ": " << phrase;
      for (size_t a = 0; a < of(0).size(); ++a) {
        const std::string line = FillPhrase(phrase, of(0)[a], of(1)[(a + 7) % of(1).size()],
                                            PhraseScene{a % 2 ? 3 : 90, 1, 2});
        ++lines;
        EXPECT_EQ(line.find_first_of("%{}|"), std::string::npos) << key << ": " << line;
        for (const std::string& w : SplitWords(line)) {
          if (!kAccepted.count(w) && !name_words.count(w)) first_use.emplace(w, key + ": " + line);
        }
      }
    }
  }
  ASSERT_GT(lines, 5000);
  std::set<std::string> words;
  for (const auto& [w, where] : first_use) words.insert(w);
  for (const std::string& w : UnknownWords(words)) {
    ADD_FAILURE() << "\"" << w << "\" in " << first_use[w];
  }
}

}  // namespace
}  // namespace dux::testing
