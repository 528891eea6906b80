// What the views show of the national team and the friendlies, as rows computed from the game:
// the tournament's stages and the friendly dates in the cup view, and the national team's
// fixtures with its champions and qualification groups in the fixtures view.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/game.h"
#include "views/cup_views.h"

namespace dux {

// The cup view of the tournament's stage ("rt") and of a friendly date ("prat"): a club's
// friendly is listed when it plays at home or its opponent is of another league, so that a
// match of two league clubs is listed once; the row's match is the listing club's slot.
CupView BuildTournamentView(const Game& g, int stage);
CupView BuildFriendlyView(const Game& g, int date);
std::string TournamentStageName(const Text<2>& faze, int stage);
// The tournament with its host: "Německo: Mistrovství Světa".
std::string TournamentTitle(const Game& g);
// The tournament's group tables, ranked, four a page: a World Cup's groups A to D on page 1 and
// E to H on page 2, a European Championship's four groups on page 1.
std::vector<GroupTable> TournamentGroupTables(const Game& g, int page);
// The stage the view opens at, and the tournament's played matches (the scorer list reads them).
int TournamentOpeningStage(const Game& g);
std::vector<const Tzapas*> TournamentPlayedMatches(const Game& g);
const Tzapas* TournamentMatch(const Game& g, int stage, int match);
bool ToggleTournamentWatch(Game& g, int stage, int match);
bool ToggleFriendlyWatch(Game& g, int date, int club);

// Played matches as match records for the match details: the friendly of club slot `club` at
// `date` (home side first), the national team's match `match` (1..10), and a cup view's row
// (CupMatch, or the friendly of the row's club). Empty while the match is to be played.
std::optional<Tzapas> FriendlyMatchRecord(const Game& g, int date, int club);
std::optional<Tzapas> NationalMatchRecord(const Game& g, int match);
std::optional<Tzapas> CupMatchRecord(const Game& g, std::string_view key, int round, int match);

struct NationalFixtureRow {
  std::string home;
  std::string away;
  std::string score;  // "-:-" while to be played; empty for a matchday without a match
  bool played = false;
  bool watched = false;
};

struct ChampionRow {
  std::string world_team;
  std::string world_code;
  std::string euro_team;
  std::string euro_code;
};

// The fixtures view in its national-team mode ("repr").
struct NationalFixturesView {
  std::string caption;  // "Reprezentační zápasy"
  std::string picture;  // "i_s_" + the country code + ".jpg"
  std::vector<NationalFixtureRow> rows;
  int selected = 0;  // the next match's row (0-based), at most the tenth
  std::array<ChampionRow, 4> champions;
  int champions_selected = 0;  // the row of the coming tournament's counter
  bool groups_shown = false;   // a qualification season
};
NationalFixturesView BuildNationalFixtures(const Game& g);

struct QualificationGroupView {
  std::string label;                                 // "3. kvalifikační skupina MS"
  std::vector<std::array<std::string, 3>> fixtures;  // the matchday's: home, away, score
  std::vector<std::array<std::string, 4>> table;     // "1.", name, points, "goals:against"
  int qualifying_rows = 2;                           // rows 1..2, row 1 only in a group of five
};
QualificationGroupView BuildQualificationGroup(const Game& g, int group);
// The user's group when there is one, else the first.
int OpeningQualificationGroup(const Game& g);

// Flips the watch mark of the national team's match `match` (1..10) while it is to be played.
bool ToggleNationalWatch(Game& g, int match);

}  // namespace dux
