// Squad turnover at the end of a season, for every league of the world: final standings,
// development and ageing, retirements and youth, squad cuts, contracts, promotion and
// relegation, and the user's club moving league.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/name_file.h"

namespace dux {

// The name lists of the world's countries, read once for a whole season change so that a
// missing list stops the change before it has changed anything.
class PlayerNames {
 public:
  // Reads the lists of every country of the registry's leagues; throws FileError.
  explicit PlayerNames(const Game& g);
  // A club of a country without lists of its own draws from the lists of the first country.
  Text<60> Draw(const Text<3>& country, Random& random) const;

 private:
  std::map<std::string, NameLists> lists_;
  std::string first_;
};

// The clubs of every league during the season change: the user's league stays in `tymy`,
// every other league is read from its club file once, before anything changes, and written back
// once when the turnover is done.
class WorldClubs {
 public:
  // Throws FileError when a club file is missing or malformed.
  explicit WorldClubs(const Game& g);
  // The clubs of registry league l in registry order.
  std::span<Ttym> Clubs(Game& g, int l);
  // The stored list of a league that is not the user's.
  std::vector<Ttym>& Stored(int l) { return leagues_[static_cast<size_t>(l)]; }
  // Writes every league but the user's to its file; the user's league has none.
  void Write(const Game& g) const;

 private:
  std::vector<std::vector<Ttym>> leagues_;  // by registry index
};

// Fills squad slot `slot` of `club` with a new player of position `post`: 17 to 19 years old,
// skills random(4) + base - 7 raised to the level's floor (+ random(3)) when below it, valued at
// that level, no contract yet. His name carries one "*" per career season, so names drawn in
// different seasons stay apart.
void GeneratePlayer(Game& g, const PlayerNames& names, Ttym& club, int slot, const Text<1>& post,
                    int base, int level);

// The final standings of every registry league into `konecneporadi`: the user's league by its
// table, every other league rated by its starting elevens with a little luck.
void RecordFinalStandings(Game& g, WorldClubs& world);

// Growth (clubs outside the user's league, whose players do not develop week by week), decline
// of old outfield players down to the level's floor, and every player a year older.
void DevelopAndAge(Game& g, Ttym& club, int level, bool current_league);

// Retirements (each replaced at once by a youth of the same position), the youth intake that
// fills a squad to 22 or a little beyond, and the cut of a computer squad to 26. In the user's
// league new players get their contracts (the user's through the contract screen) and computer
// line-ups are put in order.
void RenewSquad(Game& g, const PlayerNames& names, Ttym& club, int level, bool current_league);

// Contract years run down in the user's league; computer clubs renew at once, the user
// negotiates, and a player who leaves the user joins another club of the league.
void ExpireContracts(Game& g);

// One exchange between a country's first and second league: the clubs of `lower` that go up
// and the clubs of `upper` that go down, in pairs, best first.
struct PromotionExchange {
  int upper = 0;  // registry index of the first league
  int lower = 0;  // registry index of the second league
  std::vector<Text<40>> up;
  std::vector<Text<40>> down;
};
// The exchanges the final standings decide (read the promotion places from the output
// folder's league definitions).
std::vector<PromotionExchange> PromotionExchanges(const Game& g);

// The user's club (key `user_key`) has moved to registry league l: the league it left is stored
// with the world, and l's clubs come into `tymy` with its definition, every one prepared as a
// club entering the league.
void MakeCurrentLeague(Game& g, WorldClubs& world, int l, const Text<8>& user_key);

// Carries out the exchanges in the registry, the club files and `tymy`; the user's club moves
// with its league change and the league it arrives in becomes the current one.
void PromoteAndRelegate(Game& g, WorldClubs& world);

// The whole turnover, in order, ending with the world's club files written. Runs inside
// EndSeason behind the wait window (gauge 3 to 82).
void TurnOverSquads(Game& g, WorldClubs& world, const PlayerNames& names);

}  // namespace dux
