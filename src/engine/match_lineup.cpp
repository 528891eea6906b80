// The line-up screen during a watched match.
#include "engine/match_lineup.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/attack_model.h"
#include "engine/commentary.h"
#include "engine/names.h"
#include "engine/simulation_internal.h"
#include "engine/tactics.h"
#include "frontend/frontend.h"
#include "frontend/screens.h"
#include "model/game.h"
#include "model/lineup_mode.h"
#include "model/squad.h"
#include "model/user_club.h"
#include "model/week_code.h"

namespace dux {
namespace {

int MinutesOf(const Text<255>& text) {
  const std::string_view raw = text.raw();
  int value = 0;
  std::from_chars(raw.data(), raw.data() + raw.size(), value);
  return value;
}

// The national selection plays with the squads of "rep"; every other club with those of "jine".
std::string_view ViewedLeague(const Game& g, int side) {
  const char code = WeekCode(g.tyden);
  if (code == kWeekNationalTeam || code == kWeekTournament || (code == kWeekDuxCup && side == 1))
    return "rep";
  return "jine";
}

void ClearHandOver(Game& g) {
  g.engine.stridanitym = 0;
  g.sestavaklic.clear();
  g.sestavaliga.clear();
  g.sestavatym = g.BlankClub;
}

// The substitution of record k of side s: commentary, and the minutes each of the two players
// spends on the pitch.
void AnnounceSubstitution(Game& g, int s, int k) {
  const Tstridacka& record = g.engine.stridacky[s][k];
  Separator(g);
  Heading(g, "STŘÍDÁNÍ");
  SetCommentColour(g, s);
  Comment(g, "strida", SpokenClub(g, s));
  Pause(g, 1);
  Comment(g, "stridaoff", SpokenFullName(g, record.odchazi));
  Pause(g, 1);
  Comment(g, "stridaon", SpokenFullName(g, record.prichazi));
  Pause(g, 1);
  const int minuta = g.engine.minuta;
  if (minuta > 90) return;
  const int off = FindPlayer(g.sestavatym, record.odchazi);
  const int on = FindPlayer(g.sestavatym, record.prichazi);
  if (off == 0 || on == 0) return;
  Thrac& leaving = g.sestavatym.hraci[off];
  // A player who had come on himself leaves with the minutes he has played.
  const int minutes = leaving.stridani.empty() ? minuta : MinutesOf(leaving.stridani) + minuta - 90;
  leaving.stridani = std::to_string(minutes);
  g.sestavatym.hraci[on].stridani = std::to_string(90 - minuta);
}

}  // namespace

void ShowMatchLineup(Game& g, int side) {
  if (side < 1 || side > 2) return;
  Screens* screens = g.frontend != nullptr ? g.frontend->screens() : nullptr;
  if (screens == nullptr) return;
  EngineState& e = g.engine;
  if (!IsUserClub(g, g.zapastymy[side])) {
    g.sestavaklic = kLineupMatchOpponent;
    g.sestavaliga = ViewedLeague(g, side);
    g.sestavatym = g.zapastymy[side];
    e.stridanitym = side;
    screens->ShowLineup(g);
    ClearHandOver(g);
    return;
  }
  g.sestavaklic = kLineupMatch;
  g.sestavaliga = g.aktliga.klic;
  g.sestavatym = g.zapastymy[side];
  e.stridanitym = side;
  const int before = e.pocetstridani[side];
  screens->ShowLineup(g);
  for (int k = before + 1; k <= std::min<int>(e.pocetstridani[side], 5); ++k)
    AnnounceSubstitution(g, side, k);
  g.zapastymy[side] = g.sestavatym;
  ClearHandOver(g);
  BuildFormationGrid(g);
  ChooseSetPieceTakers(g);
}

int SubstitutionsLeft(const Game& g) {
  const int s = g.engine.stridanitym;
  if (s < 1 || s > 2) return 0;
  return std::max(0, std::min(g.engine.maxstridani, 5) - g.engine.pocetstridani[s]);
}

bool CanSubstitute(const Game& g, int a, int b) {
  if (g.sestavaklic != kLineupMatch || SubstitutionsLeft(g) <= 0) return false;
  const int on_pitch = std::min(a, b);
  const int bench = std::max(a, b);
  if (on_pitch < 1 || on_pitch > kStarters || bench <= kStarters || bench > kLastSubstitute)
    return false;
  const Thrac& leaving = g.sestavatym.hraci[on_pitch];
  const Thrac& coming = g.sestavatym.hraci[bench];
  // A player sent off leaves his side a man short: nobody may take his place.
  if (!leaving.occupied() || leaving.vyloucen != 0) return false;
  return coming.occupied() && coming.hral == 0 && CanStillPlay(coming);
}

bool MakeSubstitution(Game& g, int a, int b) {
  if (!CanSubstitute(g, a, b)) return false;
  EngineState& e = g.engine;
  const int s = e.stridanitym;
  const int on_pitch = std::min(a, b);
  const int bench = std::max(a, b);
  Ttym& club = g.sestavatym;
  std::swap(club.hraci[on_pitch], club.hraci[bench]);
  club.hraci[on_pitch].hral = 1;
  // A taker who goes off leaves his set pieces to the automatic choice for the rest of the
  // match; the club gets the user's choice back when the match is over.
  for (SetPiece which : kSetPieces) {
    if (TakerOf(club, which) == on_pitch) TakerField(club, which) = 0;
  }
  ++e.pocetstridani[s];
  Tstridacka& record = e.stridacky[s][e.pocetstridani[s]];
  record.odchazi = club.hraci[bench].jmeno;
  record.prichazi = club.hraci[on_pitch].jmeno;
  return true;
}

}  // namespace dux
