// Keeping the user's matches and playing them again in a game of their own.
#include "engine/kept_matches.h"

#include <algorithm>
#include <stdexcept>

#include "engine/commentary.h"
#include "engine/match_day.h"
#include "engine/match_statistics.h"
#include "engine/tactics.h"
#include "frontend/frontend.h"
#include "frontend/screens.h"
#include "model/file_error.h"
#include "model/game.h"
#include "model/user_club.h"
#include "model/week_code.h"

namespace dux {
namespace {

constexpr const char* kKeptMatches = "zápasy kariéry";

}  // namespace

bool KeepsMatchForReplay(const Game& g) {
  return IsUserClub(g, g.zapastymy[1]) || IsUserClub(g, g.zapastymy[2]) || g.aktzapas.sledovat == 1;
}

void CaptureMatchStart(Game& g) {
  EngineState& e = g.engine;
  if (!e.zaznam) return;
  MatchReplayRecord& r = *e.zaznam;
  r.sezona = g.kariera.sezona;
  r.pozice = g.pozice;
  r.tyden = g.tyden;
  r.kolo = g.kolo;
  if (UserSlotValid(g)) r.uzivatel = g.tymy[g.vastym].kod;
  r.liga = g.aktliga.klic;
  r.generator = g.random.state();
  r.realisticke = g.nastaveni.realisticke_vysledky;
  r.sledovany = e.rezim != 2;
  r.popisovat = e.popisovat;
  r.rychlost = static_cast<int8_t>(std::min<int>(g.nastaveni.rychlostzapasu, 127));
  // A league match reads the league's round; the competition round an earlier match left in the
  // engine is no part of it (and a loaded game does not have it).
  r.kolosouteze = WeekCode(g.tyden) == kWeekLeague ? 0 : e.kolosouteze;
  r.turnaj = e.turnaj;
  r.hostitelms = e.hostitelms;
  r.hostitelme = e.hostitelme;
  r.prvninoha = e.prvninoha;
  r.finalovystadion = e.finalovystadion;
  r.finalovakapacita = e.finalovakapacita;
  r.prvnizapas = e.prvnizapas;
  r.druhzapasu = e.druhzapasu;
  r.domaci = e.domaci;
  r.maxstridani = static_cast<int8_t>(e.maxstridani);
  r.pravidlotaktiky1 = TacticsByComputerRule(g, 1);
  r.pravidlotaktiky2 = TacticsByComputerRule(g, 2);
  r.tym1 = g.zapastymy[1];
  r.tym2 = g.zapastymy[2];
  r.pred = g.aktzapas;
}

void KeepPlayedMatch(Game& g) {
  std::shared_ptr<MatchReplayRecord> r = std::move(g.engine.zaznam);
  g.engine.zaznam.reset();
  // A watched match whose view never opened has not begun: nothing to keep.
  if (!r || r->tyden.empty()) return;
  r->po = g.aktzapas;
  auto& kept = g.archiv.zapasy;
  if (static_cast<int>(kept.size()) >= kReplayMatches)
    kept.erase(kept.begin(), kept.begin() + (static_cast<int>(kept.size()) - kReplayMatches + 1));
  kept.push_back(WriteMatchReplayRecord(*r));
}

KeptMatchReplay ReplayKeptMatch(const Game& g, int index, Frontend* frontend) {
  if (index < 0 || index >= static_cast<int>(g.archiv.zapasy.size()))
    throw std::out_of_range("no kept match " + std::to_string(index));
  KeptMatchReplay out;
  out.record = ReadMatchReplayRecord(g.archiv.zapasy[static_cast<size_t>(index)], kKeptMatches);
  const MatchReplayRecord& r = *out.record;

  // The replay's own game: the career's data folders and league registry, the match's clubs,
  // settings and generator; the user's club only by its key.
  auto scratch = NewGame();
  Game& s = *scratch;
  s.paths = g.paths;
  s.frontend = frontend;
  s.ligy = g.ligy;
  s.pocetlig = g.pocetlig;
  s.aktliga.klic = r.liga;
  // The user's club is slot 1 of a league of one, so that the rules which ask whether a side is
  // his answer as they did in the career.
  s.aktliga.pocettymu = 1;
  s.vastym = 1;
  s.tymy[1].kod = r.uzivatel;
  s.kariera.sezona = r.sezona;
  s.pozice = r.pozice;
  s.tyden = r.tyden;
  s.kolo = r.kolo;
  s.nastaveni.realisticke_vysledky = r.realisticke;
  s.nastaveni.rychlostzapasu = r.rychlost;
  EngineState& e = s.engine;
  e.kolosouteze = r.kolosouteze;
  e.turnaj = r.turnaj;
  e.hostitelms = r.hostitelms;
  e.hostitelme = r.hostitelme;
  e.prvninoha = r.prvninoha;
  e.finalovystadion = r.finalovystadion;
  e.finalovakapacita = r.finalovakapacita;
  e.prvnizapas = r.prvnizapas;
  e.druhzapasu = r.druhzapasu;
  e.domaci = r.domaci;
  e.maxstridani = r.maxstridani;
  e.popisovat = r.popisovat;
  s.zapastymy[1] = r.tym1;
  s.zapastymy[2] = r.tym2;
  // The user's side that took the computer clubs' rule takes it again: as no club of his.
  if ((r.pravidlotaktiky1 && IsUserClub(s, s.zapastymy[1])) ||
      (r.pravidlotaktiky2 && IsUserClub(s, s.zapastymy[2])))
    s.tymy[1].kod.clear();
  s.aktzapas = r.pred;
  s.random.set_state(r.generator);
  if (r.sledovany) {
    // The watched match's steps from its set-up on, as the live view takes them.
    e.rezim = 1;
    e.pauzy = false;
    e.obrazovka = "zap";
    e.statistiky = s.aktzapas.sestavy;
    e.faze = WatchStage::kNone;
    // As the driver plays it: the details dialog and the live view where there are windows.
    Screens* screens = frontend != nullptr ? frontend->screens() : nullptr;
    if (screens != nullptr) screens->WatchMatch(s);
    CompleteWatchedMatch(s);
  } else {
    e.rezim = 2;
    e.pauzy = false;
    QuickMatch(s);
    FillMatchStatistics(s);
  }
  out.replayed = s.aktzapas;
  out.same = MatchRecordBytes(out.replayed) == MatchRecordBytes(r.po);
  return out;
}

int FindKeptMatch(const Game& g, const Tzapas& z) {
  const std::string wanted = MatchRecordBytes(z);
  for (int i = static_cast<int>(g.archiv.zapasy.size()) - 1; i >= 0; --i) {
    try {
      const auto r = ReadMatchReplayRecord(g.archiv.zapasy[static_cast<size_t>(i)], kKeptMatches);
      if (MatchRecordBytes(r->po) == wanted) return i;
    } catch (const FileError&) {
      // A record that does not read is not the one shown.
    }
  }
  return -1;
}

std::vector<int> LastWeekKeptMatches(const Game& g) {
  std::vector<int> out;
  int season = -1, week = -1;
  for (int i = static_cast<int>(g.archiv.zapasy.size()) - 1; i >= 0; --i) {
    const auto r = ReadMatchReplayRecord(g.archiv.zapasy[static_cast<size_t>(i)], kKeptMatches);
    if (season < 0) {
      season = r->sezona;
      week = r->pozice;
    }
    if (r->sezona != season || r->pozice != week) break;
    out.insert(out.begin(), i);
  }
  return out;
}

std::vector<KeptMatchReplay> ReplayLastWeek(const Game& g, Frontend* frontend) {
  std::vector<KeptMatchReplay> out;
  for (const int i : LastWeekKeptMatches(g)) out.push_back(ReplayKeptMatch(g, i, frontend));
  return out;
}

}  // namespace dux
