/*
 * Tests three parts of the living-world start. MoveMeanSkill shifts a league's skills so that
 * MeanSkill reaches a target, keeps their order and keeps each skill within the floor..50.
 * WithPlaces takes a country's values from a second list only where the game already has that
 * country. ReadLivingWorldStart parses a value-encoded file and throws FileError on bad content.
 * League builds the shared two-club input, and the file tests write bytes with WriteFileAtomic
 * into a TestDir before reading them back.
 */
#include "season/living_world_start.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/club_factory.h"
#include "support/test_dir.h"

namespace dux {
namespace {

// Two clubs of sixteen players whose skills spread over `low`..`low + 15`.
std::vector<Ttym> League(int low) {
  // The sixteen-letter position strings fill slots 1..16, and the loop below overwrites the skill
  // of 30 in each of them; slot 17 stays empty, which the empty-slot test relies on.
  std::vector<Ttym> clubs{testing::MakeClub("A", "BOOOOZZZZUUBOZZU", 30),
                          testing::MakeClub("B", "BOOOOZZZZUUBOZZU", 30)};
  for (size_t c = 0; c < clubs.size(); ++c) {
    for (int i = 1; i <= 16; ++i) {
      // The term (i + 3c) % 16 gives each offset 0..15 once per club, with club B shifted by
      // three: for a low of 30, A's slot 1 gets 31, B's slot 1 gets 34 and A's slot 16 gets 30.
      clubs[c].hraci[i].schopnost1 = static_cast<int8_t>(low + (i + 3 * static_cast<int>(c)) % 16);
      // The term (2i) % 16 gives only the even offsets 0..14, each twice (i = 8 and i = 16 both
      // give 0), so the two skills of a player spread differently.
      clubs[c].hraci[i].schopnost2 = static_cast<int8_t>(low + (2 * i) % 16);
    }
  }
  return clubs;
}

TEST(MoveMeanSkill, LandsOnTheTargetAndKeepsTheOrderOfTheSkills) {
  struct Case {
    int low;  // the league's skills: low..low + 15
    double target;
    int floor;
  };
  // The lowest skill of each league is at or above its floor, so the cases that move down or up
  // can press against the floor or against 50.
  const Case cases[] = {
      {30, 38.9, 30},  // up by a fraction
      {30, 36.2, 30},  // down, the lowest held at the floor
      {34, 44.5, 30},  // up, the highest held at 50
      {20, 24.1, 15},  // a small league's floor
      {30, 37.5, 30},  // already there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.low) + " -> " + std::to_string(c.target));
    const std::vector<Ttym> before = League(c.low);
    // The untouched copy is kept so that every skill's position before the move can be compared
    // with its position after.
    std::vector<Ttym> after = before;
    MoveMeanSkill(after, c.target, c.floor);
    // The mean may miss the target by up to 1/64, and the 1e-9 absorbs floating-point rounding at
    // that edge.
    EXPECT_NEAR(MeanSkill(after), c.target, 1.0 / 64 + 1e-9);
    // Of any two skills of the league (both of a player, or two players'), the higher never ends
    // below the other, and every skill stays within floor..50.
    std::vector<std::pair<int, int>> skills;  // before, after
    for (size_t k = 0; k < before.size(); ++k) {
      for (int i = 1; i <= 16; ++i) {
        skills.emplace_back(before[k].hraci[i].schopnost1, after[k].hraci[i].schopnost1);
        skills.emplace_back(before[k].hraci[i].schopnost2, after[k].hraci[i].schopnost2);
      }
    }
    // The check compares all 64 skills (2 clubs × 16 players × 2) pairwise, which makes 4096
    // checks. Only a strictly higher skill before is checked, so equal skills may end in either
    // order.
    for (const auto& [b, a] : skills) {
      EXPECT_GE(a, c.floor);
      EXPECT_LE(a, 50);
      for (const auto& [b2, a2] : skills) {
        if (b > b2) {
          EXPECT_GE(a, a2);
        }
      }
    }
  }
}

// The second call passes an empty vector, and MeanSkill of no clubs must return 0 rather than
// divide by zero.
TEST(MoveMeanSkill, LeavesEmptySlotsAndAnEmptyLeagueAlone) {
  std::vector<Ttym> clubs = League(30);
  MoveMeanSkill(clubs, 40, 30);
  EXPECT_FALSE(clubs[0].hraci[17].occupied());
  EXPECT_EQ(clubs[0].hraci[17].schopnost1, 0);
  std::vector<Ttym> none;
  MoveMeanSkill(none, 40, 30);
  EXPECT_EQ(MeanSkill(none), 0);
}

TEST(LivingWorldStart, PlacesReplaceOnlyTheirCountriesAndReadBackAsThePlacesFile) {
  const std::vector<EuropeanCountry> game{
      {Text<3>("ESP"), {0, 0, 2, 2}, {0, 3}},
      {Text<3>("ENG"), {0, 0, 1, 2}, {0, 3}},
      {Text<3>("CZE"), {0, 0, 1, 1}, {0, 2}},
  };
  const std::vector<EuropeanCountry> real{{Text<3>("CZE"), {0, 1, 1, 0}, {0, 2}},
                                          {Text<3>("XYZ"), {1, 0, 0, 0}, {0, 0}}};
  // CZE is in both lists, so its values come from `real`; XYZ is only in `real` and is dropped;
  // ESP and ENG keep the game's values.
  const std::vector<EuropeanCountry> places = WithPlaces(game, real);
  ASSERT_EQ(places.size(), 3u);  // a country the game has no places for is not added
  testing::TestDir dir;
  // Writing with EuropeanPlacesBytes and reading back with ReadEuropeanCountries checks that the
  // two agree on the file layout.
  WriteFileAtomic(dir.path() / "pohary.dux", EuropeanPlacesBytes(places));
  const std::vector<EuropeanCountry> read = ReadEuropeanCountries(dir.path() / "pohary.dux");
  ASSERT_EQ(read.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(read[k].kod, game[k].kod);
    EXPECT_EQ(read[k].pu, places[k].pu);
  }
  EXPECT_EQ(read[0].lm, game[0].lm);
  EXPECT_EQ(read[1].lm, game[1].lm);
  // Only CZE carries `real`'s values, {0, 1, 1, 0}, in place of the game's {0, 0, 1, 1}.
  EXPECT_EQ(read[2].lm, (std::array<int, 4>{0, 1, 1, 0}));
}

TEST(LivingWorldStart, ABadFileIsRefused) {
  // This is shorthand so that each case body below reads as a plain sequence of numbers and texts.
  const auto number = [](ValueWriter& w, int n) { w.WriteNumber(n); };
  struct Case {
    const char* what;
    std::function<void(ValueWriter&)> body;
  };
  const Case cases[] = {
      {"a strength above 50",
       [&](ValueWriter& w) {
         number(w, 1);
         w.WriteText("CZE1");
         number(w, 501);
         number(w, 0);
       }},
      {"a league key that is none",
       [&](ValueWriter& w) {
         number(w, 1);
         // The text "1" is refused as a league key even though the rest of the entry matches the
         // good file.
         w.WriteText("1");
         number(w, 300);
         number(w, 0);
       }},
      {"a country cut short",
       [&](ValueWriter& w) {
         // There are no strength entries, then one country "CZE" followed by a single number
         // before the file ends.
         number(w, 0);
         number(w, 1);
         w.WriteText("CZE");
         number(w, 0);
       }},
      {"places above a block",
       [&](ValueWriter& w) {
         number(w, 0);
         number(w, 1);
         w.WriteText("CZE");
         // A 40 among the country's eight numbers is enough for the whole file to be refused.
         for (int v : {0, 0, 40, 0, 0, 0, 0, 0}) number(w, v);
       }},
  };
  testing::TestDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ValueWriter w;
    // Every case starts with the same header as the good file, so each differs from it only in its
    // body.
    w.WriteHeader();
    c.body(w);
    // Each case overwrites the same path, so a case reads only its own bytes.
    WriteFileAtomic(dir.path() / "zivysvet.dux", w.bytes());
    EXPECT_THROW(ReadLivingWorldStart(dir.path() / "zivysvet.dux"), FileError);
  }
  ValueWriter good;
  good.WriteHeader();
  number(good, 1);
  good.WriteText("CZE1");
  number(good, 308);
  number(good, 0);
  WriteFileAtomic(dir.path() / "zivysvet.dux", good.bytes());
  const LivingWorldStart start = ReadLivingWorldStart(dir.path() / "zivysvet.dux");
  ASSERT_EQ(start.strength.size(), 1u);
  EXPECT_EQ(start.strength[0].liga, Text<4>("CZE1"));
  // The stored 308 reads back as 30.8, so strength is kept in tenths; the first bad case's 501 is
  // therefore 50.1, above the limit of 50.
  EXPECT_DOUBLE_EQ(start.strength[0].skill, 30.8);
  EXPECT_TRUE(start.places.empty());
}

}  // namespace
}  // namespace dux
