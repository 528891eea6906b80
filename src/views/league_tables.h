// The rows of the league's statistics views: the table with its qualification marks, the three
// player rankings the league round hands out, and the attendance ranking.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

struct LeagueTableRow {
  int place = 0;
  int slot = 0;  // in `tymy`
  std::string nazev;
  int32_t body = 0;
  int zapasy = 0;
  std::string skore;  // "12:7"
  int vyhry = 0;
  int remizy = 0;
  int prohry = 0;
  std::string mvp;   // the place at the half of the season, "   -" before it
  std::string mark;  // "1L", "2L", "LM", "PU" or "---"
  bool user = false;
};

// A country's European places: the Champions League's four entry stages, then four more
// numbers of which the UEFA cup's places are the sum.
using EuropeanPlaceCounts = std::array<int, 8>;
// The places of a country from output/pohary.dux; none when the file does not list it.
std::optional<EuropeanPlaceCounts> ReadEuropeanPlaceCounts(const Game& g,
                                                           const std::string& country);

// The qualification mark of every place 1..pocettymu, index 0 unused.
std::vector<std::string> QualificationMarks(const Tliga& liga,
                                            const std::optional<EuropeanPlaceCounts>& places);

// The table in the order of the clubs' `poradi`; marks from QualificationMarks.
std::vector<LeagueTableRow> LeagueTableRows(const Game& g, const std::vector<std::string>& marks);

// The table of registry league `league` other than the user's as a living world plays it: its
// clubs from its club file, their lines from the world's tables (WorldTableOrder). `slot` is the
// club's place in the league's file, as LoadClubForView takes it. No marks and no place at the
// half of the season are kept for such a league.
std::vector<LeagueTableRow> OtherLeagueTableRows(const Game& g, int league);

enum class RankingList { kScorers, kGoalkeepers, kMarks };

struct RankingRow {
  int place = 0;
  int club = 0;  // slot in `tymy`
  int slot = 0;  // the player's slot in the club's squad
  std::string name;
  std::string value;  // goals, goals conceded per match, or the average mark
  int zapasy = 0;
  std::string club_name;
  std::string post;
  int schopnost1 = 0;
  int schopnost2 = 0;
  std::string last;  // goals per match, clean sheets, or the nationality
  bool user = false;
};

// The ranked players of a list, by the places the league round gave them.
std::vector<RankingRow> RankingRows(const Game& g, RankingList list);

// The scorers of registry league `league` other than the user's as a living world keeps them,
// most goals first (equal goals share a place, in the order they were first scored). A scorer's
// club, position and skills are those of his club's file; `zapasy` is -1, as a living world
// counts no appearances of its other leagues, and `last` is empty. `club` is the place of his
// club in the league's file, 0 when the club is not in it.
std::vector<RankingRow> OtherLeagueScorerRows(const Game& g, int league);
// "Nejlepší střelci" and the other list names.
std::string RankingListName(RankingList list);

struct AttendanceRow {
  int slot = 0;
  std::string club;
  int32_t average = 0;
  int32_t highest = 0;
  std::string highest_against;
  int32_t lowest = 0;
  std::string lowest_against;
  bool user = false;
};

// The clubs by their average home attendance over the rounds played, highest first; equal
// averages keep the clubs' order.
std::vector<AttendanceRow> AttendanceRows(const Game& g);

}  // namespace dux
