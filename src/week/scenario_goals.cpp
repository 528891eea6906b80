/*
 * Scenario goals are checked against the user's club and the career, marked reached, reported to
 * the user, and the scenario is then completed or failed. TestGoals first runs Revalidate and then
 * RefreshTest on every goal whose first season has come. TestStadiumGoals runs StadiumTest on open
 * goals whatever their seasons. SeasonGoalCheck, at a season's end, fails goals that are past
 * their deadline or reopens incomplete groups. All of them share the `splnen` flags and group
 * numbers in `g.scenar`, and they stop once the scenario is inactive or `scenario_over` is set.
 */
#include "week/scenario_goals.h"

#include <charconv>

#include "frontend/frontend.h"
#include "model/file_error.h"
#include "model/records.h"
#include "model/scenario_file.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "model/week_code.h"

namespace dux {
namespace {

std::string Quoted(const Text<50>& text) {
  return "\"" + text.str() + "\"";
}

void Tell(Game& g, std::string_view caption, const std::string& text) {
  g.frontend->MessageDialog(caption, text, "OK");
}

// A number of the goal's value; scenario data are ours, so anything else counts as 0.
int64_t Number(const Tcil& c) {
  // from_chars leaves `n` at 0 when no digits start the text. A leading minus is accepted and
  // anything after the digits is ignored, so "12x" gives 12.
  const std::string_view v = c.hodnota.raw();
  int64_t n = 0;
  std::from_chars(v.data(), v.data() + v.size(), n);
  return n;
}

bool InGroup(const Tscenar& s, int i) {
  // Group 0 or below means a goal stands alone. A group number that no other goal shares also
  // counts as alone, so such a goal is reported as a plain goal.
  const int group = s.cile[i].skupina;
  if (group <= 0) return false;
  for (int j = 1; j <= s.pocetcilu; ++j) {
    if (j != i && s.cile[j].skupina == group) return true;
  }
  return false;
}

const Ttym& UserClub(const Game& g) {
  return g.tymy[g.vastym];
}

bool PlaceReached(const Tcil& c, int place) {
  const int64_t wanted = Number(c);
  const std::string_view rel = c.relace.raw();
  // The relation reads on the quality of the place, not its number: ">=" with a wanted 3 is
  // reached at places 1 to 3, and "<=" with 3 at place 3 or lower.
  if (rel == ">=") return place <= wanted;
  if (rel == "<=") return place >= wanted;
  if (rel == "=") return place == wanted;
  return false;
}

bool LeagueFinished(const Game& g) {
  // `kolo` past the last round during a league week means the table is final.
  return WeekCode(g.tyden) == kWeekLeague && g.kolo > LeagueRounds(g.aktliga);
}

const Trocnik& CurrentSeason(const Game& g) {
  // The season number is clamped into the chronicle's range 1..kMaxSeasons before indexing.
  return g.kariera.rocniky[std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons)];
}

// The tests a stadium window's close runs: money, equipment, pitch.
bool StadiumTest(const Game& g, const Tcil& c) {
  const Ttym& club = UserClub(g);
  const std::string_view druh = c.druh.raw();
  // Only the ">=" relation is tested here, for each of the three kinds; anything else stays open.
  if (c.relace.raw() != ">=") return false;
  if (druh == "penize") return club.penize >= Number(c);
  if (druh == "vybaveni") return club.vybaveni >= Number(c);
  if (druh == "travnik") return club.travnik >= Number(c);
  return false;
}

// The tests the hub refresh runs.
bool RefreshTest(const Game& g, const Tcil& c) {
  const Ttym& club = UserClub(g);
  const std::string_view druh = c.druh.raw();
  const std::string_view rel = c.relace.raw();
  const char week = WeekCode(g.tyden);
  if (druh == "penize") return rel == ">=" && club.penize >= Number(c);
  if (druh == "kapacita") return rel == ">=" && club.kapacita >= Number(c);
  if (druh == "hrac") {
    // A "hrac" goal names the player by full name. "mit" needs him in the squad with a positive
    // price or contract, and "nemit" needs him absent.
    const int slot = FindPlayer(club, Text<60>(c.hodnota));
    if (rel == "mit") {
      return slot != 0 && (club.hraci[slot].cena > 0 || club.hraci[slot].smlouva > 0);
    }
    return rel == "nemit" && slot == 0;
  }
  if (druh == "liga1" || druh == "liga2") {
    // The top league has no higher league. "liga1" applies only there and "liga2" only below it,
    // both only once the league's rounds are over.
    const bool top = g.aktliga.vyssi.empty();
    if (top != (druh == "liga1") || !LeagueFinished(g)) return false;
    return PlaceReached(c, club.poradi);
  }
  const Trocnik& season = CurrentSeason(g);
  // A cup goal compares the season's recorded phase of that cup with the goal's text, and only in
  // a week of that cup.
  if (druh == "np") return week == kWeekNationalCup && season.fazenp.raw() == c.hodnota.raw();
  if (druh == "pu") return week == kWeekUefaCup && season.fazepu.raw() == c.hodnota.raw();
  if (druh == "lm") {
    return week == kWeekChampionsLeague && season.fazelm.raw() == c.hodnota.raw();
  }
  if (druh == "pdux") {
    const Tzapas& z = g.cups.pohardux;
    // The user's club must be the second side of the DUX cup final. "r" takes a draw or better,
    // "v" only a win.
    if (week != kWeekDuxCup || !(z.strana[2].nazev == club.nazev)) return false;
    if (rel == "r") return z.strana[2].goly >= z.strana[1].goly;
    return rel == "v" && z.strana[2].goly > z.strana[1].goly;
  }
  if (druh == "uspech") {
    // Season success is tested only when the next week is the season's end.
    return rel == ">=" && WeekCode(g.dalsityden) == kWeekSeasonEnd &&
           g.kariera.uspesnostsezony >= Number(c);
  }
  if (druh == "prestup") {
    // Transfer goals are tested only in the first week of a season.
    if (g.pozice != 1) return false;
    if (rel == "liga") return g.aktliga.klic.raw() == c.hodnota.raw();
    return rel == "klub" && club.kod.raw() == c.hodnota.raw();
  }
  if (druh == "repre") {
    if (rel != ">=" || g.week.narodnivyber != 1) return false;
    int called = 0;
    // The players called up are counted only during a national team week, when `narodnivyber` is
    // 1.
    for (int i = 1; i <= kMaxSquad; ++i) called += club.hraci[i].reprezentace > 0;
    return called >= Number(c);
  }
  return false;
}

// A "hrac" goal reached before may be lost again: the player left, or came back.
void Revalidate(Game& g, Tcil& c) {
  // Only a reached "hrac" goal is looked at again. A "mit" player is lost when he has left the
  // squad, or when both his price and his contract are below zero.
  if (!c.splnen || c.druh.raw() != "hrac") return;
  const Ttym& club = UserClub(g);
  const int slot = FindPlayer(club, Text<60>(c.hodnota));
  if (c.relace.raw() == "mit") {
    if (slot == 0 || (club.hraci[slot].cena < 0 && club.hraci[slot].smlouva < 0)) {
      c.splnen = false;
    }
  } else if (c.relace.raw() == "nemit" && slot != 0) {
    c.splnen = false;
  }
  // Reaching here with `splnen` false means it was cleared just above, because open goals return
  // at the start.
  if (!c.splnen) {
    Tell(g, "Zneplatnění cíle",
         "Cíl " + Quoted(c.nazev) +
             " byl zneplatněn. Pro splnění scénáře musí být tento cíl splněn!");
  }
}

void ReportReached(Game& g, int i) {
  const Tscenar& s = g.scenar;
  const Tcil& c = s.cile[i];
  if (!InGroup(s, i)) {
    Tell(g, "Splnění cíle", "Cíl " + Quoted(c.nazev) + " byl splněn.");
    return;
  }
  Tell(g, "Splnění dílčího cíle", "Dílčí cíl " + Quoted(c.nazev) + " byl splněn.");
  for (int j = 1; j <= s.pocetcilu; ++j) {
    // The group message comes only when every goal of this goal's group, this one included, is
    // reached.
    if (s.cile[j].skupina == c.skupina && !s.cile[j].splnen) return;
  }
  Tell(g, "Splnění skupiny cílů", "Současně tím byla splněna skupina dílčích cílů.");
}

bool AllReached(const Tscenar& s) {
  // A scenario with no goals never counts as completed.
  if (s.pocetcilu <= 0) return false;
  for (int i = 1; i <= s.pocetcilu; ++i) {
    if (!s.cile[i].splnen) return false;
  }
  return true;
}

void CompleteScenario(Game& g) {
  const std::string name = "Scénář \"" + g.scenar.nazev.str() + "\" byl úspěšně splněn. ";
  if (g.scenar.pokracovat) {
    g.scenar.aktivni = false;
    Tell(g, "Splněn scénář",
         name + "Pokud chcete, můžete nyní již bez omezení pokračovat v kariéře.");
  } else {
    g.scenario_over = true;
    Tell(g, "Splněn scénář",
         name + "Tento scénář neumožňuje po jeho dokončení pokračovat v kariéře.");
  }
}

// Adds the scenario's key to the completed list unless it is there; the list is rewritten
// whole and atomically, so a crash leaves the old list or the new one.
void RecordCompleted(Game& g) {
  std::vector<std::string> keys = CompletedScenarios(g);
  // The key is cut to kScenarioKeyLength. A key already on the list returns before anything is
  // written.
  const std::string key(g.scenar.klic.raw().substr(0, kScenarioKeyLength));
  for (const std::string& k : keys) {
    if (k == key) return;
  }
  keys.push_back(key);
  // The file holds a header, the key count, and then each key as text.
  ValueWriter w;
  w.WriteHeader();
  w.WriteNumber(static_cast<int32_t>(keys.size()));
  for (const std::string& k : keys) w.WriteText(k);
  try {
    WriteFileAtomic(CompletedScenarioFile(g), w.bytes());
  } catch (const FileError&) {
    // The scenario stays completed for this career; only the list across careers misses it.
  }
}

}  // namespace

std::vector<GoalRow> ScenarioGoalRows(const Game& g) {
  std::vector<GoalRow> rows;
  const Tscenar& s = g.scenar;
  // The goal count is clamped to 0..kMaxScenarioGoals so that a damaged count cannot index past
  // `cile`.
  for (int i = 1; i <= std::clamp<int>(s.pocetcilu, 0, kMaxScenarioGoals); ++i) {
    const Tcil& c = s.cile[i];
    GoalRow row;
    row.nazev = c.nazev.str();
    row.sezony = c.odsezony == c.dosezony ? std::to_string(c.odsezony) + ". sezóna"
                                          : std::to_string(c.odsezony) + ". - " +
                                                std::to_string(c.dosezony) + ". sezóna";
    if (c.skupina > 0 && c.skupina <= 26)
      row.skupina = std::string(1, static_cast<char>(64 + c.skupina));
    if (c.splnen) {
      row.stav = GoalState::kReached;
    } else if (g.scenario_over && g.kariera.sezona >= std::min<int>(c.dosezony, kMaxSeasons)) {
      row.stav = GoalState::kFailed;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void TestGoals(Game& g) {
  Tscenar& s = g.scenar;
  if (!s.aktivni || g.scenario_over) return;
  for (int i = 1; i <= s.pocetcilu; ++i) {
    Tcil& c = s.cile[i];
    // Goals are skipped until their first season. After it no upper bound is applied here, so a
    // goal can still be reached past `dosezony` until SeasonGoalCheck runs.
    if (g.kariera.sezona < c.odsezony) continue;
    Revalidate(g, c);
    if (c.splnen || !RefreshTest(g, c)) continue;
    c.splnen = true;
    ReportReached(g, i);
  }
  // Completion follows the goal tests in the same call. CompleteScenario either clears `aktivni`
  // or sets `scenario_over`, and both stop later calls at the check above.
  if (AllReached(s)) {
    CompleteScenario(g);
    RecordCompleted(g);
  }
}

void TestStadiumGoals(Game& g) {
  Tscenar& s = g.scenar;
  if (!s.aktivni || g.scenario_over) return;
  for (int i = 1; i <= s.pocetcilu; ++i) {
    Tcil& c = s.cile[i];
    if (c.splnen || !StadiumTest(g, c)) continue;
    c.splnen = true;
    ReportReached(g, i);
  }
  // Unlike TestGoals, completion here does not add the scenario to the completed list.
  if (AllReached(s)) CompleteScenario(g);
}

bool SeasonGoalCheck(Game& g) {
  Tscenar& s = g.scenar;
  // Outside a season's last week, or with no active scenario, play simply goes on.
  if (!s.aktivni || WeekCode(g.dalsityden) != kWeekSeasonEnd) return true;
  bool failed = false;
  for (int i = 1; i <= s.pocetcilu; ++i) {
    const Tcil& c = s.cile[i];
    // A career ends with its sixteenth season: a goal set for a later one is due by then, or
    // the scenario could neither be completed nor fail.
    const int deadline = std::min<int>(c.dosezony, kMaxSeasons);
    // A goal is overdue once the current season reaches its deadline. A goal with `dosezony`
    // beyond kMaxSeasons is due in the last season.
    if (c.splnen || g.kariera.sezona < deadline) continue;
    failed = true;
    const std::string when = " nebyl do konce " + std::to_string(deadline) + ". sezóny splněn.";
    if (InGroup(s, i)) {
      Tell(g, "Skupina cílů nesplněna", "Dílčí cíl " + Quoted(c.nazev) + when);
    } else {
      Tell(g, "Cíl nesplněn", "Cíl " + Quoted(c.nazev) + when);
    }
  }
  // Every overdue goal has already been reported one by one; the single failure message follows
  // them.
  if (failed) {
    g.scenario_over = true;
    Tell(g, "Scénář nesplněn",
         "Scénář \"" + s.nazev.str() +
             "\" nebyl úspěšně dokončen. Rovněž tak není možné pokračovat dál v kariéře.");
    return false;
  }
  // A group is reached within one season: its sub-goals reached in a season it stayed
  // incomplete count as open again.
  for (int i = 1; i <= s.pocetcilu; ++i) {
    // Each open goal in a group resets every goal of its group, the reached ones too, so the whole
    // group has to be reached again within one season.
    if (s.cile[i].splnen || s.cile[i].skupina <= 0) continue;
    for (int j = 1; j <= s.pocetcilu; ++j) {
      if (s.cile[j].skupina == s.cile[i].skupina) s.cile[j].splnen = false;
    }
  }
  return true;
}

}  // namespace dux
