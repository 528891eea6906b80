// The clubs' market beyond the league: the other-league shortlist, offers from abroad for the
// user's players, clubs of other leagues buying, buyers from the leagues below and above, and
// the rounds on which each part of the transfer day runs.
#include "transfers/club_market.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/club_file.h"
#include "model/market_calendar.h"
#include "model/money_statement.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "transfers/market_common.h"
#include "transfers/market_fixture.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

using testing::AddLeague;
using testing::Market;

// kSquad's 22 players, then more reserves of every outfield position.
constexpr std::string_view kLongSquad = "BOOOOZZZZUUBOZUOZUOZUBOZUOZUOZ";

// A club of another league: `players` players whose both skills are `skill`, valued in memory
// (a club file keeps no values).
Ttym Side(const std::string& kod, int players, int skill, int level = 1) {
  Ttym club = testing::MakeClub(kod, kLongSquad.substr(0, static_cast<size_t>(players)), skill);
  club.uroven = static_cast<int8_t>(level);
  for (int s = 1; s <= players; ++s) {
    club.hraci[s].cena = 1000000;
    club.hraci[s].plat = 10000;
    club.hraci[s].urovenceny = static_cast<int8_t>(level);
  }
  return club;
}

// Gives every player of the squad a different skill sum (74..100, not in slot order).
Ttym Spread(Ttym club) {
  for (int s = 1; s <= PlayerCount(club); ++s) {
    const int sum = 74 + (7 * s) % 27;
    club.hraci[s].schopnost1 = static_cast<int8_t>(sum / 2);
    club.hraci[s].schopnost2 = static_cast<int8_t>(sum - sum / 2);
  }
  return club;
}

std::vector<Ttym> FileClubs(const Game& g, const std::string& klic) {
  return ReadClubFile(g.paths.output(klic + "tymy.dux"));
}

const Ttym* ClubOf(const std::vector<Ttym>& clubs, const Text<40>& kod) {
  for (const Ttym& club : clubs) {
    if (club.kod.raw() == kod.raw()) return &club;
  }
  return nullptr;
}

int PostCount(const Ttym& club, char post, int from, int to) {
  int n = 0;
  for (int s = from; s <= to; ++s)
    n += club.hraci[s].occupied() && club.hraci[s].post.raw()[0] == post;
  return n;
}

MarketCalendars Calendars(std::vector<int> period, std::vector<int> trading) {
  return {{std::move(period)}, {{}}, {{}}, {std::move(trading)}};
}

// The buying pass of the league's last club after round 2, on the market's calendar: the call
// in which clubs from outside the league come in.
void BuyingPassOfTheLastClub(Game& g) {
  g.kolo = 3;
  g.trh.faze = "o";
  ClubMarket(g, g.aktliga.pocettymu, Calendars({}, {2}));
}

// The last club wants to buy nobody itself: it can pay its wages but no better player.
void KeepsItsMoney(Ttym& club) {
  club.penize = static_cast<int32_t>(1.2 * WageBill(club)) + 1;
}

// A transfer day replayed under many seeds: what the market passes change is kept as it was
// before the day, since building a world is far dearer than a pass.
class DayStart {
 public:
  explicit DayStart(const Game& g) : clubs_(g.tymy), market_(g.trh), log_(g.kariera.prestupy) {
    for (int l = 1; l <= g.pocetlig; ++l) {
      if (!(g.ligy[l].klic == g.aktliga.klic))
        files_.emplace_back(g.ligy[l].klic.str(), FileClubs(g, g.ligy[l].klic.str()));
    }
  }
  void Restore(Game& g, uint64_t seed) const {
    g.tymy = clubs_;
    g.trh = market_;
    g.kariera.prestupy = log_;
    g.random.Seed(seed);
  }
  // The other leagues' club files, which only the clubs of other leagues buying rewrite.
  void RestoreFiles(const Game& g) const {
    for (const auto& [klic, clubs] : files_)
      WriteClubFile(g.paths.output(klic + "tymy.dux"), clubs);
  }

 private:
  decltype(Game::tymy) clubs_;
  TransferState market_;
  decltype(Tkariera::prestupy) log_;
  std::vector<std::pair<std::string, std::vector<Ttym>>> files_;
};

// --- The other-league shortlist ---

struct ShortlistWorld {
  ShortlistWorld() {
    g.pocetlig = 1;
    // Forwards are missing behind Trnava's eleven: its forwards are not for sale.
    Ttym trnava = Spread(Side("SVKTRNAV", 24, 30));
    for (int s = 12; s <= 24; ++s) {
      if (trnava.hraci[s].post == "U") trnava.hraci[s].post = "O";
    }
    AddLeague(g, "SVK1", 1, {Spread(Side("SVKZILIN", 26, 30)), Side("SVKKOSIC", 20, 45), trnava});
    AddLeague(g, "CZE2", 2, {Spread(Side("CZESLAVI", 22, 30, 2))});
    AddLeague(g, "CZE3", 3, {Spread(Side("CZEJIHLA", 26, 30, 3))});
    // A player the user's league already bids for is not offered again.
    Tnabidka& bid = g.tymy[2].nakupy[1];
    bid.tym = "SVKZILIN";
    bid.liga = "SVK1";
    bid.hrac = FileClubs(g, "SVK1")[0].hraci[kTaken].jmeno;
    bid.castka = 1;
    bid.stav = 1;
  }
  static constexpr int kTaken = 20;
  Market m;
  Game& g = *m.g;
};

TEST(Shortlist, ARefreshDropsSomeRecordsAndAddsSpareMiddlingPlayersOfOtherLeagues) {
  std::set<int> leagues_drawn;
  std::set<std::string> clubs_drawn;
  ShortlistWorld w;
  Game& g = w.g;
  const DayStart start(g);
  const std::string taken = FileClubs(g, "SVK1")[0].hraci[ShortlistWorld::kTaken].jmeno.str();
  for (const int before : {0, 1, 2, 7, 10}) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE("records before " + std::to_string(before) + ", seed " + std::to_string(seed));
      start.Restore(g, seed);
      auto& list = g.trh.evropskytrh;
      for (int r = 1; r <= before; ++r) {
        list[r].jmeno = "Starý,Hráč" + std::to_string(r);
        list[r].liga = 2;
        list[r].pozice = 1;
        list[r].cena = r;
      }
      g.kolo = 3;
      g.trh.faze = "o";
      ClubMarket(g, 3, Calendars({2}, {}));

      int total = 0;
      while (total < kShortlistSize && list[total + 1].occupied()) ++total;
      for (int r = total + 1; r <= kShortlistSize; ++r) EXPECT_FALSE(list[r].occupied()) << r;
      // The records kept come first, in their old order; at least one goes, and one stays of
      // two or more.
      int kept = 0;
      int last_old = 0;
      while (kept < total && list[kept + 1].jmeno.str().starts_with("Starý")) {
        const int old = list[kept + 1].cena;
        EXPECT_GT(old, last_old);
        last_old = old;
        ++kept;
      }
      if (before <= 1) {
        EXPECT_EQ(kept, 0);
      }
      if (before >= 2) {
        EXPECT_GE(kept, 1);
        EXPECT_LE(kept, before - 1);
      }
      EXPECT_GT(total, kept) << "at least one player is added";

      std::set<std::string> names;
      for (int r = 1; r <= total; ++r) {
        const Tvyber& v = list[r];
        EXPECT_TRUE(names.insert(v.jmeno.str()).second) << v.jmeno.str();
        if (r <= kept) continue;
        SCOPED_TRACE(v.jmeno.str());
        ASSERT_TRUE(v.liga == 2 || v.liga == 3) << "a league of level 1 or 2 other than ours";
        const Tligainfo& info = g.ligy[v.liga];
        ASSERT_GE(v.pozice, 1);
        ASSERT_LE(v.pozice, info.pocettymu);
        const std::vector<Ttym> clubs = FileClubs(g, info.klic.str());
        const Ttym* club = ClubOf(clubs, info.kluby[v.pozice].kod);
        ASSERT_NE(club, nullptr);
        const int slot = FindPlayer(*club, v.jmeno);
        ASSERT_NE(slot, 0) << "he plays for the club at the record's position";
        const Thrac& p = club->hraci[slot];
        EXPECT_NE(p.post, "B");
        EXPECT_NE(v.jmeno.str(), taken);
        EXPECT_TRUE(club->hraci[21].occupied());
        EXPECT_GE(PostCount(*club, p.post.raw()[0], 12, kMaxSquad), 3) << "his club can spare him";
        // Among the 15 weakest who may go (players named by earlier records may not), he is
        // one of the 6th to 13th, or one of the first six of a shorter list.
        std::vector<int> spare;
        for (int s = 1; s <= PlayerCount(*club); ++s) {
          const Thrac& q = club->hraci[s];
          if (q.post == "B" || PostCount(*club, q.post.raw()[0], 12, kMaxSquad) < 3) continue;
          if (q.jmeno.str() == taken) continue;
          bool named = false;
          for (int e = 1; e < r; ++e) named = named || list[e].jmeno == q.jmeno;
          if (!named) spare.push_back(s);
        }
        std::stable_sort(spare.begin(), spare.end(), [club](int a, int b) {
          return club->hraci[a].schopnost1 + club->hraci[a].schopnost2 <
                 club->hraci[b].schopnost1 + club->hraci[b].schopnost2;
        });
        spare.resize(std::min<size_t>(spare.size(), 15));
        const int n = static_cast<int>(spare.size());
        const int rank =
            static_cast<int>(std::find(spare.begin(), spare.end(), slot) - spare.begin()) + 1;
        EXPECT_GE(rank, n >= 6 ? 6 : 1);
        EXPECT_LE(rank, std::min(n, n >= 6 ? 13 : 6));

        // Four fifths of his value at his league's level, give or take the random part.
        const double value = 0.8 * PlayerValue(p.schopnost1, p.schopnost2, info.uroven);
        EXPECT_GE(v.cena, 0.87 * value);
        EXPECT_LE(v.cena, 1.13 * value);
        leagues_drawn.insert(v.liga);
        clubs_drawn.insert(club->kod.str());
      }
    }
  }
  EXPECT_EQ(leagues_drawn, (std::set<int>{2, 3}));
  EXPECT_EQ(clubs_drawn, (std::set<std::string>{"SVKZILIN", "SVKTRNAV", "CZESLAVI"}));
}

// --- Offers from abroad for the user's players ---

// Clubs of other leagues that never buy for themselves (their squads are full): Zilina and
// Parma are weak enough to want the user's star, Kosice is too strong, and Legia and Slavia
// play in leagues the offers do not come from. Parma's league is the registry's last.
struct AbroadWorld {
  explicit AbroadWorld(int level) {
    g.aktliga.uroven = static_cast<int8_t>(level);
    g.ligy[1].uroven = static_cast<int8_t>(level);
    g.pocetlig = 1;
    AddLeague(g, "SVK1", 1, {Side("SVKZILIN", 28, 40), Side("SVKKOSIC", 28, 50)});
    AddLeague(g, "POL2", 1, {Side("POLLEGIA", 28, 30)});
    AddLeague(g, "CZE2", 2, {Side("CZESLAVI", 28, 30, 2)});
    AddLeague(g, "ITA3", 3, {Side("ITAPARMA", 28, 30, 3)});
    KeepsItsMoney(g.tymy[3]);
  }
  Thrac& Star() { return g.tymy[1].hraci[kStar]; }
  static constexpr int kStar = 5;
  Market m;
  Game& g = *m.g;
};

TEST(OfferFromAbroad, AWeakerForeignClubAppliesForTheUsersStarAtAForeignPrice) {
  const struct {
    const char* name;
    int level;
    int skill;
    int32_t cena;
    double share;  // of his value in a first league; 0: 1.12 times his own value
  } cases[] = {
      {"first league", 1, 48, 1000000, 1.12},
      {"second league", 2, 43, 1000000, 0.66},
      {"second league, a dear player", 2, 43, 20000000, 0},
  };
  std::set<std::string> leagues;
  for (const auto& c : cases) {
    int applications = 0;
    AbroadWorld w(c.level);
    Game& g = w.g;
    w.Star().schopnost1 = static_cast<int8_t>(c.skill);
    w.Star().schopnost2 = static_cast<int8_t>(c.skill);
    w.Star().cena = c.cena;
    const DayStart start(g);
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      start.Restore(g, seed);
      BuyingPassOfTheLastClub(g);
      EXPECT_EQ(g.tymy[2].prodeje[1].stav, 0);
      EXPECT_EQ(g.tymy[3].prodeje[1].stav, 0);
      const OfferList& l = g.tymy[1].prodeje;
      EXPECT_EQ(l[2].stav, 0) << "one application a day";
      if (l[1].stav == 0) continue;
      ++applications;
      EXPECT_EQ(l[1].hrac, w.Star().jmeno);
      EXPECT_EQ(l[1].stav, 2);
      const std::string liga = l[1].liga.str();
      ASSERT_TRUE(liga == "SVK1*" || liga == "ITA3*") << liga;
      leagues.insert(liga);
      const std::vector<Ttym> clubs = FileClubs(g, liga.substr(0, 4));
      const Ttym* buyer = ClubOf(clubs, l[1].tym);
      ASSERT_NE(buyer, nullptr) << l[1].tym.str();
      EXPECT_LE(ElevenStrength(*buyer), c.skill + 1);
      if (c.share == 0) {
        EXPECT_EQ(l[1].castka, ToInteger(1.12 * c.cena));
      } else {
        const double price = c.share * PlayerValue(c.skill, c.skill, 1);
        EXPECT_GE(l[1].castka, 0.98 * price);
        EXPECT_LE(l[1].castka, 1.02 * price);
      }
    }
    EXPECT_GT(applications, 0) << c.name;
  }
  EXPECT_EQ(leagues, (std::set<std::string>{"SVK1*", "ITA3*"}));
}

TEST(OfferFromAbroad, NobodyAppliesWhenThePlayerTheListTheSquadOrTheLeaguesDoNotQualify) {
  const struct {
    const char* name;
    void (*change)(AbroadWorld&);
  } cases[] = {
      {"the star is a keeper",
       [](AbroadWorld& w) {
         Thrac& keeper = w.g.tymy[1].hraci[12];
         keeper.schopnost1 = keeper.schopnost2 = 48;
         w.Star().schopnost1 = w.Star().schopnost2 = 30;
       }},
      {"the star averages 46.5",
       [](AbroadWorld& w) {
         w.Star().schopnost1 = 47;
         w.Star().schopnost2 = 46;
       }},
      {"the star is already bid for",
       [](AbroadWorld& w) {
         Tnabidka& bid = w.g.tymy[2].nakupy[1];
         bid.tym = w.g.tymy[1].kod;
         bid.liga = "CZE1";
         bid.hrac = w.Star().jmeno;
         bid.castka = 1;
         bid.stav = 1;
       }},
      {"the last listing slot is taken",
       [](AbroadWorld& w) {
         for (int i = 1; i <= kMaxOffers; ++i) {
           Tnabidka& l = w.g.tymy[1].prodeje[i];
           l.hrac = w.g.tymy[1].hraci[11 + i].jmeno;
           l.castka = 50000000;  // far too dear for any buyer
           l.stav = 1;
         }
       }},
      {"the squad has twenty players",
       [](AbroadWorld& w) {
         RemovePlayer(w.g.tymy[1], 22);
         RemovePlayer(w.g.tymy[1], 21);
       }},
      {"a third league",
       [](AbroadWorld& w) {
         w.g.aktliga.uroven = 3;
         w.g.ligy[1].uroven = 3;
       }},
      {"every foreign club is stronger",
       [](AbroadWorld& w) {
         WriteClubFile(w.g.paths.output("SVK1tymy.dux"), {Side("SVKZILIN", 28, 50)});
         WriteClubFile(w.g.paths.output("ITA3tymy.dux"), {Side("ITAPARMA", 28, 50)});
       }},
      {"no league qualifies and ours is the last",
       [](AbroadWorld& w) {
         w.g.ligy[2].uroven = 2;
         w.g.ligy[5] = w.g.ligy[1];
         w.g.ligy[1] = w.g.ligy[4];
       }},
  };
  for (const auto& c : cases) {
    AbroadWorld w(1);
    w.Star().schopnost1 = w.Star().schopnost2 = 48;
    c.change(w);
    const OfferList before = w.g.tymy[1].prodeje;
    const DayStart start(w.g);
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      start.Restore(w.g, seed);
      BuyingPassOfTheLastClub(w.g);
      for (int i = 1; i <= kMaxOffers; ++i) {
        const Tnabidka& l = w.g.tymy[1].prodeje[i];
        EXPECT_EQ(l.hrac, before[i].hrac);
        EXPECT_EQ(l.stav, before[i].stav);
        EXPECT_EQ(l.tym, before[i].tym);
      }
    }
  }
}

// --- Clubs of other leagues buying ---

// Reserves of different skills around the eleven's, so that not every player suits a buyer.
Ttym Varied(Ttym club) {
  for (int s = kStarters + 1; s <= PlayerCount(club); ++s) {
    club.hraci[s].schopnost1 = club.hraci[s].schopnost2 = static_cast<int8_t>(27 + s % 8);
  }
  return club;
}

// Every club of the world by key: the user's league from memory, the others from their files.
std::map<std::string, Ttym> WorldClubs(const Game& g) {
  std::map<std::string, Ttym> clubs;
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) clubs[g.tymy[c].kod.str()] = g.tymy[c];
  for (int l = 1; l <= g.pocetlig; ++l) {
    if (g.ligy[l].klic == g.aktliga.klic) continue;
    for (const Ttym& club : FileClubs(g, g.ligy[l].klic.str())) clubs[club.kod.str()] = club;
  }
  return clubs;
}

// Where every player of the world plays; a player met twice is reported.
std::map<std::string, std::string> Whereabouts(const Game& g) {
  std::map<std::string, std::string> at;
  for (const auto& [kod, club] : WorldClubs(g)) {
    for (int s = 1; s <= kMaxSquad; ++s) {
      if (club.hraci[s].occupied()) {
        EXPECT_TRUE(at.emplace(club.hraci[s].jmeno.str(), kod).second) << club.hraci[s].jmeno.str();
      }
    }
    for (int s = PlayerCount(club) + 1; s <= kMaxSquad; ++s)
      EXPECT_FALSE(club.hraci[s].occupied()) << kod << " has a gap before slot " << s;
  }
  return at;
}

struct OutsideWorld {
  OutsideWorld() {
    g.pocetlig = 1;
    // A club file keeps no player values, so every buyer from one wants a midfielder; Kosice
    // and the user's club have only two midfielders behind the eleven to spare.
    Ttym kosice = Varied(Side("SVKKOSIC", 22, 31));
    kosice.hraci[20].post = "O";
    g.tymy[1].hraci[20].post = "O";
    AddLeague(g, "SVK1", 1,
              {Varied(Side("SVKZILIN", 24, 32)), kosice, Varied(Side("SVKTRNAV", 28, 30))});
    AddLeague(g, "CZE2", 2,
              {Varied(Side("CZESLAVI", 22, 30, 2)), Varied(Side("CZEOPAVA", 21, 29, 2)),
               Varied(Side("CZEZLIN", 20, 30, 2))});
    AddLeague(g, "CZE3", 3, {Varied(Side("CZEJIHLA", 24, 30, 3))});
    KeepsItsMoney(g.tymy[3]);
  }
  Market m;
  Game& g = *m.g;
};

TEST(OutsideBuyer, BuysWholePlayersItWantsFromOtherLeaguesAndAppliesToOurClubs) {
  int handovers = 0;
  int applications = 0;
  OutsideWorld w;
  Game& g = w.g;
  const DayStart start(g);
  for (uint64_t seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    start.Restore(g, seed);
    start.RestoreFiles(g);
    const std::map<std::string, Ttym> before = WorldClubs(g);
    std::map<std::string, std::string> expected = Whereabouts(g);
    BuyingPassOfTheLastClub(g);

    // What each outside buyer did: its key, the seller's key and the player.
    struct Deal {
      std::string buyer, seller, player;
    };
    std::vector<Deal> deals;
    // Squad sizes as the day goes on: a buyer may sell what it has just bought.
    std::map<std::string, int> sizes;
    for (const auto& [kod, club] : before) sizes[kod] = PlayerCount(club);
    int z_log = 0;
    for (int i = 1; i <= 25; ++i) z_log += g.kariera.prestupy[i].druh == "z";
    EXPECT_EQ(z_log, g.trh.pocetobchodu);
    for (int i = 1; i <= g.trh.pocetobchodu; ++i) {
      const Tobchodsezony& e = g.trh.obchody[i];
      SCOPED_TRACE(e.hrac.str());
      ++handovers;
      EXPECT_EQ(e.druh, "z");
      EXPECT_NE(e.odkudkod, e.kamkod) << "a club does not buy from itself";
      EXPECT_EQ(expected[e.hrac.str()], e.odkudkod.str()) << "he played for the seller";
      expected[e.hrac.str()] = e.kamkod.str();
      const int from = LeagueOfKey(g, e.odkudliga);
      const int to = LeagueOfKey(g, e.kamliga);
      ASSERT_NE(from, 0);
      ASSERT_NE(to, 0);
      EXPECT_LT(g.ligy[to].uroven, 3);
      EXPECT_LT(g.ligy[from].uroven, 3);
      EXPECT_NE(g.ligy[from].klic, g.aktliga.klic);
      EXPECT_LE(sizes[e.kamkod.str()]++, 27) << "the buyer had room";
      EXPECT_GT(sizes[e.odkudkod.str()]--, 20) << "the seller could spare him";
      EXPECT_GT(e.castka, 0);
      EXPECT_EQ(e.castka, RoundPrice(e.castka));
      deals.push_back({e.kamkod.str(), e.odkudkod.str(), e.hrac.str()});
    }
    EXPECT_EQ(Whereabouts(g), expected) << "players moved only as the deals say";

    std::set<std::string> listed;
    for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
      for (int i = 1; i <= kMaxOffers; ++i) {
        const Tnabidka& l = g.tymy[c].prodeje[i];
        if (l.stav == 0) continue;
        SCOPED_TRACE(l.hrac.str());
        ++applications;
        EXPECT_TRUE(listed.insert(l.hrac.str()).second) << "listed twice";
        EXPECT_NE(FindPlayer(g.tymy[c], l.hrac), 0);
        EXPECT_EQ(l.stav, 2);
        const std::string liga = l.liga.str();
        ASSERT_TRUE(liga == "SVK1*" || liga == "CZE2*") << liga;
        EXPECT_NE(ClubOf(FileClubs(g, liga.substr(0, 4)), l.tym), nullptr) << l.tym.str();
        EXPECT_LE(PlayerCount(before.at(l.tym.str())), 27) << "the buyer had room";
        // His value in a first league is less than his own: the price is 1.12 times his own.
        EXPECT_EQ(l.castka, ToInteger(1.12 * 1000000));
        deals.push_back({l.tym.str(), g.tymy[c].kod.str(), l.hrac.str()});
      }
    }
    // One buyer a day: what it wanted is read from the world as it was.
    if (deals.size() != 1) continue;
    const Ttym& buyer = before.at(deals[0].buyer);
    const Ttym& seller = before.at(deals[0].seller);
    const char wanted = WantedPosition(buyer);
    const Thrac& p = seller.hraci[FindPlayer(seller, Text<60>(deals[0].player))];
    EXPECT_EQ(p.post.raw()[0], wanted);
    EXPECT_GE(MeanSkill(p), ElevenStrength(buyer) - 3);
    EXPECT_LE(MeanSkill(p), ElevenStrength(buyer) + 2);
    EXPECT_GE(PostCount(seller, wanted, kStarters + 1, kMaxSquad), 3) << "the seller kept cover";
  }
  EXPECT_GT(handovers, 0);
  EXPECT_GT(applications, 0);
}

// --- Buyers from the leagues below and above ---

// A listing of a club of the user's league, and who may apply for it.
struct Listed {
  int club;
  int slot;
  int s1, s2;
  int urovenceny;
  double share;  // the asking price's share of his value
  bool below;    // a buyer from below may apply
  bool above;    // a buyer from above may apply
};

// Lists the players as the cases say; the last club of the league, which runs the day's
// outside buyers, lists nobody. Returns the listings' slots in the same order.
std::vector<int> ListPlayers(Game& g, const std::vector<Listed>& cases) {
  std::vector<int> slots;
  for (const Listed& c : cases) {
    Thrac& p = g.tymy[c.club].hraci[c.slot];
    p.schopnost1 = static_cast<int8_t>(c.s1);
    p.schopnost2 = static_cast<int8_t>(c.s2);
    p.urovenceny = static_cast<int8_t>(c.urovenceny);
    const int k = FreeOfferSlot(g.tymy[c.club].prodeje);
    Tnabidka& l = g.tymy[c.club].prodeje[k];
    l.hrac = p.jmeno;
    l.castka = static_cast<int32_t>(c.share * p.cena);
    l.stav = 1;
    slots.push_back(k);
  }
  return slots;
}

// Clubs of 28 players whose elevens have the given strengths.
std::vector<Ttym> LeagueOfStrengths(const std::string& prefix, const std::vector<int>& strengths,
                                    int level) {
  std::vector<Ttym> clubs;
  for (size_t i = 0; i < strengths.size(); ++i)
    clubs.push_back(Side(prefix + std::to_string(i + 1), 28, strengths[i], level));
  return clubs;
}

std::set<std::string> Keys(const std::vector<Ttym>& clubs, const std::vector<int>& strengths) {
  std::set<std::string> keys;
  for (const Ttym& club : clubs) {
    if (std::ranges::find(strengths, ElevenStrength(club)) != strengths.end())
      keys.insert(club.kod.str());
  }
  return keys;
}

// Runs the last club's buying pass over many seeds and checks every listing: an application
// only where the case allows it, by a buyer `below` or `above` accepts; the rest untouched.
void CheckApplications(void (*make)(Market&), const std::vector<Listed>& cases,
                       const std::function<bool(const Tnabidka&)>& below,
                       const std::function<bool(const Tnabidka&)>& above,
                       std::set<std::string>& buyer_leagues) {
  std::vector<int> hits(cases.size(), 0);
  Market m;
  make(m);
  Game& g = *m.g;
  KeepsItsMoney(g.tymy[3]);
  const std::vector<int> slots = ListPlayers(g, cases);
  // A listing a club of the league has applied for already.
  const int taken_slot = FreeOfferSlot(g.tymy[2].prodeje);
  Tnabidka& taken = g.tymy[2].prodeje[taken_slot];
  taken.hrac = g.tymy[2].hraci[21].jmeno;
  taken.castka = 1;
  taken.tym = g.tymy[1].kod;
  taken.liga = g.aktliga.klic;
  taken.stav = 2;
  const Tnabidka taken_before = taken;
  std::vector<Tnabidka> listings_before;
  for (size_t k = 0; k < cases.size(); ++k)
    listings_before.push_back(g.tymy[cases[k].club].prodeje[slots[k]]);
  const DayStart start(g);
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    start.Restore(g, seed);
    BuyingPassOfTheLastClub(g);
    for (size_t k = 0; k < cases.size(); ++k) {
      const Listed& c = cases[k];
      SCOPED_TRACE("the listing of " + std::to_string(c.s1) + "/" + std::to_string(c.s2) + " at " +
                   std::to_string(c.share));
      const Tnabidka& was = listings_before[k];
      const Tnabidka& l = g.tymy[c.club].prodeje[slots[k]];
      EXPECT_EQ(l.hrac, was.hrac);
      EXPECT_EQ(l.castka, was.castka);
      if (l.stav == 1) {
        EXPECT_TRUE(l.tym.empty());
        continue;
      }
      ++hits[k];
      ASSERT_EQ(l.stav, 2);
      const bool by_below = below(l);
      const bool by_above = above(l);
      EXPECT_TRUE((c.below && by_below) || (c.above && by_above))
          << "applied for by " << l.tym.str() << " of " << l.liga.str();
      buyer_leagues.insert(l.liga.str());
    }
    const Tnabidka& still = g.tymy[2].prodeje[taken_slot];
    EXPECT_EQ(still.hrac, taken_before.hrac);
    EXPECT_EQ(still.tym, taken_before.tym);
    EXPECT_EQ(still.stav, 2);
  }
  for (size_t k = 0; k < cases.size(); ++k) {
    if (cases[k].below || cases[k].above) {
      EXPECT_GT(hits[k], 0) << "the listing of " << cases[k].s1 << "/" << cases[k].s2;
    }
  }
}

TEST(BuyersFromOtherLeagues, InATopLeagueTheyComeFromTheLeagueBelowAndFromAnotherTopLeague) {
  // Strengths in no order: the league below's eight strongest are 22..29, the other top
  // leagues' strongest 12 / 2 - 2 = 4 are 38..41 and 6 / 2 - 2 = 1 is 35.
  static const std::vector<int> below = {24, 20, 29, 23, 21, 27, 22, 26, 28, 25};
  static const std::vector<int> slovak = {33, 38, 30, 41, 35, 31, 39, 32, 36, 40, 34, 37};
  static const std::vector<int> austrian = {31, 35, 30, 34, 32, 33};
  const auto make = [](Market& m) {
    Game& g = *m.g;
    g.pocetlig = 1;
    g.aktliga.nizsi = "CZE2";
    AddLeague(g, "CZE2", 2, LeagueOfStrengths("CZEB", below, 2));
    AddLeague(g, "SVK1", 1, LeagueOfStrengths("SVK", slovak, 1));
    AddLeague(g, "AUT1", 1, LeagueOfStrengths("AUT", austrian, 1));
  };
  const std::set<std::string> from_below =
      Keys(LeagueOfStrengths("CZEB", below, 2), {22, 23, 24, 25, 26, 27, 28, 29});
  const std::set<std::string> from_slovakia =
      Keys(LeagueOfStrengths("SVK", slovak, 1), {38, 39, 40, 41});
  const std::set<std::string> from_austria = Keys(LeagueOfStrengths("AUT", austrian, 1), {35});
  const std::vector<Listed> cases = {
      {2, 13, 35, 35, 1, 0.9, true, false},
      {1, 14, 40, 40, 1, 0.95, true, false},  // the user's, at both limits
      {2, 15, 40, 41, 1, 0.5, false, false},  // averages 40.5
      {2, 16, 35, 35, 1, 0.96, false, false},
      {2, 17, 35, 35, 2, 0.9, false, false},  // valued at another level
      {2, 18, 48, 48, 1, 0.95, false, true},
      {1, 16, 47, 47, 2, 0.9, false, true},   // the level of his value does not matter above
      {1, 19, 47, 46, 1, 0.5, false, false},  // averages 46.5
  };
  std::set<std::string> leagues;
  CheckApplications(
      make, cases,
      [&](const Tnabidka& l) { return l.liga == "CZE2" && from_below.contains(l.tym.str()); },
      [&](const Tnabidka& l) {
        return (l.liga == "SVK1" && from_slovakia.contains(l.tym.str())) ||
               (l.liga == "AUT1" && from_austria.contains(l.tym.str()));
      },
      leagues);
  EXPECT_EQ(leagues, (std::set<std::string>{"CZE2", "SVK1", "AUT1"}));
}

// The country's lower division: a header, six numbers a club, then per club its name, level and
// four skills.
void WriteLowerDivision(const Game& g, const std::vector<int>& strengths) {
  ValueWriter out;
  out.WriteHeader();
  out.WriteRaw("\n");
  out.WriteNumber(6 * static_cast<int64_t>(strengths.size()));
  out.WriteRaw("\n");
  for (size_t i = 0; i < strengths.size(); ++i) {
    out.WriteText("SK Obec " + std::to_string(i + 1));
    out.WriteRaw("\n");
    out.WriteNumber(4);
    out.WriteRaw("\n");
    // Skills around the strength that average down to it.
    for (const int d : {1, 0, 0, 2}) {
      out.WriteNumber(strengths[i] + d);
      out.WriteRaw("\n");
    }
  }
  WriteFileAtomic(g.paths.output("CZErtymy.dux"), out.bytes());
}

TEST(BuyersFromOtherLeagues, InASecondLeagueTheyComeFromTheLowerDivisionAndTheLeagueAbove) {
  // Only the first twenty clubs of the lower division are looked at; of them the eight
  // strongest (strengths 13..20) may buy. The five behind them are stronger still.
  static const std::vector<int> lower = {5, 12, 20, 1, 8,  15, 3,  18, 10, 6,  13, 2, 19,
                                         7, 16, 11, 4, 17, 9,  14, 30, 29, 28, 27, 26};
  // The eight weakest clubs of the first leagues: 30..37 of the one, all six of the other.
  static const std::vector<int> czech = {33, 38, 30, 41, 35, 31, 39, 32, 36, 40, 34, 37};
  static const std::vector<int> slovak = {45, 40, 44, 41, 43, 42};
  const auto make = [](Market& m) {
    Game& g = *m.g;
    g.aktliga.klic = "CZE2";
    g.aktliga.uroven = 2;
    g.aktliga.nizsi.clear();
    g.pocetlig = 0;
    AddLeague(g, "CZE2", 2, {g.tymy[1], g.tymy[2], g.tymy[3]});
    AddLeague(g, "CZE1", 1, LeagueOfStrengths("CZEA", czech, 1));
    AddLeague(g, "SVK1", 1, LeagueOfStrengths("SVK", slovak, 1));
    WriteLowerDivision(g, lower);
    for (int c = 1; c <= 3; ++c) {
      for (int s = 1; s <= PlayerCount(g.tymy[c]); ++s) g.tymy[c].hraci[s].urovenceny = 2;
    }
  };
  std::set<std::string> from_below;
  for (int i = 0; i < 20; ++i) {
    if (lower[static_cast<size_t>(i)] >= 13) from_below.insert("SK Obec " + std::to_string(i + 1));
  }
  const std::set<std::string> from_czechia =
      Keys(LeagueOfStrengths("CZEA", czech, 1), {30, 31, 32, 33, 34, 35, 36, 37});
  const std::set<std::string> from_slovakia =
      Keys(LeagueOfStrengths("SVK", slovak, 1), {40, 41, 42, 43, 44, 45});
  const std::vector<Listed> cases = {
      {2, 13, 35, 35, 2, 0.9, true, false},   {1, 14, 30, 30, 2, 0.95, true, false},
      {2, 15, 35, 36, 2, 0.5, false, false},  // averages 35.5
      {2, 16, 30, 30, 1, 0.5, false, false},  // valued at another level
      {2, 17, 30, 30, 2, 0.96, false, false}, {2, 18, 42, 42, 2, 0.95, false, true},
      {1, 19, 42, 41, 2, 0.5, false, false},  // averages 41.5
  };
  std::set<std::string> leagues;
  CheckApplications(
      make, cases,
      [&](const Tnabidka& l) {
        return l.liga == kLowerDivisionLeague && from_below.contains(l.tym.str());
      },
      [&](const Tnabidka& l) {
        return (l.liga == "CZE1" && from_czechia.contains(l.tym.str())) ||
               (l.liga == "SVK1" && from_slovakia.contains(l.tym.str()));
      },
      leagues);
  EXPECT_EQ(leagues, (std::set<std::string>{kLowerDivisionLeague, "CZE1", "SVK1"}));
}

// --- The calendar: on which rounds and in which pass each part runs ---

// A club of 28 players that cannot pay its wages twice over lists players at once.
void MakeBigAndPoor(Ttym& club) {
  for (int s = 23; s <= 28; ++s) {
    club.hraci[s] = club.hraci[s - 6];
    club.hraci[s].jmeno = club.kod.str() + ",Další" + std::to_string(s);
  }
  club.penize = 100000;
}

TEST(MarketCalendar, AComputerClubTradesOnlyAfterTheRoundsTheCalendarNames) {
  const struct {
    const char* name;
    int club;
    int kolo;
    std::vector<int> trading;
    const char* faze;
    bool lists;
  } cases[] = {
      {"after a trading round", 2, 3, {2}, "t", true},
      {"after one of several", 2, 3, {1, 2, 9}, "t", true},
      {"before a trading round", 2, 2, {2}, "t", false},
      {"the round about to be played", 2, 3, {3}, "t", false},
      {"in the buying pass", 2, 3, {2}, "o", false},
      {"the user's club", 1, 3, {2}, "t", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Market m;
    Game& g = *m.g;
    MakeBigAndPoor(g.tymy[c.club]);
    g.kolo = static_cast<int8_t>(c.kolo);
    g.trh.faze = c.faze;
    ClubMarket(g, c.club, Calendars({}, c.trading));
    EXPECT_EQ(g.tymy[c.club].prodeje[1].stav == 1, c.lists);
  }
}

TEST(MarketCalendar, MoneyCountersAndWagesInTheSellingPassForEveryClub) {
  const struct {
    const char* name;
    const char* faze;
    std::vector<int> rounds;
    bool due;
  } cases[] = {
      {"due", "t", {2}, true},
      {"in the buying pass", "o", {2}, false},
      {"another round", "t", {1, 3}, false},
  };
  for (const auto& c : cases) {
    for (const int club : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + ", club " + std::to_string(club));
      Market m;
      Game& g = *m.g;
      Ttym& t = g.tymy[club];
      t.prijmy = {};
      for (int k = 1; k <= 7; ++k) t.prijmy[k] = 1000 * k;
      const int64_t money = t.penize;
      g.kolo = 3;
      g.trh.faze = c.faze;
      ClubMarket(g, club, {{c.rounds}, {{}}, {c.rounds}, {{}}});
      EXPECT_EQ(t.prijmy[kPrizeMoney] == 0 && t.prijmy[kStadiumBuilding] == 0, c.due);
      EXPECT_EQ(t.penize, c.due ? money - WageBill(t) : money);
      if (c.due) {
        EXPECT_EQ(t.prijmy[kWages], -WageBill(t));
      }
    }
  }
}

TEST(MarketCalendar, TheShortlistIsRefreshedOnceADayInTheLastComputerClubsBuyingPass) {
  const struct {
    const char* name;
    int user;
    int club;
    const char* faze;
    std::vector<int> period;
    bool refreshed;
  } cases[] = {
      {"the last club", 1, 3, "o", {2}, true},
      {"a club before it", 1, 2, "o", {2}, false},
      {"the club before the user's, who is last", 3, 2, "o", {2}, true},
      {"the user's club, last", 3, 3, "o", {2}, false},
      {"the selling pass", 1, 3, "t", {2}, false},
      {"another round", 1, 3, "o", {4}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Market m;
    Game& g = *m.g;
    g.vastym = c.user;
    g.kolo = 3;
    g.trh.faze = c.faze;
    // The market calendar does not name the round: the shortlist keeps its own.
    ClubMarket(g, c.club, Calendars(c.period, {}));
    EXPECT_EQ(g.trh.evropskytrh[1].occupied(), c.refreshed);
  }
}

TEST(MarketCalendar, BuyersFromOutsideComeInOnlyInTheLastComputerClubsBuyingPass) {
  const struct {
    const char* name;
    int user;
    int club;
    bool comes;
  } cases[] = {
      {"the last club", 1, 3, true},
      {"a club before it", 1, 2, false},
      {"the club before the user's, who is last", 3, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Market m;
    Game& g = *m.g;
    g.vastym = c.user;
    // Slovakia stands in for the league below; neither club of the league buys by itself.
    g.aktliga.nizsi = "SVK1";
    KeepsItsMoney(g.tymy[2]);
    KeepsItsMoney(g.tymy[3]);
    const int seller = c.user == 1 ? 1 : 3;
    Thrac& p = g.tymy[seller].hraci[14];
    p.schopnost1 = p.schopnost2 = 35;
    Tnabidka& l = g.tymy[seller].prodeje[1];
    l.hrac = p.jmeno;
    l.castka = p.cena / 2;
    l.stav = 1;
    const DayStart start(g);
    int applications = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      start.Restore(g, seed);
      g.kolo = 3;
      g.trh.faze = "o";
      ClubMarket(g, c.club, Calendars({}, {2}));
      const Tnabidka& after = g.tymy[seller].prodeje[1];
      if (after.stav == 1) continue;
      ++applications;
      EXPECT_EQ(after.liga, "SVK1");
      EXPECT_EQ(after.tym, "SVKZILIN");
    }
    EXPECT_EQ(applications > 0, c.comes);
  }
}

TEST(MarketCalendar, AFriendlyWeekOnlyAdvancesNegotiationsAndTheSeasonsEndEmptiesTheShortlist) {
  const struct {
    const char* name;
    const char* tyden;
    int kolo;
    bool market;
  } cases[] = {
      {"a league week", "l", 3, true},
      {"a friendly week", "p", 3, false},
      {"after the last round", "l", 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Market m;
    Game& g = *m.g;
    std::filesystem::create_directories(g.paths.data());
    WriteMarketCalendar(g.paths.data(kPeriodCalendarFile), {2});
    WriteMarketCalendar(g.paths.data(SponsorCalendarFile(3)), {});
    WriteMarketCalendar(g.paths.data(WageCalendarFile(3)), {});
    WriteMarketCalendar(g.paths.data(kTradingCalendarFile), {2});
    MakeBigAndPoor(g.tymy[2]);
    g.tymy[2].prijmy[kPrizeMoney] = 1000;
    for (int r = 1; r <= 3; ++r) {
      g.trh.evropskytrh[r].jmeno = "Starý,Hráč" + std::to_string(r);
      g.trh.evropskytrh[r].liga = 2;
      g.trh.evropskytrh[r].pozice = 1;
    }
    // Brno bids far too little for a player of another league; the seller names his price at
    // once. (A bid for a Plzeň player would keep Plzeň from listing.)
    Tnabidka& bid = g.tymy[3].nakupy[1];
    bid.tym = "SVKZILIN";
    bid.liga = "SVK1";
    bid.hrac = "Hráč,SVKZILIN5";
    bid.castka = 1;
    bid.stav = 1;
    const Tnabidka bid_before = bid;
    g.tyden = c.tyden;
    g.kolo = static_cast<int8_t>(c.kolo);
    TransferDay(g);
    EXPECT_EQ(g.tymy[2].prodeje[1].stav == 1, c.market) << "the big poor club lists";
    EXPECT_EQ(g.tymy[2].prijmy[kPrizeMoney] == 0, c.market) << "the period's counters start again";
    const bool bid_moved = g.tymy[3].nakupy[1].stav != bid_before.stav ||
                           g.tymy[3].nakupy[1].castka != bid_before.castka ||
                           g.tymy[3].nakupy[1].hrac != bid_before.hrac;
    EXPECT_TRUE(bid_moved) << "pending negotiations advance on every transfer day";
    int records = 0;
    int old = 0;
    for (int r = 1; r <= kShortlistSize; ++r) {
      records += g.trh.evropskytrh[r].occupied();
      old += g.trh.evropskytrh[r].jmeno.str().starts_with("Starý");
    }
    if (c.kolo > LeagueRounds(g.aktliga)) {
      EXPECT_EQ(records, 0);
    } else if (c.market) {
      EXPECT_LT(old, 3) << "the shortlist is refreshed";
      EXPECT_GT(records, old);
    } else {
      EXPECT_EQ(records, 3);
      EXPECT_EQ(old, 3);
    }
  }
}

}  // namespace
}  // namespace dux
