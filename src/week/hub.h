// The hub's rules: the season programme, the information panel (table excerpt, standing, next
// match, current week, news) and what each menu command does. The window only paints these.
#pragma once

#include <cstdint>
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

// " bod", " body" or " bodů" after a number of points.
std::string PointsUnit(int points);

// Money with blanks between thousands ("-1 250 000").
std::string FormatMoney(int64_t amount);

// UTF-8 upper case of a Czech text.
std::string CzechUpper(const std::string& text);

// InfoRefresh's changes of the state: the career entry of the current season, every club's
// `uspesnost`, the career's first year (from today's year and month, at least 2001), and a first
// table order from round 2 on.
void RefreshInfoState(Game& g, int today_year, int today_month);

// "Sezóna  2001 / 2002:".
std::string SeasonLabel(const Game& g);

struct TableExcerptRow {
  int place = 0;
  std::string name;  // short name in capitals
  int points = 0;
  bool user = false;
};
// Up to five places around the user's club; empty before round 2.
std::vector<TableExcerptRow> TableExcerpt(const Game& g);
// "3. místo, 7 bodů"; empty before round 2.
std::string StandingText(const Game& g);

// The season gauge's range and position.
int SeasonGaugeMaximum(const Game& g);
int SeasonGaugePosition(const Game& g);

// "Konec sezóny" after the last week, else the programme row of `pozice` ("Liga - 3. kolo").
std::string CurrentWeekLabel(const Game& g, const SeasonProgramme& programme);

struct NextMatchInfo {
  std::string opponent;     // the opponent's name
  std::string competition;  // "3. kolo ligy"
  std::string venue;        // "Doma", "Venku" or empty
  int opponent_slot = 0;    // slot in `tymy` when he plays in the user's league, else 0
};
// The user's next match from `pozice` on; none at the season's end. Only the competitions that
// the week plays are looked at: a passed-over week holds no match.
std::optional<NextMatchInfo> NextMatch(const Game& g, const SeasonProgramme& programme);

// The news ticker's text: 20 blanks before the first news, 60 before each further one; empty
// when there is no news.
std::string NewsTickerText(const Game& g);
// Adds a news text to `novinky` while fewer than ten are held.
void AddNews(Game& g, const std::string& text);

// What a menu command (by its tag) does.
enum class HubAction {
  kLineup,        // 21: the user's club in the line-up screen
  kOtherClubs,    // 22: the other clubs' view
  kFixtures,      // 41: the fixtures view of the league
  kProgramme,     // 42: the season programme
  kQuit,          // 14: QuitGame
  kMessage,       // a message dialog answers (caption, text)
  kNotAvailable,  // the window is not part of the game yet: a message dialog says so
};
struct HubAnswer {
  HubAction action = HubAction::kNotAvailable;
  std::string caption;
  std::string text;
};
HubAnswer AnswerMenuCommand(const Game& g, int tag);
// The Czech name of a menu command, for captions.
std::string MenuCommandName(int tag);

// --- The line-up screen ---

// The mean skill (both skills, rounded) of the starting eleven: a club's strength at a glance.
int AverageStrength(const Ttym& club);

// The two slots hold players of the club and may change places in this mode: the user's club
// ("vastym") everywhere in the squad; in a watched match ("zapas") a player on the pitch only
// with a substitute; other clubs are shown only.
bool CanSwapSlots(const Ttym& club, const std::string& mode, int a, int b);
// Swaps two players when CanSwapSlots allows it; the squad keeps no gaps.
bool SwapSquadSlots(Ttym& club, const std::string& mode, int a, int b);
// True when the mode lets the user change the line-up.
bool LineupEditable(const std::string& mode);
// "4-4-2": defenders, midfielders and forwards of the starting eleven.
std::string FormationText(const Ttym& club);
// What keeps a player out: "Zraněn (2)", "Trest (1)", "Hostování", "Zkouška (4)", "Konec zkoušky".
std::string PlayerStatusText(const Thrac& p);
// Releases an ended trialist of the user's club; false when the slot holds none.
bool ReleaseEndedTrialist(Ttym& club, int slot);

// --- The other clubs' view ---

// Loads club `club` (1..) of registry league `league` for the line-up screen in view mode: from
// `tymy` for the user's league ("jinytym", or "vastym" for the user's own club), else from the
// league's club file in `output` with its players' values recomputed for that league's level
// ("jinytymv"). Returns the mode key, or empty when the club cannot be found. Sets `sestavaliga`.
std::string LoadClubForView(Game& g, int league, int club, Ttym& out);

// --- The fixtures view ---

struct FixtureRow {
  int home = 0;  // slots in `tymy`
  int away = 0;
  std::string home_name;
  std::string away_name;
  std::string score;  // "2:1", or "-:-" for a round not yet played
  bool watched = false;
  bool user = false;  // the user's club plays
};
// The round the view opens at: `kolo`, or the round just played when showing results.
int FixturesOpeningRound(const Game& g, bool results);
std::vector<FixtureRow> FixtureRows(const Game& g, int round);
// "První liga - 3. kolo".
std::string FixturesCaption(const Game& g, int round);
// The round before or after, wrapping at the season's ends.
int StepRound(const Game& g, int round, int step);
// Flips the watch mark of match k of a round not yet played; never the user's own match.
bool ToggleWatch(Game& g, int round, int k);

}  // namespace dux
