// The player search over a small world of three leagues: the user's in memory, two on file.
#include "views/player_search.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/club_file.h"
#include "model/squad.h"
#include "support/club_factory.h"
#include "support/test_dir.h"

namespace dux {
namespace {

using testing::MakeClub;

// Builds a registry of three leagues: the user's league as entry 1, held only in g->tymy, and two
// leagues whose clubs are written to club files. Every search therefore reads from both sources.
class PlayerSearch : public ::testing::Test {
 protected:
  PlayerSearch() {
    // The paths point at the temporary folder, and the output folder must exist before AddLeague
    // writes the club files of leagues 2 and 3.
    g->paths = GamePaths(dir.path());
    std::filesystem::create_directories(g->paths.output());
    // The user's league, in memory.
    AddLeague("CZE1", "Česká liga", 2,
              {MakeClub("CZEA", "BOOOOZZZZUU", 30), MakeClub("CZEB", "BOOOOZZZZUU", 32)});
    // The user's league is told apart by its key, so aktliga must agree with registry entry 1 for
    // the search to read g->tymy instead of a file.
    g->aktliga.klic = "CZE1";
    g->aktliga.nazevligy = "Česká liga";
    g->aktliga.pocettymu = 2;
    g->aktliga.uroven = 2;
    g->tymy[1] = clubs_[0][0];
    g->tymy[2] = clubs_[0][1];
    g->vastym = 1;
    // Another league, named like the user's (the user's is told by its key).
    Ttym eng = MakeClub("ENGA", "BOZU", 40);
    eng.zeme = "ENG";
    // Stored names carry a comma before the surname. The search lists "Jan Dvořák", which is why
    // "an dv" matches in the name test.
    eng.hraci[1].jmeno = "Jan ,Dvořák";
    eng.hraci[1].stat = "ENG";
    eng.hraci[2].jmeno = "Petr ,Dvorak";
    // This is the only player aged 16 to 20 in the world, which gives the age case its count of 1.
    eng.hraci[3].vek = 19;
    AddLeague("ENG1", "Česká liga", 1, {eng});
    // The registry's last league: its clubs keep their own levels.
    Ttym top = MakeClub("SVKA", "BOZU", 35);
    // The league's level is 2, but its clubs have levels 1 and 2, so pricing must use each club's
    // own uroven.
    top.uroven = 1;
    Ttym low = MakeClub("SVKB", "BOZU", 35);
    low.uroven = 2;
    AddLeague("SVK2", "Slovenská liga", 2, {top, low});
  }

  // Appends a registry entry numbered by ++pocetlig. The first call becomes the user's league and
  // writes no file; later calls write "<key>tymy.dux". clubs_ keeps each league's clubs in
  // registry order.
  void AddLeague(const char* key, const char* name, int level, std::vector<Ttym> clubs) {
    const int l = ++g->pocetlig;
    Tligainfo& info = g->ligy[l];
    info.klic = key;
    info.nazev = name;
    // The country is the key's first three letters; for example, "SVK2" gives "SVK".
    info.zeme = std::string(key).substr(0, 3);
    info.uroven = static_cast<int8_t>(level);
    info.pocettymu = static_cast<int8_t>(clubs.size());
    for (size_t i = 0; i < clubs.size(); ++i) {
      info.kluby[static_cast<int>(i) + 1] = {clubs[i].nazev, clubs[i].kod, clubs[i].uroven};
      // Slot 1's value is zeroed before the clubs are written and kept, so any price the search
      // shows for that player must have been computed.
      clubs[i].hraci[1].cena = 0;  // a club file keeps no values
    }
    if (l > 1) WriteClubFile(g->paths.output(std::string(key) + "tymy.dux"), clubs);
    clubs_.push_back(std::move(clubs));
  }

  // Runs the search and keeps only the listed names, in the order SearchPlayers returns them.
  std::vector<std::string> Names(const SearchForm& form) {
    std::vector<std::string> names;
    for (const SearchRow& row : SearchPlayers(*g, form)) names.push_back(row.name);
    return names;
  }

  testing::TestDir dir;
  std::unique_ptr<Game> g = NewGame();
  // Holds one vector per league, indexed as the registry minus one; clubs_[0] seeds g->tymy.
  std::vector<std::vector<Ttym>> clubs_;
};

TEST_F(PlayerSearch, ListsEveryLeagueInRegistryOrderWithItsOwnClubs) {
  // A small positive value marks a youth. This player is the last of the user's league's 22 rows,
  // so rows[21] shows "Dorostenec".
  g->tymy[2].hraci[11].cena = 20;  // a youth on trial
  const std::vector<SearchRow> rows = SearchPlayers(*g, SearchForm{});
  // Each club of the user's league has eleven players and each club of the other leagues has four:
  // 22 + 4 + 8 = 34 rows.
  ASSERT_EQ(rows.size(), 11u + 11u + 4u + 4u + 4u);
  EXPECT_EQ(rows.front().klub, "FC CZEA");
  EXPECT_EQ(rows[22].klub, "FC ENGA");  // not the user's clubs again under the shared name
  EXPECT_EQ(rows[22].liga, "Česká liga");
  EXPECT_EQ(rows.back().klub, "FC SVKB");
  // Every price is a market value or a youth's mark; none is stored.
  for (const SearchRow& row : rows) {
    EXPECT_TRUE(row.price == "Dorostenec" || row.price.ends_with("Ł")) << row.price;
  }
  EXPECT_EQ(rows[21].price, "Dorostenec");
  // The search must not write computed values back into the club file.
  EXPECT_EQ(ReadClubFile(g->paths.output("ENG1tymy.dux"))[0].hraci[1].cena, 0);
}

TEST_F(PlayerSearch, ConditionsSwitchedOnMustAllHold) {
  struct Case {
    const char* what;
    SearchForm form;
    size_t found;
  };
  SearchForm skill;
  skill.fscb = true;
  // The clubs' skills are 30, 32, 40 and 35, so the range 31..35 takes CZEB's 11 players and SVK's
  // 8, while ENGA at 40 falls outside.
  skill.fs1 = 31;
  skill.fs2 = 35;
  SearchForm reversed = skill;
  // The bounds are not swapped, so a lower bound above the upper bound finds nobody.
  reversed.fs1 = 35;
  reversed.fs2 = 31;
  SearchForm young;
  young.vcb = true;
  young.v1 = 16;
  young.v2 = 20;
  SearchForm keepers;
  keepers.pcb = true;
  // With only pb left on, the search keeps goalkeepers, giving 2 + 1 + 2 across the five clubs.
  keepers.po = keepers.pz = keepers.pu = false;
  SearchForm english;
  english.ncb = true;
  english.seznar = "ENG";
  SearchForm typed = english;
  // With narcb = 1 the search reads the typed jinanar and ignores the list.
  typed.narcb = 1;
  typed.seznar.clear();
  typed.jinanar = "ENG";
  SearchForm nobody = english;
  nobody.seznar = "BRA";
  SearchForm one_league;
  one_league.one_league = true;
  one_league.league = 3;
  SearchForm both = skill;
  both.pcb = true;
  // Excluding goalkeepers from the skill case leaves 10 of CZEB's players and 6 of SVK's.
  both.pb = false;
  const Case cases[] = {
      {"first skill 31..35", skill, 11 + 8}, {"a range upside down", reversed, 0},
      {"aged 16 to 20", young, 1},           {"goalkeepers", keepers, 2 + 1 + 2},
      {"from the list", english, 1},         {"typed", typed, 1},
      {"a code nobody has", nobody, 0},      {"one league", one_league, 8},
      {"skill and position", both, 10 + 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SearchPlayers(*g, c.form).size(), c.found);
  }
}

TEST_F(PlayerSearch, NamesMatchCaseAsideAndWithoutDiacriticsWhenTypedWithout) {
  const struct {
    const char* typed;
    std::vector<std::string> found;
  } cases[] = {
      {"dvo", {"Jan Dvořák", "Petr Dvorak"}},
      {"DVORAK", {"Jan Dvořák", "Petr Dvorak"}},  // typed without diacritics: both
      {"dvořák", {"Jan Dvořák"}},                 // typed with them: as typed
      {"ŘÁK", {"Jan Dvořák"}},
      {"an dv", {"Jan Dvořák"}},
      {"novotny", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    SearchForm form;
    form.jcb = true;
    form.jm = c.typed;
    // Names compares displayed names, so every expectation is written without the stored comma.
    EXPECT_EQ(Names(form), c.found);
  }
}

TEST_F(PlayerSearch, APlayerOnLoanIsListedOnceWithTheClubThatBorrowedHim) {
  // Club 2 lends its slot-5 player to club 1: the owner keeps a record with his contract, the
  // borrower's record counts the loan down.
  Thrac lent = g->tymy[2].hraci[5];
  lent.jmeno = "Karel ,Hostující";
  g->tymy[2].hraci[5] = lent;
  // The owner's record has cena -1 and a running contract, while the borrower's record has cena -2
  // and smlouva 0. The player is listed once, under the borrower, with a computed value above 50.
  g->tymy[2].hraci[5].cena = -1;
  g->tymy[2].hraci[5].smlouva = 3;
  lent.cena = -2;
  lent.smlouva = 0;
  g->tymy[1].hraci[12] = lent;
  SearchForm form;
  form.jcb = true;
  form.jm = "hostu";
  const std::vector<SearchRow> rows = SearchPlayers(*g, form);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].klub, "FC CZEA");
  EXPECT_GT(rows[0].cena, 50);
}

TEST_F(PlayerSearch, TheLastLeaguesClubsArePricedAtTheirOwnLevel) {
  SearchForm form;
  form.one_league = true;
  form.league = 3;
  const std::vector<SearchRow> rows = SearchPlayers(*g, form);
  // Rows 0–3 come from SVKA and rows 4–7 from SVKB, so rows[1] and rows[5] compare equal skills at
  // levels 1 and 2.
  ASSERT_EQ(rows.size(), 8u);
  // Same skills; the club of level 1 prices its players far above the one of level 2.
  EXPECT_GT(rows[1].cena, rows[5].cena);
}

TEST(PlayerSearchRows, SortProperlyUpToTheCap) {
  std::vector<SearchRow> rows;
  const struct {
    const char* post;
    int vek;
    int s1, s2;
  } players[] = {{"Z", 30, 30, 30},
                 {"U", 22, 40, 20},
                 {"B", 25, 35, 35},
                 {"O", 22, 20, 40},
                 {"U", 19, 31, 30}};
  for (const auto& p : players) {
    SearchRow row;
    row.name = std::string(p.post) + std::to_string(p.vek);
    row.post = p.post;
    row.vek = p.vek;
    row.schopnost1 = p.s1;
    row.schopnost2 = p.s2;
    rows.push_back(row);
  }
  const auto names = [&] {
    std::string out;
    for (const SearchRow& r : rows) out += r.name + " ";
    return out;
  };
  // Quality sorts by schopnost1 + schopnost2, highest first: B25 has 70 and U19 has 61, and the
  // three sums of 60 keep their input order, so the sort is stable.
  ASSERT_TRUE(SortSearchRows(rows, SearchOrder::kQuality));
  EXPECT_EQ(names(), "B25 U19 Z30 U22 O22 ");  // equal sums keep their order
  // Position sorts the post letters in ascending order, and the two U rows keep the order the
  // quality sort left them in.
  ASSERT_TRUE(SortSearchRows(rows, SearchOrder::kPosition));
  EXPECT_EQ(names(), "B25 O22 U19 U22 Z30 ");
  // Age sorts in ascending order; O22 precedes U22 because ties keep the previous order.
  ASSERT_TRUE(SortSearchRows(rows, SearchOrder::kAge));
  EXPECT_EQ(names(), "U19 O22 U22 B25 Z30 ");

  // Exactly kMaxSortedRows rows still sort. One row more makes SortSearchRows return false and
  // leave the vector unchanged.
  rows.resize(kMaxSortedRows, rows.back());
  EXPECT_TRUE(SortSearchRows(rows, SearchOrder::kQuality));
  rows.push_back(rows.front());
  const std::vector<SearchRow> before = rows;
  EXPECT_FALSE(SortSearchRows(rows, SearchOrder::kAge));
  EXPECT_EQ(rows.front().name, before.front().name);
  EXPECT_EQ(rows[kMaxSortedRows - 1].vek, before[kMaxSortedRows - 1].vek);
}

TEST(PlayerSearchRows, ResultMessagesAndFormChecks) {
  // The noun and verb forms follow the count: 1 takes one form, 2 to 4 another, and every other
  // count, 501 included, takes the form used for 5.
  EXPECT_EQ(SearchResultMessage(0), "Žádný hráč nebyl nalezen.");
  EXPECT_EQ(SearchResultMessage(1), "Byl nalezen 1 hráč.");
  EXPECT_EQ(SearchResultMessage(2), "Byli nalezeni 2 hráči.");
  EXPECT_EQ(SearchResultMessage(4), "Byli nalezeni 4 hráči.");
  EXPECT_EQ(SearchResultMessage(5), "Bylo nalezeno 5 hráčů.");
  EXPECT_EQ(SearchResultMessage(501), "Bylo nalezeno 501 hráčů.");

  const std::string league = "Pokud chcete hledat v určité lize, musíte vybrat ve které.";
  const std::string listed = "Pokud chcete použít k vyhledávání národnost hráče, musíte ji zadat.";
  const std::string typed = "Zadaná národnost není správná(musí být složena ze tří znaků).";
  SearchForm form;
  EXPECT_TRUE(SearchFormProblems(form).empty());
  form.one_league = true;
  form.ncb = true;
  // Each problem has its own message, listed in form order: the missing league first, then the
  // missing nationality.
  EXPECT_EQ(SearchFormProblems(form), (std::vector<std::string>{league, listed}));
  form.narcb = 1;
  // A typed nationality must have three characters, so two characters fail even while the league
  // is still missing.
  form.jinanar = "EN";
  EXPECT_EQ(SearchFormProblems(form), (std::vector<std::string>{league, typed}));
  // Choosing league 2 clears the league problem.
  form.league = 2;
  form.jinanar = "ČES";  // three letters, whatever their bytes in UTF-8
  EXPECT_TRUE(SearchFormProblems(form).empty());
}

TEST(PlayerSearchRows, OnlyTheExactHiddenCodeSpeedsUpTheLiveView) {
  const struct {
    const char* jm;
    int speed;
  } cases[] = {{"kvakvakvapesdomy", 50},
               {"Kvakvakvapesdomy", 300},
               {"kvakvakvapesdom", 300},
               {" kvakvakvapesdomy", 300},
               {"", 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jm);
    auto g = NewGame();
    g->nastaveni.rychlostzapasu = 300;
    SearchForm form;
    form.jm = c.jm;
    // Only the exact string, matching in case and length, changes rychlostzapasu from 300 to 50.
    // The code is never reported as a form problem.
    ApplySearchCode(*g, form);
    EXPECT_EQ(g->nastaveni.rychlostzapasu, c.speed);
    EXPECT_TRUE(SearchFormProblems(form).empty());
  }
}

TEST_F(PlayerSearch, AListedPlayersClubOpensWithHimSelected) {
  SearchForm form;
  form.jcb = true;
  form.jm = "CZEB3";
  std::vector<SearchRow> rows = SearchPlayers(*g, form);
  ASSERT_EQ(rows.size(), 1u);
  // A club of the user's league opens in mode "jinytymd" at its slot in g->tymy, and sestavahrac
  // selects the found player's slot.
  ListedClub listed = LoadListedClub(*g, rows[0]);
  EXPECT_EQ(listed.mode, "jinytymd");
  EXPECT_EQ(listed.slot, 2);
  EXPECT_EQ(g->sestavahrac, 3);

  form.jm = "Dvořák";
  rows = SearchPlayers(*g, form);
  ASSERT_EQ(rows.size(), 1u);
  listed = LoadListedClub(*g, rows[0]);
  // A club read from another league's file has no slot in g->tymy, so slot is 0 and the club is
  // returned in the result.
  EXPECT_EQ(listed.mode, "jinytymv");
  EXPECT_EQ(listed.slot, 0);
  EXPECT_EQ(listed.club.kod, "ENGA");
  EXPECT_EQ(g->sestavahrac, 1);
  EXPECT_GT(listed.club.hraci[1].cena, 50);  // valued for the view only
}

}  // namespace
}  // namespace dux
