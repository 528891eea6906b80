// A small world for tests of the week: one league of n clubs in a temporary folder, with its
// schedule, fixtures, name lists and national squad formation.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frontend/headless_frontend.h"
#include "model/country_data.h"
#include "model/game.h"
#include "model/market_calendar.h"
#include "model/name_file.h"
#include "model/national_formation_file.h"
#include "model/schedule_file.h"
#include "support/club_factory.h"
#include "support/test_dir.h"

namespace dux::testing {

// Thirteen fixed league weeks and ten optional ones in each half, and 31 other weeks, so that a
// league of 14 to 24 clubs meeting twice has exactly its rounds + 62 counted weeks.
inline std::vector<std::string> TypicalSchedule() {
  const std::string others[] = {"p", "n", "c", "u", "r", "p", "c", "u", "n", "p", "c",
                                "u", "r", "s", "o", "c", "u", "p", "n", "c", "u", "r",
                                "p", "c", "u", "n", "p", "c", "u", "r", "p"};
  std::vector<std::string> weeks;
  for (int half = 0; half < 2; ++half) {
    for (int i = 0; i < 31; ++i) {
      weeks.push_back(others[i]);
      if (i < 13) weeks.push_back("l");
      if (i >= 13 && i < 23) weeks.push_back("*");
    }
  }
  return weeks;
}

// A double round robin by the circle method: every pair meets once at home and once away,
// nobody twice in a round.
inline void MakeRoundRobin(Game& g) {
  const int n = g.aktliga.pocettymu;
  std::vector<int> ring;
  for (int i = 1; i <= n; ++i) ring.push_back(i);
  for (int r = 1; r <= n - 1; ++r) {
    for (int k = 0; k < n / 2; ++k) {
      int home = ring[static_cast<size_t>(k)];
      int away = ring[static_cast<size_t>(n - 1 - k)];
      if ((r + k) % 2 == 0) std::swap(home, away);
      g.rozlosovani[r][k + 1] = {static_cast<int8_t>(home), static_cast<int8_t>(away), 0};
      g.rozlosovani[r + n - 1][k + 1] = {static_cast<int8_t>(away), static_cast<int8_t>(home), 0};
    }
    std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
  }
}

class LeagueFixture {
 public:
  explicit LeagueFixture(int clubs = 16, uint64_t seed = 1) {
    g->paths = GamePaths(dir.path());
    g->frontend = &ui;
    g->random.Seed(seed);
    g->nastaveni.autosave = false;  // a test world has no career files to save
    for (const auto& folder :
         {g->paths.data(), g->paths.output(), g->paths.jmena(), g->paths.repre()}) {
      std::filesystem::create_directories(folder);
    }
    Tliga& l = g->aktliga;
    l.klic = "CZE1";
    l.nazevligy = "První liga";
    l.nazevpoharu = "Český pohár";
    l.nazevreprezentace = "Česko";
    l.pocettymu = static_cast<int8_t>(clubs);
    l.zeme = "CZE";
    l.sestupuje = 2;
    l.nizsi = "CZE2";
    l.uroven = 1;
    l.opakovani = 2;
    l.koef1 = 1;
    l.koef2 = 1;
    g->pocetlig = 1;
    Tligainfo& info = g->ligy[1];
    info.nazev = l.nazevligy;
    info.klic = l.klic;
    info.zeme = l.zeme;
    info.pocettymu = l.pocettymu;
    info.uroven = 1;
    for (int c = 1; c <= clubs; ++c) {
      Ttym& club = g->tymy[c];
      club = MakeClub("K" + std::to_string(c), "BOOOOZZZZUUBOZUZBOOZZUU", 28 + c % 8);
      club.penize = 5000000;
      for (int s = 1; s <= PlayerCountOf(club); ++s) {
        club.hraci[s].cena = 100000;
        club.hraci[s].urovenceny = 1;
        club.hraci[s].smlouva = 2;
        club.hraci[s].vek = static_cast<int8_t>(18 + (s * 7 + c) % 17);
      }
      info.kluby[c] = {club.nazev, club.kod, 1};
    }
    g->vastym = 1;
    g->kolo = 1;
    g->pozice = 1;
    g->kariera.sezona = 1;
    MakeRoundRobin(*g);
    WriteSchedule(g->paths.output("rozpis.dux"), TypicalSchedule());
    WriteNameLists(g->paths.jmena(NameFileName("CZE")),
                   {{"Jan", "Petr", "Tomáš"}, {"Novák", "Svoboda", "Dvořák"}});
    NationalFormation f;
    const int8_t positions[] = {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 1, 2,
                                3, 4, 2, 3, 1, 2, 3, 3, 4, 4, 2, 3};
    for (int s = 1; s <= kNationalSquad; ++s) f[s] = positions[s - 1];
    WriteNationalFormation(g->paths.data("repsest.dux"), f);
    WriteCountryData(g->paths.repre(kCountryDataFile),
                     {{"CZE", "Česko", "Česko", "Český pohár", "Národní stadion Strahov", 40000}});
    // Market calendars that name no round: the transfer day runs, but no money or player moves.
    for (const std::string& name : {std::string(kPeriodCalendarFile), SponsorCalendarFile(clubs),
                                    WageCalendarFile(clubs), std::string(kTradingCalendarFile)})
      WriteMarketCalendar(g->paths.data(name), {});
  }

  static int PlayerCountOf(const Ttym& club) {
    int n = 0;
    while (n < kMaxSquad && club.hraci[n + 1].occupied()) ++n;
    return n;
  }

  TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
};

}  // namespace dux::testing
