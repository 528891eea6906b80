// duxtool new-game and world over the generated world.
#include "tools/duxtool/world_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/worldgen/generated_world.h"
#include "tools/duxtool/commands.h"

namespace dux::tool {
namespace {

using worldgen::testing::World;

// StartNewGame matches keys regardless of case and suggests a near key for an unknown league or a
// club one letter off. It rejects club keys of the wrong length, such as the empty key or ten
// letters against the eight of CZEHVEZD. A club of another league is refused with the league
// named.
TEST(NewGameCommand, StartsACareerOrExplainsTheChoice) {
  struct Case {
    const char* league;
    const char* club;
    int status;
    const char* expected;  // in the output, or in the error on failure
  };
  const Case cases[] = {
      {"CZE1", "CZEHVEZD", kExitOk, "New career: AC Hvězda Praha (1. česká liga)"},
      {"cze1", "czehvezd", kExitOk, "New career: AC Hvězda Praha (1. česká liga)"},
      {"CZE9", "CZEHVEZD", kExitFailure,
       "no league with the key \"CZE9\" (did you mean \"CZE1\"?)"},
      {"CZE1", "SVKDUNAJ", kExitFailure, "no club with the key \"SVKDUNAJ\" in CZE1"},
      {"CZE1", "CZEHVEZX", kExitFailure, "(did you mean \"CZEHVEZD\"?)"},
      {"CZE1", "", kExitFailure, "is not a club key"},
      {"CZE1", "CZEHVEZDXX", kExitFailure, "is not a club key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.league) + " " + c.club);
    dux::testing::TestDir career;
    NewGameOptions o;
    o.league = c.league;
    o.club = c.club;
    o.game = career.path();
    o.world = World().dir.path();
    std::ostringstream out, err;
    EXPECT_EQ(StartNewGame(o, out, err), c.status);
    // Success is reported on out, failure on err, so the expected text is searched in the stream
    // that matches the status.
    const std::string text = c.status == kExitOk ? out.str() : err.str();
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    // rozpis.dux must exist exactly when the command succeeded, so a refused choice writes
    // nothing.
    EXPECT_EQ(std::filesystem::exists(career.path() / "output" / "rozpis.dux"),
              c.status == kExitOk);
  }
}

TEST(WorldCommand, SummarisesEveryLeague) {
  std::ostringstream out, err;
  ASSERT_EQ(PrintWorld(World().dir.path(), out, err), kExitOk) << err.str();
  for (const auto& league : World().sources.leagues) {
    // Each league line is the key, two spaces, the name and the club count taken from the sources.
    EXPECT_NE(out.str().find(league.key + "  " + league.name + ": " + std::to_string(league.clubs) +
                             " clubs"),
              std::string::npos)
        << league.key;
  }
  EXPECT_NE(out.str().find("Squad sizes:"), std::string::npos);
  // Each club is listed with the key the other commands take.
  EXPECT_NE(out.str().find("    CZEHVEZD AC Hvězda Praha"), std::string::npos);
  dux::testing::TestDir empty;
  std::ostringstream out2, err2;
  // An empty directory has no seznam.dux, and the error must name that file.
  EXPECT_EQ(PrintWorld(empty.path(), out2, err2), kExitFailure);
  EXPECT_NE(err2.str().find("seznam.dux"), std::string::npos);
}

}  // namespace
}  // namespace dux::tool
