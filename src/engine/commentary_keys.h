// Every key of the phrase file that the engine writes, in the order the phrase file lists them.
// The world generator checks the phrase sources against it; tests and benchmarks build their
// phrase files from it.
#pragma once

#include <array>
#include <string_view>

namespace dux {

inline constexpr std::array<std::string_view, 46> kCommentaryKeys = {
    "roz1pol", "roz2pol", "roz1pr",  "roz2pr",  "utok",      "kmici1",   "kmici",  "primak",
    "umice",   "prihs",   "prihz",   "prihv",   "cens",      "cenz",     "cenv",   "cennep",
    "bezi",    "strili",  "netref",  "gol",     "chyta",     "naroh",    "roh",    "rohbran",
    "rohobr",  "rohutok", "rohnep",  "micbere", "ufaul",     "ufaulsam", "ofaul",  "ofaulsam",
    "penalta", "penkop1", "penkop2", "penkop3", "pennetref", "penchyta", "pengol", "zluta",
    "2zluta",  "cervena", "zraneni", "strida",  "stridaoff", "stridaon"};

// The names the engine gives each key, in order: 'p' a player, 'c' a club. A phrase may use
// fewer; the phrase file's reader refuses one that asks for more.
inline constexpr std::array<std::string_view, 46> kCommentaryNameKinds = {
    "cc", "cc", "cc", "cc", "c",  "p",  "p",  "p", "p",  "pp", "pp", "pp", "pp", "pp", "pp", "p",
    "p",  "p",  "p",  "pc", "pp", "pp", "p",  "p", "pp", "p",  "p",  "pp", "pp", "pp", "pp", "pp",
    "pp", "p",  "p",  "p",  "p",  "pp", "pc", "p", "p",  "p",  "p",  "c",  "p",  "p"};

// The number of names the engine gives a key; two for a key it does not know.
constexpr int CommentaryNames(std::string_view key) {
  for (size_t i = 0; i < kCommentaryKeys.size(); ++i) {
    if (kCommentaryKeys[i] == key) return static_cast<int>(kCommentaryNameKinds[i].size());
  }
  return 2;
}

}  // namespace dux
