// The market screens over a career in the generated world: pictures of each with real market
// data, and a player bought from the domestic market from the offer to the squad.
#include "ui/screens/market_screens.h"

#include <gtest/gtest.h>

#include <QTest>

#include "career_fixture.h"
#include "engine/names.h"
#include "model/league_registry.h"
#include "model/squad.h"
#include "transfers/market_common.h"
#include "transfers/negotiation.h"
#include "transfers/user_market.h"
#include "ui/screens/contract_form.h"
#include "ui/screens/lineup_screen.h"

namespace dux {
namespace {

class MarketScreens : public testing::CareerFixture {
 protected:
  // Plays weeks until the computer clubs have listed players and the shortlist is filled.
  void PlayUntilMarket() {
    for (int week = 0; week < 30; ++week) {
      if (!DomesticMarket(*game).empty() && ShortlistCount(*game) > 0 && game->kolo > 5) return;
      hub->Pokracovat();
    }
  }

  // The first listing the user can apply for and afford, whose player would join him and whose
  // club can spare him.
  int AffordableRow(Ttrhf& market) {
    const Ttym& user = game->tymy[game->vastym];
    for (size_t r = 0; r < market.entries().size(); ++r) {
      const MarketEntry& e = market.entries()[r];
      const Ttym& seller = game->tymy[e.club];
      if (!CanApply(*game, e) || e.slot == 0) continue;
      if (seller.prodeje[e.listing].castka > user.penize / 2) continue;
      if (MeanSkill(seller.hraci[e.slot]) > ElevenStrength(user) + 4) continue;
      if (!KeepsCover(seller, e.slot)) continue;
      return static_cast<int>(r);
    }
    return -1;
  }
};

TEST_F(MarketScreens, EachScreenWithRealMarketData) {
  PlayUntilMarket();
  ASSERT_FALSE(DomesticMarket(*game).empty());
  ASSERT_GT(ShortlistCount(*game), 0);
  close_screens = false;
  {
    Ttrhf market(source, *game, false, hub.get());
    market.show();
    ASSERT_EQ(market.hraci()->rowCount(), static_cast<int>(DomesticMarket(*game).size()));
    EXPECT_EQ(market.hraci()->horizontalHeaderItem(9)->text(), QStringLiteral("Zájemce"));
    // Opened by price, highest first.
    for (size_t r = 1; r < market.entries().size(); ++r) {
      const MarketEntry& a = market.entries()[r - 1];
      const MarketEntry& b = market.entries()[r];
      EXPECT_GE(game->tymy[a.club].prodeje[a.listing].castka,
                game->tymy[b.club].prodeje[b.listing].castka);
    }
    testing::SaveShot(market, "domaci_trh.png");
    market.sortButton(MarketSort::kPost)->setChecked(true);
    market.seradbClick();
    testing::SaveShot(market, "domaci_trh_post.png");
  }
  {
    Ttrhf market(source, *game, true, hub.get());
    market.show();
    EXPECT_EQ(market.hraci()->rowCount(), ShortlistCount(*game));
    EXPECT_EQ(market.hraci()->columnCount(), 9);
    EXPECT_TRUE(market.podatn()->isVisible());
    testing::SaveShot(market, "evropsky_trh.png");
  }
  // Deals of every kind: an application, an own listing, an offer to another league's club.
  {
    Ttrhf market(source, *game, false, hub.get());
    const int row = AffordableRow(market);
    ASSERT_GE(row, 0);
    market.hraci()->selectRow(row);
    market.podatnClick();
  }
  Ttym& user = game->tymy[game->vastym];
  user.prodeje[FreeOfferSlot(user.prodeje)] = [&] {
    Tnabidka l{};
    l.hrac = user.hraci[PlayerCount(user)].jmeno;
    l.castka = 1500000;
    l.stav = 1;
    return l;
  }();
  {
    Tobchodyf deals(source, *game, game->vastym, hub.get());
    deals.show();
    ASSERT_GE(deals.koupitg()->rowCount(), 1);
    ASSERT_GE(deals.prodatg()->rowCount(), 1);
    EXPECT_EQ(deals.koupitg()->item(0, 6)->text(), QStringLiteral("Zájemce čeká na odpověď"));
    EXPECT_TRUE(deals.zruskb()->isVisible());
    testing::SaveShot(deals, "obchody.png");
  }
  {
    Tprestf list(source, *game, hub.get());
    list.show();
    EXPECT_EQ(list.LBtypy()->count(), list.LBprestupy()->count());
    testing::SaveShot(list, "prestupy.png");
  }
  {
    ContractRequest request;
    request.player = "Tomáš Řehoř";
    request.post = "Z";
    request.schopnost1 = 34;
    request.schopnost2 = 31;
    request.mode = "koupe";
    request.roky = 3;
    request.plat = 42000;
    Tsmlouvaf contract(source, *game->frontend, request, hub.get());
    contract.show();
    EXPECT_EQ(contract.proku()->text(), QStringLiteral("Roků: 3 (do konce sezóny + 2)"));
    testing::SaveShot(contract, "smlouva.png");
    // One unit above 1.3 times the demand is refused and the form stays open.
    contract.penize()->setValue(54601);
    contract.potbClick();
    EXPECT_TRUE(contract.isVisible());
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.back().caption, "Kontrakt");
    contract.penize()->setValue(54600);
    contract.potbClick();
    EXPECT_FALSE(contract.isVisible());
    EXPECT_EQ(contract.offer().plat, 54600);
    EXPECT_EQ(contract.offer().roky, 3);
  }
}

// Another club's deals open from its line-up screen: the user applies for one of its listings
// there, and the listing holds the application afterwards.
TEST_F(MarketScreens, AnotherClubsDealsOpenFromItsLineupScreen) {
  PlayUntilMarket();
  int club = 0;
  for (int c = 1; c <= game->aktliga.pocettymu && club == 0; ++c) {
    if (c == game->vastym) continue;
    for (const Tnabidka& l : game->tymy[c].prodeje) {
      if (l.stav == 1 && l.tym.empty()) club = c;
    }
  }
  ASSERT_NE(club, 0) << "no club has a listing without an applicant";
  bool button = false;
  std::string caption;
  int applied = 0;
  on_shown = [&](QWidget& w, const QString&) {
    if (auto* lineup = qobject_cast<Tsestavaf*>(&w)) {
      button = lineup->obchodyb() != nullptr && !lineup->obchodyb()->isHidden();
      testing::SaveShot(w, "sestava_jiny_klub.png");
      if (button) lineup->ShowDeals();
    }
    if (auto* deals = qobject_cast<Tobchodyf*>(&w)) {
      caption = deals->napis()->text().toStdString();
      testing::SaveShot(w, "obchody_jiny_klub.png");
      for (int r = 0; r < deals->prodatg()->rowCount(); ++r) {
        deals->prodatg()->selectRow(r);
        if (!deals->podatnb()->isVisible()) continue;
        deals->podatnbClick();
        ++applied;
        break;
      }
    }
  };
  OpenLineupScreen(source, *game, game->tymy[club], "jinytymd", game->aktliga.klic.str(),
                   hub.get());
  on_shown = nullptr;
  EXPECT_TRUE(button);
  EXPECT_EQ(caption, game->tymy[club].nazev.str() + " – Obchody");
  ASSERT_EQ(applied, 1);
  const Text<8>& user = game->tymy[game->vastym].kod;
  EXPECT_TRUE(
      std::any_of(game->tymy[club].prodeje.begin(), game->tymy[club].prodeje.end(),
                  [&](const Tnabidka& l) { return l.stav == 2 && l.tym.str() == user.str(); }));
}

TEST_F(MarketScreens, APlayerIsBoughtFromTheDomesticMarket) {
  PlayUntilMarket();
  // The contract form is confirmed with the wage the player asks.
  int contracts = 0;
  on_shown = [&contracts](QWidget& w, const QString&) {
    if (auto* contract = qobject_cast<Tsmlouvaf*>(&w)) {
      ++contracts;
      contract->potbClick();
    }
  };
  Text<60> name;
  int32_t price = 0;
  std::string seller;
  {
    Ttrhf market(source, *game, false, hub.get());
    market.show();
    const int row = AffordableRow(market);
    ASSERT_GE(row, 0) << "no listing the user can afford";
    const MarketEntry e = market.entries()[static_cast<size_t>(row)];
    name = game->tymy[e.club].prodeje[e.listing].hrac;
    price = game->tymy[e.club].prodeje[e.listing].castka;
    seller = game->tymy[e.club].kod.str();
    QTest::mouseClick(market.hraci()->viewport(), Qt::LeftButton, {},
                      market.hraci()->visualItemRect(market.hraci()->item(row, 0)).center());
    ASSERT_TRUE(market.podatn()->isVisible());
    market.podatn()->click();  // "Ano" to "Skutečně chcete podat nabídku na tohoto hráče?"
    EXPECT_EQ(market.hraci()->item(row, 9)->text().toStdString(),
              game->tymy[game->vastym].nazev.str());
    EXPECT_FALSE(market.podatn()->isVisible());
    EXPECT_EQ(game->tymy[e.club].prodeje[e.listing].stav, 2);
  }
  // The club answers, the player decides, the contract is signed and the deal is done, one
  // step per transfer day.
  const int season = game->kariera.sezona;
  for (int week = 0; week < 10 && FindPlayer(game->tymy[game->vastym], name) == 0; ++week)
    hub->Pokracovat();
  ASSERT_NE(FindPlayer(game->tymy[game->vastym], name), 0) << FullName(name);
  EXPECT_EQ(FindPlayer(game->tymy[FindTeam(*game, Text<8>(seller))], name), 0);
  EXPECT_EQ(contracts, 1);
  bool said_done = false;
  for (const testing::SeenDialog& d : dialogs) said_done = said_done || d.caption == "Transakce";
  EXPECT_TRUE(said_done);
  // The money moved: the season's list and the career's purchases book the price.
  bool booked = false;
  for (int i = 1; i <= game->trh.pocetobchodu; ++i) {
    const Tobchodsezony& t = game->trh.obchody[i];
    if (t.hrac == name) {
      booked = true;
      EXPECT_EQ(t.castka, price);
      EXPECT_EQ(t.odkudkod.str(), seller);
      EXPECT_EQ(t.kamkod, game->tymy[game->vastym].kod);
    }
  }
  EXPECT_TRUE(booked);
  EXPECT_EQ(game->kariera.rocniky[season].koupe[1].castka, price);
  EXPECT_EQ(game->kariera.rocniky[season].koupe[1].hrac.str(), ShortName(name));
}

}  // namespace
}  // namespace dux
