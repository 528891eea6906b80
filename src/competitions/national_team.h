// The national team: the two-year cycle of World Cup qualification, World Cup, European
// Championship qualification and European Championship; the national team's weeks, the
// tournament's match days and the change of phase at the season change.
#pragma once

#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

// The group matchdays that open every tournament.
inline constexpr int kTournamentGroupStages = 3;

// "ks"/"ke": a qualification season; "ms"/"me": a tournament season.
bool IsQualificationPhase(const Text<2>& faze);
bool IsTournamentPhase(const Text<2>& faze);
// "Mistrovství Světa" or "Mistrovství Evropy" for the phase's tournament.
std::string TournamentName(const Text<2>& faze);

// The name of a country's national team: the user's country by its league's definition, every
// other country by repre/narodni.dux.
Text<40> NationalTeamName(const Game& g, const Text<3>& kod);

// A new career: the holders and hosts of repre/drzitele.dux, the national stadium of the user's
// country and the draw of the World Cup qualification.
void SetUpNationalTeam(Game& g);

// The season change: the end of a qualification enters the tournament (and gives the national
// team ten friendlies), the end of a tournament season draws the next qualification.
void AdvanceNationalPhase(Game& g);

// The national stadium the game keeps is the one of the user's current country.
void RefreshNationalStadium(Game& g);

// Before a national team week: the squads of the countries with a loaded league that play in it
// (the user's opponent and every qualification fixture) go to output/repre.dux.
void WriteNationalSquads(Game& g);

// "r": the user's national team match of the week and the qualification matchday.
void PlayNationalTeamMatch(Game& g);

// Before the season end of a tournament season: the squads of the tournament's teams with a
// loaded league go to output/repre.dux, and its venues are chosen.
void PrepareTournament(Game& g);
// The tournament of this season still has a match day to play.
bool TournamentRunning(const Game& g);
// "m": every match of the tournament's current stage.
void PlayTournamentStage(Game& g);

// The qualification group of the user's country (0 when it is in none) and a group's table,
// ranked by points, goal difference, goals scored.
int UserQualificationGroup(const Game& g);
std::vector<Tkvalifikant> RankedGroup(const Game& g, int group);

// A tournament group's table, ranked by points, goal difference, goals scored.
std::vector<Tnarodniskupinatym> RankedTournamentGroup(const NationalState& n, int group);
// The number of the tournament's groups: eight at a World Cup, four at a European
// Championship.
int TournamentGroups(const NationalState& n);

// The knock-out pairs of the first knock-out stage: for each group winner, the group whose
// runner-up it meets, never its own group (when there are two groups or more).
std::vector<int> DrawKnockOutPairs(Game& g, int groups);

}  // namespace dux
