/*
 * Tests the league-definition helpers against a registry built in memory by the fixture.
 * `AddLeague` gives each league its clubs and final standings, and writes a definition file that
 * `ReadLeagueDefinition` can load. The tests cover the status labels shown for table places. They
 * cover the place windows from which `PickClubNearPlace` and `PickClubNearPlaceLow` draw, and that
 * `LevelExistsElsewhere` agrees with the pick. They also cover the registry order standing in when
 * no standings exist.
 */
#include "model/league_definitions.h"

#include <gtest/gtest.h>

#include <set>

#include "model/league_definition_file.h"
#include "support/test_dir.h"

namespace dux {
namespace {

// A registry of leagues with the given keys and levels; every league has `clubs` clubs named
// "<key> n", and its final standings list them in registry order.
class Registry : public ::testing::Test {
 protected:
  void AddLeague(const char* key, int level, int clubs, int promoted = 0, int relegated = 0) {
    // Leagues are numbered from 1: the first `AddLeague` call yields index 1, which the label test
    // relies on.
    const int l = ++g->pocetlig;
    Tligainfo& info = g->ligy[l];
    info.klic = key;
    info.uroven = static_cast<int8_t>(level);
    info.pocettymu = static_cast<int8_t>(clubs);
    for (int i = 1; i <= clubs; ++i) {
      info.kluby[i].nazev = std::string(key) + " " + std::to_string(i);
      // The standings list the clubs in registry order, so club i finished at place i, and the
      // clubs drawn below read directly as places.
      g->konecneporadi[l][i] = info.kluby[i].nazev;
    }
    Tliga def;
    def.klic = key;
    def.zeme = "CZE";
    def.pocettymu = static_cast<int8_t>(clubs);
    def.postupuje = static_cast<int8_t>(promoted);
    def.sestupuje = static_cast<int8_t>(relegated);
    def.uroven = static_cast<int8_t>(level);
    def.opakovani = 2;
    // The definitions directory is created before the file is written into it.
    std::filesystem::create_directories(g->paths.ligy());
    WriteLeagueDefinitionFile(g->paths.ligy(LeagueDefinitionFileName(def.klic)), def);
  }
  std::set<int> PlacesDrawn(bool low, int place, int level) {
    std::set<int> seen;
    // The picks are random, so 400 draws are taken to collect every club of the window. The set
    // holds each club index once.
    for (int i = 0; i < 400; ++i) {
      const auto pick =
          low ? PickClubNearPlaceLow(*g, place, level) : PickClubNearPlace(*g, place, level);
      EXPECT_TRUE(pick.has_value());
      if (pick) seen.insert(pick->club);
    }
    return seen;
  }

  testing::TestDir dir;
  // `dir` is declared before `g`, so it already exists when this initializer reads its path.
  std::unique_ptr<Game> g = [this] {
    auto game = NewGame();
    game->paths = GamePaths(dir.path());
    return game;
  }();
};

TEST_F(Registry, ReadLeagueDefinitionFillsTheCurrentLeague) {
  AddLeague("CZE1", 1, 16, 0, 2);
  ReadLeagueDefinition(*g, "CZE1");
  EXPECT_EQ(g->aktliga.klic, Text<4>("CZE1"));
  EXPECT_EQ(g->aktliga.sestupuje, 2);
}

TEST_F(Registry, StatusLabelLaterRuleWins) {
  AddLeague("CZE2", 2, 16, 1, 3);
  const int l = 1;
  // Club 1 is both promoted and named in the first Champions League slot, so the list's label must
  // win.
  g->evropskamista[l].lm[1] = "CZE2 1";
  g->evropskamista[l].pu[2] = "CZE2 5";
  struct Case {
    int club;
    const char* label;
  } cases[] = {
      {1, "Liga mistrů"},  // promoted, but also in the Champions League list
      {2, ""},
      {5, "Pohár UEFA"},
      {13, ""},
      {14, "Sestup"},
      {16, "Sestup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.club);
    // The last argument is a width: at 20 the full label fits, while at 3 "Postup" is cut to
    // "Pos".
    EXPECT_EQ(LeagueStatusLabel(*g, l, c.club, 20), c.label);
  }
  g->evropskamista[l].lm[1] = "";
  EXPECT_EQ(LeagueStatusLabel(*g, l, 1, 20), "Postup");
  EXPECT_EQ(LeagueStatusLabel(*g, l, 1, 3), "Pos");
  // League 9 was never added, so it gets no label.
  EXPECT_EQ(LeagueStatusLabel(*g, 9, 1, 20), "");
  // A club missing from the standings earns no place-based label.
  g->konecneporadi[l][1] = "";
  EXPECT_EQ(LeagueStatusLabel(*g, l, 1, 20), "");
}

TEST_F(Registry, PlaceWindows) {
  AddLeague("CZE1", 1, 16);
  AddLeague("SVK1", 1, 16);
  g->aktliga.klic = "CZE1";  // the current league is never picked
  struct Case {
    bool low;
    int place;
    std::set<int> expected;
  } cases[] = {
      {false, 1, {1, 2, 3, 4, 5}},          {false, 16, {12, 13, 14, 15, 16}},
      {false, 8, {6, 7, 8, 9, 10}},         {true, 1, {1, 2, 3, 4, 5, 6}},
      {true, 16, {11, 12, 13, 14, 15, 16}}, {true, 8, {4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.low ? "low " : "") << c.place);
    // The plain window covers five places around the given one and shifts to stay inside the
    // table: place 1 gives 1 to 5, and place 8 gives 6 to 10. The low window covers six places:
    // place 8 gives 4 to 9.
    EXPECT_EQ(PlacesDrawn(c.low, c.place, 1), c.expected);
  }
}

TEST_F(Registry, SmallLeagueWindowStaysInsideTheTable) {
  AddLeague("CZE1", 1, 16);
  AddLeague("MLT1", 3, 4);
  g->aktliga.klic = "CZE1";
  // In a 4-club league both windows shrink to the whole table.
  EXPECT_EQ(PlacesDrawn(false, 1, 3), (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(PlacesDrawn(true, 4, 3), (std::set<int>{1, 2, 3, 4}));
}

TEST_F(Registry, GuardAndPickAgreeSoThePickNeverLoops) {
  AddLeague("CZE1", 1, 16);
  AddLeague("CZE2", 1, 16);  // a second league of a first-level country
  AddLeague("SVK1", 2, 12);  // the last registry league
  g->aktliga.klic = "CZE1";
  struct Case {
    int level;
    bool exists;
    int league;
  } cases[] = {
      {1, false, 0},  // only "CZE2" has level 1 elsewhere, and a "2" league is no level-1 pick
      {2, true, 3},   // the last league of the registry can be drawn
      {12, true, 2},
      {3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The check and the pick must agree on every level, because the pick is only made when a
    // matching league exists.
    EXPECT_EQ(LevelExistsElsewhere(*g, c.level), c.exists);
    const auto pick = PickClubNearPlace(*g, 3, c.level);
    EXPECT_EQ(pick.has_value(), c.exists);
    if (pick) {
      EXPECT_EQ(pick->league, c.league);
    }
  }
}

TEST_F(Registry, BeforeAnyStandingsTheRegistryOrderStandsIn) {
  AddLeague("CZE1", 1, 16);
  AddLeague("SVK1", 1, 10);
  g->aktliga.klic = "CZE1";
  // With the second league's standings cleared, place 10 in its 10-club table still gives places 6
  // to 10 from registry order.
  for (auto& name : g->konecneporadi[2]) name = "";
  EXPECT_EQ(PlacesDrawn(false, 10, 1), (std::set<int>{6, 7, 8, 9, 10}));
}

}  // namespace
}  // namespace dux
