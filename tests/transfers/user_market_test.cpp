// The user's market: the market's rows and order, the user's applications, offers and listings
// with their refusals, the deals he follows and cancels, and whole purchases through the
// negotiation.
#include "transfers/user_market.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/market_calendar.h"
#include "model/offer_state.h"
#include "model/squad.h"
#include "support/league_fixture.h"
#include "transfers/market_common.h"
#include "transfers/market_fixture.h"
#include "transfers/negotiation.h"

namespace dux {
namespace {

using testing::kReserveMidfielder;
using testing::Market;

// Lists the player of `slot` of club `c` at `castka`.
Tnabidka& List(Game& g, int c, int slot, int32_t castka) {
  Tnabidka& l = g.tymy[c].prodeje[FreeOfferSlot(g.tymy[c].prodeje)];
  l.hrac = g.tymy[c].hraci[slot].jmeno;
  l.castka = castka;
  l.stav = 1;
  return l;
}

// Every question is answered with its first button ("Ano", "OK", "Nabídnout").
void AnswerFirst(Market& m) {
  m.ui.SetPolicy([](const DialogRequest& r) { return r.buttons.front(); });
}

// Runs the negotiation steps of the transfer days until no deal of the league is open.
void PlayTransferDays(Game& g, int days) {
  for (int d = 0; d < days; ++d) {
    for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
      for (int i = 1; i <= kMaxOffers; ++i) {
        if (g.tymy[c].prodeje[i].stav > 1) ProcessListing(g, c, i);
        if (g.tymy[c].nakupy[i].stav > 0) ProcessPurchase(g, c, i);
      }
    }
  }
}

TEST(DomesticMarket, ListsEveryListingButThoseOfOutsideBuyersAndSortsStably) {
  Market m;
  Game& g = *m.g;
  g.tymy[2].hraci[15].post = "B";
  List(g, 2, 15, 2000000);
  List(g, 2, 16, 3000000);
  List(g, 1, 17, 3000000);  // the user's own listing is on the market too
  Tnabidka& outside = List(g, 3, 14, 9000000);
  outside.tym = "SVKZILIN";
  outside.liga = "SVK1*";
  outside.stav = 2;
  List(g, 3, 18, 1000000);

  std::vector<MarketEntry> entries = DomesticMarket(g);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].club, 1);
  EXPECT_EQ(entries[3].club, 3);
  EXPECT_EQ(entries[3].listing, 2);
  EXPECT_EQ(entries[3].slot, 18);

  SortMarket(g, entries, MarketSort::kPrice);
  // Highest first; the two equal prices keep their club order.
  EXPECT_EQ(entries[0].club, 1);
  EXPECT_EQ(entries[1].club, 2);
  EXPECT_EQ(entries[1].slot, 16);
  EXPECT_EQ(entries[3].slot, 18);
  SortMarket(g, entries, MarketSort::kPost);
  std::string posts;
  for (const MarketEntry& e : entries) posts += g.tymy[e.club].hraci[e.slot].post.str();
  EXPECT_EQ(posts, "BOUZ");

  for (const MarketEntry& e : entries) EXPECT_EQ(CanApply(g, e), e.club != 1) << e.club;
  const MarketCells cells = DomesticMarketCells(g, entries[0]);
  ASSERT_EQ(cells.size(), 10u);
  EXPECT_EQ(cells[9], "");  // no applicant yet
}

// An empty market says after which league round it fills, as the calendars have it: the
// clubs list on the transfer days after the trading rounds, the European market is drawn after
// the period rounds; after the season's last round only the next season brings players.
TEST(EmptyMarket, SaysAfterWhichRoundItFills) {
  testing::LeagueFixture f(16);
  Game& g = *f.g;
  WriteMarketCalendar(g.paths.data(kTradingCalendarFile), {2, 4, 6, 30});
  WriteMarketCalendar(g.paths.data(kPeriodCalendarFile), {5, 10});
  struct Case {
    int kolo;  // the round to be played next
    bool european;
    std::string text;
  };
  const std::string empty = "Trh je prázdný.";
  const Case cases[] = {
      {1, false, "nejbližší je po 2. kole ligy."}, {2, false, "nejbližší je po 2. kole ligy."},
      {3, false, "nejbližší je po 4. kole ligy."}, {2, true, "přestupní den po 5. kole ligy."},
      {7, false, "přinese až příští sezóna."},  // round 30 is the last: no transfer day after it
      {11, true, "přinese až příští sezóna."},
  };
  ASSERT_EQ(LeagueRounds(g.aktliga), 30);
  for (const Case& c : cases) {
    g.kolo = static_cast<int8_t>(c.kolo);
    const std::string text = EmptyMarketText(g, c.european);
    EXPECT_EQ(text.rfind(empty, 0), 0u) << text;
    EXPECT_TRUE(text.ends_with(c.text)) << c.kolo << " " << text;
  }
  // Without its calendar the market only says it is empty.
  std::filesystem::remove(g.paths.data(kTradingCalendarFile));
  EXPECT_EQ(EmptyMarketText(g, false), empty);
}

TEST(UserOffers, AnApplicationMarksTheListingAndTheSamePlayerIsNotTakenTwice) {
  Market m;
  Game& g = *m.g;
  List(g, 2, kReserveMidfielder, 2000000);
  m.ui.ScriptAnswer("Ne");
  EXPECT_FALSE(ApplyForListing(g, 2, 1));
  EXPECT_EQ(g.tymy[2].prodeje[1].stav, 1);

  m.ui.ScriptAnswer("Ano");
  ASSERT_TRUE(ApplyForListing(g, 2, 1));
  const Tnabidka& l = g.tymy[2].prodeje[1];
  EXPECT_EQ(l.stav, 2);
  EXPECT_EQ(l.tym.str(), "CZEHVEZD");
  EXPECT_EQ(l.liga.str(), "CZE1");
  EXPECT_EQ(ApplicantName(g, l), "FC CZEHVEZD");

  // The same player again, through the market or through his club's squad: refused.
  m.ui.ClearLog();
  EXPECT_FALSE(ApplyForListing(g, 2, 1));
  EXPECT_FALSE(OfferForPlayer(g, g.tymy[2], g.aktliga.klic, kReserveMidfielder));
  ASSERT_FALSE(m.ui.dialogs().empty());
  EXPECT_EQ(m.ui.dialogs().back().text, "O hráče jménem HráčCZEPLZEN14 už jednáte.");
  EXPECT_EQ(g.tymy[1].nakupy[1].stav, 0);
  // His own listing is no offer the user can apply for.
  List(g, 1, kReserveMidfielder, 1000000);
  EXPECT_FALSE(ApplyForListing(g, 1, 1));
}

TEST(UserOffers, AnUnlistedPlayerIsOfferedTheAmountTheUserNames) {
  Market m;
  Game& g = *m.g;
  m.ui.ScriptAmount(kAmountCancelled);
  EXPECT_FALSE(OfferForPlayer(g, g.tymy[3], g.aktliga.klic, kReserveMidfielder));
  EXPECT_EQ(g.tymy[1].nakupy[1].stav, 0);

  m.ui.ScriptAmount(1500000);
  ASSERT_TRUE(OfferForPlayer(g, g.tymy[3], g.aktliga.klic, kReserveMidfielder));
  const Tnabidka& o = g.tymy[1].nakupy[1];
  EXPECT_EQ(o.stav, 1);
  EXPECT_EQ(o.castka, 1500000);
  EXPECT_EQ(o.tym.str(), "CZEBRNO");
  EXPECT_EQ(o.hrac, g.tymy[3].hraci[kReserveMidfielder].jmeno);

  // A player another club is buying is not for the user at the same time.
  m.Offer(2, 3, kReserveMidfielder + 1, 2000000);
  m.ui.ClearLog();
  EXPECT_FALSE(OfferForPlayer(g, g.tymy[3], g.aktliga.klic, kReserveMidfielder + 1));
  EXPECT_EQ(m.ui.dialogs().back().text, "O hráče jménem HráčCZEBRNO15 už jedná jiný klub.");

  // Ten open purchases are the most.
  for (int k = 2; k <= kMaxOffers; ++k) g.tymy[1].nakupy[k] = g.tymy[1].nakupy[1];
  EXPECT_FALSE(OfferForPlayer(g, g.tymy[2], g.aktliga.klic, kReserveMidfielder));
  EXPECT_EQ(m.ui.dialogs().back().text, "Nemůžete najednou kupovat více jak deset hráčů.");
}

TEST(UserOffers, AShortlistedPlayerLeavesTheShortlistAndTheRestCloseUp) {
  Market m;
  Game& g = *m.g;
  for (int r = 1; r <= 3; ++r) {
    g.trh.evropskytrh[r].liga = 2;
    g.trh.evropskytrh[r].pozice = 1;
    g.trh.evropskytrh[r].jmeno = "Hráč,SVKZILIN" + std::to_string(r + 13);
    g.trh.evropskytrh[r].cena = 1000000 * r;
  }
  EXPECT_EQ(ShortlistCount(g), 3);
  const MarketCells cells = ShortlistCells(g, 2);
  EXPECT_EQ(cells[0], "HráčSVKZILIN15");
  EXPECT_EQ(cells[1], "U");
  EXPECT_EQ(cells[7], "SVKZILIN");
  EXPECT_EQ(cells[8], "2 000 000 Ł");

  AnswerFirst(m);
  ASSERT_TRUE(OfferForShortlisted(g, 2));
  const Tnabidka& o = g.tymy[1].nakupy[1];
  EXPECT_EQ(o.liga.str(), "SVK1*");
  EXPECT_EQ(o.tym.str(), "SVKZILIN");
  EXPECT_EQ(o.castka, 2000000);
  EXPECT_EQ(ShortlistCount(g), 2);
  EXPECT_EQ(g.trh.evropskytrh[2].jmeno.str(), "Hráč,SVKZILIN16");

  for (int k = 2; k <= kMaxOffers; ++k) g.tymy[1].nakupy[k] = g.tymy[1].nakupy[1];
  EXPECT_FALSE(OfferForShortlisted(g, 1));
  EXPECT_EQ(m.ui.dialogs().back().text, "Nemůžete najednou kupovat více jak deset hráčů.");
  EXPECT_EQ(ShortlistCount(g), 2);
}

TEST(UserOffers, InALivingWorldAClubInDebtBuysNobody) {
  Market m;
  Game& g = *m.g;
  List(g, 2, kReserveMidfielder, 2000000);
  g.trh.evropskytrh[1].liga = 2;
  g.trh.evropskytrh[1].pozice = 1;
  g.trh.evropskytrh[1].jmeno = "Hráč,SVKZILIN14";
  g.trh.evropskytrh[1].cena = 1000000;
  const std::string embargo =
      "Klub je zadlužený. Dokud dluh nesplatí, vedení nedovolí kupovat hráče.";
  for (const bool living : {true, false}) {  // refused first: a refusal changes nothing
    SCOPED_TRACE(living);
    g.nastaveni.zivy_svet = living;
    g.tymy[1].penize = -1;
    m.ui.ClearLog();
    AnswerFirst(m);
    m.ui.ScriptAmount(1500000);
    // Every way to an offer: a listing, the shortlist, a player of another squad.
    const bool applied = ApplyForListing(g, 2, 1);
    const bool shortlisted = OfferForShortlisted(g, 1);
    const bool offered = OfferForPlayer(g, g.tymy[3], g.aktliga.klic, kReserveMidfielder);
    EXPECT_EQ(applied, !living);
    EXPECT_EQ(shortlisted, !living);
    EXPECT_EQ(offered, !living);
    if (living) {
      ASSERT_EQ(m.ui.dialogs().size(), 3U);
      for (const auto& d : m.ui.dialogs()) EXPECT_EQ(d.text, embargo);
      EXPECT_EQ(g.tymy[2].prodeje[1].stav, kListingOnMarket);
      EXPECT_EQ(g.tymy[1].nakupy[1].stav, 0);
    }
  }
}

TEST(UserListings, TheUserListsAPlayerOnceAtThePriceHeNames) {
  Market m;
  Game& g = *m.g;
  m.ui.ScriptAmount(2500000);
  ASSERT_TRUE(ListUserPlayer(g, g.tymy[1], kReserveMidfielder));
  EXPECT_EQ(g.tymy[1].prodeje[1].stav, 1);
  EXPECT_EQ(g.tymy[1].prodeje[1].castka, 2500000);
  EXPECT_FALSE(ListUserPlayer(g, g.tymy[1], kReserveMidfielder));
  EXPECT_EQ(g.tymy[1].prodeje[2].stav, 0);
  EXPECT_FALSE(ListUserPlayer(g, g.tymy[2], kReserveMidfielder));  // not his club
  g.tymy[1].hraci[20].cena = -1;                                   // a loan
  EXPECT_FALSE(ListUserPlayer(g, g.tymy[1], 20));
}

// A club has no right to sell a player it holds on loan or on a youth trial: neither the user
// nor anyone buying from a computer club can make a deal for him.
TEST(UserMarket, LoansAndTrialistsAreNotForSale) {
  const struct {
    int32_t cena;
    const char* why;
  } cases[] = {{-2, " je v klubu jen na hostování."},
               {33, " je v klubu jen na zkoušku."},
               {49, " je v klubu jen na zkoušku."},
               {1, " je v klubu jen na zkoušku."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cena);
    Market m;
    Game& g = *m.g;
    AnswerFirst(m);
    m.ui.ScriptAmount(500000);
    g.tymy[3].hraci[kReserveMidfielder].cena = c.cena;
    EXPECT_FALSE(OfferForPlayer(g, g.tymy[3], g.aktliga.klic, kReserveMidfielder));
    ASSERT_FALSE(m.ui.dialogs().empty());
    EXPECT_EQ(m.ui.dialogs().back().text, "HráčCZEBRNO14" + std::string(c.why));
    g.tymy[1].hraci[kReserveMidfielder].cena = c.cena;
    EXPECT_FALSE(ListUserPlayer(g, g.tymy[1], kReserveMidfielder));
    EXPECT_EQ(m.ui.dialogs().back().text, "HráčCZEHVEZD14" + std::string(c.why));
    for (int i = 1; i <= kMaxOffers; ++i) {
      EXPECT_EQ(g.tymy[1].nakupy[i].stav, 0);
      EXPECT_EQ(g.tymy[1].prodeje[i].stav, 0);
    }
  }
}

TEST(Deals, TheUsersScreenFollowsHisDealsHeldByOtherClubsAndCancelsThemCleanly) {
  Market m;
  Game& g = *m.g;
  AnswerFirst(m);
  m.Offer(1, 3, kReserveMidfielder, 1000000);  // his own purchase
  List(g, 2, kReserveMidfielder, 2000000);     // a listing he applies for
  ASSERT_TRUE(ApplyForListing(g, 2, 1));
  m.Offer(3, 1, kReserveMidfielder + 1, 3000000, 2);  // a club wants his player
  List(g, 1, 17, 4000000);                            // his own listing

  const DealsView view = Deals(g, 1);
  ASSERT_EQ(view.nakupy.size(), 2u);
  EXPECT_EQ(view.nakupy[0].place, DealPlace::kPurchase);
  EXPECT_EQ(view.nakupy[0].stav, "Čeká na odpověď klubu");
  EXPECT_EQ(view.nakupy[0].cells[5], "FC CZEBRNO");
  EXPECT_EQ(view.nakupy[1].place, DealPlace::kAppliedListing);
  EXPECT_EQ(view.nakupy[1].cells[1], "2 000 000 Ł");
  ASSERT_EQ(view.prodeje.size(), 2u);
  EXPECT_EQ(view.prodeje[0].cancel, "Vzít z trhu");
  EXPECT_EQ(view.prodeje[1].place, DealPlace::kOfferForPlayer);
  EXPECT_EQ(view.prodeje[1].cells[5], "FC CZEBRNO");
  EXPECT_EQ(view.prodeje[1].stav, "Hráč se rozhoduje");

  // Another club's screen: he may apply only where nobody has, and cancel only his own deals.
  const DealsView brno = Deals(g, 3);
  ASSERT_EQ(brno.nakupy.size(), 1u);
  EXPECT_EQ(brno.nakupy[0].cancel, "Zrušit jednání");

  ASSERT_TRUE(CancelDeal(g, view.nakupy[1]));
  EXPECT_EQ(g.tymy[2].prodeje[1].stav, 1);  // back on the market
  EXPECT_TRUE(g.tymy[2].prodeje[1].tym.empty());
  ASSERT_TRUE(CancelDeal(g, view.prodeje[1]));
  EXPECT_EQ(g.tymy[3].nakupy[1].stav, 0);
  ASSERT_TRUE(CancelDeal(g, view.nakupy[0]));
  EXPECT_EQ(g.tymy[1].nakupy[1].stav, 0);
  ASSERT_TRUE(CancelDeal(g, view.prodeje[0]));
  EXPECT_EQ(g.tymy[1].prodeje[1].stav, 0);
  EXPECT_TRUE(Deals(g, 1).nakupy.empty());
}

TEST(UserBuys, AnApplicationEndsWithThePlayerInTheSquadAndTheMoneyMoved) {
  Market m;
  Game& g = *m.g;
  AnswerFirst(m);
  const Text<60> name = g.tymy[2].hraci[kReserveMidfielder].jmeno;
  List(g, 2, kReserveMidfielder, 2000000);
  ASSERT_TRUE(ApplyForListing(g, 2, 1));
  const int64_t money = m.Money();
  PlayTransferDays(g, 3);
  EXPECT_EQ(g.tymy[2].prodeje[1].stav, 0);
  EXPECT_NE(FindPlayer(g.tymy[1], name), 0);
  EXPECT_EQ(FindPlayer(g.tymy[2], name), 0);
  EXPECT_EQ(g.tymy[1].penize, 50000000 - 2000000);
  EXPECT_EQ(g.tymy[2].penize, 50000000 + 2000000);
  EXPECT_EQ(m.Money(), money);
  EXPECT_EQ(g.kariera.rocniky[1].koupe[1].castka, 2000000);
  ASSERT_EQ(m.ui.headless_screens().contracts_shown.size(), 1u);
}

struct RefusalCase {
  const char* what;
  void (*prepare)(Market&);
  const char* message;
};

TEST(UserBuys, AnOfferThatCannotEndWellBooksNothing) {
  const RefusalCase cases[] = {
      {"the offer is above the user's money", [](Market& m) { m.g->tymy[1].penize = 1000000; },
       "Nemáte dostatek peněz. Přestup je zrušen."},
      {"his squad is full",
       [](Market& m) {
         Ttym& user = m.g->tymy[1];
         for (int s = PlayerCount(user) + 1; s <= kMaxSquad; ++s) {
           user.hraci[s] = user.hraci[s - 1];
           user.hraci[s].jmeno = "Nový,Hráč" + std::to_string(s);
         }
       },
       "Nemáte volné místo mezi náhradníky. Přestup je zrušen."},
      {"the player refuses the contract offered",
       [](Market& m) {
         m.ui.headless_screens().SetContractPolicy([](Game&, const ContractRequest& r) {
           return ContractOffer{r.roky, r.plat / 2};
         });
       },
       "HráčCZEPLZEN14 z týmu FC CZEPLZEN nesouhlasí s nabídnutou smlouvou."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    Market m;
    Game& g = *m.g;
    AnswerFirst(m);
    List(g, 2, kReserveMidfielder, 2000000);
    ASSERT_TRUE(ApplyForListing(g, 2, 1));
    c.prepare(m);
    const int32_t money1 = g.tymy[1].penize;
    const int players1 = PlayerCount(g.tymy[1]);
    PlayTransferDays(g, 3);
    EXPECT_EQ(g.tymy[1].penize, money1);
    EXPECT_EQ(g.tymy[2].penize, 50000000);
    EXPECT_EQ(PlayerCount(g.tymy[1]), players1);
    EXPECT_EQ(PlayerCount(g.tymy[2]), 22);
    bool told = false;
    for (const DialogRequest& d : m.ui.dialogs()) told = told || d.text == c.message;
    EXPECT_TRUE(told);
    // The listing is back on the market, free for another buyer.
    EXPECT_EQ(g.tymy[2].prodeje[1].stav, 1);
  }
}

TEST(ContractForm, TheBoardAllowsAtMostThirteenTenthsOfTheDemand) {
  const struct {
    int32_t demand, offered;
    bool accepted;
  } cases[] = {{100, 130, true},       {100, 131, false},       {10000, 13000, true},
               {350000, 455000, true}, {350000, 455001, false}, {7, 9, true},
               {7, 10, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(BoardAcceptsWage(c.demand, c.offered), c.accepted) << c.demand << " " << c.offered;
  }
}

}  // namespace
}  // namespace dux
