// duxtool stats: league seasons played headless, summed up beside the real leagues' ranges.
#include "tools/duxtool/stats_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "competitions/cup_week.h"
#include "competitions/european_cups.h"
#include "competitions/national_cup.h"
#include "frontend/headless_frontend.h"
#include "model/career_files.h"
#include "model/club_file.h"
#include "model/fixed_files.h"
#include "model/game.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "tools/duxtool/career_stats.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/real_figures.h"
#include "tools/duxtool/temporary_career.h"
#include "tools/duxtool/world_commands.h"
#include "week/league_round.h"
#include "week/week.h"

namespace dux::tool {
namespace {

// Real first leagues, seasons 2021-2026: the Czech first league for goals, results and the
// table, the top four European leagues for the five-goal sides.
struct Reference {
  // row prints only the label, after "real"; low and high hold the same range as numbers.
  const char* label;
  double low, high;
};
constexpr Reference kGoals{"2.5-3.0 (CZE 2.70)", 2.5, 3.0};
constexpr Reference kHome{"40-48 % (CZE 44.9)", 40, 48};
constexpr Reference kDraws{"22-30 % (CZE 23.9)", 22, 30};
// The away-win reference has no range (0 to 100), only the league figure in its label.
constexpr Reference kAway{"(CZE 31.2 %)", 0, 100};
constexpr Reference kFive{"2-6 % (top 4: 4 %)", 2, 6};
constexpr Reference kChampion{"2.2-2.6 (CZE 2.52)", 2.2, 2.6};
constexpr Reference kLast{"0.4-0.8 (CZE 0.53)", 0.4, 0.8};
constexpr Reference kYellow{"about 2", 1.5, 2.5};

// Running sums over every season of every seed; PlayLeagueSeasons turns them into averages and
// percentages at the end. champion and last add up one points-per-match figure per season and are
// divided by seasons later.
struct Totals {
  int seasons = 0, matches = 0, goals = 0, home = 0, draws = 0, away = 0, five = 0;
  int yellow = 0, red = 0, shots = 0;
  double champion = 0, last = 0;
  std::set<std::string> champions;
  // Matches by their total goals: index 0 to 6 is that many goals, index 7 takes seven or more (a
  // 4:4 lands in 7).
  std::array<int, 8> total_goals{};
  // Count of each final score keyed by (home, away) goals; the map's order also gives the sort its
  // tie-break later.
  std::map<std::pair<int, int>, int> scores;
  int both = 0, over = 0, home_goals = 0, away_goals = 0, timed_goals = 0, first_half = 0;
  int on_target = 0, yellow_home = 0, yellow_away = 0;
  int top_bottom = 0, top_won = 0, top_drawn = 0;
  // Cup matches between two different divisions; lower_through counts those won by the side with
  // the larger division number.
  struct Pair {
    int matches = 0, lower_through = 0;
  };
  std::map<std::pair<int, int>, Pair> cup_pairs;
  // Cup figures count single matches, European figures count two-legged ties.
  int cup_matches = 0, cup_extra_time = 0, cup_penalties = 0;
  int europe_ties = 0, europe_extra_time = 0, europe_penalties = 0;
};

// The division of a cup side: the digit of its league key, a lower division's file otherwise.
int Division(const Tstrana& side) {
  // Example: "CZE2" gives 2; any key not four characters long or not ending in 1 to 9 counts as
  // division 3.
  const std::string key = side.liga.str();
  if (key.size() == 4 && key[3] >= '1' && key[3] <= '9') return key[3] - '0';
  return 3;
}

void CountCup(const Game& g, Totals& t) {
  // Reads only rounds numbered below g.cups.poharkolo and no higher than kCupRounds, each with as
  // many slots as NationalCupMatches gives for it.
  for (int r = 1; r < g.cups.poharkolo && r <= kCupRounds; ++r) {
    for (int k = 1; k <= NationalCupMatches(g, r); ++k) {
      const Tzapas& z = g.cups.pohar[r][k];
      // Slots where either side has no name are not counted at all.
      if (z.strana[1].nazev.empty() || z.strana[2].nazev.empty()) continue;
      ++t.cup_matches;
      t.cup_extra_time += WentToExtraTime(z);
      t.cup_penalties += DecidedOnPenalties(z);
      const int d1 = Division(z.strana[1]);
      const int d2 = Division(z.strana[2]);
      // Same-division matches still count toward the totals above, just not toward cup_pairs.
      if (d1 == d2) continue;
      // The shoot-out's goal is in the score: the side with more went through.
      const int winner = z.strana[1].goly > z.strana[2].goly ? 1 : 2;
      // Keyed with the smaller division number first, so 1 v 3 and 3 v 1 share one entry.
      Totals::Pair& pair = t.cup_pairs[{std::min(d1, d2), std::max(d1, d2)}];
      ++pair.matches;
      // Example: d1 = 1, d2 = 3 and side 2 wins: 3 > 1, so the lower division went through and
      // lower_through grows by one.
      pair.lower_through += (winner == 1 ? d1 : d2) > std::min(d1, d2);
    }
  }
}

// The two-legged ties of both European cups whose second leg is played.
void CountEurope(const Game& g, Totals& t) {
  // One body for both cups: second_leg tells which rounds close a tie, matches gives the slots per
  // round, and the first leg is read from the round before.
  auto count = [&](const auto& table, int played, auto second_leg, auto matches) {
    // Starts at round 2 because the first leg sits at r - 1; only rounds below the cup's current
    // round counter are read.
    for (int r = 2; r < played; ++r) {
      if (!second_leg(r)) continue;
      for (int k = 1; k <= matches(g, r); ++k) {
        const Tzapas& first = table[r - 1][k];
        const Tzapas& second = table[r][k];
        // A second leg with an unnamed side is skipped, so its tie is not counted.
        if (second.strana[1].nazev.empty() || second.strana[2].nazev.empty()) continue;
        // DecideTie combines both legs; its extra_time and penalties flags are added as 0 or 1.
        const TieResult tie = DecideTie(first, second);
        ++t.europe_ties;
        t.europe_extra_time += tie.extra_time;
        t.europe_penalties += tie.penalties;
      }
    }
  };
  count(g.europe.lm, g.europe.lmkolo, IsChampionsLeagueSecondLeg, ChampionsLeagueMatches);
  count(g.europe.pu, g.europe.pukolo, IsUefaCupSecondLeg, UefaCupMatches);
}

// The first club of the league's club file: the user's club of every run. The key becomes a
// file name, so it must be a plain key.
Text<8> FirstClub(const StatsOptions& o) {
  // A plain key is one to four letters or digits; it becomes part of the path "<league>tymy.dux",
  // so anything like a separator or dot is refused before any file is opened.
  const bool plain = !o.league.empty() && o.league.size() <= 4 &&
                     std::all_of(o.league.begin(), o.league.end(), [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c));
                     });
  if (!plain) throw NewCareerError("Liga \"" + o.league + "\" neexistuje.");
  // An empty --world falls back to DefaultWorld(), as PlaySeason does too.
  const GamePaths paths(o.world.empty() ? DefaultWorld() : o.world);
  const std::vector<Ttym> clubs = ReadClubFile(paths.ligy(o.league + "tymy.dux"));
  // front() below needs at least one club, so an empty club file is reported instead.
  if (clubs.empty()) throw NewCareerError("Liga \"" + o.league + "\" nemá žádný klub.");
  // This club's code is the user's club of every season of every seed.
  return clubs.front().kod;
}

void PlaySeason(const StatsOptions& o, const Text<8>& club, uint64_t seed, Totals& t) {
  // Each season gets its own frontend, game and folder, so nothing carries over between seasons
  // except the sums in t.
  HeadlessFrontend ui;
  // The headless screens answer for the user's club: the lineup comes from AutoManageLineup and
  // tactics are picked, so the season runs without input.
  ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  ui.headless_screens().SetPicksTactics(true);
  auto g = NewGame();
  // The folder object lives until the end of this function, named after the tool and the seed.
  TemporaryCareer folder("dux-stats", seed);
  g->paths = GamePaths(o.world.empty() ? DefaultWorld() : o.world, folder.path());
  g->frontend = &ui;
  CareerFilesInMemory career_files(g->paths.output());  // the folder is thrown away unread
  const FixedFilesInMemory fixed_files(g->paths);
  // Only the realistic-results setting is passed; every other career setting keeps its default.
  NewCareer(*g, Text<4>::FromRaw(o.league), club, seed,
            CareerSettings{.realisticke_vysledky = o.realistic});
  // The automatic mode is set on the game after NewCareer has built it.
  g->automat = o.automatic ? 1 : 0;
  const int n = g->aktliga.pocettymu;
  const int rounds = LeagueRounds(g->aktliga);
  // --watched marks every club's league match of every round, indexed [club][round].
  if (o.watched) {
    for (int c = 1; c <= n; ++c) {
      for (int r = 1; r <= rounds; ++r) g->ligovezapasy[c][r].sledovat = 1;
    }
  }
  // Continue plays one week per call; the loop ends when the round counter passes the last round
  // or a week is not played, as WeekFailure::kStop asks.
  ContinueResult result = ContinueResult::kWeekPlayed;
  while (g->kolo <= rounds && result == ContinueResult::kWeekPlayed) {
    result = Continue(*g, WeekFailure::kStop);
    // The log and the recorded match are cleared each week so they do not pile up over the season.
    ui.ClearLog();
    ui.recorded_match().Clear();
  }
  // Each fixture is read once: rozlosovani gives n / 2 pairings per round, and the match is stored
  // in the home club's row of ligovezapasy.
  for (int r = 1; r <= rounds; ++r) {
    for (int k = 1; k <= n / 2; ++k) {
      const int h = g->rozlosovani[r][k].domaci;
      // A pairing whose home index is outside 1..n is skipped.
      if (h < 1 || h > n) continue;
      const Tzapas& z = g->ligovezapasy[h][r];
      // strana[1] is the home side and strana[2] the away side.
      const int H = z.strana[1].goly;
      const int A = z.strana[2].goly;
      ++t.matches;
      t.goals += H + A;
      t.home += H > A;
      t.draws += H == A;
      t.away += H < A;
      // A match counts once here even when both sides score five or more.
      t.five += H >= 5 || A >= 5;
      ++t.total_goals[static_cast<size_t>(std::min(H + A, 7))];
      ++t.scores[{H, A}];
      t.both += H > 0 && A > 0;
      // More than two goals, i.e. over 2.5.
      t.over += H + A > 2;
      t.home_goals += H;
      t.away_goals += A;
      for (int s = 1; s <= 2; ++s) {
        t.yellow += z.sestavy[s].zlute;
        t.red += z.sestavy[s].cervene;
        t.shots += z.sestavy[s].strely;
        t.on_target += z.sestavy[s].nabranu;
        // At most ten goal minutes are read per side; minutes outside 1..90 are left out, so
        // first_half is a share of timed goals only.
        for (int k = 1; k <= std::min<int>(z.strana[s].goly, 10); ++k) {
          const int minute = z.strana[s].minuty[k];
          if (minute < 1 || minute > 90) continue;
          ++t.timed_goals;
          t.first_half += minute <= 45;
        }
      }
      t.yellow_home += z.sestavy[1].zlute;
      t.yellow_away += z.sestavy[2].zlute;
      // poradi is the final table after the season, so top and bottom four are judged by where
      // clubs finished, not where they stood on the day.
      const int ph = g->tymy[h].poradi;
      const int pa = g->tymy[g->rozlosovani[r][k].hoste].poradi;
      // Example with n = 16: a top-four club against one placed 13th to 16th; if both conditions
      // hold in a tiny league, the home side is taken as the top club.
      const bool home_top = ph <= 4 && pa > n - 4;
      const bool away_top = pa <= 4 && ph > n - 4;
      if (home_top || away_top) {
        ++t.top_bottom;
        const int top = home_top ? H : A;
        const int bottom = home_top ? A : H;
        t.top_won += top > bottom;
        t.top_drawn += top == bottom;
      }
    }
  }
  CountCup(*g, t);
  CountEurope(*g, t);
  // Champion and last club are found by their places 1 and n in the final table.
  const Ttym* first = nullptr;
  const Ttym* last = nullptr;
  for (int c = 1; c <= n; ++c) {
    const Ttym& club_row = g->tymy[c];
    if (club_row.poradi == 1) first = &club_row;
    if (club_row.poradi == n) last = &club_row;
  }
  // Points per match from the club's wins, draws and losses; 0 when none were played.
  auto per_game = [](const Ttym* c) {
    const int played = c->vyhry + c->remizy + c->prohry;
    return played == 0 ? 0.0 : static_cast<double>(c->body) / played;
  };
  if (first != nullptr && last != nullptr) {
    t.champion += per_game(first);
    t.last += per_game(last);
    // Champions are collected by club code across all seeds, so the set's size is the number of
    // different champions.
    t.champions.insert(first->kod.str());
  }
  ++t.seasons;
}

// Rounds v to the given decimals as printf does, e.g. Fixed(44.94, 1) gives "44.9".
std::string Fixed(double v, int decimals) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

}  // namespace

LeagueStats PlayLeagueSeasons(const StatsOptions& o) {
  // A bad league fails here, before any season is played.
  const Text<8> club = FirstClub(o);
  Totals t;
  // Both ends of the seed range are included.
  for (uint64_t seed = o.first_seed; seed <= o.last_seed; ++seed) {
    for (int season = 1; season <= o.seasons; ++season) {
      // The first season uses the seed itself, later ones seed * 1000 + (season - 1): seed 7,
      // season 3 gives 7002, each a fresh career.
      PlaySeason(o, club, season == 1 ? seed : seed * 1000 + static_cast<uint64_t>(season - 1), t);
    }
  }
  LeagueStats s;
  s.seasons = t.seasons;
  s.matches = t.matches;
  // With nothing played only the two counts are filled in; the other fields keep LeagueStats'
  // defaults.
  if (t.matches == 0 || t.seasons == 0) return s;
  const double m = t.matches;
  s.goals_per_match = t.goals / m;
  s.home_wins = 100 * t.home / m;
  s.draws = 100 * t.draws / m;
  s.away_wins = 100 * t.away / m;
  s.five_or_more = 100 * t.five / m;
  s.champion_points = t.champion / t.seasons;
  s.last_points = t.last / t.seasons;
  // Per-side figures divide by 2m because every match has two sides.
  s.yellow_per_side = t.yellow / (2 * m);
  s.red_per_side = t.red / (2 * m);
  s.shots_per_side = t.shots / (2 * m);
  s.distinct_champions = static_cast<int>(t.champions.size());
  // Percentages of matches by total goals, index 7 being seven or more.
  for (size_t i = 0; i < t.total_goals.size(); ++i) s.total_goals[i] = 100 * t.total_goals[i] / m;
  // Pairs of (count, score) so the sort can order by frequency.
  std::vector<std::pair<int, std::pair<int, int>>> by_count;
  for (const auto& [score, count] : t.scores) by_count.push_back({count, score});
  // The commonest first; among equals the lower score first, so the list is the same every time.
  std::sort(by_count.begin(), by_count.end(), [](const auto& x, const auto& y) {
    // Example: 1:0 and 1:1 both seen 30 times: equal counts, so 1:0 comes first as the lower pair.
    return x.first != y.first ? x.first > y.first : x.second < y.second;
  });
  // At most the ten commonest scores are kept.
  for (size_t i = 0; i < by_count.size() && i < 10; ++i) {
    const auto [home, away] = by_count[i].second;
    s.commonest_scores.push_back(
        {std::to_string(home) + ":" + std::to_string(away), 100 * by_count[i].first / m});
  }
  s.both_scored = 100 * t.both / m;
  s.over_2_5 = 100 * t.over / m;
  s.home_goals = t.home_goals / m;
  s.away_goals = t.away_goals / m;
  // The share uses timed goals only, 0 when no goal had a minute in 1..90.
  s.first_half = t.timed_goals == 0 ? 0 : 100.0 * t.first_half / t.timed_goals;
  s.on_target_per_side = t.on_target / (2 * m);
  s.yellow_home = t.yellow_home / m;
  s.yellow_away = t.yellow_away / m;
  s.top_bottom_matches = t.top_bottom;
  if (t.top_bottom > 0) {
    s.top_won = 100.0 * t.top_won / t.top_bottom;
    s.top_drawn = 100.0 * t.top_drawn / t.top_bottom;
    // The losses are whatever is left of 100 after wins and draws.
    s.top_lost = 100 - s.top_won - s.top_drawn;
  }
  // The map orders the pairs by division numbers, so "1 v 2" comes before "1 v 3"; each entry has
  // at least one match, so the division is safe.
  for (const auto& [divisions, pair] : t.cup_pairs) {
    s.cup_pairs.push_back(
        {std::to_string(divisions.first) + " v " + std::to_string(divisions.second), pair.matches,
         100.0 * pair.lower_through / pair.matches});
  }
  s.cup_matches = t.cup_matches;
  if (t.cup_matches > 0) {
    s.cup_extra_time = 100.0 * t.cup_extra_time / t.cup_matches;
    s.cup_penalties = 100.0 * t.cup_penalties / t.cup_matches;
  }
  s.europe_ties = t.europe_ties;
  if (t.europe_ties > 0) {
    s.europe_extra_time = 100.0 * t.europe_extra_time / t.europe_ties;
    s.europe_penalties = 100.0 * t.europe_penalties / t.europe_ties;
  }
  return s;
}

int PrintLeagueStats(const StatsOptions& o, std::ostream& out, std::ostream& err) {
  // All limits are checked before any season is played, and each failure returns kExitFailure with
  // a message on err.
  if (o.seasons < 1 || o.seasons > kMaxStatsSeasons) {
    err << "error: --seasons must be 1.." << kMaxStatsSeasons << '\n';
    return kExitFailure;
  }
  if (o.first_seed > o.last_seed || o.last_seed > kMaxStatsSeed) {
    err << "error: --seeds A..B must have A <= B <= " << kMaxStatsSeed << '\n';
    return kExitFailure;
  }
  // The number of seeds times the seasons per seed is the total of careers the run would play.
  if ((o.last_seed - o.first_seed + 1) * static_cast<uint64_t>(o.seasons) > kMaxStatsRuns) {
    err << "error: --seeds and --seasons ask for more than " << kMaxStatsRuns << " seasons\n";
    return kExitFailure;
  }
  const LeagueStats s = PlayLeagueSeasons(o);
  // FindRealLeague may give nullptr; a missing league or a NaN field becomes JSON null in the
  // document.
  const RealLeague* real = FindRealLeague(o.league);
  auto real_or_null = [&](double RealLeague::*field) {
    return real == nullptr || std::isnan(real->*field) ? nlohmann::ordered_json()
                                                       : nlohmann::ordered_json(real->*field);
  };
  // The JSON branch returns before the text report, so the closing note on err is not written.
  if (o.json) {
    nlohmann::ordered_json scores = nlohmann::ordered_json::array();
    for (const auto& [score, share] : s.commonest_scores) {
      scores.push_back({{"score", score}, {"percent", share}});
    }
    nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
    for (const LeagueStats::CupPair& p : s.cup_pairs) {
      pairs.push_back(
          {{"divisions", p.label}, {"matches", p.matches}, {"lower_through", p.lower_through}});
    }
    // Score shape, top-against-bottom, cup and European figures grouped under one key.
    const nlohmann::ordered_json shape = {{"total_goals", s.total_goals},
                                          {"commonest_scores", std::move(scores)},
                                          {"both_scored", s.both_scored},
                                          {"over_2_5", s.over_2_5},
                                          {"home_goals", s.home_goals},
                                          {"away_goals", s.away_goals},
                                          {"first_half_share", s.first_half},
                                          {"on_target_per_side", s.on_target_per_side},
                                          {"yellow_home", s.yellow_home},
                                          {"yellow_away", s.yellow_away},
                                          {"top_bottom",
                                           {{"matches", s.top_bottom_matches},
                                            {"top_won", s.top_won},
                                            {"drawn", s.top_drawn},
                                            {"top_lost", s.top_lost}}},
                                          {"cup",
                                           {{"matches", s.cup_matches},
                                            {"extra_time", s.cup_extra_time},
                                            {"penalties", s.cup_penalties},
                                            {"pairs", std::move(pairs)}}},
                                          {"europe",
                                           {{"ties", s.europe_ties},
                                            {"extra_time", s.europe_extra_time},
                                            {"penalties", s.europe_penalties}}}};
    // League figures may be null, while the kRealShape figures are written for every league.
    const nlohmann::ordered_json reference = {
        {"goals_per_match", real_or_null(&RealLeague::goals_per_match)},
        {"home_wins", real_or_null(&RealLeague::home_wins)},
        {"draws", real_or_null(&RealLeague::draws)},
        {"away_wins", real_or_null(&RealLeague::away_wins)},
        {"yellow_per_side", real_or_null(&RealLeague::yellow_per_side)},
        {"nil_nil", {kRealShape.nil_nil_low, kRealShape.nil_nil_high}},
        {"seven_or_more", kRealShape.seven_or_more},
        {"first_half_share", {kRealShape.first_half_low, kRealShape.first_half_high}},
        {"shots_per_side", kRealShape.shots_per_side},
        {"on_target_per_side", kRealShape.on_target_per_side},
        {"yellow_home", kRealShape.yellow_home},
        {"yellow_away", kRealShape.yellow_away},
        {"cup_lower_division_through_at_most", kRealShape.cup_lower_division_through},
        {"cup_beyond_90", kRealShape.cup_beyond_90},
        {"europe_extra_time", kRealShape.europe_extra_time}};
    // dump(1) indents the document by one space per level.
    out << nlohmann::ordered_json{{"league", o.league},
                                  {"seasons", s.seasons},
                                  {"realistic", o.realistic},
                                  {"watched", o.watched},
                                  {"matches", s.matches},
                                  {"goals_per_match", s.goals_per_match},
                                  {"home_wins", s.home_wins},
                                  {"draws", s.draws},
                                  {"away_wins", s.away_wins},
                                  {"five_or_more", s.five_or_more},
                                  {"champion_points", s.champion_points},
                                  {"last_points", s.last_points},
                                  {"distinct_champions", s.distinct_champions},
                                  {"yellow_per_side", s.yellow_per_side},
                                  {"red_per_side", s.red_per_side},
                                  {"shots_per_side", s.shots_per_side},
                                  {"shape", shape},
                                  {"real", reference}}
               .dump(1)
        << '\n';
    return kExitOk;
  }
  // The label is padded to 34 columns counting UTF-8 characters (bytes that are not continuation
  // bytes), at least one space, and the number is right-aligned in 8 columns: "Draws %" gets 27
  // spaces.
  auto row = [&](const char* label, double value, int decimals, const Reference* ref) {
    const std::string text = label;
    const auto chars =
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    const std::string number = Fixed(value, decimals);
    out << "  " << text << std::string(static_cast<size_t>(std::max<long>(1, 34 - chars)), ' ')
        << std::string(number.size() < 8 ? 8 - number.size() : 0, ' ') << number;
    if (ref != nullptr) out << "   real " << ref->label;
    out << '\n';
  };
  out << "League " << o.league << ": " << s.seasons << " seasons, " << s.matches << " matches"
      << (o.realistic ? ", realistic results" : "") << (o.watched ? ", watched matches" : "")
      << '\n';
  row("Goals per match", s.goals_per_match, 2, &kGoals);
  row("Home wins %", s.home_wins, 1, &kHome);
  row("Draws %", s.draws, 1, &kDraws);
  row("Away wins %", s.away_wins, 1, &kAway);
  row("Sides with 5 or more goals %", s.five_or_more, 1, &kFive);
  row("Champion's points per match", s.champion_points, 2, &kChampion);
  row("Last club's points per match", s.last_points, 2, &kLast);
  // The count is printed through the same row as a double with no decimals.
  row("Different champions", s.distinct_champions, 0, nullptr);
  row("Yellow cards per side", s.yellow_per_side, 2, &kYellow);
  row("Red cards per side", s.red_per_side, 2, nullptr);
  row("Shots per side", s.shots_per_side, 1, nullptr);

  // The shape of the scores, each figure beside the real one where it is known.
  auto beside = [&](const char* label, double value, int decimals, const std::string& note) {
    const std::string text = label;
    const auto chars =
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    const std::string number = Fixed(value, decimals);
    out << "  " << text << std::string(static_cast<size_t>(std::max<long>(1, 34 - chars)), ' ')
        << std::string(number.size() < 8 ? 8 - number.size() : 0, ' ') << number;
    if (!note.empty()) out << "   real " << note;
    out << '\n';
  };
  // An empty string means the league has no real figure, which also serves as the test for
  // printing a line.
  auto league_note = [&](double RealLeague::*field, int decimals) {
    return real == nullptr || std::isnan(real->*field)
               ? std::string()
               : o.league + " " + Fixed(real->*field, decimals);
  };
  const RealShape& r = kRealShape;
  out << "Scores\n";
  beside("Goals per match (this league)", s.goals_per_match, 2,
         league_note(&RealLeague::goals_per_match, 2));
  // The home-wins line appears only when the league has a real figure; the goals line above always
  // does.
  if (!league_note(&RealLeague::home_wins, 1).empty()) {
    beside("Home wins % (this league)", s.home_wins, 1, league_note(&RealLeague::home_wins, 1));
  }
  // Only 0 goals and 7 or more have a top-5 note beside them.
  for (int n = 0; n <= 7; ++n) {
    const std::string label =
        "Matches of " + std::to_string(n) + (n == 7 ? " or more" : "") + " goals %";
    const std::string note =
        n == 0   ? Fixed(r.nil_nil_low, 0) + "-" + Fixed(r.nil_nil_high, 0) + " (top 5)"
        : n == 7 ? Fixed(r.seven_or_more, 1) + " (top 5)"
                 : "";
    beside(label.c_str(), s.total_goals[static_cast<size_t>(n)], 1, note);
  }
  // All kept scores go on one line as score and percentage pairs.
  out << "  Commonest scores %               ";
  for (const auto& [score, share] : s.commonest_scores)
    out << ' ' << score << ' ' << Fixed(share, 1);
  out << '\n';
  beside("Both teams scored %", s.both_scored, 1, "");
  beside("Over 2.5 goals %", s.over_2_5, 1, "");
  beside("Home goals per match", s.home_goals, 2, "");
  beside("Away goals per match", s.away_goals, 2, "");
  beside("Goals in the first half %", s.first_half, 1,
         Fixed(r.first_half_low, 0) + "-" + Fixed(r.first_half_high, 0) + " (top 5)");
  beside("Shots per side", s.shots_per_side, 1, Fixed(r.shots_per_side, 1) + " (top 5)");
  beside("Shots on target per side", s.on_target_per_side, 1,
         Fixed(r.on_target_per_side, 1) + " (top 5)");
  if (!league_note(&RealLeague::yellow_per_side, 2).empty()) {
    beside("Yellow cards per side (this league)", s.yellow_per_side, 2,
           league_note(&RealLeague::yellow_per_side, 2));
  }
  beside("Yellow cards, home side", s.yellow_home, 2, Fixed(r.yellow_home, 2) + " (top 5)");
  beside("Yellow cards, away side", s.yellow_away, 2, Fixed(r.yellow_away, 2) + " (top 5)");
  // Each section header carries the count its percentages are taken from.
  out << "Top four against bottom four (" << s.top_bottom_matches << " matches)\n";
  beside("Top club won %", s.top_won, 1, "");
  beside("Drawn %", s.top_drawn, 1, "");
  beside("Top club lost %", s.top_lost, 1, "");
  out << "National cup (" << s.cup_matches << " matches)\n";
  beside("Beyond 90 minutes %", s.cup_extra_time, 1, Fixed(r.cup_beyond_90, 0));
  beside("Decided on penalties %", s.cup_penalties, 1, "");
  for (const LeagueStats::CupPair& p : s.cup_pairs) {
    const std::string label = "Divisions " + p.label + ": lower through %";
    // Pairs with fewer than 30 matches show their count in the note.
    beside(label.c_str(), p.lower_through, 1,
           (p.matches < 30 ? "(" + std::to_string(p.matches) + " matches) " : std::string()) +
               "at most " + Fixed(r.cup_lower_division_through, 0));
  }
  out << "European two-legged ties (" << s.europe_ties << " ties)\n";
  beside("To extra time %", s.europe_extra_time, 1, Fixed(r.europe_extra_time, 0));
  beside("Decided on penalties %", s.europe_penalties, 1, "");
  // The note goes to err so out holds only the report.
  err << "Each season is the first season of a new career with its own seed.\n";
  return kExitOk;
}

void RegisterStatsCommand(CLI::App& app, ToolContext& ctx) {
  // The callback runs after this function returns, so options live in shared pointers it captures.
  auto o = std::make_shared<StatsOptions>();  // kept alive by the callback
  // Without --seeds the range 1..10 is used.
  auto seeds = std::make_shared<std::string>("1..10");
  CLI::App* cmd = app.add_subcommand(
      "stats", "Play league seasons over a range of seeds and report the balance of the results");
  cmd->add_option("--league", o->league, "Key of the league, e.g. CZE1")->required();
  cmd->add_option("--seasons", o->seasons, "Seasons to play for each seed");
  cmd->add_option("--seeds", *seeds, "Seeds A..B (or one seed)");
  cmd->add_flag("--realistic", o->realistic, "The career setting of realistic results");
  cmd->add_flag("--watched", o->watched, "Play every league match through the attack model");
  cmd->add_flag("--auto", o->automatic, "The automatic mode: only league rounds");
  cmd->add_flag("--json", o->json, "Print one JSON document");
  cmd->add_option("--world", o->world, "Root of the generated world");
  auto career = std::make_shared<CareerStatsOptions>();
  auto careers = std::make_shared<bool>(false);
  cmd->add_flag("--career", *careers,
                "Play whole careers (--club, --seasons, default 16) and report the world season "
                "by season");
  cmd->add_option("--club", career->club, "With --career: key of the user's club");
  cmd->add_flag("--living-world", career->living_world, "With --career: the setting \"Živý svět\"");
  // ctx is captured by reference and must outlive the parse that runs this callback.
  cmd->callback([&ctx, o, seeds, career, careers, cmd] {
    const size_t dots = seeds->find("..");
    try {
      // stoull reads "-1" as a huge seed: a sign is refused before.
      if (seeds->find_first_of("-+") != std::string::npos) throw std::invalid_argument("sign");
      // Example: "1..20" reads "1" before the dots and "20" after; a single number gives the same
      // first and last seed.
      o->first_seed = std::stoull(seeds->substr(0, dots));
      o->last_seed =
          dots == std::string::npos ? o->first_seed : std::stoull(seeds->substr(dots + 2));
    } catch (const std::exception&) {
      ctx.err << "error: --seeds must read A..B, e.g. 1..20\n";
      ctx.status = kExitFailure;
      return;
    }
    // Career mode copies the shared options into CareerStatsOptions and hands off to
    // PrintCareerStats.
    if (*careers) {
      CareerStatsOptions c = *career;
      c.league = o->league;
      // The career default for seasons stays unless --seasons was given.
      c.seasons = cmd->count("--seasons") != 0 ? o->seasons : c.seasons;
      c.first_seed = o->first_seed;
      // Without --seeds a career run uses only the first seed of the default range, seed 1.
      c.last_seed = cmd->count("--seeds") != 0 ? o->last_seed : o->first_seed;
      c.realistic = o->realistic;
      c.automatic = o->automatic;
      c.json = o->json;
      c.world = o->world;
      ctx.status = PrintCareerStats(c, ctx.out, ctx.err);
      return;
    }
    // Career-only options are refused outside career mode instead of being silently ignored.
    if (cmd->count("--club") != 0 || career->living_world) {
      ctx.err << "error: --club and --living-world go with --career\n";
      ctx.status = kExitFailure;
      return;
    }
    ctx.status = PrintLeagueStats(*o, ctx.out, ctx.err);
  });
}

}  // namespace dux::tool
