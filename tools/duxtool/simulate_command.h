// duxtool simulate: a career played without a window, week by week, through the headless
// frontend.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace dux {
struct Game;
}

namespace dux::tool {

struct SimulateOptions {
  std::string league;
  std::string club;
  int seasons = 1;
  uint64_t seed = 2001;
  bool automatic = false;          // the automatic mode: only league rounds, nobody stays injured
  bool realistic = false;          // the setting "Realistické výsledky" for a new career
  bool living_world = false;       // the setting "Živý svět" for a new career
  bool own_tactics = false;        // the user's club keeps its style and share all career
  std::optional<bool> autosave;    // "on"/"off": the career's autosave setting (a batch of
                                   // careers has no use for a save every ten weeks)
  bool json = false;               // one JSON document instead of the text report
  std::filesystem::path world;     // the generated world; empty = the one beside duxtool
  std::filesystem::path game;      // the career's folder; empty = a temporary one, removed after
  int save_at = 0;                 // after this many weeks of the run the career is saved …
  std::filesystem::path save;      // … into this file, and the run goes on
  std::filesystem::path load;      // the career continues from this save instead of a new one,
                                   // or plays its season again from this season snapshot
  std::optional<uint64_t> reseed;  // with a snapshot: the generator seeded afresh
  std::string scenario;            // key of a scenario the new career is played as (its league and
                                   // club replace --league and --club)
  // Called with the game when each season's last week is played, before the season changes.
  std::function<void(const Game&, int season)> on_season_end;
};

// Plays the career and reports every season (text or JSON on `out`); progress goes to `err`.
// The JSON depends only on the world and the options: the same seed gives the same document, and
// a career cut by a save and continued from it gives the same document as one played through.
// A bad choice of league or club, or a broken world file, throws (NewCareerError, FileError)
// for the command line to report.
int Simulate(const SimulateOptions& options, std::ostream& out, std::ostream& err);

}  // namespace dux::tool
