// Small rules shared by the clubs' market and the negotiations: who is who, where a club of
// another league lives, and the offer lists.
#pragma once

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "model/club_file.h"
#include "model/game.h"
#include "model/user_club.h"

namespace dux {

using OfferList = Arr<Tnabidka, 0, kMaxOffers>;

// Blanks a record together with its padding, so that a saved and reloaded game compares equal
// byte for byte with the game that was saved.
template <typename T>
void ClearRecord(T& record) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memset(static_cast<void*>(&record), 0, sizeof record);
}

// The league key of a listing's buyer from the country's lower division, which has no club file.
inline constexpr const char* kLowerDivisionLeague = "rtymy";

// An offer's league key without the "*" that marks a club chosen from another league.
Text<10> UnmarkedLeague(const Text<10>& liga);
bool IsMarkedLeague(const Text<10>& liga);
bool IsCurrentLeague(const Game& g, const Text<10>& liga);
// The level of the league with this key (marked or not), or `fallback` when it is unknown.
int LeagueLevel(const Game& g, const Text<10>& liga, int fallback);
// The registry index of the league with this key (marked or not), 0 when unknown.
int LeagueOfKey(const Game& g, const Text<10>& liga);

// The club `kod` of another league, read from that league's club file. False, with `out` blank,
// when the key is unfit for a file name or the file does not hold the club.
bool LoadOtherClub(Game& g, const Text<10>& liga, const Text<40>& kod, Ttym& out);
// Writes a club of another league back into its league's club file.
void StoreOtherClub(Game& g, const Text<10>& liga, const Ttym& club);
// Every club of registry league `l` from its club file; empty when the file cannot be read.
std::vector<Ttym> ReadLeagueClubs(const Game& g, int l);
// The same clubs shared with every other reader of the file, for a reader that copies only the
// clubs it changes.
std::vector<SharedClub> ReadSharedLeagueClubs(const Game& g, int l);
// A club read from a file carries no money values: its players get value, contract and wage
// of its league's level, as a club of the current league has them.
void RefreshOtherClub(Game& g, Ttym& club, int level);

// Drops the offer in slot s; slots 1..10 are closed up behind it, slot 0 is only cleared.
void DropOffer(OfferList& list, int s);
// Drops the exchange offer in slot s (1..5); the slots behind it close up.
void DropExchange(Arr<Tvymena, 0, kMaxExchanges>& list, int s);
// The first free slot 1..10, 0 when all are used.
int FreeOfferSlot(const OfferList& list);

// Whether the player plays position `post` ("B", "O", "Z", "U").
inline bool IsPost(const Thrac& p, char post) {
  return p.occupied() && !p.post.empty() && p.post.raw()[0] == post;
}

// The players of position `post` in slots from..to; only those with a market value when `valued`.
int PositionCount(const Ttym& club, char post, int from, int to, bool valued);

// The outfield positions a club lacks cover in: its market lists none of their players.
struct NeededPositions {
  bool needed[3] = {false, false, false};  // "O", "Z", "U"
  bool Needed(const Thrac& p) const {
    return (IsPost(p, 'O') && needed[0]) || (IsPost(p, 'Z') && needed[1]) ||
           (IsPost(p, 'U') && needed[2]);
  }
};

// Sum of both skills over slots 1..11, divided by 22: the eleven's mean skill.
int ElevenStrength(const Ttym& club);
// The wages of every player of the squad.
int64_t WageBill(const Ttym& club);
// A player's both skills, halved (truncated).
inline int MeanSkill(const Thrac& p) {
  return (p.schopnost1 + p.schopnost2) / 2;
}

// The position a club wants most: the one whose valued players in slots 1..16 are weakest on
// average (a position without players counts as the weakest). A club read from its file counts
// every player, valued or not (`valued_only` false).
char WantedPosition(const Ttym& club, bool valued_only = true);

// A computer club's market strategy from its squad class and money class (0..2): "k" buys, "p"
// sells ("pl" the strong, "ph" the weak), "v" offers exchanges ("vl", "vh"). `affords_weaker`:
// whether the club could pay for a player a point below its eleven.
std::string StrategyKey(int squad_class, int money_class, bool affords_weaker);
// Replaces the first `letter` of the key with "x", so that the step it names is left out.
void Weaken(std::string& key, char letter);

// The transfer log: the newest entry first, the oldest of 25 falls out.
void LogTransfer(Game& g, std::string_view kind, const Text<60>& player, const Text<25>& from,
                 const Text<25>& to, int32_t amount);

// Enters a completed transfer in the season's list (the player as he was sold).
void RecordSeasonTransfer(Game& g, std::string_view kind, const Thrac& player, const Ttym& seller,
                          const Text<10>& seller_league, const Ttym& buyer,
                          const Text<10>& buyer_league, int32_t amount);

// Builds a short name from the end of the full name when a club has none.
Text<25> ShortClubName(const Ttym& club);

}  // namespace dux
