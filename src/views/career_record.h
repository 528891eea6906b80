// The career record as its view shows it: one season's club, league, cups, finals, final table,
// the course of the table position, records, best players and transfers; and the whole career
// as a text for the export.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

struct CareerFinalRow {
  std::string home;
  std::string home_country;
  std::string away;
  std::string away_country;
  std::string score;  // empty while the final has not been played
  bool played = false;
};

struct CareerTableRow {
  std::string place;  // "3."
  std::string club;
  int32_t body = 0;
  std::string skore;
};

struct CareerDealRow {
  std::vector<std::string> cells;  // player, club, amount; an exchange: two players, club, amount
};

struct CareerSeasonView {
  int season = 0;
  std::string klub;
  std::string liga;
  std::string league_key;  // for the crest archive
  std::string kod;
  int uspesnost = 0;
  std::array<std::string, 3> cups;       // national cup, UEFA cup, Champions League
  std::array<CareerFinalRow, 4> finals;  // super cup, UEFA cup, national cup, Champions League
  // The table, the chart and the records are shown once the season has started.
  bool details = false;
  std::array<std::array<std::string, 3>, 5> records;
  std::array<std::array<std::string, 3>, 3> scorers;
  std::array<std::array<std::string, 3>, 3> marks;
  std::array<std::array<std::string, 3>, 3> goalkeepers;
  std::vector<CareerTableRow> table;
  int table_selected = 0;                  // 1-based row of the table to select, 0 none
  std::vector<std::pair<int, int>> chart;  // (round, position); the first point is (0, 0)
  int chart_rounds = 0;                    // the bottom axis's maximum
  int chart_places = 0;                    // the left axis's maximum
  std::vector<CareerDealRow> purchases;
  std::vector<CareerDealRow> sales;
  std::vector<CareerDealRow> exchanges;
};

// The name of record k (1..5): the biggest win and defeat (opponent, score, competition), then
// the user's best players (name, place, value).
std::string CareerRecordName(int k);

// The season the view opens at, and the seasons it can show.
int CareerCurrentSeason(const Game& g);
CareerSeasonView CareerSeason(const Game& g, int season);
// The place the user's club held at the season's last recorded round; 0 before the first round.
int CareerSeasonPlace(const Trocnik& season);

// A player of the squad the user's club began a season with, from the season's snapshot.
struct CareerSquadRow {
  std::string jmeno;
  std::string post;
  int vek = 0;
  int schopnost1 = 0;
  int schopnost2 = 0;
  int32_t cena = 0;
};
struct CareerSquad {
  std::vector<CareerSquadRow> rows;
  std::string error;  // why the season's squad cannot be shown (no snapshot, a damaged one)
};
CareerSquad CareerSeasonSquad(const Game& g, int season);

// Final k (1..4) of a season as the match details show it: the details' key ("pohs" the super
// cup, "pohu" the UEFA cup, "pohn" the national cup, "pohc" the Champions League), the round the
// final is of its cup (0 for the super cup) and the stored match. None for a final without a
// home side (a season without it).
struct CareerFinalDetails {
  std::string key;
  int round = 0;
  Tzapas match;
};
std::optional<CareerFinalDetails> CareerFinal(const Game& g, int season, int k);

// What the hub shows that the career file carries: the season gauge in percent, the current
// week's label, the next opponent (in capitals), the next match's competition and venue, and
// the season label.
struct HubSummary {
  int percent = 0;
  std::string week;
  std::string opponent;
  std::string competition;
  std::string season;
};
// As the hub computes it; reads output/rozpis.dux (throws FileError).
HubSummary SummariseHub(const Game& g);

// The whole career in the value encoding, for other programs to read: the round, the hub's
// summary, the career text, `created` (the date and time), the rounds per season, every season
// of the record (its events, club, league, cups, table, course, records, best players, finals and
// transfers), then the user's club and its players.
std::string CareerExportValues(const Game& g, const HubSummary& hub, const std::string& created);
// The whole career as a UTF-8 text for reading: every season's club, league, place, cups,
// finals, table, the course of the season, records, best players and transfers. `created` is
// the date line.
std::string CareerExportText(const Game& g, const std::string& created);

enum class CareerExportFormat { kValues, kText };
// Writes the export to a file (through a temporary file); throws FileError.
void ExportCareer(const Game& g, const std::filesystem::path& file, const std::string& created,
                  CareerExportFormat format);

}  // namespace dux
