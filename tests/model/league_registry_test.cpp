/*
 * Checks the key lookups over a game's leagues, teams and clubs. Each lookup returns a one-based
 * index, or 0 when the key is empty or unknown. A league stored past pocetlig, and a team stored
 * past aktliga.pocettymu, both count as unknown.
 */
#include "model/league_registry.h"

#include <gtest/gtest.h>

namespace dux {
namespace {

TEST(LeagueRegistry, LookupsByKey) {
  auto g = NewGame();
  g->pocetlig = 2;
  g->ligy[1].klic = "CZE1";
  g->ligy[2].klic = "SVK1";
  g->ligy[2].pocettymu = 2;
  g->ligy[2].kluby[1].nazev = "Inter";
  g->ligy[2].kluby[2].nazev = "Slovan";
  g->ligy[3].klic = "ENG1";  // beyond pocetlig: not in the registry
  g->aktliga.pocettymu = 2;
  g->tymy[1].kod = "SPA";
  g->tymy[2].kod = "SLA";
  g->tymy[3].kod = "BAN";  // beyond pocettymu

  EXPECT_EQ(LeagueIndex(*g, "SVK1"), 2);
  EXPECT_EQ(LeagueIndex(*g, "ENG1"), 0);
  EXPECT_EQ(LeagueIndex(*g, ""), 0);
  EXPECT_EQ(FindTeam(*g, "SLA"), 2);
  EXPECT_EQ(FindTeam(*g, "BAN"), 0);
  EXPECT_EQ(FindTeam(*g, ""), 0);
  EXPECT_EQ(ClubIndexInLeague(*g, 2, "Slovan"), 2);
  EXPECT_EQ(ClubIndexInLeague(*g, 2, "Sparta"), 0);
  // League 9 lies past pocetlig, so the answer is 0 whatever the name.
  EXPECT_EQ(ClubIndexInLeague(*g, 9, "Slovan"), 0);
}

}  // namespace
}  // namespace dux
