// Game: the whole state of one game, owned in one place and passed to every rule explicitly.
#pragma once

#include <cstdint>
#include <memory>

#include "model/archive_state.h"
#include "model/arr.h"
#include "model/career.h"
#include "model/career_settings.h"
#include "model/cup_records.h"
#include "model/engine_state.h"
#include "model/europe_records.h"
#include "model/game_paths.h"
#include "model/match_sides.h"
#include "model/national_records.h"
#include "model/random.h"
#include "model/records.h"
#include "model/scenario.h"
#include "model/text.h"
#include "model/transfer_state.h"
#include "model/week_state.h"
#include "model/world_leagues.h"

namespace dux {

class Frontend;

// One fixture of a league round: the slots in `tymy` of the home and the away club.
struct Tdvojice {
  int8_t domaci = 0;
  int8_t hoste = 0;
  int8_t rezerva = 0;
};

// One round of a club's league programme.
struct Tsouper {
  int8_t souper = 0;  // the opponent's slot in `tymy`
  Text<5> misto;      // "Doma" or "Venku"
};

// The European places a first league earned in the finished season.
struct Tevropskamista {
  Arr<Text<40>, 1, 10> lm;  // Champions League clubs
  Arr<Text<40>, 1, 9> pu;   // UEFA cup clubs
};

// Large (the league match archive alone is megabytes): create it on the heap with NewGame().
struct Game {
  Game() = default;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  // A loaded game takes the running game's place by a move rather than by reading its save again.
  Game(Game&&) = default;

  GamePaths paths;
  Frontend* frontend = nullptr;  // not owned; every question to the user goes through it
  Random random;

  // --- Records of the world and the user's league ---
  const Ttym BlankClub{};
  const Tzapas prazdnyzapas{};
  Arr<Ttym, 0, kMaxLeagueClubs> tymy;  // 0 scratch; 1..pocettymu the user's league
  int8_t vastym = 0;
  Tliga aktliga;
  Arr<Tligainfo, 0, kMaxLeagues> ligy;  // the registry, 1..pocetlig
  int8_t pocetlig = 0;
  Text<4> rezimsouboru;  // "repr" while a national squad file is read or written

  // --- Working copies and screen hand-over values ---
  Ttym sestavatym;
  Text<10> sestavaklic;
  Text<10> sestavaliga;
  int8_t sestavahrac = 0;
  Text<4> pohledklic;     // the competition the cup view shows: "np", "sp", "pdux", "lm", "pu"
  int8_t pohledkolo = 0;  // the round it shows
  Text<4> tabulkarezim;   // the competition of the scorer list

  // --- Match being played ---
  MatchSides zapastymy;  // 1 home, 2 away
  Tzapas aktzapas;
  EngineState engine;  // the engine's variables of the match being played

  // --- League season ---
  Arr<Arr<Tdvojice, 1, 12>, 1, kMaxRounds> rozlosovani;
  Arr<Arr<Tsouper, 1, kMaxRounds>, 1, kMaxLeagueClubs> souperi;
  Arr<Arr<Tzapas, 1, kMaxRounds>, 1, kMaxLeagueClubs> ligovezapasy;

  // --- Domestic cups (national cup, super cup, DUX cup) ---
  CupState cups;

  // --- National team and friendlies ---
  NationalState repre;
  int8_t pratelskekolo = 1;  // the friendly date the next friendly week plays, 1..10
  // --- European competitions (Champions League, UEFA cup) ---
  EuropeState europe;

  // --- The week ---
  WeekState week;
  Text<1> tyden;
  Text<1> dalsityden;
  int8_t pozice = 0;
  int8_t kolo = 0;
  int8_t automat = 0;
  Arr<Text<255>, 1, 10> novinky;

  // --- Transfer market ---
  TransferState trh;

  // --- Career ---
  Tkariera kariera;
  CareerSettings nastaveni;
  Tscenar scenar;
  ArchiveState archiv;
  // A scenario has ended the career (completed without going on, or failed): the week can no
  // longer go on, saving and quitting still can. Not saved: a loaded career may go on.
  bool scenario_over = false;
  // The hub shows a newspaper page about the last league round. Not saved: the page belongs to
  // the hub window, and a loaded career starts without one.
  bool noviny = false;

  // --- A living world's other leagues: this season's tables and scorers ---
  WorldLeagues svet;

  // --- Results of the finished season, per registry league ---
  Arr<Arr<Text<255>, 1, 25>, 1, kMaxLeagues> konecneporadi;  // final standings, place 1 first
  Arr<Tevropskamista, 1, kMaxLeagues> evropskamista;
};

// Whether `vastym` names a club of the user's league, as it does once a career has started.
inline bool UserSlotValid(const Game& g) {
  return g.vastym >= 1 && g.vastym <= g.aktliga.pocettymu;
}

inline std::unique_ptr<Game> NewGame() {
  return std::make_unique<Game>();
}

}  // namespace dux
