// The generic opponents: placeholder squads and the clubs of the lower-division and foreign files.
#include "competitions/generic_team.h"

#include <gtest/gtest.h>

#include "model/value_encoding.h"
#include "support/league_fixture.h"

namespace dux {
namespace {

using testing::LeagueFixture;

// A line-oriented file: a header, a number, then the values one per line.
class LineWriter {
 public:
  // Every file begins with the line "." and the number 0, ahead of its records.
  LineWriter() { Text(".").Number(0); }
  LineWriter& Text(std::string_view utf8) {
    // Text is converted from UTF-8 to CP1250, and every value ends with a newline.
    out_.WriteText(Utf8ToCp1250(utf8));
    out_.WriteRaw("\n");
    return *this;
  }
  LineWriter& Number(int64_t n) {
    out_.WriteNumber(n);
    out_.WriteRaw("\n");
    return *this;
  }
  void Save(const std::filesystem::path& path) const { WriteFileAtomic(path, out_.bytes()); }

 private:
  ValueWriter out_;
};

// Placeholders take one skill per role in the order goalkeeper, defender, midfielder, forward;
// substitutes get 3 less (40 to 37, 35 to 32), names are numbered within each role, and slot 17
// stays empty, so the squad is 16.
TEST(GenericTeam, SixteenPlaceholdersByRoleWithWeakerSubstitutes) {
  LeagueFixture f;
  Ttym club = testing::MakeClub("X", "BOOOOZZZZUUBOZUZBOOZZUU");
  BuildGenericTeam(*f.g, club, {40, 35, 30, 25}, "SVK");
  const struct {
    int slot;
    const char* name;
    const char* post;
    int skill;
  } expected[] = {{1, "Brankář", "B", 40},
                  {2, "1. obránce", "O", 35},
                  {5, "4. obránce", "O", 35},
                  {6, "1. záložník", "Z", 30},
                  {9, "4. záložník", "Z", 30},
                  {10, "1. útočník", "U", 25},
                  {11, "2. útočník", "U", 25},
                  {12, "Náhradní brankář", "B", 37},
                  {13, "1. náhradní obránce", "O", 32},
                  {14, "1. náhradní záložník", "Z", 27},
                  {15, "2. náhradní záložník", "Z", 27},
                  {16, "1. náhradní útočník", "U", 22}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.slot);
    const Thrac& p = club.hraci[e.slot];
    // Placeholder names begin with a comma.
    EXPECT_EQ(p.jmeno.str(), std::string(",") + e.name);
    EXPECT_EQ(p.post, e.post);
    EXPECT_EQ(p.schopnost1, e.skill);
    EXPECT_EQ(p.schopnost2, e.skill);
  }
  for (int s = 1; s <= 16; ++s) {
    EXPECT_EQ(club.hraci[s].stat, "SVK");
    EXPECT_GE(club.hraci[s].vek, 22);
    EXPECT_LE(club.hraci[s].vek, 34);
    EXPECT_EQ(club.hraci[s].cena, 0);
  }
  EXPECT_FALSE(club.hraci[17].occupied());
}

TEST(GenericTeam, LowerDivisionClubFromItsFileOrAFallbackSquad) {
  LeagueFixture f;
  // Each record is a name, a level and four skills.
  LineWriter()
      .Text("FK Rovina")
      .Number(3)
      .Number(20)
      .Number(21)
      .Number(22)
      .Number(23)
      .Text("SK Kopec")
      .Number(4)
      .Number(30)
      .Number(31)
      .Number(32)
      .Number(33)
      .Save(f.g->paths.output("CZErtymy.dux"));
  Ttym club;
  // The four skills land on slots 1, 2, 6 and 10, the first player of each role; the stadium and
  // capacity come out as Stadion and 5000, and no message is raised.
  BuildLowerDivisionClub(*f.g, "CZErtymy", "SK Kopec", club);
  EXPECT_EQ(club.nazev, "SK Kopec");
  EXPECT_EQ(club.uroven, 4);
  EXPECT_EQ(club.stadion, "Stadion");
  EXPECT_EQ(club.kapacita, 5000);
  EXPECT_EQ(club.zeme, "CZE");
  EXPECT_EQ(club.hraci[1].schopnost1, 30);
  EXPECT_EQ(club.hraci[2].schopnost1, 31);
  EXPECT_EQ(club.hraci[6].schopnost1, 32);
  EXPECT_EQ(club.hraci[10].schopnost1, 33);
  EXPECT_TRUE(f.ui.messages().empty());

  // A name the file does not hold ends the search at the end of the file.
  BuildLowerDivisionClub(*f.g, "CZErtymy", "SK Kopec (P)", club);
  EXPECT_EQ(club.nazev, "SK Kopec (P)");
  EXPECT_EQ(club.hraci[1].schopnost1, kFallbackSkills.brankar);
  ASSERT_EQ(f.ui.messages().size(), 1u);
}

TEST(GenericTeam, ForeignClubTakesItsStadiumAndACapacityFromItsStrength) {
  LeagueFixture f;
  // An entry here is country, club, stadium and four skills.
  LineWriter()
      .Text("ITA")
      .Text("AC Laguna")
      .Text("Stadio Laguna")
      .Number(44)
      .Number(44)
      .Number(44)
      .Number(44)
      .Save(f.g->paths.output("evropa.dux"));
  Ttym club;
  BuildForeignClub(*f.g, "AC Laguna", "ITA", club);
  EXPECT_EQ(club.stadion, "Stadio Laguna");
  EXPECT_EQ(club.zeme, "ITA");
  EXPECT_EQ(club.uroven, 1);
  EXPECT_EQ(club.kapacita, 44000);  // both skills of the eleven, div 22, × 1000
  // An unknown club gets the fallback skills and one message.
  BuildForeignClub(*f.g, "Neznámý", "ITA", club);
  EXPECT_EQ(club.hraci[1].schopnost1, kFallbackSkills.brankar);
  EXPECT_EQ(f.ui.messages().size(), 1u);
}

// The code must be the given country followed by rtymy; letter case is ignored, but another
// country or a shortened suffix does not match.
TEST(GenericTeam, LowerDivisionCodesIgnoreLetterCase) {
  const struct {
    const char* liga;
    bool lower;
  } cases[] = {{"CZErtymy", true},  {"czeRTYMY", true}, {"CZE1", false},
               {"SVKrtymy", false}, {"CZErtym", false}, {"evropa", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.liga);
    EXPECT_EQ(IsLowerDivisionCode(c.liga, "CZE"), c.lower);
  }
}

}  // namespace
}  // namespace dux
