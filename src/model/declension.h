// The seven Czech cases of the names the game makes, from the table of endings and exceptions
// in the data folder ("sklonovani.txt").
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dux {

// Czech cases in their school order; a phrase names them by these numbers.
enum class Case : int {
  kNominative = 1,
  kGenitive,
  kDative,
  kAccusative,
  kVocative,
  kLocative,
  kInstrumental,
};
inline constexpr int kCases = 7;

// The seven forms of a word or a name, nominative first (UTF-8).
using CaseForms = std::array<std::string, kCases>;

// The gender a word declines by: 'm' a man (every player), 'i' a masculine thing, 'f' feminine,
// 'n' neuter, 'p' plural.
inline constexpr std::string_view kGenders = "mifnp";

inline constexpr const char* kDeclensionFile = "sklonovani.txt";

class DeclensionTable {
 public:
  // Reads the table's text; a bad line throws FileError naming the file, the line and what is
  // wrong with it.
  static DeclensionTable Parse(std::string_view text, const std::filesystem::path& file);
  static DeclensionTable Read(const std::filesystem::path& file);

  // The forms of one word of the gender, or nothing when neither a rule nor an exception
  // covers it.
  std::optional<CaseForms> Word(std::string_view word, char gender = 'm') const;
  // A name of one or more words: the last word declines, the words before it stay.
  std::optional<CaseForms> Name(std::string_view name, char gender = 'm') const;

  // The spoken short form of a club by its key and the gender it declines by ("club" lines,
  // which worldgen adds from the clubs' sources).
  struct Club {
    std::string spoken;
    char gender = 'i';
  };
  const Club* FindClub(std::string_view key) const;

  bool empty() const { return patterns_.empty(); }

 private:
  struct Pattern {
    int strip = 0;
    std::array<std::string, kCases> endings;
  };
  struct Exception {
    int pattern = -1;  // a pattern of its own, or
    CaseForms forms;   // its forms written out
  };
  std::optional<CaseForms> Apply(const Pattern& p, std::string_view word) const;

  std::vector<Pattern> patterns_;
  std::map<std::string, int> pattern_index_;
  // By gender, then by ending.
  std::map<char, std::map<std::string, int, std::less<>>> rules_;
  std::map<char, std::map<std::string, Exception, std::less<>>> exceptions_;
  std::map<std::string, Club, std::less<>> clubs_;
};

// Forms that are all the nominative: a name no rule covers reads as it is written.
CaseForms Undeclined(std::string_view nominative);

}  // namespace dux
