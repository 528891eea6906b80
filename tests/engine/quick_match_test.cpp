// The quick match draws its results from the game's generator: the same clubs and seed must give
// the same match to the last bit, so a rewrite of the engine that moves, adds or drops a draw, or
// reorders the arithmetic of a player's condition, shows here. The expected values were recorded
// from the engine; change them only on purpose.
#include "engine/quick_match.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/match_day.h"
#include "engine_fixture.h"
#include "model/match_replay_record.h"

namespace dux::testing {
namespace {

// A squad of `posts` whose players differ in age (every band of the fatigue table), skill and
// condition, so that the scorers' ranking, the formation and the fatigue all have a choice.
Ttym Squad(std::string_view key, std::string_view posts, int skill) {
  Ttym club = EngineTest::Valued(MakeClub(key, posts, skill));
  static constexpr int kAges[] = {30, 16, 17, 19, 22, 27, 34, 37, 24, 31, 20, 29, 18, 35, 26, 21};
  for (int i = 1; i <= static_cast<int>(posts.size()); ++i) {
    Thrac& p = club.hraci[i];
    p.vek = static_cast<int8_t>(kAges[(i - 1) % 16]);
    p.schopnost1 = static_cast<int8_t>(skill + (i * 7) % 9 - 4);
    p.schopnost2 = static_cast<int8_t>(skill + (i * 5) % 7 - 3);
    p.kondice = 100 - (i * 13) % 17 * 1.5;
    p.forma = static_cast<int8_t>(1 + (i * 11) % 20);
  }
  return club;
}

struct QuickCase {
  const char* name;
  const char* tyden;
  int round;  // the competition's round (the league's round is the fixture's)
  const char* home;
  int home_skill;
  const char* away;
  int away_skill;
  // What a case changes beyond the clubs.
  bool realistic = false;
  bool user_at_home = false;  // the user's club plays at home: its takers, its kept match
  bool unvalued = false;      // a club from outside the registry: its values and skills drawn
  bool fresh = false;         // condition and form not yet set: drawn at the start
  const char* first_leg = "";
  bool score_only = false;  // as the odds play it: no fatigue
  const char* expected_first;
  const char* expected_totals;
};

class QuickMatchRecord : public EngineTest {
 protected:
  void Play(const QuickCase& c, uint64_t seed) {
    g->random.Seed(seed);
    g->tyden = c.tyden;
    g->engine.kolosouteze = c.round;
    g->engine.prvninoha = c.first_leg;
    g->nastaveni.realisticke_vysledky = c.realistic;
    Ttym home = Squad("DOM", c.home, c.home_skill);
    Ttym away = Squad("HOS", c.away, c.away_skill);
    // The home side plays with one of its starters unfit and one still injured from before:
    // neither takes a step of fatigue, nor a place on the pitch.
    home.hraci[7].nehraje = 1;
    away.hraci[4].zraneni = 1;
    for (Ttym* club : {&home, &away}) {
      for (int i = 1; i <= kMaxSquad; ++i) {
        if (c.unvalued) club->hraci[i].cena = 0;
        if (c.fresh) club->hraci[i].kondice = 0;
        if (c.fresh) club->hraci[i].forma = 0;
      }
    }
    g->vastym = 0;
    if (c.user_at_home) MakeUserClub(home);
    SetClubs(home, away);
    if (c.score_only) {
      SetMatchStart(*g);
      g->engine.rezim = kScoreOnly;
      QuickMatch(*g);
    } else {
      PlayMatch(*g);
    }
  }

  // Score, scorers with their minutes, cards and fouls, the injured (with the visitors' starter
  // who came injured, moved to the bench at the first hard foul) and the sent off.
  std::string Summary() const {
    std::string out;
    const Tzapas& z = g->aktzapas;
    out += std::to_string(z.strana[1].goly) + ":" + std::to_string(z.strana[2].goly);
    for (int t = 1; t <= 2; ++t) {
      out += t == 1 ? " |" : " ||";
      for (int k = 1; k <= std::min<int>(z.strana[t].goly, 10); ++k) {
        const std::string name = z.strana[t].strelci[k].str();
        out += " " + name.substr(name.find(',') + 1) + "@" + std::to_string(z.strana[t].minuty[k]);
      }
      out += " f" + std::to_string(z.sestavy[t].fauly) + " y" + std::to_string(z.sestavy[t].zlute) +
             " r" + std::to_string(z.sestavy[t].cervene);
      for (int i = 1; i <= kLastSubstitute; ++i) {
        const Thrac& p = g->zapastymy[t].hraci[i];
        if (p.vyloucen != 0) out += " off" + std::to_string(i);
        if (p.zraneni >= 1) out += " inj" + std::to_string(i) + "x" + std::to_string(p.zraneni);
      }
    }
    return out;
  }

  // Every bit the match leaves behind: both clubs and the match record in the save's form
  // (condition to the last bit), the generator's state, the engine's set-up and grids, and the
  // match kept for its replay.
  std::string Outcome() const {
    MatchReplayRecord r;
    r.generator = g->random.state();
    r.tym1 = g->zapastymy[1];
    r.tym2 = g->zapastymy[2];
    r.po = g->aktzapas;
    std::string out = WriteMatchReplayRecord(r);
    const EngineState& e = g->engine;
    char buffer[64];
    for (int t = 1; t <= 2; ++t) {
      for (int i = 0; i <= kMaxSquad; ++i) {
        std::snprintf(buffer, sizeof buffer, " %a", g->zapastymy[t].hraci[i].kondice);
        out += buffer;
      }
      out += " " + std::to_string(e.sila[t]) + " " + std::to_string(e.sance[t]) + " " +
             std::to_string(e.pocetstridani[t]) + std::to_string(e.cervenatym[t]) +
             std::to_string(e.zranenytym[t]);
      for (int k = 1; k <= kMaxAttacks; ++k) out += " " + std::to_string(e.utoky[t][k]);
      for (int k = 1; k <= kMaxIncidents; ++k) out += " " + std::to_string(e.incidenty[t][k]);
      for (int row = 0; row < kGridRows; ++row) {
        for (int col = 0; col < kGridColumns; ++col) {
          out += static_cast<char>('a' + e.rozestaveni[t].at(row, col));
          out += static_cast<char>('a' + e.hriste[t].at(row, col));
        }
      }
    }
    out += " " + std::to_string(e.rozdil) + " " + std::to_string(e.minuta);
    for (const std::string& kept : g->archiv.zapasy) out += kept;
    return out;
  }
};

uint64_t Fnv1a(uint64_t h, std::string_view bytes) {
  for (const char c : bytes) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

constexpr int kSeeds = 25;

const QuickCase kCases[] = {
    {.name = "equal clubs, league",
     .tyden = "l",
     .round = 0,
     .home = "BOOOOZZZZUUBOZZUZO",
     .home_skill = 30,
     .away = "BOOOOZZZZUUBOZZUZO",
     .away_skill = 30,
     .expected_first = "1:0 | DOM11@42 f4 y1 r0 || f10 y2 r0 inj13x1",
     .expected_totals =
         "goals 49, yellow 48, red 0, injured 0, extra time 0, shoot-outs 0, e87ac5a05e3d6ba2"},
    {.name = "strong home side",
     .tyden = "l",
     .round = 0,
     .home = "BOOOOZZZZUUBOZZU",
     .home_skill = 42,
     .away = "BOOOOZZZZUUBOZZU",
     .away_skill = 24,
     .expected_first = "4:0 | DOM6@29 DOM10@49 DOM4@74 DOM10@82 f5 y1 r0 || f5 y2 r0 inj13x1",
     .expected_totals =
         "goals 105, yellow 45, red 2, injured 0, extra time 0, shoot-outs 0, 2618da17dcab330d"},
    {.name = "strong visitor, lone striker at home",
     .tyden = "l",
     .round = 0,
     .home = "BOOOZZZZZZUBOZZU",
     .home_skill = 24,
     .away = "BOOOOZZZZUUBOZZU",
     .away_skill = 42,
     .expected_first = "0:2 | f9 y1 r0 || HOS10@74 HOS11@79 f7 y2 r0 inj13x1",
     .expected_totals =
         "goals 50, yellow 47, red 1, injured 1, extra time 0, shoot-outs 0, d9af8847a08bae97"},
    {.name = "national cup, extra time and shoot-outs",
     .tyden = "n",
     .round = 3,
     .home = "BOOOOZZZZUUBOZZU",
     .home_skill = 31,
     .away = "BOOOOZZZZUUBOZZU",
     .away_skill = 30,
     .expected_first = "1:0 | DOM11@101 f5 y0 r1 off2 || f7 y2 r0 inj13x1",
     .expected_totals =
         "goals 63, yellow 45, red 2, injured 2, extra time 3, shoot-outs 1, 2292c475669c67c8"},
    {.name = "super cup on neutral ground, ten men and a short bench",
     .tyden = "s",
     .round = 1,
     .home = "BOOOOZZZZU",
     .home_skill = 33,
     .away = "BOOOOZZZZUUBZ",
     .away_skill = 30,
     .expected_first = "1:2 | DOM10@71 f9 y1 r0 || HOS8@58 HOS11@83 f9 y2 r0 inj4x1",
     .expected_totals =
         "goals 60, yellow 47, red 0, injured 0, extra time 2, shoot-outs 3, 4d0517b1b0033012"},
    {.name = "second leg after 2:1",
     .tyden = "c",
     .round = 2,
     .home = "BOOOOZZZZUUBOZZU",
     .home_skill = 30,
     .away = "BOOOOZZZZUUBOZZU",
     .away_skill = 32,
     .first_leg = "2:1",
     .expected_first = "1:0 | DOM11@5 f6 y1 r0 inj13x3 || f8 y2 r0 inj13x1",
     .expected_totals =
         "goals 47, yellow 47, red 1, injured 2, extra time 0, shoot-outs 1, db8d1284b2c23aec"},
    {.name = "realistic results",
     .tyden = "l",
     .round = 0,
     .home = "BOOOOZZZZUUBOZZU",
     .home_skill = 34,
     .away = "BOOOZZZZZUUBOZZU",
     .away_skill = 29,
     .realistic = true,
     .expected_first =
         "5:0 | DOM5@5 DOM10@29 DOM10@41 DOM11@49 DOM11@86 f7 y3 r0 || f11 y0 r0 inj13x1",
     .expected_totals =
         "goals 67, yellow 111, red 1, injured 3, extra time 0, shoot-outs 0, 4097620a066ca1cf"},
    {.name = "the user's club at home",
     .tyden = "l",
     .round = 0,
     .home = "BOOOOZZZZUUBOZZU",
     .home_skill = 30,
     .away = "BOOOOZZZZUUBOZZU",
     .away_skill = 31,
     .user_at_home = true,
     .expected_first = "3:2 | DOM11@5 DOM6@22 DOM6@49 f5 y2 r0 || HOS5@58 HOS8@83 f5 y2 r0 inj13x1",
     .expected_totals =
         "goals 50, yellow 42, red 1, injured 2, extra time 0, shoot-outs 0, 19b23bb79019b7d8"},
    {.name = "clubs from outside the registry, first match of the season",
     .tyden = "u",
     .round = 3,
     .home = "BOOOOZZZZUUBOZZU",
     .home_skill = 36,
     .away = "BOOOZZZZZUUBOZZU",
     .away_skill = 30,
     .unvalued = true,
     .fresh = true,
     .expected_first = "3:0 | DOM11@50 DOM6@65 DOM8@75 f6 y1 r0 || f12 y2 r0 inj13x1",
     .expected_totals =
         "goals 70, yellow 51, red 2, injured 1, extra time 0, shoot-outs 0, ed05f0480581e7c6"},
    {.name = "score only, as the odds play it",
     .tyden = "n",
     .round = 2,
     .home = "BOOOOZZZZUUBOZZU",
     .home_skill = 30,
     .away = "BOOOOZZZZUUBOZZU",
     .away_skill = 33,
     .score_only = true,
     .expected_first = "1:0 | DOM10@121 f2 y2 r0 || f2 y2 r0 inj13x1",
     .expected_totals =
         "goals 46, yellow 42, red 1, injured 2, extra time 5, shoot-outs 4, 2982d5148938f263"},
};

TEST_F(QuickMatchRecord, SameClubsAndSeedPlayTheSameMatchToTheLastBit) {
  for (const QuickCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string first;
    int goals = 0, yellow = 0, red = 0, injured = 0, extra_time = 0, shootouts = 0;
    uint64_t digest = 14695981039346656037ULL;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      Play(c, static_cast<uint64_t>(seed));
      if (seed == 1) first = Summary();
      digest = Fnv1a(digest, Outcome());
      const Tzapas& z = g->aktzapas;
      for (int t = 1; t <= 2; ++t) {
        goals += z.strana[t].goly;
        yellow += z.sestavy[t].zlute;
        red += z.sestavy[t].cervene;
        injured += g->engine.zranenytym[t] ? 1 : 0;
        for (int k = 1; k <= std::min<int>(z.strana[t].goly, 10); ++k) {
          extra_time += z.strana[t].minuty[k] > 90 && z.strana[t].minuty[k] < 121;
          shootouts += z.strana[t].minuty[k] == 121;
        }
      }
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, digest);
    const std::string totals =
        "goals " + std::to_string(goals) + ", yellow " + std::to_string(yellow) + ", red " +
        std::to_string(red) + ", injured " + std::to_string(injured) + ", extra time " +
        std::to_string(extra_time) + ", shoot-outs " + std::to_string(shootouts) + ", " + hex;
    EXPECT_EQ(first, c.expected_first);
    EXPECT_EQ(totals, c.expected_totals);
  }
}

}  // namespace
}  // namespace dux::testing
