// duxtool simulate on the world the build generates.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "club/stadium.h"
#include "competitions/friendlies.h"
#include "engine/names.h"
#include "frontend/headless_frontend.h"
#include "model/save_folder.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/simulate_command.h"
#include "transfers/auto_manager.h"
#include "views/league_tables.h"
#include "week/week.h"

namespace dux::tool {
namespace {

struct SimulateRun {
  int status;
  std::string out, err;
};

SimulateRun Simulate(SimulateOptions o) {
  o.world = DUX_GAMEDATA_DIR;
  std::ostringstream out, err;
  const int status = Simulate(o, out, err);
  return {status, out.str(), err.str()};
}

SimulateOptions Czech(uint64_t seed) {
  SimulateOptions o;
  o.league = "CZE1";
  o.club = "CZEHVEZD";
  o.seed = seed;
  o.json = true;
  return o;
}

// A score "3:1" as its two numbers.
std::pair<int, int> Goals(const nlohmann::json& score) {
  const std::string s = score.get<std::string>();
  return {std::stoi(s), std::stoi(s.substr(s.find(':') + 1))};
}

TEST(DuxtoolSimulate, ASeasonOfTheCzechLeagueKeepsItsInvariantsAndRepeatsWithTheSeed) {
  const SimulateRun first = Simulate(Czech(3));
  ASSERT_EQ(first.status, 0) << first.err;
  const auto doc = nlohmann::json::parse(first.out);
  ASSERT_EQ(doc["seasons"].size(), 1u);
  const auto& season = doc["seasons"][0];
  ASSERT_EQ(season["table"].size(), 16u);
  int goals_for = 0, goals_against = 0, place = 0;
  for (const auto& row : season["table"]) {
    EXPECT_EQ(row["place"].get<int>(), ++place);
    EXPECT_EQ(row["played"].get<int>(), 30);
    EXPECT_EQ(row["points"].get<int>(), 3 * row["won"].get<int>() + row["drawn"].get<int>());
    goals_for += row["goals_for"].get<int>();
    goals_against += row["goals_against"].get<int>();
  }
  EXPECT_EQ(goals_for, goals_against);
  EXPECT_FALSE(season["scorers"].empty());
  EXPECT_EQ(season["money"].size(), 16u);

  // Every match is reported: the league's give each club its table line.
  std::map<std::string, std::array<int, 4>> lines;  // won, drawn, lost, goals for
  int league_matches = 0;
  for (const auto& m : season["matches"]) {
    for (const char* key : {"yellow", "red"}) {
      ASSERT_EQ(m[key].size(), 2u);
      EXPECT_GE(m[key][0].get<int>(), 0);
      EXPECT_GE(m[key][1].get<int>(), 0);
    }
    if (m["competition"] != "league") continue;
    ++league_matches;
    const auto [home, away] = Goals(m["score"]);
    EXPECT_FALSE(m["extra_time"].get<bool>());
    auto& h = lines[m["home"]];
    auto& a = lines[m["away"]];
    h[home > away ? 0 : home == away ? 1 : 2]++;
    a[away > home ? 0 : home == away ? 1 : 2]++;
    h[3] += home;
    a[3] += away;
  }
  EXPECT_EQ(league_matches, 16 * 30 / 2);
  for (const auto& row : season["table"]) {
    const auto& line = lines[row["club"]];
    EXPECT_EQ(line[0], row["won"].get<int>()) << row["club"];
    EXPECT_EQ(line[1], row["drawn"].get<int>()) << row["club"];
    EXPECT_EQ(line[2], row["lost"].get<int>()) << row["club"];
    EXPECT_EQ(line[3], row["goals_for"].get<int>()) << row["club"];
  }
  // And the week's news, week by week.
  int week = 0;
  for (const auto& n : season["news"]) {
    EXPECT_GT(n["week"].get<int>(), week);
    week = n["week"];
    EXPECT_FALSE(n["messages"].empty());
  }
  EXPECT_GT(week, 0);

  EXPECT_EQ(Simulate(Czech(3)).out, first.out);
  EXPECT_NE(Simulate(Czech(4)).out, first.out);
}

// The European cups over two seasons of two careers: every tie has one winner, who plays on, and
// is decided as its legs say; the groups hold 32 clubs of four countries each, with tables as
// their matches give; each competition has one winner; the league's European clubs earn income;
// the second season's super cup brings the first season's winners together.
TEST(DuxtoolSimulate, TheEuropeanCupsOfWholeSeasonsKeepTheirInvariants) {
  for (const auto& [league, club, seed] :
       {std::tuple{"CZE1", "CZEHVEZD", 21}, std::tuple{"ENG1", "ENGMANAL", 22}}) {
    SCOPED_TRACE(std::string(league) + " " + std::to_string(seed));
    SimulateOptions o = Czech(static_cast<uint64_t>(seed));
    o.league = league;
    o.club = club;
    o.seasons = 2;
    const SimulateRun run = Simulate(o);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto seasons = nlohmann::json::parse(run.out)["seasons"];
    ASSERT_EQ(seasons.size(), 2u);
    for (const auto& season : seasons) {
      const auto& europe = season["europe"];
      for (const char* name : {"champions_league", "uefa_cup"}) {
        SCOPED_TRACE(name);
        const auto& cup = europe[name];
        const auto& rounds = cup["rounds"];
        ASSERT_EQ(rounds.size(), std::string(name) == "uefa_cup" ? 15u : 19u);
        std::set<std::string> out;
        for (const auto& round : rounds) {
          for (const auto& m : round["matches"]) {
            for (const char* side : {"home", "away"})
              EXPECT_FALSE(out.count(m[side].get<std::string>())) << m[side] << " plays on";
          }
          if (!round.contains("ties")) continue;
          for (const auto& tie : round["ties"]) {
            const auto [h1, a1] = Goals(tie["first_leg"]["score"]);
            const auto [h2, a2] = Goals(tie["second_leg"]["score"]);
            const int a = h1 + a2, b = a1 + h2;
            const std::string club_a = tie["first_leg"]["home"], club_b = tie["first_leg"]["away"];
            EXPECT_EQ(tie["second_leg"]["home"], club_b);
            const std::string decided = tie["decided"];
            if (decided == "aggregate") {
              EXPECT_NE(a, b);
            }
            if (decided == "away_goals") {
              EXPECT_TRUE(a == b && a2 != a1);
            }
            if (a != b) {
              EXPECT_EQ(tie["winner"], a > b ? club_a : club_b);
            }
            if (a == b && a2 != a1) {
              EXPECT_EQ(tie["winner"], a2 > a1 ? club_a : club_b);
            }
            EXPECT_TRUE(a != b || a2 != a1) << "a tie left level";
            out.insert(tie["winner"] == club_a ? club_b : club_a);
          }
        }
        ASSERT_EQ(rounds.back()["matches"].size(), 1u);
        const auto& final = rounds.back()["matches"][0];
        const auto [h, a] = Goals(final["score"]);
        EXPECT_NE(h, a);
        EXPECT_EQ(cup["winner"]["club"], h > a ? final["home"] : final["away"]);
      }
      const auto& groups = europe["champions_league"]["groups"];
      ASSERT_EQ(groups.size(), 8u);
      std::set<std::string> clubs;
      std::map<std::string, std::array<int, 4>> counted;  // points, for, against, played
      for (size_t r = 6; r < 12; ++r) {
        for (const auto& m : europe["champions_league"]["rounds"][r]["matches"]) {
          const auto [h, a] = Goals(m["score"]);
          for (const auto& [side, own, other] :
               {std::tuple{"home", h, a}, std::tuple{"away", a, h}}) {
            auto& c = counted[m[side].get<std::string>()];
            c[0] += own > other ? 3 : own == other ? 1 : 0;
            c[1] += own;
            c[2] += other;
            ++c[3];
          }
        }
      }
      for (const auto& group : groups) {
        std::set<std::string> countries;
        for (const auto& row : group["table"]) {
          clubs.insert(row["club"].get<std::string>());
          countries.insert(row["country"].get<std::string>());
          const auto& c = counted[row["club"].get<std::string>()];
          EXPECT_EQ(row["points"].get<int>(), c[0]) << row["club"];
          EXPECT_EQ(row["goals_for"].get<int>(), c[1]);
          EXPECT_EQ(row["goals_against"].get<int>(), c[2]);
          EXPECT_EQ(row["played"].get<int>(), 6);
          EXPECT_EQ(c[3], 6);
        }
        EXPECT_EQ(countries.size(), 4u) << "two clubs of one country in group " << group["group"];
      }
      EXPECT_EQ(clubs.size(), 32u);
      int income = 0;
      for (const auto& m : season["money"]) income += m["european_income"].get<int>();
      EXPECT_GT(income, 0);
    }
    const auto& super_cup = seasons[1]["cups"]["super_cup"];
    ASSERT_TRUE(super_cup["played"].get<bool>());
    EXPECT_EQ(super_cup["match"]["home"],
              seasons[0]["europe"]["champions_league"]["winner"]["club"]);
    EXPECT_EQ(super_cup["match"]["away"], seasons[0]["europe"]["uefa_cup"]["winner"]["club"]);
  }
}

// The national cup over whole seasons: every round halves, nobody plays twice in a round, a club
// knocked out never plays again, the winner of each tie goes through (on penalties with one goal
// more), the final's winner is the one holder; the DUX cup is played by the league's leader.
TEST(DuxtoolSimulate, TheCupsOfWholeSeasonsKeepTheirInvariants) {
  struct Career {
    const char* league;
    const char* club;
    uint64_t seed;
  };
  const Career careers[] = {{"CZE1", "CZEHVEZD", 11},
                            {"CZE1", "CZEHAVIR", 12},
                            {"SVK1", "SVKDUNAJ", 13},
                            {"ENG1", "ENGMANAL", 14}};
  for (const Career& c : careers) {
    SCOPED_TRACE(std::string(c.league) + " " + std::to_string(c.seed));
    SimulateOptions o = Czech(c.seed);
    o.league = c.league;
    o.club = c.club;
    const SimulateRun run = Simulate(o);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto season = nlohmann::json::parse(run.out)["seasons"][0];
    const auto& cup = season["cups"]["national_cup"];
    const auto& rounds = cup["rounds"];
    ASSERT_EQ(rounds.size(), 6u);
    std::set<std::string> out;
    std::set<std::string> through;
    for (size_t r = 0; r < rounds.size(); ++r) {
      const auto& matches = rounds[r]["matches"];
      if (r >= 1) {
        EXPECT_EQ(matches.size(), size_t{16} >> (r - 1)) << "round " << r + 1;
      }
      EXPECT_EQ(rounds[r]["clubs"].get<size_t>(), 2 * matches.size());
      std::set<std::string> playing;
      for (const auto& m : matches) {
        for (const char* side : {"home", "away"}) {
          const std::string club = m[side];
          EXPECT_TRUE(playing.insert(club).second) << club << " twice in round " << r + 1;
          EXPECT_FALSE(out.count(club)) << club << " plays after going out";
          if (r >= 2) {
            EXPECT_TRUE(through.count(club)) << club << " did not win its last tie";
          }
        }
        const int home = std::stoi(m["score"].get<std::string>());
        const int away = std::stoi(
            m["score"].get<std::string>().substr(m["score"].get<std::string>().find(':') + 1));
        EXPECT_NE(home, away) << "a cup tie ended level";
        const std::string winner = m["winner"];
        EXPECT_EQ(winner, home > away ? m["home"] : m["away"]);
        out.insert(winner == m["home"] ? m["away"].get<std::string>()
                                       : m["home"].get<std::string>());
        if (m["penalties"].get<bool>()) {
          EXPECT_TRUE(m["extra_time"].get<bool>());
        }
      }
      if (r >= 1) {
        through.clear();
        for (const auto& m : matches) through.insert(m["winner"].get<std::string>());
      }
    }
    ASSERT_EQ(rounds[5]["matches"].size(), 1u);
    EXPECT_EQ(cup["winner"], rounds[5]["matches"][0]["winner"]);
    const auto& dux = season["cups"]["dux_cup"];
    if (dux["played"].get<bool>()) {
      EXPECT_EQ(dux["match"]["away"], season["table"][0]["club"]) << "the leader plays the DUX cup";
      // A level score stands: the JSON says it is a draw instead of leaving the winner out.
      const std::string score = dux["match"]["score"];
      const bool level = score.substr(0, score.find(':')) == score.substr(score.find(':') + 1);
      EXPECT_EQ(dux["drawn"].get<bool>(), level) << score;
      EXPECT_EQ(dux["winner"].is_null(), level) << score;
    }
  }
}

TEST(DuxtoolSimulate, TheAutomaticModePlaysTheLeagueRoundsOnly) {
  SimulateOptions o = Czech(5);
  o.automatic = true;
  const SimulateRun run = Simulate(o);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto doc = nlohmann::json::parse(run.out);
  for (const auto& row : doc["seasons"][0]["table"]) EXPECT_EQ(row["played"].get<int>(), 30);
}

// A living world reports every other league's table and best scorers; the game's own world has
// none to report.
TEST(DuxtoolSimulate, ALivingWorldReportsTheOtherLeaguesTablesAndScorers) {
  for (const bool living : {false, true}) {
    SCOPED_TRACE(living);
    SimulateOptions o = Czech(5);
    o.automatic = true;
    o.living_world = living;
    const SimulateRun run = Simulate(o);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto season = nlohmann::json::parse(run.out)["seasons"][0];
    ASSERT_EQ(season.contains("other_leagues"), living);
    if (!living) continue;
    ASSERT_EQ(season["other_leagues"].size(), season["leagues"].size() - 1);
    for (const auto& league : season["other_leagues"]) {
      SCOPED_TRACE(league["league"].get<std::string>());
      EXPECT_NE(league["league"], "CZE1");
      int points = -1, won = 0, lost = 0;
      for (const auto& row : league["table"]) {
        if (points >= 0) {
          EXPECT_LE(row["points"].get<int>(), points);  // best first
        }
        points = row["points"];
        won += row["won"].get<int>();
        lost += row["lost"].get<int>();
      }
      EXPECT_EQ(won, lost);
      EXPECT_GT(won, 0);
      // Every club has traded on the market days, from a purse of its own.
      for (const auto& row : league["table"]) EXPECT_TRUE(row["cash"].is_number_integer()) << row;
      // The champion of the final standings heads the table.
      for (const auto& final : season["leagues"]) {
        if (final["league"] == league["league"]) {
          EXPECT_EQ(final["champion"], league["table"][0]["club"]);
        }
      }
      ASSERT_FALSE(league["scorers"].empty());
      EXPECT_EQ(league["scorers"][0]["place"], 1);
    }
    // The other leagues' clubs buy from each other: deals between two clubs of one other league.
    int within = 0;
    for (const auto& t : season["transfers"]) {
      within +=
          t["kind"] == "z" && t["from_league"] == t["to_league"] && t["from_league"] != "CZE1";
    }
    EXPECT_GE(within, 50);
  }
}

// A batch of careers can leave the autosaves out; the career's setting says so in the JSON.
TEST(DuxtoolSimulate, AutosaveOffWritesNoAutosaves) {
  for (const std::optional<bool> autosave : {std::optional<bool>{}, std::optional<bool>{false}}) {
    SCOPED_TRACE(autosave ? "off" : "default");
    testing::TestDir dir;
    SimulateOptions o = Czech(3);
    o.autosave = autosave;
    o.game = dir.path();
    const SimulateRun run = Simulate(o);
    ASSERT_EQ(run.status, 0) << run.err;
    const bool on = autosave.value_or(true);
    EXPECT_EQ(nlohmann::json::parse(run.out)["settings"]["autosave"].get<bool>(), on);
    EXPECT_EQ(NewestAutosave(GamePaths(DUX_GAMEDATA_DIR, dir.path())).has_value(), on);
  }
}

TEST(DuxtoolSimulate, SeasonsFollowEachOtherThroughTheSeasonChange) {
  SimulateOptions o = Czech(6);
  o.seasons = 3;
  const SimulateRun run = Simulate(o);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Season change: 00%"), std::string::npos);
  // Each season is kept as printed text and put into the document at the end: it reads exactly
  // as the whole document printed at once.
  EXPECT_EQ(run.out, nlohmann::ordered_json::parse(run.out).dump(1) + "\n");
  const auto doc = nlohmann::json::parse(run.out);
  ASSERT_EQ(doc["seasons"].size(), 3u);
  for (size_t s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    const auto& season = doc["seasons"][s];
    EXPECT_EQ(season["season"].get<int>(), static_cast<int>(s) + 1);
    // The user keeps his club unless he took a job offer at the change before.
    if (s == 0) {
      EXPECT_EQ(season["user"]["key"], "CZEHVEZD");
    } else if (doc["seasons"][s - 1]["job_offers"].is_null() ||
               doc["seasons"][s - 1]["job_offers"]["accepted"].is_null()) {
      EXPECT_EQ(season["user"]["key"], doc["seasons"][s - 1]["user"]["key"]);
    }
    ASSERT_EQ(season["leagues"].size(), 13u);
    EXPECT_EQ(season["world"]["leagues"].size(), 13u);
    for (const auto& league : season["leagues"]) {
      EXPECT_FALSE(league["champion"].get<std::string>().empty());
      const bool czech = league["league"] == "CZE1" || league["league"] == "CZE2";
      EXPECT_EQ(league["promoted"].size() + league["relegated"].size(), czech ? 2u : 0u);
    }
    // The user's first league: its champion heads its table; the clubs it sends down are gone
    // from next season's table and the clubs the second league sends up are in it.
    if (season["user"]["league"] != "CZE1" || s == 2) continue;
    const auto& next = doc["seasons"][s + 1];
    if (next["user"]["league"] != "CZE1") continue;
    std::set<std::string> next_table;
    for (const auto& row : next["table"]) next_table.insert(row["club"]);
    for (const auto& league : season["leagues"]) {
      if (league["league"] == "CZE1") {
        EXPECT_EQ(league["champion"], season["table"][0]["club"]);
        for (const auto& club : league["relegated"]) EXPECT_EQ(next_table.count(club), 0u);
      }
      if (league["league"] == "CZE2") {
        for (const auto& club : league["promoted"]) EXPECT_EQ(next_table.count(club), 1u);
      }
    }
  }
}

// The user's stadium over seasons: the seats added are the ones the building money paid for, no
// more than a step a league week and three a friendly week, and the season change keeps the
// seats.
TEST(DuxtoolSimulate, TheUsersStadiumGrowsByWholeStepsOfBuilding) {
  for (uint64_t seed : {7, 8}) {
    SCOPED_TRACE(seed);
    SimulateOptions o = Czech(seed);
    o.seasons = 3;
    const SimulateRun run = Simulate(o);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto seasons = nlohmann::json::parse(run.out)["seasons"];
    ASSERT_EQ(seasons.size(), 3u);
    int built = 0;
    for (size_t s = 0; s < seasons.size(); ++s) {
      const auto& stadium = seasons[s]["user"]["stadium"];
      EXPECT_GE(stadium["fund_left"].get<int>(), 0);
      ASSERT_EQ(stadium["prices"].size(), 4u);
      // A season builds whole steps, one a league week and three a friendly week at most.
      if (s + 1 < seasons.size() && seasons[s + 1]["user"]["key"] == seasons[s]["user"]["key"]) {
        const int seats = seasons[s + 1]["user"]["stadium"]["capacity"].get<int>() -
                          stadium["capacity"].get<int>();
        EXPECT_GE(seats, 0);
        EXPECT_EQ(seats % kSeatStep, 0);
        EXPECT_LE(seats, (30 + 3 * kMaxFriendlies) * kSeatStep);
        built += seats;
      }
    }
    EXPECT_GT(built, 0);
  }
}

// The league views read the same records that simulate reports: the same seed played here gives
// the table and the scorers' list of the JSON, in the same order, ties included.
TEST(DuxtoolSimulate, LeagueViewsShowTheSeasonSimulateReports) {
  const SimulateRun run = Simulate(Czech(5));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto season = nlohmann::json::parse(run.out)["seasons"][0];

  dux::testing::TestDir dir;
  HeadlessFrontend ui;
  ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  ui.headless_screens().SetFriendliesPolicy(AutoBookFriendlies);
  ui.headless_screens().SetPicksTactics(true);
  auto g = NewGame();
  // The automatic manager answers the market's questions and picks the tactics, as it does for
  // simulate.
  ui.SetPolicy([&g](const DialogRequest& r) { return AutoTransferAnswer(*g, r.buttons); });
  g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
  g->frontend = &ui;
  NewCareer(*g, Text<4>::FromRaw("CZE1"), Text<8>::FromRaw("CZEHVEZD"), 5);
  do {
    ui.ClearLog();
    ManageStadiumAutomatically(*g);  // as simulate's user does between two weeks
  } while (Continue(*g) == ContinueResult::kWeekPlayed);

  const auto table = LeagueTableRows(*g, QualificationMarks(g->aktliga, std::nullopt));
  ASSERT_EQ(table.size(), season["table"].size());
  for (size_t r = 0; r < table.size(); ++r) {
    const auto& expected = season["table"][r];
    EXPECT_EQ(table[r].place, expected["place"].get<int>());
    EXPECT_EQ(table[r].nazev, expected["club"].get<std::string>());
    EXPECT_EQ(table[r].body, expected["points"].get<int>());
    EXPECT_EQ(table[r].zapasy, expected["played"].get<int>());
    EXPECT_EQ(table[r].skore, std::to_string(expected["goals_for"].get<int>()) + ":" +
                                  std::to_string(expected["goals_against"].get<int>()));
  }
  const auto scorers = RankingRows(*g, RankingList::kScorers);
  ASSERT_EQ(scorers.size(), season["scorers"].size());
  for (size_t i = 0; i < scorers.size(); ++i) {
    const auto& expected = season["scorers"][i];
    EXPECT_EQ(scorers[i].place, expected["rank"].get<int>());
    EXPECT_EQ(scorers[i].name, expected["name"].get<std::string>());
    EXPECT_EQ(scorers[i].value, std::to_string(expected["goals"].get<int>()));
    EXPECT_EQ(g->tymy[scorers[i].club].nazev.str(), expected["club"].get<std::string>());
  }
}

TEST(DuxtoolSimulate, BadChoicesAreReportedWithStatusOne) {
  const std::vector<std::vector<std::string>> cases = {
      {"--league", "XXX1", "--club", "CZEHVEZD"},
      {"--league", "CZE1", "--club", "NIKDO"},
      {"--league", "SVK1", "--club", "CZEHVEZD"},
      {"--league", "CZE1", "--club", "CZEHVEZD", "--seasons", "0"},
      {"--league", "CZE1", "--club", "CZEHVEZD", "--autosave", "maybe"},
      {"--league", "CZE1"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[1]);
    std::istringstream in;
    std::ostringstream out, err;
    ToolContext ctx{in, out, err};
    CLI::App app{"test", "duxtool"};
    RegisterSimulateCommand(app, ctx);
    std::vector<std::string> all = {"duxtool", "simulate", "--world", DUX_GAMEDATA_DIR};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<const char*> argv;
    for (const std::string& a : all) argv.push_back(a.c_str());
    EXPECT_EQ(RunTool(app, static_cast<int>(argv.size()), argv.data(), ctx), kExitFailure);
    EXPECT_FALSE(err.str().empty());
    EXPECT_TRUE(out.str().empty());
  }
}

TEST(DuxtoolSimulate, AScenarioIsPlayedFromItsClubUntilItIsDecided) {
  SimulateOptions o;
  o.scenario = "zachrana";  // one goal, due at the end of the first season
  o.seasons = 2;
  o.seed = 1;
  o.json = true;
  const SimulateRun run = Simulate(o);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto doc = nlohmann::json::parse(run.out);
  EXPECT_EQ(doc["league"], "CZE1");
  EXPECT_EQ(doc["club"], "CZELUZIC");
  const auto& scenario = doc["scenario"];
  EXPECT_EQ(scenario["key"], "zachrana");
  ASSERT_EQ(scenario["goals"].size(), 1u);
  const std::string goal = scenario["goals"][0]["state"];
  if (scenario["state"] == "failed") {
    // A failed scenario ends the career at the season's end.
    EXPECT_EQ(goal, "failed");
    EXPECT_EQ(doc["seasons"].size(), 1u);
  } else {
    EXPECT_EQ(scenario["state"], "completed");
    EXPECT_EQ(goal, "reached");
    EXPECT_EQ(doc["seasons"].size(), 2u);
  }

  o.scenario = "nikde";
  const SimulateRun unknown = Simulate(o);
  EXPECT_NE(unknown.status, 0);
  EXPECT_NE(unknown.err.find("no scenario nikde"), std::string::npos);
}

}  // namespace
}  // namespace dux::tool
