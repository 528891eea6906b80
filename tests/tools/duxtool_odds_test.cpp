// duxtool odds on a small world of two clubs, and duxtool outlook on a saved career.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <sstream>

#include "model/club_file.h"
#include "model/league_definition_file.h"
#include "support/club_factory.h"
#include "support/test_dir.h"
#include "tools/duxtool/commands.h"

namespace dux::testing {
namespace {

struct ToolResult {
  int status;
  std::string out, err;
};

// Registers the odds commands, which here cover both odds and outlook, and runs them with empty
// standard input, returning the status and both outputs as strings.
ToolResult Duxtool(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out, err;
  tool::ToolContext ctx{in, out, err};
  CLI::App app{"test", "duxtool"};
  tool::RegisterOddsCommands(app, ctx);
  args.insert(args.begin(), "duxtool");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const int status = tool::RunTool(app, static_cast<int>(argv.size()), argv.data(), ctx);
  return {status, out.str(), err.str()};
}

class DuxtoolOdds : public ::testing::Test {
 protected:
  DuxtoolOdds() {
    std::filesystem::create_directories(dir / "ligy");
    // The two clubs are built alike except for the third MakeClub argument, 34 against 28; the
    // test below expects the 34 side to win more often.
    Ttym home = MakeClub("DOM", "BOOOOZZZZUUBOZZU", 34);
    Ttym away = MakeClub("HOS", "BOOOOZZZZUUBOZZU", 28);
    for (Ttym* c : {&home, &away}) {
      for (int i = 1; i <= 16; ++i) c->hraci[i].cena = 200000;
    }
    WriteClubFile(dir / "ligy/TST1tymy.dux", {home, away});
  }
  // Prefixes the caller's arguments with the odds command and the fixture's world folder.
  std::vector<std::string> Odds(std::vector<std::string> more) {
    std::vector<std::string> args = {"odds", "--world", dir.path().string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  TestDir dir;
};

TEST_F(DuxtoolOdds, PrintsChancesThatAddUpAndFavourTheStrongerClub) {
  for (const bool realistic : {false, true}) {
    SCOPED_TRACE(realistic);
    // The mixed-case keys are accepted, because club keys ignore letter case.
    std::vector<std::string> args = {"--home", "dom", "--away", "HOS", "--runs", "400", "--json"};
    if (realistic) args.push_back("--realistic");
    const ToolResult r = Duxtool(Odds(args));
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["runs"], 400);
    EXPECT_EQ(j["realistic"], realistic);
    const double sum =
        j["home_win"].get<double>() + j["draw"].get<double>() + j["away_win"].get<double>();
    // The three percentages are rounded, so their sum may miss 100 by a little; 0.2 allows for
    // that.
    EXPECT_NEAR(sum, 100.0, 0.2);
    EXPECT_GT(j["home_win"].get<double>(), j["away_win"].get<double>());
    // rfind with position 0 checks that the caption starts with this text.
    EXPECT_EQ(j["caption"].get<std::string>().rfind("Šance: domácí ", 0), 0u);
    ASSERT_FALSE(j["scores"].empty());
  }
  // The text form names the clubs and the three chances; the same seed prints the same.
  const ToolResult a = Duxtool(Odds({"--home", "DOM", "--away", "HOS", "--runs", "300"}));
  const ToolResult b = Duxtool(Odds({"--home", "DOM", "--away", "HOS", "--runs", "300"}));
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out.find("FC DOM vs. FC HOS (300 matches)"), std::string::npos);
  EXPECT_NE(a.out.find("Home win: "), std::string::npos);
  EXPECT_NE(a.out.find("Likeliest scores: "), std::string::npos);
}

TEST_F(DuxtoolOdds, RefusesWhatItCannotWeigh) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--home", "DOM", "--away", "dom"}, "name the same club"},
      {{"--home", "DOM", "--away", "HOZ"}, "no club with the key \"HOZ\""},
      {{"--home", "DOM", "--away", "HOS", "--runs", "0"}, "--runs"},
  };
  for (const auto& c : cases) {
    const ToolResult r = Duxtool(Odds(c.args));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
  }
  // outlook given a save that does not exist fails with an "error: " prefix.
  const ToolResult missing = Duxtool({"outlook", "--load", (dir / "none.sav").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("error: "), std::string::npos);
}

TEST(DuxtoolOutlook, WeighsTheLeagueOfASavedCareer) {
  // DUX_SAVE_SEEDS_DIR and DUX_GAMEDATA_DIR are macros giving the folders of a saved career and of
  // the generated world.
  const std::string save = std::string(DUX_SAVE_SEEDS_DIR) + "/CZE1_week20.sav";
  const ToolResult r =
      Duxtool({"outlook", "--world", DUX_GAMEDATA_DIR, "--load", save, "--runs", "60", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["league"], "CZE1");
  EXPECT_EQ(j["runs"], 60);
  ASSERT_GE(j["clubs"].size(), 10u);
  double title = 0;
  int users = 0;
  for (const auto& c : j["clubs"]) {
    title += c["title"].get<double>();
    users += c["user"].get<bool>();
    // Expected points can only add to the points already won, so they never fall below them.
    EXPECT_GE(c["expected_points"].get<double>(), c["points"].get<double>());
    EXPECT_TRUE(c.contains("relegation"));
  }
  // Each club's title chance is rounded, so the tolerance grows with the number of clubs, 0.1 per
  // club.
  EXPECT_NEAR(title, 100.0, 0.1 * static_cast<double>(j["clubs"].size()));
  // Exactly one club in the league belongs to the user.
  EXPECT_EQ(users, 1);
  const ToolResult text =
      Duxtool({"outlook", "--world", DUX_GAMEDATA_DIR, "--load", save, "--runs", "20"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Title"), std::string::npos);
}

}  // namespace
}  // namespace dux::testing
