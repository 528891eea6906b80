// A club's tactics: the playing styles with their share of the attack model's actions, the
// attacking share, the set-piece takers, and who chooses them for a match.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/records.h"

namespace dux {

struct Game;

// Upper ends of the draw x = 1..20 that make a pass, a cross and a shot; the rest is a run.
struct ActionSplit {
  int pass = 0;
  int cross = 0;
  int shot = 0;
};

inline constexpr int kActionDraws = 20;

// The attacking third plays alike whatever the style.
inline constexpr ActionSplit kAttackingThirdSplit{4, 8, 20};

struct PlayingStyle {
  std::string_view styl;   // the club field's letter
  std::string_view nazev;  // what the tactics panel calls it
  std::string_view popis;  // one line on what it does
  ActionSplit own_third;
  ActionSplit middle_third;
};

// The four styles of the attack model, the default one ("n") first.
extern const std::array<PlayingStyle, 4> kPlayingStyles;

// The style of the letter; an unknown or empty letter plays as the default style.
const PlayingStyle& StyleOf(std::string_view styl);
// Whether the letter names one of the styles.
bool IsPlayingStyle(std::string_view styl);

// The action split of a column band (1 attacking third, 2 middle, 3 own third) for the style.
ActionSplit StyleSplit(int band, std::string_view styl);

// "přihrávka 35 %, centr 25 %, střela 15 %, průnik 25 %": the chances of the split's actions.
std::string ActionSharesText(const ActionSplit& split);

inline constexpr std::string_view kDefaultStyle = "n";
inline constexpr int kMinAttackShare = 10;
inline constexpr int kMaxAttackShare = 90;
inline constexpr int kDefaultAttackShare = 50;

// Each setter checks first and changes nothing when it refuses: the refusal is a Czech sentence
// for the message dialog; an empty text means the club now plays so.
std::string SetPlayingStyle(Ttym& club, std::string_view styl);
std::string SetAttackShare(Ttym& club, int utok);

// A club the user takes over plays at first as a new career's club does: the default style and
// share, every set piece left to the automatic choice. What it kept from the computer's last
// match is not his choice.
void TakeOverTactics(Ttym& club);

enum class SetPiece { kCorner, kFreeKick, kPenalty };
inline constexpr std::array<SetPiece, 3> kSetPieces = {SetPiece::kCorner, SetPiece::kFreeKick,
                                                       SetPiece::kPenalty};

// "Rohy", "Přímé kopy", "Penalty".
std::string_view SetPieceName(SetPiece which);
int8_t& TakerField(Ttym& club, SetPiece which);
int TakerOf(const Ttym& club, SetPiece which);

// The user's taker of a set piece: slot 0 leaves it to the automatic choice before each match;
// otherwise a player of the starting eleven who can play and is not the goalkeeper.
std::string SetSetPieceTaker(Ttym& club, SetPiece which, int slot);

// Whether the match gives side t (1 home, 2 away of `zapastymy`) its style and attacking share
// by the computer clubs' rule: every club but the user's, and the user's own when the automatic
// manager picks them.
bool TacticsByComputerRule(const Game& g, int t);

}  // namespace dux
