// What the cup view and its scorer list show, as rows computed from the game: the windows only
// paint them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"

namespace dux {

struct CupViewRow {
  int match = 0;  // the match's entry in its competition's table
  std::string home;
  std::string home_info;  // "1.liga" in the national cup, the country code otherwise
  std::string away;
  std::string away_info;
  std::string score;  // "2:1", or "-:-" while the match is to be played
  bool played = false;
  bool watched = false;
  bool user = false;  // the user's club plays in it
};

struct CupView {
  std::string caption;
  std::array<std::string, 5> headers;
  std::vector<CupViewRow> rows;
  int selected = 0;             // the user's row, else the first
  bool scorers_button = false;  // goals have been scored that the scorer list can count
  bool group_buttons = false;   // a group matchday: the group tables open
};

// The competitions the cup view knows: "np" national cup, "sp" super cup, "pdux" DUX cup, "lm"
// Champions League, "pu" UEFA cup.
bool IsCupViewKey(std::string_view key);

// The view of `key` at `round`.
CupView BuildCupView(const Game& g, std::string_view key, int round);

// The round the hub's menu opens the view at: the round to be played next, or the last one
// played once the competition is over.
int CupViewOpeningRound(const Game& g, std::string_view key);

// The round arrows. Down stops at round 1. Up goes to the next round when it has been drawn;
// otherwise `refused` is set and the round stays (the window shows the message
// "Další kolo ještě nebylo rozlosováno." with the competition's name as caption).
int StepCupRound(const Game& g, std::string_view key, int round, int step, bool& refused);

// The competition's name, the caption of its messages.
std::string CupName(const Game& g, std::string_view key);

// Flips the watch mark of a match to be played that is not the user's; false when the match is
// played, is the user's, or does not exist.
bool ToggleCupWatch(Game& g, std::string_view key, int round, int match);

// The match details dialog's key of a cup view's competition: "pohn", "pohs", "pdux", "pohc",
// "pohu", "pohr" (the national team's tournament), "prat".
std::string CupDetailsKey(std::string_view key);

// The played match of a row, for the match details; nullptr while it is to be played.
const Tzapas* CupMatch(const Game& g, std::string_view key, int round, int match);

struct CupScorerRow {
  int place = 0;
  std::string name;
  std::string club;  // without the " (P)" mark of a club that went through
  int goals = 0;
};

// Every goal of the competition's played matches except the shoot-out's credited goal (minute
// 121), by player and club, most goals first (equal counts in the order of their first goal).
std::vector<CupScorerRow> CupScorers(const Game& g, std::string_view key);

// The Champions League's group tables, page 1 (groups A to D) or 2 (E to H), in the order the
// groups hold them.
struct GroupTableRow {
  std::string place;  // "1." .. "4."
  std::string club;
  std::string country;
  std::string points;
  std::string score;  // goals for ":" goals against
  bool user = false;
};
struct GroupTable {
  std::string letter;  // "A" .. "H"
  std::vector<GroupTableRow> rows;
};
inline constexpr const char* kGroupTablesCaption = "Liga mistrů – Skupiny";
std::vector<GroupTable> ChampionsLeagueGroupTables(const Game& g, int page);
// The group tables of the Champions League ("lm") and of the national team's tournament ("rt"):
// their pages of four groups, the window's caption and a page's tables.
int GroupTablePages(const Game& g, std::string_view key);
std::string GroupTablesCaption(const Game& g, std::string_view key);
std::vector<GroupTable> GroupTables(const Game& g, std::string_view key, int page);

// The name of a national cup round: "2. kolo" .. "Finále".
std::string NationalCupRoundName(int round);

}  // namespace dux
