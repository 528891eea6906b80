// The weekly life of the league's clubs after a round: condition, loans, injuries, bans, youth
// trials, the stadium, development and decline, tiredness, training injuries, value levels.
#pragma once

#include "model/game.h"

namespace dux {

void RecoverCondition(Game& g);
void ProcessLoans(Game& g);
// Every borrowed player goes back to his club at once (the season's end); a player whose
// borrower is gone is at home again.
void EndRunningLoans(Game& g);
void HealInjuries(Game& g);
void ServeLeagueBans(Game& g);
void ProcessYouthTrials(Game& g);
void BuildStadiums(Game& g);
void DevelopPlayers(Game& g);
void DeclinePlayers(Game& g);
void ReportUserPlayers(Game& g);
void MarkTiredPlayers(Game& g);
void TrainingInjuries(Game& g);
void AdaptValueLevels(Game& g);

// A computer club's trialist whose trial has ended leaves; in the line-up a reserve of his
// position takes his place, and with no such reserve he stays as an ordinary player.
void ReleaseEndedTrialist(Game& g, Ttym& club, int slot);

}  // namespace dux
