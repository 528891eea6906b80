/*
 * Tests the squad helpers over a club's numbered player slots, which start at 1. MakeClub takes
 * one position letter per player, so the string's length is the squad size: 30 letters makes a
 * full squad. The tests cover counting and lookup by name, closing a gap, removal with a
 * replacement by position, the meanings of a player's cena, and who may play before and during a
 * match.
 */
#include "model/squad.h"

#include <gtest/gtest.h>

#include "support/club_factory.h"

namespace dux {
namespace {

using testing::MakeClub;
using testing::SquadNames;

TEST(Squad, PlayerCountAndFindPlayer) {
  const Ttym club = MakeClub("A", "BOOZU");
  // FindPlayer returns the slot number, so 0 means not found, including for an empty name.
  EXPECT_EQ(PlayerCount(club), 5);
  EXPECT_EQ(PlayerCount(Ttym{}), 0);
  EXPECT_EQ(FindPlayer(club, "Hráč,A3"), 3);
  EXPECT_EQ(FindPlayer(club, "Hráč,X3"), 0);
  EXPECT_EQ(FindPlayer(club, ""), 0);
  EXPECT_EQ(PlayerCount(MakeClub("F", std::string(30, 'Z'))), 30);
}

TEST(Squad, CloseSquadGap) {
  struct Case {
    const char* name;
    int squad;
    int slot;
    const char* expected;
  } cases[] = {
      {"last player leaves: nobody moves", 20, 20,
       "A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15 A16 A17 A18 A19"},
      {"slot 5 of 20: slot 20 moves in", 20, 5,
       "A1 A2 A3 A4 A20 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15 A16 A17 A18 A19"},
      {"full squad: slot 30 moves in", 30, 1, nullptr},
      {"only player", 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ttym club = MakeClub("A", std::string(c.squad, 'Z'));
    // The slot is emptied first to stand for the departure, because CloseSquadGap only fills the
    // hole.
    club.hraci[c.slot] = Thrac{};
    CloseSquadGap(club, c.slot);
    EXPECT_EQ(PlayerCount(club), c.squad - 1);
    // A null expectation skips the name check for the 30-player case, which is checked by slot
    // below instead.
    if (c.expected != nullptr) {
      EXPECT_EQ(SquadNames(club), c.expected);
    }
    if (c.squad == 30) {
      EXPECT_EQ(club.hraci[1].jmeno, Text<60>("Hráč,A30"));
      // After the move, slot 30 must be empty, so the moved player is not left in two places.
      EXPECT_FALSE(club.hraci[30].occupied());
    }
  }
}

TEST(Squad, RemovePlayerBringsInTheSamePosition) {
  struct Case {
    const char* name;
    const char* posts;
    int slot;
    const char* expected;
  } cases[] = {
      // Starter 2 (O) leaves: substitute 13 (the first O from 12 on) takes his place, reserve 18
      // (the first O from 17 on) takes the substitute's, and the last player fills slot 18.
      {"starter", "BOOOOZZZZUUBOZUZZOU", 2,
       "A1 A13 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A18 A14 A15 A16 A17 A19"},
      // Substitute 14 (U) leaves: reserve 19 (U) takes his place; slot 19 was the last.
      {"substitute", "BOOOOZZZZUUBOZUZZOU", 15,
       "A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 A14 A19 A16 A17 A18"},
      // No other goalkeeper from slot 12 on: the squad is just closed up.
      {"nobody of that position", "BOOOOZZZZUUOZ", 1, "A13 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12"},
      // A substitute of the position but no reserve: the substitute's slot is closed up.
      {"substitute but no reserve", "BOOOOZZZZUUBZ", 1, "A12 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A13"},
      {"reserve", "BOOOOZZZZUUBOZUZZOU", 18,
       "A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15 A16 A17 A19"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ttym club = MakeClub("A", c.posts);
    RemovePlayer(club, c.slot);
    EXPECT_EQ(SquadNames(club), c.expected);
  }
}

TEST(Squad, RemovePlayerFromAFullSquadLeavesNoDuplicate) {
  // A full squad of one position exercises the replacement chain all the way to slot 30, where a
  // stale copy of the last player would show up as a duplicate name.
  Ttym club = MakeClub("A", std::string(30, 'O'));
  RemovePlayer(club, 3);
  EXPECT_EQ(PlayerCount(club), 29);
  for (int i = 1; i <= 29; ++i) {
    for (int j = i + 1; j <= 29; ++j) EXPECT_FALSE(club.hraci[i].jmeno == club.hraci[j].jmeno);
  }
}

// cena holds several meanings. A negative value is a loan whose owner's slot is its magnitude (-3
// gives slot 3). 0 means none. 1, 49 and 50 mark a trial, with only 49 marking an ended one. 51
// gives a market value.
TEST(Squad, MeaningOfCena) {
  struct Case {
    int32_t cena;
    bool trial, ended, loan, value;
  } cases[] = {
      {-3, false, false, true, false}, {0, false, false, false, false},
      {1, true, false, false, false},  {49, true, true, false, false},
      {50, true, false, false, false}, {51, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cena);
    Thrac p;
    p.cena = c.cena;
    EXPECT_EQ(IsOnTrial(p), c.trial);
    EXPECT_EQ(IsTrialEnded(p), c.ended);
    EXPECT_EQ(IsOnLoan(p), c.loan);
    EXPECT_EQ(HasMarketValue(p), c.value);
  }
  Thrac loaned;
  loaned.cena = -3;
  EXPECT_EQ(LoanOwnerSlot(loaned), 3);
}

// CanPlay answers for selection before a match and CanStillPlay for during it. So a player sent
// off or injured in the match passes the first check but fails the second.
TEST(Squad, CanPlayOverThePlayersStates) {
  struct Case {
    const char* name;
    void (*change)(Thrac&);
    bool can_play;
    bool can_still_play;
  } cases[] = {
      {"fit", [](Thrac&) {}, true, true},
      {"injured or banned for the week", [](Thrac& p) { p.nehraje = 2; }, false, false},
      {"a trialist", [](Thrac& p) { p.cena = 12; }, true, true},
      {"a trialist whose trial has ended", [](Thrac& p) { p.cena = 49; }, false, false},
      {"away on loan (the owner's record)",
       [](Thrac& p) {
         // With a loan cena, a positive smlouva marks the owner's record of a player who is away.
         // A negative one, as in the next case, marks the borrower's record, and that player may
         // play.
         p.cena = -3;
         p.smlouva = 2;
       },
       false, false},
      {"here on loan (the borrower's record)",
       [](Thrac& p) {
         p.cena = -3;
         p.smlouva = -4;
       },
       true, true},
      {"sent off in the match", [](Thrac& p) { p.vyloucen = 1; }, true, false},
      {"injured in the match", [](Thrac& p) { p.zraneni = 1; }, true, false},
      {"an empty slot", [](Thrac& p) { p = Thrac{}; }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Thrac p = MakeClub("A", "Z").hraci[1];
    // The baseline is a fit player with a market value and a contract, so each case differs from
    // it in just the fields it changes.
    p.cena = 500000;
    p.smlouva = 3;
    c.change(p);
    EXPECT_EQ(CanPlay(p), c.can_play);
    EXPECT_EQ(CanStillPlay(p), c.can_still_play);
  }
}

}  // namespace
}  // namespace dux
