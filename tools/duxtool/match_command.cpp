// duxtool match: plays clubs of the generated world against each other through the match-day
// driver and prints what a season would keep of the match.
#include "tools/duxtool/match_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/match_day.h"
#include "engine/names.h"
#include "frontend/headless_frontend.h"
#include "model/club_file.h"
#include "model/file_error.h"
#include "model/game.h"
#include "tools/duxtool/commands.h"

namespace dux::tool {
namespace {

struct WorldClub {
  Ttym club;
  std::string league;  // the key of the league whose club file holds it
  int league_size = 0;
};

// Searches every league club file of the world ("ligy/K tymy.dux"; the lower divisions'
// "rtymy" files are not club files) for the key.
bool FindWorldClub(const std::filesystem::path& world, const std::string& key, WorldClub& found) {
  const std::filesystem::path ligy = world / "ligy";
  if (!std::filesystem::is_directory(ligy))
    throw FileError(ligy, "is not a folder of the generated world");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ligy)) {
    const std::string name = entry.path().filename().string();
    const std::string suffix = "tymy.dux";
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    if (name.size() > 9 && name.compare(name.size() - 9, 9, "rtymy.dux") == 0) continue;
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::vector<Ttym> clubs = ReadClubFile(file);
    for (const Ttym& club : clubs) {
      if (club.kod == key) {
        const std::string name = file.filename().string();
        found = {club, name.substr(0, name.size() - 8), static_cast<int>(clubs.size())};
        return true;
      }
    }
  }
  return false;
}

void PrepareGame(Game& g, const MatchOptions& o, const WorldClub& home, uint64_t seed) {
  g.random.Seed(seed);
  g.tyden = o.code;
  g.kolo = static_cast<int8_t>(std::clamp(o.round, 0, 127));
  g.engine.kolosouteze = o.round;
  g.engine.prvninoha = o.first_leg;
  g.aktliga.klic = home.league;
  g.aktliga.uroven = static_cast<int8_t>(std::clamp<int>(home.club.uroven, 1, 3));
  g.aktliga.pocettymu = static_cast<int8_t>(std::clamp(home.league_size, 2, kMaxLeagueClubs));
  g.kariera.sezona = 1;
  g.nastaveni.realisticke_vysledky = o.realistic;
}

void SetMatch(Game& g, const MatchOptions& o, const WorldClub& home, const WorldClub& away) {
  g.aktzapas = g.prazdnyzapas;
  g.zapastymy[1] = home.club;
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
    for (const auto& line : view.lines) out << line.text << '\n';
    out << '\n';
  }
  out << z.strana[1].nazev.str() << " vs. " << z.strana[2].nazev.str() << "  " << Score(z) << '\n';
  out << "Stadion: " << z.stadion.str() << ", diváků: " << z.divaci << " (kapacita " << z.kapacita
      << ")\n";
  for (int t = 1; t <= 2; ++t) {
    out << "Góly " << z.strana[t].nazev.str() << ":";
    for (int k = 1; k <= std::min<int>(z.strana[t].goly, 10); ++k) {
      const int m = z.strana[t].minuty[k];
      out << (k == 1 ? " " : ", ") << (m > 120 ? std::string("RP") : std::to_string(m) + ".") << " "
          << FullName(z.strana[t].strelci[k]);
    }
    out << '\n';
  }
  const Tsestava& a = z.sestavy[1];
  const Tsestava& b = z.sestavy[2];
  auto row = [&](std::string_view label, int x, int y) {
    // Padded by characters, not bytes: the labels are UTF-8 with diacritics.
    const auto chars =
        std::count_if(label.begin(), label.end(), [](char c) { return (c & 0xC0) != 0x80; });
    out << "  " << label << std::string(static_cast<size_t>(std::max<long>(1, 16 - chars)), ' ')
        << std::setw(4) << x << std::setw(6) << y << '\n';
  };
  out << "Statistika:\n";
  row("Střely", a.strely, b.strely);
  row("Na branku", a.nabranu, b.nabranu);
  row("Vedle", a.vedle, b.vedle);
  row("Zákroky", a.zakroky, b.zakroky);
  row("Rohy", a.rohy, b.rohy);
  row("Přímé kopy", a.primekopy, b.primekopy);
  row("Žluté karty", a.zlute, b.zlute);
  row("Červené karty", a.cervene, b.cervene);
  row("Držení míče %", a.drzeni, b.drzeni);
  row("Fauly", a.fauly, b.fauly);
  for (int t = 1; t <= 2; ++t) {
    out << "Známky " << z.strana[t].nazev.str() << ":\n";
    for (int i = 1; i <= kLastSubstitute; ++i) {
      const Tsestavahrac& p = z.sestavy[t].hraci[i];
      if (p.jmeno.empty() || p.znamka == 0) continue;
      out << "  " << p.post.str() << " " << FullName(p.jmeno) << "  " << int{p.znamka} << '\n';
    }
  }
}

}  // namespace

int PlayMatches(const MatchOptions& o, std::ostream& out, std::ostream& err) {
  static const std::string kCodes = "lncusoprm";
  if (o.code.size() != 1 || kCodes.find(o.code) == std::string::npos) {
    err << "error: unknown competition code \"" << o.code << "\" (one of l n c u s o p r m)\n";
    return kExitFailure;
  }
  try {
    WorldClub home, away;
    for (auto [key, club] : {std::pair{&o.home, &home}, std::pair{&o.away, &away}}) {
      if (!FindWorldClub(o.world, *key, *club)) {
        err << "error: no club with the key \"" << *key << "\" in " << (o.world / "ligy").string()
            << '\n';
        return kExitFailure;
      }
    }
    HeadlessFrontend frontend;
    auto g = NewGame();
    g->paths = GamePaths(o.world);
    g->frontend = &frontend;
    if (o.repeat <= 0) {
      PrepareGame(*g, o, home, o.seed);
      SetMatch(*g, o, home, away);
      PlayMatch(*g);
      PrintMatch(*g, frontend.recorded_match(), o.watch, out);
      return kExitOk;
    }
    int home_wins = 0, draws = 0, away_wins = 0, best = -1;
    int64_t goals = 0;
    std::string best_score;
    for (int n = 0; n < o.repeat; ++n) {
      PrepareGame(*g, o, home, o.seed + static_cast<uint64_t>(n));
      SetMatch(*g, o, home, away);
      frontend.recorded_match().Clear();
      PlayMatch(*g);
      const int h = g->aktzapas.strana[1].goly;
      const int a = g->aktzapas.strana[2].goly;
      home_wins += h > a;
      draws += h == a;
      away_wins += h < a;
      goals += h + a;
      if (h + a > best) {
        best = h + a;
        best_score = Score(g->aktzapas);
      }
    }
    out << "Zápasů: " << o.repeat << '\n'
        << "Výhry domácích: " << home_wins << '\n'
        << "Remízy: " << draws << '\n'
        << "Výhry hostů: " << away_wins << '\n'
        << "Průměr gólů na zápas: " << std::fixed << std::setprecision(2)
        << static_cast<double>(goals) / o.repeat << '\n'
        << "Nejvyšší skóre: " << best_score << '\n';
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

void RegisterMatchCommand(CLI::App& app, ToolContext& ctx) {
  auto o = std::make_shared<MatchOptions>();  // kept alive by the callback
  CLI::App* cmd =
      app.add_subcommand("match", "Play a match between two clubs of the generated world");
  cmd->add_option("--world", o->world, "Root of the generated world (data and ligy below it)");
  cmd->add_option("--home", o->home, "Key of the home club")->required();
  cmd->add_option("--away", o->away, "Key of the away club")->required();
  cmd->add_option("--code", o->code, "Competition: l n c u s o p r m");
  cmd->add_option("--round", o->round, "League round, cup round or tournament stage");
  cmd->add_option("--first-leg", o->first_leg,
                  "Score of the first leg (home goals first) for a second leg");
  cmd->add_flag("--watch", o->watch, "Play it as a watched match and print the commentary");
  cmd->add_flag("--realistic", o->realistic, "Play with the setting \"Realistické výsledky\"");
  cmd->add_option("--seed", o->seed, "Seed of the random generator");
  cmd->add_option("--repeat", o->repeat,
                  "Play N matches with seeds from --seed on and print a summary")
      ->check(CLI::Range(1, 1000000));
  cmd->callback([&ctx, o] { ctx.status = PlayMatches(*o, ctx.out, ctx.err); });
}

}  // namespace dux::tool
