// Edit distance between keys, letter case ignored.
#include "tools/duxtool/close_match.h"

#include <algorithm>
#include <cctype>

namespace dux::tool {
namespace {

// Levenshtein distance: insertions, deletions and substitutions of single characters.
size_t Distance(const std::string& a, const std::string& b) {
  // A single row of the edit table is kept, so memory grows with b only; while row i is built,
  // row[j] holds the distance from the first i letters of a to the first j letters of b.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // diagonal saves the previous row's value at j-1 before it is overwritten, since a
    // substitution starts from that value.
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string UpperKey(std::string_view key) {
  std::string out(key);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string ClosestMatch(std::string_view wanted, const std::vector<std::string>& choices) {
  const std::string w = UpperKey(wanted);
  // The allowance is a third of the key's length, but never under two: a 9-letter key allows 3
  // edits, while a 5-letter key allows 2 because 5/3 is only 1.
  const size_t limit = std::max<size_t>(2, w.size() / 3);
  std::string best;
  // Starting one past the limit means a farther choice never wins. Only a strictly smaller
  // distance replaces the best, so on a tie the earlier choice is kept.
  size_t best_distance = limit + 1;
  for (const std::string& choice : choices) {
    const size_t d = Distance(w, UpperKey(choice));
    if (d < best_distance) {
      best_distance = d;
      best = choice;
    }
  }
  return best;
}

std::string DidYouMean(std::string_view wanted, const std::vector<std::string>& choices) {
  const std::string best = ClosestMatch(wanted, choices);
  return best.empty() ? std::string() : " (did you mean \"" + best + "\"?)";
}

}  // namespace dux::tool
