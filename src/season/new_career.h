// Starting a new career: the user picks a league and a club; the career's `output` folder is
// written from the fixed world and the game state is set for the first week of the first season.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/game.h"
#include "model/scenario_file.h"
#include "model/season_data_files.h"

namespace dux {

// A choice that does not name a league and one of its clubs. The message is Czech and can be
// shown to the user as it stands.
class NewCareerError : public std::runtime_error {
 public:
  explicit NewCareerError(const std::string& message) : std::runtime_error(message) {}
};

// Writes the `output` folder (every league's definition, every other league's club file, each
// country's cup and lower-division files, the calendar, the European files and the choice) and
// sets the registry, `aktliga`, `tymy`, `vastym`, `kolo` = `pozice` = 1, a fresh `kariera` and
// the first season's league fixtures, club order, money, ticket prices, pre-season ranking and
// grounds, the national cup's first round (its draw is told through `g.frontend`, which must be
// set), and keeps the career's settings. Every choice and every world file is checked before
// anything is written: a bad choice throws NewCareerError, a missing or malformed world file
// FileError, and then neither the game nor the output folder has changed. `g` must be a fresh game.
void NewCareer(Game& g, const Text<4>& league, const Text<8>& club, uint64_t seed,
               const CareerSettings& settings = {});

// The career just started (by NewCareer at the scenario's league and club) is played as the
// scenario: its record is taken over with every goal open, and the week may go on.
void TakeScenario(Game& g, const ScenarioDefinition& scenario);

// The start of a club in its league as the season change prepares a club that joins it: playing
// style, cash and ticket prices by the league's level, every player's value, contract, wage and
// form. A club that already has a style has played under the game before (the user's club after
// promotion or relegation among them) and keeps all of it.
void PrepareEnteringClub(Game& g, Ttym& club);

}  // namespace dux
