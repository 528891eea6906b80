// Whole seasons in the generated world, checked around every transfer day: money and players
// are neither created nor lost by the market, and squads and offer lists keep their rules.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frontend/headless_frontend.h"
#include "model/club_file.h"
#include "model/market_calendar.h"
#include "model/money_statement.h"
#include "model/squad.h"
#include "season/new_career.h"
#include "season/season_end.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "transfers/asking_price.h"
#include "transfers/auto_manager.h"
#include "transfers/market_common.h"
#include "week/week.h"

namespace dux {
namespace {

// The world's players by name: the user's league from memory, the others from their files.
std::map<std::string, int> WorldPlayers(const Game& g) {
  std::map<std::string, int> players;
  const auto count = [&players](const Ttym& club) {
    for (int s = 1; s <= kMaxSquad; ++s) {
      if (club.hraci[s].occupied()) ++players[std::string(club.hraci[s].jmeno.raw())];
    }
  };
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) count(g.tymy[c]);
  for (int l = 1; l <= g.pocetlig; ++l) {
    if (g.ligy[l].klic == g.aktliga.klic) continue;
    for (const Ttym& club :
         ReadClubFile(g.paths.output(std::string(g.ligy[l].klic.raw()) + "tymy.dux")))
      count(club);
  }
  return players;
}

struct ClubBooks {
  int64_t penize = 0;
  int64_t stavba = 0;
  std::array<int64_t, 8> prijmy{};
};

// Checks the market's part of every league round and friendly week: the transfer day with its
// transfers and exchanges and, after the last round, the settling of open deals, which run
// between the steps "BYZ_1" and "POKR_L9" (a friendly week's between "BYZ_1" and "BYZ_4").
class LedgerFrontend : public HeadlessFrontend {
 public:
  void TraceStep(std::string_view step) override {
    HeadlessFrontend::TraceStep(step);
    if (step == "BYZ_1") Open();
    // A friendly week's transfer day ends with its own steps; a league round settles open
    // deals after its last round before "POKR_L9".
    if (step == "BYZ_4" && g->tyden != "l") Close();
    if (step == "POKR_L9") Close();
  }

  Game* g = nullptr;
  int days = 0;
  int transfers = 0;
  int exchanges = 0;  // entries of exchanges: two per exchange
  int min_squad = kMaxSquad;
  int world_deals = 0;

 private:
  void Open() {
    const Game& game = *g;
    books_.clear();
    for (int c = 1; c <= game.aktliga.pocettymu; ++c) {
      const Ttym& club = game.tymy[c];
      ClubBooks& b = books_[club.kod.str()];
      b.penize = club.penize;
      b.stavba = club.stavba;
      for (int k = 1; k <= 7; ++k) b.prijmy[static_cast<size_t>(k)] = club.prijmy[k];
    }
    players_ = WorldPlayers(game);
    purses_.clear();
    for (int i = 1; i <= game.svet.pocetpokladen; ++i)
      purses_[game.svet.pokladny[i].kod.str()] = game.svet.pokladny[i].penize;
    // The market's calendars run on league rounds only.
    reset_ = game.tyden == "l" && ReadMarketCalendars(game).period.Fires(game.kolo - 1);
    first_ = game.trh.pocetobchodu;
  }

  void Close() {
    const Game& game = *g;
    ++days;
    const std::string league(game.aktliga.klic.raw());
    std::map<std::string, int64_t> received;
    std::map<std::string, int64_t> paid;
    // Deals between two clubs of other leagues, which a living world pays from their purses.
    std::map<std::string, int64_t> purse_change;
    int left = 0;  // players gone to lower-division clubs
    ASSERT_LT(game.trh.pocetobchodu, kSeasonTransfers) << "the season's list is full";
    for (int i = first_ + 1; i <= game.trh.pocetobchodu; ++i) {
      const Tobchodsezony& t = game.trh.obchody[i];
      ++transfers;
      if (t.odkudliga.raw() == league) received[t.odkudkod.str()] += t.castka;
      if (t.kamliga.raw() == league) paid[t.kamkod.str()] += t.castka;
      if (t.kamliga == "rtymy") ++left;
      if (t.druh == "z" && t.odkudliga.raw() != league && t.kamliga.raw() != league) {
        ++world_deals;
        purse_change[t.odkudkod.str()] += t.castka;
        purse_change[t.kamkod.str()] -= t.castka;
      }
      // An exchange's payment may go either way; a transfer is never paid backwards.
      if (t.druh == "v") {
        ++exchanges;
      } else {
        EXPECT_GE(t.castka, 0) << t.hrac.str();
      }
    }
    for (int c = 1; c <= game.aktliga.pocettymu; ++c) {
      const Ttym& club = game.tymy[c];
      SCOPED_TRACE(club.kod.str() + " after round " + std::to_string(game.kolo - 1));
      const ClubBooks& b = books_[club.kod.str()];
      const auto base = [&](int k) { return reset_ ? 0 : b.prijmy[static_cast<size_t>(k)]; };
      const int64_t in = received[club.kod.str()];
      const int64_t out = paid[club.kod.str()];
      // The transfer counters book exactly what the deals moved.
      EXPECT_EQ(club.prijmy[kTransferIncome] - base(3), in);
      EXPECT_EQ(club.prijmy[kTransferSpending] - base(2), -out);
      // Every other change of the balance is a sponsorship or wage booking, or money that went
      // into the stadium fund.
      const int64_t sponsors = club.prijmy[kSponsorsAndCupCash] - base(6);
      const int64_t wages = club.prijmy[kWages] - base(5);
      EXPECT_EQ(club.penize - b.penize + club.stavba - b.stavba, sponsors + wages + in - out);
      // Squads keep their rules: no gaps, at most thirty, offers without gaps.
      const int count = PlayerCount(club);
      int occupied = 0;
      for (int s = 1; s <= kMaxSquad; ++s) occupied += club.hraci[s].occupied();
      EXPECT_EQ(occupied, count);
      min_squad = std::min(min_squad, count);
      for (int i = 1; i < kMaxOffers; ++i) {
        EXPECT_FALSE(club.nakupy[i].stav == 0 && club.nakupy[i + 1].stav != 0);
        EXPECT_FALSE(club.prodeje[i].stav == 0 && club.prodeje[i + 1].stav != 0);
      }
      for (int i = 1; i < kMaxExchanges; ++i)
        EXPECT_FALSE(club.vymeny[i].stav == 0 && club.vymeny[i + 1].stav != 0);
      EXPECT_EQ(club.nakupy[0].stav, 0);
    }
    // A purse moves by exactly the deals its club made; one opened on this day is checked from
    // the next.
    for (int i = 1; i <= game.svet.pocetpokladen; ++i) {
      const Tpokladna& purse = game.svet.pokladny[i];
      const auto before = purses_.find(purse.kod.str());
      if (before == purses_.end()) continue;
      EXPECT_EQ(purse.penize - before->second, purse_change[purse.kod.str()]) << purse.kod.str();
    }
    // Players are neither lost nor copied: only a lower-division buyer takes one off the files.
    const std::map<std::string, int>& expected = players_;
    const std::map<std::string, int> now = WorldPlayers(game);
    int gone = 0;
    for (const auto& [name, n] : expected) {
      const int after = now.count(name) ? now.at(name) : 0;
      EXPECT_LE(after, n) << name << " was copied";
      gone += n - after;
    }
    for (const auto& [name, n] : now) EXPECT_TRUE(expected.count(name)) << name << " appeared";
    EXPECT_EQ(gone, left);
  }

  std::map<std::string, ClubBooks> books_;
  std::map<std::string, int> players_;
  std::map<std::string, int64_t> purses_;
  bool reset_ = false;
  int first_ = 0;
};

// Exchange offers between computer clubs that both clubs and both players accept, each a
// little away from every limit so that the weeks' changes of form and value do not tip it. The
// clubs' markets make such offers only now and then; these make the ledger see exchanges
// carried through a career. Each player's contract is still drawn, so several are planted.
int PlantExchanges(Game& g, int wanted) {
  const auto keeper = [](const Thrac& p) { return !p.post.empty() && p.post.raw()[0] == 'B'; };
  int planted = 0;
  for (int a = 1; a <= g.aktliga.pocettymu && planted < wanted; ++a) {
    Ttym& offerer = g.tymy[a];
    if (a == g.vastym || offerer.vymeny[1].stav != 0) continue;
    bool offered = false;
    for (int b = 1; b <= g.aktliga.pocettymu && !offered; ++b) {
      if (b == a || b == g.vastym) continue;
      const Ttym& partner = g.tymy[b];
      const int strength = ElevenStrength(partner);
      for (int x = kStarters + 1; x <= PlayerCount(offerer) && !offered; ++x) {
        const Thrac& mine = offerer.hraci[x];
        if (!HasMarketValue(mine) || keeper(mine) || mine.vek > 29 ||
            !IsPlayerFree(g, offerer, x) || MeanSkill(mine) < strength ||
            MeanSkill(mine) > strength + 2)
          continue;
        for (int y = kStarters + 1; y <= PlayerCount(partner) && !offered; ++y) {
          const Thrac& theirs = partner.hraci[y];
          if (!HasMarketValue(theirs) || theirs.post != mine.post || !IsPlayerFree(g, partner, y) ||
              MeanSkill(theirs) > ElevenStrength(offerer) + 2)
            continue;
          const double asked = 1.3 * theirs.cena * AskingFactor(g, partner, y);
          const int64_t pay = std::max<int64_t>(0, static_cast<int64_t>(asked) - mine.cena);
          const int32_t doplatek1 = static_cast<int32_t>((pay / 10000 + 1) * 10000);
          if (offerer.penize < 2 * int64_t{doplatek1}) continue;
          Tvymena& o = offerer.vymeny[1];
          o.tym = partner.kod;
          o.liga = g.aktliga.klic;
          o.hrac1 = mine.jmeno;
          o.hrac2 = theirs.jmeno;
          o.doplatek1 = doplatek1;
          o.stav = 1;
          offered = true;
        }
      }
    }
    planted += offered;
  }
  return planted;
}

struct CareerCase {
  const char* league;
  const char* club;
  uint64_t seed;
  bool automatic;
  int planted_exchanges = 0;
  bool living_world = false;
};

void PrintTo(const CareerCase& c, std::ostream* os) {
  *os << c.league << " " << c.club << " seed " << c.seed << (c.automatic ? " automatic" : "")
      << (c.planted_exchanges > 0 ? " with exchanges" : "")
      << (c.living_world ? " living world" : "");
}

class MarketSeasons : public ::testing::TestWithParam<CareerCase> {};

TEST_P(MarketSeasons, ConserveMoneyAndPlayers) {
  const CareerCase& c = GetParam();
  testing::TestDir dir;
  LedgerFrontend ui;
  auto g = NewGame();
  ui.g = g.get();
  ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  ui.SetPolicy([&g](const DialogRequest& r) { return AutoTransferAnswer(*g, r.buttons); });
  g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
  g->frontend = &ui;
  NewCareer(*g, Text<4>(c.league), Text<8>(c.club), c.seed,
            CareerSettings{.zivy_svet = c.living_world});
  g->automat = c.automatic ? 1 : 0;
  ASSERT_EQ(PlantExchanges(*g, c.planted_exchanges), c.planted_exchanges);
  for (int season = 1; season <= 2; ++season) {
    if (c.automatic) {
      while (g->kolo <= LeagueRounds(g->aktliga)) {
        Continue(*g);
        ui.ClearLog();
        if (::testing::Test::HasFailure()) return;
      }
      EndSeason(*g);
    } else {
      while (Continue(*g) == ContinueResult::kWeekPlayed) {
        ui.ClearLog();
        if (::testing::Test::HasFailure()) return;
      }
      Continue(*g);  // the season change
    }
    ui.ClearLog();
  }
  EXPECT_GT(ui.days, 0);
  EXPECT_GT(ui.transfers, 0);
  EXPECT_EQ(ui.exchanges % 2, 0);
  if (c.planted_exchanges > 0) {
    EXPECT_GE(ui.exchanges, 2) << "no exchange was carried through";
  }
  EXPECT_GE(ui.min_squad, kStarters);
  // In a living world the other leagues trade among themselves season after season.
  if (c.living_world) {
    EXPECT_GE(ui.world_deals, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Careers, MarketSeasons,
                         ::testing::Values(CareerCase{"CZE1", "CZEHVEZD", 1, true},
                                           CareerCase{"CZE1", "CZEHVEZD", 2, false},
                                           CareerCase{"ENG1", "ENGMANAL", 3, true},
                                           CareerCase{"SVK1", "SVKDUNAJ", 4, true, 4},
                                           CareerCase{"CZE2", "CZEPERNI", 5, false},
                                           CareerCase{"CZE1", "CZEHVEZD", 6, true, 0, true},
                                           CareerCase{"ENG1", "ENGMANAL", 7, false, 0, true}),
                         [](const auto& info) {
                           return std::string(info.param.league) + "_seed" +
                                  std::to_string(info.param.seed) +
                                  (info.param.living_world ? "_living" : "");
                         });

}  // namespace
}  // namespace dux
