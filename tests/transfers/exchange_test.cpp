// Player exchanges: the partner's decision, the players' contracts, the swap with its payments
// and records, the user's answers, and exchanges whose players have gone meanwhile.
#include "transfers/exchange.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/names.h"
#include "model/display_text.h"
#include "model/league_registry.h"
#include "model/money_statement.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "season/new_career.h"
#include "support/test_dir.h"
#include "transfers/asking_price.h"
#include "transfers/auto_manager.h"
#include "transfers/market_common.h"
#include "transfers/market_fixture.h"
#include "transfers/negotiation.h"
#include "transfers/user_market.h"
#include "valuation/valuation.h"
#include "views/other_clubs.h"

namespace dux {
namespace {

using testing::kReserveMidfielder;
using testing::Market;

// Club `c` offers its player in `mine` (+ doplatek1) for the player in `theirs` of club `p`.
Tvymena& Offer(Game& g, int c, int mine, int p, int theirs, int32_t doplatek1, int32_t doplatek2) {
  // Slot 1 of club `c`'s exchange list is overwritten, and the tests read it back from there.
  // `liga` is fixed to "CZE1", so the partner must be a club of the fixture's own league. `stav` 1
  // is the state in which the next ProcessExchange asks the partner for its answer.
  Tvymena& x = g.tymy[c].vymeny[1];
  x.tym = g.tymy[p].kod;
  x.liga = "CZE1";
  x.hrac1 = g.tymy[c].hraci[mine].jmeno;
  x.hrac2 = g.tymy[p].hraci[theirs].jmeno;
  x.doplatek1 = doplatek1;
  x.doplatek2 = doplatek2;
  x.stav = 1;
  return x;
}

// Every dialog is answered with its first listed button. For the yes/no questions that is "Ano",
// as the buttons checked in the next test show, so the user agrees to each step.
void AnswerFirst(Market& m) {
  m.ui.SetPolicy([](const DialogRequest& r) { return r.buttons.front(); });
}

// Scans the whole dialog log, in any order, for a message equal to `text` character for character,
// including the spaces in amounts and the currency sign.
bool Told(const Market& m, const std::string& text) {
  for (const DialogRequest& d : m.ui.dialogs()) {
    if (d.text == text) return true;
  }
  return false;
}

TEST(Exchange, TheUserOffersAndThePlayersChangePlacesWithThePaymentsBooked) {
  Market m;
  Game& g = *m.g;
  // The user must agree at every step, or the swap ends before the players move.
  AnswerFirst(m);
  const Text<60> mine = g.tymy[1].hraci[kReserveMidfielder].jmeno;
  const Text<60> theirs = g.tymy[3].hraci[kReserveMidfielder + 3].jmeno;
  // Club 1 offers its reserve midfielder plus 300 000 to club 3, which pays nothing on its side.
  Offer(g, 1, kReserveMidfielder, 3, kReserveMidfielder + 3, 300000, 0);
  const int64_t money = m.Money();

  // The first step is the partner's decision: accepting moves the offer from state 1 to 2.
  ProcessExchange(g, 1, 1);
  ASSERT_EQ(g.tymy[1].vymeny[1].stav, 2) << "1.0 M + 0.3 M is above 1.05 times his value";
  EXPECT_TRUE(Told(m,
                   "Tým FC CZEBRNO přijal Vaši nabídku (HráčCZEHVEZD14 + 300 000 Ł) za hráče "
                   "jménem HráčCZEBRNO17 + 0 Ł."));
  // The remaining steps run until the offer closes. Four days bound the loop, so an offer that
  // never closes fails the assert below instead of looping forever.
  for (int day = 0; day < 4 && g.tymy[1].vymeny[1].stav != 0; ++day) ProcessExchange(g, 1, 1);

  ASSERT_EQ(g.tymy[1].vymeny[1].stav, 0);
  ASSERT_TRUE(Told(m,
                   "Hráč HráčCZEHVEZD14(FC CZEHVEZD) + 300 000 Ł byl vyměněn za hráče jménem "
                   "HráčCZEBRNO17(FC CZEBRNO) + 0 Ł."));
  // Each takes the other's slot, with the contract he agreed.
  EXPECT_EQ(g.tymy[1].hraci[kReserveMidfielder].jmeno, theirs);
  // The two players trade squad slots, so each squad keeps its size and order.
  EXPECT_EQ(g.tymy[3].hraci[kReserveMidfielder + 3].jmeno, mine);
  EXPECT_GT(g.tymy[1].hraci[kReserveMidfielder].smlouva, 0);
  // Only the payment moves money: 300 000 leaves club 1 and reaches club 3, from the 50 000 000
  // each club starts with.
  EXPECT_EQ(g.tymy[1].penize, 50000000 - 300000);
  EXPECT_EQ(g.tymy[3].penize, 50000000 + 300000);
  // Spending is booked in `prijmy` as a negative amount.
  EXPECT_EQ(g.tymy[1].prijmy[kTransferSpending], -300000);
  EXPECT_EQ(m.Money(), money);
  // The career log stores the players in short form (initial and surname) and the user's payment
  // in `castka`.
  const Tprestup& log = g.kariera.prestupy[1];
  EXPECT_EQ(log.druh.str(), "v");
  EXPECT_EQ(log.jmeno.str(), "H. CZEHVEZD14");
  EXPECT_EQ(log.druhy.str(), "H. CZEBRNO17");
  EXPECT_EQ(log.castka, 300000);
  const Tvymenaradek& row = g.kariera.rocniky[1].vymena[1];
  EXPECT_EQ(row.texty[1].str(), "H. CZEHVEZD14");
  EXPECT_EQ(row.texty[2].str(), "H. CZEBRNO17");
  // The partner is recorded by its club key, not by its full name.
  EXPECT_EQ(row.texty[3].str(), "CZEBRNO");
  EXPECT_EQ(row.castka, 300000);
  // Each of the two players gets one entry in the season's market list.
  ASSERT_EQ(g.trh.pocetobchodu, 2);
  EXPECT_EQ(g.trh.obchody[1].druh.str(), "v");
  EXPECT_EQ(g.trh.obchody[2].kamkod.str(), "CZEHVEZD");
}

TEST(Exchange, AnOfferToTheUserIsAskedOnceWithPockatAndRefusedInTheAutomaticMode) {
  Market m;
  Game& g = *m.g;
  // Club 2 offers to the user. The user's side carries the 100 000 payment.
  Offer(g, 2, kReserveMidfielder, 1, kReserveMidfielder, 0, 100000);
  // "Počkat" postpones the answer: the offer stays in state 1 and is asked again on the next step.
  m.ui.ScriptAnswer("Počkat");
  ProcessExchange(g, 2, 1);
  // Only the question is shown; postponing writes no further message.
  ASSERT_EQ(m.ui.dialogs().size(), 1u);
  EXPECT_EQ(m.ui.dialogs()[0].text,
            "Tým FC CZEPLZEN nabízí hráče jménem HráčCZEPLZEN14 + 0 Ł za hráče jménem "
            "HráčCZEHVEZD14 + 100 000 Ł. Chcete hráče vyměnit?");
  EXPECT_EQ(g.tymy[2].vymeny[1].stav, 1);
  // On the second asking, the answer "Ne" is given.
  m.ui.ScriptAnswer("Ne");
  ProcessExchange(g, 2, 1);
  // The repeat question offers only "Ano" and "Ne", so an offer can be postponed just once.
  EXPECT_EQ(m.ui.dialogs()[1].buttons, (std::vector<std::string>{"Ano", "Ne"}));
  EXPECT_EQ(m.ui.dialogs()[2].text, "Výměna se neuskuteční.");
  EXPECT_EQ(g.tymy[2].vymeny[1].stav, 0);

  // The same offer is rewritten into the slot emptied by the refusal.
  Offer(g, 2, kReserveMidfielder, 1, kReserveMidfielder, 0, 100000);
  // With `automat` set, the offer is decided without the user and is refused here.
  g.automat = 1;
  // The log is cleared, so the empty check below covers only this step.
  m.ui.ClearLog();
  ProcessExchange(g, 2, 1);
  EXPECT_TRUE(m.ui.dialogs().empty());
  EXPECT_EQ(g.tymy[2].vymeny[1].stav, 0);
}

// `stav` is the state the offer is put in before `prepare` removes one of the two players. The
// step of that state must then notice that the player is gone.
struct GoneCase {
  const char* what;
  int stav;
  void (*prepare)(Game&);
};

TEST(Exchange, APlayerWhoLeftMeanwhileEndsTheExchangeWithNothingMoved) {
  const GoneCase cases[] = {
      {"the partner sold his player before answering", 1,
       [](Game& g) { RemovePlayer(g.tymy[3], kReserveMidfielder + 3); }},
      {"the partner sold his player while the players decide", 2,
       [](Game& g) { RemovePlayer(g.tymy[3], kReserveMidfielder + 3); }},
      {"the user's player left before the swap", 3,
       [](Game& g) { RemovePlayer(g.tymy[1], kReserveMidfielder); }},
  };
  // Each case starts from a fresh Market, so removals and money changes do not carry over between
  // cases.
  for (const GoneCase& c : cases) {
    SCOPED_TRACE(c.what);
    Market m;
    Game& g = *m.g;
    AnswerFirst(m);
    Tvymena& x = Offer(g, 1, kReserveMidfielder, 3, kReserveMidfielder + 3, 300000, 0);
    // The offer jumps straight to the given state, so the partner's decision or the contracts are
    // taken as already done.
    x.stav = static_cast<int8_t>(c.stav);
    // Filled-in contract terms let the state 2 and 3 steps proceed as far as their check for the
    // missing player.
    x.roky1 = x.roky2 = 3;
    x.plat1 = x.plat2 = 10000;
    c.prepare(g);
    // The squads are captured after the removal, so the comparison checks only what
    // ProcessExchange itself moved.
    const std::string before1 = testing::SquadNames(g.tymy[1]);
    const std::string before3 = testing::SquadNames(g.tymy[3]);
    ProcessExchange(g, 1, 1);
    EXPECT_EQ(g.tymy[1].vymeny[1].stav, 0);
    EXPECT_EQ(testing::SquadNames(g.tymy[1]), before1);
    EXPECT_EQ(testing::SquadNames(g.tymy[3]), before3);
    // Neither club's starting 50 000 000 changes: no payment is booked when the exchange ends
    // early.
    EXPECT_EQ(g.tymy[1].penize, 50000000);
    EXPECT_EQ(g.tymy[3].penize, 50000000);
    EXPECT_TRUE(Told(m, "Výměna se neuskuteční."));
  }
}

TEST(Exchange, ThePartnerRefusesOldPlayersAndLowPricesAndTheMoneyMustLast) {
  {
    Market m;
    Game& g = *m.g;
    // At 32 the user's player is turned down whatever the payment; even 5 000 000 does not help.
    g.tymy[1].hraci[kReserveMidfielder].vek = 32;
    Offer(g, 1, kReserveMidfielder, 3, kReserveMidfielder + 3, 5000000, 0);
    ProcessExchange(g, 1, 1);
    EXPECT_EQ(g.tymy[1].vymeny[1].stav, 0);
    EXPECT_TRUE(Told(m, "Tým FC CZEBRNO nemá zájem o Vašeho hráče jménem HráčCZEHVEZD14."));
  }
  {
    Market m;
    Game& g = *m.g;
    // With no payment on either side, the refusal quotes the lowest value the partner puts on its
    // player.
    Offer(g, 1, kReserveMidfielder, 3, kReserveMidfielder + 3, 0, 0);
    ProcessExchange(g, 1, 1);
    EXPECT_EQ(g.tymy[1].vymeny[1].stav, 0);
    EXPECT_TRUE(Told(m,
                     "Tým FC CZEBRNO odmítl Vaši nabídku (HráčCZEHVEZD14 + 0 Ł) za hráče "
                     "jménem HráčCZEBRNO17 + 0 Ł. Tým si hráče cení alespoň na 1 100 000 Ł."));
  }
  {
    // A negative payment on the partner's side is paid by the offering club: it must afford it.
    Market m;
    Game& g = *m.g;
    AnswerFirst(m);
    // A negative payment on the partner's side, with the offer placed directly at the swap step.
    Tvymena& x = Offer(g, 1, kReserveMidfielder, 3, kReserveMidfielder + 3, 0, -2000000);
    x.stav = 3;
    x.roky1 = x.roky2 = 3;
    // 1 000 000 is less than the 2 000 000 the club would have to pay, so the swap is refused and
    // the money stays untouched.
    g.tymy[1].penize = 1000000;
    ProcessExchange(g, 1, 1);
    EXPECT_EQ(g.tymy[1].vymeny[1].stav, 0);
    EXPECT_TRUE(Told(m, "Váš tým nemá dostatek peněz na dokončení transakce."));
    EXPECT_EQ(g.tymy[1].penize, 1000000);
  }
}

TEST(Exchange, AClubShortOfMoneyOffersOneOfItsMostValuablePlayers) {
  Market m;
  Game& g = *m.g;
  Ttym& club = g.tymy[2];
  // Without money it can afford no better player than the level's floor allows.
  for (int s = 1; s <= PlayerCount(club); ++s) club.hraci[s].cena = 1000 + s;
  club.penize = 0;
  const int floor = ValueFloor(1);
  // All of club 3's players are just above the level-1 value floor, so the short-of-money club can
  // afford one of them.
  for (Thrac& p : g.tymy[3].hraci) {
    if (p.occupied()) p.schopnost1 = p.schopnost2 = static_cast<int8_t>(floor + 1);
  }
  // OfferExchange draws random numbers and may write no offer. Seeds 1 to 40 are tried in turn
  // until one writes an offer in state 1.
  for (int seed = 1; seed <= 40 && club.vymeny[1].stav == 0; ++seed) {
    g.random.Seed(static_cast<uint32_t>(seed));
    OfferExchange(g, 2, "vl", ElevenStrength(club), WageBill(club));
  }
  const Tvymena& x = club.vymeny[1];
  ASSERT_EQ(x.stav, 1);
  EXPECT_EQ(x.liga.str(), "CZE1");
  EXPECT_EQ(x.doplatek1, 0);
  // The offered player must still be in the squad, so FindPlayer returning 0 would mean a stale
  // name.
  const int s = FindPlayer(club, x.hrac1);
  ASSERT_NE(s, 0);
  EXPECT_NE(club.hraci[s].post.str(), "B");
  // The partner's code is converted from the offer's field into an 8-character key before the club
  // is looked up.
  const int p = FindTeam(g, Text<8>::FromRaw(x.tym.raw()));
  ASSERT_NE(p, 0);
  ASSERT_NE(p, 2);
  const Thrac& theirs = g.tymy[p].hraci[FindPlayer(g.tymy[p], x.hrac2)];
  // Both players play the same post.
  EXPECT_EQ(theirs.post, club.hraci[s].post);
  // The partner's payment is 0.8 times the value gap at level 1, truncated by the cast. A gap of
  // 250 000 gives 200 000. A negative gap gives a negative payment.
  const double gap = double(PlayerValue(club.hraci[s].schopnost1, club.hraci[s].schopnost2, 1)) -
                     PlayerValue(theirs.schopnost1, theirs.schopnost2, 1);
  EXPECT_EQ(x.doplatek2, static_cast<int32_t>(0.8 * gap));

  // Without a tradable player there is no offer.
  Market empty;
  // Setting `urovenceny` to 2 on every slot leaves the club with no player it can trade.
  for (int s2 = 1; s2 <= kMaxSquad; ++s2) empty.g->tymy[2].hraci[s2].urovenceny = 2;
  empty.g->tymy[2].penize = 0;
  // 30 is passed directly as the eleven's strength. OfferExchange must still write nothing.
  OfferExchange(*empty.g, 2, "vl", 30, WageBill(empty.g->tymy[2]));
  EXPECT_EQ(empty.g->tymy[2].vymeny[1].stav, 0);
}

TEST(Exchange, TheUserProposesAnExchangeAndIsToldItStands) {
  Market m;
  Game& g = *m.g;
  AnswerFirst(m);
  // The proposal is confirmed by the first button, and the offer is written to the user's first
  // free slot, here slot 1.
  ASSERT_TRUE(ProposeExchange(g, kReserveMidfielder, g.tymy[2], g.aktliga.klic, kReserveMidfielder,
                              100000, 0));
  const Tvymena& x = g.tymy[1].vymeny[1];
  EXPECT_EQ(x.stav, 1);
  EXPECT_EQ(x.tym.str(), "CZEPLZEN");
  EXPECT_EQ(x.liga.str(), "CZE1");
  EXPECT_EQ(x.hrac1, g.tymy[1].hraci[kReserveMidfielder].jmeno);
  EXPECT_EQ(x.hrac2, g.tymy[2].hraci[kReserveMidfielder].jmeno);
  EXPECT_EQ(x.doplatek1, 100000);
  EXPECT_EQ(x.doplatek2, 0);
  // Exactly two dialogs appear: the confirming question and the notice that the offer stands.
  ASSERT_EQ(m.ui.dialogs().size(), 2u);
  EXPECT_EQ(m.ui.dialogs()[0].text,
            "Skutečně chcete nabídnout hráče jménem HráčCZEHVEZD14 + 100 000 Ł za hráče jménem "
            "HráčCZEPLZEN14 + 0 Ł?");
  EXPECT_EQ(m.ui.dialogs()[1].text,
            "Nabídka výměny byla podána. Tým FC CZEPLZEN odpoví po nejbližším kole ligy.");

  // The wanted player is ruled out before the user chooses his own; another club's is not.
  EXPECT_EQ(WantedPlayerRefusal(g, g.tymy[2], g.aktliga.klic, kReserveMidfielder),
            "O hráče jménem HráčCZEPLZEN14 už se jedná.");
  EXPECT_EQ(WantedPlayerRefusal(g, g.tymy[3], g.aktliga.klic, kReserveMidfielder), "");

  // "Ne" to the question writes nothing.
  m.ui.ScriptAnswer("Ne");
  // Rejecting the question returns false and leaves slot 2, where the next offer would go, empty.
  EXPECT_FALSE(ProposeExchange(g, kReserveMidfielder + 1, g.tymy[3], g.aktliga.klic,
                               kReserveMidfielder + 1, 0, 0));
  EXPECT_EQ(g.tymy[1].vymeny[2].stav, 0);

  // A club of another league, as the squad screen holds it, is named by its key and league.
  Ttym zilina;
  // The Slovak club is read from its league's club file into a local Ttym, the form in which the
  // squad screen holds it.
  ASSERT_TRUE(LoadOtherClub(g, Text<10>("SVK1"), Text<40>("SVKZILIN"), zilina));
  m.ui.ClearLog();
  // The user offers a different player, because the first one is already tied up in the open offer
  // to club 2.
  ASSERT_TRUE(ProposeExchange(g, kReserveMidfielder + 1, zilina, Text<10>("SVK1"),
                              kReserveMidfielder, 0, 250000));
  // The second offer takes slot 2, keyed by the foreign club's code and league.
  const Tvymena& abroad = g.tymy[1].vymeny[2];
  EXPECT_EQ(abroad.stav, 1);
  EXPECT_EQ(abroad.tym.str(), "SVKZILIN");
  EXPECT_EQ(abroad.liga.str(), "SVK1");
  EXPECT_EQ(abroad.hrac2, zilina.hraci[kReserveMidfielder].jmeno);
  EXPECT_EQ(abroad.doplatek2, 250000);
  EXPECT_EQ(m.ui.dialogs().back().text,
            "Nabídka výměny byla podána. Tým FC SVKZILIN odpoví po nejbližším kole ligy.");
  // Now he is in a deal of the user's league like any other player.
  EXPECT_EQ(WantedPlayerRefusal(g, zilina, Text<10>("SVK1"), kReserveMidfielder),
            "O hráče jménem " + FullName(zilina.hraci[kReserveMidfielder].jmeno) + " už se jedná.");
}

struct RefusalCase {
  const char* what;
  void (*prepare)(Game&);
  int own_slot;
  // Chooses the partner: a slot in `tymy`, or 0 for the Slovak club that is loaded fresh in each
  // case.
  int partner;  // a slot in `tymy`; 0 for the club of the Slovak league's file
  int32_t doplatek1;
  int32_t doplatek2;
  const char* told;
  // The league named with the partner. It is "CZE1" unless a case sets it.
  const char* liga = "CZE1";
};

TEST(Exchange, AProposalThatCannotStandIsExplainedAndWritesNothing) {
  const int mid = kReserveMidfielder;
  const RefusalCase cases[] = {
      {"the user's own club", [](Game&) {}, mid, 1, 0, 0,
       "Výměnu hráčů můžete nabídnout jen jinému klubu."},
      {"a league the world does not know", [](Game&) {}, mid, 0, 0, 0,
       "Výměnu hráčů můžete nabídnout jen jinému klubu.", "POL1"},
      {"a club of another league named as one of the user's", [](Game&) {}, mid, 0, 0, 0,
       "Výměnu hráčů můžete nabídnout jen jinému klubu."},
      {"a club of another league: his player is wanted by a club of the user's league",
       [](Game& g) {
         // Club 2 of the user's league already has a purchase open for the Slovak player, in state
         // 1.
         g.tymy[2].nakupy[1].hrac = "Hráč,SVKZILIN14";
         g.tymy[2].nakupy[1].liga = "SVK1";
         g.tymy[2].nakupy[1].stav = 1;
       },
       mid, 0, 0, 0, "O hráče jménem HráčSVKZILIN14 už se jedná.", "SVK1"},
      {"a club of another league: his player is on the shortlist",
       [](Game& g) { g.trh.evropskytrh[3].jmeno = "Hráč,SVKZILIN14"; }, mid, 0, 0, 0,
       "O hráče jménem HráčSVKZILIN14 už se jedná.", "SVK1"},
      {"no own player chosen", [](Game&) {}, 0, 2, 0, 0, "Vyberte hráče, kterého za něj nabízíte."},
      {"the user's player is in another deal",
       [](Game& g) {
         // Club 3 has a purchase open for the user's player.
         g.tymy[3].nakupy[1].hrac = g.tymy[1].hraci[kReserveMidfielder].jmeno;
         g.tymy[3].nakupy[1].stav = 1;
       },
       mid, 2, 0, 0, "O hráče jménem HráčCZEHVEZD14 už se jedná."},
      {"the wanted player is in another deal",
       [](Game& g) { g.tymy[2].prodeje[1].hrac = g.tymy[2].hraci[kReserveMidfielder].jmeno; }, mid,
       2, 0, 0, "O hráče jménem HráčCZEPLZEN14 už se jedná."},
      {"the user's player is on loan",
       [](Game& g) { g.tymy[1].hraci[kReserveMidfielder].cena = -2; }, mid, 2, 0, 0,
       "HráčCZEHVEZD14 je v klubu jen na hostování."},
      {"the wanted player is a trialist",
       [](Game& g) { g.tymy[2].hraci[kReserveMidfielder].cena = 12; }, mid, 2, 0, 0,
       "HráčCZEPLZEN14 je v klubu jen na zkoušku."},
      {"a negative payment", [](Game&) {}, mid, 2, 0, -5, "Doplatek nemůže být záporný."},
      {"more than the club has", [](Game& g) { g.tymy[1].penize = 250000; }, mid, 2, 400000, 100000,
       "Na doplatek nemáte dost peněz: klub má jen 250 000 Ł."},
      {"five exchanges open",
       [](Game& g) {
         // Every one of the `kMaxExchanges` slots is filled with an open offer.
         for (int i = 1; i <= kMaxExchanges; ++i) g.tymy[1].vymeny[i].stav = 1;
       },
       mid, 2, 0, 0, "Nemůžete najednou nabízet více jak pět výměn."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    Market m;
    Game& g = *m.g;
    AnswerFirst(m);
    c.prepare(g);
    // A copy of slot 1 is taken, to show that a refused proposal writes nothing there.
    const Tvymena before = g.tymy[1].vymeny[1];
    Ttym zilina;
    // The Slovak club is loaded in every case, so cases with partner 0 have a club to name.
    ASSERT_TRUE(LoadOtherClub(g, Text<10>("SVK1"), Text<40>("SVKZILIN"), zilina));
    const Ttym& partner = c.partner == 0 ? zilina : g.tymy[c.partner];
    const Text<10> liga(c.liga);
    // ExchangeRefusal returns the text that ProposeExchange shows. An empty string means the
    // proposal can stand.
    EXPECT_EQ(ExchangeRefusal(g, c.own_slot, partner, liga, mid, c.doplatek1, c.doplatek2), c.told);
    EXPECT_FALSE(ProposeExchange(g, c.own_slot, partner, liga, mid, c.doplatek1, c.doplatek2));
    // A refusal is the only dialog: the confirming question is never asked.
    ASSERT_EQ(m.ui.dialogs().size(), 1u);
    EXPECT_EQ(m.ui.dialogs()[0].text, c.told);
    EXPECT_EQ(g.tymy[1].vymeny[1].stav, before.stav);
    EXPECT_EQ(g.tymy[1].vymeny[1].tym, before.tym);
  }
  // Exactly what the club has is enough, and what the partner pays counts against it.
  Market m;
  m.g->tymy[1].penize = 250000;
  // 350 000 minus the partner's 100 000 is 250 000, exactly what the club has, so the proposal
  // passes.
  EXPECT_EQ(ExchangeRefusal(*m.g, mid, m.g->tymy[2], m.g->aktliga.klic, mid, 350000, 100000), "");
}

// A career in the generated world: the user leads the strongest club of the Czech first league
// (level 2) and offers exchanges to clubs of other leagues, which live in their club files.
struct AbroadCareer {
  // The members are built first in declaration order: `dir` before `g`, so `dir.path()` exists
  // here. The paths and the frontend must be set before NewCareer runs.
  AbroadCareer() {
    g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
    g->frontend = &ui;
    ui.SetPolicy([](const DialogRequest& r) { return r.buttons.front(); });
    NewCareer(*g, Text<4>("CZE1"), Text<8>("CZEHVEZD"), 11);
    // The dialogs from starting the career are dropped, so each test sees only its own.
    ui.ClearLog();
  }

  // The partner pays this on its side.
  static constexpr int32_t kDoplatek2 = 150000;

  struct Pair {
    // Index of the partner's league in `ligy`. It stays 0 when the key is unknown.
    int league = 0;  // registry index
    // 1-based position in the list that ReadLeagueClubs returns. It stays 0 when no pair was
    // found.
    int club = 0;    // the partner's place in the league's registry list
    int mine = 0;    // the user's player's squad slot
    int theirs = 0;  // the wanted player's slot in the partner's squad as its file holds it
    int32_t doplatek1 = 0;
  };

  // A pair both clubs and both players agree to, a little away from every limit: the user's
  // player (a reserve, at most 29) is as strong as the partner's eleven, the wanted player no
  // stronger than the user's eleven, and the payment covers what the partner asks with room to
  // spare.
  Pair AgreeablePair(const char* key) {
    Game& gm = *g;
    Pair pair;
    pair.league = LeagueOfKey(gm, Text<10>(key));
    // An unknown key returns an empty pair, which the tests reject by its `club` of 0.
    if (pair.league == 0) return pair;
    const int level = gm.ligy[pair.league].uroven;
    const Ttym& user = gm.tymy[gm.vastym];
    const int user_strength = ElevenStrength(user);
    // The league's file is read as a copy of every club. Each club is refreshed to its league's
    // level before its strength and prices are read.
    const std::vector<Ttym> clubs = ReadLeagueClubs(gm, pair.league);
    for (size_t c = 0; c < clubs.size(); ++c) {
      auto club = std::make_unique<Ttym>(clubs[c]);
      RefreshOtherClub(gm, *club, level);
      const int strength = ElevenStrength(*club);
      // Only reserves, after the `kStarters` starters, are considered on either side.
      for (int y = kStarters + 1; y <= PlayerCount(*club); ++y) {
        const Thrac& p = club->hraci[y];
        // Skipped are players of post "B", players more than 2 above the user's eleven, and
        // players whose name is already in use.
        if (p.post == "B" || MeanSkill(p) > user_strength + 2 || !IsNameFree(gm, p.jmeno)) continue;
        for (int x = kStarters + 1; x <= PlayerCount(user); ++x) {
          const Thrac& mine = user.hraci[x];
          // The user's player must have a market value, be in no other deal, and be at most 29.
          if (!HasMarketValue(mine) || !IsPlayerFree(gm, user, x) || mine.vek > 29) continue;
          // The user's player must match the post and have a mean skill from the partner's
          // eleven's strength up to 2 above it.
          if (mine.post != p.post || MeanSkill(mine) < strength || MeanSkill(mine) > strength + 2)
            continue;
          // A partner of a lower league asks at least 0.65 times the value in the user's league.
          const double asked =
              std::max(p.cena * AskingFactor(gm, *club, y),
                       0.65 * PlayerValue(p.schopnost1, p.schopnost2, gm.aktliga.uroven));
          // 1.5 times the asking price plus the partner's own payment, less the user's player's
          // price, floored at 0. Asking 800 000 against a price of 700 000 gives 1 200 000 + 150
          // 000 − 700 000 = 650 000.
          const int64_t pay =
              std::max<int64_t>(0, static_cast<int64_t>(1.5 * asked) + kDoplatek2 - mine.cena);
          pair.club = static_cast<int>(c) + 1;
          pair.mine = x;
          pair.theirs = y;
          // The user pays more than the partner, so that both payments are seen moving.
          pair.doplatek1 = static_cast<int32_t>(
              std::max<int64_t>((pay / 10000 + 1) * 10000, 2 * int64_t{kDoplatek2}));
          return pair;
        }
      }
    }
    return pair;
  }

  // The partner as the other clubs' view shows it; sets `sestavaliga`.
  std::unique_ptr<Ttym> View(const Pair& pair) {
    auto view = std::make_unique<Ttym>();
    // The view screen is named "jinytymv". EXPECT is used here because a helper returning a value
    // cannot ASSERT.
    EXPECT_EQ(LoadClubForView(*g, pair.league, pair.club, *view), "jinytymv");
    return view;
  }

  std::filesystem::path ClubFile(const Pair& pair) const {
    // The league's club file in the output directory. The tests compare its bytes to prove that a
    // failed exchange leaves it unwritten.
    return g->paths.output(std::string(g->ligy[pair.league].klic.raw()) + "tymy.dux");
  }

  // Same exact-text search as the free Told, over this career's frontend.
  bool Told(const std::string& text) const {
    for (const DialogRequest& d : ui.dialogs()) {
      if (d.text == text) return true;
    }
    return false;
  }

  testing::TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
};

class ExchangeAbroad : public ::testing::TestWithParam<const char*> {};

TEST_P(ExchangeAbroad, TheSwapWritesTheForeignClubBackAndBooksTheMoneyBothWays) {
  AbroadCareer w;
  Game& g = *w.g;
  const int32_t doplatek2 = AbroadCareer::kDoplatek2;
  const AbroadCareer::Pair pair = w.AgreeablePair(GetParam());
  ASSERT_NE(pair.club, 0) << "no pair of players the two clubs would exchange";
  const Tligainfo& league = g.ligy[pair.league];
  const std::unique_ptr<Ttym> view = w.View(pair);
  Ttym& user = g.tymy[g.vastym];
  const Thrac leaving = user.hraci[pair.mine];
  const Text<60> mine = leaving.jmeno;
  const Text<60> theirs = view->hraci[pair.theirs].jmeno;
  const std::string partner_short = ShortClubName(*view).str();
  // The user gets enough money for his payment with 1 000 000 to spare, so the money checks never
  // refuse the swap.
  user.penize = pair.doplatek1 + 1000000;
  const int64_t money = user.penize;
  // The booked totals are captured, because the career may already have entries in them.
  const int64_t paid_out = user.prijmy[kTransferSpending];
  const int64_t paid_in = user.prijmy[kTransferIncome];
  const int squad = PlayerCount(user);
  // The whole file is read beforehand, so every club's squad can be compared afterwards.
  const std::vector<Ttym> file_before = ReadLeagueClubs(g, pair.league);

  ASSERT_TRUE(
      ProposeExchange(g, pair.mine, *view, g.sestavaliga, pair.theirs, pair.doplatek1, doplatek2));
  // The offer records the partner by its code in the league's registry and by the league's key.
  ASSERT_EQ(user.vymeny[1].tym.str(), league.kluby[pair.club].kod.str());
  ASSERT_EQ(user.vymeny[1].liga.str(), league.klic.str());
  // The deals screen follows it with the partner's name from its file.
  const DealsView deals = Deals(g, g.vastym);
  ASSERT_EQ(deals.vymeny.size(), 1u);
  EXPECT_EQ(deals.vymeny[0].cells[3], view->nazev.str());
  EXPECT_EQ(deals.vymeny[0].cells[4], FullName(theirs));
  EXPECT_EQ(deals.vymeny[0].cancel, "Zrušit jednání");

  // Step one: the partner accepts, and the offer moves to state 2.
  ProcessExchange(g, g.vastym, 1);
  ASSERT_EQ(user.vymeny[1].stav, 2) << w.ui.dialogs().back().text;
  EXPECT_TRUE(w.Told("Tým " + view->nazev.str() + " přijal Vaši nabídku (" + FullName(mine) +
                     " + " + FormatMoney(pair.doplatek1) + " Ł) za hráče jménem " +
                     FullName(theirs) + " + " + FormatMoney(doplatek2) + " Ł."));
  // Step two: the contracts are signed, and the offer moves to state 3.
  ProcessExchange(g, g.vastym, 1);
  ASSERT_EQ(user.vymeny[1].stav, 3) << w.ui.dialogs().back().text;
  // The user signed the wanted player on the contract form; the partner signed the user's.
  ASSERT_EQ(w.ui.headless_screens().contracts_shown.size(), 1u);
  EXPECT_EQ(w.ui.headless_screens().contracts_shown[0].player, FullName(theirs));
  EXPECT_EQ(w.ui.headless_screens().contracts_shown[0].mode, "koupe");
  // The terms the user agreed are kept, to compare with the arriving player's contract.
  const int32_t roky2 = user.vymeny[1].roky2;
  const int32_t plat2 = user.vymeny[1].plat2;
  EXPECT_GT(user.vymeny[1].roky1, 0);
  EXPECT_GT(roky2, 0);
  // Step three carries out the swap and closes the offer.
  ProcessExchange(g, g.vastym, 1);
  ASSERT_EQ(user.vymeny[1].stav, 0);
  EXPECT_FALSE(w.Told("Výměna se neuskuteční."));
  EXPECT_TRUE(w.Told("Hráč " + FullName(mine) + "(" + user.nazev.str() + ") + " +
                     FormatMoney(pair.doplatek1) + " Ł byl vyměněn za hráče jménem " +
                     FullName(theirs) + "(" + view->nazev.str() + ") + " + FormatMoney(doplatek2) +
                     " Ł."));

  // The wanted player took the user's player's slot, with his new contract, valued at his old
  // league's level and with the club he left in this season's history.
  EXPECT_EQ(PlayerCount(user), squad);
  const Thrac& came = user.hraci[pair.mine];
  ASSERT_EQ(came.jmeno, theirs);
  EXPECT_EQ(came.smlouva, roky2);
  EXPECT_EQ(came.plat, plat2);
  // The arriving player is valued at his old league's level, not at the user's.
  EXPECT_EQ(came.urovenceny, league.uroven);
  EXPECT_EQ(came.historie[g.kariera.sezona].klub[1].str(), partner_short);
  EXPECT_EQ(FindPlayer(user, mine), 0);
  // The partner's file holds the user's player instead; its other clubs keep their squads.
  const std::vector<Ttym> file_after = ReadLeagueClubs(g, pair.league);
  // The file keeps the same number of clubs, in the same order, so index `c` matches between the
  // two reads.
  ASSERT_EQ(file_after.size(), file_before.size());
  for (size_t c = 0; c < file_after.size(); ++c) {
    SCOPED_TRACE(file_after[c].kod.str());
    EXPECT_EQ(PlayerCount(file_after[c]), PlayerCount(file_before[c]));
    if (static_cast<int>(c) + 1 != pair.club) {
      EXPECT_EQ(testing::SquadNames(file_after[c]), testing::SquadNames(file_before[c]));
      continue;
    }
    // In the partner's club, the arriving user's player keeps his post, age and both skills.
    EXPECT_EQ(FindPlayer(file_after[c], theirs), 0);
    const int s = FindPlayer(file_after[c], mine);
    ASSERT_NE(s, 0);
    const Thrac& gone = file_after[c].hraci[s];
    EXPECT_EQ(gone.post, leaving.post);
    EXPECT_EQ(gone.vek, leaving.vek);
    EXPECT_EQ(gone.schopnost1, leaving.schopnost1);
    EXPECT_EQ(gone.schopnost2, leaving.schopnost2);
  }

  // The user paid his side and was paid the partner's.
  EXPECT_EQ(user.penize, money - pair.doplatek1 + doplatek2);
  EXPECT_EQ(user.prijmy[kTransferSpending], paid_out - pair.doplatek1);
  EXPECT_EQ(user.prijmy[kTransferIncome], paid_in + doplatek2);
  // Both the season row and the career log store the difference between the two payments.
  const int32_t net = pair.doplatek1 - doplatek2;
  const Tvymenaradek& row = g.kariera.rocniky[g.kariera.sezona].vymena[1];
  EXPECT_EQ(row.texty[1].str(), ShortName(mine));
  EXPECT_EQ(row.texty[2].str(), ShortName(theirs));
  // The short club name is cut to the row's 20 characters.
  EXPECT_EQ(row.texty[3].str(), Text<20>(partner_short).str());
  EXPECT_EQ(row.castka, net);
  const Tprestup& log = g.kariera.prestupy[1];
  EXPECT_EQ(log.druh.str(), "v");
  EXPECT_EQ(log.jmeno.str(), ShortName(mine));
  EXPECT_EQ(log.druhy.str(), ShortName(theirs));
  EXPECT_EQ(log.odkud.str(), ShortClubName(user).str());
  EXPECT_EQ(log.kam.str(), partner_short);
  EXPECT_EQ(log.castka, net);
  // The season's list books each move with what the club he left was paid.
  ASSERT_GE(g.trh.pocetobchodu, 2);
  // The last two entries of the season's list: first the user's player leaving, then the wanted
  // player joining.
  const Tobchodsezony& left = g.trh.obchody[g.trh.pocetobchodu - 1];
  const Tobchodsezony& joined = g.trh.obchody[g.trh.pocetobchodu];
  EXPECT_EQ(left.hrac, mine);
  EXPECT_EQ(left.kamliga.str(), league.klic.str());
  EXPECT_EQ(left.castka, doplatek2);
  EXPECT_EQ(joined.hrac, theirs);
  EXPECT_EQ(joined.odkudliga.str(), league.klic.str());
  EXPECT_EQ(joined.kamkod, user.kod);
  EXPECT_EQ(joined.castka, pair.doplatek1);
  // Once closed, the exchange is gone from the deals screen.
  EXPECT_TRUE(Deals(g, g.vastym).vymeny.empty());
}

// Slovak clubs play a level lower than the user's league, English clubs a level higher.
INSTANTIATE_TEST_SUITE_P(Leagues, ExchangeAbroad, ::testing::Values("SVK1", "ENG1"),
                         [](const auto& info) { return std::string(info.param); });

// Each case makes one step of the exchange fail. The test checks that nothing was moved, paid or
// written.
struct AbroadFailure {
  const char* what;
  int stav;  // the state of the offer when `prepare` runs, before that state's step
  void (*prepare)(Game&, HeadlessFrontend&);
  // The message before "Výměna se neuskuteční." (NAME the partner, MINE and THEIRS the
  // players); empty when there is none, null when the user is told nothing.
  const char* cause;
};

TEST(ExchangeAbroadFails, TheOfferIsDroppedAndNeitherClubNorItsFileChanges) {
  const AbroadFailure cases[] = {
      {"the partner refuses a player over 31", 1,
       [](Game& g, HeadlessFrontend&) {
         Ttym& user = g.tymy[g.vastym];
         // The offered player is found by the name recorded in the offer and made too old before
         // the partner decides.
         user.hraci[FindPlayer(user, user.vymeny[1].hrac1)].vek = 32;
       },
       "Tým NAME nemá zájem o Vašeho hráče jménem MINE."},
      {"the wanted player will not join a weak club", 2,
       [](Game& g, HeadlessFrontend&) {
         // Weakening the user's eleven before the contract step makes the wanted player refuse.
         for (int s = 1; s <= kStarters; ++s) {
           g.tymy[g.vastym].hraci[s].schopnost1 = 10;
           g.tymy[g.vastym].hraci[s].schopnost2 = 10;
         }
       },
       "THEIRS z týmu NAME nemá zájem hrát ve Vašem klubu."},
      {"the user does not confirm the swap", 3,
       [](Game&, HeadlessFrontend& ui) {
         // "Ne" is answered only to the confirming question of the swap; every other dialog gets
         // its first button.
         ui.SetPolicy([](const DialogRequest& r) {
           return r.text == "Chcete uskutečnit výměnu?" ? std::string("Ne") : r.buttons.front();
         });
       },
       ""},
      {"the user's money ran out", 3,
       [](Game& g, HeadlessFrontend&) { g.tymy[g.vastym].penize = 0; },
       "Váš tým nemá dostatek peněz na dokončení transakce."},
      {"the user cancels it on the deals screen", 2,
       [](Game& g, HeadlessFrontend&) {
         // Cancelling from the deals screen ends the offer with no message.
         const DealsView deals = Deals(g, g.vastym);
         ASSERT_EQ(deals.vymeny.size(), 1u);
         EXPECT_TRUE(CancelDeal(g, deals.vymeny[0]));
       },
       nullptr},
  };
  for (const AbroadFailure& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own career, so its file and squad start unchanged.
    AbroadCareer w;
    Game& g = *w.g;
    const AbroadCareer::Pair pair = w.AgreeablePair("SVK1");
    ASSERT_NE(pair.club, 0);
    const std::unique_ptr<Ttym> view = w.View(pair);
    Ttym& user = g.tymy[g.vastym];
    const Text<60> mine = user.hraci[pair.mine].jmeno;
    const Text<60> theirs = view->hraci[pair.theirs].jmeno;
    user.penize = pair.doplatek1 + 1000000;
    ASSERT_TRUE(ProposeExchange(g, pair.mine, *view, g.sestavaliga, pair.theirs, pair.doplatek1,
                                AbroadCareer::kDoplatek2));
    // The file is read after the proposal, so only what the steps do to it is compared.
    const std::string file = ReadFileBytes(w.ClubFile(pair));
    const std::string squad = testing::SquadNames(user);
    // A value of -1 makes the money check fail if the case's state is never reached and `prepare`
    // never runs.
    int64_t money = -1;
    // At most three steps are run, one per state, stopping once the offer closes.
    for (int step = 0; step < 3 && user.vymeny[1].stav != 0; ++step) {
      if (user.vymeny[1].stav == c.stav) {
        c.prepare(g, w.ui);
        // A failed ASSERT inside `prepare` returns only from the lambda, so the test stops here
        // itself.
        if (::testing::Test::HasFatalFailure()) return;
        // The money is read after `prepare`, so a case that changes it compares against its own
        // value.
        money = user.penize;
      }
      ProcessExchange(g, g.vastym, 1);
    }
    EXPECT_EQ(user.vymeny[1].stav, 0);
    EXPECT_EQ(user.penize, money) << "prepared before the step of state " << c.stav;
    EXPECT_TRUE(ReadFileBytes(w.ClubFile(pair)) == file) << "the club file was rewritten";
    EXPECT_EQ(testing::SquadNames(user), squad);
    // An empty log entry and an empty season row show that nothing was booked.
    EXPECT_TRUE(g.kariera.prestupy[1].jmeno.empty());
    EXPECT_TRUE(g.kariera.rocniky[g.kariera.sezona].vymena[1].texty[1].empty());
    // A null cause means the offer ends without any message.
    if (c.cause == nullptr) {
      EXPECT_FALSE(w.Told("Výměna se neuskuteční."));
      continue;
    }
    EXPECT_TRUE(w.Told("Výměna se neuskuteční."));
    std::string cause = c.cause;
    // Each placeholder's first occurrence in the cause is replaced with the real name.
    const std::pair<std::string, std::string> names[] = {
        {"NAME", view->nazev.str()}, {"MINE", FullName(mine)}, {"THEIRS", FullName(theirs)}};
    for (const auto& [key, value] : names) {
      if (const size_t at = cause.find(key); at != std::string::npos)
        cause.replace(at, key.size(), value);
    }
    // An empty cause means only the common closing message is expected.
    if (!cause.empty()) {
      EXPECT_TRUE(w.Told(cause)) << cause;
    }
  }
}

// The automatic manager confirms an exchange by what the user gains: the player of a partner of
// another league is valued where the step holds that club, not looked for among the user's
// league.
TEST(ExchangeAbroadAutomatic, TheManagerValuesTheForeignPlayerTheUserGains) {
  AbroadCareer w;
  Game& g = *w.g;
  // Every dialog is answered by AutoTransferAnswer, just as the automatic manager would answer it.
  w.ui.SetPolicy([&g](const DialogRequest& r) { return AutoTransferAnswer(g, r.buttons); });
  Ttym& user = g.tymy[g.vastym];
  const int l = LeagueOfKey(g, Text<10>("ENG1"));
  ASSERT_NE(l, 0);
  // The user's weakest spare reserve for the strongest player of an English club.
  int mine = 0;
  for (int x = kStarters + 1; x <= PlayerCount(user); ++x) {
    if (HasMarketValue(user.hraci[x]) && KeepsCover(user, x) &&
        (mine == 0 || user.hraci[x].cena < user.hraci[mine].cena))
      mine = x;
  }
  ASSERT_NE(mine, 0);
  auto view = std::make_unique<Ttym>();
  // The first club of the English league, loaded as its view screen holds it.
  ASSERT_EQ(LoadClubForView(g, l, 1, *view), "jinytymv");
  int theirs = 0;
  // The English club's best player on the same post, by mean skill, searched over its whole squad.
  for (int y = 1; y <= PlayerCount(*view); ++y) {
    if (view->hraci[y].post == user.hraci[mine].post &&
        (theirs == 0 || MeanSkill(view->hraci[y]) > MeanSkill(view->hraci[theirs])))
      theirs = y;
  }
  ASSERT_NE(theirs, 0);
  Tvymena& x = user.vymeny[1];
  x.tym = view->kod;
  x.liga = "ENG1";
  x.hrac1 = user.hraci[mine].jmeno;
  x.hrac2 = view->hraci[theirs].jmeno;
  // The offer is placed directly at the swap step, with contracts already agreed.
  x.stav = 3;
  x.roky1 = x.roky2 = 3;
  x.plat1 = x.plat2 = 20000;
  // One step is enough: the manager confirms, and the players change places.
  ProcessExchange(g, g.vastym, 1);
  EXPECT_EQ(x.stav, 0);
  EXPECT_FALSE(w.Told("Výměna se neuskuteční."));
  EXPECT_EQ(user.hraci[mine].jmeno, view->hraci[theirs].jmeno);
}

}  // namespace
}  // namespace dux
