// What the match details dialog and the statistics screen show, computed from the game: the
// match a mode key names, the derby file, the motif by kind of match, crests and flags, the
// event lists of a stored match, and the statistics rows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/arr.h"
#include "model/records.h"

namespace dux {

struct Game;

// A picture: an archive member, or a plain file (a club's own crest in the career folder).
struct PictureRef {
  std::string archive;
  std::string member;
  std::filesystem::path file;
  bool empty() const { return member.empty() && file.empty(); }
};

// One line of a team's event list; the icon is a member name ("mic.gif"), to which the window
// puts the picture set's prefix and its icon archive.
struct MatchEvent {
  int minute = 0;
  std::string player;  // the short name
  std::string icon;
};

struct MatchDetailsSide {
  std::string name;  // in capitals
  PictureRef crest;  // a crest, or a flag for a national team
  std::vector<MatchEvent> events;
};

struct MatchDetails {
  bool live = false;  // "zap": the match being played; the others show a stored match
  bool derby = false;
  std::string prefix;      // "d_" for a derby, else empty
  std::string background;  // "zapas.jpg" or "derby.jpg" of the second screen archive
  PictureRef motif;
  bool attendance_shown = true;  // friendlies hide it
  std::string stadium;
  std::string attendance;  // "12500 diváků (20000)"
  // The score: empty texts before kick-off (the digits show "n_minus.gif"), else the goals.
  std::string home_goals;
  std::string away_goals;
  std::string score;  // "- : -" before kick-off, else "2 : 1"
  Arr<MatchDetailsSide, 1, 2> sides;
};

inline constexpr std::string_view kScoreBeforeKickOff = "- : -";

// The keys the details dialog knows: "zap", "" (the league archive), "prat", "repr", "pohr",
// "pohs", "pdux", "pohn", "pohc", "pohu".
bool IsMatchDetailsKey(std::string_view key);

// The week code of the competition a key shows ('l' for the league archive); for "zap" the
// code of the week being played.
char CompetitionOfKey(const Game& g, std::string_view key);

// The match a key shows: `aktzapas`, the league archive's entry of `detailtym` and
// `detailkolo`, or `prohlizenyzapas`. Null when the league entry lies outside the archive.
const Tzapas* ShownMatch(const Game& g, std::string_view key);

// True when both club keys, each wrapped in "*", stand in one entry of the country's section
// of the derby file. The country and the keys compare without regard to letter case; reading
// stops at the end of the file, so a file without its end markers simply has no more entries.
// Throws FileError when the file cannot be read.
bool IsDerby(const std::filesystem::path& file, std::string_view country, std::string_view key1,
             std::string_view key2);

// Everything the details dialog shows for a key (the derby test, the motif and the motif's
// random draws included).
MatchDetails BuildMatchDetails(Game& g, std::string_view key);

// The score as the details dialog writes it: "2 : 1".
std::string ScoreText(int home, int away);

// The statistics grid: a label and the home and away values, row 0 the heading.
struct StatisticsRow {
  std::string label;
  std::string home;
  std::string away;
};
std::vector<StatisticsRow> StatisticsRows(const Arr<Tsestava, 0, 2>& blocks);

// A player grid of the statistics screen: rows 1..16 of a side's block.
struct StatisticsPlayerRow {
  int number = 0;
  std::string name;
  std::string post;
  std::string mark;  // empty for a player without a mark
};
std::vector<StatisticsPlayerRow> StatisticsPlayerRows(const Tsestava& block);

// The statistics of the shown match: `statistiky` after a watched match, else the record's.
const Arr<Tsestava, 0, 2>& ShownStatistics(const Game& g, std::string_view key);

// "Máte na kontě 1 250 000 Ł.": the money button of both windows.
std::string MoneyText(const Game& g);

}  // namespace dux
