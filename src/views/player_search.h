// The player search: the query dialog's entries and their checks, the search over every league
// of the world, the result's rows, their order, and a listed player's club for the line-up
// screen.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

// The entries of the query dialog; they stay from one search to the next.
struct SearchForm {
  int fs1 = 0, fs2 = 50;                            // first skill from, to
  int ts1 = 0, ts2 = 50;                            // second skill from, to
  int v1 = 16, v2 = 40;                             // age from, to
  bool pb = true, po = true, pz = true, pu = true;  // the positions "B", "O", "Z", "U"
  bool fscb = false, tscb = false, vcb = false, pcb = false;
  bool one_league = false;  // `ligycb` on its first item
  int league = 0;           // the league chosen in `sezlig`: a registry index, 0 none
  bool ncb = false;
  int narcb = 0;        // 0: the country chosen in `seznar`; 1: the code typed in `jinanar`
  std::string seznar;   // a country code
  std::string jinanar;  // typed, at most three characters
  bool jcb = false;
  std::string jm;  // a part of the name
};

inline constexpr int kMaxTypedCountry = 3;

// The dialog's checks, in order: the message of every one that fails (empty when the form can
// be searched).
std::vector<std::string> SearchFormProblems(const SearchForm& form);

// The dialog's OK before its checks: the name entry "kvakvakvapesdomy" is the game's hidden code
// that sets the live match view's speed to 50 ms a step; the search goes on as for any text.
void ApplySearchCode(Game& g, const SearchForm& form);

// The country codes the dialog offers, in the order of the registry's leagues, each once.
std::vector<std::string> SearchCountries(const Game& g);

struct SearchRow {
  Text<60> jmeno;
  std::string name;  // as listed: DisplayName
  std::string post;
  std::string stat;
  int vek = 0;
  int32_t cena = 0;   // the price listed: his `cena`, or computed for this list only
  std::string price;  // "Dorostenec" or the amount with "Ł"
  int schopnost1 = 0;
  int schopnost2 = 0;
  std::string klub;  // the club's name
  std::string liga;  // the league's name
  int league = 0;    // registry index
  Text<8> kod;       // the club's key
};

// Whether a player's shown name holds the typed text, case aside. A text typed without any
// diacritics also finds the names that carry them ("dvorak" finds "Dvořák"), as a Czech user
// often types without them; a text with diacritics matches them as typed.
bool NameMatches(const std::string& display_name, const std::string& typed);

// Every player of the world that meets the form's switched-on conditions, league by league in
// registry order, club by club. The user's league is read from memory, every other from its club
// file, once. A player away on loan is listed only with the club that borrowed him. Changes no
// stored data (prices computed here are not kept). Throws FileError when a club file is missing.
std::vector<SearchRow> SearchPlayers(Game& g, const SearchForm& form);

// "Byl nalezen 1 hráč." and the other forms of the result's message; "Žádný hráč nebyl
// nalezen." for none.
std::string SearchResultMessage(size_t found);

enum class SearchOrder { kQuality, kPosition, kAge };
// Only a result this long can be sorted.
inline constexpr size_t kMaxSortedRows = 500;
// Sorts by quality (the sum of both skills, highest first), position (by letter: "B", "O",
// "U", "Z") or age (youngest first); equal keys keep their order. False, with the rows as they
// were, when there are more than kMaxSortedRows.
bool SortSearchRows(std::vector<SearchRow>& rows, SearchOrder order);

// A listed player's club for the line-up screen. A club of the user's league is its slot in
// `tymy` (mode "vastym" or "jinytymd": written back after the screen); any other is loaded into
// `club` with its players valued ("jinytymv"). `sestavahrac` is set to the player's slot (0 when
// he is not there any more). Empty mode when the club cannot be found.
struct ListedClub {
  std::string mode;
  int slot = 0;  // in `tymy`, 0 for a club of another league
  Ttym club;
};
ListedClub LoadListedClub(Game& g, const SearchRow& row);

}  // namespace dux
