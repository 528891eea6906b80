// The season programme: the counted weeks of the schedule with their competitions and rounds,
// and what the hub reads from it (the current week, the user's next match, the season gauge).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

// One counted week of the season: its code and the programme's two columns.
struct ProgrammeRow {
  char code = 0;
  std::string druh;  // "Druh utkání"
  std::string kolo;  // "Kolo"
  int round = 0;     // the week's number within its competition (1 = its first week)
};

struct SeasonProgramme {
  std::string programsezony;  // one code per counted week, then "k"
  std::vector<ProgrammeRow> rows;
};

// The programme from the schedule's entries. The "*" weeks are counted by the week's own rule,
// so row w is always the week that `pozice` = w plays.
SeasonProgramme BuildSeasonProgramme(const Game& g, const std::vector<std::string>& schedule);
// The same from output/rozpis.dux; throws FileError when it cannot be read.
SeasonProgramme ReadSeasonProgramme(const Game& g);

// The season gauge's range and position.
int SeasonGaugeMaximum(const Game& g);
int SeasonGaugePosition(const Game& g);
// The gauge's caption: "týden 5 z 92" for the week to be played, "sezóna odehrána" once every
// week of the season has been.
std::string SeasonGaugeText(const Game& g);

// Whether the week concerns the user's club: the league always; a cup or European round only
// while his club is (or was, for a round played) in it; the DUX cup when his club leads the
// table; friendlies and national-team weeks, which take his players, always.
bool ConcernsUserClub(const Game& g, const ProgrammeRow& row);

// "Konec sezóny" after the last week, else the first programme row from `pozice` on that
// concerns the user's club ("Liga - 3. kolo"): a round he has no part in is not announced.
std::string CurrentWeekLabel(const Game& g, const SeasonProgramme& programme);

struct NextMatchInfo {
  std::string opponent;     // the opponent's name
  std::string competition;  // "3. kolo ligy"
  std::string venue;        // "Doma", "Venku" or empty
  int opponent_slot = 0;    // slot in `tymy` when he plays in the user's league, else 0
  char code = 0;            // the week code of the competition
  // Where a club of another league is found: its league's key and its name or key (a national
  // team or a club without a league has none).
  std::string league;
  std::string club_name;
  std::string club_key;
  int week = 0;  // the programme's week (`pozice`) that plays it
};
// The user's next match from `pozice` on: the first week whose competition gives his club a
// match (the league round, the super cup and the DUX cup when he plays them, the drawn round of
// the national cup and the European cups, the next friendly once arranged); none at the
// season's end.
std::optional<NextMatchInfo> NextMatch(const Game& g, const SeasonProgramme& programme);

}  // namespace dux
