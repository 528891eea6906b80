// The hub's menu commands, named by the tags of the menu file, and what each one does.
#pragma once

#include <optional>
#include <string>

#include "model/game.h"

namespace dux {

// The tags that data/items.dat gives the menu entries: the tens digit names the menu (1 the game,
// 2 the club, 3 the league, 4 the matches, 5 the cups, 6 the national team).
enum class MenuCommand : int {
  kGame = 1,
  kClub = 2,
  kLeague = 3,
  kMatches = 4,
  kCups = 5,
  kNationalTeam = 6,
  kManual = 11,
  kCredits = 12,
  kSaveGame = 13,
  kQuit = 14,
  kMyClub = 21,
  kOtherClubs = 22,
  kStadium = 23,
  kDomesticMarket = 24,
  kEuropeanMarket = 25,
  kPlayerSearch = 26,
  kCareer = 27,
  kLeagueTable = 31,
  kBestScorers = 32,
  kBestGoalkeepers = 33,
  kBestMarks = 34,
  kAllStars = 35,
  kTransferList = 36,
  kAttendance = 37,
  kLeagueMatches = 41,
  kSeasonProgramme = 42,
  kFriendlies = 43,
  kNationalCup = 51,
  kChampionsLeague = 52,
  kUefaCup = 53,
  kSuperCup = 54,
  kDuxCup = 55,
  kNationalMatches = 61,
  kNomination = 62,
  kOpponentNominations = 63,
  kChampionship = 64,
};

// The command of a menu tag; none for a tag the game does not know.
std::optional<MenuCommand> MenuCommandOfTag(int tag);

// What a menu command does.
enum class HubAction {
  kLineup,          // the user's club in the line-up screen
  kOtherClubs,      // the other clubs' view
  kPlayerSearch,    // the player search
  kFixtures,        // the fixtures view of the league
  kProgramme,       // the season programme
  kTable,           // the league's table or one of its player rankings
  kAttendance,      // the attendance ranking
  kAllStars,        // the All-Stars eleven on the pitch
  kCareer,          // the career record
  kStadium,         // the stadium window
  kDomesticMarket,  // the market of the league's listings
  kEuropeanMarket,  // the other-league shortlist
  kTransferList,    // the transfer list, with the user's deals behind it
  kSave,            // the save dialog
  kCupView,     // the cup view of the competition named by `text` ("np", "sp", "pdux", "lm", "pu",
                // "rt")
  kFriendlies,  // the user's friendlies screen
  kNationalFixtures,  // the national team's fixtures view
  kNominations,       // the nominations window: the user's squad, or with `text` "2" the squads
                      // of output/repre.dux
  kQuit,              // QuitGame
  kManual,            // the manual window
  kCredits,           // the credits window
  kSubMenu,           // a main item: its sub-items open
  kMessage,           // a message dialog answers (caption, text)
};
struct HubAnswer {
  HubAction action = HubAction::kMessage;
  std::string caption;
  std::string text;
};
HubAnswer AnswerMenuCommand(const Game& g, MenuCommand command);
// The Czech name of a menu command, for captions.
std::string MenuCommandName(MenuCommand command);

}  // namespace dux
