// An exchange proposed from another club's squad in a career of the generated world: the dialog
// with its checks, the deals screen that lists and cancels exchanges, and the weeks in which
// the partner answers, both players sign and the two change clubs.
#include <gtest/gtest.h>

#include <QTest>

#include "career_fixture.h"
#include "engine/names.h"
#include "model/league_registry.h"
#include "model/squad.h"
#include "transfers/asking_price.h"
#include "transfers/exchange.h"
#include "transfers/market_common.h"
#include "ui/screens/contract_form.h"
#include "ui/screens/exchange_dialog.h"
#include "ui/screens/lineup_screen.h"
#include "ui/screens/market_screens.h"
#include "views/other_clubs.h"

namespace dux {
namespace {

struct Pair {
  int partner = 0;  // slot in `tymy`
  int theirs = 0;   // the wanted player's squad slot
  int mine = 0;     // the user's player's squad slot
  int32_t doplatek1 = 0;
};

class ExchangeScreen : public testing::CareerFixture {
 protected:
  // A pair both clubs and both players will agree to, a little away from every limit so that
  // a week's changes of form and value do not tip it: the user's player is not too old and as
  // strong as the partner's eleven, the wanted one no stronger than the user's eleven, and the
  // payment covers the partner's asking factor with room to spare.
  Pair AgreeablePair() {
    Game& g = *game;
    const Ttym& user = g.tymy[g.vastym];
    const int user_strength = ElevenStrength(user);
    Pair best;
    for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
      if (c == g.vastym) continue;
      const Ttym& other = g.tymy[c];
      const int strength = ElevenStrength(other);
      for (int y = kStarters + 1; y <= PlayerCount(other); ++y) {
        const Thrac& p = other.hraci[y];
        if (!HasMarketValue(p) || !IsPlayerFree(g, other, y) || IsKeeper(p)) continue;
        if (MeanSkill(p) > user_strength + 2) continue;
        for (int x = kStarters + 1; x <= PlayerCount(user); ++x) {
          const Thrac& mine = user.hraci[x];
          if (!HasMarketValue(mine) || !IsPlayerFree(g, user, x) || mine.vek > 29) continue;
          if (mine.post != p.post || MeanSkill(mine) < strength || MeanSkill(mine) > strength + 2)
            continue;
          const double asked = 1.3 * p.cena * AskingFactor(g, other, y);
          const int64_t pay = std::max<int64_t>(0, static_cast<int64_t>(asked) - mine.cena);
          const int32_t doplatek1 = static_cast<int32_t>((pay / 10000 + 1) * 10000);
          if (doplatek1 > user.penize / 4) continue;
          if (best.partner == 0 || doplatek1 < best.doplatek1) best = {c, y, x, doplatek1};
        }
      }
    }
    return best;
  }

  static bool IsKeeper(const Thrac& p) { return !p.post.empty() && p.post.raw()[0] == 'B'; }

  // Any exchange the user may propose with another club than `skip_partner`, without his
  // player `skip_mine`.
  Pair AnyPair(int skip_partner, int skip_mine) {
    Game& g = *game;
    for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
      if (c == g.vastym || c == skip_partner) continue;
      for (int y = 1; y <= PlayerCount(g.tymy[c]); ++y) {
        for (int x = 1; x <= PlayerCount(g.tymy[g.vastym]); ++x) {
          if (x != skip_mine && ExchangeRefusal(g, x, g.tymy[c], g.aktliga.klic, y, 0, 0).empty())
            return {c, y, x, 0};
        }
      }
    }
    return {};
  }

  bool Told(const std::string& text) const {
    for (const testing::SeenDialog& d : dialogs) {
      if (d.text == text) return true;
    }
    return false;
  }
};

TEST_F(ExchangeScreen, AnExchangeProposedFromAnotherClubsSquadIsCarriedOut) {
  Game& g = *game;
  ContinueUntilRound(2);
  const Pair pair = AgreeablePair();
  ASSERT_NE(pair.partner, 0) << "no pair of players the two clubs would exchange";
  const Pair other = AnyPair(pair.partner, pair.mine);
  ASSERT_NE(other.partner, 0);
  Ttym& user = g.tymy[g.vastym];
  const Text<60> mine = user.hraci[pair.mine].jmeno;
  const Text<60> theirs = g.tymy[pair.partner].hraci[pair.theirs].jmeno;
  const std::string partner_key = g.tymy[pair.partner].kod.str();
  // An exchange offered first and cancelled later, so that the one from the screen moves up.
  ASSERT_TRUE(
      ProposeExchange(g, other.mine, g.tymy[other.partner], g.aktliga.klic, other.theirs, 0, 0));

  close_screens = false;
  int dialogs_seen = 0;
  on_shown = [&](QWidget& w, const QString&) {
    auto* dialog = qobject_cast<Tvymenaf*>(&w);
    if (dialog == nullptr) return;
    if (++dialogs_seen > 1) return dialog->zrusbClick();  // only one is expected
    EXPECT_TRUE(dialog->hracl->text().contains(Q(FullName(theirs))));
    EXPECT_LE(dialog->hracl->heightForWidth(dialog->hracl->width()), dialog->hracl->height());
    EXPECT_EQ(dialog->hraci->rowCount(), PlayerCount(user));
    // Nothing chosen, then more than the club has: each is told and the dialog stays open.
    dialog->potbClick();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(dialog->ChooseOwnPlayer(pair.mine));
    dialog->od_nas->setValue(user.penize + 1000000);
    dialog->potbClick();
    EXPECT_TRUE(dialog->isVisible());
    dialog->od_nas->setValue(pair.doplatek1);
    testing::SaveShot(*dialog, "vymena.png");
    dialog->potbClick();
  };
  {
    g.sestavatym = g.tymy[pair.partner];
    g.sestavaklic = "jinytym";
    g.sestavaliga = g.aktliga.klic;
    Tsestavaf squad(source, g, false, hub.get());
    squad.show();
    ASSERT_NE(squad.vymenab(), nullptr);
    EXPECT_TRUE(squad.vymenab()->isEnabled());
    EXPECT_LE(squad.hint()->heightForWidth(squad.hint()->width()), squad.hint()->height());
    QTableWidget* grid = squad.hraci();
    const int row = pair.theirs - 1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint(grid->columnViewportPosition(1) + 20,
                             grid->rowViewportPosition(row) + grid->rowHeight(row) / 2));
    ASSERT_EQ(squad.pending_slot(), pair.theirs);
    testing::SaveShot(squad, "lineup_jinytym_vymena.png");
    squad.vymenab()->click();
  }
  {
    // A player already in a deal is ruled out before the dialog opens.
    g.sestavatym = g.tymy[other.partner];
    Tsestavaf squad(source, g, false, hub.get());
    squad.show();
    squad.ClickRow(other.theirs - 1);
    squad.vymenab()->click();
  }
  on_shown = nullptr;
  EXPECT_TRUE(Told("O hráče jménem " + FullName(g.tymy[other.partner].hraci[other.theirs].jmeno) +
                   " už se jedná."));
  EXPECT_EQ(dialogs_seen, 1);
  EXPECT_TRUE(Told("Vyberte hráče, kterého za něj nabízíte."));
  EXPECT_TRUE(
      Told("Na doplatek nemáte dost peněz: klub má jen " + FormatMoney(user.penize) + " Ł."));
  EXPECT_TRUE(Told("Nabídka výměny byla podána. Tým " + g.tymy[pair.partner].nazev.str() +
                   " odpoví po nejbližším kole ligy."));
  ASSERT_EQ(user.vymeny[2].stav, 1);
  EXPECT_EQ(user.vymeny[2].hrac1, mine);
  EXPECT_EQ(user.vymeny[2].hrac2, theirs);
  EXPECT_EQ(user.vymeny[2].doplatek1, pair.doplatek1);
  EXPECT_EQ(user.vymeny[2].doplatek2, 0);

  {
    // The deals screen lists both; the first is cancelled and the second takes its place.
    Tobchodyf deals(source, g, g.vastym, hub.get());
    deals.show();
    ASSERT_EQ(deals.vymenitg()->rowCount(), 2);
    EXPECT_EQ(deals.vymenitg()->item(1, 0)->text(), Q(FullName(mine)));
    EXPECT_EQ(deals.vymenitg()->item(1, 4)->text(), Q(FullName(theirs)));
    EXPECT_EQ(deals.vymenitg()->item(1, 6)->text(), QStringLiteral("Čeká na odpověď klubu"));
    // The payments and the state stand whole in their columns.
    const QFontMetrics metrics(deals.vymenitg()->font());
    for (int c : {1, 5, 6}) {
      EXPECT_LE(metrics.horizontalAdvance(deals.vymenitg()->item(1, c)->text()) + 8,
                deals.vymenitg()->columnWidth(c))
          << c;
    }
    testing::SaveShot(deals, "obchody_vymeny.png");
    deals.vymenitg()->selectRow(0);
    ASSERT_TRUE(deals.zrusvb()->isVisible());
    deals.zrusvb()->click();  // "Ano" to "Skutečně chcete toto jednání zrušit?"
    ASSERT_EQ(deals.vymenitg()->rowCount(), 1);
    EXPECT_EQ(deals.vymenitg()->item(0, 0)->text(), Q(FullName(mine)));
  }
  EXPECT_EQ(user.vymeny[1].hrac2, theirs);
  EXPECT_EQ(user.vymeny[2].stav, 0);

  // The partner answers, both players decide and sign, and the swap is confirmed, one step per
  // transfer day; the user's contract form is signed with what the player asks.
  close_screens = true;
  int contracts = 0;
  on_shown = [&contracts](QWidget& w, const QString&) {
    if (auto* contract = qobject_cast<Tsmlouvaf*>(&w)) {
      ++contracts;
      contract->potbClick();
    }
  };
  const int season = g.kariera.sezona;
  for (int week = 0; week < 12 && FindPlayer(user, theirs) == 0; ++week) hub->Pokracovat();
  on_shown = nullptr;
  ASSERT_NE(FindPlayer(user, theirs), 0) << FullName(theirs);
  EXPECT_FALSE(Told("Výměna se neuskuteční."));
  EXPECT_EQ(contracts, 1);
  const Ttym& partner = g.tymy[FindTeam(g, Text<8>(partner_key))];
  EXPECT_EQ(FindPlayer(user, mine), 0);
  EXPECT_NE(FindPlayer(partner, mine), 0);
  EXPECT_EQ(FindPlayer(partner, theirs), 0);
  EXPECT_EQ(user.vymeny[1].stav, 0);
  bool swapped = false;
  for (const testing::SeenDialog& d : dialogs) {
    swapped = swapped || (d.caption == "Transakce" &&
                          d.text.find("byl vyměněn za hráče jménem") != std::string::npos);
  }
  EXPECT_TRUE(swapped);
  // The career's exchanges and the transfer log book what the user paid.
  const Tvymenaradek& row = g.kariera.rocniky[season].vymena[1];
  EXPECT_EQ(row.texty[1].str(), ShortName(mine));
  EXPECT_EQ(row.texty[2].str(), ShortName(theirs));
  EXPECT_EQ(row.castka, pair.doplatek1);
  bool logged = false;
  for (const Tprestup& e : g.kariera.prestupy) {
    logged = logged || (e.druh == "v" && e.jmeno.str() == ShortName(mine) &&
                        e.druhy.str() == ShortName(theirs) && e.castka == pair.doplatek1);
  }
  EXPECT_TRUE(logged);
}

TEST_F(ExchangeScreen, AnExchangeIsOfferedFromTheSquadOfAClubOfAnotherLeague) {
  Game& g = *game;
  Ttym& user = g.tymy[g.vastym];
  // The other clubs' view shows a Slovak club read from its league's file.
  const int league = LeagueOfKey(g, Text<10>("SVK1"));
  ASSERT_NE(league, 0);
  auto club = std::make_unique<Ttym>();
  ASSERT_EQ(LoadClubForView(g, league, 1, *club), "jinytymv");
  const Text<10> liga = g.sestavaliga;
  int theirs = kStarters + 1;
  while (theirs < PlayerCount(*club) && IsKeeper(club->hraci[theirs])) ++theirs;
  int mine = 0;
  for (int x = kStarters + 1; x <= PlayerCount(user) && mine == 0; ++x) {
    if (ExchangeRefusal(g, x, *club, liga, theirs, 0, 0).empty()) mine = x;
  }
  ASSERT_NE(mine, 0);
  const Text<60> wanted = club->hraci[theirs].jmeno;

  close_screens = false;
  int dialogs_seen = 0;
  on_shown = [&](QWidget& w, const QString&) {
    auto* dialog = qobject_cast<Tvymenaf*>(&w);
    if (dialog == nullptr) return;
    ++dialogs_seen;
    EXPECT_TRUE(dialog->hracl->text().contains(Q(club->nazev.str()).toHtmlEscaped()));
    EXPECT_TRUE(dialog->hracl->text().contains(Q(FullName(wanted))));
    ASSERT_TRUE(dialog->ChooseOwnPlayer(mine));
    dialog->od_nich->setValue(50000);
    testing::SaveShot(*dialog, "vymena_cizi_liga.png");
    dialog->potbClick();
  };
  {
    g.sestavatym = *club;
    g.sestavaklic = "jinytymv";
    Tsestavaf squad(source, g, false, hub.get());
    squad.show();
    ASSERT_NE(squad.vymenab(), nullptr);
    EXPECT_TRUE(squad.vymenab()->isEnabled());
    EXPECT_LE(squad.hint()->heightForWidth(squad.hint()->width()), squad.hint()->height());
    squad.ClickRow(theirs - 1);
    ASSERT_EQ(squad.pending_slot(), theirs);
    testing::SaveShot(squad, "lineup_jinytymv_vymena.png");
    squad.vymenab()->click();
  }
  on_shown = nullptr;
  EXPECT_EQ(dialogs_seen, 1);
  EXPECT_TRUE(Told("Nabídka výměny byla podána. Tým " + club->nazev.str() +
                   " odpoví po nejbližším kole ligy."));
  const Tvymena& x = user.vymeny[1];
  ASSERT_EQ(x.stav, 1);
  EXPECT_EQ(x.tym.str(), club->kod.str());
  EXPECT_EQ(x.liga.str(), "SVK1");
  EXPECT_EQ(x.hrac1, user.hraci[mine].jmeno);
  EXPECT_EQ(x.hrac2, wanted);
  EXPECT_EQ(x.doplatek2, 50000);

  // The deals screen names the partner from its league's file and cancels the offer.
  Tobchodyf deals(source, g, g.vastym, hub.get());
  deals.show();
  ASSERT_EQ(deals.vymenitg()->rowCount(), 1);
  EXPECT_EQ(deals.vymenitg()->item(0, 3)->text(), Q(club->nazev.str()));
  EXPECT_EQ(deals.vymenitg()->item(0, 4)->text(), Q(FullName(wanted)));
  testing::SaveShot(deals, "obchody_vymena_cizi_liga.png");
  deals.vymenitg()->selectRow(0);
  ASSERT_TRUE(deals.zrusvb()->isVisible());
  deals.zrusvb()->click();
  EXPECT_EQ(deals.vymenitg()->rowCount(), 0);
  EXPECT_EQ(user.vymeny[1].stav, 0);
}

}  // namespace
}  // namespace dux
