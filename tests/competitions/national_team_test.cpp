// The national team: the qualification draw, the national team's week, the tournament and the
// change of phase.
#include "competitions/national_team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "competitions/national_data.h"
#include "model/week_code.h"
#include "support/career.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::Career;

// Collects the country codes of every qualification group in group order. Groups and places are
// read from 1, and only the first `pocet` places of a group are read, so unused slots never add a
// code.
std::vector<std::string> GroupCountries(const Game& g) {
  std::vector<std::string> codes;
  for (int gi = 1; gi <= g.repre.pocetskupin; ++gi) {
    for (int p = 1; p <= g.repre.kvalifikace[gi].pocet; ++p)
      codes.push_back(g.repre.kvalifikace[gi].zeme[p].kod.str());
  }
  return codes;
}

// Walks every group of `skupiny` and keeps only non-empty codes, so empty slots do not count
// towards the 32 teams checked later.
std::vector<std::string> TournamentTeams(const Game& g) {
  std::vector<std::string> codes;
  for (const auto& group : g.repre.skupiny) {
    for (const Tnarodniskupinatym& t : group) {
      if (!t.kod.empty()) codes.push_back(t.kod.str());
    }
  }
  return codes;
}

bool Has(const std::vector<std::string>& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// Each of the three seeds must give a fresh career in the "ks" phase with its first national match
// still to play.
TEST(NationalTeam, TheCareerStartsWithTheWorldCupQualificationWithoutHolderAndHost) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Career c(seed, "CZE1", "CZEHVEZD");
    const Game& g = *c.g;
    EXPECT_EQ(g.repre.faze, "ks");
    EXPECT_EQ(g.repre.zapasrepre, 1);
    const std::vector<std::string> codes = GroupCountries(g);
    EXPECT_EQ(g.repre.pocetskupin, 16);
    // Sixteen groups of five or six holding 94 countries means 96 − 94 = 2 groups of five and
    // fourteen of six.
    EXPECT_EQ(codes.size(), 94u) << "every country but the holder and the host";
    // The set is as large as the list only if no country was drawn into two places.
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size());
    EXPECT_FALSE(Has(codes, g.repre.mistrsvetazeme.str()));
    EXPECT_FALSE(Has(codes, g.engine.hostitelms.str()));
    for (int gi = 1; gi <= g.repre.pocetskupin; ++gi) {
      EXPECT_TRUE(g.repre.kvalifikace[gi].pocet == 5 || g.repre.kvalifikace[gi].pocet == 6);
    }
    // The user's country plays its group: ten matches in a group of six, eight in one of five.
    const int ug = UserQualificationGroup(g);
    ASSERT_NE(ug, 0);
    int matches = 0;
    for (const Treprzapas& z : g.repre.zapasy) {
      // Entries without a first side are empty slots; every filled one must involve the user's
      // country.
      if (z.strany[1].zeme.empty()) continue;
      ++matches;
      EXPECT_TRUE(z.strany[1].zeme == "CZE" || z.strany[2].zeme == "CZE");
    }
    // A group is a double round robin, so a team meets each of its n − 1 rivals twice: 5 × 2 = 10
    // matches in a group of six, 4 × 2 = 8 in one of five.
    EXPECT_EQ(matches, g.repre.kvalifikace[ug].pocet == 6 ? 10 : 8);
    EXPECT_FALSE(g.repre.narodnistadion.empty());
  }
}

TEST(NationalTeam, TheNationalWeekPlaysTheUsersMatchAndTheWholeMatchday) {
  Career c(4, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  c.SetWeek('l', 'r');
  // The squad is nominated under one week code before the match is played under the next; the test
  // keeps that order.
  NominateNationalSquad(g);
  c.SetWeek('r', 'l');
  // A copy taken before the match, so its first side being empty tells afterwards whether the user
  // had a fixture on this matchday.
  const Treprzapas before = g.repre.zapasy[1];
  PlayNationalTeamMatch(g);
  EXPECT_EQ(g.repre.zapasrepre, 2);
  int fixtures = 0;
  for (int gi = 1; gi <= g.repre.pocetskupin; ++gi) {
    int points = 0;
    int goals_for = 0;
    int goals_against = 0;
    for (const Tkvalifikant& t : RankedGroup(g, gi)) {
      points += t.body;
      goals_for += t.golydane;
      goals_against += t.golydostane;
    }
    int expected_points = 0;
    for (const Tkvalzapas& f : g.repre.kvalzapasy[gi]) {
      if (f.domaci.empty()) continue;
      ++fixtures;
      EXPECT_EQ(f.odehran, 1);
      // A decided fixture hands out 3 points in all and a draw 1 + 1 = 2. So a 2:1 and a 0:0 make
      // a group table's points add up to 5, and its goals scored equal its goals conceded.
      expected_points += f.golydomaci == f.golyhoste ? 2 : 3;
    }
    EXPECT_EQ(points, expected_points);
    EXPECT_EQ(goals_for, goals_against);
  }
  // On one matchday a group of five plays two fixtures while one team rests, and a group of six
  // plays three, so sixteen groups give at least 32.
  EXPECT_GE(fixtures, 16 * 2);
  if (!before.strany[1].zeme.empty()) {
    const Treprzapas& r = g.repre.zapasy[1];
    EXPECT_FALSE(r.stadion.empty());
    // The user's fixture of the group took the result of the match the user's team played.
    bool found = false;
    for (const auto& group : g.repre.kvalzapasy) {
      for (const Tkvalzapas& f : group) {
        // The fixture is matched by home and away codes together, so the return fixture with sides
        // swapped is not taken for it.
        if (f.domaci == r.strany[1].zeme && f.hoste == r.strany[2].zeme) {
          found = true;
          EXPECT_EQ(f.golydomaci, r.strany[1].goly);
          EXPECT_EQ(f.golyhoste, r.strany[2].goly);
        }
      }
    }
    EXPECT_TRUE(found);
  }
}

TEST(NationalTeam, NoInjuredPlayerIsNominated) {
  Career c(5, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  // Every Czech player of the user's league but a few is injured.
  std::set<std::string> injured;
  int fit = 0;
  for (int t = 1; t <= g.aktliga.pocettymu; ++t) {
    for (Thrac& p : g.tymy[t].hraci) {
      if (!p.occupied() || !(Text<3>(p.stat) == "CZE")) continue;
      // The running count injures the first and second Czech player of every three and leaves the
      // third fit, so some fit players remain to be nominated.
      if (++fit % 3 != 0) {
        p.zraneni = 2;
        injured.insert(p.jmeno.str());
      }
    }
  }
  c.SetWeek('l', 'r');
  NominateNationalSquad(g);
  int nominated = 0;
  for (int t = 1; t <= g.aktliga.pocettymu; ++t) {
    for (const Thrac& p : g.tymy[t].hraci) {
      // A non-zero `reprezentace` marks a nominee, and each one found must be uninjured.
      if (!p.occupied() || p.reprezentace == 0) continue;
      ++nominated;
      EXPECT_EQ(p.zraneni, 0) << p.jmeno.str();
    }
  }
  EXPECT_GT(nominated, 0);
  // The nominees abroad come from the other leagues' files, never from the injured here.
  for (const Tnominovany& n : g.week.nominovani) {
    if (!n.jmeno.empty()) EXPECT_FALSE(n.liga == g.aktliga.klic) << n.jmeno.str();
  }
}

TEST(NationalTeam, TheQualificationSendsItsBestAndTheHolderAndHostToTheWorldCup) {
  Career c(6, "CZE1", "CZEHVEZD");
  Game& g = *c.g;
  // Place 1 of every group wins everything, place 2 of a group of six is second.
  for (int gi = 1; gi <= g.repre.pocetskupin; ++gi) {
    auto& group = g.repre.kvalifikace[gi];
    group.zeme[1].body = 30;
    group.zeme[2].body = 20;
    group.zeme[3].body = 10;
  }
  std::vector<std::string> expected;
  for (int gi = 1; gi <= g.repre.pocetskupin; ++gi) {
    const auto& group = g.repre.kvalifikace[gi];
    expected.push_back(group.zeme[1].kod.str());
    // One qualifier from a group of five and two from a group of six. Fourteen sixes and two fives
    // give 28 + 2 = 30, and the holder and host make the 32 checked below.
    if (group.pocet == 6) expected.push_back(group.zeme[2].kod.str());
  }
  const std::string holder = g.repre.mistrsvetazeme.str();
  const std::string host = g.engine.hostitelms.str();
  AdvanceNationalPhase(g);
  EXPECT_EQ(g.repre.faze, "ms");
  EXPECT_EQ(g.repre.turnajkolo, 1);
  const std::vector<std::string> teams = TournamentTeams(g);
  EXPECT_EQ(teams.size(), 32u);
  EXPECT_EQ(std::set<std::string>(teams.begin(), teams.end()).size(), 32u);
  for (const std::string& code : expected) EXPECT_TRUE(Has(teams, code)) << code;
  EXPECT_TRUE(Has(teams, holder));
  EXPECT_TRUE(Has(teams, host));

  // A tournament season: ten friendlies against different countries not much stronger.
  const auto own = FindNationalTeam(g.paths, "CZE");
  ASSERT_TRUE(own.has_value());
  std::set<std::string> opponents;
  for (const Treprzapas& z : g.repre.zapasy) {
    // The opponent is whichever side is not the Czech one.
    const Text<3> other = z.strany[1].zeme == "CZE" ? z.strany[2].zeme : z.strany[1].zeme;
    ASSERT_FALSE(other.empty());
    opponents.insert(other.str());
    const auto data = FindNationalTeam(g.paths, other);
    ASSERT_TRUE(data.has_value());
    // An opponent may be at most 8 points of average skill stronger than the Czech team.
    EXPECT_LE(data->AverageSkill(), own->AverageSkill() + 8) << other.str();
  }
  EXPECT_EQ(opponents.size(), 10u);
}

TEST(NationalTeam, TheTournamentEndsWithOneWinnerAndTheNextHost) {
  for (uint64_t seed : {7, 8}) {
    SCOPED_TRACE(seed);
    Career c(seed, "CZE1", "CZEHVEZD");
    Game& g = *c.g;
    AdvanceNationalPhase(g);
    ASSERT_EQ(g.repre.faze, "ms");
    // The week code is set before `PrepareTournament`, which sets up the groups read just below.
    c.SetWeek('l', 'k');
    PrepareTournament(g);
    std::map<std::string, int> group_of;
    for (int gi = 1; gi <= 8; ++gi) {
      for (const Tnarodniskupinatym& t : g.repre.skupiny[gi]) group_of[t.kod.str()] = gi;
    }
    const Text<3> old_host = g.engine.hostitelms;
    int stages = 0;
    // The cap of ten stages stops the loop should the tournament never report its end. Seven
    // stages take `turnajkolo` from 1 to 8.
    while (TournamentRunning(g) && stages < 10) {
      PlayTournamentStage(g);
      ++stages;
    }
    EXPECT_EQ(stages, 7);
    EXPECT_EQ(g.repre.turnajkolo, 8);
    for (int k = 1; k <= 8; ++k) {
      // Stage 4 is the first knock-out round: 16 teams in 8 matches, none between two teams of the
      // same group.
      const Tzapas& z = g.repre.turnaj[4][k];
      EXPECT_NE(group_of[z.strana[1].zeme.str()], group_of[z.strana[2].zeme.str()]);
    }
    for (int s = 4; s <= 7; ++s) {
      // Each stage has half as many matches as teams: 16 → 8, 8 → 4, 4 → 2, 2 → 1.
      for (int k = 1; k <= g.repre.turnajpocty[s] / 2; ++k) {
        const Tzapas& z = g.repre.turnaj[s][k];
        EXPECT_NE(z.strana[1].goly, z.strana[2].goly) << "a knock-out match is decided";
      }
    }
    const Tzapas& final = g.repre.turnaj[7][1];
    // Knock-out matches end without a draw, so the side with more goals in the final is the
    // winner.
    const int w = final.strana[1].goly > final.strana[2].goly ? 1 : 2;
    EXPECT_EQ(g.repre.mistrsvetazeme, final.strana[w].zeme);
    EXPECT_EQ(g.repre.vitezovems[1], final.strana[w].zeme);
    EXPECT_FALSE(g.engine.hostitelms == old_host);
    EXPECT_FALSE(g.engine.hostitelms == g.repre.mistrsvetazeme);
    EXPECT_EQ(g.repre.poradatelems[kHostMemory], g.engine.hostitelms);

    // The season change draws the European Championship qualification without its holder
    // and host.
    AdvanceNationalPhase(g);
    EXPECT_EQ(g.repre.faze, "ke");
    EXPECT_EQ(g.repre.turnajkolo, 0);
    EXPECT_EQ(g.repre.pocetms, 1);
    const std::vector<std::string> codes = GroupCountries(g);
    EXPECT_EQ(g.repre.pocetskupin, 8);
    EXPECT_FALSE(Has(codes, g.repre.mistrevropyzeme.str()));
    EXPECT_FALSE(Has(codes, g.engine.hostitelme.str()));
  }
}

TEST(NationalTeam, TheKnockOutDrawNeverPairsAGroupWithItself) {
  Career c(9, "CZE1", "CZEHVEZD");
  for (int groups : {2, 4, 8}) {
    for (int draw = 0; draw < 50; ++draw) {
      // Position gi − 1 holds the group that group gi meets. The result must be a permutation with
      // no group paired with itself; with 2 groups only {2, 1} passes.
      const std::vector<int> pairs = DrawKnockOutPairs(*c.g, groups);
      ASSERT_EQ(pairs.size(), static_cast<size_t>(groups));
      EXPECT_EQ(std::set<int>(pairs.begin(), pairs.end()).size(), pairs.size());
      for (int gi = 1; gi <= groups; ++gi) EXPECT_NE(pairs[static_cast<size_t>(gi - 1)], gi);
    }
  }
}

}  // namespace
}  // namespace dux
