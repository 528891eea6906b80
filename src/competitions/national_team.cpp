// The national team's cycle and its weeks: the sides of a national match, the phases from one
// qualification through its tournament to the next, and the national team's match week.
#include "competitions/national_team.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>

#include "club/stadium_building.h"
#include "competitions/cup_week.h"
#include "competitions/generic_team.h"
#include "competitions/national_data.h"
#include "competitions/national_selection.h"
#include "competitions/national_team_parts.h"
#include "frontend/frontend.h"
#include "frontend/record_message.h"
#include "frontend/screens.h"
#include "model/club_file.h"
#include "model/competition_key.h"
#include "model/country_data.h"
#include "model/national_formation_file.h"
#include "model/numeric.h"
#include "model/week_code.h"
#include "services/lineup.h"
#include "services/notify.h"

namespace dux {

// The helpers the national team's files share.
using namespace national;

namespace national {

// Any tournament code other than "ms" selects the European Championship fields; the same holds for
// HolderName and for Host, which reads the hosts kept in g.engine.
Text<3>& Holder(NationalState& n, const Text<2>& tournament) {
  return tournament == "ms" ? n.mistrsvetazeme : n.mistrevropyzeme;
}
Text<40>& HolderName(NationalState& n, const Text<2>& tournament) {
  return tournament == "ms" ? n.mistrsveta : n.mistrevropy;
}
Text<3>& Host(Game& g, const Text<2>& tournament) {
  return tournament == "ms" ? g.engine.hostitelms : g.engine.hostitelme;
}

// A strict ordering for sorting tables: points, then goal difference, then goals scored; a full
// tie returns false, so a stable sort keeps the earlier entry first.
bool BetterInTable(const Tkvalifikant& a, const Tkvalifikant& b) {
  if (a.body != b.body) return a.body > b.body;
  // The difference is taken in 64 bits so that two extreme 32-bit goal counts cannot overflow when
  // subtracted.
  const int64_t da = int64_t{a.golydane} - a.golydostane;
  const int64_t db = int64_t{b.golydane} - b.golydostane;
  if (da != db) return da > db;
  return a.golydane > b.golydane;
}

// Adds both goal counts, and 3 points for a win or 1 for a draw, each saturating.
void Score(int32_t& body, int32_t& dane, int32_t& dostane, int own, int other) {
  AddSaturating(dane, own);
  AddSaturating(dostane, other);
  if (own > other) AddSaturating(body, 3);
  if (own == other) AddSaturating(body, 1);
}

}  // namespace national

namespace {

// Null in automatic mode; every caller here checks for null before showing a screen.
Screens* ScreensOf(Game& g) {
  return g.automat ? nullptr : g.frontend->screens();
}

// The user's national team from the nominations: home players by their national squad slot,
// players abroad from the list of nominees.
bool NominatedSquad(Game& g, Ttym& out) {
  int filled = 0;
  // Slot i takes a player of the first club holding one whose reprezentace equals i (within that
  // club the last one found), else the nominee listed at i; a slot with neither is skipped and the
  // squad stays packed. The loop stops once kMaxSquad players are in.
  for (int i = 1; i <= kNationalSquad && filled < kMaxSquad; ++i) {
    const Thrac* home = nullptr;
    for (int c = 1; c <= g.aktliga.pocettymu && home == nullptr; ++c) {
      for (const Thrac& p : g.tymy[c].hraci) {
        if (p.occupied() && p.reprezentace == i) home = &p;
      }
    }
    Thrac p;
    if (home != nullptr) {
      p = *home;
    } else if (const Tnominovany& n = g.week.nominovani[i]; !n.jmeno.empty()) {
      p.jmeno = n.jmeno;
      p.schopnost1 = n.schopnost1;
      p.schopnost2 = n.schopnost2;
      p.vek = n.vek;
      p.post = n.post;
      p.stat = g.aktliga.zeme;
      // A listed nominee carries only these fields, so he enters with condition 100 and the user's
      // country as nationality.
      p.kondice = 100;
    } else {
      continue;
    }
    // Club bans do not reach the national team; nobody injured was nominated.
    p.nehraje = 0;
    p.hral = 0;
    p.stridani.clear();
    out.hraci[++filled] = p;
  }
  // Fewer than kStarters players count as failure, and BuildNationalSide then builds the team
  // another way.
  return filled >= kStarters;
}

// The national team of a country for a match (the user's country from its nominations when
// `nominations` is set): a country with a loaded league fields its best players (from the
// squads file, or selected now when the file does not hold it), any other a generated team.
void BuildNationalSide(Game& g, const Text<3>& kod, Ttym& out, bool nominations) {
  const bool user_country = kod == g.aktliga.zeme;
  bool nominated = false;
  if (nominations && user_country) {
    out = g.BlankClub;
    nominated = NominatedSquad(g, out);
  }
  if (!nominated) {
    // Resets again because a failed NominatedSquad may have filled part of `out`.
    out = g.BlankClub;
    if (HasLoadedLeague(g, kod)) {
      // The squads file is tried only while narodnisoubor says it was written; a country missing
      // from it is selected now from every loaded league.
      const bool filed =
          g.week.narodnisoubor != 0 &&
          LoadClub(g.paths.output(kSquadsFile), Text<8>(kod), out, ClubFileMode::kRepr);
      if (!filed) out = BuildNationalSelection(g, kod);
    } else {
      const auto data = FindNationalTeam(g.paths, kod);
      // Countries without a loaded league get a generated team from their national data skills, or
      // kFallbackSkills when they have no data.
      BuildGenericTeam(g, out, data ? data->skills : kFallbackSkills, kod);
    }
  }
  // Name, codes, level and stadium are set whatever the squad's source, so a name from the file or
  // the selection gives way to NationalTeamName.
  const CountryData stadium = NationalStadium(g.paths, kod);
  out.nazev = NationalTeamName(g, kod);
  out.kratkynazev = out.nazev;
  out.kod = kod;
  out.zeme = kod;
  out.uroven = 1;
  out.stadion = stadium.stadion;
  out.kapacita = stadium.kapacita;
  // The user's country plays at the stadium kept in g.repre when one is stored.
  if (user_country && !g.repre.narodnistadion.empty()) {
    out.stadion = g.repre.narodnistadion;
    out.kapacita = g.repre.narodnikapacita;
  }
}

// Copies the played match into the stored fixture: ground, crowd, both line-ups, goals and the
// first ten scorers with their minutes per side.
void StoreNationalMatch(Treprzapas& r, const Tzapas& z) {
  r.stadion = z.stadion;
  r.kapacita = z.kapacita;
  r.divaci = z.divaci;
  for (int s = 1; s <= 2; ++s) {
    r.sestavy[s] = z.sestavy[s];
    Treprstrana& side = r.strany[s];
    side.goly = z.strana[s].goly;
    for (int k = 1; k <= 10; ++k) {
      side.strelci[k] = z.strana[s].strelci[k];
      side.minuty[k] = z.strana[s].minuty[k];
    }
  }
}

}  // namespace

namespace national {

void PlayNationalMatch(Game& g, const Text<3>& home, const Text<3>& away, Tzapas& match,
                       bool nominations, const Ttym* ground) {
  // Both match slots are cleared before the sides are built and again after the match, so no
  // national side stays in them.
  ClearMatchSlots(g);
  BuildNationalSide(g, home, g.zapastymy[1], nominations);
  BuildNationalSide(g, away, g.zapastymy[2], nominations);
  if (ground != nullptr) {
    g.zapastymy[1].stadion = ground->stadion;
    g.zapastymy[1].kapacita = ground->kapacita;
  }
  for (int s = 1; s <= 2; ++s) {
    Tstrana& side = match.strana[s];
    // Names and leagues already set in `match`, such as a tournament's sides, are kept; only empty
    // ones are filled.
    if (side.nazev.empty()) side.nazev = g.zapastymy[s].nazev;
    side.zeme = g.zapastymy[s].zeme;
    side.uroven = 1;
    // "repre" marks a side selected from a loaded league, "narodni" a generated one.
    if (side.liga.empty()) side.liga = HasLoadedLeague(g, side.zeme) ? "repre" : "narodni";
  }
  PlayCupMatch(g, match);
  ClearMatchSlots(g);
}

}  // namespace national

bool IsQualificationPhase(const Text<2>& faze) {
  return faze == "ks" || faze == "ke";
}

bool IsTournamentPhase(const Text<2>& faze) {
  return faze == "ms" || faze == "me";
}

std::string TournamentName(const Text<2>& faze) {
  // Only "ms" and "ks" name the World Cup; any other code gives the European Championship.
  return faze == "ms" || faze == "ks" ? "Mistrovství Světa" : "Mistrovství Evropy";
}

Text<40> NationalTeamName(const Game& g, const Text<3>& kod) {
  if (kod == g.aktliga.zeme && !g.aktliga.nazevreprezentace.empty())
    return g.aktliga.nazevreprezentace;
  return CountryName(g, kod);
}

void RefreshNationalStadium(Game& g) {
  NationalState& n = g.repre;
  // The stadium is reread only when the user's country changed or none is kept.
  if (n.stadionzeme == g.aktliga.zeme && !n.narodnistadion.empty()) return;
  const CountryData c = NationalStadium(g.paths, g.aktliga.zeme);
  n.stadionzeme = g.aktliga.zeme;
  n.narodnistadion = c.stadion;
  n.narodnikapacita = c.kapacita;
}

void SetUpNationalTeam(Game& g) {
  NationalState& n = g.repre;
  // Everything is reset, fixtures and tournament included, before the holders are read.
  n = NationalState{};
  const TitleHolders holders = ReadTitleHolders(g.paths);
  n.mistrsvetazeme = holders.mistrsveta;
  n.mistrsveta = CountryName(g, holders.mistrsveta);
  n.mistrevropyzeme = holders.mistrevropy;
  n.mistrevropy = CountryName(g, holders.mistrevropy);
  n.vitezovems[1] = holders.mistrsveta;
  n.vitezoveme[1] = holders.mistrevropy;
  g.engine.hostitelms = holders.hostitelms;
  g.engine.hostitelme = holders.hostitelme;
  // The hosts enter the last slot of the host memory, where DrawNextHost appends each newer host
  // after shifting the older ones down.
  n.poradatelems[kHostMemory] = holders.hostitelms;
  n.poradatelemee[kHostMemory] = holders.hostitelme;
  RefreshNationalStadium(g);
  n.faze = "ks";
  DrawQualification(g, kWorldCupPotsFile, "ms");
}

void AdvanceNationalPhase(Game& g) {
  NationalState& n = g.repre;
  RefreshNationalStadium(g);
  // EnterTournament reads the qualification code to choose the tournament, so it runs before faze
  // changes.
  if (IsQualificationPhase(n.faze)) {
    EnterTournament(g);
    SetTournamentSeasonFriendlies(g);
    return;
  }
  const bool world_cup = n.faze == "ms";
  ClearTournament(n);
  RemoveSquadsFile(g);
  if (world_cup) {
    n.pocetms = SaturateI8(n.pocetms + 1);
  } else {
    n.pocetme = SaturateI8(n.pocetme + 1);
  }
  // The phases cycle ks, ms, ke, me and back to ks: a World Cup is followed by European
  // qualification, a European Championship by World Cup qualification.
  n.faze = world_cup ? "ke" : "ks";
  DrawQualification(g, world_cup ? kEuroPotsFile : kWorldCupPotsFile, world_cup ? "me" : "ms");
}

void WriteNationalSquads(Game& g) {
  NationalState& n = g.repre;
  // Filling the matchday first puts this week's qualification fixtures into kvalzapasy before
  // their countries are collected.
  if (IsQualificationPhase(n.faze)) FillMatchday(g);
  std::vector<Text<3>> codes;
  const auto want = [&](const Text<3>& kod) {
    // Empty codes, the user's country and countries without a loaded league are left out, and each
    // country is listed once; the user's side is built at match time.
    if (kod.empty() || kod == g.aktliga.zeme || !HasLoadedLeague(g, kod)) return;
    if (std::find(codes.begin(), codes.end(), kod) == codes.end()) codes.push_back(kod);
  };
  if (n.zapasrepre >= 1 && n.zapasrepre <= kNationalMatches) {
    for (const Treprstrana& side : n.zapasy[n.zapasrepre].strany) want(side.zeme);
  }
  for (const auto& group : n.kvalzapasy) {
    for (const Tkvalzapas& f : group) {
      want(f.domaci);
      want(f.hoste);
    }
  }
  if (codes.empty()) return;
  const NationalPool pool = ReadNationalPool(g);
  std::vector<Ttym> squads;
  squads.reserve(codes.size());  // a club record is large: growing the list would copy them all
  for (const Text<3>& kod : codes) squads.push_back(BuildNationalSelection(g, pool, kod));
  WriteClubFile(g.paths.output(kSquadsFile), squads, ClubFileMode::kRepr);
  // The flag lets BuildNationalSide load these squads instead of selecting again.
  g.week.narodnisoubor = 1;
}

void PlayNationalTeamMatch(Game& g) {
  Frontend& ui = *g.frontend;
  ui.TraceStep("POKR_R");
  NationalState& n = g.repre;
  const bool qualification = IsQualificationPhase(n.faze);
  if (qualification) FillMatchday(g);
  // The national team's matches only inform the user: the setting keeps them out of his way.
  Screens* screens = InformativeToNews(g) ? nullptr : ScreensOf(g);
  if (screens != nullptr) screens->ShowFixtures(g, kNationalMatchesKey, false);
  // The national match counter serves as the competition round.
  g.engine.kolosouteze = n.zapasrepre;
  const int i = n.zapasrepre;
  // A match counts only when zapasrepre is in range and both sides are set.
  const bool has_match = i >= 1 && i <= kNationalMatches && !n.zapasy[i].strany[1].zeme.empty() &&
                         !n.zapasy[i].strany[2].zeme.empty();
  if (has_match) {
    Treprzapas& r = n.zapasy[i];
    Tzapas z = g.prazdnyzapas;
    z.sledovat = r.sledovat;
    // A home friendly given to a club's ground is played there, unless that club has left the
    // league's slots.
    const bool club_ground = r.tym >= 1 && r.tym <= g.aktliga.pocettymu;
    PlayNationalMatch(g, r.strany[1].zeme, r.strany[2].zeme, z, true,
                      club_ground ? &g.tymy[r.tym] : nullptr);
    StoreNationalMatch(r, z);
  }
  if (qualification) {
    for (int gi = 1; gi <= n.pocetskupin; ++gi) {
      for (Tkvalzapas& f : n.kvalzapasy[gi]) {
        // Free slots (an empty side) and fixtures already played are skipped.
        if (f.domaci.empty() || f.hoste.empty() || f.odehran != 0) continue;
        // The user's qualifier is not replayed: its result comes from the national match of the
        // week, with goals swapped when the stored match has the fixture's sides the other way
        // round. Without a match this week it stays unplayed.
        if (f.domaci == g.aktliga.zeme || f.hoste == g.aktliga.zeme) {
          if (!has_match) continue;
          const Treprzapas& r = n.zapasy[i];
          const bool same_order = r.strany[1].zeme == f.domaci;
          RecordQualifier(n, gi, f, r.strany[same_order ? 1 : 2].goly,
                          r.strany[same_order ? 2 : 1].goly);
          continue;
        }
        Tzapas z = g.prazdnyzapas;
        // Other countries play without nominations, from the squads file, a fresh selection or a
        // generated team.
        PlayNationalMatch(g, f.domaci, f.hoste, z, false);
        RecordQualifier(n, gi, f, z.strana[1].goly, z.strana[2].goly);
      }
    }
  }
  // Moves on to the next national match whether or not one was played this week.
  n.zapasrepre = SaturateI8(n.zapasrepre + 1);
  ++g.pozice;
  if (screens != nullptr) screens->ShowFixtures(g, kNationalMatchesKey, true);
  AfterMatchUpkeep(g, CupKind::kNational);
}

}  // namespace dux
