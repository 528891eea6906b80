// Player exchanges: the partner's decision, the players' contracts, the swap with its payments
// and records, the user's answers, and exchanges whose players have gone meanwhile.
#include "transfers/exchange.h"

#include <gtest/gtest.h>

#include "model/league_registry.h"
#include "model/squad.h"
#include "transfers/market_common.h"
#include "transfers/market_fixture.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

using testing::kReserveMidfielder;
using testing::Market;

// Club `c` offers its player in `mine` (+ doplatek1) for the player in `theirs` of club `p`.
Tvymena& Offer(Game& g, int c, int mine, int p, int theirs, int32_t doplatek1, int32_t doplatek2) {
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

void AnswerFirst(Market& m) {
  m.ui.SetPolicy([](const DialogRequest& r) { return r.buttons.front(); });
}

bool Told(const Market& m, const std::string& text) {
  for (const DialogRequest& d : m.ui.dialogs()) {
    if (d.text == text) return true;
  }
  return false;
}

TEST(Exchange, TheUserOffersAndThePlayersChangePlacesWithThePaymentsBooked) {
  Market m;
  Game& g = *m.g;
  AnswerFirst(m);
  const Text<60> mine = g.tymy[1].hraci[kReserveMidfielder].jmeno;
  const Text<60> theirs = g.tymy[3].hraci[kReserveMidfielder + 3].jmeno;
  Offer(g, 1, kReserveMidfielder, 3, kReserveMidfielder + 3, 300000, 0);
  const int64_t money = m.Money();

  ProcessExchange(g, 1, 1);
  ASSERT_EQ(g.tymy[1].vymeny[1].stav, 2) << "1.0 M + 0.3 M is above 1.05 times his value";
  EXPECT_TRUE(Told(m,
                   "Tým FC CZEBRNO přijal Vaši nabídku (HráčCZEHVEZD14 + 300000Ł ) za hráče "
                   "jménem HráčCZEBRNO17 + 0Ł."));
  for (int day = 0; day < 4 && g.tymy[1].vymeny[1].stav != 0; ++day) ProcessExchange(g, 1, 1);

  ASSERT_EQ(g.tymy[1].vymeny[1].stav, 0);
  ASSERT_TRUE(Told(m,
                   "Hráč HráčCZEHVEZD14(FC CZEHVEZD) + 300000Ł byl vyměněn za hráče jménem "
                   "HráčCZEBRNO17(FC CZEBRNO) + 0Ł."));
  // Each takes the other's slot, with the contract he agreed.
  EXPECT_EQ(g.tymy[1].hraci[kReserveMidfielder].jmeno, theirs);
  EXPECT_EQ(g.tymy[3].hraci[kReserveMidfielder + 3].jmeno, mine);
  EXPECT_GT(g.tymy[1].hraci[kReserveMidfielder].smlouva, 0);
  EXPECT_EQ(g.tymy[1].penize, 50000000 - 300000);
  EXPECT_EQ(g.tymy[3].penize, 50000000 + 300000);
  EXPECT_EQ(g.tymy[1].prijmy[2], -300000);
  EXPECT_EQ(m.Money(), money);
  const Tprestup& log = g.kariera.prestupy[1];
  EXPECT_EQ(log.druh.str(), "v");
  EXPECT_EQ(log.jmeno.str(), "H. CZEHVEZD14");
  EXPECT_EQ(log.druhy.str(), "H. CZEBRNO17");
  EXPECT_EQ(log.castka, 300000);
  const Tvymenaradek& row = g.kariera.rocniky[1].vymena[1];
  EXPECT_EQ(row.texty[1].str(), "H. CZEHVEZD14");
  EXPECT_EQ(row.texty[2].str(), "H. CZEBRNO17");
  EXPECT_EQ(row.texty[3].str(), "CZEBRNO");
  EXPECT_EQ(row.castka, 300000);
  ASSERT_EQ(g.trh.pocetobchodu, 2);
  EXPECT_EQ(g.trh.obchody[1].druh.str(), "v");
  EXPECT_EQ(g.trh.obchody[2].kamkod.str(), "CZEHVEZD");
}

TEST(Exchange, AnOfferToTheUserIsAskedOnceWithPockatAndRefusedInTheAutomaticMode) {
  Market m;
  Game& g = *m.g;
  Offer(g, 2, kReserveMidfielder, 1, kReserveMidfielder, 0, 100000);
  m.ui.ScriptAnswer("Počkat");
  ProcessExchange(g, 2, 1);
  ASSERT_EQ(m.ui.dialogs().size(), 1u);
  EXPECT_EQ(m.ui.dialogs()[0].text,
            "Tým FC CZEPLZEN nabízí hráče jménem HráčCZEPLZEN14 + 0Ł za hráče jménem "
            "HráčCZEHVEZD14 + 100 000Ł . Chcete hráče vyměnit?");
  EXPECT_EQ(g.tymy[2].vymeny[1].stav, 1);
  m.ui.ScriptAnswer("Ne");
  ProcessExchange(g, 2, 1);
  EXPECT_EQ(m.ui.dialogs()[1].buttons, (std::vector<std::string>{"Ano", "Ne"}));
  EXPECT_EQ(m.ui.dialogs()[2].text, "Výměna se neuskuteční.");
  EXPECT_EQ(g.tymy[2].vymeny[1].stav, 0);

  Offer(g, 2, kReserveMidfielder, 1, kReserveMidfielder, 0, 100000);
  g.automat = 1;
  m.ui.ClearLog();
  ProcessExchange(g, 2, 1);
  EXPECT_TRUE(m.ui.dialogs().empty());
  EXPECT_EQ(g.tymy[2].vymeny[1].stav, 0);
}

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
  for (const GoneCase& c : cases) {
    SCOPED_TRACE(c.what);
    Market m;
    Game& g = *m.g;
    AnswerFirst(m);
    Tvymena& x = Offer(g, 1, kReserveMidfielder, 3, kReserveMidfielder + 3, 300000, 0);
    x.stav = static_cast<int8_t>(c.stav);
    x.roky1 = x.roky2 = 3;
    x.plat1 = x.plat2 = 10000;
    c.prepare(g);
    const std::string before1 = testing::SquadNames(g.tymy[1]);
    const std::string before3 = testing::SquadNames(g.tymy[3]);
    ProcessExchange(g, 1, 1);
    EXPECT_EQ(g.tymy[1].vymeny[1].stav, 0);
    EXPECT_EQ(testing::SquadNames(g.tymy[1]), before1);
    EXPECT_EQ(testing::SquadNames(g.tymy[3]), before3);
    EXPECT_EQ(g.tymy[1].penize, 50000000);
    EXPECT_EQ(g.tymy[3].penize, 50000000);
    EXPECT_TRUE(Told(m, "Výměna se neuskuteční."));
  }
}

TEST(Exchange, ThePartnerRefusesOldPlayersAndLowPricesAndTheMoneyMustLast) {
  {
    Market m;
    Game& g = *m.g;
    g.tymy[1].hraci[kReserveMidfielder].vek = 32;
    Offer(g, 1, kReserveMidfielder, 3, kReserveMidfielder + 3, 5000000, 0);
    ProcessExchange(g, 1, 1);
    EXPECT_EQ(g.tymy[1].vymeny[1].stav, 0);
    EXPECT_TRUE(Told(m, "Tým FC CZEBRNO nemá zájem o Vašeho hráče jménem HráčCZEHVEZD14."));
  }
  {
    Market m;
    Game& g = *m.g;
    Offer(g, 1, kReserveMidfielder, 3, kReserveMidfielder + 3, 0, 0);
    ProcessExchange(g, 1, 1);
    EXPECT_EQ(g.tymy[1].vymeny[1].stav, 0);
    EXPECT_TRUE(Told(m,
                     "Tým FC CZEBRNO odmítl Vaši nabídku (HráčCZEHVEZD14 + 0Ł) za hráče "
                     "jménem HráčCZEBRNO17 + 0Ł. Tým si hráče cení alespoň na 1 100 000Ł."));
  }
  {
    // A negative payment on the partner's side is paid by the offering club: it must afford it.
    Market m;
    Game& g = *m.g;
    AnswerFirst(m);
    Tvymena& x = Offer(g, 1, kReserveMidfielder, 3, kReserveMidfielder + 3, 0, -2000000);
    x.stav = 3;
    x.roky1 = x.roky2 = 3;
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
  for (Thrac& p : g.tymy[3].hraci) {
    if (p.occupied()) p.schopnost1 = p.schopnost2 = static_cast<int8_t>(floor + 1);
  }
  for (int seed = 1; seed <= 40 && club.vymeny[1].stav == 0; ++seed) {
    g.random.Seed(static_cast<uint32_t>(seed));
    OfferExchange(g, 2, "vl", ElevenStrength(club), WageBill(club));
  }
  const Tvymena& x = club.vymeny[1];
  ASSERT_EQ(x.stav, 1);
  EXPECT_EQ(x.liga.str(), "CZE1");
  EXPECT_EQ(x.doplatek1, 0);
  const int s = FindPlayer(club, x.hrac1);
  ASSERT_NE(s, 0);
  EXPECT_NE(club.hraci[s].post.str(), "B");
  const int p = FindTeam(g, Text<8>::FromRaw(x.tym.raw()));
  ASSERT_NE(p, 0);
  ASSERT_NE(p, 2);
  const Thrac& theirs = g.tymy[p].hraci[FindPlayer(g.tymy[p], x.hrac2)];
  EXPECT_EQ(theirs.post, club.hraci[s].post);
  const double gap = double(PlayerValue(club.hraci[s].schopnost1, club.hraci[s].schopnost2, 1)) -
                     PlayerValue(theirs.schopnost1, theirs.schopnost2, 1);
  EXPECT_EQ(x.doplatek2, static_cast<int32_t>(0.8 * gap));

  // Without a tradable player there is no offer.
  Market empty;
  for (int s2 = 1; s2 <= kMaxSquad; ++s2) empty.g->tymy[2].hraci[s2].urovenceny = 2;
  empty.g->tymy[2].penize = 0;
  OfferExchange(*empty.g, 2, "vl", 30, WageBill(empty.g->tymy[2]));
  EXPECT_EQ(empty.g->tymy[2].vymeny[1].stav, 0);
}

TEST(Exchange, TheUserProposesAnExchangeAndIsToldItStands) {
  Market m;
  Game& g = *m.g;
  AnswerFirst(m);
  ASSERT_TRUE(ProposeExchange(g, kReserveMidfielder, 2, kReserveMidfielder, 100000, 0));
  const Tvymena& x = g.tymy[1].vymeny[1];
  EXPECT_EQ(x.stav, 1);
  EXPECT_EQ(x.tym.str(), "CZEPLZEN");
  EXPECT_EQ(x.liga.str(), "CZE1");
  EXPECT_EQ(x.hrac1, g.tymy[1].hraci[kReserveMidfielder].jmeno);
  EXPECT_EQ(x.hrac2, g.tymy[2].hraci[kReserveMidfielder].jmeno);
  EXPECT_EQ(x.doplatek1, 100000);
  EXPECT_EQ(x.doplatek2, 0);
  ASSERT_EQ(m.ui.dialogs().size(), 2u);
  EXPECT_EQ(m.ui.dialogs()[0].text,
            "Skutečně chcete nabídnout hráče jménem HráčCZEHVEZD14 + 100 000Ł za hráče jménem "
            "HráčCZEPLZEN14 + 0Ł?");
  EXPECT_EQ(m.ui.dialogs()[1].text,
            "Nabídka výměny byla podána. Tým FC CZEPLZEN odpoví po nejbližším kole ligy.");

  // The wanted player is ruled out before the user chooses his own; another club's is not.
  EXPECT_EQ(WantedPlayerRefusal(g, 2, kReserveMidfielder),
            "O hráče jménem HráčCZEPLZEN14 už se jedná.");
  EXPECT_EQ(WantedPlayerRefusal(g, 3, kReserveMidfielder), "");

  // "Ne" to the question writes nothing.
  m.ui.ScriptAnswer("Ne");
  EXPECT_FALSE(ProposeExchange(g, kReserveMidfielder + 1, 3, kReserveMidfielder + 1, 0, 0));
  EXPECT_EQ(g.tymy[1].vymeny[2].stav, 0);
}

struct RefusalCase {
  const char* what;
  void (*prepare)(Game&);
  int own_slot;
  int partner;
  int32_t doplatek1;
  int32_t doplatek2;
  const char* told;
};

TEST(Exchange, AProposalThatCannotStandIsExplainedAndWritesNothing) {
  const int mid = kReserveMidfielder;
  const RefusalCase cases[] = {
      {"the user's own club", [](Game&) {}, mid, 1, 0, 0,
       "Výměnu hráčů můžete nabídnout jen jinému klubu své ligy."},
      {"a club outside the league", [](Game&) {}, mid, 4, 0, 0,
       "Výměnu hráčů můžete nabídnout jen jinému klubu své ligy."},
      {"no own player chosen", [](Game&) {}, 0, 2, 0, 0, "Vyberte hráče, kterého za něj nabízíte."},
      {"the user's player is in another deal",
       [](Game& g) {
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
    const Tvymena before = g.tymy[1].vymeny[1];
    EXPECT_EQ(ExchangeRefusal(g, c.own_slot, c.partner, mid, c.doplatek1, c.doplatek2), c.told);
    EXPECT_FALSE(ProposeExchange(g, c.own_slot, c.partner, mid, c.doplatek1, c.doplatek2));
    ASSERT_EQ(m.ui.dialogs().size(), 1u);
    EXPECT_EQ(m.ui.dialogs()[0].text, c.told);
    EXPECT_EQ(g.tymy[1].vymeny[1].stav, before.stav);
    EXPECT_EQ(g.tymy[1].vymeny[1].tym, before.tym);
  }
  // Exactly what the club has is enough, and what the partner pays counts against it.
  Market m;
  m.g->tymy[1].penize = 250000;
  EXPECT_EQ(ExchangeRefusal(*m.g, mid, 2, mid, 350000, 100000), "");
}

}  // namespace
}  // namespace dux
