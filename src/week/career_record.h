// The career record as its view shows it: one season's club, league, cups, finals, final table,
// the course of the table position, records, best players and transfers; and the whole career
// as a text for the export.
#pragma once

#include <array>
#include <filesystem>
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

// The whole career as a UTF-8 text: every season's club, league, place, cups, finals, table,
// the course of the season, records, best players and transfers. `created` is the date line.
std::string CareerExportText(const Game& g, const std::string& created);
// Writes the export to a file (through a temporary file); throws FileError.
void ExportCareer(const Game& g, const std::filesystem::path& file, const std::string& created);

}  // namespace dux
