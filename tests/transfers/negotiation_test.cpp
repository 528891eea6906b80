// The negotiation of a transfer: the completion and its checks, the user's answers, listings and
// buyers from outside the league.
#include "transfers/negotiation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/names.h"
#include "frontend/headless_frontend.h"
#include "model/club_file.h"
#include "model/display_text.h"
#include "model/money_statement.h"
#include "model/squad.h"
#include "support/club_factory.h"
#include "transfers/market_common.h"
#include "transfers/market_fixture.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

using testing::kReserveKeeper;
using testing::kReserveMidfielder;
using testing::Market;

// A stav-3 offer built by Offer also carries roky 3 and plat 12000, so one ProcessPurchase call
// completes the deal. The price 1234567 is cut to its three leading digits, 1230000, and that
// amount leaves the buyer, reaches the seller and is logged in both the career's transfers and the
// market's deals.
TEST(Completion, MovesThePlayerAndTheMoneyBetweenTwoComputerClubs) {
  Market m;
  Game& g = *m.g;
  const Text<60> name = g.tymy[3].hraci[kReserveMidfielder].jmeno;
  m.Offer(2, 3, kReserveMidfielder, 1234567, 3);
  const int64_t before = m.Money();
  // Club 2 is the buyer and 1 is the offer's index: in a fresh Market, FreeOfferSlot puts the
  // first offer at 1.
  ProcessPurchase(g, 2, 1);
  // Between two computer clubs the price keeps its three leading digits.
  EXPECT_EQ(g.tymy[2].penize, 50000000 - 1230000);
  EXPECT_EQ(g.tymy[3].penize, 50000000 + 1230000);
  EXPECT_EQ(g.tymy[2].prijmy[kTransferSpending], -1230000);
  EXPECT_EQ(g.tymy[3].prijmy[kTransferIncome], 1230000);
  // The sum over the three clubs is unchanged, so what the buyer pays is exactly what the seller
  // receives.
  EXPECT_EQ(m.Money(), before);
  EXPECT_EQ(FindPlayer(g.tymy[3], name), 0);
  const int slot = FindPlayer(g.tymy[2], name);
  // kSquad has 22 letters, so each club fills slots 1 to 22 and the bought player lands at 23.
  ASSERT_EQ(slot, 23);  // the first free slot
  // Both the contract length and the wage come from the stav-3 branch of Offer, not from the
  // seller's player.
  EXPECT_EQ(g.tymy[2].hraci[slot].smlouva, 3);
  EXPECT_EQ(g.tymy[2].hraci[slot].plat, 12000);
  // The seller drops from 22 players to 21.
  EXPECT_EQ(PlayerCount(g.tymy[3]), 21);
  EXPECT_EQ(g.tymy[2].nakupy[1].stav, 0);
  EXPECT_EQ(g.kariera.prestupy[1].druh.str(), "p");
  EXPECT_EQ(g.kariera.prestupy[1].odkud.str(), "CZEBRNO");
  EXPECT_EQ(g.kariera.prestupy[1].kam.str(), "CZEPLZEN");
  EXPECT_EQ(g.kariera.prestupy[1].castka, 1230000);
  ASSERT_EQ(g.trh.pocetobchodu, 1);
  EXPECT_EQ(g.trh.obchody[1].castka, 1230000);
  // cena is the player's value that Club sets, 1000000, logged beside the 1230000 actually paid.
  EXPECT_EQ(g.trh.obchody[1].cena, 1000000);
  EXPECT_EQ(g.trh.obchody[1].kamkod.str(), "CZEPLZEN");
  EXPECT_TRUE(m.ui.dialogs().empty());  // the user is no party
}

// Each case pairs a label for SCOPED_TRACE with a function that spoils the game or the offer just
// before completion.
struct FailureCase {
  const char* what;
  void (*prepare)(Game&, Tnabidka&);
};

// Every case builds its own Market, so one case's damage cannot leak into the next.
TEST(Completion, AFailedCheckDropsTheOfferAndBooksNothing) {
  const FailureCase cases[] = {
      {"the buyer runs out of money during the negotiation",
       [](Game& g, Tnabidka& o) { g.tymy[2].penize = o.castka - 1; }},
      {"the buyer's squad is full",
       [](Game& g, Tnabidka&) {
         Ttym& buyer = g.tymy[2];
         // The buyer's squad is filled up to kMaxSquad by copying the last player under new names,
         // so FindPlayer still sees each name once.
         for (int s = PlayerCount(buyer) + 1; s <= kMaxSquad; ++s) {
           buyer.hraci[s] = buyer.hraci[s - 1];
           buyer.hraci[s].jmeno = "Nový,Hráč" + std::to_string(s);
         }
       }},
      {"the seller cannot spare the position",
       [](Game& g, Tnabidka& o) {
         // In kSquad the keepers stand at slots 1, 12 and 22.
         g.tymy[3].hraci[22].post = "U";  // one reserve keeper left besides the one sold
         // The offer now targets slot 12, so a sale would leave slot 1 as the only keeper.
         o.hrac = g.tymy[3].hraci[kReserveKeeper].jmeno;
       }},
      {"the player has left the seller", [](Game&, Tnabidka& o) { o.hrac = "Jiný,Hráč"; }},
      {"the seller has left the league", [](Game&, Tnabidka& o) { o.tym = "CZEZLIN"; }},
      {"the seller's league changed meanwhile", [](Game&, Tnabidka& o) { o.liga = "SVK1"; }},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    Market m;
    Game& g = *m.g;
    Tnabidka& o = m.Offer(2, 3, kReserveMidfielder, 2000000, 3);
    // This stav-1 offer for slot 17 sits at index 2 and is not completed by the call on index 1.
    // It shows whether the failed offer's removal shifts the list.
    m.Offer(2, 3, kReserveMidfielder + 3, 2000000, 1);  // the next offer moves up
    c.prepare(g, o);
    // The seller is copied after prepare, so each check compares against the state just before the
    // call.
    const Ttym seller = g.tymy[3];
    const int buyer_players = PlayerCount(g.tymy[2]);
    const int32_t buyer_money = g.tymy[2].penize;
    ProcessPurchase(g, 2, 1);
    EXPECT_EQ(g.tymy[2].penize, buyer_money);
    EXPECT_EQ(g.tymy[3].penize, seller.penize);
    EXPECT_EQ(PlayerCount(g.tymy[2]), buyer_players);
    EXPECT_EQ(testing::SquadNames(g.tymy[3]), testing::SquadNames(seller));
    EXPECT_EQ(g.trh.pocetobchodu, 0);
    // The dropped offer's place is taken by the next one, waiting for its own step.
    EXPECT_EQ(g.tymy[2].nakupy[1].hrac, g.tymy[3].hraci[kReserveMidfielder + 3].jmeno);
    // The list shifted down by one, so index 2 is now empty.
    EXPECT_EQ(g.tymy[2].nakupy[2].stav, 0);
  }
}

// The offer comes from club 2 for a player of club 1, the user's club (vastym), so the user is
// asked. On the first call, "Počkat" keeps the offer at stav 1 and sets cekal. On the second call,
// only "Ano" and "Ne" are left.
TEST(UserSells, TheUsersAnswersDecideAndPockatIsOfferedOnce) {
  Market m;
  Game& g = *m.g;
  Tnabidka& o = m.Offer(2, 1, kReserveMidfielder, 3000000);
  m.ui.ScriptAnswer("Počkat");
  ProcessPurchase(g, 2, 1);
  // The frontend's dialog log is never cleared in this test, so the counts add up across calls.
  ASSERT_EQ(m.ui.dialogs().size(), 1u);
  EXPECT_EQ(m.ui.dialogs()[0].caption, "Nabídka na hráče");
  EXPECT_EQ(m.ui.dialogs()[0].buttons, (std::vector<std::string>{"Ano", "Počkat", "Ne"}));
  EXPECT_EQ(o.stav, 1);
  EXPECT_EQ(o.cekal, 1);

  m.ui.ScriptAnswer("Ne");
  ProcessPurchase(g, 2, 1);
  // The second call adds two dialogs: the shortened question and the message that follows the
  // refusal.
  ASSERT_EQ(m.ui.dialogs().size(), 3u);
  EXPECT_EQ(m.ui.dialogs()[1].buttons, (std::vector<std::string>{"Ano", "Ne"}));
  EXPECT_EQ(m.ui.dialogs()[2].text, "HráčCZEHVEZD14 zůstává ve Vašem týmu.");
  EXPECT_EQ(g.tymy[2].nakupy[1].stav, 0);
  // After the refusal the user's squad still holds all 22 players.
  EXPECT_EQ(PlayerCount(g.tymy[1]), 22);
}

// With automat set, even a 30000000 offer is refused and dropped without a dialog.
TEST(UserSells, TheAutomaticModeRefusesWithoutAsking) {
  Market m;
  Game& g = *m.g;
  g.automat = 1;
  m.Offer(2, 1, kReserveMidfielder, 30000000);
  ProcessPurchase(g, 2, 1);
  EXPECT_TRUE(m.ui.dialogs().empty());
  EXPECT_EQ(g.tymy[2].nakupy[1].stav, 0);
}

// The career's setting answers for the user: no dialog at all, and the news say what was decided.
TEST(UserSells, TheOfferSettingDecidesWithoutADialogAndTellsTheNews) {
  const struct {
    OfferPolicy policy;
    int squad;  // players left in the user's squad: 18 leaves the assistant none to spare
    bool sold;
    const char* news;
  } cases[] = {
      {OfferPolicy::kRejectAll, 22, false, "Podle nastavení byla odmítnuta nabídka klubu "},
      {OfferPolicy::kAssistant, 22, true, "Asistent přijal nabídku klubu "},
      {OfferPolicy::kAssistant, 18, false, "Asistent odmítl nabídku klubu "},
  };
  // Each case uses a fresh Market, so the news and the dialog log start empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.news) + std::to_string(c.squad));
    Market m;
    Game& g = *m.g;
    g.nastaveni.nabidky = c.policy;
    while (PlayerCount(g.tymy[1]) > c.squad) RemovePlayer(g.tymy[1], PlayerCount(g.tymy[1]));
    // The price is far above the player's value of 1000000, so only the policy and the squad size
    // decide.
    m.Offer(2, 1, kReserveMidfielder, 30000000);
    const Text<60> name = g.tymy[1].hraci[kReserveMidfielder].jmeno;
    // ProcessPurchase runs at most three times and stops once the offer's slot is cleared. The
    // test therefore does not depend on how many steps a decision takes.
    for (int day = 0; day < 3 && g.tymy[2].nakupy[1].stav != 0; ++day) ProcessPurchase(g, 2, 1);
    EXPECT_TRUE(m.ui.dialogs().empty()) << m.ui.dialogs().front().text;
    EXPECT_EQ(g.tymy[2].nakupy[1].stav, 0);
    EXPECT_EQ(FindPlayer(g.tymy[1], name) == 0, c.sold);
    EXPECT_EQ(g.trh.pocetobchodu, c.sold ? 1 : 0);
    ASSERT_FALSE(g.novinky[1].empty());
    // rfind with position 0 checks that the first news line starts with the expected text.
    EXPECT_EQ(g.novinky[1].str().rfind(c.news, 0), 0u) << g.novinky[1].str();
    EXPECT_NE(g.novinky[1].str().find(FullName(name)), std::string::npos);
    // A sale names the buyer and the price in the news as the dialog would have.
    const bool told = std::any_of(g.novinky.begin(), g.novinky.end(), [&](const auto& line) {
      // The sale line may be any news line, so every line is searched.
      return line.str().find(" byl koupen klubem ") != std::string::npos;
    });
    EXPECT_EQ(told, c.sold);
  }
}

// The first button is always chosen, so the user accepts the offer and confirms the sale, while
// the contract goes through the frontend's default.
TEST(UserSells, AcceptingLeadsThroughThePlayerAndTheContractToTheSale) {
  Market m;
  Game& g = *m.g;
  m.Offer(2, 1, kReserveMidfielder, 3000000);
  const Text<60> name = g.tymy[1].hraci[kReserveMidfielder].jmeno;
  // "Ano" to the offer and to the sale; every message is answered "OK" by default.
  m.ui.SetPolicy([](const DialogRequest& r) { return r.buttons.front(); });
  for (int day = 0; day < 3 && g.tymy[2].nakupy[1].stav != 0; ++day) ProcessPurchase(g, 2, 1);
  // Slot 23 is club 2's first free slot after its 22 players.
  ASSERT_EQ(FindPlayer(g.tymy[2], name), 23);
  EXPECT_EQ(FindPlayer(g.tymy[1], name), 0);
  ASSERT_EQ(g.trh.pocetobchodu, 1);
  // The agreed price is read from the market log, since the negotiation decides it.
  const int32_t price = g.trh.obchody[1].castka;
  // The last question names the player, the buyer and the price.
  const std::string sale = "Chcete opravdu prodat hráče jménem " + FullName(name) + " do týmu " +
                           g.tymy[2].nazev.str() + " za " + FormatMoney(price) + " Ł?";
  EXPECT_TRUE(std::any_of(m.ui.dialogs().begin(), m.ui.dialogs().end(),
                          [&](const DialogRequest& d) { return d.text == sale; }))
      << sale;
  // The user's sale moves exactly the logged price, with no cut to leading digits.
  EXPECT_EQ(g.tymy[1].penize, 50000000 + price);
  EXPECT_EQ(g.tymy[2].penize, 50000000 - price);
  // The user's sale keeps the agreed price and is entered in the career's season.
  EXPECT_EQ(g.kariera.rocniky[1].prodej[1].castka, price);
  EXPECT_EQ(g.kariera.rocniky[1].prodej[1].klub.str(), "CZEPLZEN");
  EXPECT_TRUE(g.kariera.rocniky[1].koupe[1].hrac.empty());
}

// A young player with raised abilities makes the seller turn down 1000000 and ask the user for
// more. Each answer is tried on its own fresh Market.
TEST(UserBuys, ARejectedOfferCanBeRaisedToTheQuotedPriceOrCancelled) {
  for (const char* answer : {"Nabídnout", "Zrušit"}) {
    SCOPED_TRACE(answer);
    Market m;
    Game& g = *m.g;
    Thrac& star = g.tymy[3].hraci[kReserveMidfielder];
    star.vek = 18;
    star.schopnost1 = star.schopnost2 = 34;
    Tnabidka& o = m.Offer(1, 3, kReserveMidfielder, 1000000);
    m.ui.ScriptAnswer(answer);
    ProcessPurchase(g, 1, 1);
    // at(0) makes the test fail loudly if no question was shown.
    const DialogRequest& question = m.ui.dialogs().at(0);
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"Nabídnout", "Zrušit"}));
    EXPECT_NE(question.text.find("Hráč je v týmu oporou a CZEBRNO si jej cení alespoň na "),
              std::string::npos)
        << question.text;
    // Beside the asking price, what the user's club can pay.
    EXPECT_TRUE(question.text.ends_with(" Váš klub má k dispozici " +
                                        FormatMoney(g.tymy[1].penize) + " Ł."))
        << question.text;
    // Cancelling clears the offer, and nothing else is checked for that answer.
    if (std::string(answer) == "Zrušit") {
      EXPECT_EQ(g.tymy[1].nakupy[1].stav, 0);
      continue;
    }
    // The quote traced: 1000000 × (2.5 + 0.375) × 1.05 = 3018750, then passed through QuotedPrice
    // with the player's value of 1000000.
    const int32_t quoted = QuotedPrice(ToInteger(1000000 * (2.5 + 1.5 / 4) * 1.05), 1000000);
    EXPECT_EQ(o.castka, quoted);
    EXPECT_EQ(o.stav, 1);
    // The raised offer keeps stav 1 until the next call moves it to 2.
    ProcessPurchase(g, 1, 1);  // the raised offer is accepted on the next day
    EXPECT_EQ(o.stav, 2);
  }
}

// An offer for a player who has meanwhile left lapses; the user hears of it by the club's name,
// whether its club is of his league or of another.
TEST(UserBuys, ALapsedOfferNamesTheClubNotItsKey) {
  const struct {
    const char* liga;
    const char* club;
  } cases[] = {{"CZE1", "FC CZEBRNO"}, {"SVK1", "FC SVKZILIN"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.liga);
    Market m;
    Game& g = *m.g;
    Tnabidka& o = m.Offer(1, 3, kReserveMidfielder, 1000000);
    // No player of the seller carries this name, so the offer lapses on the first call.
    o.hrac = "Dávno ,Odešel";
    // The Slovak case points at the club that exists only in SVK1's club file. Its name comes from
    // the registry entry the fixture filled from that club.
    if (std::string_view(c.liga) == "SVK1") {
      o.liga = "SVK1";
      o.tym = "SVKZILIN";
    }
    ProcessPurchase(g, 1, 1);
    ASSERT_FALSE(m.ui.dialogs().empty());
    EXPECT_EQ(m.ui.dialogs().back().text,
              "Dávno Odešel zůstává v týmu " + std::string(c.club) + ".");
    EXPECT_EQ(g.tymy[1].nakupy[1].stav, 0);
  }
}

// Every step of a listing leaves either the deal on its way or the world as it was.
TEST(Listing, AnApplicationEndsInASaleOrBackOnTheMarket) {
  // Twelve seeds give both outcomes a chance. Each run has a listing of club 3, applied for by
  // club 2 at stav 2, for up to four days while stav stays at 2 or above.
  int sold = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Market m;
    Game& g = *m.g;
    g.random.Seed(seed);
    const Text<60> name = g.tymy[3].hraci[kReserveMidfielder].jmeno;
    Tnabidka& l = g.tymy[3].prodeje[1];
    l.hrac = name;
    l.castka = 900000;
    l.tym = "CZEPLZEN";
    l.liga = "CZE1";
    l.stav = 2;
    for (int day = 0; day < 4 && l.stav >= 2; ++day) ProcessListing(g, 3, 1);
    // ProcessListing uses the buyer's index 0 as a scratch offer and must leave it cleared.
    EXPECT_EQ(g.tymy[2].nakupy[0].stav, 0);  // the transient slot is cleared after each step
    // Back on the market means the applicant is removed while the player, his slot and the
    // seller's money stay as before.
    if (l.stav == 1) {
      EXPECT_TRUE(l.tym.empty());
      EXPECT_EQ(l.hrac, name);
      EXPECT_EQ(FindPlayer(g.tymy[3], name), kReserveMidfielder);
      EXPECT_EQ(g.tymy[3].penize, 50000000);
      continue;
    }
    ASSERT_EQ(l.stav, 0);
    ++sold;
    EXPECT_EQ(FindPlayer(g.tymy[3], name), 0);
    EXPECT_NE(FindPlayer(g.tymy[2], name), 0);
    EXPECT_EQ(g.tymy[3].penize, 50000000 + 900000);
    EXPECT_EQ(g.tymy[2].penize, 50000000 - 900000);
  }
  // At least one of the twelve seeds must end in a sale.
  EXPECT_GT(sold, 0);
}

// "rtymy" is no registered league. A stav-4 listing with contract terms completes in one call: the
// seller is paid and the player leaves every squad.
TEST(Listing, ALowerDivisionBuyerTakesThePlayerOutOfTheLeagues) {
  Market m;
  Game& g = *m.g;
  const Text<60> name = g.tymy[3].hraci[kReserveMidfielder].jmeno;
  Tnabidka& l = g.tymy[3].prodeje[1];
  l.hrac = name;
  l.castka = 700000;
  l.tym = "Sokol Kostelec";
  l.liga = "rtymy";
  l.stav = 4;
  l.roky = 2;
  l.plat = 5000;
  ProcessListing(g, 3, 1);
  EXPECT_EQ(l.stav, 0);
  EXPECT_EQ(FindPlayer(g.tymy[3], name), 0);
  EXPECT_EQ(g.tymy[3].penize, 50000000 + 700000);
  ASSERT_EQ(g.trh.pocetobchodu, 1);
  EXPECT_EQ(g.trh.obchody[1].kamliga.str(), "rtymy");
  EXPECT_EQ(g.trh.obchody[1].kam.str(), "Sokol Kostelec");
  // tymy[0] serves as a scratch club during the sale and must be blank afterwards.
  EXPECT_EQ(g.tymy[0].hraci[1].jmeno, Text<60>());  // slot 0 is blank again
}

// The seller lives only in SVK1's club file. Completion rewrites that file without the player and
// charges the buyer, but no club in memory receives the money.
TEST(OtherLeague, ASellerOfAnotherLeagueLosesThePlayerInItsFileAndIsNotPaid) {
  Market m;
  Game& g = *m.g;
  const auto path = g.paths.output("SVK1tymy.dux");
  // The fixture wrote one club to this file, so index 0 is that club.
  const Ttym before = ReadClubFile(path).at(0);
  Tnabidka& o = g.tymy[2].nakupy[1];
  o.tym = "SVKZILIN";
  o.liga = "SVK1";
  o.hrac = before.hraci[kReserveMidfielder].jmeno;
  o.castka = 2500000;
  o.stav = 3;
  o.roky = 2;
  o.plat = 9000;
  ProcessPurchase(g, 2, 1);
  const Ttym after = ReadClubFile(path).at(0);
  EXPECT_EQ(PlayerCount(after), PlayerCount(before) - 1);
  EXPECT_EQ(FindPlayer(after, o.hrac), 0);
  // The name is taken from the file copy read before the call.
  EXPECT_NE(FindPlayer(g.tymy[2], before.hraci[kReserveMidfielder].jmeno), 0);
  EXPECT_EQ(g.tymy[2].penize, 50000000 - 2500000);
  ASSERT_EQ(g.trh.pocetobchodu, 1);
  EXPECT_EQ(g.trh.obchody[1].odkudliga.str(), "SVK1");
}

// The list holds kMaxOffers entries from 1 to 10. Dropping 3 moves entries 4 to 10 down by one and
// clears the last entry.
TEST(OfferList, ADroppedOfferPullsTheLaterOnesDown) {
  OfferList list{};
  for (int i = 1; i <= kMaxOffers; ++i) {
    list[i].hrac = "Hráč," + std::to_string(i);
    list[i].stav = 1;
  }
  DropOffer(list, 3);
  EXPECT_EQ(list[3].hrac.str(), "Hráč,4");
  EXPECT_EQ(list[9].hrac.str(), "Hráč,10");
  EXPECT_EQ(list[10].stav, 0);
  // Index 0 is outside the shifted range, so dropping it leaves entry 1 in place.
  DropOffer(list, 0);  // the transient slot is only cleared
  EXPECT_EQ(list[1].hrac.str(), "Hráč,1");
}

}  // namespace
}  // namespace dux
