// duxtool match: plays clubs of the generated world against each other through the match-day
// driver and prints what a season would keep of the match.
#include "tools/duxtool/match_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <iomanip>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/kept_matches.h"
#include "engine/match_day.h"
#include "engine/names.h"
#include "engine/tactics.h"
#include "frontend/headless_frontend.h"
#include "model/club_file.h"
#include "model/file_error.h"
#include "model/game.h"
#include "model/league_definition_file.h"
#include "model/save_game.h"
#include "model/value_encoding.h"
#include "tools/duxtool/close_match.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/seed_option.h"
#include "tools/duxtool/world_commands.h"

namespace dux::tool {
namespace {

// Every league club file of the world ("ligy/K tymy.dux"; the lower divisions' "rtymy" files
// are not club files), in name order.
std::vector<std::filesystem::path> LeagueClubFiles(const std::filesystem::path& world) {
  const std::filesystem::path ligy = world / "ligy";
  if (!std::filesystem::is_directory(ligy))
    throw FileError(ligy, "is not a folder of the generated world");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ligy)) {
    const std::string name = entry.path().filename().string();
    // A name must be longer than the suffix, so a file named just tymy.dux, which has no league
    // key before it, is skipped.
    const std::string suffix = "tymy.dux";
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    // A lower division's file such as CZE1rtymy.dux also ends in tymy.dux and passed the test
    // above, so it is dropped here.
    if (name.size() > 9 && name.compare(name.size() - 9, 9, "rtymy.dux") == 0) continue;
    files.push_back(entry.path());
  }
  // directory_iterator yields entries in no set order; sorting makes the search in FindWorldClub,
  // and the key list it gathers, the same on every run.
  std::sort(files.begin(), files.end());
  return files;
}

// The last round or stage the competition has: the league's rounds from its definition, the
// cups' and tournaments' from their formats; codes without stages take any counter value.
int LastRound(const std::filesystem::path& world, const std::string& code, const WorldClub& home) {
  // The league's round count comes from the definition file named after the home club's league
  // key, e.g. CZE1 reads ligy/CZE1info.dux.
  if (code == "l") {
    const Tliga liga = ReadLeagueDefinitionFile(world / "ligy" / (home.league + "info.dux"));
    return LeagueRounds(liga);
  }
  if (code == "n") return 6;   // the national cup's final
  if (code == "c") return 19;  // the Champions League final
  if (code == "u") return 15;  // the UEFA cup final
  if (code == "m") return 7;   // a World Cup final (a European Championship ends at 6)
  // Codes s, o, p and r get no stage limit here, so --round may run up to 127, the most the signed
  // byte kolo holds.
  return 127;
}

// A first-leg score reads "H:A" with whole numbers of goals.
bool ReadableScore(const std::string& score) {
  // Each side has one or two digits: the colon sits at index 1 or 2 with one or two characters
  // after it; e.g. "2:1" and "10:0" pass, while ":1", "2:", "123:0" and "2:100" fail.
  const size_t colon = score.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == score.size() || colon > 2 ||
      score.size() - colon - 1 > 2)
    return false;
  // Every other character must be a digit, so a second colon, a sign or a space is rejected; e.g.
  // "1::" fails on its last character.
  for (size_t i = 0; i < score.size(); ++i) {
    if (i != colon && !std::isdigit(static_cast<unsigned char>(score[i]))) return false;
  }
  return true;
}

// Resets what one match reads, so the same Game can serve a whole --repeat series; each call
// reseeds the generator with the seed it is given.
void PrepareGame(Game& g, const MatchOptions& o, const WorldClub& home, uint64_t seed) {
  g.random.Seed(seed);
  g.tyden = o.code;
  // kolo is a signed byte, so the round is clamped to 0..127, while kolosouteze takes it
  // unclamped.
  g.kolo = static_cast<int8_t>(std::clamp(o.round, 0, 127));
  g.engine.kolosouteze = o.round;
  g.engine.prvninoha = o.first_leg;
  g.aktliga.klic = home.league;
  // Level and league size are clamped to the ranges a league definition can have: level 1..3 and
  // 2..kMaxLeagueClubs clubs.
  g.aktliga.uroven = static_cast<int8_t>(std::clamp<int>(home.club.uroven, 1, 3));
  g.aktliga.pocettymu = static_cast<int8_t>(std::clamp(home.league_size, 2, kMaxLeagueClubs));
  g.kariera.sezona = 1;
  g.nastaveni.realisticke_vysledky = o.realistic;
}

// Either option alone makes the home club the user's; SetMatch then fills the other one with its
// default.
bool HomeTactics(const MatchOptions& o) {
  return !o.home_style.empty() || o.home_attack != 0;
}

void SetMatch(Game& g, const MatchOptions& o, const WorldClub& home, const WorldClub& away) {
  // Copying prazdnyzapas over aktzapas first clears the score, scorers and lineups that an earlier
  // match of a series left behind.
  g.aktzapas = g.prazdnyzapas;
  g.zapastymy[1] = home.club;
  // Only in this case does the home club also become tymy[1] with vastym 1; otherwise neither is
  // touched.
  if (HomeTactics(o)) {
    // The home club is the user's: the match keeps its style and share as it keeps his.
    Ttym& club = g.zapastymy[1];
    SetPlayingStyle(club, o.home_style.empty() ? kDefaultStyle : o.home_style);
    SetAttackShare(club, o.home_attack == 0 ? kDefaultAttackShare : o.home_attack);
    g.tymy[1] = club;
    g.vastym = 1;
  }
  g.zapastymy[2] = away.club;
  g.aktzapas.strana[1].liga = home.league;
  g.aktzapas.strana[2].liga = away.league;
  // The super cup, the DUX cup and the tournaments bring their venue; here the home ground.
  if (o.code == "s" || o.code == "o" || o.code == "m") {
    g.aktzapas.stadion = home.club.stadion;
    g.aktzapas.kapacita = home.club.kapacita;
  }
  g.aktzapas.sledovat = o.watch ? 1 : 0;
}

std::string Score(const Tzapas& z) {
  return std::to_string(z.strana[1].goly) + ":" + std::to_string(z.strana[2].goly);
}

void PrintMatch(const Game& g, const RecordingMatchView& view, bool watch, std::ostream& out) {
  const Tzapas& z = g.aktzapas;
  if (watch) {
    // With --watch the recorded commentary comes first, one line each, followed by a blank line
    // before the result.
    for (const auto& line : view.lines) out << line.text << '\n';
    out << '\n';
  }
  out << z.strana[1].nazev.str() << " vs. " << z.strana[2].nazev.str() << "  " << Score(z) << '\n';
  out << "Stadium: " << z.stadion.str() << ", attendance " << z.divaci << " (capacity "
      << z.kapacita << ")\n";
  for (int t = 1; t <= 2; ++t) {
    out << "Goals " << z.strana[t].nazev.str() << ":";
    // Scorer slots run 1..10, so at most ten goals a side are listed even when goly is higher.
    for (int k = 1; k <= std::min<int>(z.strana[t].goly, 10); ++k) {
      const int m = z.strana[t].minuty[k];
      // A minute above 120 lies past extra time, so such a goal is shown as shoot-out rather than
      // as a minute.
      out << (k == 1 ? " " : ", ") << (m > 120 ? std::string("shoot-out") : std::to_string(m) + "'")
          << " " << FullName(z.strana[t].strelci[k]);
    }
    out << '\n';
  }
  const Tsestava& a = z.sestavy[1];
  const Tsestava& b = z.sestavy[2];
  auto row = [&](std::string_view label, int x, int y) {
    // Padding counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are not counted,
    // so an accented label lines up; e.g. a 10-character label gets 6 spaces, and there is never
    // less than one.
    const auto chars =
        std::count_if(label.begin(), label.end(), [](char c) { return (c & 0xC0) != 0x80; });
    out << "  " << label << std::string(static_cast<size_t>(std::max<long>(1, 16 - chars)), ' ')
        << std::setw(4) << x << std::setw(6) << y << '\n';
  };
  out << "Statistics:\n";
  row("Shots", a.strely, b.strely);
  row("On target", a.nabranu, b.nabranu);
  row("Off target", a.vedle, b.vedle);
  row("Saves", a.zakroky, b.zakroky);
  row("Corners", a.rohy, b.rohy);
  row("Free kicks", a.primekopy, b.primekopy);
  row("Yellow cards", a.zlute, b.zlute);
  row("Red cards", a.cervene, b.cervene);
  row("Possession %", a.drzeni, b.drzeni);
  row("Fouls", a.fauly, b.fauly);
  for (int t = 1; t <= 2; ++t) {
    out << "Marks " << z.strana[t].nazev.str() << ":\n";
    for (int i = 1; i <= kLastSubstitute; ++i) {
      const Tsestavahrac& p = z.sestavy[t].hraci[i];
      // Empty slots and players without a mark (znamka 0) are left out.
      if (p.jmeno.empty() || p.znamka == 0) continue;
      out << "  " << p.post.str() << " " << FullName(p.jmeno) << "  " << int{p.znamka} << '\n';
    }
  }
}

std::string KeptMatchLine(const MatchReplayRecord& r) {
  return "season " + std::to_string(r.sezona) + ", week " + std::to_string(r.pozice) + " (" +
         r.tyden.str() + "), " + r.po.strana[1].nazev.str() + " vs. " + r.po.strana[2].nazev.str() +
         "  " + Score(r.po) + (r.sledovany ? ", watched" : "");
}

// A match kept in a saved game, played again in a game of its own.
int ReplayFromSave(const MatchOptions& o, std::ostream& out, std::ostream& err) {
  try {
    const std::filesystem::path world = o.world.empty() ? DefaultWorld() : o.world;
    const std::string image = ReadFileBytes(o.replay);
    auto g = NewGame();
    ReadSaveState(image, o.replay, *g);
    // The paths are set after ReadSaveState, so the world chosen here decides where the game's
    // data files are read from.
    g->paths = GamePaths(world);
    const int kept = static_cast<int>(g->archiv.zapasy.size());
    if (kept == 0) {
      err << "error: " << o.replay.string() << " keeps no match to play again\n";
      return kExitFailure;
    }
    if (o.list) {
      for (int i = 0; i < kept; ++i) {
        // Each kept record is decoded from the save's bytes; the list is numbered from 1, the same
        // numbering --index takes.
        const auto r = ReadMatchReplayRecord(g->archiv.zapasy[static_cast<size_t>(i)], o.replay);
        out << i + 1 << ". " << KeptMatchLine(*r) << '\n';
      }
      return kExitOk;
    }
    // An unset --index (0) means the newest match; any other value must lie within the save's own
    // count, e.g. with 3 kept, --index 4 fails.
    if (o.index < 0 || o.index > kept) {
      err << "error: --index " << o.index << " is outside 1.." << kept << '\n';
      return kExitFailure;
    }
    HeadlessFrontend frontend;
    // E.g. with 5 kept: --index 0 gives position 4, the newest, and --index 2 gives position 1.
    const int index = o.index == 0 ? kept - 1 : o.index - 1;
    const KeptMatchReplay replay = ReplayKeptMatch(*g, index, &frontend);
    out << "Replay of " << KeptMatchLine(*replay.record) << "\n\n";
    // The replay's own game holds the result; print it as a match played now is printed.
    auto shown = NewGame();
    shown->aktzapas = replay.replayed;
    // The commentary is printed only when --watch asks for it and the kept match was itself
    // watched.
    PrintMatch(*shown, frontend.recorded_match(), o.watch && replay.record->sledovany, out);
    out << "Same as recorded: " << (replay.same ? "yes" : "no") << '\n';
    // A replay that differs from its record ends with the failure status as well as printing "no".
    return replay.same ? kExitOk : kExitFailure;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace

bool FindWorldClub(const std::filesystem::path& world, const std::string& key, WorldClub& found,
                   std::vector<std::string>& keys) {
  // Both the wanted key and every club's key pass through UpperKey, so letter case never decides a
  // match.
  const std::string wanted = UpperKey(key);
  for (const auto& file : LeagueClubFiles(world)) {
    const std::vector<Ttym> clubs = ReadClubFile(file);
    for (const Ttym& club : clubs) {
      if (UpperKey(club.kod.str()) == wanted) {
        const std::string name = file.filename().string();
        // The league key is the file name without the 8 characters of "tymy.dux", e.g.
        // CZE1tymy.dux gives CZE1; league_size is the number of clubs in that file.
        found = {club, name.substr(0, name.size() - 8), static_cast<int>(clubs.size())};
        return true;
      }
      // Keys are gathered only for clubs passed over, so on a miss the list holds every club key
      // of the world.
      keys.push_back(club.kod.str());
    }
  }
  return false;
}

bool FindMatchClubs(const std::filesystem::path& world, const std::string& home_key,
                    const std::string& away_key, WorldClub& home, WorldClub& away,
                    std::ostream& err) {
  // The same club twice is caught before any file is read, with letter case ignored.
  if (UpperKey(home_key) == UpperKey(away_key)) {
    err << "error: --home and --away name the same club \"" << home_key << "\"\n";
    return false;
  }
  // The home club is looked up first, so when both keys are unknown only the home key is reported;
  // each lookup gathers its own key list for DidYouMean.
  for (auto [key, club] : {std::pair{&home_key, &home}, std::pair{&away_key, &away}}) {
    std::vector<std::string> keys;
    if (!FindWorldClub(world, *key, *club, keys)) {
      err << "error: no club with the key \"" << *key << "\" in " << (world / "ligy").string()
          << DidYouMean(*key, keys) << '\n';
      return false;
    }
  }
  return true;
}

int PlayMatches(const MatchOptions& o, std::ostream& out, std::ostream& err) {
  // With --replay the club, code, round and tactics options are not checked at all.
  if (!o.replay.empty()) return ReplayFromSave(o, out, err);
  if (o.home.empty() || o.away.empty()) {
    err << "error: --home and --away name the clubs, or --replay a saved game\n";
    return kExitFailure;
  }
  // Every option check comes before any file is read, so a mistyped option fails without touching
  // the world.
  static const std::string kCodes = "lncusoprm";
  if (o.code.size() != 1 || kCodes.find(o.code) == std::string::npos) {
    err << "error: unknown competition code \"" << o.code << "\" (one of l n c u s o p r m)\n";
    return kExitFailure;
  }
  if (!o.first_leg.empty() && !ReadableScore(o.first_leg)) {
    err << "error: --first-leg \"" << o.first_leg
        << "\" is not a score; give the first leg's goals as H:A, e.g. 2:1\n";
    return kExitFailure;
  }
  if (!o.home_style.empty() && !IsPlayingStyle(o.home_style)) {
    err << "error: --home-style \"" << o.home_style << "\" is not a style; one of n p l b\n";
    return kExitFailure;
  }
  // 0 means unset, so only a share that was given is checked against
  // kMinAttackShare..kMaxAttackShare.
  if (o.home_attack != 0 && (o.home_attack < kMinAttackShare || o.home_attack > kMaxAttackShare)) {
    err << "error: --home-attack " << o.home_attack << " is outside " << kMinAttackShare << ".."
        << kMaxAttackShare << '\n';
    return kExitFailure;
  }
  try {
    const std::filesystem::path world = o.world.empty() ? DefaultWorld() : o.world;
    WorldClub home, away;
    if (!FindMatchClubs(world, o.home, o.away, home, away, err)) return kExitFailure;
    // The round limit depends on the code and, for l, on the home club's league definition; e.g.
    // code c allows rounds 1..19.
    const int last = LastRound(world, o.code, home);
    if (o.round < 1 || o.round > last) {
      err << "error: --round " << o.round << " is outside 1.." << last << " for the code " << o.code
          << '\n';
      return kExitFailure;
    }
    HeadlessFrontend frontend;
    auto g = NewGame();
    g->paths = GamePaths(world);
    g->frontend = &frontend;
    // A repeat of 0 is the default; when --repeat is given CLI11 only admits 1..1000000.
    if (o.repeat <= 0) {
      PrepareGame(*g, o, home, o.seed);
      SetMatch(*g, o, home, away);
      PlayMatch(*g);
      PrintMatch(*g, frontend.recorded_match(), o.watch, out);
      return kExitOk;
    }
    // best starts at -1 so that the first match, even one ending 0:0, sets best_score.
    int home_wins = 0, draws = 0, away_wins = 0, best = -1;
    int64_t goals = 0, home_goals = 0;
    std::string best_score;
    for (int n = 0; n < o.repeat; ++n) {
      // One Game and one frontend serve every run: PrepareGame and SetMatch reset the match and
      // the recording is cleared, so run n differs from the others only by its seed o.seed + n.
      PrepareGame(*g, o, home, o.seed + static_cast<uint64_t>(n));
      SetMatch(*g, o, home, away);
      frontend.recorded_match().Clear();
      PlayMatch(*g);
      const int h = g->aktzapas.strana[1].goly;
      const int a = g->aktzapas.strana[2].goly;
      // Each comparison adds 0 or 1, so every run counts in exactly one of the three tallies.
      home_wins += h > a;
      draws += h == a;
      away_wins += h < a;
      goals += h + a;
      home_goals += h;
      // Only a strictly higher total replaces best_score, so the earliest run wins among equal
      // totals; e.g. 3:1 then 2:2 keeps 3:1.
      if (h + a > best) {
        best = h + a;
        best_score = Score(g->aktzapas);
      }
    }
    // The averages divide by o.repeat, which is at least 1 here; away goals are the total minus
    // the home goals.
    out << "Matches: " << o.repeat << '\n'
        << "Home wins: " << home_wins << '\n'
        << "Draws: " << draws << '\n'
        << "Away wins: " << away_wins << '\n'
        << "Goals per match: " << std::fixed << std::setprecision(2)
        << static_cast<double>(goals) / o.repeat << '\n'
        << "Home goals per match: " << static_cast<double>(home_goals) / o.repeat << '\n'
        << "Away goals per match: " << static_cast<double>(goals - home_goals) / o.repeat << '\n'
        << "Highest score: " << best_score << '\n';
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

// No option is required here; PlayMatches decides which combination is valid, since --replay needs
// no clubs.
void RegisterMatchCommand(CLI::App& app, ToolContext& ctx) {
  auto o = std::make_shared<MatchOptions>();  // kept alive by the callback
  CLI::App* cmd =
      app.add_subcommand("match", "Play a match between two clubs of the generated world");
  cmd->add_option("--world", o->world,
                  "Root of the generated world (default: the one beside duxtool)");
  cmd->add_option("--home", o->home, "Key of the home club");
  cmd->add_option("--away", o->away, "Key of the away club");
  cmd->add_option("--code", o->code, "Competition: l n c u s o p r m");
  cmd->add_option("--round", o->round, "League round, cup round or tournament stage");
  cmd->add_option("--first-leg", o->first_leg,
                  "Score of the first leg (home goals first) for a second leg");
  cmd->add_flag("--watch", o->watch, "Play it as a watched match and print the commentary");
  cmd->add_flag("--realistic", o->realistic, "Play with the career setting of realistic results");
  cmd->add_option("--seed", o->seed, "Seed of the random generator")->check(SeedText());
  cmd->add_option("--home-style", o->home_style,
                  "The home club plays as the user's with this style: n p l b");
  cmd->add_option("--home-attack", o->home_attack,
                  "The home club plays as the user's with this attacking share, 10..90");
  cmd->add_option("--repeat", o->repeat,
                  "Play N matches with seeds from --seed on and print a summary")
      ->check(CLI::Range(1, 1000000));
  cmd->add_option("--replay", o->replay,
                  "Play again a match kept in this saved game (the newest, or --index N)");
  // An explicit --index 0 is rejected by CLI11; 0 remains the unset value that ReplayFromSave
  // reads as the newest.
  cmd->add_option("--index", o->index, "With --replay: the kept match (1 the oldest)")
      ->check(CLI::Range(1, 1000));
  cmd->add_flag("--list", o->list, "With --replay: list the kept matches");
  cmd->callback([&ctx, o] { ctx.status = PlayMatches(*o, ctx.out, ctx.err); });
}

}  // namespace dux::tool
