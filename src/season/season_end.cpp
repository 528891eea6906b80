// The end of a season.
#include "season/season_end.h"

#include <algorithm>
#include <cmath>

#include "club/league_upkeep.h"
#include "competitions/european_data.h"
#include "frontend/frontend.h"
#include "model/club_file.h"
#include "model/display_text.h"
#include "model/file_error.h"
#include "model/fixture_pattern.h"
#include "model/game_paths.h"
#include "model/league_definition_file.h"
#include "model/league_registry.h"
#include "model/numeric.h"
#include "model/season_data_files.h"
#include "season/new_season.h"
#include "season/squad_turnover.h"
#include "services/lineup.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

// Clamped to 1..kMaxSeasons so the result can index every player's history and the career's season
// records whatever the counter holds.
int CurrentSeason(const Game& g) {
  return std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons);
}

// Sets the gauge and repaints at once, so each stage of the long change is shown before the next
// one starts.
void Gauge(Game& g, int percent) {
  g.frontend->SetWaitProgress(percent);
  g.frontend->RepaintWait();
}

// Reads the definitions the change will need, the fixture pattern of every size of league the
// user may end up in, the national cup of every country he may play in, the neutral venues and
// the European cups' data, so that a missing or malformed file stops it before anything changes.
void CheckSeasonChangeData(const Game& g) {
  std::vector<std::string> countries;
  for (int l = 1; l <= g.pocetlig; ++l) {
    const Tligainfo& league = g.ligy[l];
    // The career's copy of each definition is read only so that a malformed one throws here; the
    // team count and rounds come from the definition in the league folder.
    ReadLeagueDefinitionFile(g.paths.output(LeagueDefinitionFileName(league.klic)));
    const Tliga definition =
        ReadLeagueDefinitionFile(g.paths.ligy(LeagueDefinitionFileName(league.klic)));
    // Reading the pattern for this team count now makes a league size with no pattern file fail
    // before the change begins.
    ReadFixturePattern(g.paths.data(FixturePatternFileName(definition.pocettymu)),
                       definition.pocettymu, LeagueRounds(definition));
    // Each country is collected once, however many of its leagues are registered.
    const std::string country(league.zeme.raw());
    if (std::find(countries.begin(), countries.end(), country) == countries.end())
      countries.push_back(country);
  }
  for (const std::string& country : countries) {
    const auto path = g.paths.output(CupDefinitionFileName(country));
    const CupDefinition cup = ReadCupDefinition(path);
    CheckCupDefinition(path, cup);
    // The lower-division clubs the cup takes from the career's own files.
    for (const CupBlock* block : {&cup.round1, &cup.round2}) {
      for (const CupEntrantGroup& group : block->groups) {
        // A group code of at most four characters that names a registered league needs no file of
        // its own; any other code must be a file name in the career's output.
        if (group.code.size() <= 4 && LeagueIndex(g, Text<4>(group.code)) != 0) continue;
        if (!IsSafeNamePart(group.code))
          throw FileError(path, "the cup names a file \"" + group.code + "\"");
        // Constructed only so that a missing or unreadable club file throws now, before anything
        // has been changed.
        ValueFile clubs(g.paths.output(group.code + ".dux"));
      }
    }
  }
  const auto venues = g.paths.data(kNeutralVenuesFile);
  CheckNeutralVenues(venues, ReadNeutralVenues(venues));
  ReadEuropeanRounds(g);
  ReadGroupFixtures(g);
  ReadEuropeanCountries(g);
  ReadForeignClubs(g);
}

void PayEuropeanIncome(Game& g) {
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    Ttym& club = g.tymy[c];
    // AddSaturating keeps a large income from wrapping the balance.
    const int32_t income = club.evropskeprijmy;
    AddSaturating(club.penize, income);
    // Only the user sees the message, only for a positive income, and never while the game plays
    // itself.
    if (c == g.vastym && income >= 1 && !g.automat) {
      g.frontend->MessageDialog(
          "Peníze", "Příjem za zápasy v evropských pohárech činí " + FormatAmount(income) + ".",
          "OK");
    }
  }
  g.frontend->RepaintWait();
}

void ReturnBuildingMoney(Game& g) {
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    Ttym& club = g.tymy[c];
    const int32_t fund = club.stavba;
    // Only a positive fund is paid back, through BuildingMoney; ResetClub zeroes the fund later in
    // the change.
    if (fund >= 1) AddSaturating(club.penize, BuildingMoney(fund));
    if (c == g.vastym && fund >= 1 && !g.automat) {
      g.frontend->MessageDialog("Peníze na stadion",
                                "Na přelomu sezóny se Vaše peníze, určené pro stavbu stadionu, "
                                "přesouvají zpět na vaše konto.",
                                "OK");
    }
  }
  g.frontend->RepaintWait();
}

void ResetPlayer(Thrac& p) {
  p.poznamka.clear();
  p.zapasy = p.goly = p.cervene = p.zlute = 0;
  p.cervenaliga = p.zluteliga = p.cervenapohar = p.zlutepohar = 0;
  p.cervenaevropa = p.zluteevropa = p.zraneni = 0;
  p.poradistrelcu = p.poradiznamek = 0;
  p.reprezentace = p.vyvoj = 0;
  p.hral = 0;
  p.nuly = 0;
  p.znamky = 0;
  p.zlutakarta = p.vyloucen = 0;
  // Condition starts the new season full.
  p.kondice = 100;
}

void ResetClub(Ttym& club) {
  club.poradi = club.vyhry = club.remizy = club.prohry = 0;
  club.body = 0;
  club.cilporadi = club.poradipolovina = 0;
  club.stavba = club.evropskeprijmy = 0;
  club.golydane = club.golydostane = 0;
  club.prijmy = {};
  for (Tpratelsky& friendly : club.pratelske) {
    // Each friendly slot is emptied and marked as waiting again.
    friendly = Tpratelsky{};
    friendly.cekajici = true;
  }
  club.nakupy = {};
  club.prodeje = {};
  club.vymeny = {};
  for (Thrac& p : club.hraci) {
    if (p.occupied()) ResetPlayer(p);
  }
}

}  // namespace

// The result depends only on the league's economy ratio and level, the club's starting strength
// and its present cash.
int32_t ComputerClubCash(Game& g, const Ttym& club) {
  return ClubSeasonCash(EconomyRatio(g.aktliga), g.aktliga.uroven, StartingStrength(club),
                        club.penize);
}

void EndSeason(Game& g) {
  Frontend& ui = *g.frontend;
  // Everything the change reads is read before it changes anything.
  CheckSeasonChangeData(g);
  // Both read their files up front: the club files of the other leagues and each country's name
  // lists.
  WorldClubs world(g);
  const PlayerNames names(g);
  ui.ShowWait();
  ui.RepaintWait();
  Gauge(g, 1);
  // A loan still running would outlive the slots and files it refers to: every borrowed player
  // goes home before the clubs are moved.
  EndRunningLoans(g);
  // Computer clubs get their new cash first, so the European income and the returned building
  // money below are added on top of it; the user's club keeps its balance.
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    if (c != g.vastym) g.tymy[c].penize = ComputerClubCash(g, g.tymy[c]);
  }
  PayEuropeanIncome(g);
  ReturnBuildingMoney(g);
  // The counter stops at kMaxSeasons, so a career past the last season keeps writing to the last
  // record.
  g.kariera.sezona = static_cast<int8_t>(std::min<int>(g.kariera.sezona + 1, kMaxSeasons));
  g.random.Reseed();
  ui.TraceStep("00%");
  Gauge(g, 2);
  // This must run before ResetSeason: the final standings are read from each club's poradi, which
  // ResetClub zeroes.
  TurnOverSquads(g, world, names);
  ui.TraceStep("4%");
  ResetSeason(g);
  ui.TraceStep("5%");
  SetUpNewSeason(g);
  FinishSeasonChange(g);
  ui.TraceStep("21%");
  Gauge(g, 100);
  ui.CloseWait();
}

void ResetSeason(Game& g) {
  Gauge(g, 83);
  g.kariera.pocitadla = {};
  for (auto& club : g.ligovezapasy) {
    // Every league match goes back to the empty template match.
    for (Tzapas& match : club) match = g.prazdnyzapas;
  }
  // The cup tables, the European tables, their entrant lists and groups, and the super cup and
  // DUX cup records are cleared here with their round counters.
  for (int c = 1; c <= kMaxLeagueClubs; ++c) ResetClub(g.tymy[c]);
  for (Tligasveta& league : g.svet.ligy) league = Tligasveta{};
  // A living world's purses close with the season: the next opens each with its new cash.
  g.svet.pocetpokladen = 0;
  for (Tpokladna& purse : g.svet.pokladny) purse = Tpokladna{};
  for (auto& round : g.rozlosovani) round = {};
  for (auto& programme : g.souperi) programme = {};
  g.week.nominovani = {};
  g.week.kandidati = {};
  // The schedule position, round and week codes start empty, so the new season's schedule is read
  // from its start.
  g.pozice = 0;
  g.kolo = 0;
  g.tyden.clear();
  g.dalsityden.clear();
  Gauge(g, 84);
}

void RecordSeasonStart(Game& g) {
  const int season = CurrentSeason(g);
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    const Ttym& club = g.tymy[c];
    for (Thrac& p : g.tymy[c].hraci) {
      if (!p.occupied()) continue;
      // Index 1 of each history field holds the season's opening snapshot.
      Tsezona& h = p.historie[season];
      h.klub[1] = club.kratkynazev;
      h.schopnost1[1] = p.schopnost1;
      h.schopnost2[1] = p.schopnost2;
      h.cena[1] = p.cena;
    }
  }
  // With no user's club in range, no career record is written.
  if (g.vastym >= 1 && g.vastym <= g.aktliga.pocettymu) {
    Trocnik& entry = g.kariera.rocniky[season];
    entry.klub = g.tymy[g.vastym].nazev;
    entry.kod = g.tymy[g.vastym].kod;
    // The registry index of the user's league; 0 when its key is not registered.
    entry.liga = static_cast<int8_t>(LeagueIndex(g, g.aktliga.klic));
  }
}

void FinishSeasonChange(Game& g) {
  Gauge(g, 98);
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    // The user's line-up is left as he set it.
    if (c != g.vastym) OrderLineup(g.tymy[c], true);
  }
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (Thrac& p : g.tymy[c].hraci) {
      // Players worth 50 or less keep their value.
      if (p.occupied() && p.cena > 50) {
        // The new value is a fresh PlayerValue plus prechod times prechodkrok, summed in 64 bits
        // and then saturated: for example 400000 + 3 × 50000 = 550000.
        p.cena =
            SaturateI32(int64_t{PlayerValue(p.schopnost1, p.schopnost2, p.urovenceny, g.random)} +
                        int64_t{p.prechod} * p.prechodkrok);
      }
    }
  }
  // Taken after the revaluation, so the snapshot holds the new values.
  RecordSeasonStart(g);
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (int s = 1; s <= kMaxSquad; ++s) {
      Thrac& p = g.tymy[c].hraci[s];
      if (!p.occupied()) continue;
      // Form depends on the slot: with random(11) drawing 4, a starter gets 12, a substitute 10
      // and a reserve 7.
      p.forma = static_cast<int8_t>(g.random(11) + (s <= kStarters         ? 8
                                                    : s <= kLastSubstitute ? 6
                                                                           : 3));
    }
  }
}

}  // namespace dux
