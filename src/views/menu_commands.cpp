// The hub's menu commands.
#include "views/menu_commands.h"

#include <algorithm>
#include <array>

#include "model/competition_key.h"

namespace dux {

// kTags lists every MenuCommand value, so the cast only ever runs on a tag the enum names. Any
// other tag returns nullopt.
std::optional<MenuCommand> MenuCommandOfTag(int tag) {
  static constexpr std::array kTags = {1,  2,  3,  4,  5,  6,  11, 12, 13, 14, 21, 22,
                                       23, 24, 25, 26, 27, 31, 32, 33, 34, 35, 36, 37,
                                       41, 42, 43, 51, 52, 53, 54, 55, 61, 62, 63, 64};
  if (std::find(kTags.begin(), kTags.end(), tag) == kTags.end()) return std::nullopt;
  return static_cast<MenuCommand>(tag);
}

std::string MenuCommandName(MenuCommand command) {
  // Every enumerator has its own case. The trailing "DUX" is returned only for a value outside the
  // enum.
  switch (command) {
    case MenuCommand::kGame:
      return "Hra";
    case MenuCommand::kClub:
      return "Klub";
    case MenuCommand::kLeague:
      return "Liga";
    case MenuCommand::kMatches:
      return "Zápasy";
    case MenuCommand::kCups:
      return "Poháry";
    case MenuCommand::kNationalTeam:
      return "Reprezentace";
    case MenuCommand::kManual:
      return "Návod";
    case MenuCommand::kCredits:
      return "Autoři";
    case MenuCommand::kSaveGame:
      return "Uložit hru";
    case MenuCommand::kQuit:
      return "Konec hry";
    case MenuCommand::kMyClub:
      return "Můj tým";
    case MenuCommand::kOtherClubs:
      return "Ostatní týmy";
    case MenuCommand::kStadium:
      return "Stadion";
    case MenuCommand::kDomesticMarket:
      return "Domácí trh hráčů";
    case MenuCommand::kEuropeanMarket:
      return "Evropský trh hráčů";
    case MenuCommand::kPlayerSearch:
      return "Vyhledávání hráčů";
    case MenuCommand::kCareer:
      return "Kariéra";
    case MenuCommand::kLeagueTable:
      return "Tabulka týmů";
    case MenuCommand::kBestScorers:
      return "Nejlepší střelci";
    case MenuCommand::kBestGoalkeepers:
      return "Nejlepší brankáři";
    case MenuCommand::kBestMarks:
      return "Nejvyšší známky";
    case MenuCommand::kAllStars:
      return "All-Stars ligy";
    case MenuCommand::kTransferList:
      return "Přestupová listina";
    case MenuCommand::kAttendance:
      return "Návštěvnost";
    case MenuCommand::kLeagueMatches:
      return "Zápasy ligy";
    case MenuCommand::kSeasonProgramme:
      return "Program sezóny";
    case MenuCommand::kFriendlies:
      return "Přátelská utkání";
    case MenuCommand::kNationalCup:
      return "Národní pohár";
    case MenuCommand::kChampionsLeague:
      return "Liga mistrů";
    case MenuCommand::kUefaCup:
      return "Pohár UEFA";
    case MenuCommand::kSuperCup:
      return "Superpohár";
    case MenuCommand::kDuxCup:
      return "Pohár DUX";
    case MenuCommand::kNationalMatches:
      return "Zápasy reprezentace";
    case MenuCommand::kNomination:
      return "Nominace";
    case MenuCommand::kOpponentNominations:
      return "Nominace soupeřů";
    case MenuCommand::kChampionship:
      return "Mistrovství";
  }
  return "DUX";
}

HubAnswer AnswerMenuCommand(const Game& g, MenuCommand command) {
  // Every message dialog is captioned with the name of the command that raised it.
  const auto message = [&](std::string text) {
    return HubAnswer{HubAction::kMessage, MenuCommandName(command), std::move(text)};
  };
  switch (command) {
    // The six main items only open their sub-items and carry no caption or text.
    case MenuCommand::kGame:
    case MenuCommand::kClub:
    case MenuCommand::kLeague:
    case MenuCommand::kMatches:
    case MenuCommand::kCups:
    case MenuCommand::kNationalTeam:
      return {HubAction::kSubMenu, {}, {}};
    case MenuCommand::kSaveGame:
      return {HubAction::kSave, {}, {}};
    case MenuCommand::kQuit:
      return {HubAction::kQuit, {}, {}};
    case MenuCommand::kManual:
      return {HubAction::kManual, {}, {}};
    case MenuCommand::kCredits:
      return {HubAction::kCredits, {}, {}};
    case MenuCommand::kMyClub:
      return {HubAction::kLineup, {}, {}};
    case MenuCommand::kOtherClubs:
      return {HubAction::kOtherClubs, {}, {}};
    case MenuCommand::kPlayerSearch:
      return {HubAction::kPlayerSearch, {}, {}};
    case MenuCommand::kLeagueMatches:
      return {HubAction::kFixtures, {}, {}};
    case MenuCommand::kSeasonProgramme:
      return {HubAction::kProgramme, {}, {}};
    case MenuCommand::kLeagueTable:
    case MenuCommand::kBestScorers:
    case MenuCommand::kBestGoalkeepers:
    case MenuCommand::kBestMarks:
      // kolo is the next round to play, so kolo 1 means no league round has been played yet. The
      // four commands share kTable with empty text, so this answer does not tell them apart.
      return g.kolo < 2 ? message("Liga ještě nebyla rozehrána.")
                        : HubAnswer{HubAction::kTable, {}, {}};
    case MenuCommand::kAllStars:
      // kolo < 6 holds until five rounds are played, so the All-Stars eleven opens from kolo 6.
      return g.kolo < 6 ? message("Tato statistika je přístupná až po 5. ligovém kole.")
                        : HubAnswer{HubAction::kAllStars, {}, {}};
    case MenuCommand::kAttendance:
      return g.kolo < 6 ? message("Tato tabulka je přístupná až po 5. ligovém kole.")
                        : HubAnswer{HubAction::kAttendance, {}, {}};
    case MenuCommand::kCareer:
      return {HubAction::kCareer, {}, {}};
    case MenuCommand::kStadium:
      return {HubAction::kStadium, {}, {}};
    case MenuCommand::kDomesticMarket:
      return {HubAction::kDomesticMarket, {}, {}};
    case MenuCommand::kEuropeanMarket:
      return {HubAction::kEuropeanMarket, {}, {}};
    case MenuCommand::kTransferList:
      return {HubAction::kTransferList, {}, {}};
    case MenuCommand::kNationalCup:
      // Each cup view names its competition by the key in `text`.
      return {HubAction::kCupView, {}, kNationalCupKey};
    case MenuCommand::kFriendlies:
      return {HubAction::kFriendlies, {}, {}};
    case MenuCommand::kNationalMatches:
      return {HubAction::kNationalFixtures, {}, {}};
    case MenuCommand::kChampionship:
      // The championship opens only in an "ms" or "me" phase, and only once turnajkolo is at least
      // 1.
      if (!(g.repre.faze == "ms" || g.repre.faze == "me") || g.repre.turnajkolo < 1)
        return message("V této sezóně se mistrovství nehraje.");
      return {HubAction::kCupView, {}, kTournamentKey};
    case MenuCommand::kChampionsLeague:
      return {HubAction::kCupView, {}, kChampionsLeagueKey};
    case MenuCommand::kUefaCup:
      return {HubAction::kCupView, {}, kUefaCupKey};
    case MenuCommand::kSuperCup:
      // The Super Cup opens only when its match has a first side named.
      if (g.cups.superpohar.strana[1].nazev.empty())
        return message("Superpohár se v této sezóně nehraje.");
      return {HubAction::kCupView, {}, kSuperCupKey};
    case MenuCommand::kDuxCup:
      // First the club must be in the top league (no higher league); then the league must be over.
      // With 30 league rounds, the cup opens from kolo 31.
      if (!g.aktliga.vyssi.empty()) return message("O tento pohár se hraje pouze v první lize.");
      if (g.kolo <= LeagueRounds(g.aktliga))
        return message("Liga ještě nebyla dohrána, toto menu tedy ještě není přístupné.");
      return {HubAction::kCupView, {}, kDuxCupKey};
    case MenuCommand::kNomination:
      return g.week.narodnivyber == 0 ? message("Reprezentační tým zatím nebyl nominován.")
                                      : HubAnswer{HubAction::kNominations, {}, {}};
    case MenuCommand::kOpponentNominations:
      // The text "2" asks the nominations window for the opponents' squads and not the user's.
      return g.week.narodnisoubor == 0
                 ? message("Soupisky soupeřů reprezentace zatím nejsou k dispozici.")
                 : HubAnswer{HubAction::kNominations, {}, "2"};
  }
  // This message is reached only by a value outside the enum, since every enumerator returns
  // inside the switch.
  return message("Tuto položku menu hra nezná.");
}

}  // namespace dux
