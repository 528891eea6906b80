// Every file worldgen writes reads back through its reader, and holds what the game needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/commentary.h"
#include "engine/commentary_keys.h"
#include "engine/names.h"
#include "model/club_file.h"
#include "model/cp1250.h"
#include "model/declension.h"
#include "model/fixture_pattern.h"
#include "model/league_definition_file.h"
#include "model/menu_file.h"
#include "model/name_file.h"
#include "model/national_formation_file.h"
#include "model/schedule_file.h"
#include "model/season_data_files.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "season/new_career.h"
#include "tests/worldgen/generated_world.h"
#include "valuation/valuation.h"

namespace dux::worldgen {
namespace {

using testing::World;

// Root is the directory of the shared generated world.
std::filesystem::path Root() {
  return World().dir.path();
}

// Reads a line-oriented file: its header, then every value as text.
std::vector<std::string> Values(const std::string& relative) {
  ValueFile file(Root() / relative);
  file->SkipHeader();
  std::vector<std::string> values;
  for (;;) {
    std::string v = file->ReadText();
    // eof is tested after the read, so the failed read at the end of the file is not kept as a
    // value.
    if (file->eof()) break;
    values.push_back(std::move(v));
  }
  return values;
}

// std::stoi throws on text that is not a number, which the EXPECT_NO_THROW checks below rely on.
int Number(const std::string& text) {
  return std::stoi(text);
}

// A league's definition paired with the clubs read from its tymy file.
struct League {
  Tliga definition;
  std::vector<Ttym> clubs;
};

// Leagues come in the order of the league list file; the test that follows relies on that order.
std::vector<League> Leagues() {
  std::vector<League> leagues;
  for (const auto& key : ReadLeagueList(Root() / "ligy" / kLeagueListFile)) {
    League l;
    l.definition = ReadLeagueDefinitionFile(Root() / "ligy" / LeagueDefinitionFileName(key));
    l.clubs = ReadClubFile(Root() / "ligy" / (std::string(key.raw()) + "tymy.dux"));
    leagues.push_back(std::move(l));
  }
  return leagues;
}

TEST(WorldFiles, LeaguesFitTheRecordsAndTheCalendar) {
  const auto leagues = Leagues();
  ASSERT_EQ(leagues.size(), World().sources.leagues.size());
  EXPECT_LE(leagues.size(), static_cast<size_t>(kMaxLeagues));
  std::set<std::string> keys;
  for (const auto& l : leagues) {
    SCOPED_TRACE(l.definition.klic.str());
    const int n = l.definition.pocettymu;
    EXPECT_EQ(static_cast<int>(l.clubs.size()), n);
    // opakovani must be even: each league plays whole halves.
    EXPECT_EQ(l.definition.opakovani % 2, 0);
    // half is the rounds in a half season: 10 clubs meeting 4 times give 9 * 4 / 2 = 18, and 20
    // clubs meeting twice give 19. It must lie within 13..23.
    const int half = (n - 1) * l.definition.opakovani / 2;
    EXPECT_GE(half, 13);
    EXPECT_LE(half, 23);
    for (const auto& c : l.clubs) {
      // Club keys must be unique across all leagues, not only within one.
      EXPECT_TRUE(keys.insert(c.kod.str()).second) << c.kod.str();
      EXPECT_EQ(c.zeme, l.definition.zeme);
      // A club's uroven is the last digit of its league key: a club in CZE2 has uroven 2.
      EXPECT_EQ(c.uroven, l.definition.klic.str().back() - '0');
    }
  }
  // The second league comes last, so the saved game archives each country's files once.
  std::set<std::string> countries;
  // Every league but the last must be of a different country, and the last must repeat one of
  // them.
  for (size_t k = 0; k + 1 < leagues.size(); ++k) {
    EXPECT_TRUE(countries.insert(leagues[k].definition.zeme.str()).second);
  }
  EXPECT_TRUE(countries.count(leagues.back().definition.zeme.str()));
}

TEST(WorldFiles, SquadsFollowTheRules) {
  const SquadRules& rules = World().sources.squads;
  for (const auto& l : Leagues()) {
    // Both abilities lie between the league level's floor and 50.
    const int floor = ValueFloor(l.definition.uroven);
    for (const auto& c : l.clubs) {
      SCOPED_TRACE(c.nazev.str());
      const int n = PlayerCount(c);
      EXPECT_GE(n, rules.min_size);
      EXPECT_LE(n, rules.max_size);
      std::map<std::string, int> posts;
      for (int i = 1; i <= n; ++i) {
        const Thrac& p = c.hraci[i];
        ++posts[p.post.str()];
        EXPECT_GE(p.vek, rules.min_age);
        EXPECT_LE(p.vek, rules.max_age);
        EXPECT_GE(p.schopnost1, floor);
        EXPECT_LE(p.schopnost1, 50);
        EXPECT_GE(p.schopnost2, floor);
        EXPECT_LE(p.schopnost2, 50);
        const std::string name = p.jmeno.str();
        // Every generated name must contain a space followed by a comma.
        EXPECT_NE(name.find(" ,"), std::string::npos) << name;
        EXPECT_TRUE(World().sources.names.count(p.stat.str())) << p.stat.str();
        // The first 16 slots follow the lineup posts in order, and rules.lineup counts from 0.
        if (i <= 16) {
          EXPECT_EQ(p.post.str(), rules.lineup[i - 1]) << "slot " << i;
        }
      }
      // For each position, its number of players must lie within the rule's [min, max] pair.
      for (const auto& [post, range] : rules.positions) {
        EXPECT_GE(posts[post], range[0]) << post;
        EXPECT_LE(posts[post], range[1]) << post;
      }
    }
  }
}

// A squad never has two players of one family name, whatever their nationality.
TEST(WorldFiles, NoSquadRepeatsAFamilyName) {
  for (const auto& l : Leagues()) {
    for (const auto& c : l.clubs) {
      std::map<std::string, int> slot_of;
      for (int i = 1; i <= PlayerCount(c); ++i) {
        const std::string family = FamilyName(c.hraci[i].jmeno);
        // On a repeated family name, emplace keeps the first slot, so the message can name both
        // slots.
        const auto [it, fresh] = slot_of.emplace(family, i);
        EXPECT_TRUE(fresh) << c.nazev.str() << ": " << family << " in slots " << it->second
                           << " and " << i;
      }
    }
  }
}

// The sum of both abilities over slots 1..kStarters is divided by 22.0.
double StartingAverage(const Ttym& c) {
  int sum = 0;
  for (int i = 1; i <= kStarters; ++i) sum += c.hraci[i].schopnost1 + c.hraci[i].schopnost2;
  return sum / 22.0;
}

TEST(WorldFiles, StrongClubsAndTopLeaguesAreClearlyStronger) {
  std::map<std::string, double> league_average;
  for (const auto& l : Leagues()) {
    double sum = 0;
    for (const auto& c : l.clubs) sum += StartingAverage(c);
    league_average[l.definition.klic.str()] = sum / static_cast<double>(l.clubs.size());
    // The strongest club of the source leads its weakest by a margin a season will show.
    const auto& source =
        *std::find_if(World().sources.leagues.begin(), World().sources.leagues.end(),
                      [&](const LeagueSource& s) { return s.key == l.definition.klic.str(); });
    const auto strongest = std::max_element(
        source.club_list.begin(), source.club_list.end(),
        [](const ClubSource& a, const ClubSource& b) { return a.strength < b.strength; });
    const auto weakest = std::min_element(
        source.club_list.begin(), source.club_list.end(),
        [](const ClubSource& a, const ClubSource& b) { return a.strength < b.strength; });
    // Finds the generated club with the source club's key among this league's clubs.
    const auto club_of = [&](const std::string& key) {
      return *std::find_if(l.clubs.begin(), l.clubs.end(),
                           [&](const Ttym& c) { return c.kod == key; });
    };
    EXPECT_GT(StartingAverage(club_of(strongest->key)),
              StartingAverage(club_of(weakest->key)) + 1.5)
        << source.key;
  }
  // Top leagues must stand clearly apart in average starting strength: ENG1 over CZE1 by more than
  // 4, and CZE1 over CZE2 by more than 2.
  EXPECT_GT(league_average["ENG1"], league_average["CZE1"] + 4);
  EXPECT_GT(league_average["CZE1"], league_average["CZE2"] + 2);
  EXPECT_GT(league_average["CZE1"], league_average["SVK1"]);
}

// The pattern file is chosen by club count. Every ordered pair of distinct positions must meet
// opakovani / 2 times, so with 4 meetings each pair plays twice at each ground.
TEST(WorldFiles, FixturePatternsServeEveryLeague) {
  for (const auto& l : Leagues()) {
    const int n = l.definition.pocettymu;
    const int rounds = (n - 1) * l.definition.opakovani;
    const FixturePattern p =
        ReadFixturePattern(Root() / "data" / FixturePatternFileName(n), n, rounds);
    std::map<std::pair<int, int>, int> meetings;
    for (const auto& round : p.rounds) {
      for (const auto& m : round) ++meetings[std::make_pair(m.home, m.away)];
    }
    for (int a = 1; a <= n; ++a) {
      for (int b = 1; b <= n; ++b) {
        if (a != b) {
          EXPECT_EQ(meetings[std::make_pair(a, b)], l.definition.opakovani / 2);
        }
      }
    }
  }
}

// The weeks the calendar plays for a league, by the rule of the week dispatcher: the c-th "*"
// counts when c <= 10 and E >= c, or c > 10 and E >= c - 10.
TEST(WorldFiles, CalendarGivesEveryLeagueItsRounds) {
  const auto values = Values("data/rozpis.dux");
  ASSERT_FALSE(values.empty());
  const int w = Number(values[0]);
  // The first value is the number of week codes that follow, and each week is classified by the
  // first character of its code.
  ASSERT_EQ(static_cast<int>(values.size()), w + 1);
  std::map<char, int> codes;
  for (int i = 1; i <= w; ++i) ++codes[values[i][0]];
  EXPECT_EQ(codes['l'], 26);
  EXPECT_EQ(codes['*'], 20);
  EXPECT_EQ(codes['c'], 19);
  EXPECT_EQ(codes['u'], 15);
  EXPECT_EQ(codes['p'], 10);
  EXPECT_EQ(codes['n'], 6);
  for (const auto& l : Leagues()) {
    const int n = l.definition.pocettymu;
    const int opakovani = l.definition.opakovani;
    // e is the number of half-season rounds beyond 13. For 16 clubs meeting twice, e = 15 - 13 =
    // 2, so stars 1, 2, 11 and 12 count; with the 26 'l' weeks that makes 30 = 15 * 2. For 10
    // clubs meeting 4 times, e = 18 - 13 = 5, which gives 10 stars and 26 + 10 = 36.
    const int e = (n - 1) * (opakovani / 2) - 13;
    int stars = 0;
    int counted = 0;
    int league_weeks = 0;
    // The hub's programme rule: a "*" counts after the fifth friendly while the first half
    // lacks rounds, after the tenth while the second half does.
    int friendlies = 0;
    int listed = 0;
    int accepted = 0;
    for (int i = 1; i <= w; ++i) {
      const char code = values[i][0];
      if (code == '*') {
        ++stars;
        const bool counts = (stars <= 10 && e >= stars) || (stars > 10 && e >= stars - 10);
        counted += counts;
        league_weeks += counts;
        // The hub takes a star only right after the fifth or tenth friendly, and only while its
        // half still lacks rounds. Its choice must agree with the dispatcher rule for every star.
        const bool hub = (friendlies == 5 && listed < (n - 1) * (opakovani / 2)) ||
                         (friendlies == 10 && listed + 13 < (n - 1) * opakovani);
        if (hub) {
          ++listed;
          ++accepted;
        }
        EXPECT_EQ(hub, counts) << l.definition.klic.str() << " star " << stars;
      } else {
        ++counted;
        league_weeks += code == 'l';
        listed += code == 'l';
        friendlies += code == 'p';
      }
    }
    EXPECT_EQ(league_weeks, (n - 1) * opakovani) << l.definition.klic.str();
    // counted minus league_weeks is the number of weeks whose code is neither '*' nor 'l', which
    // this assertion fixes at 62.
    EXPECT_EQ(counted, (n - 1) * opakovani + 62) << l.definition.klic.str();
  }
}

TEST(WorldFiles, CountryFilesServeTheNationalCup) {
  const auto leagues = Leagues();
  std::set<std::string> countries;
  for (const auto& l : leagues) countries.insert(l.definition.zeme.str());
  for (const auto& country : countries) {
    SCOPED_TRACE(country);
    // There is one cup per country. Its first round must be even and fit one block, and half the
    // first round plus the second round's entrants must make 32: for example 16 clubs give 8
    // winners, plus 24 entrants.
    const CupDefinition cup = ReadCupDefinition(Root() / "ligy" / CupDefinitionFileName(country));
    EXPECT_LE(cup.round1.clubs, kCupBlockSize);
    EXPECT_EQ(cup.round1.clubs % 2, 0);
    EXPECT_EQ(cup.round1.clubs / 2 + cup.round2.clubs, 32);
    // Lower-division file: a count of lines, six per club.
    const auto lower = Values("ligy/" + country + "rtymy.dux");
    const int lines = Number(lower[0]);
    ASSERT_EQ(static_cast<int>(lower.size()), lines + 1);
    ASSERT_EQ(lines % 6, 0);
    for (const CupBlock* block : {&cup.round1, &cup.round2}) {
      int total = 0;
      for (const auto& group : block->groups) {
        total += group.count;
        // A group draws either from a league, limited by that league's club count, or from the
        // country's rtymy file, limited by the clubs it lists.
        const auto league = std::find_if(leagues.begin(), leagues.end(), [&](const League& l) {
          return l.definition.klic == group.code;
        });
        if (league != leagues.end()) {
          EXPECT_LE(group.count, league->definition.pocettymu);
        } else {
          EXPECT_EQ(group.code, country + "rtymy");
          EXPECT_LE(group.count, lines / 6);
        }
      }
      EXPECT_EQ(total, block->clubs);
    }
    std::set<std::string> names;
    for (int c = 0; c < lines / 6; ++c) {
      // The first of a club's six lines is its name, which must be unique in the file; the other
      // five must be numbers.
      EXPECT_TRUE(names.insert(lower[1 + 6 * c]).second) << lower[1 + 6 * c];
      for (int k = 1; k <= 5; ++k) EXPECT_NO_THROW(Number(lower[1 + 6 * c + k]));
    }
  }
}

TEST(WorldFiles, NameListsReadBack) {
  for (const auto& [code, source] : World().sources.names) {
    // The read-back name lists must be as long as the source's first-name and last-name lists.
    const NameLists lists = ReadNameLists(Root() / "jmena" / NameFileName(code));
    EXPECT_EQ(lists.krestni.size(), source.first.size()) << code;
    EXPECT_EQ(lists.prijmeni.size(), source.last.size()) << code;
  }
}

TEST(WorldFiles, EuropeanFilesFillTheRounds) {
  const auto rounds = Values("data/epkola.dux");
  // After the leading value come 19 Champions-League round sizes and then 15 UEFA round sizes.
  // Each competition's final size must be 2.
  ASSERT_EQ(rounds.size(), 35u);
  std::vector<int> cl, uefa;
  for (int i = 1; i <= 19; ++i) cl.push_back(Number(rounds[i]));
  for (int i = 20; i <= 34; ++i) uefa.push_back(Number(rounds[i]));
  EXPECT_EQ(cl.back(), 2);
  EXPECT_EQ(uefa.back(), 2);
  for (int n : cl) EXPECT_LE(n / 2, 16);
  for (int n : uefa) EXPECT_LE(n / 2, 48);

  const auto places = Values("data/pohary.dux");
  const int countries = Number(places[0]);
  // Each country takes nine lines: its code, six place counts, then two more values.
  ASSERT_EQ(static_cast<int>(places.size()), 1 + 9 * countries);
  std::array<int, 6> totals{};
  std::map<std::string, int> needed;
  for (int c = 0; c < countries; ++c) {
    for (int k = 0; k < 6; ++k) {
      totals[k] += Number(places[2 + 9 * c + k]);
      needed[places[1 + 9 * c]] += Number(places[2 + 9 * c + k]);
    }
  }
  // Each checked round is filled by half the previous checked round's clubs plus new entrants from
  // the country places. The UEFA round at index 2 also takes half of cl[4].
  EXPECT_EQ(totals[0], cl[0]);
  EXPECT_EQ(totals[0] / 2 + totals[1], cl[2]);
  EXPECT_EQ(cl[2] / 2 + totals[2], cl[4]);
  EXPECT_EQ(cl[4] / 2 + totals[3], cl[6]);
  EXPECT_EQ(totals[4], uefa[0]);
  EXPECT_EQ(uefa[0] / 2 + cl[4] / 2 + totals[5], uefa[2]);

  // Foreign clubs: seven lines each, enough for every country's places.
  const auto foreign = Values("data/evropa.dux");
  const int lines = Number(foreign[0]);
  ASSERT_EQ(static_cast<int>(foreign.size()), lines + 1);
  ASSERT_EQ(lines % 7, 0);
  std::map<std::string, int> clubs;
  std::set<std::string> names;
  for (int c = 0; c < lines / 7; ++c) {
    ++clubs[foreign[1 + 7 * c]];
    EXPECT_TRUE(names.insert(foreign[2 + 7 * c]).second);
    // Numbers must fill the last four of each club's seven lines.
    for (int k = 4; k <= 7; ++k) EXPECT_NO_THROW(Number(foreign[c * 7 + k]));
  }
  std::set<std::string> loaded;
  for (const auto& l : Leagues()) loaded.insert(l.definition.zeme.str());
  // Countries without a loaded league need enough foreign clubs to fill their places; loaded
  // countries supply their own clubs.
  for (const auto& [code, n] : needed) {
    if (!loaded.count(code)) {
      EXPECT_GE(clubs[code], n) << code;
    }
  }

  const auto groups = Values("data/lmtabs.dux");
  ASSERT_EQ(groups.size(), 25u);
  std::map<std::pair<int, int>, int> met;
  // The 24 values form six matchdays of two matches each for a group of four. Every club plays on
  // each matchday, and the 12 distinct ordered pairs mean each pair meets home and away.
  for (int d = 0; d < 6; ++d) {
    std::set<int> playing;
    for (int m = 0; m < 2; ++m) {
      const int home = Number(groups[1 + 4 * d + 2 * m]);
      const int away = Number(groups[2 + 4 * d + 2 * m]);
      playing.insert(home);
      playing.insert(away);
      ++met[std::make_pair(home, away)];
    }
    EXPECT_EQ(playing, (std::set<int>{1, 2, 3, 4}));
  }
  EXPECT_EQ(met.size(), 12u);

  const auto venues = ReadNeutralVenues(Root() / "data" / "stadiony.dux");
  ASSERT_GE(venues.size(), 4u);
  EXPECT_GE(venues.front().capacity, 50000);
}

TEST(WorldFiles, NationalTeamFilesAgree) {
  const auto teams = Values("repre/narodni.dux");
  const int lines = Number(teams[0]);
  ASSERT_EQ(static_cast<int>(teams.size()), lines + 1);
  std::set<std::string> codes;
  // Each team takes six lines, and its code is the first.
  for (int c = 0; c < lines / 6; ++c) codes.insert(teams[1 + 6 * c]);
  // The country data behind the national stadium lookups: six values per country.
  const auto info = Values("repre/zeme.dux");
  // Each country takes six values: the fifth must not be empty and the sixth must be positive. The
  // described countries must be exactly the team codes.
  ASSERT_EQ(static_cast<int>(info.size()), 1 + 6 * Number(info[0]));
  std::set<std::string> described;
  for (int c = 0; c < Number(info[0]); ++c) {
    described.insert(info[1 + 6 * c]);
    EXPECT_FALSE(info[5 + 6 * c].empty());
    EXPECT_GT(Number(info[6 + 6 * c]), 0);
  }
  EXPECT_EQ(described, codes);
  for (const char* draw : {"repre/mskval.dux", "repre/mekval.dux"}) {
    SCOPED_TRACE(draw);
    const auto pots = Values(draw);
    const int total = Number(pots[1]);
    EXPECT_EQ(total % 6, 0);
    EXPECT_LE(total / 6, 16);
    int sum = 0;
    // After the total come pairs of a pot file name and its size. Each size is a multiple of 6,
    // and each pot file lists that many known team codes.
    for (size_t i = 2; i + 1 < pots.size(); i += 2) {
      const int a = Number(pots[i + 1]);
      EXPECT_EQ(a % 6, 0);
      sum += a;
      const auto pot = Values("repre/" + pots[i] + ".dux");
      ASSERT_EQ(Number(pot[0]), a);
      for (int k = 1; k <= a; ++k) EXPECT_TRUE(codes.count(pot[k])) << pot[k];
    }
    EXPECT_EQ(sum, total);
  }
  for (const char* hosts : {"repre/porms.dux", "repre/porme.dux"}) {
    const auto list = Values(hosts);
    EXPECT_GE(Number(list[0]), 8);
    for (size_t k = 1; k < list.size(); ++k) EXPECT_TRUE(codes.count(list[k])) << list[k];
  }
  // Qualification fixtures: ten matchdays of three pairs of positions 1..6.
  const std::string bytes = ReadFileBytes(Root() / "repre" / "loskval.dux");
  // This file is read as raw bytes. After the count of 10, one byte of line break is skipped, and
  // then each matchday is six bytes holding positions 1..6 once each.
  ValueReader in(bytes, "loskval.dux");
  in.SkipHeader();
  ASSERT_EQ(in.ReadNumber(), 10);
  in.Seek(in.position() + 1);  // the line break after the count
  for (int d = 0; d < 10; ++d) {
    std::set<int> playing;
    for (int k = 0; k < 6; ++k) playing.insert(in.ReadByte());
    EXPECT_EQ(playing, (std::set<int>{1, 2, 3, 4, 5, 6}));
  }
  // The national squad formation within what the nomination pools hold.
  const auto squad = Values("data/repsest.dux");
  // A leading value, then 25 post codes whose counts per post must fit the nomination pools.
  ASSERT_EQ(squad.size(), 26u);
  std::map<int, int> posts;
  for (int i = 1; i <= 25; ++i) ++posts[Number(squad[i])];
  EXPECT_LE(posts[1], 3);
  EXPECT_LE(posts[2], 8);
  EXPECT_LE(posts[3], 9);
  EXPECT_LE(posts[4], 5);
}

TEST(WorldFiles, CommentaryHoldsEveryKey) {
  ValueFile file(Root() / "data" / "komentar.dux");
  file->SkipHeader();
  // A leading number after the header is skipped. Each block is then a key followed by phrases up
  // to "end".
  file->ReadNumber();
  std::map<std::string, int> phrases;
  while (true) {
    const std::string key = file->ReadText();
    if (file->eof()) break;
    int n = 0;
    // The loop also stops at the end of the file, so a block missing its "end" cannot loop
    // forever.
    for (std::string p = file->ReadText(); p != "end" && !file->eof(); p = file->ReadText()) {
      ++n;
      // Only the marks the filler knows, and only the names the key is given.
      EXPECT_EQ(PhraseProblem(Cp1250ToUtf8(p), CommentaryNames(key)), "") << key << ": " << p;
    }
    phrases[key] = n;
  }
  for (const std::string_view k : kCommentaryKeys) {
    const std::string key(k);
    // operator[] gives 0 for a key the file lacks, so a missing key fails the lower bound.
    EXPECT_GE(phrases[key], 6) << key;
    EXPECT_LE(phrases[key], 15) << key;
  }
}

TEST(WorldFiles, SmallDataFilesHoldTheirCounts) {
  const auto limits = Values("data/stlimity.dux");
  ASSERT_EQ(limits.size(), 20u);
  // Values 1..19 must rise strictly; the loop never compares the first value.
  for (int i = 2; i <= 19; ++i) EXPECT_GT(Number(limits[i]), Number(limits[i - 1]));
  // Only the map's keys are used: one spon file and one platy file exist for each club count.
  for (const auto& [clubs, unused] :
       std::map<int, int>{{10, 0}, {12, 0}, {16, 0}, {18, 0}, {20, 0}}) {
    for (const std::string name : {"spon", "platy"}) {
      const auto rounds = Values("data/" + name + std::to_string(clubs) + ".dux");
      ASSERT_EQ(static_cast<int>(rounds.size()), Number(rounds[0]) + 1) << name << clubs;
    }
  }
  for (const char* name :
       {"data/5kol.dux", "data/obchody.dux", "data/tab1.dux", "data/tab2.dux", "help/tabs.zkr"}) {
    const auto values = Values(name);
    ASSERT_FALSE(values.empty()) << name;
    EXPECT_EQ(static_cast<int>(values.size()), Number(values[0]) + 1) << name;
  }
  // The whole file must hold the single value "0".
  EXPECT_EQ(Values("data/scid.dux"), std::vector<std::string>{"0"});
  // The hub menu: six main items with their sub-items.
  const auto items = Values("data/items.dat");
  const int m = Number(items[1]);
  EXPECT_EQ(m, 6);
  int subs = 0;
  // items[1] is the main-item count. Each main item takes three values, the third being its
  // sub-item count, and each sub-item takes two.
  for (int i = 0; i < m; ++i) subs += Number(items[4 + 3 * i]);
  EXPECT_EQ(static_cast<int>(items.size()), 2 + 3 * m + 2 * subs);
}

TEST(WorldFiles, DerbiesNameClubsOfOneCountry) {
  const auto values = Values("data/derby.dux");
  std::map<std::string, std::string> country_of;
  for (const auto& l : Leagues()) {
    for (const auto& c : l.clubs) {
      std::string key = c.kod.str();
      std::transform(key.begin(), key.end(), key.begin(),
                     [](char ch) { return static_cast<char>(std::tolower(ch)); });
      // Club keys are lowercased here to match how the derby entries spell them.
      country_of[key] = l.definition.zeme.str();
    }
  }
  ASSERT_EQ(values.back(), "end.");
  std::string section;
  int entries = 0;
  // The loop skips the leading value and the closing "end.". A section starts with a country name
  // and ends at "end".
  for (size_t i = 1; i + 1 < values.size(); ++i) {
    const std::string& v = values[i];
    if (section.empty()) {
      section = v;
      continue;
    }
    if (v == "end") {
      section.clear();
      continue;
    }
    ++entries;
    EXPECT_LE(v.size(), 60u);
    ASSERT_EQ(v.front(), '*');
    const size_t split = v.find("**");
    ASSERT_NE(split, std::string::npos);
    // An entry looks like "*a**b*": the first key lies between the leading star and the double
    // star, and the second between the double star and the final character.
    for (const std::string& key :
         {v.substr(1, split - 1), v.substr(split + 2, v.size() - split - 3)}) {
      // A key found in no league maps to an empty country, which fails the comparison with the
      // section.
      std::string upper = country_of[key];
      std::transform(upper.begin(), upper.end(), upper.begin(),
                     [](char ch) { return static_cast<char>(std::tolower(ch)); });
      EXPECT_EQ(upper, section) << v;
    }
  }
  EXPECT_GT(entries, 20);
}

// The game's own readers of the files other parts of the game own.
TEST(WorldFiles, TheGamesReadersTakeTheFiles) {
  const auto commentary = ReadCommentary(Root() / "data" / "komentar.dux");
  ASSERT_EQ(commentary.size(), kCommentaryKeys.size());
  for (size_t k = 0; k < commentary.size(); ++k) {
    // The reader must return the keys in kCommentaryKeys order, with as many phrases as the
    // sources hold.
    EXPECT_EQ(commentary[k].key, kCommentaryKeys[k]);
    EXPECT_EQ(commentary[k].phrases.size(), World().sources.commentary[k].phrases.size());
  }
  const DeclensionTable declension = DeclensionTable::Read(Root() / "data" / kDeclensionFile);
  ASSERT_NE(declension.FindClub("CZEHVEZD"), nullptr);
  EXPECT_EQ(declension.FindClub("CZEHVEZD")->spoken, "Hvězda");
  EXPECT_EQ((*declension.Name("Svoboda"))[1], "Svobody");
  // The written calendar must read back equal to SeasonCalendar().
  EXPECT_EQ(ReadSchedule(Root() / "data" / "rozpis.dux"), SeasonCalendar());
  const auto menu = ReadMenuFile(Root() / "data" / "items.dat");
  ASSERT_EQ(menu.size(), World().sources.menu.size());
  for (size_t m = 0; m < menu.size(); ++m) {
    // Each menu picture gets ".gif", and its hover picture gets "_over.gif".
    EXPECT_EQ(menu[m].picture, World().sources.menu[m].picture + ".gif");
    EXPECT_EQ(menu[m].picture_over, World().sources.menu[m].picture + "_over.gif");
    EXPECT_EQ(menu[m].sub.size(), World().sources.menu[m].items.size());
  }
  const NationalFormation formation = ReadNationalFormation(Root() / "data" / "repsest.dux");
  // The formation counts slots from 1, so slot 25 is the last.
  EXPECT_EQ(formation[1], 1);
  EXPECT_EQ(formation[25], 4);
}

}  // namespace
}  // namespace dux::worldgen
