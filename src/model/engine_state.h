// The match engine's state: the variables of the one match being played, its pitch grids, the
// settings the competition hands to the match-day driver, and the commentary phrases.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/arr.h"
#include "model/declension.h"
#include "model/records.h"
#include "model/text.h"

namespace dux {

struct MatchReplayRecord;

inline constexpr int kMaxAttacks = 35;    // attack minutes per team
inline constexpr int kMaxIncidents = 3;   // hard-foul minutes per team
inline constexpr int kGridRows = 9;       // rows 0..8 across the pitch
inline constexpr int kGridColumns = 7;    // columns 0..6 along it, 0 = the goal attacked
inline constexpr int kMaxCandidates = 9;  // teammates found around the ball

// One team's pitch grid, seen from that team: each cell holds a squad slot (1..16) or 0.
struct Tmrizka {
  Arr<Arr<int8_t, 0, kGridColumns - 1>, 0, kGridRows - 1> pole;
  int8_t& at(int row, int column) { return pole[row][column]; }
  int8_t at(int row, int column) const { return pole[row][column]; }
};

struct Tzona {
  int row = 0;
  int column = 0;
  bool operator==(const Tzona&) const = default;
};

// A substitution of the watched match: who went off and who came on.
struct Tstridacka {
  Text<60> odchazi;
  Text<60> prichazi;
};

// One key of the commentary file with its phrases (UTF-8).
struct CommentarySection {
  std::string key;
  std::vector<std::string> phrases;
};

// How far a watched match has come, so that whatever the windows leave undone the engine can
// finish.
enum class WatchStage : int8_t { kNone, kSetUp, kPlaying, kFinished };

struct EngineState {
  // --- Set by the competition before PlayMatch ---
  bool sledovatzapasy = false;  // the hub's option to watch the user's matches
  int kolosouteze = 0;          // round of the cup competition or stage of the tournament
  Text<2> turnaj;               // "ms" World Cup or "me" European Championship, for code "m"
  Text<3> hostitelms;           // host country of the World Cup
  Text<3> hostitelme;           // host country of the European Championship
  Text<5> prvninoha;            // a second leg: the first leg's score, its home goals first
  Text<40> finalovystadion;     // venue of a final, when the competition holds one
  int32_t finalovakapacita = 0;

  // --- Set by the match-day driver ---
  Text<5> prvnizapas;  // "r" winner required, a first-leg score for a second leg, else empty
  Text<1> druhzapasu;  // "z" a single match with golden goal, "n" a second leg
  bool domaci = false;
  int rezim = 0;  // 0 watched without commentary, 1 watched with commentary, 2 quick
  bool pauzy = false;
  int maxstridani = 3;
  bool popisovat = true;           // the details dialog's commentary option: off plays mode 0
  Text<4> obrazovka;               // "zap" while the match details dialog is open
  Arr<Tsestava, 0, 2> statistiky;  // the line-up blocks handed to the details dialog
  WatchStage faze = WatchStage::kNone;
  // The record of the match being played that the driver keeps to be replayed, while it is
  // played; empty for a match it does not keep.
  std::shared_ptr<MatchReplayRecord> zaznam;

  // --- Hand-over values of the match details dialog and the live view ---
  Tzapas prohlizenyzapas;  // a stored match another screen shows in the details dialog
  int detailtym = 0;       // with the empty key: the club slot and round of the league archive
  int detailkolo = 0;      // (for the cup keys the round of the shown match)
  int stridanitym = 0;     // the side whose line-up screen is open during the match, 0 none

  // --- Set by PrepareMatch ---
  Arr<int, 1, 2> sila{};
  Arr<int, 1, 2> sance{};  // signed: a much weaker side simply gets no attacks
  int rozdil = 0;
  Arr<Arr<int8_t, 1, kMaxAttacks>, 1, 2> utoky{};
  Arr<Arr<int8_t, 1, kMaxIncidents>, 1, 2> incidenty{};

  // --- The match being played ---
  int minuta = 0;
  int zacina = 1;
  bool konec = false;
  bool golpadl = false;
  bool volnykop = false;
  Arr<int8_t, 1, 2> pocetstridani{};
  Arr<Arr<Tstridacka, 1, 5>, 1, 2> stridacky{};
  Arr<bool, 1, 2> cervenatym{};
  Arr<bool, 1, 2> zranenytym{};
  Arr<int, 1, 2> rozstrel{};

  // --- Attack model ---
  Arr<Tmrizka, 1, 2> rozestaveni{};  // the formation
  Arr<Tmrizka, 1, 2> hriste{};       // the working grid an attack changes
  Tzona mic;
  Arr<Tzona, 1, kMaxCandidates> kandidati{};
  int pocetkandidatu = 0;

  // Clean-sheet bonus of the match marks: <= 0 the home keeper, >= 0 the away keeper may earn
  // it; 0 lets both, so neither side's keeper is favoured.
  int brankarbonus = 0;

  // --- Commentary ---
  bool komentarnacten = false;  // the phrase file has been read (or found missing)
  std::vector<CommentarySection> komentar;
  DeclensionTable sklonovani;  // the names' cases, read with the phrases; empty: undeclined
  int barva = 3;  // colour kind of the next lines: 1 home, 2 away, 3 headings, 4 separators
};

}  // namespace dux
