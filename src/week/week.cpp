// The continue command, the week dispatcher and the weekly upkeep.
#include "week/week.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "club/league_upkeep.h"
#include "club/stadium_building.h"
#include "competitions/cup_week.h"
#include "competitions/dux_cup.h"
#include "competitions/european_cups.h"
#include "competitions/friendlies.h"
#include "competitions/national_cup.h"
#include "competitions/national_team.h"
#include "competitions/super_cup.h"
#include "engine/names.h"
#include "frontend/frontend.h"
#include "frontend/record_message.h"
#include "frontend/screens.h"
#include "model/career_files.h"
#include "model/club_file.h"
#include "model/file_error.h"
#include "model/folder_snapshot.h"
#include "model/league_registry.h"
#include "model/national_formation_file.h"
#include "model/numeric.h"
#include "model/save_folder.h"
#include "model/save_game.h"
#include "model/schedule_file.h"
#include "model/squad.h"
#include "season/schedule.h"
#include "season/season_end.h"
#include "services/lineup.h"
#include "services/lineup_rules.h"
#include "services/notify.h"
#include "transfers/club_market.h"
#include "valuation/valuation.h"
#include "views/info_panel.h"
#include "week/autosave.h"
#include "week/career_state.h"
#include "week/league_round.h"
#include "week/scenario_goals.h"

namespace dux {
namespace {

// Visits each occupied player slot of the clubs in slots 1..pocettymu of the user's league, and
// passes the club's slot along with the player.
template <typename F>
void ForEachPlayer(Game& g, F f) {
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (Thrac& p : g.tymy[c].hraci) {
      if (p.occupied()) f(c, p);
    }
  }
}

// A week whose code the game does not know comes only from a damaged schedule: it is passed
// over, and the log says so, so that the season still reaches its end.
void PassOverWeek(Game& g, char code) {
  // The position moves one week on, so the dispatcher does not meet the same unknown code again.
  ++g.pozice;
  RecordMessage(g, std::string("Rozpis sezóny obsahuje neznámý druh týdne „") + code +
                       "“; týden byl přeskočen.");
}

}  // namespace

void PlayFriendlyWeek(Game& g) {
  // Each club gets up to three stadium building steps in a friendly week. The inner loop stops
  // early as soon as BuildStadiumStep returns false.
  constexpr int kBuildingSteps = 3;
  PlayFriendlies(g);
  TransferDay(g);
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (int step = 0; step < kBuildingSteps && BuildStadiumStep(g, c); ++step) {
    }
  }
  AfterMatchUpkeep(g, CupKind::kFriendly);
}

namespace {

void RunHandler(Game& g) {
  const char code = WeekCode(g.tyden);
  if (code == '\0') {
    // A week the schedule holds no code for plays nothing; it is passed over, but never beyond
    // the season's last week.
    if (g.pozice <= SeasonWeeks(g.aktliga)) ++g.pozice;
  } else if (code == kWeekLeague) {
    PlayLeagueRound(g);
  } else if (code == kWeekNationalCup) {
    PlayNationalCupRound(g);
  } else if (code == kWeekSuperCup) {
    PlaySuperCup(g);
  } else if (code == kWeekDuxCup) {
    PlayDuxCup(g);
  } else if (code == kWeekNationalTeam) {
    PlayNationalTeamMatch(g);
  } else if (code == kWeekFriendly) {
    PlayFriendlyWeek(g);
  } else if (code == kWeekChampionsLeague) {
    PlayChampionsLeagueRound(g);
  } else if (code == kWeekUefaCup) {
    PlayUefaCupRound(g);
  } else {
    PassOverWeek(g, code);
  }
}

int CurrentSeason(const Game& g) {
  // The season is clamped to 1..kMaxSeasons because it indexes each player's `historie`.
  return std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons);
}

ContinueResult PlayOn(Game& g) {
  // A scenario's season check waits for a summer tournament's last match day.
  if (g.scenario_over || (!TournamentRunning(g) && !SeasonGoalCheck(g)))
    return ContinueResult::kScenarioOver;
  // The news of the previous week are cleared at every continue, before anything is played.
  for (auto& news : g.novinky) news.clear();
  // While a tournament runs at the season's end, each continue plays one stage. The season counts
  // as over only after the last stage.
  if (WeekCode(g.dalsityden) == kWeekSeasonEnd && TournamentRunning(g)) {
    PlayTournamentStage(g);
    AfterWeek(g);
    return TournamentRunning(g) ? ContinueResult::kWeekPlayed : ContinueResult::kSeasonOver;
  }
  // After the season numbered kMaxSeasons, the career ends instead of a new season starting.
  if (WeekCode(g.dalsityden) == kWeekSeasonEnd && g.kariera.sezona >= kMaxSeasons) {
    g.frontend->MessageDialog(
        "Konec kariéry",
        "Šestnáctá sezóna v pozici manažera týmu skončila. Vaše náročná dlouholetá práce je "
        "tím u konce. Je čas si od fotbalu trochu oddechnout, než zaujmete místo na nějakém "
        "vyšším postu v klubu.",
        "Ukončit hru", "", "Kariéra");
    return ContinueResult::kCareerOver;
  }
  if (WeekCode(g.dalsityden) == kWeekSeasonEnd) {
    // The change of season starts from a save, so a failure in it never costs the season.
    Autosave(g);
    EndSeason(g);
    AfterWeek(g);
    KeepSeasonSnapshot(g);
    return ContinueResult::kNewSeason;
  }
  // The position before the week lets AutosaveDue judge whether the week crossed an autosave
  // point.
  const int before = g.pozice;
  PlayWeek(g);
  if (AutosaveDue(before, g.pozice)) Autosave(g);
  AfterWeek(g);
  // A summer tournament's match days come before the season change.
  return WeekCode(g.dalsityden) == kWeekSeasonEnd && !TournamentRunning(g)
             ? ContinueResult::kSeasonOver
             : ContinueResult::kWeekPlayed;
}

// Puts the game and its career folder back as they were when the week began, then says so with
// the failure that stopped the week.
template <typename Files>
[[noreturn]] void UndoWeek(Game& g, Files& files, const std::string& state,
                           const FileError& failure) {
  // The game state is restored before the files. Both paths throw, so the caller always gets a
  // FileError that says whether the folder could be put back.
  RestoreStateImage(g, state);
  try {
    files.Restore();
  } catch (const FileError& e) {
    throw FileError(failure.path(), failure.reason() +
                                        ". Soubory kariéry se nepodařilo vrátit do stavu před "
                                        "týdnem (" +
                                        e.what() + "); nahrajte poslední uloženou hru.");
  }
  throw FileError(failure.path(), failure.reason() +
                                      ". Týden se neodehrál: hra i soubory kariéry jsou, jak byly "
                                      "před ním, nic se neztratilo.");
}

}  // namespace

ContinueResult Continue(Game& g, WeekFailure on_failure) {
  // With kStop the week runs with no undo image, and a failure leaves what it leaves.
  if (on_failure == WeekFailure::kStop) return PlayOn(g);
  // The week is all or nothing: the career's files and the game's state as the week found them
  // are what a failed read or write anywhere in the week returns to.
  const std::string state = StateImage(g);
  // Career files kept in memory are undone through CareerFilesUndo; otherwise the output folder is
  // copied into a FolderSnapshot first.
  if (CareerFilesHeld(g.paths.output())) {
    // Files kept in memory are kept for the undo by sharing their bytes: no file is touched.
    CareerFilesUndo files(g.paths.output());
    try {
      // Only FileError triggers the undo. Any other exception passes through with the state and
      // files as the week left them.
      return PlayOn(g);
    } catch (const FileError& failure) {
      UndoWeek(g, files, state, failure);
    }
  }
  FolderSnapshot files(g.paths.output());
  try {
    return PlayOn(g);
  } catch (const FileError& failure) {
    UndoWeek(g, files, state, failure);
  }
}

void AfterWeek(Game& g) {
  // The goal tests run last, so they see the state as RefreshInfoState leaves it.
  ReportBackgroundFailures(g);
  RefreshInfoState(g);
  TestGoals(g);
}

void AfterCareerStart(Game& g, int today_year, int today_month) {
  RepairAttendanceFactors(g);
  SetCareerYear(g, today_year, today_month);
  AfterWeek(g);
  // The first season's snapshot is taken after AfterWeek has run the goal tests once.
  KeepFirstSeasonSnapshot(g);
}

void AfterStadiumWindow(Game& g) {
  TestStadiumGoals(g);
}

void EndCareer(Game& g) {
  // The career lives in its output folder, which goes with it; a folder that cannot be removed
  // is left for the next start to replace.
  RemoveCareerFolder(g.paths.output());
}

void PlayWeek(Game& g) {
  Frontend& ui = *g.frontend;
  ui.TraceStep("POKR_DAL");
  // The cup-week marker is cleared before FindWeeks sets the current and next week codes.
  g.week.pohartyden = 0;
  FindWeeks(g);
  // In the automatic mode every week is played as a league round, and no next week is known.
  if (g.automat) {
    g.tyden = std::string(1, kWeekLeague);
    g.dalsityden.clear();
  }
  const bool league_week = WeekCode(g.tyden) == kWeekLeague;
  // League weeks have their own screens, so the wait window is shown only for other weeks.
  if (!league_week) ui.ShowWait();
  // `tydenhotov` stays 0 while the week's handler runs and becomes 1 once it is done.
  g.week.tydenhotov = 0;
  ui.TraceStep("POKR_D1");
  RunHandler(g);
  ui.TraceStep("POKR_D2");
  g.week.tydenhotov = 1;
  // For a club below the top league, a DUX cup week next is skipped. The week after it becomes a
  // Champions League week, or the season's end when the skip passes the last week.
  if (WeekCode(g.dalsityden) == kWeekDuxCup && !g.aktliga.vyssi.empty()) {
    // Only top-league clubs play the DUX cup. When it is the season's last week, skipping it
    // reaches the season's end.
    ++g.pozice;
    g.dalsityden =
        std::string(1, g.pozice > SeasonWeeks(g.aktliga) ? kWeekSeasonEnd : kWeekChampionsLeague);
  }
  if (!league_week) ui.CloseWait();

  // Availability is set from the next week's competition. The computer line-ups are ordered only
  // after it, so they leave out players who cannot play.
  SetAvailability(g);
  OrderComputerLineups(g);
  UpdateWeeklyValues(g);
  // The season snapshot is taken after a league week once `kolo` has passed the last round.
  if (league_week && g.kolo > LeagueRounds(g.aktliga)) TakeSeasonSnapshot(g);
  // A national week ends in the first week that is not itself a national team match.
  if (g.week.narodnivyber == 1 && WeekCode(g.tyden) != kWeekNationalTeam) EndNationalWeek(g);
  if (WeekCode(g.dalsityden) == kWeekNationalTeam) NominateNationalSquad(g);
  if (WeekCode(g.dalsityden) == kWeekSeasonEnd) {
    EndYouthTrials(g);
    PrepareTournament(g);
  }
  ui.CloseWait();
  ui.TraceStep("NORM");
}

void SetAvailability(Game& g) {
  const char next = WeekCode(g.dalsityden);
  const bool clear_injuries = g.automat || next == kWeekSeasonEnd;
  ForEachPlayer(g, [&](int, Thrac& p) {
    if (clear_injuries) p.zraneni = 0;
    // `nehraje` is the injury, raised to the suspension of the next week's competition. With
    // `zraneni` 0 and `trestliga` 2, a league week next gives 2 and a friendly next gives 0.
    p.nehraje = p.zraneni;
    if (next == kWeekLeague) p.nehraje = std::max(p.nehraje, p.trestliga);
    if (next == kWeekChampionsLeague || next == kWeekUefaCup)
      p.nehraje = std::max(p.nehraje, p.tresteuropa);
    if (next == kWeekNationalCup) p.nehraje = std::max(p.nehraje, p.trestpohar);
  });
}

void OrderComputerLineups(Game& g) {
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    if (c != g.vastym) OrderLineup(g.tymy[c]);
  }
}

void UpdateWeeklyValues(Game& g) {
  const bool league_week = WeekCode(g.tyden) == kWeekLeague;
  const int season = CurrentSeason(g);
  ForEachPlayer(g, [&](int, Thrac& p) {
    // The price is the computed value plus `prechod` times `prechodkrok`, summed in 64 bits and
    // saturated to 32. Only players with a market value get a new price.
    if (HasMarketValue(p)) {
      p.cena =
          SaturateI32(int64_t{PlayerValue(p.schopnost1, p.schopnost2, p.urovenceny, g.random)} +
                      int64_t{p.prechod} * p.prechodkrok);
    }
    p.historie[season].zapasy = p.zapasy;
    p.historie[season].goly = p.goly;
    // A zero condition becomes 100, and a zero form a random 7..12.
    if (p.kondice == 0) p.kondice = 100;
    if (p.forma == 0) p.forma = static_cast<int8_t>(7 + g.random(6));
    if (league_week) {
      // In league weeks the form goes up by one, goes down by one, or stays, at random. Form 20
      // raised to 21 drops to 18, and form 1 lowered to 0 becomes 3.
      const int r = g.random(3);
      if (r == 1) ++p.forma;
      if (r == 2) --p.forma;
      if (p.forma >= 21) p.forma = 18;
      if (p.forma < 1) p.forma = 3;
    }
  });
}

void TakeSeasonSnapshot(Game& g) {
  const int season = CurrentSeason(g);
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (Thrac& p : g.tymy[c].hraci) {
      if (!p.occupied()) continue;
      Tsezona& h = p.historie[season];
      // Entry 2 of the season's history arrays takes the club's short name, the skills and the
      // price as the league ends.
      h.klub[2] = g.tymy[c].kratkynazev;
      h.schopnost1[2] = p.schopnost1;
      h.schopnost2[2] = p.schopnost2;
      h.cena[2] = p.cena;
      h.zapasy = p.zapasy;
      h.goly = p.goly;
    }
  }
}

void EndNationalWeek(Game& g) {
  g.week.narodnivyber = 0;
  // repre.dux is removed only when `narodnisoubor` shows that the file was written.
  if (g.week.narodnisoubor) {
    RemoveCareerFile(g.paths.output("repre.dux"));
  }
  g.week.narodnisoubor = 0;
  g.week.kandidati = {};
  g.week.nominovani = {};
  // Every player's call-up number is cleared, along with the candidate pools and the nominee
  // records.
  ForEachPlayer(g, [](int, Thrac& p) { p.reprezentace = 0; });
}

namespace {

template <int N>
void Consider(Arr<Tkandidat, 1, N>& pool, const Tkandidat& candidate) {
  // The pool stays sorted by rating, best first. A candidate no better than the last entry is
  // dropped. Otherwise it goes before the first lower entry and the last falls out. For example,
  // pool 9,7,5 with 8 gives 9,8,7. On equal ratings the earlier entry keeps its place.
  if (candidate.hodnoceni <= pool[N].hodnoceni) return;
  for (int i = 1; i <= N; ++i) {
    if (pool[i].hodnoceni < candidate.hodnoceni) {
      for (int j = N; j > i; --j) pool[j] = pool[j - 1];
      pool[i] = candidate;
      return;
    }
  }
}

void ConsiderClub(Game& g, const Ttym& club, const Text<4>& liga) {
  Tkandidati& pools = g.week.kandidati;
  for (const Thrac& p : club.hraci) {
    // Only uninjured players whose nationality matches the league's country become candidates.
    if (!p.occupied() || p.zraneni != 0 || !(Text<3>(p.stat) == g.aktliga.zeme)) continue;
    const Tkandidat candidate{p.jmeno, SaturateI8(p.schopnost1 + p.schopnost2), club.kod, liga};
    // The position is the first letter of `post`. Letters other than B, O, Z and U put the player
    // in no pool.
    const char post = p.post.empty() ? ' ' : p.post.raw()[0];
    if (post == 'B') Consider(pools.brankari, candidate);
    if (post == 'O') Consider(pools.obranci, candidate);
    if (post == 'Z') Consider(pools.zaloznici, candidate);
    if (post == 'U') Consider(pools.utocnici, candidate);
  }
}

// Draws one candidate for a squad slot: among the best `best` of the position's pool, or the
// best left in that pool, or the best left of any position; empties the entry drawn. False
// when every pool is empty.
template <int N>
bool DrawFrom(Game& g, Arr<Tkandidat, 1, N>& pool, int best, Tkandidat& out) {
  std::vector<int> filled;
  // The draw is random among the filled entries within the top `best`. When none are filled, the
  // fallback loop stops at the first filled entry, which is the best left because the pool is
  // sorted.
  for (int i = 1; i <= std::min(best, N); ++i) {
    if (!pool[i].jmeno.empty()) filled.push_back(i);
  }
  if (filled.empty()) {
    for (int i = 1; i <= N && filled.empty(); ++i) {
      if (!pool[i].jmeno.empty()) filled.push_back(i);
    }
  }
  if (filled.empty()) return false;
  const int i = filled[g.random(static_cast<int>(filled.size()))];
  out = pool[i];
  // Emptying the drawn entry keeps the same player from being drawn twice.
  pool[i] = Tkandidat{};
  return true;
}

bool DrawCandidate(Game& g, int position, Tkandidat& out) {
  Tkandidati& p = g.week.kandidati;
  // Any position: the highest rating left in all four pools. On equal ratings the first one found
  // wins, with goalkeepers searched first.
  const auto any = [&] {
    Tkandidat* best = nullptr;
    const auto look = [&](auto& pool) {
      for (auto& c : pool) {
        if (!c.jmeno.empty() && (best == nullptr || c.hodnoceni > best->hodnoceni)) best = &c;
      }
    };
    look(p.brankari);
    look(p.obranci);
    look(p.zaloznici);
    look(p.utocnici);
    if (best == nullptr) return false;
    out = *best;
    *best = Tkandidat{};
    return true;
  };
  // Formation position 1 draws from the top 3 goalkeepers, 2 from the top 8 defenders, 3 from the
  // top 9 midfielders, and any other from the top 5 forwards.
  switch (position) {
    case 1:
      return DrawFrom(g, p.brankari, 3, out) || any();
    case 2:
      return DrawFrom(g, p.obranci, 8, out) || any();
    case 3:
      return DrawFrom(g, p.zaloznici, 9, out) || any();
    default:
      return DrawFrom(g, p.utocnici, 5, out) || any();
  }
}

// Each new name goes in front of the earlier list. A, then B, then C gives "A", then "A a B", then
// "C, A a B".
std::string JoinNominee(const std::string& list, const std::string& name, int count) {
  if (count == 1) return name;
  if (count == 2) return list + " a " + name;
  return name + ", " + list;
}

}  // namespace

void NominateNationalSquad(Game& g) {
  Frontend& ui = *g.frontend;
  ui.ShowWait();
  g.week.narodnivyber = 1;
  g.week.kandidati = {};
  for (int l = 1; l <= g.pocetlig; ++l) {
    const Tligainfo& league = g.ligy[l];
    // The user's league is read from `tymy`, as it stands in the game, and not from its club file.
    if (league.klic == g.aktliga.klic) {
      for (int c = 1; c <= g.aktliga.pocettymu; ++c) ConsiderClub(g, g.tymy[c], league.klic);
      continue;
    }
    // One read of the league's club file serves all its clubs, one club at a time.
    ForEachClub(g.paths.output(std::string(league.klic.raw()) + "tymy.dux"),
                [&g, &league](const Ttym& club) { ConsiderClub(g, club, league.klic); });
  }

  g.random.Reseed();
  const NationalFormation formation = ReadNationalFormation(g.paths.data("repsest.dux"));
  // `zapastymy[1]` holds the drawn squad while it is prepared. Each player's `stat` keeps his club
  // key and `poznamka` his league key, and both skills take his rating.
  Ttym& squad = g.zapastymy[1];
  squad = g.BlankClub;
  squad.kod = "repr";
  squad.zeme = g.aktliga.zeme;
  static constexpr const char* kPost = "BOZU";
  int filled = 0;
  for (int slot = 1; slot <= kNationalSquad; ++slot) {
    Tkandidat entry;
    if (!DrawCandidate(g, formation[slot], entry)) break;  // every pool is empty: a shorter squad
    Thrac& p = squad.hraci[++filled];
    p.jmeno = entry.jmeno;
    p.schopnost1 = entry.hodnoceni;
    p.schopnost2 = entry.hodnoceni;
    // The letter comes from "BOZU" by the formation's position, clamped into 1..4, so position 3
    // gives "Z".
    p.post = std::string(1, kPost[std::clamp<int>(formation[slot], 1, 4) - 1]);
    p.stat = entry.klub;
    p.poznamka = entry.liga;
  }
  PrepareComputerTeams(g);

  std::string nominees;
  int nominee_count = 0;
  for (int i = 1; i <= filled; ++i) {
    const Thrac& p = squad.hraci[i];
    const Text<8> club_key(p.stat);
    // A nominee of the user's league gets his squad number as `reprezentace`. Those of the user's
    // own club are also gathered for the message.
    if (Text<4>(p.poznamka) == g.aktliga.klic) {
      const int c = FindTeam(g, club_key);
      const int s = c == 0 ? 0 : FindPlayer(g.tymy[c], p.jmeno);
      if (s == 0) continue;
      g.tymy[c].hraci[s].reprezentace = static_cast<int8_t>(i);
      if (c == g.vastym) {
        nominees =
            JoinNominee(nominees, ShortGivenName(p.jmeno) + FamilyName(p.jmeno), ++nominee_count);
      }
      continue;
    }
    const int l = LeagueIndex(g, Text<4>(p.poznamka));
    // A nominee of another league is looked up in its club file, loaded into `tymy[0]`, and
    // recorded at his squad number in `nominovani`. `tymy[0]` is blanked again whether or not he
    // was found.
    Ttym& loaded = g.tymy[0];
    if (l != 0 && LoadClub(g.paths.output(std::string(g.ligy[l].klic.raw()) + "tymy.dux"), club_key,
                           loaded)) {
      const int s = FindPlayer(loaded, p.jmeno);
      if (s != 0) {
        const Thrac& player = loaded.hraci[s];
        Tnominovany& n = g.week.nominovani[i];
        n.jmeno = player.jmeno;
        n.schopnost1 = player.schopnost1;
        n.schopnost2 = player.schopnost2;
        n.vek = player.vek;
        n.klub = loaded.kod;
        n.uroven = g.ligy[l].uroven;
        n.cislo = static_cast<int8_t>(i);
        n.post = player.post;
        n.liga = g.ligy[l].klic;
        n.kratkynazev = loaded.kratkynazev;
      }
    }
    loaded = g.BlankClub;
  }
  // The temporary squad and the pools are cleared before the nominations are written out.
  squad = g.BlankClub;
  g.week.kandidati = {};
  if (nominee_count == 1) {
    RecordMessage(g, "Váš hráč " + nominees + " byl nominován do reprezentace.");
  } else if (nominee_count > 1) {
    RecordMessage(g, "Vaši hráči " + nominees + " byli nominováni do reprezentace.");
  }
  WriteNationalSquads(g);
  ui.CloseWait();
}

void EndYouthTrials(Game& g) {
  ForEachPlayer(g, [](int, Thrac& p) {
    p.zraneni = 0;
    // Every player's injury is cleared, and a price in 0..50 is set to 49.
    if (p.cena >= 0 && p.cena <= 50) p.cena = 49;
  });
  const auto first_ended = [](const Ttym& club) {
    for (int s = 1; s <= kMaxSquad; ++s) {
      if (club.hraci[s].occupied() && IsTrialEnded(club.hraci[s])) return s;
    }
    return 0;
  };
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    if (c == g.vastym) continue;
    while (int s = first_ended(g.tymy[c])) ReleaseEndedTrialist(g, g.tymy[c], s);
  }
  // A user slot outside the league has no club here to settle.
  if (g.vastym < 1 || g.vastym > g.aktliga.pocettymu) return;
  Ttym& user = g.tymy[g.vastym];
  while (int s = first_ended(user)) {
    if (!g.automat) {
      // Every trial ends with the season: each of his trialists is kept or released at once.
      SettleEndedTrialist(g, user, s, g.aktliga.nazevligy.str());
      continue;
    }
    ShowMessage(g, g.aktliga.nazevligy.str(),
                "Dorostenec " + PlayerDisplayName(user.hraci[s]) +
                    " ukončil zkušební působení ve Vašem týmu. Musíte ho odstranit ze sestavy.");
    // In the automatic mode the message is shown, and then the first ended trialist still present
    // is removed.
    if (int still = first_ended(user)) RemovePlayer(user, still);
  }
}

}  // namespace dux
