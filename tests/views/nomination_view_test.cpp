/*
 * Checks the nomination views. BuildNominatedSquad shows the user's national squad only while a
 * nomination stands, one row per number 1..25. Each row comes from a club's player or, for a
 * number no club player holds, from the nominees' list. FiledSquadCountries and BuildFiledSquad
 * read squads from repre.dux and country names from the national teams file, filling the columns
 * those files lack with kUnknownValue. OpeningSquadCountry picks the squad the window opens at.
 */
#include "views/nomination_view.h"

#include <gtest/gtest.h>

#include "competitions/national_data.h"
#include "engine/names.h"
#include "model/club_file.h"
#include "model/cp1250.h"
#include "model/file_error.h"
#include "model/value_encoding.h"
#include "support/club_factory.h"
#include "support/league_fixture.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::LeagueFixture;

// The columns a row fills from every source, and those only a club's own record holds.
constexpr int kPrice = 4;
constexpr int kClub = 13;
constexpr int kSeasonColumns[] = {7, 8, 9, 10, 11};

TEST(Nominations, TheUsersSquadIsShownOnlyWhileNominatedAndInSquadOrder) {
  LeagueFixture f(16, 4);
  Game& g = *f.g;
  // There are no rows before anyone is nominated.
  EXPECT_TRUE(BuildNominatedSquad(g).rows.empty());

  NominateNationalSquad(g);
  // A player abroad keeps number 3: his row comes from the nominees' list.
  for (int c = 1; c <= 16; ++c) {
    for (Thrac& p : g.tymy[c].hraci) {
      // Clearing number 3 from every club player leaves that number to nominovani[3].
      if (p.reprezentace == 3) p.reprezentace = 0;
    }
  }
  Tnominovany& abroad = g.week.nominovani[3];
  abroad.jmeno = "Karel ,Cizinec";
  abroad.schopnost1 = 30;
  abroad.schopnost2 = 41;
  abroad.vek = 27;
  abroad.post = "O";
  abroad.kratkynazev = "Vídeň";
  abroad.cislo = 3;

  const NominationView view = BuildNominatedSquad(g);
  EXPECT_EQ(view.caption, "Nominace – Česko");
  ASSERT_EQ(view.rows.size(), 25u);
  for (int i = 1; i <= 25; ++i) {
    SCOPED_TRACE(i);
    const NominationRow& row = view.rows[static_cast<size_t>(i - 1)];
    if (i == 3) {
      EXPECT_EQ(row.cells[0], "Karel Cizinec");
      EXPECT_EQ(row.cells[2], "CZE");
      // Column 12 is the sum of the two abilities: 30 + 41 = 71.
      EXPECT_EQ(row.cells[12], "71");
      EXPECT_EQ(row.cells[kClub], "Vídeň");
      EXPECT_EQ(row.cells[kPrice], kUnknownValue);
      for (int c : kSeasonColumns) EXPECT_EQ(row.cells[static_cast<size_t>(c)], kUnknownValue);
      EXPECT_FALSE(row.own_club);
      continue;
    }
    // Finds the club player carrying number i, and his club.
    int club = 0;
    const Thrac* player = nullptr;
    for (int c = 1; c <= 16; ++c) {
      for (const Thrac& p : g.tymy[c].hraci) {
        if (p.occupied() && p.reprezentace == i) {
          club = c;
          player = &p;
        }
      }
    }
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(row.cells[0], FullName(player->jmeno));
    EXPECT_EQ(row.cells[5], std::to_string(player->schopnost1));
    EXPECT_EQ(row.cells[kClub], g.tymy[club].kratkynazev.str());
    EXPECT_EQ(row.own_club, club == g.vastym);
    // Every column of a club player's row is known.
    for (const std::string& cell : row.cells) EXPECT_NE(cell, kUnknownValue);
  }

  // Ending the national week with tyden "l" clears the nomination, so the view is empty again.
  g.tyden = "l";
  EndNationalWeek(g);
  EXPECT_TRUE(BuildNominatedSquad(g).rows.empty());
}

TEST(Nominations, TheFiledSquadsAreReadByCountryAndMarkWhatTheFileDoesNotHold) {
  LeagueFixture f(4, 2);
  Game& g = *f.g;
  Ttym slovaks = testing::MakeClub("SVK", "BOOZZUU", 30);
  slovaks.kod = "SVK";
  slovaks.hraci[2].cena = 2500000;
  // A price of 0 is shown as kUnknownValue; this is row 2, slot 3.
  slovaks.hraci[3].cena = 0;  // picked from a club file, which keeps no values
  Ttym poles = testing::MakeClub("POL", "BOZU", 25);
  poles.kod = "POL";
  WriteClubFile(g.paths.output("repre.dux"), {slovaks, poles}, ClubFileMode::kRepr);
  {
    ValueWriter teams;
    teams.WriteHeader();
    // Header and a leading number, then for each country its code, its name in CP1250 and four
    // numbers.
    teams.WriteNumber(12);
    for (const auto& [kod, name] : {std::pair{"SVK", "Slovensko"}, std::pair{"POL", "Polsko"}}) {
      teams.WriteText(kod);
      teams.WriteText(Utf8ToCp1250(name));
      for (int k = 0; k < 4; ++k) teams.WriteNumber(30);
    }
    WriteFileAtomic(g.paths.repre(kNationalTeamsFile), teams.bytes());
  }

  // The game keeps no squads until it says so.
  EXPECT_TRUE(FiledSquadCountries(g).empty());
  EXPECT_TRUE(BuildFiledSquad(g, "SVK").rows.empty());

  g.week.narodnisoubor = 1;
  const std::vector<NominationCountry> countries = FiledSquadCountries(g);
  ASSERT_EQ(countries.size(), 2u);
  // Countries come in the file's order.
  EXPECT_EQ(countries[0].kod, "SVK");
  EXPECT_EQ(countries[0].name, "Slovensko");
  EXPECT_EQ(countries[1].kod, "POL");

  const NominationView view = BuildFiledSquad(g, "SVK");
  EXPECT_EQ(view.caption, "Soupiska – Slovensko");
  ASSERT_EQ(view.rows.size(), 7u);
  const NominationRow& second = view.rows[1];
  EXPECT_EQ(second.cells[0], FullName(slovaks.hraci[2].jmeno));
  EXPECT_EQ(second.cells[1], "O");
  // The price is written with space-grouped thousands and a currency sign.
  EXPECT_EQ(second.cells[kPrice], "2 500 000 Ł");
  EXPECT_EQ(second.cells[12],
            std::to_string(slovaks.hraci[2].schopnost1 + slovaks.hraci[2].schopnost2));
  for (int c : kSeasonColumns) EXPECT_EQ(second.cells[static_cast<size_t>(c)], kUnknownValue);
  // The squad file keeps no club or season figures, so those columns are unknown.
  EXPECT_EQ(second.cells[kClub], kUnknownValue);
  EXPECT_EQ(view.rows[2].cells[kPrice], kUnknownValue);
  EXPECT_EQ(BuildFiledSquad(g, "POL").rows.size(), 4u);
  // A country missing from the file gives no rows.
  EXPECT_TRUE(BuildFiledSquad(g, "HUN").rows.empty());

  // The window opens at the coming opponent's squad when the file holds it.
  g.repre.zapasrepre = 2;
  g.repre.zapasy[2].strany[1].zeme = "CZE";
  g.repre.zapasy[2].strany[2].zeme = "POL";
  EXPECT_EQ(OpeningSquadCountry(g, countries), "POL");
  g.repre.zapasy[2].strany[2].zeme = "HUN";
  EXPECT_EQ(OpeningSquadCountry(g, countries), "SVK");

  std::filesystem::remove(g.paths.output("repre.dux"));
  // With narodnisoubor set, a missing repre.dux makes reading the countries throw FileError.
  EXPECT_THROW(FiledSquadCountries(g), FileError);
}

}  // namespace
}  // namespace dux
