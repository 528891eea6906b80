// duxtool simulate: plays the weeks of a career headless and reports each season.
#include "tools/duxtool/simulate_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "club/stadium.h"
#include "competitions/cup_week.h"
#include "competitions/friendlies.h"
#include "competitions/national_cup.h"
#include "competitions/national_team.h"
#include "engine/names.h"
#include "frontend/headless_frontend.h"
#include "model/background_writes.h"
#include "model/career_files.h"
#include "model/club_file.h"
#include "model/competition_key.h"
#include "model/fixed_files.h"
#include "model/game.h"
#include "model/money_statement.h"
#include "model/save_game.h"
#include "model/scenario_file.h"
#include "model/season_snapshot.h"
#include "model/seed_text.h"
#include "model/week_code.h"
#include "model/world_rules.h"
#include "season/job_offers.h"
#include "season/new_career.h"
#include "season/season_end.h"
#include "season/squad_turnover.h"
#include "services/lineup.h"
#include "tools/duxtool/career_keys.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/europe_json.h"
#include "tools/duxtool/seed_option.h"
#include "tools/duxtool/temporary_career.h"
#include "tools/duxtool/transfer_json.h"
#include "tools/duxtool/world_commands.h"
#include "transfers/auto_manager.h"
#include "transfers/market_common.h"
#include "views/cup_views.h"
#include "views/league_tables.h"
#include "week/league_round.h"
#include "week/scenario_goals.h"
#include "week/week.h"

namespace dux::tool {
namespace {

using nlohmann::ordered_json;

// The clubs of the league in the order of its table.
std::vector<int> TableOrder(const Game& g) {
  std::vector<int> order;
  for (const LeagueTableRow& row : LeagueTableRows(g, {})) {
    if (row.slot != 0) order.push_back(row.slot);
  }
  return order;
}

// The career's settings beside the rules, as the options dialog names them.
ordered_json SettingsJson(const CareerSettings& s) {
  const char* offers = s.nabidky == OfferPolicy::kRejectAll   ? "reject_all"
                       : s.nabidky == OfferPolicy::kAssistant ? "assistant"
                                                              : "ask";
  return {{"autosave", s.autosave},
          {"match_speed_ms", s.rychlostzapasu},
          {"offers", offers},
          {"informative_messages_to_news", s.zpravydonovinek},
          {"living_world", s.zivy_svet}};
}

// A match with its sides' leagues, its score and how it was decided.
ordered_json CupMatchJson(const Tzapas& z) {
  ordered_json match = {
      {"home", WithoutWentThrough(z.strana[1].nazev)},
      {"home_league", z.strana[1].liga.str()},
      {"away", WithoutWentThrough(z.strana[2].nazev)},
      {"away_league", z.strana[2].liga.str()},
      {"score", std::to_string(z.strana[1].goly) + ":" + std::to_string(z.strana[2].goly)},
      {"extra_time", WentToExtraTime(z)},
      {"penalties", DecidedOnPenalties(z)}};
  return match;
}

// A single-match cup: its match once played, and the winner; a draw that stands (the DUX cup asks
// for no winner) is said so rather than left as a missing winner.
ordered_json SingleCupJson(const Tzapas& z, int counter) {
  if (counter <= 1 || z.strana[1].nazev.empty()) return {{"played", false}};
  const int home = z.strana[1].goly;
  const int away = z.strana[2].goly;
  return {{"played", true},
          {"match", CupMatchJson(z)},
          {"drawn", home == away},
          {"winner", home == away ? ordered_json()
                                  : ordered_json(z.strana[home > away ? 1 : 2].nazev.str())}};
}

ordered_json CupsJson(const Game& g) {
  ordered_json rounds = ordered_json::array();
  for (int r = 1; r < g.cups.poharkolo && r <= kCupRounds; ++r) {
    ordered_json matches = ordered_json::array();
    for (int k = 1; k <= NationalCupMatches(g, r); ++k) {
      ordered_json match = CupMatchJson(g.cups.pohar[r][k]);
      const Tzapas& z = g.cups.pohar[r][k];
      match["winner"] =
          WithoutWentThrough(z.strana[z.strana[2].goly < z.strana[1].goly ? 1 : 2].nazev);
      matches.push_back(std::move(match));
    }
    rounds.push_back({{"round", r},
                      {"name", NationalCupRoundName(r)},
                      {"clubs", g.cups.poharpocty[r]},
                      {"matches", std::move(matches)}});
  }
  const bool finished = g.cups.poharkolo > kCupRounds;
  ordered_json national = {
      {"name", CupName(g, kNationalCupKey)},
      {"rounds", std::move(rounds)},
      {"winner", finished ? ordered_json(g.cups.drzitelpoharu.nazev.str()) : ordered_json()}};
  return {{"national_cup", std::move(national)},
          {"super_cup", SingleCupJson(g.cups.superpohar, g.cups.superpoharkolo)},
          {"dux_cup", SingleCupJson(g.cups.pohardux, g.cups.pohardukolo)}};
}

std::string Goals(int home, int away) {
  return std::to_string(home) + ":" + std::to_string(away);
}

// The national team's season: its phase, its ten matches, the qualification groups with the
// holder and host who stay out of them, and the tournament with its winner.
ordered_json NationalJson(const Game& g) {
  const NationalState& n = g.repre;
  ordered_json matches = ordered_json::array();
  for (int i = 1; i <= kNationalMatches; ++i) {
    const Treprzapas& z = n.zapasy[i];
    if (z.strany[1].zeme.empty()) continue;
    const bool played = i < n.zapasrepre;
    matches.push_back({{"match", i},
                       {"home", z.strany[1].zeme.str()},
                       {"away", z.strany[2].zeme.str()},
                       {"score", played ? ordered_json(Goals(z.strany[1].goly, z.strany[2].goly))
                                        : ordered_json()},
                       {"stadium", z.stadion.str()}});
  }
  ordered_json national = {
      {"phase", n.faze.str()}, {"country", g.aktliga.zeme.str()}, {"matches", std::move(matches)}};
  if (IsQualificationPhase(n.faze)) {
    ordered_json groups = ordered_json::array();
    for (int gi = 1; gi <= n.pocetskupin; ++gi) {
      ordered_json table = ordered_json::array();
      for (const Tkvalifikant& c : RankedGroup(g, gi)) {
        table.push_back({{"country", c.kod.str()},
                         {"points", c.body},
                         {"goals", Goals(c.golydane, c.golydostane)}});
      }
      groups.push_back(std::move(table));
    }
    const bool world_cup = n.faze == "ks";
    national["qualification"] = {
        {"tournament", world_cup ? "MS" : "ME"},
        {"holder", (world_cup ? n.mistrsvetazeme : n.mistrevropyzeme).str()},
        {"host", (world_cup ? g.engine.hostitelms : g.engine.hostitelme).str()},
        {"user_group", UserQualificationGroup(g)},
        {"groups", std::move(groups)}};
  }
  if (IsTournamentPhase(n.faze)) {
    ordered_json stages = ordered_json::array();
    for (int s = 1; s <= LastStage(n.faze) && s < n.turnajkolo; ++s) {
      ordered_json played = ordered_json::array();
      for (int k = 1; k <= n.turnajpocty[s] / 2; ++k) {
        const Tzapas& z = n.turnaj[s][k];
        if (z.strana[1].zeme.empty()) continue;
        played.push_back({{"home", z.strana[1].zeme.str()},
                          {"away", z.strana[2].zeme.str()},
                          {"score", Goals(z.strana[1].goly, z.strana[2].goly)},
                          {"penalties", DecidedOnPenalties(z)}});
      }
      stages.push_back({{"stage", s}, {"matches", std::move(played)}});
    }
    const bool world_cup = n.faze == "ms";
    const bool over = n.turnajkolo > LastStage(n.faze);
    // Once the tournament is over the next host has been drawn and joined the list of hosts.
    const Text<3>& host = world_cup ? g.engine.hostitelms : g.engine.hostitelme;
    const auto& hosts = world_cup ? n.poradatelems : n.poradatelemee;
    const bool next_drawn = over && hosts[kHostMemory] == host && !hosts[kHostMemory - 1].empty();
    national["tournament"] = {
        {"name", TournamentName(n.faze)},
        {"host", (next_drawn ? hosts[kHostMemory - 1] : host).str()},
        {"next_host", next_drawn ? ordered_json(host.str()) : ordered_json()},
        {"stages", std::move(stages)},
        {"winner", over ? ordered_json((world_cup ? n.mistrsvetazeme : n.mistrevropyzeme).str())
                        : ordered_json()}};
  }
  return national;
}

// The user's friendlies and every friendly of the league's clubs, each match once.
ordered_json FriendliesJson(const Game& g) {
  ordered_json user = ordered_json::array();
  const auto rows = FriendlyRows(g);
  for (size_t d = 0; d < rows.size(); ++d) {
    if (rows[d].venue.empty()) continue;
    user.push_back({{"date", d + 1},
                    {"opponent", rows[d].opponent},
                    {"venue", rows[d].venue},
                    {"score", rows[d].score}});
  }
  ordered_json matches = ordered_json::array();
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (int d = 1; d <= kMaxFriendlies; ++d) {
      const Tpratelsky& f = g.tymy[c].pratelske[d];
      if (f.vysledky[1].kod.empty()) continue;
      const bool own_league = Text<4>(f.souperliga) == g.aktliga.klic;
      if (own_league && !(f.domavenku == "Doma")) continue;
      matches.push_back({{"date", d},
                         {"home", f.vysledky[1].kod.str()},
                         {"away", f.vysledky[2].kod.str()},
                         {"score", Goals(f.vysledky[1].goly, f.vysledky[2].goly)}});
    }
  }
  return {{"user", std::move(user)}, {"matches", std::move(matches)}};
}

ordered_json SeasonJson(const Game& g, int season) {
  ordered_json table = ordered_json::array();
  for (int c : TableOrder(g)) {
    const Ttym& t = g.tymy[c];
    table.push_back({{"place", t.poradi},
                     {"club", t.nazev.str()},
                     {"key", t.kod.str()},
                     {"played", t.vyhry + t.remizy + t.prohry},
                     {"won", t.vyhry},
                     {"drawn", t.remizy},
                     {"lost", t.prohry},
                     {"goals_for", t.golydane},
                     {"goals_against", t.golydostane},
                     {"points", t.body}});
  }
  ordered_json scorers = ordered_json::array();
  for (const RankingRow& s : RankingRows(g, RankingList::kScorers)) {
    const Thrac& p = g.tymy[s.club].hraci[s.slot];
    scorers.push_back({{"rank", p.poradistrelcu},
                       {"name", s.name},
                       {"club", g.tymy[s.club].nazev.str()},
                       {"goals", p.goly}});
  }
  ordered_json money = ordered_json::array();
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    money.push_back({{"club", g.tymy[c].nazev.str()},
                     {"penize", g.tymy[c].penize},
                     {"prizes", g.tymy[c].prijmy[kPrizeMoney]},
                     {"european_prizes", g.tymy[c].prijmy[kSponsorsAndCupCash]},
                     {"european_income", g.tymy[c].evropskeprijmy}});
  }
  ordered_json season_json = {
      {"season", season}, {"table", table}, {"scorers", scorers}, {"money", money}};
  // The automatic mode plays league rounds only.
  if (!g.automat) {
    season_json["cups"] = CupsJson(g);
    season_json["europe"] = EuropeJson(g);
    season_json["national_team"] = NationalJson(g);
    season_json["friendlies"] = FriendliesJson(g);
  }
  return season_json;
}

// The user's ground at the end of the league season: its seats, what the building fund still
// holds (it returns at the change), prices and quality. What the season's building cost is not
// kept: the money counters start anew with every market period.
ordered_json StadiumJson(const Ttym& user) {
  return {{"capacity", user.kapacita},
          {"fund_left", user.stavba},
          {"prices", {user.vstupne[1], user.vstupne[2], user.vstupne[3], user.vstupne[4]}},
          {"pitch", user.travnik},
          {"equipment", user.vybaveni}};
}

// A few figures of the whole world at the end of a season: players, their mean age, and the
// mean skill of each league.
// A season's report as it stands among the document's seasons: printed as the document prints
// it, one space a level, two levels in.
std::string SeasonText(const ordered_json& record) {
  const std::string text = record.dump(1);
  std::string out = "  ";
  out.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    out += c;
    if (c == '\n') out += "  ";
  }
  return out;
}

// The document with the seasons' reports in its (empty) "seasons" list, as printing the whole
// document with them in it would have.
void WriteDocument(std::ostream& out, const ordered_json& document,
                   const std::vector<std::string>& seasons) {
  const std::string text = document.dump(1);
  const std::string empty = "\n \"seasons\": []";
  const size_t at = text.find(empty);
  if (seasons.empty() || at == std::string::npos) {
    out << text << '\n';
    return;
  }
  const size_t list = at + empty.size() - 1;  // the closing bracket
  out.write(text.data(), static_cast<std::streamsize>(list));
  out << '\n';
  for (size_t i = 0; i < seasons.size(); ++i)
    out << seasons[i] << (i + 1 < seasons.size() ? ",\n" : "\n");
  out << ' ' << std::string_view(text).substr(list) << '\n';
}

ordered_json WorldJson(const Game& g) {
  int64_t players = 0;
  int64_t ages = 0;
  ordered_json leagues = ordered_json::array();
  for (int l = 1; l <= g.pocetlig; ++l) {
    const Tligainfo& league = g.ligy[l];
    std::vector<const Ttym*> clubs;
    std::vector<SharedClub> stored;
    if (league.klic == g.aktliga.klic) {
      for (int c = 1; c <= g.aktliga.pocettymu; ++c) clubs.push_back(&g.tymy[c]);
    } else {
      stored = ReadSharedClubs(LeagueClubFile(g, l));
      for (const SharedClub& club : stored) clubs.push_back(club.get());
    }
    int64_t skill = 0;
    int64_t counted = 0;
    for (const Ttym* club : clubs) {
      for (const Thrac& p : club->hraci) {
        if (!p.occupied()) continue;
        ++counted;
        skill += p.schopnost1 + p.schopnost2;
        ages += p.vek;
      }
    }
    players += counted;
    leagues.push_back({{"league", league.klic.str()},
                       {"clubs", clubs.size()},
                       {"players", counted},
                       {"mean_skill", counted == 0 ? 0.0 : double(skill) / (2.0 * counted)}});
  }
  return {{"players", players},
          {"mean_age", players == 0 ? 0.0 : double(ages) / players},
          {"leagues", leagues}};
}

// The competition of a week code, as the JSON names it.
std::string CompetitionName(char code) {
  switch (code) {
    case kWeekLeague:
      return "league";
    case kWeekChampionsLeague:
      return "champions_league";
    case kWeekUefaCup:
      return "uefa_cup";
    case kWeekNationalCup:
      return "national_cup";
    case kWeekSuperCup:
      return "super_cup";
    case kWeekDuxCup:
      return "dux_cup";
    case kWeekFriendly:
      return "friendly";
    case kWeekNationalTeam:
      return "national_team";
    case kWeekTournament:
      return "tournament";
    default:
      return std::string(1, code);
  }
}

// A match the match-day driver played: the competition and round, the sides and the score,
// whether it went beyond 90 minutes or to penalties, and the cards of each side.
ordered_json PlayedMatchJson(const HeadlessFrontend::PlayedMatch& played) {
  const Tzapas& z = played.match;
  ordered_json match = {{"competition", CompetitionName(played.code)}, {"round", played.round}};
  match.update(CupMatchJson(z));
  match["yellow"] = {z.sestavy[1].zlute, z.sestavy[2].zlute};
  match["red"] = {z.sestavy[1].cervene, z.sestavy[2].cervene};
  return match;
}

// A living world's other leagues as their seasons end: each table and its five best scorers.
ordered_json WorldTablesJson(const Game& g) {
  ordered_json leagues = ordered_json::array();
  for (int l = 1; l <= g.pocetlig; ++l) {
    if (g.ligy[l].klic == g.aktliga.klic) continue;
    ordered_json table = ordered_json::array();
    const std::vector<SharedClub> clubs = ReadSharedLeagueClubs(g, l);
    for (const LeagueTableRow& row : OtherLeagueTableRows(g, l)) {
      // The club's purse on the market, null while the market has not opened it.
      const size_t i = static_cast<size_t>(row.slot - 1);
      const Tpokladna* purse = i < clubs.size() ? FindPurse(g.svet, clubs[i]->kod) : nullptr;
      table.push_back({{"club", row.nazev},
                       {"points", row.body},
                       {"won", row.vyhry},
                       {"drawn", row.remizy},
                       {"lost", row.prohry},
                       {"score", row.skore},
                       {"cash", purse != nullptr ? ordered_json(purse->penize) : ordered_json()}});
    }
    ordered_json scorers = ordered_json::array();
    for (const RankingRow& row : OtherLeagueScorerRows(g, l)) {
      if (row.place > 5) break;
      scorers.push_back({{"place", row.place},
                         {"name", row.name},
                         {"club", row.club_name},
                         {"goals", std::stoi(row.value)}});
    }
    leagues.push_back({{"league", g.ligy[l].klic.str()}, {"table", table}, {"scorers", scorers}});
  }
  return leagues;
}

// Every league's champion and the clubs its final standings send up and down.
ordered_json LeaguesJson(const Game& g) {
  const auto exchanges = PromotionExchanges(g);
  ordered_json leagues = ordered_json::array();
  for (int l = 1; l <= g.pocetlig; ++l) {
    ordered_json promoted = ordered_json::array();
    ordered_json relegated = ordered_json::array();
    for (const PromotionExchange& x : exchanges) {
      for (const auto& name : x.up) {
        if (x.lower == l) promoted.push_back(name.str());
      }
      for (const auto& name : x.down) {
        if (x.upper == l) relegated.push_back(name.str());
      }
    }
    leagues.push_back({{"league", g.ligy[l].klic.str()},
                       {"champion", g.konecneporadi[l][1].str()},
                       {"promoted", promoted},
                       {"relegated", relegated}});
  }
  return leagues;
}

// The verdict on the season and the job offers of its change, with the one accepted; null when
// none were shown (the automatic mode).
ordered_json JobOffersJson(HeadlessScreens& screens) {
  if (screens.job_offers_shown.empty()) return nullptr;
  const HeadlessScreens::JobOffersShown& shown = screens.job_offers_shown.back();
  ordered_json offers = ordered_json::array();
  for (const JobOffer& o : shown.request.offers) {
    offers.push_back(
        {{"club", o.tym}, {"league", o.liga}, {"place", o.tabulka}, {"note", o.poznamka}});
  }
  const ordered_json accepted =
      shown.accepted ? ordered_json(shown.request.offers[static_cast<size_t>(*shown.accepted)].tym)
                     : ordered_json();
  ordered_json json = {{"verdict", shown.request.verdict}, {"europe", shown.request.europe},
                       {"grade", shown.request.grade},     {"dismissed", shown.request.dismissed},
                       {"offers", std::move(offers)},      {"accepted", accepted}};
  screens.job_offers_shown.clear();
  return json;
}

// The season change's progress as the wait window's texts give it.
std::string ChangeProgress(const HeadlessFrontend& ui) {
  std::string out;
  for (const std::string& step : ui.steps()) {
    if (!step.empty() && step.back() == '%') out += " " + step;
  }
  return out;
}

// Pads a UTF-8 text to a width in characters, not bytes, so Czech names keep the columns.
std::string PadRight(const std::string& utf8, size_t width) {
  size_t characters = 0;
  for (char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters >= width ? utf8 : utf8 + std::string(width - characters, ' ');
}

void PrintSeason(const Game& g, int season, double seconds, std::ostream& out) {
  out << "Season " << season << ": " << g.aktliga.nazevligy.str() << " (" << std::fixed
      << std::setprecision(2) << seconds << " s)\n";
  for (int c : TableOrder(g)) {
    const Ttym& t = g.tymy[c];
    char line[200];
    std::snprintf(line, sizeof line, "%3d. %s %3d %3d %3d %3d %4d:%-4d %4d%s\n", t.poradi,
                  PadRight(t.nazev.str(), 30).c_str(), t.vyhry + t.remizy + t.prohry, t.vyhry,
                  t.remizy, t.prohry, t.golydane, t.golydostane, t.body,
                  c == g.vastym ? "  <" : "");
    out << line;
  }
  out << "Top scorers:\n";
  const auto scorers = RankingRows(g, RankingList::kScorers);
  for (size_t i = 0; i < scorers.size() && i < 3; ++i) {
    const Thrac& p = g.tymy[scorers[i].club].hraci[scorers[i].slot];
    out << "  " << i + 1 << ". " << FullName(p.jmeno) << " (" << g.tymy[scorers[i].club].nazev.str()
        << ") " << int{p.goly} << "\n";
  }
}

// The scenario's state and its goals, as the scenario view shows them.
ordered_json ScenarioJson(const Game& g) {
  ordered_json goals = ordered_json::array();
  for (const GoalRow& row : ScenarioGoalRows(g)) {
    goals.push_back({{"name", row.nazev},
                     {"seasons", row.sezony},
                     {"state", row.stav == GoalState::kReached  ? "reached"
                               : row.stav == GoalState::kFailed ? "failed"
                                                                : "open"}});
  }
  bool all = g.scenar.pocetcilu > 0;
  for (int i = 1; i <= g.scenar.pocetcilu; ++i) all = all && g.scenar.cile[i].splnen;
  const char* state = !g.scenar.aktivni ? "completed"
                      : g.scenario_over ? (all ? "completed" : "failed")
                                        : "playing";
  return {{"key", g.scenar.klic.str()}, {"state", state}, {"goals", goals}};
}

bool IsSeasonSnapshot(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(64, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return LooksPacked(kSnapshotKind, head);
}

// Headless careers begin in the game's first season year, whatever today's date is.
constexpr int kStartYear = 2001;
constexpr int kStartMonth = 8;

int Run(const SimulateOptions& o, const std::filesystem::path& game, std::ostream& out,
        std::ostream& err) {
  HeadlessFrontend ui;
  ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  ui.headless_screens().SetJobOffersPolicy(AutomaticJobChoice);
  ui.headless_screens().SetFriendliesPolicy(AutoBookFriendlies);
  // The automatic manager picks the user's style and attacking share as the computer clubs do,
  // unless the club is to keep its own.
  ui.headless_screens().SetPicksTactics(!o.own_tactics);
  auto g = NewGame();
  g->paths = GamePaths(o.world.empty() ? DefaultWorld() : o.world, game);
  g->frontend = &ui;
  // The career's files stay in memory for the whole run: the saves write them to the folder.
  CareerFilesInMemory career_files(g->paths.output());
  const FixedFilesInMemory fixed_files(g->paths);
  ui.SetPolicy([&g](const DialogRequest& r) { return AutoTransferAnswer(*g, r.buttons); });
  if (!o.scenario.empty()) {
    std::optional<ScenarioDefinition> chosen;
    for (const ScenarioDefinition& d : ReadScenarioFile(g->paths.data(kScenarioFile))) {
      if (d.scenar.klic.raw() == o.scenario) chosen = d;
    }
    if (!chosen) {
      err << "error: the world has no scenario " << o.scenario << '\n';
      return kExitFailure;
    }
    NewCareer(*g, chosen->liga, chosen->klub, o.seed,
              CareerSettings{.realisticke_vysledky = o.realistic, .zivy_svet = o.living_world});
    TakeScenario(*g, *chosen);
  } else if (o.load.empty()) {
    NewCareer(*g, Text<4>::FromRaw(o.league), Text<8>::FromRaw(o.club), o.seed,
              CareerSettings{.realisticke_vysledky = o.realistic, .zivy_svet = o.living_world});
  } else if (IsSeasonSnapshot(o.load)) {
    PlaySeasonAgain(*g, o.load, o.reseed);
  } else {
    LoadGame(*g, o.load);
  }
  AfterCareerStart(*g, kStartYear, kStartMonth);
  if (g->kariera.sezona > o.seasons) {
    err << "error: the saved career is already in season " << int{g->kariera.sezona}
        << "; --seasons counts from the career's first season and must be "
        << int{g->kariera.sezona} << ".." << kMaxSeasons << '\n';
    return kExitFailure;
  }
  g->automat = o.automatic ? 1 : 0;
  if (o.autosave) g->nastaveni.autosave = *o.autosave;
  const std::string league(g->aktliga.klic.raw());
  const std::string club(g->tymy[g->vastym].kod.raw());

  int played = 0;  // weeks of this run, for --save-at
  bool saved = false;
  // Each season's report as the document will print it: the text of a long career's report is a
  // fraction of the memory its values would hold. A run without --json keeps none.
  std::vector<std::string> seasons;
  const auto keep = [&](const ordered_json& record) { seasons.push_back(SeasonText(record)); };
  // The news of the career's start belong to no week: a season played again from its snapshot
  // starts without them.
  ui.ClearLog();
  for (int season = g->kariera.sezona; season <= o.seasons; ++season) {
    const auto start = std::chrono::steady_clock::now();
    ContinueResult result = ContinueResult::kWeekPlayed;
    int weeks = 0;
    // In the automatic mode every week is a league round; the season ends with its last round.
    const auto season_done = [&] {
      return o.automatic ? g->kolo > LeagueRounds(g->aktliga)
                         : result != ContinueResult::kWeekPlayed;
    };
    int injured_nominees = 0;  // players nominated while injured: there must be none
    ordered_json matches = ordered_json::array();
    ordered_json news = ordered_json::array();
    while (!season_done()) {
      // The user between two weeks: the stadium's prices, ground and seats.
      ManageStadiumAutomatically(*g);
      AfterStadiumWindow(*g);
      // The week's place in the season, as a saved game keeps it: the schedule's position, or in
      // the automatic mode (which moves no position) the league round.
      const int week = o.automatic ? g->kolo : g->pozice;
      result = Continue(*g, WeekFailure::kStop);
      ++weeks;
      if (g->week.narodnivyber == 1 && WeekCode(g->tyden) != kWeekNationalTeam) {
        for (int c = 1; c <= g->aktliga.pocettymu; ++c) {
          for (const Thrac& p : g->tymy[c].hraci) {
            injured_nominees += p.occupied() && p.reprezentace > 0 && p.zraneni > 0;
          }
        }
      }
      if (++played == o.save_at) {
        SaveGame(*g, o.save);
        saved = true;
        err << "Career saved after week " << played << " into " << o.save.string() << "\n";
      }
      if (weeks % 10 == 0)
        err << "Season " << season << ", week " << weeks << ", round " << int{g->kolo} - 1 << "\n";
      if (o.json) {
        for (const auto& m : ui.played_matches()) matches.push_back(PlayedMatchJson(m));
        if (!ui.messages().empty()) news.push_back({{"week", week}, {"messages", ui.messages()}});
      }
      ui.ClearLog();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    err << "Season " << season << " played: " << weeks << " weeks in " << std::fixed
        << std::setprecision(2) << seconds << " s\n";
    // The report is made only for --json; a run without it prints the season's summary.
    ordered_json record;
    if (o.json) {
      const Ttym& user = g->tymy[g->vastym];
      record = SeasonJson(*g, season);
      record["user"] = {{"club", user.nazev.str()},
                        {"key", user.kod.str()},
                        {"league", g->aktliga.klic.str()},
                        {"place", user.poradi},
                        {"stadium", StadiumJson(user)}};
      record["world"] = WorldJson(*g);
      if (WorldRulesOf(*g).leagues_play) record["other_leagues"] = WorldTablesJson(*g);
    }
    if (o.on_season_end) o.on_season_end(*g, season);
    if (o.json) {
      if (!o.automatic) record["injured_nominees"] = injured_nominees;
      record["transfers"] = TransfersJson(*g);
      record["exchanges"] = ExchangesJson(*g);
      record["finances"] = FinancesJson(*g);
      record["matches"] = std::move(matches);
      record["news"] = std::move(news);
      if (g->scenar.aktivni || !g->scenar.klic.empty()) record["scenario"] = ScenarioJson(*g);
    } else {
      PrintSeason(*g, season, seconds, out);
    }
    if (result == ContinueResult::kCareerOver || result == ContinueResult::kScenarioOver ||
        season == o.seasons) {
      // The career ends here: the report's standings are made final without turning the world
      // over.
      if (o.json) {
        WorldClubs world(*g);
        RecordFinalStandings(*g, world);
        record["leagues"] = LeaguesJson(*g);
        keep(record);
      }
      break;
    }
    if (o.automatic) {
      EndSeason(*g);  // the automatic mode plays no season-end week
    } else {
      result = Continue(*g, WeekFailure::kStop);
    }
    if (o.json) record["job_offers"] = JobOffersJson(ui.headless_screens());
    err << "Season change:" << ChangeProgress(ui) << "\n";
    ui.ClearLog();
    if (o.json) {
      record["leagues"] = LeaguesJson(*g);
      keep(record);
    }
    if (result == ContinueResult::kCareerOver || result == ContinueResult::kScenarioOver) break;
  }
  // A folder the user named keeps the career as it ended.
  if (!o.game.empty()) FlushCareerFiles(g->paths.output());
  if (o.save_at > 0 && !saved) {
    err << "error: the career ended after " << played << " weeks, before --save-at " << o.save_at
        << '\n';
    return kExitFailure;
  }
  if (o.json) {
    ordered_json document{{"league", league},
                          {"club", club},
                          {"seed", o.seed},
                          {"automatic", o.automatic},
                          {"realistic", static_cast<bool>(g->nastaveni.realisticke_vysledky)},
                          {"settings", SettingsJson(g->nastaveni)},
                          {"seasons", ordered_json::array()}};
    // The scenario as the career left it: completed, failed, or still being played.
    if (!o.scenario.empty()) document["scenario"] = ScenarioJson(*g);
    WriteDocument(out, document, seasons);
  }
  return kExitOk;
}

}  // namespace

int Simulate(const SimulateOptions& o, std::ostream& out, std::ostream& err) {
  if (o.seasons < 1 || o.seasons > kMaxSeasons) {
    err << "error: --seasons must be 1.." << kMaxSeasons << '\n';
    return kExitFailure;
  }
  if (o.load.empty() && o.scenario.empty() && (o.league.empty() || o.club.empty())) {
    err << "error: --league and --club name the new career, or --load a saved one\n";
    return kExitFailure;
  }
  // A saved career keeps its own league, club, scenario and settings.
  if (!o.load.empty() && (!o.league.empty() || !o.club.empty() || !o.scenario.empty() ||
                          o.realistic || o.living_world)) {
    err << "error: --load continues a saved career; --league, --club, --scenario, --realistic and "
           "--living-world choose a new one and cannot go with it\n";
    return kExitFailure;
  }
  if (o.reseed && (o.load.empty() || !IsSeasonSnapshot(o.load))) {
    err << "error: --reseed plays a season snapshot (--load sezona-NN.dxs) with a new seed\n";
    return kExitFailure;
  }
  if ((o.save_at > 0) != !o.save.empty() || o.save_at < 0) {
    err << "error: --save-at WEEK and --save FILE go together\n";
    return kExitFailure;
  }
  SimulateOptions checked = o;
  if (o.load.empty() && o.scenario.empty() &&
      !ResolveCareerKeys(o.world.empty() ? DefaultWorld() : o.world, checked.league, checked.club,
                         err))
    return kExitFailure;
  if (!o.game.empty()) {
    BackgroundWrites writes;
    return Run(checked, o.game, out, err);
  }
  TemporaryCareer folder("dux-simulate", o.seed);
  BackgroundWrites writes;
  return Run(checked, folder.path(), out, err);
}

void RegisterSimulateCommand(CLI::App& app, ToolContext& ctx) {
  auto o = std::make_shared<SimulateOptions>();  // kept alive by the callback
  CLI::App* cmd =
      app.add_subcommand("simulate", "Play a career without a window and report every season");
  cmd->add_option("--league", o->league, "Key of the league, e.g. CZE1");
  cmd->add_option("--club", o->club, "Key of the user's club");
  cmd->add_option("--seasons", o->seasons, "Seasons to play");
  cmd->add_option("--seed", o->seed, "Seed of the random generator")->check(SeedText());
  cmd->add_flag("--auto", o->automatic, "The automatic mode: only league rounds");
  cmd->add_flag("--realistic", o->realistic, "The setting \"Realistické výsledky\" (a new career)");
  cmd->add_flag("--living-world", o->living_world, "The setting \"Živý svět\" (a new career)");
  cmd->add_flag("--own-tactics", o->own_tactics,
                "The user's club keeps its style and attacking share instead of the automatic "
                "manager's pick");
  cmd->add_option_function<std::string>(
         "--autosave", [o](const std::string& v) { o->autosave = v == "on"; },
         "The career's autosave every ten weeks and before each season change (default: the "
         "career's setting, on for a new one)")
      ->check(CLI::IsMember({"on", "off"}));
  cmd->add_flag("--json", o->json, "Print one JSON document");
  cmd->add_option("--world", o->world, "Root of the generated world");
  cmd->add_option("--game", o->game, "Folder of the career (default: a temporary one)");
  cmd->add_option("--save-at", o->save_at, "Save the career after this many weeks of the run");
  cmd->add_option("--save", o->save, "The file --save-at saves into");
  cmd->add_option("--load", o->load,
                  "Continue the career of this saved game, or play again from this season "
                  "snapshot");
  auto reseed = std::make_shared<std::string>();
  cmd->add_option("--reseed", *reseed,
                  "With a season snapshot: seed the generator afresh with this seed")
      ->check(SeedText());
  cmd->add_option("--scenario", o->scenario,
                  "Play a new career as this scenario (its key), starting at its club");
  cmd->callback([&ctx, o, reseed] {
    if (!reseed->empty()) o->reseed = ParseSeed(*reseed);
    ctx.status = Simulate(*o, ctx.out, ctx.err);
  });
}

}  // namespace dux::tool
