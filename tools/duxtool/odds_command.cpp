// duxtool odds and outlook: the same core figures as the windows, printed as text or JSON.
#include "tools/duxtool/odds_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "frontend/headless_frontend.h"
#include "model/file_error.h"
#include "model/game.h"
#include "model/save_game.h"
#include "odds/match_odds.h"
#include "odds/season_outlook.h"
#include "tools/duxtool/close_match.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/match_command.h"
#include "tools/duxtool/seed_option.h"
#include "tools/duxtool/temporary_career.h"
#include "tools/duxtool/world_commands.h"

namespace dux::tool {
namespace {

using ordered_json = nlohmann::ordered_json;

// A chance as a percentage with one decimal, rounded rather than cut.
double Percent(double share) {
  // Multiplies by 1000, rounds to a whole number and divides by 10, which keeps one decimal of a
  // percentage; for example 0.45678 becomes 456.78, then 457, then 45.7.
  return std::round(share * 1000.0) / 10.0;
}

// Uses the fixed one-decimal form so the text always shows a tenth, e.g. 0.5 prints as "50.0 %",
// where the JSON number would be plain 50.
std::string PercentText(double share) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1) << Percent(share) << " %";
  return s.str();
}

}  // namespace

// Resolves both clubs in the world, sets up a fresh game just far enough to play a league match in
// the home club's league, and lets PlayMatchOdds play `runs` matches. The counts it returns are
// printed as shares, either as JSON or as text. Only FileError is caught here and turned into a
// message and kExitFailure; any other exception leaves this function.
int PrintMatchOdds(const OddsOptions& o, std::ostream& out, std::ostream& err) {
  try {
    // An empty --world falls back to DefaultWorld(), the same rule that PrintSeasonOutlook uses.
    const std::filesystem::path world = o.world.empty() ? DefaultWorld() : o.world;
    WorldClub home, away;
    // FindMatchClubs is given err, so this branch adds no message of its own before failing.
    if (!FindMatchClubs(world, o.home, o.away, home, away, err)) return kExitFailure;
    auto g = NewGame();
    // The new game gets a fixed week code and round 10, plus the home club's league key. The level
    // is clamped to 1..3 and the league size to 2..kMaxLeagueClubs, so world data outside those
    // bounds still fits the int8_t fields; a level of 5, for example, becomes 3.
    g->tyden = "l";
    g->kolo = 10;
    g->aktliga.klic = home.league;
    g->aktliga.uroven = static_cast<int8_t>(std::clamp<int>(home.club.uroven, 1, 3));
    g->aktliga.pocettymu = static_cast<int8_t>(std::clamp(home.league_size, 2, kMaxLeagueClubs));
    g->nastaveni.realisticke_vysledky = o.realistic;
    // The options use 0 to mean "not given": runs 0 falls back to kOddsRuns, and seed 0 falls back
    // to kOddsSeed. A literal seed of 0 therefore plays with the default seed.
    const int runs = o.runs > 0 ? o.runs : kOddsRuns;
    const MatchOdds odds =
        PlayMatchOdds(*g, home.club, away.club, runs, o.seed != 0 ? o.seed : kOddsSeed);
    // The run count is held as a double so that each count / r below divides in floating point
    // instead of truncating to zero.
    const double r = odds.runs;
    if (o.json) {
      ordered_json scores = ordered_json::array();
      // JSON lists at most the first ten entries of odds.scores and the text lists at most five,
      // each taken in the order PlayMatchOdds stores them.
      for (size_t i = 0; i < odds.scores.size() && i < 10; ++i) {
        const ScoreCount& s = odds.scores[i];
        scores.push_back({{"score", std::to_string(s.home) + ":" + std::to_string(s.away)},
                          {"percent", Percent(s.count / r)}});
      }
      // ordered_json keeps the keys in insertion order, so the fields appear in the output exactly
      // as listed here.
      const ordered_json j = {{"home", home.club.nazev.str()},
                              {"away", away.club.nazev.str()},
                              {"realistic", o.realistic},
                              {"runs", odds.runs},
                              {"home_win", Percent(odds.home_wins / r)},
                              {"draw", Percent(odds.draws / r)},
                              {"away_win", Percent(odds.away_wins / r)},
                              {"caption", OddsCaption(odds, 0)},
                              {"scores", scores}};
      out << j.dump(2) << '\n';
      return kExitOk;
    }
    out << home.club.nazev.str() << " vs. " << away.club.nazev.str() << " (" << odds.runs
        << " matches" << (o.realistic ? ", realistic results" : "") << ")\n"
        << "Home win: " << PercentText(odds.home_wins / r) << '\n'
        << "Draw: " << PercentText(odds.draws / r) << '\n'
        << "Away win: " << PercentText(odds.away_wins / r) << '\n'
        << "Likeliest scores:";
    // The first score is preceded by a space and the rest by ", ", giving for example "Likeliest
    // scores: 1:0 12.3 %, 1:1 11.0 %".
    for (size_t i = 0; i < odds.scores.size() && i < 5; ++i) {
      const ScoreCount& s = odds.scores[i];
      out << (i == 0 ? " " : ", ") << s.home << ':' << s.away << ' ' << PercentText(s.count / r);
    }
    out << '\n' << OddsCaption(odds, 0) << '\n';
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

// Loads a saved career with a headless frontend, lets PlaySeasonOutlook play the rest of its
// season `runs` times, and prints each club's row. Columns for Europe, promotion and relegation
// appear only when the outlook's flags say the league has them.
int PrintSeasonOutlook(const OutlookOptions& o, std::ostream& out, std::ostream& err) {
  try {
    // Declared first so it outlives the game, whose output path points into this folder.
    TemporaryCareer folder("dux-outlook", o.seed);
    // Declared before g, so g is destroyed first and its frontend pointer never outlives the
    // frontend.
    HeadlessFrontend ui;
    auto g = NewGame();
    g->paths = GamePaths(o.world.empty() ? DefaultWorld() : o.world, folder.path());
    g->frontend = &ui;
    // Loading comes after the paths and the frontend are set, because the game is read and driven
    // through them.
    LoadGame(*g, o.load);
    // Same fallback as the odds: runs or seed 0 means kOutlookRuns or kOutlookSeed.
    const int runs = o.runs > 0 ? o.runs : kOutlookRuns;
    const SeasonOutlook outlook = PlaySeasonOutlook(*g, runs, o.seed != 0 ? o.seed : kOutlookSeed);
    if (o.json) {
      ordered_json clubs = ordered_json::array();
      for (const ClubOutlook& c : outlook.clubs) {
        ordered_json row = {{"club", c.nazev},
                            {"user", c.user},
                            {"points", c.body},
                            {"expected_points", std::round(c.expected_points * 10) / 10},
                            {"title", Percent(c.title)}};
        // The same three outlook flags decide both the JSON keys here and the text columns below,
        // so both forms carry the same figures.
        if (outlook.europe) {
          row["champions_league"] = Percent(c.champions_league);
          row["uefa_cup"] = Percent(c.uefa_cup);
        }
        if (outlook.promotion) row["promotion"] = Percent(c.promotion);
        if (outlook.relegation) row["relegation"] = Percent(c.relegation);
        clubs.push_back(row);
      }
      const ordered_json j = {{"league", g->aktliga.klic.str()},
                              {"season", int{g->kariera.sezona}},
                              {"round", int{g->kolo}},
                              {"rounds_left", outlook.rounds_left},
                              {"runs", outlook.runs},
                              {"clubs", clubs}};
      out << j.dump(2) << '\n';
      return kExitOk;
    }
    out << g->aktliga.nazevligy.str() << " (" << g->aktliga.klic.str() << "), season "
        << int{g->kariera.sezona} << ", " << outlook.rounds_left << " rounds left, " << outlook.runs
        << " runs\n";
    // These widths (32, 7, 10, 9, 9+9, 11, 12) must match the row widths below, or the columns
    // drift.
    out << std::left << std::setw(32) << "Club" << std::right << std::setw(7) << "Points"
        << std::setw(10) << "Expected" << std::setw(9) << "Title";
    if (outlook.europe) out << std::setw(9) << "CL" << std::setw(9) << "UEFA";
    if (outlook.promotion) out << std::setw(11) << "Promotion";
    if (outlook.relegation) out << std::setw(12) << "Relegation";
    out << '\n';
    for (const ClubOutlook& c : outlook.clubs) {
      // A leading "* " marks the user's club; other clubs get two spaces so all names start in the
      // same column.
      std::string name = (c.user ? "* " : "  ") + c.nazev;
      // Pad by characters, not bytes: names carry Czech letters.
      size_t chars = 0;
      // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte accented
      // letter counts once.
      for (char ch : name) chars += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
      // Pads to 32 characters; a name of 32 characters or more gets a single space, so its row
      // shifts right but stays separated.
      name += std::string(chars < 32 ? 32 - chars : 1, ' ');
      std::ostringstream expected;
      expected << std::fixed << std::setprecision(1) << c.expected_points;
      out << name << std::right << std::setw(7) << c.body << std::setw(10) << expected.str()
          << std::setw(9) << PercentText(c.title);
      if (outlook.europe)
        out << std::setw(9) << PercentText(c.champions_league) << std::setw(9)
            << PercentText(c.uefa_cup);
      if (outlook.promotion) out << std::setw(11) << PercentText(c.promotion);
      if (outlook.relegation) out << std::setw(12) << PercentText(c.relegation);
      out << '\n';
    }
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

// Each option set lives in a shared_ptr captured by its callback, so the fields bound by
// add_option stay valid after this function returns. ctx is captured by reference and must outlive
// parsing.
void RegisterOddsCommands(CLI::App& app, ToolContext& ctx) {
  auto o = std::make_shared<OddsOptions>();  // kept alive by the callback
  CLI::App* odds = app.add_subcommand(
      "odds", "The chances of a league match between two clubs, from many quick matches");
  odds->add_option("--world", o->world,
                   "Root of the generated world (default: the one beside duxtool)");
  odds->add_option("--home", o->home, "Key of the home club")->required();
  odds->add_option("--away", o->away, "Key of the away club")->required();
  odds->add_flag("--realistic", o->realistic, "Play with the career setting of realistic results");
  // CLI::Range rejects 0 or out-of-range values at parse time, so runs stays 0 only when the
  // option is absent.
  odds->add_option("--runs", o->runs, "Matches to play (default 5000)")
      ->check(CLI::Range(1, 1000000));
  odds->add_option("--seed", o->seed, "Seed of the odds' own generator")->check(SeedText());
  odds->add_flag("--json", o->json, "Print JSON");
  // Runs after a successful parse and stores the exit status in ctx.status, which the caller
  // returns.
  odds->callback([&ctx, o] { ctx.status = PrintMatchOdds(*o, ctx.out, ctx.err); });

  auto u = std::make_shared<OutlookOptions>();
  CLI::App* outlook = app.add_subcommand(
      "outlook", "The chances of the title, Europe and relegation in a saved career's league");
  outlook->add_option("--world", u->world,
                      "Root of the generated world (default: the one beside duxtool)");
  // A saved career is mandatory: the outlook has no league to play without one.
  outlook->add_option("--load", u->load, "The saved game")->required();
  outlook->add_option("--runs", u->runs, "Seasons to play (default 1000)")
      ->check(CLI::Range(1, 100000));
  outlook->add_option("--seed", u->seed, "Seed of the outlook's own generator")->check(SeedText());
  outlook->add_flag("--json", u->json, "Print JSON");
  outlook->callback([&ctx, u] { ctx.status = PrintSeasonOutlook(*u, ctx.out, ctx.err); });
}

}  // namespace dux::tool
