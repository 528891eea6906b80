// A club's tactics: the styles' action table, the attacking share and the set-piece takers.
#include "engine/tactics.h"

#include "engine/commentary.h"
#include "engine/names.h"
#include "frontend/frontend.h"
#include "frontend/screens.h"
#include "model/game.h"
#include "model/squad.h"
#include "model/user_club.h"

namespace dux {

// The attack model's action table: own third, then middle third, for each style.
const std::array<PlayingStyle, 4> kPlayingStyles = {{
    {"n",
     "Vyvážený",
     "Přihrávky, centry a náběhy s míčem v běžném poměru.",
     {7, 14, 14},
     {7, 12, 15}},
    {"p",
     "Kombinační",
     "Víc krátkých přihrávek, méně centrů, náběhů a střel z dálky.",
     {11, 16, 16},
     {11, 15, 17}},
    {"l",
     "Po křídlech",
     "Víc centrů do vápna, méně přihrávek a střel z dálky.",
     {5, 16, 16},
     {5, 14, 16}},
    {"b",
     "Přímočarý",
     "Víc náběhů s míčem dopředu, méně přihrávek a centrů.",
     {5, 9, 9},
     {5, 8, 11}},
}};

const PlayingStyle& StyleOf(std::string_view styl) {
  for (const PlayingStyle& s : kPlayingStyles) {
    if (s.styl == styl) return s;
  }
  return kPlayingStyles[0];
}

bool IsPlayingStyle(std::string_view styl) {
  for (const PlayingStyle& s : kPlayingStyles) {
    if (s.styl == styl) return true;
  }
  return false;
}

// Band 1 ignores the style; band 3 reads the own-third split, and any other band the middle third.
ActionSplit StyleSplit(int band, std::string_view styl) {
  if (band == 1) return kAttackingThirdSplit;
  const PlayingStyle& s = StyleOf(styl);
  return band == 3 ? s.own_third : s.middle_third;
}

// The split's ends are cumulative, so each share is its range's width out of 20 draws: the
// balanced own third {7, 14, 14} reads pass 35 %, cross 35 %, shot 0 %, run 30 %.
std::string ActionSharesText(const ActionSplit& split) {
  const auto percent = [](int draws) { return std::to_string(draws * 100 / kActionDraws) + " %"; };
  return "přihrávka " + percent(split.pass) + ", centr " + percent(split.cross - split.pass) +
         ", střela " + percent(split.shot - split.cross) + ", průnik " +
         percent(kActionDraws - split.shot);
}

std::string SetPlayingStyle(Ttym& club, std::string_view styl) {
  if (!IsPlayingStyle(styl)) return "Takový styl hry tým neumí.";
  club.styl = Text<1>::FromRaw(std::string(styl));
  return {};
}

std::string SetAttackShare(Ttym& club, int utok) {
  // Both ends are accepted, 10 and 90, and any accepted value fits the int8_t field.
  if (utok < kMinAttackShare || utok > kMaxAttackShare) {
    return "Podíl útoku může být od " + std::to_string(kMinAttackShare) + " do " +
           std::to_string(kMaxAttackShare) + " %.";
  }
  club.utok = static_cast<int8_t>(utok);
  return {};
}

void TakeOverTactics(Ttym& club) {
  club.styl = Text<1>::FromRaw(std::string(kDefaultStyle));
  club.utok = kDefaultAttackShare;
  club.kopacrohu = 0;
  club.kopacvolnych = 0;
  club.kopacpenalt = 0;
}

std::string_view SetPieceName(SetPiece which) {
  switch (which) {
    case SetPiece::kCorner:
      return "Rohy";
    case SetPiece::kFreeKick:
      return "Přímé kopy";
    case SetPiece::kPenalty:
      return "Penalty";
  }
  return {};
}

// kPenalty leaves the switch for the final return, which also catches any value outside the three
// enumerators.
int8_t& TakerField(Ttym& club, SetPiece which) {
  switch (which) {
    case SetPiece::kCorner:
      return club.kopacrohu;
    case SetPiece::kFreeKick:
      return club.kopacvolnych;
    case SetPiece::kPenalty:
      break;
  }
  return club.kopacpenalt;
}

int TakerOf(const Ttym& club, SetPiece which) {
  // Only reads the field TakerField returns; the const_cast lets both use the one switch.
  return TakerField(const_cast<Ttym&>(club), which);
}

std::string SetSetPieceTaker(Ttym& club, SetPiece which, int slot) {
  // Slot 0 skips every check; otherwise the range and occupancy test comes first, so hraci is
  // indexed only among the starters, then the goalkeeper post, then CanPlay.
  if (slot != 0) {
    if (slot < 1 || slot > kStarters || !club.hraci[slot].occupied())
      return "Standardní situace zahrává jen hráč základní sestavy.";
    const Thrac& p = club.hraci[slot];
    if (p.post == "B") return "Brankář standardní situace nezahrává.";
    if (!CanPlay(p)) return FullName(p.jmeno) + " teď hrát nemůže.";
  }
  TakerField(club, which) = static_cast<int8_t>(slot);
  return {};
}

bool TacticsByComputerRule(const Game& g, int t) {
  // A club other than the user's always follows the rule; the user's club follows it only when a
  // frontend exists, has screens and those screens pick tactics.
  if (!IsUserClub(g, g.zapastymy[t])) return true;
  const Screens* screens = g.frontend != nullptr ? g.frontend->screens() : nullptr;
  return screens != nullptr && screens->PicksTactics();
}

}  // namespace dux
